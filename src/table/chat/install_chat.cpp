#include "game/start_game_sm_script.h"
#include "net/dispatcher_scripts.h"
#include "table/chat/chat_panel.h"
#include "table/chat/player_shortcut.h"
#include "table/seats/player_panel.h"
#include "table/table_scene.h"
#include "ui/screen_host.h"

namespace zedivi::table {
namespace {

using protocol::PredefinedUserMessageNotification;

/// Shows phrases at the seats, and allows the chat: with hidden faces, only while a game is on.
class ChatPanelController final : public Component {
  void MyInitialize() override {
    startGameSmScript_->PlayerIn.Connect(*this,
                                         [this] { room_->HiddenFaces ? chat_->HideButton() : chat_->ShowButton(); });
    startGameStream_->Subscribe(*this, [this] { chat_->ShowButton(); });
    gameOverStream_->Subscribe(*this, [this] {
      if (room_->HiddenFaces) chat_->HideButton();
    });
    phrases_->Subscribe(*this, [this](const PredefinedUserMessageNotification& phrase) {
      if (auto* panel = views_->PanelOfUser(phrase.Uid)) panel->ShowChatBubble(phrase.MsgId);
    });
  }

  Inject<ChatPanelScript> chat_;
  Inject<TableViews> views_;
  Inject<game::StartGameSMScript> startGameSmScript_;
  Inject<game::IInGameRoomConfigScript> room_;
  Inject<game::IStartGameStream> startGameStream_;
  Inject<game::IGameOverStream> gameOverStream_;
  Inject<game::IMessageStream<PredefinedUserMessageNotification>> phrases_;
};

}  // namespace

void InstallChat(const GameScene& scene, ui::ScreenHost& host) {
  game::AddChatMessaging(scene.logic, scene.messenger);
  // The lists look the same from every seat, so the chat's start has nothing to tell them.
  net::OnMessage<protocol::StartChat>(scene.logic, scene.messenger);
  scene.logic.Add<ChatPanelController>();

  auto& chat = BuildChatPanel(*scene.view.panelLayer);
  scene.view.buttons->chatButton->Clicked().Connect(chat, &ChatPanelScript::ChatBtnClickedHandler);
  host.AddBackTarget(ui::BackPlace::Folding,
                     {[&chat] { return chat.Expanded(); }, [&chat] { chat.SetExpanded(false); }});

  auto& shortCut = BuildPlayerShortCut(*scene.view.panelLayer);
  for (const auto& panel : scene.view.panels) {
    panel->WantToShowPlayerShortCut.Connect(shortCut, &PlayerShortCutPanelScript::Open);
  }
  host.AddBackTarget(ui::BackPlace::OverPanels,
                     {[&shortCut] { return shortCut.IsOpen(); }, [&shortCut] { shortCut.RequestClose(); }});
}

}  // namespace zedivi::table

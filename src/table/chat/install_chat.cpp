#include "foundation/streams/bindings.h"
#include "foundation/streams/controller.h"
#include "table/chat/chat_panel.h"
#include "table/chat/player_shortcut.h"
#include "table/seats/player_panel.h"
#include "table/table_scene.h"
#include "ui/screen_host.h"

namespace zedivi::table {
namespace {

/// Allows the chat button, or hides it, as the streams say.
class ChatPanelController final : public AbstractController {
  void InitializeController() override {
    showChatPanelStream_->Subscribe(*this, [this](Unit) { chatPanelScript_->ShowButton(); });
    hideChatPanelStream_->Subscribe(*this, [this](Unit) { chatPanelScript_->HideButton(); });
  }

  Inject<game::IShowChatPanelStream> showChatPanelStream_;
  Inject<game::IHideChatPanelStream> hideChatPanelStream_;
  Inject<ChatPanelScript> chatPanelScript_;
};

}  // namespace

void InstallChat(const GameScene& scene, ui::ScreenHost& host) {
  auto& chat = BuildChatPanel(*scene.view.panelLayer);
  game::AddChatMessaging(scene.logic, scene.messenger).Connect(chat, &ChatPanelScript::ReceiveSeatId);
  BindController<ChatPanelController>(scene.logic.Context());

  scene.view.buttons->chatButton->Clicked().Connect(chat, &ChatPanelScript::ChatBtnClickedHandler);
  host.AddBackTarget(ui::BackPlace::Folding,
                     {[&chat] { return chat.Expanded(); }, [&chat] { chat.SetExpanded(false); }});

  BuildPlayerShortCut(*scene.view.panelLayer);
  Container& context = scene.logic.Context();
  host.AddBackTarget(ui::BackPlace::OverPanels, {[&context] { return context.Resolve<IPlayerShortCut>().IsOpen(); },
                                                 [&context] { context.Resolve<IPlayerShortCut>().RequestClose(); }});
}

}  // namespace zedivi::table

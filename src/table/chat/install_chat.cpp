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

  host.backKey->chatPanel = chat;

  // The back key injects the shortcut's controller, which the table's logic binds.
  BuildPlayerShortCut(*scene.view.panelLayer);
}

}  // namespace zedivi::table

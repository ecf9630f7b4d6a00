#include "foundation/streams/bindings.h"
#include "foundation/streams/controller.h"
#include "table/chat/chat_panel.h"
#include "table/chat/player_shortcut.h"
#include "table/seats/player_panel.h"
#include "table/table_scene.h"
#include "ui/screen_host.h"

namespace zedivi::table {

void InstallChat(const GameScene& scene, ui::ScreenHost& host) {
  auto& chat = BuildChatPanel(*scene.view.panelLayer);
  game::AddChatMessaging(scene.logic, scene.messenger).Connect(chat, &ChatPanelScript::ReceiveSeatId);

  host.backKey->chatPanel = chat;

  // The back key injects the shortcut's controller, which the table's logic binds.
  BuildPlayerShortCut(*scene.view.panelLayer);
}

}  // namespace zedivi::table

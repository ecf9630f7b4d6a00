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

  scene.view.buttons->chatButton->Clicked().Connect(chat, &ChatPanelScript::ChatBtnClickedHandler);
  host.AddBackTarget(ui::BackPlace::Folding,
                     {[&chat] { return chat.Expanded(); }, [&chat] { chat.SetExpanded(false); }});

  BuildPlayerShortCut(*scene.view.panelLayer);
  Container& context = scene.logic.Context();
  host.AddBackTarget(ui::BackPlace::OverPanels, {[&context] { return context.Resolve<IPlayerShortCut>().IsOpen(); },
                                                 [&context] { context.Resolve<IPlayerShortCut>().RequestClose(); }});
}

}  // namespace zedivi::table

/*
 * Builds a veil with a turning ring and a caption, hidden at first, and the two animators that
 * work it. The start and stop messages set triggers on the logic animator; entering its states
 * triggers the look's show or hide, and the look reports back to the logic once it is hidden.
 */
#include "table/resync_panel.h"

#include "animbind/resync_panel_animation.h"
#include "animbind/resync_panel_logic.h"
#include "net/dispatcher_scripts.h"
#include "table/view_support.h"
#include "ui/widgets/spinner.h"

namespace zedivi::table {

Node& BuildResyncPanel(Node& parent) {
  Node& node = parent.AddChild("Resync");
  node.Add<Canvas>(ui::kSpinnerOrder);
  Node& view = node.AddChild("View");
  Node& veil = ui::Plate(view, "Veil", {.fill = theme::kVeil}).GetNode();
  veil.SetActive(false);
  Node& plate = ui::Decoration(veil, "Plate", theme::kPanelShape, Centered({400, 160})).GetNode();
  ui::BuildTurningRing(plate, TopCenter({0, 26}, {56, 56}));
  ui::Label(plate, "Caption", Localize("INGAME_RESYNC"), theme::kName, BottomBand(40, 22, 16));

  auto [logic, logicEvents] = animbind::AddAnimator<animbind::ResyncPanelLogic>(node);
  auto [look, lookEvents] = animbind::AddAnimator<animbind::ResyncPanelAnimation>(view);
  // The table is running many times faster just then.
  look->animator->clock = Clock::Unscaled;

  // A backlog can end and begin again before the panel has answered: the last word holds.
  net::OnLocalMessage(node, net::GameMessenger(), net::LocalMessageID::STARTSYNCING)
      .Connect(node, [logic](net::LocalMessageID) {
        // Takes back a stop that the animator has not acted on yet. A stop and then a start while
        // still in InSync thus leave no trigger set, and the veil stays up.
        logic->StopSyncReset();
        if (!logic->animator->IsIn("InSync")) logic->SyncSet();
      });
  net::OnLocalMessage(node, net::GameMessenger(), net::LocalMessageID::STOPSYNCING)
      .Connect(node, [logic](net::LocalMessageID) {
        // Likewise for a start: if InSync was not reached yet, neither trigger remains and the
        // veil does not flash up.
        logic->SyncReset();
        if (logic->animator->IsIn("InSync")) logic->StopSyncSet();
      });
  logicEvents->OnBaseLayerInSyncEnter.Connect(*look, &animbind::ResyncPanelAnimationReceiver::ShowSet);
  logicEvents->OnBaseLayerStoppingSyncEnter.Connect(*look, &animbind::ResyncPanelAnimationReceiver::HideSet);
  lookEvents->OnBaseLayerHiddenEnter.Connect(*logic, &animbind::ResyncPanelLogicReceiver::AnimationFinishedSet);
  return node;
}

}  // namespace zedivi::table

/*
 * Links the table's start events to an animator graph. The controller's calls raise events that
 * set the graph's inputs, and when the graph enters its start popup state it calls back
 * OnShowStart, which passes on the stored delay and releases the messages held since the player's
 * arrival.
 */
#include "game/start_game_sm_script.h"

#include "animbind/start_game_sm_controller.h"
#include "engine/di/container.h"
#include "game/views/popup_views.h"

namespace zedivi::game {

// The delay is stored because the graph decides when the popup shows: after (true, 5), ShowStart
// later carries true and 5. A second call before then replaces both values.
void StartGameSMScript::OnCanStartGame(bool pWithDelay, int pDelayValue) {
  withDelay_ = pWithDelay;
  delayValue_ = pDelayValue;
  CanStartGame.Invoke();
}

void StartGameSMScript::OnPlayerIn() {
  // A player who arrives during a game raises no event and takes no hold, as no start popup would
  // release it.
  if (gameModel_->GameStarted()) return;
  PlayerIn.Invoke();
  inGameMenuButtonsExposer_->HomeSetTrue();
  OnPanelsShown();
  localPlayerEntered_.Take(*messenger);
}

void StartGameSMScript::OnShowStart() {
  ShowStart.Invoke(withDelay_, delayValue_);
  localPlayerEntered_.Release();
}

StartGameSMScript& BuildStartGameSM(Node& parent, net::AbstractMessengerSO& messenger) {
  using Receiver = animbind::StartGameSMControllerReceiver;
  Node& node = parent.AddChild("StartGameSM");
  auto [receiver, events] = animbind::AddAnimator<animbind::StartGameSMController>(node);
  auto& script = net::AddFor<StartGameSMScript>(node, messenger);
  node.Context().BindInstance(script);
  script.CanStartGame.Connect(*receiver, &Receiver::CanStartGameSet);
  script.PlayerIn.Connect(*receiver, &Receiver::PlayerInSet);
  script.PanelShown.Connect(*receiver, &Receiver::ShowPanelsFinishedSet);
  events->OnBaseLayerShowStartPopupEnter.Connect(script, &StartGameSMScript::OnShowStart);
  return script;
}

}  // namespace zedivi::game

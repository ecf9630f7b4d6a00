#pragma once

#include "game/providers.h"
#include "net/handler_scripts.h"
#include "net/message_hold.h"

namespace zedivi::game {

struct IMenuButtons;

/// Drives the graph that leads to the start popup, and holds the messages from the player's arrival until it shows.
class StartGameSMScript final : public Component {
 public:
  using ShowStartEvent = Event<bool, int>;

  /// With a delay below 1, the wait has no countdown.
  void OnCanStartGame(bool pWithDelay, int pDelayValue);
  void OnPlayerIn();
  void OnPanelsShown() const { PanelShown.Invoke(); }
  void OnShowStart();

  Ref<net::AbstractMessengerSO> messenger;
  Event<> CanStartGame, PlayerIn, PanelShown;
  ShowStartEvent ShowStart;

 private:
  Inject<IGameStartedProvider> gameModel_;
  Inject<IMenuButtons> inGameMenuButtonsExposer_;
  bool withDelay_ = true;
  int delayValue_ = -1;
  /// From the local player's arrival until the start shows.
  net::MessageHold localPlayerEntered_;
};

/// With its graph, and bound in the context.
StartGameSMScript& BuildStartGameSM(Node& parent, net::AbstractMessengerSO& messenger);

}  // namespace zedivi::game

#pragma once

#include "game/room_config.h"
#include "ui/kit.h"

namespace zedivi::table {

/// A plainer start panel, which no scene uses: a title, the stake, and one button with a countdown.
class StartGamePanelScript final : public Component {
 public:
  /// Shows it, filled from the room; the delay is the countdown's, which `StartCountdown` runs.
  void Init(int delay);
  void Show() { GetNode().SetActive(true); }
  void Hide() { GetNode().SetActive(false); }
  void Activate() { SetButton(startButtonLabel, true); }
  void Deactivate() { SetButton(startButtonWaitingLabel, false); }
  void StartCountdown(int seconds);
  void StopCountdown() { StopAllRoutines(); }

  Ref<ui::KitButton> StartButton;
  Ref<Text> StartButtonText, TitleText, BetText;
  std::string startButtonLabel = "Jouer";
  std::string startButtonDelayLabel = "Jouer ({0})";
  std::string startButtonWaitingLabel = "...";
  std::string titleLabel = "{0} en {1} pts";
  std::string betLabel = "Mise: {0} | Gain: {1}";

 private:
  void SetButton(const std::string& label, bool interactable);

  Inject<game::InGameRoomConfigScript> inGameRoomConfig_;
};

StartGamePanelScript& BuildStartPanel(Node& parent);

}  // namespace zedivi::table

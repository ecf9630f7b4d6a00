/*
 * Fills a start panel from the room's settings and drives its single button. Every change of the
 * button goes through `SetButton`, which also cancels a running countdown.
 */
#include "table/popups/start_panel.h"

#include "engine/core/frame.h"
#include "table/view_support.h"

namespace zedivi::table {

void StartGamePanelScript::Init(int /*delay*/) {
  const auto& room = *inGameRoomConfig_;
  Show();
  TitleText->SetText(
      fmt::format(fmt::runtime(titleLabel), room.GameType ? room.GameType->Name : "", room.MinPointsToWinGame));
  // A room without rewards shows a gain of 0.
  BetText->SetText(
      fmt::format(fmt::runtime(betLabel), room.BuyIn, room.WinRewards.empty() ? 0 : room.WinRewards[0].RewardAmount));
}

// From 2, the button reads "Jouer (2)", then "Jouer (1)", and then `Activate` enables it. The next
// tick must be booked after `SetButton`, which would otherwise cancel it.
void StartGamePanelScript::StartCountdown(int seconds) {
  if (seconds < 1) return Activate();
  SetButton(fmt::format(fmt::runtime(startButtonDelayLabel), seconds), false);
  After(Routines(), 1s, [this, seconds] { StartCountdown(seconds - 1); });
}

void StartGamePanelScript::SetButton(const std::string& label, bool interactable) {
  StopCountdown();
  StartButtonText->SetText(label);
  StartButton->SetInteractable(interactable);
}

StartGamePanelScript& BuildStartPanel(Node& parent) {
  Node& node = parent.AddChild("StartPanel");
  node.SetActive(false);
  auto& panel = node.Add<StartGamePanelScript>();
  Node& column = ui::Dialog(node, 420);
  panel.TitleText = ui::Paragraph(column, "Title", "", theme::kTitle);
  panel.BetText = ui::Paragraph(column, "Bet", "");
  panel.StartButton =
      ui::TextButton(column, "Start", panel.startButtonLabel, ButtonLook::Primary, Centered(ui::kButtonSize));
  panel.StartButtonText = panel.StartButton->label;
  return panel;
}

}  // namespace zedivi::table

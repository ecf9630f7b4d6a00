#pragma once

#include "animbind/contract_history_controller.h"
#include "game/providers.h"
#include "game/views/bidding_views.h"
#include "table/seats/bubble.h"

namespace zedivi::table {

/// The auction's four latest answers, then the final contract alone. Seats are the server's.
class ContractHistoryScript final : public Component, public Implements<game::IContractHistory> {
 public:
  void Reset() override;
  void ShowPass(int seatId) override;
  void ShowContract(int seatId, int points, int color) override;
  void ShowCoinche(int seatId) override;
  void ShowSurcoinche(int seatId) override;
  void ShowFinalCoincheContract(int seatId, int points, int color, bool coinche, bool surcoinche) override;
  void ShowHistoryElement(int seatId, const std::string& text, int color = ContractHistoryBubbleScript::kNoColor);
  /// Makes room for the last trick.
  void HasLastTrick(bool has) const override { animator->SetBool(animatorHasLastTrickName, has); }
  /// Writes the contract again with its seat's new name.
  void PlayerReplacedHandler(int seatId);

  std::vector<Ref<ContractHistoryBubbleScript>> bubbles;
  Ref<Animator> animator;
  /// The animator's flag that shows the last trick's button.
  std::string animatorHasLastTrickName;
  /// The controller, for the seats' panels and the game's variant. Without it the lines name nobody.
  Ref<game::IGameLogicScript> gameLogic;

 private:
  void OnCreated() override { Reset(); }
  std::string BuildMessage(const game::ContractModel& contract) const;

  size_t bubbleNextIndex_ = 0;
  game::ContractModel contractModel_;
};

ContractHistoryScript& BuildContractHistory(Node& parent);

}  // namespace zedivi::table

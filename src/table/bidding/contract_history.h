#pragma once

#include "animbind/contract_history_controller.h"
#include "table/seats/bubble.h"

namespace zedivi::table {

inline constexpr int kCapotPoints = 250;
/// The points in digits, or "Capot".
std::string BidText(int points);

/// The contract of the round.
struct ContractModel {
  static constexpr int NoCurrentContractSeatId = -1;

  void Reset() { *this = {}; }

  int SeatId = NoCurrentContractSeatId;
  int Points = 0;
  int Color = 0;
  bool Coinche = false;
  bool Surcoinche = false;
};

/// The auction's four latest answers, then the final contract alone. Seats are the server's.
class ContractHistoryScript final : public Component {
 public:
  void Reset();
  void ShowPass(int seatId);
  void ShowContract(int seatId, int points, int color);
  void ShowCoinche(int seatId);
  void ShowSurcoinche(int seatId);
  void ShowFinalCoincheContract(int seatId, int points, int color, bool coinche, bool surcoinche);
  void ShowFinalZediviContract(int seatId, int points, int color) {
    ShowFinalCoincheContract(seatId, points, color, false, false);
  }
  void ShowHistoryElement(int seatId, const std::string& text, int color = ContractHistoryBubbleScript::kNoColor);
  /// Makes room for the last trick.
  void HasLastTrick(bool has) const { animator->HasLastTrickSet(has); }
  /// Writes the contract again with its seat's new name.
  void PlayerReplacedHandler(int seatId);
  /// The deal's final contract, until the next reset.
  const ContractModel& Contract() const { return contractModel_; }

  /// Since the last bid, coinche or reset.
  int PassCount = 0;
  std::vector<Ref<ContractHistoryBubbleScript>> bubbles;
  Ref<animbind::ContractHistoryControllerReceiver> animator;

 private:
  std::string BuildMessage(const ContractModel& contract) const;

  Inject<game::IPlayerNameFromSeatProvider> names_;
  size_t bubbleNextIndex_ = 0;
  ContractModel contractModel_;
};

ContractHistoryScript& BuildContractHistory(Node& parent);

}  // namespace zedivi::table

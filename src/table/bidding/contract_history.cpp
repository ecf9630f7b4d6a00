/*
 * Keeps the auction's answers as lines in a column of bubbles. The answers settle the count of
 * passes, then hand their text to ShowHistoryElement, which picks the bubble. The final contract
 * wipes the column first and is kept in contractModel_, so that PlayerReplacedHandler can write it
 * again under another name.
 */
#include "table/bidding/contract_history.h"

#include "animbind/contract_history_controller.h"
#include "engine/core/log.h"
#include "protocol/model/game_type.h"
#include "table/view_support.h"

namespace zedivi::table {
namespace {

constexpr int kLines = 4;
constexpr Seconds kForever = ContractHistoryBubbleScript::kForever;

}  // namespace

void ContractHistoryScript::Reset() {
  bubbleNextIndex_ = 0;
  PassCount = 0;
  HasLastTrick(false);
  contractModel_.Reset();
  for (const auto& bubble : bubbles) bubble->Hide();
}

void ContractHistoryScript::ShowPass(int seatId) {
  // Counts passes in a row: pass, pass, contract, pass leaves 1, since the other answers set it
  // back to 0.
  ++PassCount;
  ShowHistoryElement(seatId, Localize("INGAME_LETTING"));
}

void ContractHistoryScript::ShowContract(int seatId, int points, int color) {
  PassCount = 0;
  ShowHistoryElement(seatId, BuildMessage({seatId, points}), color);
}

void ContractHistoryScript::ShowCoinche(int seatId) {
  PassCount = 0;
  ShowHistoryElement(seatId, "Coinche");
}

void ContractHistoryScript::ShowSurcoinche(int seatId) {
  PassCount = 0;
  ShowHistoryElement(seatId, "Surcoinche");
}

void ContractHistoryScript::ShowFinalCoincheContract(int seatId, int points, int color, bool coinche, bool surcoinche) {
  // Reset comes first: it would clear contractModel_ if it ran after the next line, and it sends
  // the final contract to the first bubble.
  Reset();
  contractModel_ = {seatId, points, color, coinche, surcoinche};
  ShowHistoryElement(seatId, BuildMessage(contractModel_), color);
}

void ContractHistoryScript::ShowHistoryElement(int seatId, const std::string& text, int color) {
  // With four bubbles, the fifth line copies 1 to 0, 2 to 1, then 3 to 2, so that no line is
  // overwritten before it is copied, and lands in bubble 3. The index keeps growing past the size,
  // so later lines shift too until Reset.
  if (bubbleNextIndex_ >= bubbles.size()) {
    for (size_t i = 1; i < bubbles.size(); ++i) bubbles[i]->CopyTo(*bubbles[i - 1]);
  }
  bubbles[std::min(bubbleNextIndex_++, bubbles.size() - 1)]->Show(seatId, text, color, kForever, true);
}

void ContractHistoryScript::PlayerReplacedHandler(int seatId) {
  if (contractModel_.SeatId == game::ContractModel::NoCurrentContractSeatId || seatId != contractModel_.SeatId) return;
  using protocol::GameType;
  // Without gameLogic the variant is null, matches none of the three and is logged as "none".
  const GameType* variant = gameLogic ? gameLogic->GetGameVariant() : nullptr;
  if (variant != GameType::ZediviClassic && variant != GameType::ZediviCoinche &&
      variant != GameType::ZediviAllTrumpNoTrumpDeclaration) {
    return LogError("Incorrect variant : {0}", variant ? variant->Name : "none");
  }
  bubbles[0]->Show(seatId, BuildMessage(contractModel_), contractModel_.Color, kForever, false);
}

std::string ContractHistoryScript::BuildMessage(const game::ContractModel& contract) const {
  const std::string text =
      game::BidText(contract.Points) + (contract.Coinche ? " C" : "") + (contract.Surcoinche ? " SC" : "");
  const std::string player = gameLogic ? gameLogic->GetPlayerNameFromSeatId(contract.SeatId) : std::string();
  return Localize("INGAME_CONTRACT_HISTORY_LINE", {{"%TEXT%", text}, {"%PLAYER%", player}});
}

ContractHistoryScript& BuildContractHistory(Node& parent) {
  Node& node = parent.AddChild("History", TopRight({92, 14}, {192, 140}));
  auto& history = AddBound<ContractHistoryScript>(node);
  for (int i = 0; i < kLines; ++i) history.bubbles.push_back(BuildBubble(node, TopRight({0, i * 35.f}, {0, 32}), 18));
  history.animator = animbind::AddAnimator<animbind::ContractHistoryController>(node).receiver->animator;
  history.animatorHasLastTrickName = "HasLastTrick";
  return history;
}

}  // namespace zedivi::table

#pragma once

#include <string>

// What the game's handlers ask of the auction's views: the panels that ask the player, and the history of the answers.
// Seats are the server's.

namespace zedivi::game {

inline constexpr int kCapotPoints = 250;

/// The points in digits, or "Capot".
inline std::string BidText(int points) { return points == kCapotPoints ? "Capot" : std::to_string(points); }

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

/// The player's panels of the auction, one at a time.
struct IContractPanels {
  virtual ~IContractPanels() = default;

  /// Zedivi's first round: take the turned card, or let it.
  virtual void ShowTakeLet(int cardId) = 0;
  /// Zedivi's second round: a trump other than the turned card's.
  virtual void ShowZediviTrump(int cardId) = 0;
  virtual void ShowCoinche(bool showCoincheButton) = 0;
  virtual void ShowCoincheSurcoinche(bool surcoinche) = 0;
  virtual void HideCurrentPopup() = 0;
  virtual void ResetCoinche() const = 0;
  virtual void SetCoincheMinimumPoints(int points) const = 0;
};

/// The auction's latest answers, then the final contract alone.
struct IContractHistory {
  virtual ~IContractHistory() = default;

  virtual void Reset() = 0;
  virtual void ShowPass(int seatId) = 0;
  virtual void ShowContract(int seatId, int points, int color) = 0;
  virtual void ShowCoinche(int seatId) = 0;
  virtual void ShowSurcoinche(int seatId) = 0;
  virtual void ShowFinalCoincheContract(int seatId, int points, int color, bool coinche, bool surcoinche) = 0;
  void ShowFinalZediviContract(int seatId, int points, int color) {
    ShowFinalCoincheContract(seatId, points, color, false, false);
  }
  /// Makes room for the last trick.
  virtual void HasLastTrick(bool has) const = 0;

  /// Since the last bid, coinche or reset.
  int PassCount = 0;
};

}  // namespace zedivi::game

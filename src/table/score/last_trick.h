#pragma once

#include <array>

#include "engine/scene/node.h"
#include "table/cards/card.h"
#include "table/cards/small_card.h"
#include "table/cards/trick.h"

namespace zedivi::table {

class LastTrickScript;

class LastTrickSlotScript final : public SmallCardScript {
 public:
  void SetWin(bool win) const { winBackground->GetNode().SetActive(win); }
  void SetWinColor(Color color) const { winBackground->SetColor(color); }
  /// The paper takes its owner's tint.
  void SetTrump(bool trump) const;

  Ref<Shape> winBackground;
  Ref<LastTrickScript> lastTrickScript;
};

/// The four cards of the previous trick, the winner's edged in its team's colour.
class LastTrickScript final : public Component, public Implements<game::ILastTrick> {
 public:
  /// The cards in the order of play, with their local seats.
  void SetLastTrick(const std::vector<Ref<CardScript>>& cards, const std::vector<int>& playersOrder, int winnerSeatId);
  void SetLastTrick(int winnerSeatId) override {
    SetLastTrick(trick_->GetCards(), trick_->GetPlayersOrder(), winnerSeatId);
  }
  /// The old trick has faded out.
  void NoneStateCB() { SetCards(); }
  /// Puts the view away and forgets its trick.
  void Hide() override;

  std::vector<Ref<LastTrickSlotScript>> Slots;
  /// The winner's edge, by server seat.
  std::array<Color, game::kSeatCount> playerColors{};
  /// The suits' signs of the slots.
  Inject<ICardColorRepo> SymbolRepo;
  /// The slots' papers.
  Color trumpColor, normalColor;
  Event<> OnHide, OnRefresh, OnShow;

 private:
  struct PlayedCard {
    int id;
    bool trump;
  };

  void SetCards();

  Inject<game::ILocalSeatIdFromSeatIdProvider> localSeatIdFromSeatIdProvider_;
  Inject<CardStackScript> trick_;
  std::vector<PlayedCard> nextCards_;
  /// The local seat of each card's player.
  std::vector<int> nextPlayersOrder_;
  int nextWinnerSeatId_ = 0;
  /// A trick is shown: a new one waits for it to go.
  bool haveACurrentTrick_ = false;
};

LastTrickScript& BuildLastTrick(Node& parent);

}  // namespace zedivi::table

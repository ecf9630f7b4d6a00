#pragma once

#include "engine/scene/node.h"
#include "table/cards/card.h"
#include "table/cards/small_card.h"
#include "table/cards/trick.h"

namespace zedivi::table {

class LastTrickSlotScript final : public SmallCardScript {
 public:
  void SetWin(bool win) const { winBackground->GetNode().SetActive(win); }
  void SetWinColor(Color color) const { winBackground->SetColor(color); }

  Ref<Shape> winBackground;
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
  /// The suits' signs of the slots.
  Inject<ICardColorRepo> SymbolRepo;
  Event<> OnHide, OnRefresh, OnShow;

 private:
  struct PlayedCard {
    int id;
    bool trump;
    bool wins;
  };

  void SetCards();

  Inject<game::ILocalSeatIdFromSeatIdProvider> localSeatIdFromSeatIdProvider_;
  Inject<IPlayerColorRepo> playerColors_;
  Inject<CardStackScript> trick_;
  std::vector<PlayedCard> nextCards_;
  int nextWinnerSeatId_ = 0;
  /// A trick is shown: a new one waits for it to go.
  bool haveACurrentTrick_ = false;
};

LastTrickScript& BuildLastTrick(Node& parent);

}  // namespace zedivi::table

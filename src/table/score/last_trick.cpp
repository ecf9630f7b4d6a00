/*
 * Shows the previous trick's cards and marks the winner's. A new trick is stored first; with none
 * on view it is filled in and shown at once, otherwise only the refresh trigger goes out, and the
 * animator's callback fills in the stored cards later. Hiding forgets the trick, so the next one
 * is shown afresh.
 */
#include "table/score/last_trick.h"

#include "animbind/last_trick_controller.h"
#include "table/view_support.h"

namespace zedivi::table {

void LastTrickSlotScript::SetTrump(bool trump) const {
  cardBackground->SetColor(trump ? lastTrickScript->trumpColor : lastTrickScript->normalColor);
}

void LastTrickScript::SetLastTrick(const std::vector<Ref<CardScript>>& cards, const std::vector<int>& playersOrder,
                                   int winnerSeatId) {
  // A count that does not match the slots leaves the view as it was. Past this check each stored
  // card has a slot, which SetCards relies on.
  if (cards.size() != Slots.size()) return;
  nextCards_.clear();
  // Ids and trump flags are copied, so a refresh that fills them in later does not need the cards
  // themselves.
  for (const Ref<CardScript>& card : cards) nextCards_.push_back({card->CardId, card->IsTrump});
  nextPlayersOrder_ = playersOrder;
  nextWinnerSeatId_ = winnerSeatId;
  if (haveACurrentTrick_) return OnRefresh.Invoke();
  SetCards();
  OnShow.Invoke();
}

void LastTrickScript::SetCards() {
  // The edge's colour goes by server seat, while the winning card is found by local seat: with the
  // order {2, 3, 0, 1} and winner 0, the third slot gets the edge.
  const int winner = localSeatIdFromSeatIdProvider_->GetGlobalIdFromLocalSeatId(nextWinnerSeatId_);
  for (size_t i = 0; i < nextCards_.size(); ++i) {
    LastTrickSlotScript& slot = *Slots[i];
    slot.SetWin(false);
    slot.SetCard(nextCards_[i].id, *SymbolRepo);
    slot.SetTrump(nextCards_[i].trump);
    if (i >= nextPlayersOrder_.size() || nextPlayersOrder_[i] != nextWinnerSeatId_) continue;
    // A seat that is none of the four keeps the first seat's colour.
    slot.SetWinColor(playerColors[winner >= 0 && winner < std::ssize(playerColors) ? winner : 0]);
    slot.SetWin(true);
  }
  haveACurrentTrick_ = true;
  GetNode().SetActive(true);
}

void LastTrickScript::Hide() {
  OnHide.Invoke();
  GetNode().SetActive(false);
  haveACurrentTrick_ = false;
  nextCards_.clear();
  nextPlayersOrder_.clear();
}

LastTrickScript& BuildLastTrick(Node& parent) {
  Node& node = ui::Decoration(parent, "LastTrick", theme::kPanelShape, TopRight({92, 14}, {192, 108})).GetNode();
  node.SetActive(false);
  auto& view = AddBound<LastTrickScript>(node);
  view.playerColors = kSeatColors;
  view.trumpColor = kSmallCardTrumpPaper;
  view.normalColor = kSmallCardPaper;
  ui::Label(node, "Caption", Localize("INGAME_LAST_TRICK"), theme::kCaption, BottomBand(30, 3));

  Node& cards = ui::Row(node, "Cards", TopBand(60, 13), 6);
  for (int i = 0; i < game::kSeatCount; ++i) {
    Node& card = cards.AddChild("Card", Centered({37, 60}));
    auto& slot = card.Add<LastTrickSlotScript>();
    // Made before the small card is drawn, so that it lies behind it and stands out by 4 on each
    // side.
    slot.winBackground = ui::Decoration(card, "Winner", {9, kWhite}, Stretch(-4));
    slot.lastTrickScript = view;
    DrawSmallCard(slot);
    view.Slots.push_back(slot);
  }

  auto [receiver, events] = animbind::AddAnimator<animbind::LastTrickController>(node);
  view.OnShow.Connect(*receiver, &animbind::LastTrickControllerReceiver::ShowSet);
  view.OnRefresh.Connect(*receiver, &animbind::LastTrickControllerReceiver::RefreshSet);
  events->OnBaseLayerRefreshHideExit.Connect(view, &LastTrickScript::NoneStateCB);
  return view;
}

}  // namespace zedivi::table

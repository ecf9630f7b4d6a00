/*
 * Presents how the declarations of a deal are settled: a popup with a countdown, a sentence on the
 * outcome, and the items of each player and team. The start and finish signals open and close the
 * popup. Validated, drawn and cancelled settlements reach the team and player views through
 * FollowSettlements, which resets a view at once and fills it one frame later. The sentence is
 * written straight away by a separate script, and a settlement without declarations only resets
 * the views.
 */
#include "table/declarations/settlement_popup.h"

#include <algorithm>

#include "foundation/helpers/collections.h"
#include "table/view_support.h"

namespace zedivi::table {
void DeclarationSettlementRootViewScript::MyInitialize() {
  // One merged stream carries the state, true from the start signal and false from the finish
  // signal, so a single listener drives the animator.
  started_->MapTo(true).Merge(finished_->MapTo(false)).Subscribe(*this, [this](bool open) {
    declarationsSettlementPopupAnimatorControllerReceiver->OpenedSet(open);
  });
}

void DeclarationSettlementCountDownViewScript::MyInitialize() {
  countDown_->Subscribe(*this, [this](int left) {
    countDownText->SetText(Localize(InGameDeclarationsSettlementsCountDownKey, {{"%COUNTDOWN_VALUE%", left}}));
  });
}

// Reduces the three outcomes to their list of items, so that a view need not know which one
// occurred. Each outcome calls reset immediately and set on the next frame, so set can count on a
// cleared view. When there are no declarations, reset runs alone.
template <class Base>
void SettlementView<Base>::FollowSettlements(Action reset, Function<void(const SettlementItems&)> set) {
  const auto itemsOf = [](const game::IDeclarationSettlementItemContainer& all) {
    return all.DeclarationSettlements();
  };
  const auto settlements = validated_->Map(itemsOf).Merge(drawn_->Map(itemsOf)).Merge(cancelled_->Map(itemsOf));
  // Both bases convert to a Lifetime, which ends the two subscriptions.
  Lifetime& owner = *this;
  settlements.AsUnit().Merge(*none_).Subscribe(owner, reset);
  settlements.DelayFrames(1).Subscribe(owner, set);
}

// The template's body is in this source file, so each base in use has to be instantiated here; a
// view on another base would fail to link without its own line.
template class SettlementView<Component>;
template class SettlementView<ComponentDisposable>;

void DeclarationSettlementTextDescriptionViewScript::MyInitialize() {
  // Each outcome builds its own sentence, and the merged stream leaves one place that writes the
  // text.
  validated_->Map([this](const game::IDeclarationSettlementNotification& it) { return SetValidated(it); })
      .Merge(cancelled_->Map(
          [this](const game::IDeclarationSettlementCancelledNotification& it) { return SetCancelled(it); }))
      .Merge(drawn_->Map([this](const game::IDeclarationSettlementDrawNotification& it) { return SetDraw(it); }))
      .Subscribe(*this, [this](const std::string& sentence) { descriptionText->SetText(sentence); });
  none_->Subscribe(*this, [this] { Reset(); });
}

std::string DeclarationSettlementTextDescriptionViewScript::SetValidated(
    const game::IDeclarationSettlementNotification& settlement) const {
  const auto& best = settlement.BestSettlementItem();
  // The second name is the partner's, two seats further on, wrapping round the table. With four
  // seats, seat 3 gives (3 + 2) % 4 = 1.
  return Localize(InGameDeclarationsSettlementsDescriptionValidatedKey,
                  {{"%DECLARATION%", DeclarationText(InGameDeclarationsSettlementValidatedFormat, best)},
                   {"%USER_NAME1%", playerNameFromSeatProvider_->GetPlayerNameFromSeatId(best.PlayerId())},
                   {"%USER_NAME2%", playerNameFromSeatProvider_->GetPlayerNameFromSeatId(
                                        (best.PlayerId() % game::kSeatCount + 2) % game::kSeatCount)},
                   {"%POINTS%", settlement.ValidatedDeclarationPoints()}});
}

std::string DeclarationSettlementTextDescriptionViewScript::SetCancelled(
    const game::IDeclarationSettlementCancelledNotification& settlement) const {
  // One player is named here, the one who made the cancelled declaration; the partner is not
  // mentioned.
  const auto& item = settlement.CancelledSettlementItem();
  return Localize(InGameDeclarationsSettlementsDescriptionCancelledKey,
                  {{"%DECLARATION%", DeclarationText(InGameDeclarationsSettlementCancelledFormat, item)},
                   {"%USER_NAME1%", playerNameFromSeatProvider_->GetPlayerNameFromSeatId(item.PlayerId())}});
}

std::string DeclarationSettlementTextDescriptionViewScript::SetDraw(
    const game::IDeclarationSettlementDrawNotification& settlement) const {
  // The declaration's wording comes from the first team's best item alone, while the names are
  // those of both teams' best declarers.
  return Localize(
      InGameDeclarationsSettlementsDescriptionCancelledDrawKey,
      {{"%DECLARATION%",
        DeclarationText(InGameDeclarationsSettlementCancelledFormat, settlement.BestSettlementItemTeam1())},
       {"%USER_NAME1%",
        playerNameFromSeatProvider_->GetPlayerNameFromSeatId(settlement.BestSettlementItemTeam1().PlayerId())},
       {"%USER_NAME2%",
        playerNameFromSeatProvider_->GetPlayerNameFromSeatId(settlement.BestSettlementItemTeam2().PlayerId())}});
}

void DeclarationSettlementTeamViewScript::MyInitialize() {
  FollowSettlements([this] { Reset(); },
                    [this](const SettlementItems& items) {
                      // One validated item from either of the team's two local seats is enough. An
                      // empty list counts as not validated, so the deactivated image is shown.
                      const bool validated =
                          std::ranges::any_of(items, [this](const game::IDeclarationSettlementItem& item) {
                            const int seat = seats_->GetLocalSeatId(item.PlayerId());
                            return item.Validated() && (seat == player1Index || seat == player2Index);
                          });
                      teamDeclarationsDesactivatedImage->SetEnabled(!validated);
                      declarationSettlementPopupTeamDesactivationAnimatorControllerReceiver->ValidatedSet(validated);
                    });
}

void DeclarationSettlementItemViewScript::Set(const game::IDeclarationSettlementItem& item) const {
  Fill(item);
  bestSettlement->SetEnabled(item.IsBest());
  // A hidden item still gets its text, cards and best mark above; only the animator calls below
  // are skipped.
  if (!GetNode().IsActiveInHierarchy()) return;
  // The best item sets exactly one of the two flags: best when it is validated, canceller when it
  // is not. An item that is not the best clears both.
  declarationSettlementPopupItemAnimatorControllerReceiver->BestSet(item.IsBest() && item.Validated());
  declarationSettlementPopupItemAnimatorControllerReceiver->CancellerSet(item.IsBest() && !item.Validated());
}

void DeclarationSettlementItemViewScript::ResetDeclaration() const {
  Empty();
  bestSettlement->SetEnabled(false);
}

void DeclarationSettlementPlayerViewScript::MyInitialize() {
  // The colour is looked up again at each deal. The repository goes by global seat while
  // playerIndex is a local one, hence the conversion.
  deals_->Subscribe(Disposable, [this] {
    const Color color = colors_->GetContractColorBySeatId(seats_->GetGlobalIdFromLocalSeatId(playerIndex));
    playerNameText->SetColor(color);
    for (const auto& view : declarationSettlementItemViewScripts) view->SetBestDeclarationColor(color);
  });
  // Several streams can supply names, and each reports every seat, so the view keeps only what is
  // meant for its own. Avatars work the same way.
  for (auto* names : names_.Get()) {
    names->Subscribe(Disposable, [this](const game::ILocalPlayerSeatAndName& shown) {
      if (shown.LocalSeatId() == playerIndex) playerNameText->SetText(shown.Name());
    });
  }
  for (auto* avatars : avatars_.Get()) {
    avatars->Subscribe(Disposable, [this](const game::ILocalPlayerSeatAndAvatar& shown) {
      if (shown.LocalSeatId() == playerIndex) playerImage->SetAvatarInfo(*shown.Avatar());
    });
  }
  // The items are taken by value because they are filtered and sorted in place.
  FollowSettlements([this] { Reset(); },
                    [this](SettlementItems items) {
                      // Items carry global seats, so each is converted before it is compared with
                      // this view's local seat.
                      std::erase_if(items, [this](const auto& item) {
                        return seats_->GetLocalSeatId(item.PlayerId()) != playerIndex;
                      });
                      // Highest points come first, and equal ones keep the order they arrived in:
                      // 20, 50, 20 becomes 50, 20, 20 with the two twenties unswapped.
                      std::ranges::stable_sort(items, std::greater(), &game::IDeclarationItem::Points);
                      Set(items);
                    });
}

// Pairs rows and items by position, so the first row gets the player's highest declaration. Rows
// without an item are left as the earlier reset made them.
void DeclarationSettlementPlayerViewScript::Set(const SettlementItems& items) const {
  EnumerableExtensions::ZippedForEach(
      declarationSettlementItemViewScripts, items,
      [](const auto& view, const game::IDeclarationSettlementItem& item) { view->Set(item); });
}

void DeclarationSettlementPlayerViewScript::Reset() const {
  for (const auto& view : declarationSettlementItemViewScripts) view->ResetDeclaration();
}

}  // namespace zedivi::table

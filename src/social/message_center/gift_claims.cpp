/*
 * Turns a tap on a row, or on the accept-all button, into claim calls and brings their answers to
 * the list and the chips counter. HandleSendRequestGifts puts the gifts in allAcceptedGift_, takes
 * one hold on the center and starts the calls. Each answer completes its gifts or takes them out
 * of the batch, then goes through CheckAllGiftAnswer, which starts the animation once no gift is
 * left waiting. AnimationGiftExposerOver removes what was claimed from allGifts_ and releases the
 * hold. EndBatch raises batchRun_, the number that tasks carry across their wait to tell a late
 * answer from a current one.
 */
#include <algorithm>

#include "analytics/event_logger.h"
#include "engine/anim/tween.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "foundation/session/persistent_data.h"
#include "shop/iap/iap_helper.h"
#include "shop/iap/iap_manager.h"
#include "social/gift_services.h"
#include "social/message_center/message_center.h"
#include "social/message_center/share_gift.h"

// Claiming gifts. The gifts that wait for an answer form one batch: the rows show their chips once every gift of the
// batch has been answered, then the claimed rows leave and the batch ends.

namespace zedivi::social {
namespace {

using Kind = Gift::GiftEnum;
using Gifts = std::vector<std::shared_ptr<Gift>>;

std::vector<std::string> IdsOf(const Gifts& gifts) {
  std::vector<std::string> ids;
  for (const auto& gift : gifts) ids.push_back(gift->IdGift);
  return ids;
}

}  // namespace

// Availability is tested here for the daily gift alone; the other kinds pass by their mask, and
// HandleSendRequestGifts skips those that are not available.
bool GiftsScript::FuncAcceptAll(const Gift& gift) {
  if (gift.GiftType == Kind::DailyGift) return gift.IsAvailable;
  return IsKindIn(gift, MaskAcceptAll);
}

// True for a gift that does not stand in the way of moving on to sending gifts. Daily and
// multipass gifts can stay in the list after a claim, so they count by availability and not by
// kind.
bool GiftsScript::PredicateToSendGift(const Gift& gift) {
  if (gift.GiftType == Kind::DailyGift || gift.GiftType == Kind::MultipassGift) return !gift.IsAvailable;
  return !IsKindIn(gift, MaskSendGift);
}

// Null when no gift has the id, which the callers test before completing anything.
std::shared_ptr<Gift> GiftsScript::FoundGiftId(const Gifts& gifts, std::string_view id) {
  const auto found = std::ranges::find(gifts, id, &Gift::IdGift);
  return found == gifts.end() ? nullptr : *found;
}

// Reads claimResult as a set of bits. An empty optional means that no popup is due, while a result
// with none of the listed bits still gets the unknown-error text.
std::optional<std::string_view> GiftsScript::MultipassErrorKey(int claimResult) {
  using enum MultipassGiftAnswer::ClaimStatus;
  // The order is the priority: a result with both NoRemainingClaim and MustWaitClaimDelay set
  // stops at the first and shows its text, whereas MustWaitClaimDelay alone reaches the null key
  // and stays silent.
  const std::pair<int, const char*> texts[] = {
      {NoRemainingClaim, "MC_MULTIPASS_POPUP_ERROR_NO_REMAINING_CLAIM"},
      {NoMultipass, "MC_MULTIPASS_POPUP_ERROR_NO_MULTIPASS"},
      {MultipassCancelled, "MC_MULTIPASS_POPUP_ERROR_MULTIPASS_CANCELLED"},
      {MultipassRefund, "MC_MULTIPASS_POPUP_ERROR_MULTIPASS_REFUND"},
      {MustWaitClaimDelay, nullptr},
  };
  for (const auto& [flag, key] : texts) {
    if ((claimResult & flag) == 0) continue;
    if (!key) return std::nullopt;
    return key;
  }
  return "MC_MULTIPASS_POPUP_ERROR_UNKNOWN";
}

void GiftsScript::MyInitialize() {
  giftClickedStream_->Subscribe(Disposable, [this](const Ref<GiftsExposer>& row) { ReceiveClickedGift(*row); });
  acceptAllButton->Clicked().Connect(Disposable, [this] { AcceptAllHandler(); });
}

// While the list is still empty, the drawing is left to InitAllGifts, which fills the rows when
// the answer comes.
void GiftsScript::OnEnabled() {
  // Back from the other tab, the gifts are those fetched as the center opened.
  if (allGifts_.empty()) return;
  UpdateActionsMenu();
  managerGiftList->ResetAllItems(allGifts_);
}

void GiftsScript::OnDisabled() {
  StopAllRoutines();
  scrollRect->ToStart();
  // Closing in the middle of a batch forgets its rows; the balances that its answers bring still reach the counter.
  const bool held = std::exchange(batchHeld_, false);
  // Raises batchRun_, so the tasks still waiting find their run stale. The hold was read before
  // this and is released after it, once at most, because the exchange has already cleared the
  // flag.
  EndBatch();
  if (held) canvasMessagesCenter->DecreaseCriticalAnimation();
  // A switch of tabs keeps the list.
  if (!canvasMessagesCenter->IsOpen()) allGifts_.clear();
}

void GiftsScript::SendGiftPossible(bool possible) {
  sendGiftsPossible_ = possible;
  UpdateActionsMenu();
}

// Accept-all goes before send-gifts and needs at least two gifts: with a single one the row's own
// button is enough, and the panel falls through to sending gifts if that is possible.
void GiftsScript::UpdateActionsMenu() {
  if (acceptAllEnabled_ &&
      std::ranges::count_if(allGifts_, [](const auto& gift) { return FuncAcceptAll(*gift); }) > 1) {
    giftsActionsScript->EnableAcceptAllButton();
  } else if (sendGiftsPossible_) {
    giftsActionsScript->EnableSendGiftsButton();
  } else {
    giftsActionsScript->DisableAllButtons();
  }
}

void GiftsScript::SetNbAvailableAdsVideo(int nbVideo) {
  UpdateVideoAds(nbVideo);
  // UpdateVideoAds appends new tickets at the end. The stable sort moves them to their place
  // without shuffling gifts that rank equal.
  std::ranges::stable_sort(allGifts_, SortGiftFunction);
  if (IsActiveAndEnabled()) managerGiftList->ResetAllItems(allGifts_);
  SetNbGifts();
}

void GiftsScript::ShowPopup(ui::PopupConfig& popup) { canvasMessagesCenter->ShowPopup(popup); }

void GiftsScript::ReceiveClickedGift(GiftsExposer& row) {
  const auto& gift = row.GetExposedGift();
  if (!gift) return;
  // Compares pointers, not ids: a row that still shows a gift from a replaced list is refused,
  // since claiming it would complete an object that allGifts_ no longer holds.
  if (!std::ranges::count(allGifts_, gift)) {
    LogError("Error, gift not in list! {0}", gift->IdGift);
    return;
  }
  HandleSendRequestGifts({gift});
}

void GiftsScript::AcceptAllHandler() {
  Gifts gifts;
  std::ranges::copy_if(allGifts_, std::back_inserter(gifts), [](const auto& gift) { return FuncAcceptAll(*gift); });
  HandleSendRequestGifts(std::move(gifts));
}

// Works in two passes over the gifts: the first decides which join the batch and takes the hold,
// the second sends the calls. Mystery and reminder gifts are gathered so that each kind goes out
// in one call; the others get a call each. Connections and the wheel stay out of the batch and so
// take no hold.
void GiftsScript::HandleSendRequestGifts(Gifts gifts) {
  if (gifts.empty()) return;
  const auto isMystery = [](const auto& gift) { return gift->GiftType == Kind::MysteryGift; };
  const Kind first = gifts.front()->GiftType;
  // A lone gift asks for the permission if it is daily, wheel or mystery; several gifts ask if one
  // of them is a mystery gift. Two reminders together, for example, ask nothing.
  if (giftPermissionCheck && ((gifts.size() == 1 && (first == Kind::DailyGift || first == Kind::WheelOfFortune ||
                                                     first == Kind::MysteryGift)) ||
                              (gifts.size() > 1 && std::ranges::any_of(gifts, isMystery)))) {
    giftPermissionCheck->CheckPushNotificationPermission();
  }

  // The gifts that join the batch, and where the batch's hold starts: before any call goes out, since an answer
  // may come at once.
  Gifts started;
  Gifts mysteries, reminders;
  for (const auto& gift : gifts) {
    if (!gift->IsAvailable) continue;
    switch (gift->GiftType) {
      case Kind::FacebookConnect:
      case Kind::GoogleConnect:
      case Kind::AppleConnect:
      case Kind::WheelOfFortune: continue;
      case Kind::FacebookShareGift:
        // One share is published at a time.
        if (FirstInBatch(Kind::FacebookShareGift)) continue;
        break;
      case Kind::MysteryGift: mysteries.push_back(gift); break;
      case Kind::ReminderGift: reminders.push_back(gift); break;
      case Kind::DailyGift:
      case Kind::MultipassGift:
      case Kind::InviteFriendGift:
      case Kind::RefundGift:
      case Kind::MovieTicket: break;
      default: LogError("Unknown gift type {0}", static_cast<int>(gift->GiftType)); return;
    }
    // A gift that already waits for its answer is not added again, and because it is missing from
    // started, the second pass sends no second call for it.
    if (std::ranges::count(allAcceptedGift_, gift)) continue;
    allAcceptedGift_.push_back(gift);
    started.push_back(gift);
  }
  // The exchange takes the hold once per batch: gifts that join while others still wait share it,
  // which matches the single decrease at the end.
  if (!allAcceptedGift_.empty() && !std::exchange(batchHeld_, true)) {
    canvasMessagesCenter->IncreaseCriticalAnimation();
    canvasMessagesCenter->ShowSpinnerhandler(true);
  }

  // Read once before the calls go out, so that the answers to this request are all measured
  // against the same batch.
  const int run = batchRun_;
  for (const auto& gift : gifts) {
    if (!gift->IsAvailable) continue;
    const bool inBatch = std::ranges::count(started, gift) > 0;
    switch (gift->GiftType) {
      case Kind::FacebookConnect: canvasMessagesCenter->FacebookConnect(); break;
      case Kind::GoogleConnect: changeLoginController_->TryToConnectWithGoogle(); break;
      case Kind::AppleConnect: changeLoginController_->TryToConnectWithApple(); break;
      case Kind::WheelOfFortune:
        if (wheelOfFortuneService_) AcceptWheelOfFortuneTask(gift).Forget(Disposable);
        break;
      case Kind::DailyGift:
        if (inBatch) DailyGiftTask(gift, run).Forget(Disposable);
        break;
      case Kind::MultipassGift:
        if (inBatch) MultipassGiftTask(gift, run).Forget(Disposable);
        break;
      case Kind::InviteFriendGift:
        if (inBatch) RefundOrInviteAnswerTask(gift->IdGift, FuncInviteFriendGift, run).Forget(Disposable);
        break;
      case Kind::RefundGift:
        if (inBatch) RefundOrInviteAnswerTask(gift->IdGift, FuncRefundGift, run).Forget(Disposable);
        break;
      case Kind::MovieTicket:
        if (inBatch) canvasMessagesCenter->ShowVideoAds();
        break;
      case Kind::FacebookShareGift:
        if (inBatch) {
          // The share can end after the panel has gone or the batch has closed, so both the
          // reference and the run are tested before the handler is called.
          facebookGiftManager->ShareGift(facebookGiftRewardAmount_, [self = Ref<GiftsScript>(*this), run](auto left) {
            if (self && !self->Stale(run)) self->FacebookGiftHandler(left);
          });
        }
        break;
      default: break;
    }
  }
  // Both lists were filled before the test for duplicates, so gifts that an earlier tap already
  // sent are dropped here. Without this their ids would be claimed twice.
  std::erase_if(mysteries, [&](const auto& gift) { return !std::ranges::count(started, gift); });
  std::erase_if(reminders, [&](const auto& gift) { return !std::ranges::count(started, gift); });
  if (!mysteries.empty()) MysteryGiftTask(std::move(mysteries), run).Forget(Disposable);
  if (!reminders.empty()) ReminderGiftTask(std::move(reminders), run).Forget(Disposable);
}

std::shared_ptr<Gift> GiftsScript::FirstInBatch(Kind kind) const {
  const auto found = std::ranges::find(allAcceptedGift_, kind, &Gift::GiftType);
  return found == allAcceptedGift_.end() ? nullptr : *found;
}

// Takes gifts out of the batch but not out of allGifts_, so a gift whose claim failed stays in the
// list and can be tapped again.
void GiftsScript::LeaveBatch(const Gifts& gifts) {
  std::erase_if(allAcceptedGift_, [&](const auto& gift) { return std::ranges::count(gifts, gift) > 0; });
}

// Removes those that the answer passed over. If three ids were sent and the answer completed two,
// the third leaves here; left in place, it would keep CheckAllGiftAnswer waiting and the center
// held.
void GiftsScript::LeaveBatchIfIncomplete(const Gifts& gifts) {
  Gifts unclaimed;
  std::ranges::copy_if(gifts, std::back_inserter(unclaimed),
                       [](const auto& gift) { return FuncIsGiftAvailable(*gift); });
  LeaveBatch(unclaimed);
}

Task<> GiftsScript::DailyGiftTask(std::shared_ptr<Gift> gift, int run) {
  const auto answer = co_await webservice_->AcceptDailyGift(gift->IdGift, {});
  answer.LogIfException();
  // The claim may have gone through after its batch was closed. The gift is then left alone, but
  // the new balance is still stored and shown; a failed call passes the marker that changes
  // nothing.
  if (Stale(run)) co_return SetChipsAmount(answer.IsOk() ? answer.Value().ChipsBalance : NoChipsMenuUpdate);
  if (answer.IsErr()) {
    LeaveBatch({gift});
    co_return CheckAllGiftAnswer(NoChipsMenuUpdate);
  }
  // Looked up again after the wait, since the batch may have changed meanwhile. With no daily gift
  // left in it, there is nothing to complete and the balance is not taken over.
  const auto daily = FirstInBatch(Kind::DailyGift);
  if (!daily) {
    LogError("Daily gift received, but no daily gift waiting in queue!");
    co_return CheckAllGiftAnswer(NoChipsMenuUpdate);
  }
  daily->SetComplete(answer.Value().ChipsAmount, answer.Value().NextInSeconds);
  CheckAllGiftAnswer(answer.Value().ChipsBalance);
}

// Claims the whole group with one call, so an error takes the whole group out of the batch.
Task<> GiftsScript::MysteryGiftTask(Gifts gifts, int run) {
  const auto answer = co_await webservice_->AcceptMysteryGift(IdsOf(gifts), Token());
  answer.LogIfException();
  if (Stale(run)) {
    co_return SetChipsAmount(answer.IsOk() && answer.Value().AcceptedMysteryGifts ? answer.Value().ChipsBalance
                                                                                  : NoChipsMenuUpdate);
  }
  if (answer.IsErr()) {
    LeaveBatch(gifts);
    co_return CheckAllGiftAnswer(NoChipsMenuUpdate);
  }
  // A missing list counts as a failure and its balance is ignored. An empty list is a valid
  // answer: no gift is completed, all that are still available leave the batch, and the balance is
  // used.
  if (!answer.Value().AcceptedMysteryGifts) {
    LogError("Error parsing Mystery gift answer, no \"m\" or is null:");
    LeaveBatch(gifts);
    co_return CheckAllGiftAnswer(NoChipsMenuUpdate);
  }
  for (const auto& accepted : *answer.Value().AcceptedMysteryGifts) {
    if (const auto gift = FoundGiftId(gifts, accepted.Id)) {
      gift->SetComplete(accepted.ChipsAmount);
    } else {
      LogError("Unknown mystery gift id \"{0}\"", accepted.Id);
    }
  }
  LeaveBatchIfIncomplete(gifts);
  CheckAllGiftAnswer(answer.Value().ChipsBalance);
}

// Follows the same path as MysteryGiftTask, except that this answer's list cannot be absent.
Task<> GiftsScript::ReminderGiftTask(Gifts gifts, int run) {
  const auto answer = co_await webservice_->AcceptReminderGift(IdsOf(gifts), Token());
  answer.LogIfException();
  if (Stale(run)) co_return SetChipsAmount(answer.IsOk() ? answer.Value().ChipsBalance : NoChipsMenuUpdate);
  if (answer.IsErr()) {
    LeaveBatch(gifts);
    co_return CheckAllGiftAnswer(NoChipsMenuUpdate);
  }
  for (const auto& accepted : answer.Value().Gifts) {
    if (const auto gift = FoundGiftId(gifts, accepted.IdGift)) {
      gift->SetComplete(accepted.ChipsAmount);
    } else {
      LogError("Unknown reminder gift id \"{0}\"", accepted.IdGift);
    }
  }
  LeaveBatchIfIncomplete(gifts);
  CheckAllGiftAnswer(answer.Value().ChipsBalance);
}

// Serves both refunds and invitations through the same call; selection tells which kind of gift
// may be completed. The id is held by value because it must last through the wait.
Task<> GiftsScript::RefundOrInviteAnswerTask(std::string id, GiftSelection selection, int run) {
  const auto answer = co_await webservice_->ValidateRefund(id, Token());
  answer.LogIfException();
  if (Stale(run)) {
    co_return SetChipsAmount(answer.IsOk() && !answer.Value().Id.empty() ? answer.Value().ChipsBalance
                                                                         : NoChipsMenuUpdate);
  }
  // Needs both the kind and the id to match. It gives a list of one or none, so its result can go
  // straight to LeaveBatch.
  const auto inBatch = [&](const std::string& idGift) -> Gifts {
    const auto found = std::ranges::find_if(
        allAcceptedGift_, [&](const auto& claimed) { return selection(*claimed) && claimed->IdGift == idGift; });
    return found == allAcceptedGift_.end() ? Gifts{} : Gifts{*found};
  };
  // What the call claims, whatever its answer names.
  const Gifts asked = inBatch(id);
  if (answer.IsOk() && answer.Value().Id.empty()) {
    LogError("Error, no \"id\" found in ParseRefundOrInviteAnswer or nul");
  }
  if (answer.IsErr() || answer.Value().Id.empty()) {
    LeaveBatch(asked);
    co_return CheckAllGiftAnswer(NoChipsMenuUpdate);
  }
  const auto& [answered, chips, balance] = answer.Value();
  // The answer may name another gift than the one asked for. The named one is completed, and
  // LeaveBatchIfIncomplete then drops the asked one if it is still available.
  const Gifts found = inBatch(answered);
  if (found.empty()) {
    LogError("Error gift \"{0}\" not found (invite or refund)", answered);
    LeaveBatchIfIncomplete(asked);
    co_return CheckAllGiftAnswer(NoChipsMenuUpdate);
  }
  found.front()->SetComplete(chips);
  LeaveBatchIfIncomplete(asked);
  CheckAllGiftAnswer(balance);
}

Task<> GiftsScript::MultipassGiftTask(std::shared_ptr<Gift> gift, int run) {
  const auto answer = co_await webservice_->ClaimMultiPass(gift->IdGift, Token());
  answer.LogIfException();
  if (Stale(run)) {
    co_return SetChipsAmount(answer.IsOk() && answer.Value().Succeeded() ? answer.Value().ChipsBalance
                                                                         : NoChipsMenuUpdate);
  }
  if (answer.IsErr()) {
    LeaveBatch({gift});
    co_return CheckAllGiftAnswer(NoChipsMenuUpdate);
  }
  const auto pass = FirstInBatch(Kind::MultipassGift);
  if (!pass) {
    LogError("Error gift multipass not found");
    co_return CheckAllGiftAnswer(NoChipsMenuUpdate);
  }
  const MultipassGiftAnswer& result = answer.Value();
  // Applied before success is tested, so a refused claim also brings the wait and the remaining
  // count up to date.
  pass->SetComplete(result.ChipsAmount, result.NextInSeconds, result.RemainingClaimCount);
  if (result.Succeeded()) co_return CheckAllGiftAnswer(result.ChipsBalance);

  LogError("Error multipass server validation: {0}", static_cast<int>(result.ClaimResult));
  if (const auto key = MultipassErrorKey(result.ClaimResult)) {
    popupMultipassError->BottomText = *key;
    ShowPopup(*popupMultipassError);
  }
  // The refused gift has to leave before the check, which could otherwise take it for a claimed
  // one or go on waiting for it. The list is then fetched again.
  LeaveBatch({pass});
  CheckAllGiftAnswer(NoChipsMenuUpdate);
  GetMessages();
}

void GiftsScript::OnMovieTicketChipsEarned(int nbChipsGain) {
  // Lowered even when no ticket is waiting, because InitAllGifts rebuilds the tickets from this
  // count and would bring the watched one back.
  nbVideosAds_ -= 1;
  if (const auto video = FirstInBatch(Kind::MovieTicket)) {
    video->SetComplete(nbChipsGain);
  } else {
    LogError("Error, received movie ticket answer, but no gift clicked!");
  }
  CheckAllGiftAnswer(NoChipsMenuUpdate);
}

// The ticket leaves the batch but stays in the list, and the count of videos is unchanged.
void GiftsScript::OnMovieTicketValidationFailed() {
  if (const auto video = FirstInBatch(Kind::MovieTicket)) {
    if (std::erase(allAcceptedGift_, video) == 0) LogError("Error, failed video, but no accepted gift to remove!");
  } else {
    LogError("Error, received movie ticket failed, but no gift clicked!");
  }
  CheckAllGiftAnswer(NoChipsMenuUpdate);
}

void GiftsScript::OnMovieTicketSkippedOrFailedToLoadOnClick() { OnMovieTicketValidationFailed(); }

void GiftsScript::FacebookGiftHandler(std::optional<int> remainingShare) {
  const auto share = FirstInBatch(Kind::FacebookShareGift);
  if (!share) LogError("Facebook gift answer but no facebook gift accepted!");
  if (!remainingShare) {
    // A failed share gains nothing: the gift stays to be shared again.
    if (share) LeaveBatch({share});
    return CheckAllGiftAnswer(NoChipsMenuUpdate);
  }
  // Kept for the next InitAllGifts, which makes one share row for each remaining share.
  facebookGiftRemaining_ = *remainingShare;
  if (share) share->SetComplete(facebookGiftRewardAmount_);
  CheckAllGiftAnswer(NoChipsMenuUpdate);
}

// Runs outside the batch, so it takes no hold and shows no spinner. An error fetches the list
// again; a result updates the gift and lets its rows redraw or animate.
Task<> GiftsScript::AcceptWheelOfFortuneTask(std::shared_ptr<Gift> gift) {
  const auto wheel = std::dynamic_pointer_cast<WheelOfFortuneGift>(gift);
  if (!wheel) co_return;
  const auto result = co_await wheelOfFortuneService_->ShowWheelOfFortune(*wheel, Token());
  result.LogIfException();
  if (result.IsErr()) {
    GetMessages();
    co_return;
  }
  wheel->Update(result.Value());
  SetNbGifts();
  std::vector<Task<>> rows;
  for (const auto& row : giftDismissList->GetAllConcerned({gift})) rows.push_back(row->LaunchAnimationClicked(Token()));
  co_await WhenAll(std::move(rows));
}

// Keeps the latest real balance: if one claim brings 1200 and the next fails, batchBalance_ stays
// at 1200. An empty batch passes the test below, so when every claim has failed the spinner and
// the hold are still released through the animation.
void GiftsScript::CheckAllGiftAnswer(int newChipsAmount) {
  if (newChipsAmount != NoChipsMenuUpdate) batchBalance_ = newChipsAmount;
  if (!batchHeld_ || batchAnimating_) return;
  if (!std::ranges::all_of(allAcceptedGift_, [](const auto& gift) { return PredicateIsGiftComplete(*gift); })) return;
  // Raised before the task starts, so that a further answer cannot start the same animation again.
  batchAnimating_ = true;
  PlayGiftsAnimation(batchBalance_).Forget(Disposable);
}

Task<> GiftsScript::PlayGiftsAnimation(int newChipsAmount) {
  const int run = batchRun_;
  std::vector<Task<>> rows;
  for (const auto& row : giftDismissList->GetAllConcerned(allAcceptedGift_)) {
    rows.push_back(row->LaunchAnimationClicked(Token()));
  }
  SetChipsAmount(newChipsAmount);
  SetNbGifts();
  canvasMessagesCenter->ShowSpinnerhandler(false);
  co_await WhenAll(std::move(rows));
  // The panel may have been destroyed or closed while the rows moved; OnDisabled has then ended
  // this batch already.
  if (!isDestroyed && !Stale(run)) AnimationGiftExposerOver();
}

void GiftsScript::SetChipsAmount(int newChipsAmount) {
  if (newChipsAmount == NoChipsMenuUpdate) return;
  config->SetInt(NbChipsKey, newChipsAmount);
  eventLogger_->SetStockCoins(newChipsAmount);
  canvasMessagesCenter->UpdateChipsAmount(newChipsAmount);
}

// Ends the batch after its rows have finished. The order matters: the piggy bank is counted from
// allAcceptedGift_ before EndBatch empties it, and the question about sending gifts comes after
// claimed gifts have left allGifts_.
void GiftsScript::AnimationGiftExposerOver() {
  const auto rows = giftDismissList->GetAllConcerned(allAcceptedGift_);
  if (!std::ranges::all_of(rows, [](const auto& row) { return PredicateGiftAnimationComplete(*row); })) return;
  Gifts noted;
  for (const auto& gift : allAcceptedGift_) {
    // A multipass leaves with its last claim; with two claims remaining it stays and shows its
    // countdown.
    const bool leaves =
        IsKindIn(*gift, MaskDismiss) || (gift->GiftType == Kind::MultipassGift && gift->RemainingClaimCount == 0);
    // Only gifts still in allGifts_ are noted, so if a fetch has replaced the list, no row is
    // dismissed for a gift that is already gone.
    if (leaves && std::erase(allGifts_, gift) > 0) noted.push_back(gift);
  }
  if (noted.size() == 1) {
    giftDismissList->Dismiss(noted.front());
  } else if (noted.size() > 1) {
    // The list refills once its graph has hidden it.
    giftsAnimator->HiddenSetTrue();
  }
  piggyBank->UpdatePiggyBank(static_cast<int>(
      std::ranges::count_if(allAcceptedGift_, [](const auto& gift) { return FuncMysteryGift(*gift); })));
  EndBatch();
  // Also true for an empty list, so claiming the last gift leads on to sending gifts.
  if (sendGiftsPossible_ &&
      std::ranges::all_of(allGifts_, [](const auto& gift) { return PredicateToSendGift(*gift); })) {
    canvasMessagesCenter->RequestGoToSendGifts();
  }
  // The exchange keeps the release single if OnDisabled has already given the hold back.
  if (std::exchange(batchHeld_, false)) canvasMessagesCenter->DecreaseCriticalAnimation();
  UpdateActionsMenu();
}

// Leaves batchHeld_ alone: each caller releases the hold itself. Raising the run here is what
// makes the answers still on their way stale.
void GiftsScript::EndBatch() {
  allAcceptedGift_.clear();
  batchAnimating_ = false;
  batchBalance_ = NoChipsMenuUpdate;
  ++batchRun_;
}

void GiftsScript::ResetGiftsList() {
  if (!IsActiveAndEnabled()) return;
  // The rows are refilled before the list is shown again, so the dismissed ones do not reappear.
  managerGiftList->ResetAllItems(allGifts_);
  giftsAnimator->HiddenSetFalse();
}

}  // namespace zedivi::social

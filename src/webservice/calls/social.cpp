/*
 * Forwards the gift requests to giftCalls_ and returns its tasks unchanged. Accepting a gift gives
 * a record of that gift's own type, while the results of links come back as text for the caller to
 * read. Ids, lists and link structures are taken by value and moved on, so a task does not depend
 * on the caller's variables. ValidateShareRewardGift alone answers through a callback.
 */
#include "social/gift_calls.h"
#include "webservice/webservice.h"

namespace zedivi::webservice {

Task<Result<social::GiftsCollection>> Webservice::GetMessages(CancellationToken cancellationToken) {
  return giftCalls_->GetMessages(std::move(cancellationToken));
}

// Takes a list, so several gifts can be accepted in one request; AcceptReminderGift does the same,
// while the daily, multipass and wheel gifts take one id at a time.
Task<Result<social::MysteryGiftAnswer>> Webservice::AcceptMysteryGift(std::vector<std::string> ids,
                                                                      CancellationToken cancellationToken) {
  return giftCalls_->AcceptMysteryGift(std::move(ids), std::move(cancellationToken));
}

Task<Result<social::DailyGiftAnswer>> Webservice::AcceptDailyGift(std::string idGift,
                                                                  CancellationToken cancellationToken) {
  return giftCalls_->AcceptDailyGift(std::move(idGift), std::move(cancellationToken));
}

// The record it answers with is named for refunds and invites alike, so a caller should not take
// the type as proof of which one it got.
Task<Result<social::RefundOrInviteGiftAnswer>> Webservice::ValidateRefund(std::string id,
                                                                          CancellationToken cancellationToken) {
  return giftCalls_->ValidateRefund(std::move(id), std::move(cancellationToken));
}

Task<Result<social::MultipassGiftAnswer>> Webservice::ClaimMultiPass(std::string idGift,
                                                                     CancellationToken cancellationToken) {
  return giftCalls_->ClaimMultiPass(std::move(idGift), std::move(cancellationToken));
}

Task<Result<social::ReminderGiftAnswer>> Webservice::AcceptReminderGift(std::vector<std::string> ids,
                                                                        CancellationToken cancellationToken) {
  return giftCalls_->AcceptReminderGift(std::move(ids), std::move(cancellationToken));
}

// The answer is a wheel of fortune record and not a gift record like those of the other accepting
// calls, so it needs handling of its own.
Task<Result<social::WheelOfFortuneAnswer>> Webservice::AcceptFreeWheelOfFortuneGift(
    std::string idGift, CancellationToken cancellationToken) {
  return giftCalls_->AcceptFreeWheelOfFortuneGift(std::move(idGift), std::move(cancellationToken));
}

Task<Result<std::string>> Webservice::GetGiftUsers(CancellationToken cancellationToken) {
  return giftCalls_->GetGiftUsers(std::move(cancellationToken));
}

// Result<void> carries no value: the caller learns whether the sending succeeded or failed, but
// gets no word on single users from the return type. The list is passed on even when it is empty.
Task<Result<void>> Webservice::SendGifts(std::vector<social::SendGiftsUsers> users,
                                         CancellationToken cancellationToken) {
  return giftCalls_->SendGifts(std::move(users), std::move(cancellationToken));
}

// There is no task and so no cancellation token; a caller that goes away has to see to it that its
// callback can still be run.
void Webservice::ValidateShareRewardGift(RequestCallback callback) {
  return giftCalls_->ValidateShareRewardGift(std::move(callback));
}

// The first of the calls that return a result as text. It takes a bare id, while the four after it
// take a structure of their own type, so the compiler rejects a link of one kind passed to the
// call of another.
Task<Result<std::string>> Webservice::GetDuderivoResult(std::string defiId, CancellationToken cancellationToken) {
  return giftCalls_->GetDuderivoResult(std::move(defiId), std::move(cancellationToken));
}

Task<Result<std::string>> Webservice::GetEventGiftResult(social::EventGiftDeepLinkStruct eventGiftStruct,
                                                         CancellationToken cancellationToken) {
  return giftCalls_->GetEventGiftResult(std::move(eventGiftStruct), std::move(cancellationToken));
}

Task<Result<std::string>> Webservice::GetLeagueGiftResult(social::LeagueGiftDeepLinkStruct leagueGiftStruct,
                                                          CancellationToken cancellationToken) {
  return giftCalls_->GetLeagueGiftResult(std::move(leagueGiftStruct), std::move(cancellationToken));
}

Task<Result<std::string>> Webservice::GetFacebookGiftResult(social::FacebookGiftDeepLinkStruct facebookGiftStruct,
                                                            CancellationToken cancellationToken) {
  return giftCalls_->GetFacebookGiftResult(std::move(facebookGiftStruct), std::move(cancellationToken));
}

Task<Result<std::string>> Webservice::GetEndGameGiftResult(social::EndGameGiftDeeplinkStruct endGameGiftStruct,
                                                           CancellationToken cancellationToken) {
  return giftCalls_->GetEndGameGiftResult(std::move(endGameGiftStruct), std::move(cancellationToken));
}

}  // namespace zedivi::webservice

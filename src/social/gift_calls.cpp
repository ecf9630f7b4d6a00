/*
 * Turns each gift request into a POST through the shared web client and hands back its answer. The
 * calls for the message center and the wheel read the answer into a typed record, while the claims
 * of links and the list of gift users return the text for the caller to read. Bodies come from a
 * text template filled from a request record, or from JSON built on Signed(). Apart from
 * ValidateShareRewardGift, which takes a callback, the calls are coroutines that pass their
 * cancellation token on to the client.
 */
#include "social/gift_calls.h"

#include "social/endpoints.h"
#include "social/records/gifts.h"
#include "social/records/send_gifts_records.h"
#include "social/requests.h"
#include "web/bodies.h"
#include "web/reading.h"

namespace zedivi::social {

using namespace web;

namespace {

// The body shared by the claims of a single gift that also send the platform: daily gift, refund
// and free wheel turn. The names in single braces are the places to fill, so they must agree with
// the request record.
std::string ClaimBody(const std::string& id) {
  return FormBody(R"({{ userToken: "{userToken}", id: "{id}", platform:{platform} }})",
                  social::GiftClaimRequest{UserToken(), id, kPlatform});
}

}  // namespace

Task<Result<social::GiftsCollection>> GiftCalls::GetMessages(CancellationToken token) {
  // Logged receives the answer before Read does, so the log gets it even when it does not read as
  // a collection.
  co_return Read<social::GiftsCollection>(
      Logged("#GiftScript# - GetMessages: ", co_await client_->Post(social::kGetMessages, WriteJson(Signed()), token)));
}

// The ids are taken by value because a coroutine keeps its own copy of such parameters; a
// reference could outlive the caller's list while the call is suspended.
Task<Result<social::MysteryGiftAnswer>> GiftCalls::AcceptMysteryGift(std::vector<std::string> ids,
                                                                     CancellationToken token) {
  // `{ids}` has no quotes around it, unlike the single `{id}` of ClaimBody, since a whole list
  // goes there.
  const auto body = FormBody(R"({{ userToken: "{userToken}", ids: {ids}, platform:{platform} }})",
                             social::GiftsClaimRequest{UserToken(), ids, kPlatform});
  co_return Read<social::MysteryGiftAnswer>(
      Logged("#GiftScript# - AcceptMysteryGift: ", co_await client_->Post(social::kAcceptMysteryGift, body, token)));
}

Task<Result<social::DailyGiftAnswer>> GiftCalls::AcceptDailyGift(std::string idGift, CancellationToken token) {
  co_return Read<social::DailyGiftAnswer>(co_await client_->Post(social::kAcceptDailyGift, ClaimBody(idGift), token));
}

Task<Result<social::RefundOrInviteGiftAnswer>> GiftCalls::ValidateRefund(std::string id, CancellationToken token) {
  co_return Read<social::RefundOrInviteGiftAnswer>(
      co_await client_->Post(social::kValidateRefund, ClaimBody(id), token));
}

Task<Result<social::MultipassGiftAnswer>> GiftCalls::ClaimMultiPass(std::string idGift, CancellationToken token) {
  // Sends no platform, so ClaimBody does not fit here; AcceptReminderGift does the same with a
  // list of ids.
  const auto body =
      FormBody(R"({{ "userToken":"{userToken}", "id":"{id}" }})", social::MultiPassClaimRequest{UserToken(), idGift});
  co_return Read<social::MultipassGiftAnswer>(co_await client_->Post(social::kClaimMultiPass, body, token));
}

Task<Result<social::ReminderGiftAnswer>> GiftCalls::AcceptReminderGift(std::vector<std::string> ids,
                                                                       CancellationToken token) {
  const auto body =
      FormBody(R"({{ "userToken":"{userToken}", "ids":{ids} }})", social::ReminderGiftsRequest{UserToken(), ids});
  co_return Read<social::ReminderGiftAnswer>(co_await client_->Post(social::kAcceptReminderGift, body, token));
}

Task<Result<social::WheelOfFortuneAnswer>> GiftCalls::AcceptFreeWheelOfFortuneGift(std::string idGift,
                                                                                   CancellationToken token) {
  co_return Read<social::WheelOfFortuneAnswer>(
      co_await client_->Post(social::kAcceptFreeWheelOfFortuneGift, ClaimBody(idGift), token));
}

Task<Result<std::string>> GiftCalls::GetGiftUsers(CancellationToken token) {
  // The answer is passed on unread, as the send-gifts screen reads it itself.
  co_return co_await client_->Post(social::kGetGiftUsers, TokenBody(), token);
}

Task<Result<void>> GiftCalls::SendGifts(std::vector<social::SendGiftsUsers> users, CancellationToken token) {
  const Json body = ToJson(social::SendGiftsUsersRequest{Signed(), users});
  // The log gets a copy without the user's token; the body that is posted keeps it. A field that
  // must stay out of the log has to be removed here too.
  Json shown = body;
  shown.Remove("userToken");
  LogDebug("SendGifts: {0}", shown.Dump());
  // Only success or the error is kept, since no caller gets the answer's text.
  co_return (co_await client_->Post(social::kSendGifts, body.Dump(), token)).ForgetResult();
}

// Hands the callback over to the client and returns at once. It takes no cancellation token, so
// the caller cannot call the request off from here.
void GiftCalls::ValidateShareRewardGift(RequestCallback callback) {
  client_->Send(social::kValidateShareRewardGift, TokenBody(), std::move(callback));
}

Task<ClaimResult> GiftCalls::GetDuderivoResult(std::string defiId, CancellationToken token) {
  // The `defiId` parameter travels under the name `duderivoId`.
  const auto body = FormBody(R"({{userToken: "{userToken}", duderivoId: "{duderivoId}", platform:{platform} }})",
                             social::DuderivoResultRequest{UserToken(), defiId, kPlatform});
  co_return co_await client_->Post(social::kGetDuderivoResult, body, token);
}

Task<ClaimResult> GiftCalls::GetEventGiftResult(social::EventGiftDeepLinkStruct link, CancellationToken token) {
  // The user id of a link may fail to convert; the error is then returned before anything is
  // posted. The converted id stands without quotes in the body, while the link's other values have
  // them. The three claims below follow the same steps.
  const auto id = BareId(link.userId);
  if (id.IsErr()) co_return ClaimResult::Err(id.Error());
  const auto body = FormBody(
      R"({{ userToken: "{userToken}", eventId: "{eventId}", userId: {userId}, postId: "{postId}", signature: "{signature}", platform:{platform} }})",
      social::EventGiftResultRequest{UserToken(), link.eventId, id.Value(), link.postId, link.signature, kPlatform});
  co_return co_await client_->Post(social::kGetEventGiftResult, body, token);
}

Task<ClaimResult> GiftCalls::GetLeagueGiftResult(social::LeagueGiftDeepLinkStruct link, CancellationToken token) {
  const auto id = BareId(link.userId);
  if (id.IsErr()) co_return ClaimResult::Err(id.Error());
  // Differs from the event's claim in its endpoint and in sending `seasonId` where that one sends
  // `eventId`.
  const auto body = FormBody(
      R"({{ userToken: "{userToken}", seasonId: "{seasonId}", userId: {userId}, postId: "{postId}", signature: "{signature}", platform:{platform} }})",
      social::LeagueGiftResultRequest{UserToken(), link.seasonId, id.Value(), link.postId, link.signature, kPlatform});
  co_return co_await client_->Post(social::kGetLeagueGiftResult, body, token);
}

Task<ClaimResult> GiftCalls::GetFacebookGiftResult(social::FacebookGiftDeepLinkStruct link, CancellationToken token) {
  const auto id = BareId(link.userId);
  if (id.IsErr()) co_return ClaimResult::Err(id.Error());
  const auto body = FormBody(
      R"({{ userToken: "{userToken}", userId: {userId}, postId: "{postId}", signature: "{signature}", platform:{platform} }})",
      social::PostGiftResultRequest{UserToken(), id.Value(), link.postId, link.signature, kPlatform});
  // A Facebook link is claimed at the share reward's endpoint, not at one of its own.
  co_return co_await client_->Post(social::kGetShareRewardGiftResult, body, token);
}

Task<ClaimResult> GiftCalls::GetEndGameGiftResult(social::EndGameGiftDeeplinkStruct link, CancellationToken token) {
  const auto id = BareId(link.userId);
  if (id.IsErr()) co_return ClaimResult::Err(id.Error());
  // Fills the same request record as the Facebook claim, so a change to that record touches both
  // templates.
  const auto body = FormBody(
      R"({{userToken: "{userToken}",userId: {userId},postId: "{postId}",signature: "{signature}",platform: {platform}}})",
      social::PostGiftResultRequest{UserToken(), id.Value(), link.postId, link.signature, kPlatform});
  co_return co_await client_->Post(social::kGetEndGameGiftResult, body, token);
}

}  // namespace zedivi::social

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

std::string ClaimBody(const std::string& id) {
  return FormBody(R"({{ userToken: "{userToken}", id: "{id}", platform:{platform} }})",
                  social::GiftClaimRequest{UserToken(), id, kPlatform});
}

/// Which claim an answer is for, as its log line says.
enum class ClaimKind { EventGift, LeagueGift, FacebookGift, EndGameGift, Duderivok };

void LogClaimAnswer(ClaimKind kind, const std::string& text) {
  switch (kind) {
    case ClaimKind::EventGift: return LogDebug("EventGift answer: {0}", text);
    case ClaimKind::LeagueGift: return LogDebug("LeagueGift answer: {0}", text);
    case ClaimKind::FacebookGift: return LogDebug("FacebookGift answer: {0}", text);
    case ClaimKind::EndGameGift: return LogDebug("EndGameGift answer: {0}", text);
    case ClaimKind::Duderivok: return LogDebug("Duderivok answer: {0}", text);
  }
}

/// A text that is no answer is still an answer: its claim has failed.
ClaimResult ReadClaim(ClaimKind kind, const TextResult& answer) {
  if (answer.IsErr()) return ClaimResult::Err(answer.Error());
  LogClaimAnswer(kind, answer.Value());
  return ClaimResult::Ok(ReadClaimAnswer(answer.Value()));
}

}  // namespace

Result<std::vector<GiftUserPtr>> ReadGiftUsers(const Result<std::string>& answer) {
  return answer.MapSafe([](const std::string& text) {
    std::vector<GiftUserPtr> users;
    for (GiftUser& user : ReadJson<ListGiftsUsers>(text).users)
      users.push_back(std::make_shared<GiftUser>(std::move(user)));
    return users;
  });
}

std::optional<social::DudeRivokAnswer> ReadClaimAnswer(const std::string& text) {
  const auto answer = Attempt([&] { return ReadJson<social::DudeRivokAnswer>(text); }).LogIfException();
  return answer.IsOk() ? std::optional(answer.Value()) : std::nullopt;
}

Task<Result<social::GiftsCollection>> GiftCalls::GetMessages(CancellationToken token) {
  co_return Read<social::GiftsCollection>(
      Logged("#GiftScript# - GetMessages: ", co_await client_->Post(social::kGetMessages, WriteJson(Signed()), token)));
}

Task<Result<social::MysteryGiftAnswer>> GiftCalls::AcceptMysteryGift(std::vector<std::string> ids,
                                                                     CancellationToken token) {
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

Task<Result<std::vector<GiftUserPtr>>> GiftCalls::GetGiftUsers(CancellationToken token) {
  co_return ReadGiftUsers(co_await client_->Post(social::kGetGiftUsers, TokenBody(), token));
}

Task<Result<void>> GiftCalls::SendGifts(std::vector<social::SendGiftsUsers> users, CancellationToken token) {
  const Json body = ToJson(social::SendGiftsUsersRequest{Signed(), users});
  Json shown = body;
  shown.Remove("userToken");
  LogDebug("SendGifts: {0}", shown.Dump());
  co_return (co_await client_->Post(social::kSendGifts, body.Dump(), token)).ForgetResult();
}

void GiftCalls::ValidateShareRewardGift(AnswerOrErrorCallback<social::ShareRewardGiftAnswer> callback) {
  client_->Send(social::kValidateShareRewardGift, TokenBody(), Answering(*client_, callback));
}

Task<ClaimResult> GiftCalls::GetDuderivoResult(std::string defiId, CancellationToken token) {
  const auto body = FormBody(R"({{userToken: "{userToken}", duderivoId: "{duderivoId}", platform:{platform} }})",
                             social::DuderivoResultRequest{UserToken(), defiId, kPlatform});
  co_return ReadClaim(ClaimKind::Duderivok, co_await client_->Post(social::kGetDuderivoResult, body, token));
}

Task<ClaimResult> GiftCalls::GetEventGiftResult(social::EventGiftDeepLinkStruct link, CancellationToken token) {
  const auto id = BareId(link.userId);
  if (id.IsErr()) co_return ClaimResult::Err(id.Error());
  const auto body = FormBody(
      R"({{ userToken: "{userToken}", eventId: "{eventId}", userId: {userId}, postId: "{postId}", signature: "{signature}", platform:{platform} }})",
      social::EventGiftResultRequest{UserToken(), link.eventId, id.Value(), link.postId, link.signature, kPlatform});
  co_return ReadClaim(ClaimKind::EventGift, co_await client_->Post(social::kGetEventGiftResult, body, token));
}

Task<ClaimResult> GiftCalls::GetLeagueGiftResult(social::LeagueGiftDeepLinkStruct link, CancellationToken token) {
  const auto id = BareId(link.userId);
  if (id.IsErr()) co_return ClaimResult::Err(id.Error());
  const auto body = FormBody(
      R"({{ userToken: "{userToken}", seasonId: "{seasonId}", userId: {userId}, postId: "{postId}", signature: "{signature}", platform:{platform} }})",
      social::LeagueGiftResultRequest{UserToken(), link.seasonId, id.Value(), link.postId, link.signature, kPlatform});
  co_return ReadClaim(ClaimKind::LeagueGift, co_await client_->Post(social::kGetLeagueGiftResult, body, token));
}

Task<ClaimResult> GiftCalls::GetFacebookGiftResult(social::FacebookGiftDeepLinkStruct link, CancellationToken token) {
  const auto id = BareId(link.userId);
  if (id.IsErr()) co_return ClaimResult::Err(id.Error());
  const auto body = FormBody(
      R"({{ userToken: "{userToken}", userId: {userId}, postId: "{postId}", signature: "{signature}", platform:{platform} }})",
      social::PostGiftResultRequest{UserToken(), id.Value(), link.postId, link.signature, kPlatform});
  co_return ReadClaim(ClaimKind::FacebookGift, co_await client_->Post(social::kGetShareRewardGiftResult, body, token));
}

Task<ClaimResult> GiftCalls::GetEndGameGiftResult(social::EndGameGiftDeeplinkStruct link, CancellationToken token) {
  const auto id = BareId(link.userId);
  if (id.IsErr()) co_return ClaimResult::Err(id.Error());
  const auto body = FormBody(
      R"({{userToken: "{userToken}",userId: {userId},postId: "{postId}",signature: "{signature}",platform: {platform}}})",
      social::PostGiftResultRequest{UserToken(), id.Value(), link.postId, link.signature, kPlatform});
  co_return ReadClaim(ClaimKind::EndGameGift, co_await client_->Post(social::kGetEndGameGiftResult, body, token));
}

}  // namespace zedivi::social

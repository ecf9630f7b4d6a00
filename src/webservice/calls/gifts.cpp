/*
 * Requests, accepts and sends gifts, and looks up the results of gift links. Bodies are filled by
 * position through TemplateBody, or written as JSON from a record. Accepting calls parse their
 * reply with Read, while the link lookups return raw text for the caller to parse. Lookups that
 * carry a user id first run it through BareId and stop with its error before anything is sent.
 */
#include "social/gifts.h"
#include "social/send_gifts_records.h"
#include "webservice/calls/reading.h"

namespace zedivi::webservice {

using namespace web;
namespace {

// Shared by the calls that accept a single gift by id. Placeholders are positional, so argument
// order matters: with id g7 the text holds id: "g7", and the platform follows without quotes.
std::string ClaimBody(const std::string& id) {
  return TemplateBody(R"({{ userToken: "{0}", id: "{1}", platform:{2} }})", UserToken(), id, kPlatform);
}

}  // namespace

Task<Result<social::GiftsCollection>> Webservice::GetMessages(CancellationToken token) {
  // Logged sits between the await and Read, so what it is given is the reply before parsing.
  co_return Read<social::GiftsCollection>(
      Logged("#GiftScript# - GetMessages: ", co_await Post(area::kLobby, "GetMessages", WriteJson(Signed()), token)));
}

Task<Result<social::MysteryGiftAnswer>> Webservice::AcceptMysteryGift(std::vector<std::string> ids,
                                                                      CancellationToken token) {
  // {1} has no quotes or brackets around it in the template, so ArrayOf has to supply the complete
  // array text.
  const auto body =
      TemplateBody(R"({{ userToken: "{0}", ids: {1}, platform:{2} }})", UserToken(), ArrayOf(ids), Platform);
  co_return Read<social::MysteryGiftAnswer>(
      Logged("#GiftScript# - AcceptMysteryGift: ", co_await Post(area::kLobby, "AcceptMysteryGift", body, token)));
}

Task<Result<social::DailyGiftAnswer>> Webservice::AcceptDailyGift(std::string idGift, CancellationToken token) {
  co_return Read<social::DailyGiftAnswer>(co_await Post(area::kLobby, "AcceptDailyGift", ClaimBody(idGift), token));
}

Task<Result<social::RefundOrInviteGiftAnswer>> Webservice::ValidateRefund(std::string id, CancellationToken token) {
  co_return Read<social::RefundOrInviteGiftAnswer>(co_await Post(area::kLobby, "ValidateRefund", ClaimBody(id), token));
}

Task<Result<social::MultipassGiftAnswer>> Webservice::ClaimMultiPass(std::string idGift, CancellationToken token) {
  // Does not use ClaimBody: the keys are quoted here and no platform field is sent.
  const auto body = TemplateBody(R"({{ "userToken":"{0}", "id":"{1}" }})", UserToken(), idGift);
  co_return Read<social::MultipassGiftAnswer>(co_await Post(area::kLobby, "ClaimMultiPass", body, token));
}

Task<Result<social::ReminderGiftAnswer>> Webservice::AcceptReminderGift(std::vector<std::string> ids,
                                                                        CancellationToken token) {
  // Same quoted form as ClaimMultiPass, with a list of ids instead of one.
  const auto body = TemplateBody(R"({{ "userToken":"{0}", "ids":{1} }})", UserToken(), ArrayOf(ids));
  co_return Read<social::ReminderGiftAnswer>(co_await Post(area::kLobby, "AcceptReminderGift", body, token));
}

Task<Result<social::WheelOfFortuneAnswer>> Webservice::AcceptFreeWheelOfFortuneGift(std::string idGift,
                                                                                    CancellationToken token) {
  co_return Read<social::WheelOfFortuneAnswer>(
      co_await Post(area::kLobby, "AcceptFreeWheelOfFortuneGift", ClaimBody(idGift), token));
}

Task<Result<std::string>> Webservice::GetGiftUsers(CancellationToken token) {
  co_return co_await Post(area::kLobby, "GetGiftUsers", TokenBody(), token);
}

Task<Result<void>> Webservice::SendGifts(std::vector<social::SendGiftsUsers> users, CancellationToken token) {
  // The body is kept as a Json value so that the request and the log line come from the same data.
  const Json body = ToJson(social::SendGiftsUsersRequest{Signed(), users});
  Json shown = body;
  // The user token is taken out of the copy only, to keep it out of the debug log. The request
  // below still sends body, which contains it.
  shown.Remove("userToken");
  LogDebug("SendGifts: {0}", shown.Dump());
  // ForgetResult drops the reply text, so the caller gets a Result<void> without the server's
  // answer.
  co_return (co_await Post(area::kLobby, "SendGifts", body.Dump(), token)).ForgetResult();
}

void Webservice::ValidateShareRewardGift(RequestCallback callback) {
  Send(area::kLobby, "ValidateShareRewardGift", TokenBody(), callback);
}

Task<Result<std::string>> Webservice::GetDuderivoResult(std::string defiId, CancellationToken token) {
  // defiId is sent under the key duderivoId, as a quoted string.
  const auto body =
      TemplateBody(R"({{userToken: "{0}", duderivoId: "{1}", platform:{2} }})", UserToken(), defiId, Platform);
  co_return co_await Post(area::kMobileLobby, "GetDuderivoResult", body, token);
}

Task<Result<std::string>> Webservice::GetEventGiftResult(social::EventGiftDeepLinkStruct link,
                                                         CancellationToken token) {
  // userId is the one link field written without quotes, so it must be reduced to a bare id first.
  // On failure the error is returned and the endpoint is not contacted.
  const auto id = BareId(link.userId);
  if (id.IsErr()) co_return TextResult::Err(id.Error());
  const auto body = TemplateBody(
      R"({{ userToken: "{0}", eventId: "{1}", userId: {2}, postId: "{3}", signature: "{4}", platform:{5} }})",
      UserToken(), link.eventId, id.Value(), link.postId, link.signature, Platform);
  co_return co_await Post(area::kMobileLobby, "GetEventGiftResult", body, token);
}

Task<Result<std::string>> Webservice::GetLeagueGiftResult(social::LeagueGiftDeepLinkStruct link,
                                                          CancellationToken token) {
  const auto id = BareId(link.userId);
  if (id.IsErr()) co_return TextResult::Err(id.Error());
  // Same layout as the event gift body, with seasonId in place of eventId. The six arguments must
  // keep the order of the numbered placeholders.
  const auto body = TemplateBody(
      R"({{ userToken: "{0}", seasonId: "{1}", userId: {2}, postId: "{3}", signature: "{4}", platform:{5} }})",
      UserToken(), link.seasonId, id.Value(), link.postId, link.signature, Platform);
  co_return co_await Post(area::kMobileLobby, "GetLeagueGiftResult", body, token);
}

Task<Result<std::string>> Webservice::GetFacebookGiftResult(social::FacebookGiftDeepLinkStruct link,
                                                            CancellationToken token) {
  const auto id = BareId(link.userId);
  if (id.IsErr()) co_return TextResult::Err(id.Error());
  const auto body =
      TemplateBody(R"({{ userToken: "{0}", userId: {1}, postId: "{2}", signature: "{3}", platform:{4} }})", UserToken(),
                   id.Value(), link.postId, link.signature, Platform);
  // The endpoint name differs from the method name, so search for GetShareRewardGiftResult when
  // tracing this call.
  co_return co_await Post(area::kMobileLobby, "GetShareRewardGiftResult", body, token);
}

Task<Result<std::string>> Webservice::GetEndGameGiftResult(social::EndGameGiftDeeplinkStruct link,
                                                           CancellationToken token) {
  const auto id = BareId(link.userId);
  if (id.IsErr()) co_return TextResult::Err(id.Error());
  // In "{4}}}" the first brace closes the placeholder and the other two yield the literal closing
  // brace of the body.
  const auto body = TemplateBody(R"({{userToken: "{0}",userId: {1},postId: "{2}",signature: "{3}",platform: {4}}})",
                                 UserToken(), id.Value(), link.postId, link.signature, Platform);
  co_return co_await Post(area::kMobileLobby, "GetEndGameGiftResult", body, token);
}

}  // namespace zedivi::webservice

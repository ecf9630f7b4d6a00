/*
 * Builds the requests for finding, viewing, joining and recruiting to clubs and for their coats of
 * arms, and turns the replies into records. Task methods await Post and pass its Result through
 * Read or MapSafe; void methods give Send a callback, mostly wrapped by Reading so that it gets a
 * parsed answer. Bodies are built from Signed(), except in SaveCoatOfArms, which passes
 * UserToken() and Platform itself. The local Read helpers serve replies that need a conversion or
 * an extra field after parsing.
 */
#include "clubs/endpoints.h"
#include "clubs/records/configuration.h"
#include "clubs/records/discovery.h"
#include "clubs/records/joining.h"
#include "engine/io/text.h"
#include "webservice/calls/reading.h"

namespace zedivi::webservice {

using namespace web;
namespace {

// Parses the reply as Kind and lets the return convert it to SearchClubResult, so searches with
// different reply shapes share one result type. SearchClubByName, for instance, uses it with
// SearchNameClubResult.
template <class Kind>
clubs::SearchClubResult ReadSearch(const std::string& text) {
  return ReadJson<Kind>(text);
}

// TimeReceived is stamped from the local clock after parsing, so it replaces whatever the parse
// left in that field.
clubs::GetClubsTopAnswer ReadTop(const std::string& text) {
  auto answer = ReadJson<clubs::GetClubsTopAnswer>(text);
  answer.TimeReceived = RealTime().count();
  return answer;
}

// Wraps the parsed value in a shared_ptr because that is the type GetRandomCoatOfArm promises its
// callback.
std::shared_ptr<clubs::CoatOfArm> ReadCoatOfArm(const std::string& text) {
  return std::make_shared<clubs::CoatOfArm>(ReadJson<clubs::CoatOfArm>(text));
}

}  // namespace

// This reply is parsed straight into SearchClubResult, so it needs no ReadSearch step.
Task<Result<clubs::SearchClubResult>> Webservice::GetDefaultSearchClubService(CancellationToken token) {
  co_return Read<clubs::SearchClubResult>(co_await Post(clubs::kGetDefaultSearch, WriteJson(Signed()), token));
}

// The parentheses around co_await matter: member access binds tighter, so without them MapSafe
// would be looked up on the Task and not on the awaited Result.
Task<Result<clubs::SearchClubResult>> Webservice::SearchClubByCreationDate(CancellationToken token) {
  co_return (co_await Post(clubs::kSearchClubByCreationDate, WriteJson(Signed()), token))
      .MapSafe(ReadSearch<clubs::SearchCreationDateClubResult>);
}

Task<Result<clubs::SearchClubResult>> Webservice::SearchClubByFriend(CancellationToken token) {
  co_return (co_await Post(clubs::kSearchClubByFriend, WriteJson(Signed()), token))
      .MapSafe(ReadSearch<clubs::SearchFriendClubResult>);
}

// clubName is taken by value so that the coroutine frame owns it and does not depend on the
// caller's string.
Task<Result<clubs::SearchClubResult>> Webservice::SearchClubByName(std::string clubName, CancellationToken token) {
  const auto body = WriteJson(clubs::BuilderServiceSearchName{Signed(), clubName});
  co_return (co_await Post(clubs::kSearchClubByName, body, token)).MapSafe(ReadSearch<clubs::SearchNameClubResult>);
}

// The answer's ClubId is set from the argument, not trusted to the reply: asking for club 42
// yields an overview whose ClubId is 42. The lambda may capture by reference because clubId lives
// in the coroutine frame until the co_return expression is done.
Task<Result<clubs::ClubOverview>> Webservice::GetClubOverview(int64_t clubId, CancellationToken token) {
  const auto body = WriteJson(clubs::ClubInfoRequest{{Signed(), clubId}});
  co_return Read<clubs::ClubOverview>(co_await Post(clubs::kGetClubOverview, body, token),
                                      [&](auto& answer) { answer.ClubId = clubId; });
}

// Sends the same request record as GetClubOverview to another endpoint, and fills in ClubId in the
// same way.
Task<Result<clubs::ClubsInformations>> Webservice::GetClubInfo(int64_t clubId, CancellationToken token) {
  const auto body = WriteJson(clubs::ClubInfoRequest{{Signed(), clubId}});
  co_return Read<clubs::ClubsInformations>(co_await Post(clubs::kGetClubInfo, body, token),
                                           [&](auto& answer) { answer.ClubId = clubId; });
}

void Webservice::SendJoinClubRequest(int64_t clubId, AnswerCallback<clubs::SendJoinRequestAnswer> callback) {
  const auto body = WriteJson(clubs::SendJoinClubRequest{{Signed(), clubId}});
  Send(clubs::kSendJoinClubRequest, body, Reading(callback));
}

void Webservice::ValidateJoinClubRequest(int userId, bool accept,
                                         AnswerCallback<clubs::ValidateJoinClubAnswer> callback) {
  // The inner braces build the signed part with the user id; accept belongs to the outer record
  // and must stay outside them.
  const auto body = WriteJson(clubs::ValidateJoinClubRequest{{Signed(), userId}, accept});
  Send(clubs::kValidateJoinClubRequest, body, Reading(callback));
}

// The callback goes to Send without Reading, so the caller gets the unparsed outcome and has to
// interpret it.
void Webservice::GetUserClubJoinHistoryRequest(int userId, RequestCallback callback) {
  const auto body = WriteJson(clubs::GetUserClubJoinHistoryWebServiceRequest{{Signed(), userId}});
  Send(clubs::kGetUserClubJoinHistory, body, callback);
}

void Webservice::SendRecruitUserRequest(const std::string& userId,
                                        AnswerCallback<clubs::SendRecruitUserRequestAnswer> callback) {
  const std::optional<int> id = ParseInt(userId);
  // Thrown before anything is sent, so the callback is not called for a bad id. An id such as
  // 3000000000 cannot be held by a 32-bit int, whose maximum is 2147483647.
  if (!id) throw std::invalid_argument("A user id must be a 32-bit decimal integer");
  const auto body = WriteJson(clubs::SendRecruitUserRequest{{Signed(), *id}});
  // The one call here that passes ErrorAnswer::IsRead, so keep the argument when aligning it with
  // its neighbours.
  Send(clubs::kSendRecruitUserRequest, body, Reading(callback, ErrorAnswer::IsRead));
}

Task<Result<clubs::ValidateRecruitUserRequestAnswer>> Webservice::ValidateRecruitUserRequest(int64_t clubId,
                                                                                             bool accept,
                                                                                             CancellationToken token) {
  const auto body = WriteJson(clubs::ValidateRecruitUserRequest{{Signed(), clubId}, accept});
  co_return Read<clubs::ValidateRecruitUserRequestAnswer>(
      co_await Post(clubs::kValidateRecruitUserRequest, body, token));
}

void Webservice::GetClubsTop(AnswerCallback<clubs::GetClubsTopAnswer> callback) {
  // ErrorAnswer::Fails is spelled out because the reader function comes after it in the argument
  // list.
  Send(clubs::kGetTopClubs, WriteJson(Signed()), Reading(callback, ErrorAnswer::Fails, ReadTop));
}

void Webservice::ValidateTopPresentation(AnswerCallback<clubs::ValidateTopPresentationAnswer> callback) {
  Send(clubs::kValidateTopPresentation, WriteJson(Signed()), Reading(callback));
}

// All ids travel in one request. An empty list is not filtered out here and is still sent.
void Webservice::GetClubsCoatOfArm(const std::vector<int64_t>& clubIds,
                                   AnswerCallback<clubs::GetClubsCoatOfArmAnswer> callback) {
  const auto body = WriteJson(clubs::GetClubsCoatOfArmRequest{Signed(), clubIds});
  Send(clubs::kGetClubsCoatOfArms, body, Reading(callback));
}

void Webservice::GetRandomCoatOfArm(AnswerCallback<std::shared_ptr<clubs::CoatOfArm>> callback) {
  Send(clubs::kGetRandomCoatOfArms, WriteJson(Signed()), Reading(callback, ErrorAnswer::Fails, ReadCoatOfArm));
}

Task<Result<clubs::GetCoatOfArmAssetsAnswer>> Webservice::GetCoatOfArmAssets(CancellationToken token) {
  // The sorting and the added empty entries are applied to the parsed answer before the caller
  // sees it, so indexes into these lists need not match the order in the reply.
  co_return Read<clubs::GetCoatOfArmAssetsAnswer>(
      co_await Post(clubs::kGetCoatOfArmsAssets, WriteJson(Signed()), token),
      [](auto& answer) { answer.SortAndAddEmptyToPatternsAndSymbolesAsset(); });
}

Task<Result<clubs::SaveCoatOfArmAnswer>> Webservice::SaveCoatOfArms(clubs::CoatOfArmEdit coa, CancellationToken token) {
  const auto body = WriteJson(clubs::SaveCoatOfArmRequest(UserToken(), Platform, coa));
  co_return Read<clubs::SaveCoatOfArmAnswer>(co_await Post(clubs::kSaveCoatOfArms, body, token));
}

void Webservice::GetBestClubInfo(const std::vector<int>& uids, AnswerCallback<clubs::GetBestClubInfoAnswer> callback) {
  const auto body = WriteJson(clubs::GetBestClubInfoRequest{Signed(), uids});
  Send(clubs::kGetBestClubInfo, body, Reading(callback));
}

void Webservice::GetUsersClub(const std::vector<int>& uids, AnswerCallback<clubs::GetUsersClubAnswer> callback) {
  const auto body = WriteJson(clubs::GetUsersClubRequest{Signed(), uids});
  Send(clubs::kGetUsersClub, body, Reading(callback));
}

}  // namespace zedivi::webservice

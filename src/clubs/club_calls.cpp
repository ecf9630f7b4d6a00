/*
 * Turns the clubs' calls into web requests and the replies into records. A call builds a JSON
 * body, in nearly all cases around the signed part from Signed(), sends it to its own endpoint
 * through the injected client, and passes the reply to a reader. Two styles sit side by side:
 * coroutines that await Post and return a Result, and callback methods that give Send a handler,
 * mostly one built by Reading. The shop calls at the end use PostObserved and return the reply's
 * text unread. Some readers add what the caller needs beyond the reply, such as the time of
 * receipt or the id asked for.
 */
#include "clubs/club_calls.h"

#include "clubs/endpoints.h"
#include "clubs/records/boosters.h"
#include "clubs/records/configuration.h"
#include "clubs/records/discovery.h"
#include "clubs/records/joining.h"
#include "clubs/records/licence_packs.h"
#include "clubs/records/my_club.h"
#include "engine/io/text.h"
#include "web/bodies.h"
#include "web/reading.h"

namespace zedivi::clubs {

using namespace web;

namespace {

// Kind is the record whose JSON layout one search endpoint uses. The return converts it to the
// common SearchClubResult, so a new Kind must convert to that type too.
template <class Kind>
clubs::SearchClubResult ReadSearch(const std::string& text) {
  return ReadJson<Kind>(text);
}

// The stamp is taken after the text is read, so it marks the receipt and not the sending. It comes
// from RealTime, while GetMyClubOverview stamps with UnscaledTime, so do not compare the two
// values with each other.
clubs::GetClubsTopAnswer ReadTop(const std::string& text) {
  auto answer = ReadJson<clubs::GetClubsTopAnswer>(text);
  answer.TimeReceived = RealTime().count();
  return answer;
}

// JSON gives a plain CoatOfArm, but the callback of GetRandomCoatOfArm takes a CoatOfArmPtr, so
// the record is wrapped here, inside the reader.
clubs::CoatOfArmPtr ReadCoatOfArm(const std::string& text) {
  return clubs::MakeCoatOfArm(ReadJson<clubs::CoatOfArm>(text));
}

}  // namespace

Task<Result<clubs::ClubsConfig>> ClubCalls::GetClubConfig(CancellationToken token) {
  // A call without arguments of its own sends the signed part alone. The temporary body lives
  // until the end of this full expression, so it outlasts the suspension at co_await.
  co_return Read<clubs::ClubsConfig>(co_await client_->Post(clubs::kGetClubConfig, WriteJson(Signed()), token));
}

// The request goes to the endpoint for validating the club presentation, and the outcome of the
// unlocking is what that endpoint answers.
Task<Result<clubs::UnlockClubsAnswer>> ClubCalls::UnlockClubs(CancellationToken token) {
  co_return Read<clubs::UnlockClubsAnswer>(
      co_await client_->Post(clubs::kValidateClubPresentation, WriteJson(Signed()), token));
}

// The parameters come by value because a coroutine keeps them in its own frame. References could
// dangle once the caller's statement has ended while the request is still under way.
Task<Result<clubs::CreateClubAnswer>> ClubCalls::CreateClub(std::string clubName, std::string description,
                                                            boost::intrusive_ptr<const clubs::CoatOfArm> coa,
                                                            CancellationToken token) {
  // A null coa is accepted and sent as a default-constructed CoatOfArmElems. Without the test,
  // GetAllElems would be called through a null pointer.
  const auto body = WriteJson(
      clubs::CreateClubRequest{Signed(), clubName, description, coa ? coa->GetAllElems() : clubs::CoatOfArmElems()});
  co_return Read<clubs::CreateClubAnswer>(co_await client_->Post(clubs::kCreateClub, body, token));
}

// Here coa is already a string in the form to send and goes into the request unchanged, where
// CreateClub takes an object and extracts its elements. The request has no field for the club's
// name.
Task<Result<clubs::EditClubAnswer>> ClubCalls::EditClub(std::string description, std::string coa,
                                                        CancellationToken token) {
  const auto body = WriteJson(clubs::EditClubRequest{Signed(), description, coa});
  co_return Read<clubs::EditClubAnswer>(co_await client_->Post(clubs::kUpdateClub, body, token));
}

void ClubCalls::SetClubPrivate(AnswerCallback<clubs::SetClubPrivateAnswer> callback, bool isPrivate) {
  const auto body = WriteJson(clubs::SetClubPrivateRequest{Signed(), isPrivate});
  // Reading wraps the typed callback into the handler that Send takes. With no reader named, the
  // record to parse follows from the callback's own type.
  client_->Send(clubs::kSetClubPrivate, body, Reading(*client_, callback));
}

Task<Result<clubs::IGetMyClubOverviewAnswer>> ClubCalls::GetMyClubOverview(CancellationToken token) {
  const auto body = WriteJson(clubs::GetMyClubOverviewRequest{Signed()});
  // Two types are named because the text is parsed as the concrete GetMyClubOverviewAnswer, while
  // the caller receives it as IGetMyClubOverviewAnswer. The lambda sets the time on the answer
  // before it is returned.
  co_return Read<clubs::GetMyClubOverviewAnswer, clubs::IGetMyClubOverviewAnswer>(
      co_await client_->Post(clubs::kGetMyClubOverview, body, token),
      [](auto& answer) { answer.SetTimeReceived(UnscaledTime().count()); });
}

Task<Result<clubs::MembersClubAnswer>> ClubCalls::GetMyClubMembers(CancellationToken token) {
  const auto body = WriteJson(clubs::MembersClubRequest{Signed()});
  co_return Read<clubs::MembersClubAnswer>(co_await client_->Post(clubs::kGetMyClubMembers, body, token));
}

// No club id is sent, here or in DeleteClub. The two bodies are built alike, so the endpoint
// constant alone decides whether the player leaves the club or the club is deleted.
Task<Result<clubs::MembersActionsAnswerQuitClub>> ClubCalls::QuitClub(CancellationToken token) {
  co_return Read<clubs::MembersActionsAnswerQuitClub>(
      co_await client_->Post(clubs::kQuitClub, WriteJson(Signed()), token));
}

Task<Result<clubs::MembersActionsAnswerDeleteClub>> ClubCalls::DeleteClub(CancellationToken token) {
  co_return Read<clubs::MembersActionsAnswerDeleteClub>(
      co_await client_->Post(clubs::kDeleteClub, WriteJson(Signed()), token));
}

Task<Result<clubs::MembersActionsAnswerUpdateRole>> ClubCalls::UpdateUserRole(int userId, clubs::Role targetRole,
                                                                              CancellationToken token) {
  const auto body = WriteJson(clubs::MembersClubUpdateUserRoleRequest{Signed(), userId, targetRole});
  // The lambda copies the arguments into the answer, so the caller can tell which member was given
  // which role. Its references point at parameters in the coroutine's frame, which still exist
  // after the await.
  co_return Read<clubs::MembersActionsAnswerUpdateRole>(
      co_await client_->Post(clubs::kUpdateUserRole, body, token),
      [&](auto& answer) { answer.SetUidAndRole(userId, targetRole); });
}

Task<Result<clubs::MembersActionsAnswerKickFromClub>> ClubCalls::KickUserFromClub(int userId, CancellationToken token) {
  // The inner braces fill the nested part that holds the signed part and the id, and the outer
  // ones the request itself. With userId 42 the nested part is {Signed(), 42}.
  const auto body = WriteJson(clubs::MembersClubKickUserFromClubRequest{{Signed(), userId}});
  co_return Read<clubs::MembersActionsAnswerKickFromClub>(
      co_await client_->Post(clubs::kKickUserFromClub, body, token));
}

void ClubCalls::AcknowledgeNewStatus(AnswerCallback<clubs::IAcknowledgeStatusAnswer> callback) {
  // The callback takes the interface type, which does not say what to parse, so the concrete
  // reader is named. The reader is the fourth argument, which is why the error choice must be
  // written out before it.
  client_->Send(clubs::kAcknowledgeNewStatus, WriteJson(Signed()),
                Reading(*client_, callback, WebClient::ErrorAnswer::Fails, ReadJson<clubs::AcknowledgeStatusAnswer>));
}

void ClubCalls::UpdateStickyNews(const std::string& newsContent,
                                 AnswerCallback<clubs::UpdateStickyNewsAnswer> callback) {
  // newsContent is only a reference, but its text is written into the body before Send is called,
  // so the request does not depend on the caller's string afterwards.
  const auto body = WriteJson(clubs::UpdateStickyNewsRequest{Signed(), newsContent});
  client_->Send(clubs::kUpdateStickyNews, body, Reading(*client_, callback));
}

void ClubCalls::DeleteStickyNews(AnswerCallback<clubs::DeleteStickyNewsAnswer> callback) {
  const auto body = WriteJson(clubs::DeleteStickyNewsRequest{Signed()});
  client_->Send(clubs::kDeleteStickyNews, body, Reading(*client_, callback));
}

// This reply is read straight as SearchClubResult. The three searches below each have a record of
// their own and go through ReadSearch.
Task<Result<clubs::SearchClubResult>> ClubCalls::GetDefaultSearchClubService(CancellationToken token) {
  co_return Read<clubs::SearchClubResult>(co_await client_->Post(clubs::kGetDefaultSearch, WriteJson(Signed()), token));
}

Task<Result<clubs::SearchClubResult>> ClubCalls::SearchClubByCreationDate(CancellationToken token) {
  // The outer parentheses make co_await finish first, so MapSafe works on the reply. Without them
  // it would be looked up on the task that Post returns.
  co_return (co_await client_->Post(clubs::kSearchClubByCreationDate, WriteJson(Signed()), token))
      .MapSafe(ReadSearch<clubs::SearchCreationDateClubResult>);
}

Task<Result<clubs::SearchClubResult>> ClubCalls::SearchClubByFriend(CancellationToken token) {
  co_return (co_await client_->Post(clubs::kSearchClubByFriend, WriteJson(Signed()), token))
      .MapSafe(ReadSearch<clubs::SearchFriendClubResult>);
}

Task<Result<clubs::SearchClubResult>> ClubCalls::SearchClubByName(std::string clubName, CancellationToken token) {
  // The name is sent as typed: nothing here trims it or stops an empty one.
  const auto body = WriteJson(clubs::BuilderServiceSearchName{Signed(), clubName});
  co_return (co_await client_->Post(clubs::kSearchClubByName, body, token))
      .MapSafe(ReadSearch<clubs::SearchNameClubResult>);
}

Task<Result<clubs::ClubOverview>> ClubCalls::GetClubOverview(int64_t clubId, CancellationToken token) {
  const auto body = WriteJson(clubs::ClubInfoRequest{{Signed(), clubId}});
  // ClubId is set from the argument after the reading and replaces any value read, so the record
  // names the club that was asked for.
  co_return Read<clubs::ClubOverview>(co_await client_->Post(clubs::kGetClubOverview, body, token),
                                      [&](auto& answer) { answer.ClubId = clubId; });
}

// Sends the same ClubInfoRequest as GetClubOverview, but to another endpoint and into another
// record.
Task<Result<clubs::ClubsInformations>> ClubCalls::GetClubInfo(int64_t clubId, CancellationToken token) {
  const auto body = WriteJson(clubs::ClubInfoRequest{{Signed(), clubId}});
  co_return Read<clubs::ClubsInformations>(co_await client_->Post(clubs::kGetClubInfo, body, token),
                                           [&](auto& answer) { answer.ClubId = clubId; });
}

void ClubCalls::SendJoinClubRequest(int64_t clubId, AnswerCallback<clubs::SendJoinRequestAnswer> callback) {
  const auto body = WriteJson(clubs::SendJoinClubRequest{{Signed(), clubId}});
  client_->Send(clubs::kSendJoinClubRequest, body, Reading(*client_, callback));
}

void ClubCalls::ValidateJoinClubRequest(int userId, bool accept,
                                        AnswerCallback<clubs::ValidateJoinClubAnswer> callback) {
  // Acceptance and refusal share one endpoint, with accept telling them apart. It stands outside
  // the inner braces because it belongs to the outer request.
  const auto body = WriteJson(clubs::ValidateJoinClubRequest{{Signed(), userId}, accept});
  client_->Send(clubs::kValidateJoinClubRequest, body, Reading(*client_, callback));
}

void ClubCalls::GetUserClubJoinHistoryRequest(int userId, RequestCallback callback) {
  const auto body = WriteJson(clubs::GetUserClubJoinHistoryWebServiceRequest{{Signed(), userId}});
  // No Reading here: the caller's callback goes to Send as it is, so it gets the request and must
  // read the text and handle failure itself.
  client_->Send(clubs::kGetUserClubJoinHistory, body, std::move(callback));
}

void ClubCalls::SendRecruitUserRequest(const std::string& userId,
                                       AnswerCallback<clubs::SendRecruitUserRequestAnswer> callback) {
  // "42" sends the number 42, while "2147483648", one above the largest 32-bit int, throws. The
  // throw comes before Send, so the callback is not called for a bad id.
  const std::optional<int> id = ParseInt(userId);
  if (!id) throw std::invalid_argument("A user id must be a 32-bit decimal integer");
  const auto body = WriteJson(clubs::SendRecruitUserRequest{{Signed(), *id}});
  // This call names IsRead where the others that name a choice use Fails. Changing it alters what
  // the callback gets on an error answer.
  client_->Send(clubs::kSendRecruitUserRequest, body, Reading(*client_, callback, WebClient::ErrorAnswer::IsRead));
}

Task<Result<clubs::ValidateRecruitUserRequestAnswer>> ClubCalls::ValidateRecruitUserRequest(int64_t clubId, bool accept,
                                                                                            CancellationToken token) {
  // The answer to a recruitment is keyed by a 64-bit club id, where ValidateJoinClubRequest sends
  // a user id.
  const auto body = WriteJson(clubs::ValidateRecruitUserRequest{{Signed(), clubId}, accept});
  co_return Read<clubs::ValidateRecruitUserRequestAnswer>(
      co_await client_->Post(clubs::kValidateRecruitUserRequest, body, token));
}

void ClubCalls::GetClubsTop(AnswerCallback<clubs::GetClubsTopAnswer> callback) {
  // ReadTop is given as the reader so that TimeReceived is already set when the callback sees the
  // answer.
  client_->Send(clubs::kGetTopClubs, WriteJson(Signed()),
                Reading(*client_, callback, WebClient::ErrorAnswer::Fails, ReadTop));
}

void ClubCalls::ValidateTopPresentation(AnswerCallback<clubs::ValidateTopPresentationAnswer> callback) {
  client_->Send(clubs::kValidateTopPresentation, WriteJson(Signed()), Reading(*client_, callback));
}

void ClubCalls::GetClubsCoatOfArm(const std::vector<int64_t>& clubIds,
                                  AnswerCallback<clubs::GetClubsCoatOfArmAnswer> callback) {
  // One request carries the whole list, and an empty list is sent too.
  const auto body = WriteJson(clubs::GetClubsCoatOfArmRequest{Signed(), clubIds});
  client_->Send(clubs::kGetClubsCoatOfArms, body, Reading(*client_, callback));
}

void ClubCalls::GetRandomCoatOfArm(AnswerCallback<clubs::CoatOfArmPtr> callback) {
  client_->Send(clubs::kGetRandomCoatOfArms, WriteJson(Signed()),
                Reading(*client_, callback, WebClient::ErrorAnswer::Fails, ReadCoatOfArm));
}

Task<Result<clubs::GetCoatOfArmAssetsAnswer>> ClubCalls::GetCoatOfArmAssets(CancellationToken token) {
  // The sorting and the empty entries are added on this side, after reading. Dropping the lambda
  // would break what ICoatOfArmEditorService promises its callers.
  co_return Read<clubs::GetCoatOfArmAssetsAnswer>(
      co_await client_->Post(clubs::kGetCoatOfArmsAssets, WriteJson(Signed()), token),
      [](auto& answer) { answer.SortAndAddEmptyToPatternsAndSymbolesAsset(); });
}

Task<Result<clubs::SaveCoatOfArmAnswer>> ClubCalls::SaveCoatOfArms(clubs::CoatOfArmEdit coa, CancellationToken token) {
  // This request has a constructor that takes the user token and the platform itself, so it uses
  // neither Signed() nor braces.
  const auto body = WriteJson(clubs::SaveCoatOfArmRequest(UserToken(), kPlatform, coa));
  co_return Read<clubs::SaveCoatOfArmAnswer>(co_await client_->Post(clubs::kSaveCoatOfArms, body, token));
}

void ClubCalls::GetBestClubInfo(const std::vector<int>& uids, AnswerCallback<clubs::GetBestClubInfoAnswer> callback) {
  const auto body = WriteJson(clubs::GetBestClubInfoRequest{Signed(), uids});
  client_->Send(clubs::kGetBestClubInfo, body, Reading(*client_, callback));
}

void ClubCalls::GetUsersClub(const std::vector<int>& uids, AnswerCallback<clubs::GetUsersClubAnswer> callback) {
  const auto body = WriteJson(clubs::GetUsersClubRequest{Signed(), uids});
  client_->Send(clubs::kGetUsersClub, body, Reading(*client_, callback));
}

// The club shops: one try each, on the observable road.

Task<Result<std::string>> ClubCalls::GetBoosterList(CancellationToken token) {
  // The shop calls are plain functions, not coroutines: the body is written during the call, and
  // the client's task is returned directly. The token can be moved because this is its last use.
  return client_->PostObserved(clubs::kGetBoosterList, WriteJson(Signed()), std::move(token));
}

Task<Result<std::string>> ClubCalls::BuyBooster(int boosterId, int quantity, CancellationToken token) {
  // Keep purchases on PostObserved, since the single try is what stops one order from being sent
  // twice. The id and the quantity travel as given.
  return client_->PostObserved(clubs::kBuyBooster, WriteJson(clubs::BuyBoosterRequest{Signed(), boosterId, quantity}),
                               std::move(token));
}

Task<Result<std::string>> ClubCalls::GetLicencePackList(CancellationToken token) {
  return client_->PostObserved(clubs::kGetLicencePackList, WriteJson(Signed()), std::move(token));
}

Task<Result<std::string>> ClubCalls::BuyLicencePack(int productId, CancellationToken token) {
  // There is no quantity field here: one call names one product.
  return client_->PostObserved(clubs::kBuyLicencePack, WriteJson(clubs::BuyLicencePackRequest{Signed(), productId}),
                               std::move(token));
}

}  // namespace zedivi::clubs

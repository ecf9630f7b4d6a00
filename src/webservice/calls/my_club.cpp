/*
 * Posts the player's club requests and turns the answers into club records. Every body is built
 * around Signed(), which is either the whole body or the start of a request record. The coroutine
 * methods await Post and parse with Read; the void methods give Send a callback that Reading has
 * wrapped to do the parsing. The coroutines take their arguments by value, because a reference
 * could dangle once the caller has gone on while the post is awaited.
 */
#include "clubs/records/my_club.h"
#include "clubs/endpoints.h"
#include "clubs/records/configuration.h"
#include "webservice/calls/reading.h"

namespace zedivi::webservice {

using namespace web;

Task<Result<clubs::ClubsConfig>> Webservice::GetClubConfig(CancellationToken token) {
  co_return Read<clubs::ClubsConfig>(co_await Post(clubs::kGetClubConfig, WriteJson(Signed()), token));
}

// The endpoint goes by another name than the method: unlocking is posted to
// kValidateClubPresentation.
Task<Result<clubs::UnlockClubsAnswer>> Webservice::UnlockClubs(CancellationToken token) {
  co_return Read<clubs::UnlockClubsAnswer>(co_await Post(clubs::kValidateClubPresentation, WriteJson(Signed()), token));
}

Task<Result<clubs::CreateClubAnswer>> Webservice::CreateClub(std::string clubName, std::string description,
                                                             std::shared_ptr<const clubs::CoatOfArm> coa,
                                                             CancellationToken token) {
  // The coat of arms may be null. An empty CoatOfArmElems is then sent in its place, so the
  // pointer is never followed unchecked.
  const auto body = WriteJson(
      clubs::CreateClubRequest{Signed(), clubName, description, coa ? coa->GetAllElems() : clubs::CoatOfArmElems()});
  co_return Read<clubs::CreateClubAnswer>(co_await Post(clubs::kCreateClub, body, token));
}

Task<Result<clubs::EditClubAnswer>> Webservice::EditClub(std::string description, std::string coa,
                                                         CancellationToken token) {
  // The coat of arms is already text here, unlike the shared object CreateClub takes, and no club
  // name is sent, so this call cannot carry a new one.
  const auto body = WriteJson(clubs::EditClubRequest{Signed(), description, coa});
  co_return Read<clubs::EditClubAnswer>(co_await Post(clubs::kUpdateClub, body, token));
}

// Sends the wanted state and not a toggle, so a repeat with the same value asks for the same
// thing.
void Webservice::SetClubPrivate(AnswerCallback<clubs::SetClubPrivateAnswer> callback, bool isPrivate) {
  const auto body = WriteJson(clubs::SetClubPrivateRequest{Signed(), isPrivate});
  Send(clubs::kSetClubPrivate, body, Reading(callback));
}

Task<Result<clubs::IGetMyClubOverviewAnswer>> Webservice::GetMyClubOverview(CancellationToken token) {
  const auto body = WriteJson(clubs::GetMyClubOverviewRequest{Signed()});
  // The answer is parsed as the concrete record and returned under its interface. The lambda
  // stamps it when it is read, after the post has answered, and count() drops the unit, so the
  // stamp only compares with other counts of UnscaledTime().
  co_return Read<clubs::GetMyClubOverviewAnswer, clubs::IGetMyClubOverviewAnswer>(
      co_await Post(clubs::kGetMyClubOverview, body, token),
      [](auto& answer) { answer.SetTimeReceived(UnscaledTime().count()); });
}

Task<Result<clubs::MembersClubAnswer>> Webservice::GetMyClubMembers(CancellationToken token) {
  const auto body = WriteJson(clubs::MembersClubRequest{Signed()});
  co_return Read<clubs::MembersClubAnswer>(co_await Post(clubs::kGetMyClubMembers, body, token));
}

Task<Result<clubs::MembersActionsAnswerQuitClub>> Webservice::QuitClub(CancellationToken token) {
  co_return Read<clubs::MembersActionsAnswerQuitClub>(co_await Post(clubs::kQuitClub, WriteJson(Signed()), token));
}

Task<Result<clubs::MembersActionsAnswerDeleteClub>> Webservice::DeleteClub(CancellationToken token) {
  co_return Read<clubs::MembersActionsAnswerDeleteClub>(co_await Post(clubs::kDeleteClub, WriteJson(Signed()), token));
}

Task<Result<clubs::MembersActionsAnswerUpdateRole>> Webservice::UpdateUserRole(int userId, clubs::Role targetRole,
                                                                               CancellationToken token) {
  const auto body = WriteJson(clubs::MembersClubUpdateUserRoleRequest{Signed(), userId, targetRole});
  // Writes the requested user and role into the parsed answer, so the caller can tell which change
  // it belongs to. The captured references point at parameters kept in the coroutine's frame,
  // which are still alive after the await.
  co_return Read<clubs::MembersActionsAnswerUpdateRole>(
      co_await Post(clubs::kUpdateUserRole, body, token),
      [&](auto& answer) { answer.SetUidAndRole(userId, targetRole); });
}

Task<Result<clubs::MembersActionsAnswerKickFromClub>> Webservice::KickUserFromClub(int userId,
                                                                                   CancellationToken token) {
  // The id goes out beside the signed part, but unlike in UpdateUserRole nothing is written into
  // the answer afterwards.
  const auto body = WriteJson(clubs::MembersClubKickUserFromClubRequest{{Signed(), userId}});
  co_return Read<clubs::MembersActionsAnswerKickFromClub>(co_await Post(clubs::kKickUserFromClub, body, token));
}

void Webservice::AcknowledgeNewStatus(AnswerCallback<clubs::IAcknowledgeStatusAnswer> callback) {
  // The callback takes an interface, so the concrete record to parse is named through ReadJson.
  // ErrorAnswer::Fails is spelled out because the reader comes after it in that overload's
  // parameters.
  Send(clubs::kAcknowledgeNewStatus, WriteJson(Signed()),
       Reading(callback, ErrorAnswer::Fails, ReadJson<clubs::AcknowledgeStatusAnswer>));
}

void Webservice::UpdateStickyNews(const std::string& newsContent,
                                  AnswerCallback<clubs::UpdateStickyNewsAnswer> callback) {
  const auto body = WriteJson(clubs::UpdateStickyNewsRequest{Signed(), newsContent});
  Send(clubs::kUpdateStickyNews, body, Reading(callback));
}

void Webservice::DeleteStickyNews(AnswerCallback<clubs::DeleteStickyNewsAnswer> callback) {
  const auto body = WriteJson(clubs::DeleteStickyNewsRequest{Signed()});
  Send(clubs::kDeleteStickyNews, body, Reading(callback));
}

}  // namespace zedivi::webservice

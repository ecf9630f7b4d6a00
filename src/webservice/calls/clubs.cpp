/*
 * Exposes the club operations on Webservice and passes each one to clubs_, which supplies the
 * result. Calls come in two forms: those returning a Task hand back the delegate's Task itself,
 * and the void ones move a callback on and report through it. Arguments are neither checked nor
 * changed here, so limits on names, ids or quantities have to be enforced elsewhere. clubs_ must
 * be set before any of these methods is used, as it is dereferenced without a test.
 */
#include "clubs/club_calls.h"
#include "clubs/records/boosters.h"
#include "clubs/records/coat_of_arm_assets.h"
#include "clubs/records/licence_packs.h"
#include "webservice/webservice.h"

namespace zedivi::webservice {

// This is a plain function, not a coroutine: its parameters end when it returns, possibly before
// the Task has finished. They are therefore moved into the delegate call. A null coa is not tested
// here and goes through as it is.
Task<Result<clubs::CreateClubAnswer>> Webservice::CreateClub(std::string clubName, std::string description,
                                                             std::shared_ptr<const clubs::CoatOfArm> coa,
                                                             CancellationToken cancellationToken) {
  return clubs_->CreateClub(std::move(clubName), std::move(description), std::move(coa), std::move(cancellationToken));
}

// The coat of arms is a string here, whereas CreateClub takes a shared record, so the two
// arguments are not interchangeable.
Task<Result<clubs::EditClubAnswer>> Webservice::EditClub(std::string description, std::string coa,
                                                         CancellationToken cancellationToken) {
  return clubs_->EditClub(std::move(description), std::move(coa), std::move(cancellationToken));
}

// The token is moved because this is its last use; the same holds for the other Task methods
// below.
Task<Result<clubs::ClubsConfig>> Webservice::GetClubConfig(CancellationToken cancellationToken) {
  return clubs_->GetClubConfig(std::move(cancellationToken));
}

Task<Result<clubs::UnlockClubsAnswer>> Webservice::UnlockClubs(CancellationToken cancellationToken) {
  return clubs_->UnlockClubs(std::move(cancellationToken));
}

// The delegate's Task is returned without being awaited, so an error inside its Result reaches the
// caller unaltered.
Task<Result<clubs::IGetMyClubOverviewAnswer>> Webservice::GetMyClubOverview(CancellationToken cancellationToken) {
  return clubs_->GetMyClubOverview(std::move(cancellationToken));
}

Task<Result<clubs::MembersClubAnswer>> Webservice::GetMyClubMembers(CancellationToken cancellationToken) {
  return clubs_->GetMyClubMembers(std::move(cancellationToken));
}

Task<Result<clubs::SearchClubResult>> Webservice::GetDefaultSearchClubService(CancellationToken cancellationToken) {
  return clubs_->GetDefaultSearchClubService(std::move(cancellationToken));
}

Task<Result<clubs::SearchClubResult>> Webservice::SearchClubByCreationDate(CancellationToken cancellationToken) {
  return clubs_->SearchClubByCreationDate(std::move(cancellationToken));
}

Task<Result<clubs::SearchClubResult>> Webservice::SearchClubByFriend(CancellationToken cancellationToken) {
  return clubs_->SearchClubByFriend(std::move(cancellationToken));
}

// Both parameters are owned by this call and moved on. An empty clubName is not singled out.
Task<Result<clubs::SearchClubResult>> Webservice::SearchClubByName(std::string clubName,
                                                                   CancellationToken cancellationToken) {
  return clubs_->SearchClubByName(std::move(clubName), std::move(cancellationToken));
}

// clubId is a plain integer and is copied; only the token gains from a move.
Task<Result<clubs::ClubOverview>> Webservice::GetClubOverview(int64_t clubId, CancellationToken cancellationToken) {
  return clubs_->GetClubOverview(clubId, std::move(cancellationToken));
}

Task<Result<clubs::ClubsInformations>> Webservice::GetClubInfo(int64_t clubId, CancellationToken cancellationToken) {
  return clubs_->GetClubInfo(clubId, std::move(cancellationToken));
}

Task<Result<clubs::MembersActionsAnswerQuitClub>> Webservice::QuitClub(CancellationToken cancellationToken) {
  return clubs_->QuitClub(std::move(cancellationToken));
}

Task<Result<clubs::MembersActionsAnswerDeleteClub>> Webservice::DeleteClub(CancellationToken cancellationToken) {
  return clubs_->DeleteClub(std::move(cancellationToken));
}

// Neither userId nor targetRole is checked against the caller's own role at this level.
Task<Result<clubs::MembersActionsAnswerUpdateRole>> Webservice::UpdateUserRole(int userId, clubs::Role targetRole,
                                                                               CancellationToken cancellationToken) {
  return clubs_->UpdateUserRole(userId, targetRole, std::move(cancellationToken));
}

Task<Result<clubs::MembersActionsAnswerKickFromClub>> Webservice::KickUserFromClub(
    int userId, CancellationToken cancellationToken) {
  return clubs_->KickUserFromClub(userId, std::move(cancellationToken));
}

// Returning a void expression is legal C++ and simply ends the method after the delegate call. The
// local callback must not be used once it has been moved.
void Webservice::SendJoinClubRequest(int64_t clubId, AnswerCallback<clubs::SendJoinRequestAnswer> callback) {
  return clubs_->SendJoinClubRequest(clubId, std::move(callback));
}

void Webservice::GetClubsTop(AnswerCallback<clubs::GetClubsTopAnswer> callback) {
  return clubs_->GetClubsTop(std::move(callback));
}

// newsContent is passed by reference without a copy here, so the caller's string has to stay alive
// for the whole call. Empty text is forwarded like any other.
void Webservice::UpdateStickyNews(const std::string& newsContent,
                                  AnswerCallback<clubs::UpdateStickyNewsAnswer> callback) {
  return clubs_->UpdateStickyNews(newsContent, std::move(callback));
}

void Webservice::DeleteStickyNews(AnswerCallback<clubs::DeleteStickyNewsAnswer> callback) {
  return clubs_->DeleteStickyNews(std::move(callback));
}

// Club ids are 64-bit, unlike the int user ids taken by GetBestClubInfo and GetUsersClub. Do not
// narrow them when joining the two kinds of call.
void Webservice::GetClubsCoatOfArm(const std::vector<int64_t>& clubIds,
                                   AnswerCallback<clubs::GetClubsCoatOfArmAnswer> callback) {
  return clubs_->GetClubsCoatOfArm(clubIds, std::move(callback));
}

// The answer type is a shared_ptr to the coat of arms, so a receiver can keep it beyond the
// callback without copying the record.
void Webservice::GetRandomCoatOfArm(AnswerCallback<std::shared_ptr<clubs::CoatOfArm>> callback) {
  return clubs_->GetRandomCoatOfArm(std::move(callback));
}

Task<Result<clubs::GetCoatOfArmAssetsAnswer>> Webservice::GetCoatOfArmAssets(CancellationToken cancellationToken) {
  return clubs_->GetCoatOfArmAssets(std::move(cancellationToken));
}

// Takes an edit record by value and moves it, leaving the caller's own copy unaffected if it
// passed an lvalue.
Task<Result<clubs::SaveCoatOfArmAnswer>> Webservice::SaveCoatOfArms(clubs::CoatOfArmEdit coa,
                                                                    CancellationToken cancellationToken) {
  return clubs_->SaveCoatOfArms(std::move(coa), std::move(cancellationToken));
}

void Webservice::AcknowledgeNewStatus(AnswerCallback<clubs::IAcknowledgeStatusAnswer> callback) {
  return clubs_->AcknowledgeNewStatus(std::move(callback));
}

void Webservice::GetBestClubInfo(const std::vector<int>& uids, AnswerCallback<clubs::GetBestClubInfoAnswer> callback) {
  return clubs_->GetBestClubInfo(uids, std::move(callback));
}

void Webservice::GetUsersClub(const std::vector<int>& uids, AnswerCallback<clubs::GetUsersClubAnswer> callback) {
  return clubs_->GetUsersClub(uids, std::move(callback));
}

// accept carries both outcomes: true and false go through the same delegate method, so there is no
// separate refusal call.
void Webservice::ValidateJoinClubRequest(int userId, bool accept,
                                         AnswerCallback<clubs::ValidateJoinClubAnswer> callback) {
  return clubs_->ValidateJoinClubRequest(userId, accept, std::move(callback));
}

void Webservice::ValidateTopPresentation(AnswerCallback<clubs::ValidateTopPresentationAnswer> callback) {
  return clubs_->ValidateTopPresentation(std::move(callback));
}

// userId is text here, while ValidateJoinClubRequest takes an int. It is passed on unconverted,
// and an exception thrown by the delegate would leave through this method, so callers cannot rely
// on the callback alone.
void Webservice::SendRecruitUserRequest(const std::string& userId,
                                        AnswerCallback<clubs::SendRecruitUserRequestAnswer> callback) {
  return clubs_->SendRecruitUserRequest(userId, std::move(callback));
}

// Identified by clubId, where ValidateJoinClubRequest is identified by userId. Both carry an
// accept flag, so take care not to confuse the two.
Task<Result<clubs::ValidateRecruitUserRequestAnswer>> Webservice::ValidateRecruitUserRequest(
    int64_t clubId, bool accept, CancellationToken cancellationToken) {
  return clubs_->ValidateRecruitUserRequest(clubId, accept, std::move(cancellationToken));
}

// The callback comes first here, unlike in the other callback methods of this group that take
// further arguments.
void Webservice::SetClubPrivate(AnswerCallback<clubs::SetClubPrivateAnswer> callback, bool isPrivate) {
  return clubs_->SetClubPrivate(std::move(callback), isPrivate);
}

void Webservice::GetUserClubJoinHistoryRequest(int userId, RequestCallback callback) {
  return clubs_->GetUserClubJoinHistoryRequest(userId, std::move(callback));
}

Task<Result<clubs::GetBoostersListAnswer>> Webservice::GetBoosterList(CancellationToken cancellationToken) {
  return clubs_->GetBoosterList(std::move(cancellationToken));
}

// boosterId and quantity are both int, so swapped arguments would still compile. Zero or negative
// quantities are not rejected here.
Task<Result<clubs::BuyBoosterAnswer>> Webservice::BuyBooster(int boosterId, int quantity,
                                                             CancellationToken cancellationToken) {
  return clubs_->BuyBooster(boosterId, quantity, std::move(cancellationToken));
}

Task<Result<clubs::GetLicencePackListAnswer>> Webservice::GetLicencePackList(CancellationToken cancellationToken) {
  return clubs_->GetLicencePackList(std::move(cancellationToken));
}

// Unlike BuyBooster this takes no quantity, so one call names just one productId.
Task<Result<clubs::BuyLicencePackAnswer>> Webservice::BuyLicencePack(int productId,
                                                                     CancellationToken cancellationToken) {
  return clubs_->BuyLicencePack(productId, std::move(cancellationToken));
}

}  // namespace zedivi::webservice

/*
 * Declares the single component that carries out the clubs' web calls for a long list of small
 * interfaces, so a feature can depend on one of them and still reach this object. Its only member
 * is the client, so no call leaves anything here for another to find. Methods that return a Task
 * take a CancellationToken and report through the Result, while callback methods take no token and
 * report through the callback. A new call needs its interface in the Implements list as well as an
 * override here.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "clubs/club_services.h"
#include "engine/scene/component.h"
#include "web/client.h"

namespace zedivi::clubs {

/// The clubs' web calls, in each scene that makes them, bound under the clubs' interfaces.
class ClubCalls final
    : public Component,
      public Implements<ICreateClubService, IEditClubService, IClubsConfigUpdater, ILockClubsUpdater,
                        IGetMyClubOverviewService, IGetMyClubMembersService, IGetDefaultSearchClubsService,
                        ISearchClubByCreationDate, ISearchClubByFriend, ISearchClubByName, IClubsInfoUpdater,
                        IClubsMembersActionsService, ISendJoinClubRequestService, IClubsTopService,
                        IUpdateStickyNewsService, IDeleteStickyNewsService, IClubsCoatOfArmService,
                        IGetRandomCoatOfArmService, ICoatOfArmEditorService, IAcknowledgeNewStatusService,
                        IGetBestClubInfoService, IGetUsersClubService, IValidateJoinClubRequestService,
                        IValidateTopPresentation, ISendRecruitUserRequestService, IValidateRecruitUserRequestService,
                        ISetClubPrivateService, IGetUserClubJoinHistoryService, IClubShopsService> {
 public:
  // coa may be null, in which case default coat of arms elements are sent. The pointer is held by
  // value, so the object stays alive until the call has ended.
  Task<Result<clubs::CreateClubAnswer>> CreateClub(std::string clubName, std::string description,
                                                   boost::intrusive_ptr<const clubs::CoatOfArm> coa,
                                                   CancellationToken cancellationToken) override;
  // Takes the coat of arms as text, not as the object CreateClub takes, so the caller must prepare
  // that text first.
  Task<Result<clubs::EditClubAnswer>> EditClub(std::string description, std::string coa,
                                               CancellationToken cancellationToken) override;
  Task<Result<clubs::ClubsConfig>> GetClubConfig(CancellationToken cancellationToken) override;
  Task<Result<clubs::UnlockClubsAnswer>> UnlockClubs(CancellationToken cancellationToken) override;
  // The result is typed by the interface record, although the reply is parsed as
  // GetMyClubOverviewAnswer and stamped with its time of receipt.
  Task<Result<clubs::IGetMyClubOverviewAnswer>> GetMyClubOverview(CancellationToken cancellationToken) override;
  Task<Result<clubs::MembersClubAnswer>> GetMyClubMembers(CancellationToken cancellationToken) override;
  // This and the next three searches give the same SearchClubResult, so one piece of code can show
  // the result of any of them.
  Task<Result<clubs::SearchClubResult>> GetDefaultSearchClubService(CancellationToken cancellationToken) override;
  Task<Result<clubs::SearchClubResult>> SearchClubByCreationDate(CancellationToken cancellationToken) override;
  Task<Result<clubs::SearchClubResult>> SearchClubByFriend(CancellationToken cancellationToken) override;
  Task<Result<clubs::SearchClubResult>> SearchClubByName(std::string clubName,
                                                         CancellationToken cancellationToken) override;
  // Here and in GetClubInfo, the returned record's ClubId is the clubId passed in, whatever the
  // reply held.
  Task<Result<clubs::ClubOverview>> GetClubOverview(int64_t clubId, CancellationToken cancellationToken) override;
  Task<Result<clubs::ClubsInformations>> GetClubInfo(int64_t clubId, CancellationToken cancellationToken) override;
  Task<Result<clubs::MembersActionsAnswerQuitClub>> QuitClub(CancellationToken cancellationToken) override;
  Task<Result<clubs::MembersActionsAnswerDeleteClub>> DeleteClub(CancellationToken cancellationToken) override;
  // The answer carries userId and targetRole back, so the caller need not keep them while it
  // waits.
  Task<Result<clubs::MembersActionsAnswerUpdateRole>> UpdateUserRole(int userId, clubs::Role targetRole,
                                                                     CancellationToken cancellationToken) override;
  Task<Result<clubs::MembersActionsAnswerKickFromClub>> KickUserFromClub(int userId,
                                                                         CancellationToken cancellationToken) override;
  void SendJoinClubRequest(int64_t clubId, web::AnswerCallback<clubs::SendJoinRequestAnswer> callback) override;
  // The answer arrives with TimeReceived already set from the real-time clock.
  void GetClubsTop(web::AnswerCallback<clubs::GetClubsTopAnswer> callback) override;
  void UpdateStickyNews(const std::string& newsContent,
                        web::AnswerCallback<clubs::UpdateStickyNewsAnswer> callback) override;
  void DeleteStickyNews(web::AnswerCallback<clubs::DeleteStickyNewsAnswer> callback) override;
  // Asks for many clubs in a single request, so gather the ids first and do not call it once for
  // each club.
  void GetClubsCoatOfArm(const std::vector<int64_t>& clubIds,
                         web::AnswerCallback<clubs::GetClubsCoatOfArmAnswer> callback) override;
  // The callback gets a CoatOfArmPtr made from the reply, not the plain record.
  void GetRandomCoatOfArm(web::AnswerCallback<clubs::CoatOfArmPtr> callback) override;
  Task<Result<clubs::GetCoatOfArmAssetsAnswer>> GetCoatOfArmAssets(CancellationToken cancellationToken) override;
  // The edits are taken by value, so the caller may change its own map while the save is under
  // way.
  Task<Result<clubs::SaveCoatOfArmAnswer>> SaveCoatOfArms(clubs::CoatOfArmEdit coa,
                                                          CancellationToken cancellationToken) override;
  void AcknowledgeNewStatus(web::AnswerCallback<clubs::IAcknowledgeStatusAnswer> callback) override;
  void GetBestClubInfo(const std::vector<int>& uids,
                       web::AnswerCallback<clubs::GetBestClubInfoAnswer> callback) override;
  void GetUsersClub(const std::vector<int>& uids, web::AnswerCallback<clubs::GetUsersClubAnswer> callback) override;
  void ValidateJoinClubRequest(int userId, bool accept,
                               web::AnswerCallback<clubs::ValidateJoinClubAnswer> callback) override;
  void ValidateTopPresentation(web::AnswerCallback<clubs::ValidateTopPresentationAnswer> callback) override;
  // The id is text here, while the other calls for a user take an int. It is parsed first, and a
  // bad one throws straight from this call instead of reaching the callback.
  void SendRecruitUserRequest(const std::string& userId,
                              web::AnswerCallback<clubs::SendRecruitUserRequestAnswer> callback) override;
  Task<Result<clubs::ValidateRecruitUserRequestAnswer>> ValidateRecruitUserRequest(
      int64_t clubId, bool accept, CancellationToken cancellationToken) override;
  // Mind the order: the callback comes first here and last in the other callback methods.
  void SetClubPrivate(web::AnswerCallback<clubs::SetClubPrivateAnswer> callback, bool isPrivate) override;
  // The callback receives the request itself, not a record, so checking for failure and reading
  // the text fall to the caller.
  void GetUserClubJoinHistoryRequest(int userId, web::RequestCallback callback) override;

  // The club shops.
  Task<Result<std::string>> GetBoosterList(CancellationToken cancellationToken) override;
  // The shop calls return the reply's raw text, so a successful Result does not yet mean that the
  // text has been parsed or that it reports a purchase.
  Task<Result<std::string>> BuyBooster(int boosterId, int quantity, CancellationToken cancellationToken) override;
  Task<Result<std::string>> GetLicencePackList(CancellationToken cancellationToken) override;
  Task<Result<std::string>> BuyLicencePack(int productId, CancellationToken cancellationToken) override;

 private:
  // Each method goes through this client without testing it, so the injection must be done before
  // the first call.
  Inject<web::WebClient> client_;
};

}  // namespace zedivi::clubs

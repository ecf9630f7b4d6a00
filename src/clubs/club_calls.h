#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "clubs/club_services.h"
#include "engine/scene/component.h"
#include "web/client.h"

namespace zedivi::clubs {

/// The clubs' web calls, in each scene that makes them. `Webservice` answers with them behind the clubs' interfaces.
class ClubCalls final : public Component {
 public:
  Task<Result<clubs::CreateClubAnswer>> CreateClub(std::string clubName, std::string description,
                                                   std::shared_ptr<const clubs::CoatOfArm> coa,
                                                   CancellationToken cancellationToken);
  Task<Result<clubs::EditClubAnswer>> EditClub(std::string description, std::string coa,
                                               CancellationToken cancellationToken);
  Task<Result<clubs::ClubsConfig>> GetClubConfig(CancellationToken cancellationToken);
  Task<Result<clubs::UnlockClubsAnswer>> UnlockClubs(CancellationToken cancellationToken);
  Task<Result<clubs::IGetMyClubOverviewAnswer>> GetMyClubOverview(CancellationToken cancellationToken);
  Task<Result<clubs::MembersClubAnswer>> GetMyClubMembers(CancellationToken cancellationToken);
  Task<Result<clubs::SearchClubResult>> GetDefaultSearchClubService(CancellationToken cancellationToken);
  Task<Result<clubs::SearchClubResult>> SearchClubByCreationDate(CancellationToken cancellationToken);
  Task<Result<clubs::SearchClubResult>> SearchClubByFriend(CancellationToken cancellationToken);
  Task<Result<clubs::SearchClubResult>> SearchClubByName(std::string clubName, CancellationToken cancellationToken);
  Task<Result<clubs::ClubOverview>> GetClubOverview(int64_t clubId, CancellationToken cancellationToken);
  Task<Result<clubs::ClubsInformations>> GetClubInfo(int64_t clubId, CancellationToken cancellationToken);
  Task<Result<clubs::MembersActionsAnswerQuitClub>> QuitClub(CancellationToken cancellationToken);
  Task<Result<clubs::MembersActionsAnswerDeleteClub>> DeleteClub(CancellationToken cancellationToken);
  Task<Result<clubs::MembersActionsAnswerUpdateRole>> UpdateUserRole(int userId, clubs::Role targetRole,
                                                                     CancellationToken cancellationToken);
  Task<Result<clubs::MembersActionsAnswerKickFromClub>> KickUserFromClub(int userId,
                                                                         CancellationToken cancellationToken);
  void SendJoinClubRequest(int64_t clubId, web::AnswerCallback<clubs::SendJoinRequestAnswer> callback);
  void GetClubsTop(web::AnswerCallback<clubs::GetClubsTopAnswer> callback);
  void UpdateStickyNews(const std::string& newsContent, web::AnswerCallback<clubs::UpdateStickyNewsAnswer> callback);
  void DeleteStickyNews(web::AnswerCallback<clubs::DeleteStickyNewsAnswer> callback);
  void GetClubsCoatOfArm(const std::vector<int64_t>& clubIds,
                         web::AnswerCallback<clubs::GetClubsCoatOfArmAnswer> callback);
  void GetRandomCoatOfArm(web::AnswerCallback<std::shared_ptr<clubs::CoatOfArm>> callback);
  Task<Result<clubs::GetCoatOfArmAssetsAnswer>> GetCoatOfArmAssets(CancellationToken cancellationToken);
  Task<Result<clubs::SaveCoatOfArmAnswer>> SaveCoatOfArms(clubs::CoatOfArmEdit coa,
                                                          CancellationToken cancellationToken);
  void AcknowledgeNewStatus(web::AnswerCallback<clubs::IAcknowledgeStatusAnswer> callback);
  void GetBestClubInfo(const std::vector<int>& uids, web::AnswerCallback<clubs::GetBestClubInfoAnswer> callback);
  void GetUsersClub(const std::vector<int>& uids, web::AnswerCallback<clubs::GetUsersClubAnswer> callback);
  void ValidateJoinClubRequest(int userId, bool accept, web::AnswerCallback<clubs::ValidateJoinClubAnswer> callback);
  void ValidateTopPresentation(web::AnswerCallback<clubs::ValidateTopPresentationAnswer> callback);
  void SendRecruitUserRequest(const std::string& userId,
                              web::AnswerCallback<clubs::SendRecruitUserRequestAnswer> callback);
  Task<Result<clubs::ValidateRecruitUserRequestAnswer>> ValidateRecruitUserRequest(int64_t clubId, bool accept,
                                                                                   CancellationToken cancellationToken);
  void SetClubPrivate(web::AnswerCallback<clubs::SetClubPrivateAnswer> callback, bool isPrivate);
  void GetUserClubJoinHistoryRequest(int userId, web::RequestCallback callback);

  // The club shops.
  Task<Result<clubs::GetBoostersListAnswer>> GetBoosterList(CancellationToken cancellationToken);
  Task<Result<clubs::BuyBoosterAnswer>> BuyBooster(int boosterId, int quantity, CancellationToken cancellationToken);
  Task<Result<clubs::GetLicencePackListAnswer>> GetLicencePackList(CancellationToken cancellationToken);
  Task<Result<clubs::BuyLicencePackAnswer>> BuyLicencePack(int productId, CancellationToken cancellationToken);

 private:
  Inject<web::WebClient> client_;
};

}  // namespace zedivi::clubs

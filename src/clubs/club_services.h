/*
 * Splits the clubs' web calls into small abstract interfaces, most with a single method, so that a
 * feature includes this header without pulling in the records or the web client. Records are only
 * declared here, and code that opens an answer must include its definition. Calls come in two
 * shapes: a Task of a Result with a CancellationToken, or a void method that reports through a
 * callback. ClubCalls implements the interfaces, so changing a signature here means changing its
 * override there too.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "clubs/records/coat_of_arm_ptr.h"
#include "engine/async/task.h"
#include "foundation/result/result.h"
#include "web/web_callback.h"

// The clubs' calls, each feature seeing only its own. The records are in clubs/records.

namespace zedivi::clubs {
// A scoped enum declared without a base has int as its underlying type, so Role can be passed by
// value below without its enumerators. The definition must keep int, or the two declarations
// conflict.
enum class Role;
// Incomplete types are enough for the signatures below, which only name them inside Task, Result
// or a callback. This keeps a change in a record from recompiling each user of this header.
struct ClubOverview;
struct ClubsConfig;
struct ClubsInformations;
// The value type of the CoatOfArmEdit map below. Naming the map needs no definition, but code that
// creates or copies one must include it.
struct CoatOfArmEditedAsset;
struct CreateClubAnswer;
struct DeleteStickyNewsAnswer;
struct EditClubAnswer;
struct GetBestClubInfoAnswer;
struct GetClubsCoatOfArmAnswer;
struct GetClubsTopAnswer;
struct GetCoatOfArmAssetsAnswer;
struct GetUserClubJoinHistoryRequestAnswer;
struct GetUsersClubAnswer;
struct IAcknowledgeStatusAnswer;
// The overview call gives its answer as this type, while the implementation parses a concrete
// record. Callers should rely on this type alone.
struct IGetMyClubOverviewAnswer;
struct MembersActionsAnswerDeleteClub;
struct MembersActionsAnswerKickFromClub;
struct MembersActionsAnswerQuitClub;
struct MembersActionsAnswerUpdateRole;
struct MembersClubAnswer;
struct SaveCoatOfArmAnswer;
struct SearchClubResult;
struct SendJoinRequestAnswer;
struct SendRecruitUserRequestAnswer;
struct SetClubPrivateAnswer;
struct UnlockClubsAnswer;
struct UpdateStickyNewsAnswer;
struct BuyBoosterAnswer;
struct BuyLicencePackAnswer;
struct GetBoostersListAnswer;
struct GetLicencePackListAnswer;
struct ValidateJoinClubAnswer;
struct ValidateRecruitUserRequestAnswer;
struct ValidateTopPresentationAnswer;
using CoatOfArmEdit = std::map<std::string, CoatOfArmEditedAsset, std::less<>>;
}  // namespace zedivi::clubs

namespace zedivi::clubs {

// The virtual destructor, repeated in each interface here, lets an implementation be destroyed
// correctly through a pointer to the interface.
struct ICreateClubService {
  virtual ~ICreateClubService() = default;
  // Strings and pointer are taken by value so that a coroutine can implement this without holding
  // references to the caller's variables. A null coa is allowed.
  virtual Task<Result<clubs::CreateClubAnswer>> CreateClub(std::string clubName, std::string description,
                                                           boost::intrusive_ptr<const clubs::CoatOfArm> coa,
                                                           CancellationToken cancellationToken) = 0;
};

struct IEditClubService {
  virtual ~IEditClubService() = default;
  // Both values are sent with each edit, so a caller that changes one must pass the current value
  // of the other as well.
  virtual Task<Result<clubs::EditClubAnswer>> EditClub(std::string description, std::string coa,
                                                       CancellationToken cancellationToken) = 0;
};

struct IClubsConfigUpdater {
  virtual ~IClubsConfigUpdater() = default;
  virtual Task<Result<clubs::ClubsConfig>> GetClubConfig(CancellationToken cancellationToken) = 0;
};

struct ILockClubsUpdater {
  virtual ~ILockClubsUpdater() = default;
  // Takes no argument that says what to unlock: the server's answer tells the outcome.
  virtual Task<Result<clubs::UnlockClubsAnswer>> UnlockClubs(CancellationToken cancellationToken) = 0;
};

struct IGetMyClubOverviewService {
  virtual ~IGetMyClubOverviewService() = default;
  virtual Task<Result<clubs::IGetMyClubOverviewAnswer>> GetMyClubOverview(CancellationToken cancellationToken) = 0;
};

struct IGetMyClubMembersService {
  virtual ~IGetMyClubMembersService() = default;
  virtual Task<Result<clubs::MembersClubAnswer>> GetMyClubMembers(CancellationToken cancellationToken) = 0;
};

struct IGetDefaultSearchClubsService {
  virtual ~IGetDefaultSearchClubsService() = default;
  // The search to use when the player has given no criterion. Its result has the same type as the
  // three searches that follow.
  virtual Task<Result<clubs::SearchClubResult>> GetDefaultSearchClubService(CancellationToken cancellationToken) = 0;
};

struct ISearchClubByCreationDate {
  virtual ~ISearchClubByCreationDate() = default;
  virtual Task<Result<clubs::SearchClubResult>> SearchClubByCreationDate(CancellationToken cancellationToken) = 0;
};

struct ISearchClubByFriend {
  virtual ~ISearchClubByFriend() = default;
  virtual Task<Result<clubs::SearchClubResult>> SearchClubByFriend(CancellationToken cancellationToken) = 0;
};

struct ISearchClubByName {
  virtual ~ISearchClubByName() = default;
  // The name is passed on unchecked, so a screen that wants a minimum length must enforce it
  // before calling.
  virtual Task<Result<clubs::SearchClubResult>> SearchClubByName(std::string clubName,
                                                                 CancellationToken cancellationToken) = 0;
};

struct IClubsInfoUpdater {
  virtual ~IClubsInfoUpdater() = default;
  // Club ids are 64-bit while user ids are int, so keep clubId in an int64_t all the way to this
  // call.
  virtual Task<Result<clubs::ClubOverview>> GetClubOverview(int64_t clubId, CancellationToken cancellationToken) = 0;
  virtual Task<Result<clubs::ClubsInformations>> GetClubInfo(int64_t clubId, CancellationToken cancellationToken) = 0;
};

struct IClubsMembersActionsService {
  virtual ~IClubsMembersActionsService() = default;
  // Neither this nor DeleteClub takes a club id, so neither can be aimed at a chosen club.
  virtual Task<Result<clubs::MembersActionsAnswerQuitClub>> QuitClub(CancellationToken cancellationToken) = 0;
  virtual Task<Result<clubs::MembersActionsAnswerDeleteClub>> DeleteClub(CancellationToken cancellationToken) = 0;
  // On success the answer also holds the user and the role that were asked for, which lets a
  // member list update that one entry.
  virtual Task<Result<clubs::MembersActionsAnswerUpdateRole>> UpdateUserRole(int userId, clubs::Role targetRole,
                                                                             CancellationToken cancellationToken) = 0;
  // The answer is not given the user's id on this side, as UpdateUserRole's is, so the caller
  // should remember whom it asked to remove.
  virtual Task<Result<clubs::MembersActionsAnswerKickFromClub>> KickUserFromClub(
      int userId, CancellationToken cancellationToken) = 0;
};

struct ISendJoinClubRequestService {
  virtual ~ISendJoinClubRequestService() = default;
  // Without a token the caller cannot cancel this call, so the callback must cope with a screen
  // that has closed in the meantime. The same holds for the other callback methods.
  virtual void SendJoinClubRequest(int64_t clubId, web::AnswerCallback<clubs::SendJoinRequestAnswer> callback) = 0;
};

struct IClubsTopService {
  virtual ~IClubsTopService() = default;
  // The answer carries the time at which it was read, from which a caller can work out its age.
  virtual void GetClubsTop(web::AnswerCallback<clubs::GetClubsTopAnswer> callback) = 0;
};

struct IUpdateStickyNewsService {
  virtual ~IUpdateStickyNewsService() = default;
  // The text is needed only during the call, so a reference to a temporary string will do.
  virtual void UpdateStickyNews(const std::string& newsContent,
                                web::AnswerCallback<clubs::UpdateStickyNewsAnswer> callback) = 0;
};

struct IDeleteStickyNewsService {
  virtual ~IDeleteStickyNewsService() = default;
  virtual void DeleteStickyNews(web::AnswerCallback<clubs::DeleteStickyNewsAnswer> callback) = 0;
};

struct IClubsCoatOfArmService {
  virtual ~IClubsCoatOfArmService() = default;
  // Takes a whole list, and an empty one still costs a request, so test for it first if there is
  // nothing to ask.
  virtual void GetClubsCoatOfArm(const std::vector<int64_t>& clubIds,
                                 web::AnswerCallback<clubs::GetClubsCoatOfArmAnswer> callback) = 0;
};

struct IGetRandomCoatOfArmService {
  virtual ~IGetRandomCoatOfArmService() = default;
  virtual void GetRandomCoatOfArm(web::AnswerCallback<clubs::CoatOfArmPtr> callback) = 0;
};

struct ICoatOfArmEditorService {
  virtual ~ICoatOfArmEditorService() = default;
  /// Sorted, with the empty pattern and the empty symbol.
  virtual Task<Result<clubs::GetCoatOfArmAssetsAnswer>> GetCoatOfArmAssets(CancellationToken cancellationToken) = 0;
  // The map is keyed by string and passed by value, so the call works on its own copy of the
  // edits.
  virtual Task<Result<clubs::SaveCoatOfArmAnswer>> SaveCoatOfArms(clubs::CoatOfArmEdit coa,
                                                                  CancellationToken cancellationToken) = 0;
};

struct IAcknowledgeNewStatusService {
  virtual ~IAcknowledgeNewStatusService() = default;
  virtual void AcknowledgeNewStatus(web::AnswerCallback<clubs::IAcknowledgeStatusAnswer> callback) = 0;
};

struct IGetBestClubInfoService {
  virtual ~IGetBestClubInfoService() = default;
  // User ids go as one list in one request, as they do in GetUsersClub. Duplicates are not removed
  // on the way.
  virtual void GetBestClubInfo(const std::vector<int>& uids,
                               web::AnswerCallback<clubs::GetBestClubInfoAnswer> callback) = 0;
};

struct IGetUsersClubService {
  virtual ~IGetUsersClubService() = default;
  virtual void GetUsersClub(const std::vector<int>& uids, web::AnswerCallback<clubs::GetUsersClubAnswer> callback) = 0;
};

struct IValidateJoinClubRequestService {
  virtual ~IValidateJoinClubRequestService() = default;
  // One method serves both decisions: true accepts the user's request to join, false refuses it.
  virtual void ValidateJoinClubRequest(int userId, bool accept,
                                       web::AnswerCallback<clubs::ValidateJoinClubAnswer> callback) = 0;
};

struct IValidateTopPresentation {
  virtual ~IValidateTopPresentation() = default;
  virtual void ValidateTopPresentation(web::AnswerCallback<clubs::ValidateTopPresentationAnswer> callback) = 0;
};

struct ISendRecruitUserRequestService {
  virtual ~ISendRecruitUserRequestService() = default;
  /// Throws `std::invalid_argument`, and sends nothing, when the id is no 32-bit decimal number.
  virtual void SendRecruitUserRequest(const std::string& userId,
                                      web::AnswerCallback<clubs::SendRecruitUserRequestAnswer> callback) = 0;
};

struct IValidateRecruitUserRequestService {
  virtual ~IValidateRecruitUserRequestService() = default;
  // Names the club whose recruitment is being answered, where ValidateJoinClubRequest names the
  // user.
  virtual Task<Result<clubs::ValidateRecruitUserRequestAnswer>> ValidateRecruitUserRequest(
      int64_t clubId, bool accept, CancellationToken cancellationToken) = 0;
};

struct ISetClubPrivateService {
  virtual ~ISetClubPrivateService() = default;
  // isPrivate is the state wanted, not a toggle, so sending the same value twice asks for the same
  // state.
  virtual void SetClubPrivate(web::AnswerCallback<clubs::SetClubPrivateAnswer> callback, bool isPrivate) = 0;
};

struct IGetUserClubJoinHistoryService {
  virtual ~IGetUserClubJoinHistoryService() = default;
  /// The history's screen reads the finished request, failed or not, and shows its own popup for what is no history.
  virtual void GetUserClubJoinHistoryRequest(int userId, web::RequestCallback callback) = 0;
};

// The club shops: their catalogues, and their purchases with chips. Each is tried once, since a purchase that reached
// the server must not be made twice.
struct IClubShopsService {
  virtual ~IClubShopsService() = default;
  // Each hands the answer's text: the shop's stream reads it.
  virtual Task<Result<std::string>> GetBoosterList(CancellationToken cancellationToken) = 0;
  // A failed Result does not prove that nothing was bought, since the answer may be lost after the
  // server has acted. Fetch the state again before offering another try.
  virtual Task<Result<std::string>> BuyBooster(int boosterId, int quantity, CancellationToken cancellationToken) = 0;
  virtual Task<Result<std::string>> GetLicencePackList(CancellationToken cancellationToken) = 0;
  // The same caution applies as for BuyBooster. There is no quantity, so several packs take
  // several calls.
  virtual Task<Result<std::string>> BuyLicencePack(int productId, CancellationToken cancellationToken) = 0;
};

}  // namespace zedivi::clubs

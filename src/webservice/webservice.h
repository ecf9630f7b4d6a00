#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ad_calls.h"
#include "ads/ad_services.h"
#include "analytics/kits/push_handler.h"
#include "clubs/club_calls.h"
#include "clubs/club_services.h"
#include "engine/scene/component.h"
#include "lobby/game_calls.h"
#include "lobby/game_services.h"
#include "lobby/lobby_calls.h"
#include "profile/profile_services.h"
#include "progression/competition_calls.h"
#include "progression/grand_slam.h"
#include "progression/league.h"
#include "progression/progression_records.h"
#include "progression/wheel/wheel_of_fortune_service.h"
#include "shop/purchase_services.h"
#include "shop/shop_calls.h"
#include "signin/account_calls.h"
#include "signin/delete_account_service.h"
#include "signin/sign_in_records.h"
#include "social/gift_calls.h"
#include "social/gift_services.h"
#include "social/records/link_gifts.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_save_email.h"
#include "users/player_profile.h"
#include "users/profile_calls.h"
#include "users/profile_services.h"
#include "users/user_information.h"
#include "web/client.h"
#include "web/endpoints.h"
#include "web/transport/http_exchange.h"

namespace zedivi::inline foundation {
struct PersistentData;
}  // namespace zedivi::inline foundation
namespace zedivi::game {
struct IQuitGameProvider;
}
namespace zedivi::lobby {
struct InitLobby;
}
namespace zedivi::shop {
enum class PurchaseStatus;
struct InitPurchaseAnswer;
}  // namespace zedivi::shop
namespace zedivi::signin {
struct IChangeLoginController;
}  // namespace zedivi::signin
namespace zedivi::social {
struct DailyGiftAnswer;
struct GiftsCollection;
struct MultipassGiftAnswer;
struct MysteryGiftAnswer;
struct RefundOrInviteGiftAnswer;
struct ReminderGiftAnswer;
struct SendGiftsUsers;
struct WheelOfFortuneAnswer;
}  // namespace zedivi::social
namespace zedivi::users {
struct IUsersInformationService;
}
namespace zedivi::web {
struct IServerTimeService;
struct IWebserviceErrorPopup;
}  // namespace zedivi::web

namespace zedivi::webservice {

using web::AnswerCallback;
using web::HttpExchange;
using web::RequestCallback;
using web::WebCallback;

/// The calls that the features make through their narrow interfaces, and the ones that components make by this
/// class's own name. Each goes to `web::WebClient` on the task or the callback road; closing the error popup leaves
/// the game, or signs out in the lobby.
class Webservice final
    : public Component,
      public Implements<
          clubs::ICreateClubService, clubs::IEditClubService, clubs::IClubsConfigUpdater, clubs::ILockClubsUpdater,
          clubs::IGetMyClubOverviewService, clubs::IGetMyClubMembersService, clubs::IGetDefaultSearchClubsService,
          clubs::ISearchClubByCreationDate, clubs::ISearchClubByFriend, clubs::ISearchClubByName,
          clubs::IClubsInfoUpdater, clubs::IClubsMembersActionsService, clubs::ISendJoinClubRequestService,
          clubs::IClubsTopService, clubs::IUpdateStickyNewsService, clubs::IDeleteStickyNewsService,
          clubs::IClubsCoatOfArmService, clubs::IGetRandomCoatOfArmService, clubs::ICoatOfArmEditorService,
          clubs::IAcknowledgeNewStatusService, clubs::IGetBestClubInfoService, clubs::IGetUsersClubService,
          clubs::IValidateJoinClubRequestService, clubs::IValidateTopPresentation,
          clubs::ISendRecruitUserRequestService, clubs::IValidateRecruitUserRequestService,
          clubs::ISetClubPrivateService, clubs::IGetUserClubJoinHistoryService, clubs::IClubShopsService,
          users::ITransactionHistoryService, profile::IProfileStatsService, profile::IReportAbuseService,
          profile::IUsersLeagueService, users::IAchievementService, lobby::IGetUserRoomInfoService,
          ads::IGetBoostRewardService, ads::IDeclineEventScoreBonusService, ads::IGetVideoAdFreeProductRewardService,
          lobby::IGameRatingService, ads::IGetVideoAdFreeProductAvailabilityService,
          ads::IDeclineVideoAdFreeProductService, lobby::IValidateTutorialDisplayService, users::IFriendsService,
          signin::IDeleteAccountService, analytics::IRegisterPushDeviceService, ui::ISaveUserEmailService,
          shop::IConfirmPurchaseService, shop::IChipsProductsService, shop::IPurchaseRecordService,
          social::IGiftsService, social::IFriendInvitationReplyService, social::IDiaryService,
          social::IDismissGameInviteService, ads::IEarnChipsVideoRewardService, social::IShareRewardGiftService,
          progression::IWheelOfFortuneCalls, progression::ILeagueSeasonStatsService, lobby::IGameMissionsService> {
 public:
  using CallbackEvent = Event<WebCallback<>>;
  using UserInfoEvent = Event<users::UserInformationPtr>;
  using UsersInfoEvent = Event<std::vector<users::UserInformationPtr>>;
  using UidsUsersInfoEvent = Event<std::vector<std::string>>;
  using UidsUsersInfoCallbackEvent = Event<std::vector<std::string>, WebCallback<>>;

  static constexpr int MaxTryWebservice = 3;
  static constexpr int Platform = web::kPlatform;
  static constexpr int TransactionType = 3;
  /// The kind of mission that the lobby asks for.
  static constexpr int MISSION_ID = 8;

  /// The callback road. An empty body makes it a GET.
  void SendRequest(std::string url, const std::string& jsonData, RequestCallback callback,
                   CancellationToken cancellationToken);
  /// The task road.
  Task<Result<std::string>> PostRequestAsync(std::string url, const std::string& jsonData,
                                             CancellationToken cancellationToken);

  // Sign-in, the account and the device.
  void SendDeviceToken(const std::string& uniqueId, const std::string& deviceId, bool isGenerated, bool confirmLogin,
                       RequestCallback callback);
  void SendFacebookAndDeviceToken(const std::optional<std::string>& uniqueId, const std::string& deviceId,
                                  bool confirmLogin, RequestCallback callback);
  void SendFacebookWebGLAndDeviceToken(const std::optional<std::string>& uniqueId, const std::string& deviceId,
                                       bool confirmLogin, RequestCallback callback);
  void SendGoogleAndDeviceToken(const std::string& uniqueId, const std::string& deviceId, bool isGenerated,
                                bool confirmLogin, RequestCallback callback);
  void AppleSignIn(const std::string& uniqueId, const signin::DeviceIdentifierAndAppleSignInInfo& appleSignInInfo,
                   bool isGenerated, bool confirmLogin, const std::optional<std::string>& displayName,
                   RequestCallback callback);
  void AppleQuickSignIn(const std::string& uniqueId, const signin::DeviceIdentifierAndAppleSignInInfo& appleSignInInfo,
                        bool isGenerated, bool confirmLogin, const std::optional<std::string>& displayName,
                        RequestCallback callback);
  /// Game Center.
  void AppleLogin(const std::string& uniqueId, const std::string& deviceId, bool isGenerated, RequestCallback callback);
  void SaveUserEmail(const std::string& email, RequestCallback callback) override;
  void RegisterForPushNotificationsOnWebService(RequestCallback callback, const std::string& objectId);
  void RegisterFirebaseDevice(RequestCallback callback, const std::string& registrationId);
  Task<Result<std::string>> RegisterFirebaseDeviceAsync(std::string registrationId,
                                                        CancellationToken cancellationToken) override;

  // The lobby and the table.
  Task<Result<lobby::InitLobby>> InitializeLobby(CancellationToken cancellationToken);
  Task<Result<int>> GetCurrentChipsAmount(CancellationToken cancellationToken);
  Task<Result<lobby::GameOptions>> GetGameOptions(CancellationToken cancellationToken);
  Task<Result<lobby::GamePlayCountJson>> GetGamePlayCount(CancellationToken cancellationToken);
  Task<Result<lobby::GameMissionsJson>> GetMissionContents(int count, CancellationToken cancellationToken) override;
  void GetPendingGameResult(RequestCallback callback);
  void DismissGameInvite(RequestCallback callback, const std::string& missionID, int64_t missionType) override;
  void UpdateAdminMessage(RequestCallback callback, int messageId);

  // Friends and profiles. A user id that is written bare and is not decimal gives an error, and nothing is sent.
  void ReplyFriendInvitation(WebCallback<HttpExchange, std::string, bool> callback, const std::string& uid,
                             bool accept) override;
  /// Gives the cached users their Facebook ids, then calls back, whatever the answer.
  void GetUsersIdsWithFbIds(const std::vector<std::string>& fbIds, WebCallback<> callback);
  void ParseFbIds(const std::string& jsonText, const WebCallback<>& callback);
  Task<Result<std::string>> ReportPlayer(std::string uid, users::ReportAbuseType reportAbuseType,
                                         CancellationToken cancellationToken) override;
  Task<Result<users::HistoricalStatsJson>> GetHistoricalStats(std::string userId,
                                                              CancellationToken cancellationToken) override;
  void GetDiary(RequestCallback callback) override;
  void SetDiaryAsRead(RequestCallback callback, const std::vector<std::string>& notificationIds) override;

  // Gifts from links, whose texts read as `social::DudeRivokAnswer`.
  Task<Result<std::string>> GetDuderivoResult(std::string defiId, CancellationToken cancellationToken);
  Task<Result<std::string>> GetEventGiftResult(social::EventGiftDeepLinkStruct eventGiftStruct,
                                               CancellationToken cancellationToken);
  Task<Result<std::string>> GetLeagueGiftResult(social::LeagueGiftDeepLinkStruct leagueGiftStruct,
                                                CancellationToken cancellationToken);
  Task<Result<std::string>> GetFacebookGiftResult(social::FacebookGiftDeepLinkStruct facebookGiftStruct,
                                                  CancellationToken cancellationToken);
  Task<Result<std::string>> GetEndGameGiftResult(social::EndGameGiftDeeplinkStruct endGameGiftStruct,
                                                 CancellationToken cancellationToken);

  // The message center.
  Task<Result<social::GiftsCollection>> GetMessages(CancellationToken cancellationToken) override;
  Task<Result<social::MysteryGiftAnswer>> AcceptMysteryGift(std::vector<std::string> ids,
                                                            CancellationToken cancellationToken) override;
  Task<Result<social::DailyGiftAnswer>> AcceptDailyGift(std::string idGift,
                                                        CancellationToken cancellationToken) override;
  Task<Result<social::RefundOrInviteGiftAnswer>> ValidateRefund(std::string id,
                                                                CancellationToken cancellationToken) override;
  Task<Result<social::MultipassGiftAnswer>> ClaimMultiPass(std::string idGift,
                                                           CancellationToken cancellationToken) override;
  Task<Result<social::ReminderGiftAnswer>> AcceptReminderGift(std::vector<std::string> ids,
                                                              CancellationToken cancellationToken) override;
  Task<Result<social::WheelOfFortuneAnswer>> AcceptFreeWheelOfFortuneGift(std::string idGift,
                                                                          CancellationToken cancellationToken) override;
  Task<Result<std::string>> GetGiftUsers(CancellationToken cancellationToken) override;
  Task<Result<void>> SendGifts(std::vector<social::SendGiftsUsers> users, CancellationToken cancellationToken) override;
  void ValidateShareRewardGift(RequestCallback callback) override;

  // The grand slam.
  Task<Result<progression::GrandSlamInformation::VariantInfo>> GetGrandSlamInfo(int variantId,
                                                                                CancellationToken cancellationToken);
  Task<Result<progression::GrandSlamInformation::UserGamesStatus>> GetGrandSlamUserGamesStatus(
      int variantId, CancellationToken cancellationToken);
  Task<Result<progression::GrandSlamUserStatus>> GetGrandSlamUserStatus(CancellationToken cancellationToken);
  Task<Result<progression::GrandSlamUserStatus>> GetGrandSlamUserResult(int slamId,
                                                                        CancellationToken cancellationToken);
  Task<Result<progression::GrandSlamLeaderboardSlots>> GetGrandSlamLeaderboardStatus(
      int variantId, CancellationToken cancellationToken);
  Task<Result<progression::GrandSlamLeaderboardSlots>> GetGrandSlamLeaderboardResult(
      int slamId, int variantId, CancellationToken cancellationToken);
  Task<Result<progression::GrandSlamSubscribeAnswer>> GrandSlamSubscribe(int variantId,
                                                                         CancellationToken cancellationToken);

  // Leagues and events. `LeagueId::None` asks for the player's own group.
  Task<Result<std::string>> RequestLeagueFriends(CancellationToken cancellationToken);
  Task<Result<std::string>> RequestLeagueLeaderboard(users::LeagueId lId, CancellationToken cancellationToken);
  Task<Result<std::string>> RequestLeagueResultLeaderboard(users::LeagueId lId, CancellationToken cancellationToken);
  void GetLeagueSeasonResult(RequestCallback callback);
  /// One try only.
  Task<Result<progression::UsersLeagueJson>> GetUsersLeagueId(std::vector<int> uids,
                                                              CancellationToken cancellationToken) override;
  Task<Result<progression::LeagueSeasonJson>> GetCurrentSeasonStats(std::string userId,
                                                                    CancellationToken cancellationToken) override;
  Task<Result<std::string>> GetEventTopLeaderboard(CancellationToken cancellationToken);
  Task<Result<std::string>> GetEventResult(CancellationToken cancellationToken);
  void GetEventLeaderboard(int64_t eventId, RequestCallback callback);
  void GetCurrentEventRewards(RequestCallback callback);
  void GetLeaderboard(RequestCallback callback);

  // The shop, and the videos that earn chips.
  /// The text is read over a `shop::ShopInfos`.
  Task<Result<std::string>> GetChipsProducts(bool classic, CancellationToken cancellationToken) override;
  Task<Result<std::string>> ValidateGooglePurchaseWithCurrency(std::string jsonData, std::string token,
                                                               std::string paidAmount, std::string currency,
                                                               CancellationToken cancellationToken) override;
  Task<Result<shop::InitPurchaseAnswer>> InitPurchase(int productId, CancellationToken cancellationToken) override;
  Task<Result<std::string>> UpdatePurchaseStatus(std::string purchaseId, shop::PurchaseStatus status,
                                                 CancellationToken cancellationToken) override;
  void CanShowEarnChipsVideo(RequestCallback callback);
  void GetEarnChipsVideoReward(RequestCallback callback) override;

  // The calls of services.h.
  void GetTransactionHistory(RequestCallback callback) override;
  void GetUserAchievements(RequestCallback callback) override;
  void GetUserRoomInfo(AnswerCallback<lobby::UserRoomInfo> callback) override;
  void GetEventScoreBoostReward(AnswerCallback<ads::BoostRewardAnswer> callback, const std::string& adNetwork) override;
  void DeclineEventScoreBonus(AnswerCallback<web::WebserviceStatusAnswer> callback) override;
  void GetVideoAdFreeProductReward(AnswerCallback<ads::GetVideoAdFreeProductRewardAnswer> callback,
                                   ads::VideoAdFreeProductLocationType locationType,
                                   const std::string& adNetwork) override;
  Task<Result<lobby::CanUserRateGameAnswer>> CanUserRateGame(CancellationToken cancellationToken) override;
  Task<Result<lobby::ValidateGameRatingAnswer>> ValidateGameRating(CancellationToken cancellationToken) override;
  void GetVideoAdFreeProductAvailability(AnswerCallback<ads::GetVideoAdFreeProductAvailabilityAnswer> callback,
                                         ads::VideoAdFreeProductLocationType locationType) override;
  void DeclineVideoAdFreeProduct(AnswerCallback<ads::DeclineVideoAdFreeProductAnswer> callback,
                                 ads::VideoAdFreeProductLocationType locationType) override;
  void ValidateTutorialDisplay(AnswerCallback<lobby::ValidateTutorialDisplayAnswer> callback,
                               protocol::GameVariant variant) override;
  void GetFriends(RequestCallback callback) override;
  Task<Result<users::FriendsJson>> GetFriendsAsync(CancellationToken cancellationToken) override;
  void AddFriend(RequestCallback callback, const std::string& uid, int64_t gameRequestId) override;
  Task<Result<users::AddFriendJson>> AddFriendAsync(std::string uid, int64_t gameRequestId,
                                                    CancellationToken cancellationToken) override;
  void RemoveFriend(RequestCallback callback, const std::string& uid) override;
  Task<Result<bool>> RemoveFriendAsync(std::string uid, CancellationToken cancellationToken) override;
  void RequestDeleteAccount(RequestCallback callback) override;
  void ReactivateDeletedAccount(const std::string& userToken, RequestCallback callback) override;

  // The calls of club_services.h, which the clubs' own calls answer.
  Task<Result<clubs::CreateClubAnswer>> CreateClub(std::string clubName, std::string description,
                                                   std::shared_ptr<const clubs::CoatOfArm> coa,
                                                   CancellationToken cancellationToken) override;
  Task<Result<clubs::EditClubAnswer>> EditClub(std::string description, std::string coa,
                                               CancellationToken cancellationToken) override;
  Task<Result<clubs::ClubsConfig>> GetClubConfig(CancellationToken cancellationToken) override;
  Task<Result<clubs::UnlockClubsAnswer>> UnlockClubs(CancellationToken cancellationToken) override;
  Task<Result<clubs::IGetMyClubOverviewAnswer>> GetMyClubOverview(CancellationToken cancellationToken) override;
  Task<Result<clubs::MembersClubAnswer>> GetMyClubMembers(CancellationToken cancellationToken) override;
  Task<Result<clubs::SearchClubResult>> GetDefaultSearchClubService(CancellationToken cancellationToken) override;
  Task<Result<clubs::SearchClubResult>> SearchClubByCreationDate(CancellationToken cancellationToken) override;
  Task<Result<clubs::SearchClubResult>> SearchClubByFriend(CancellationToken cancellationToken) override;
  Task<Result<clubs::SearchClubResult>> SearchClubByName(std::string clubName,
                                                         CancellationToken cancellationToken) override;
  Task<Result<clubs::ClubOverview>> GetClubOverview(int64_t clubId, CancellationToken cancellationToken) override;
  Task<Result<clubs::ClubsInformations>> GetClubInfo(int64_t clubId, CancellationToken cancellationToken) override;
  Task<Result<clubs::MembersActionsAnswerQuitClub>> QuitClub(CancellationToken cancellationToken) override;
  Task<Result<clubs::MembersActionsAnswerDeleteClub>> DeleteClub(CancellationToken cancellationToken) override;
  Task<Result<clubs::MembersActionsAnswerUpdateRole>> UpdateUserRole(int userId, clubs::Role targetRole,
                                                                     CancellationToken cancellationToken) override;
  Task<Result<clubs::MembersActionsAnswerKickFromClub>> KickUserFromClub(int userId,
                                                                         CancellationToken cancellationToken) override;
  void SendJoinClubRequest(int64_t clubId, AnswerCallback<clubs::SendJoinRequestAnswer> callback) override;
  void GetClubsTop(AnswerCallback<clubs::GetClubsTopAnswer> callback) override;
  void UpdateStickyNews(const std::string& newsContent,
                        AnswerCallback<clubs::UpdateStickyNewsAnswer> callback) override;
  void DeleteStickyNews(AnswerCallback<clubs::DeleteStickyNewsAnswer> callback) override;
  void GetClubsCoatOfArm(const std::vector<int64_t>& clubIds,
                         AnswerCallback<clubs::GetClubsCoatOfArmAnswer> callback) override;
  void GetRandomCoatOfArm(AnswerCallback<std::shared_ptr<clubs::CoatOfArm>> callback) override;
  Task<Result<clubs::GetCoatOfArmAssetsAnswer>> GetCoatOfArmAssets(CancellationToken cancellationToken) override;
  Task<Result<clubs::SaveCoatOfArmAnswer>> SaveCoatOfArms(clubs::CoatOfArmEdit coa,
                                                          CancellationToken cancellationToken) override;
  void AcknowledgeNewStatus(AnswerCallback<clubs::IAcknowledgeStatusAnswer> callback) override;
  void GetBestClubInfo(const std::vector<int>& uids, AnswerCallback<clubs::GetBestClubInfoAnswer> callback) override;
  void GetUsersClub(const std::vector<int>& uids, AnswerCallback<clubs::GetUsersClubAnswer> callback) override;
  void ValidateJoinClubRequest(int userId, bool accept,
                               AnswerCallback<clubs::ValidateJoinClubAnswer> callback) override;
  void ValidateTopPresentation(AnswerCallback<clubs::ValidateTopPresentationAnswer> callback) override;
  void SendRecruitUserRequest(const std::string& userId,
                              AnswerCallback<clubs::SendRecruitUserRequestAnswer> callback) override;
  Task<Result<clubs::ValidateRecruitUserRequestAnswer>> ValidateRecruitUserRequest(
      int64_t clubId, bool accept, CancellationToken cancellationToken) override;
  void SetClubPrivate(AnswerCallback<clubs::SetClubPrivateAnswer> callback, bool isPrivate) override;
  void GetUserClubJoinHistoryRequest(int userId, RequestCallback callback) override;
  Task<Result<clubs::GetBoostersListAnswer>> GetBoosterList(CancellationToken cancellationToken) override;
  Task<Result<clubs::BuyBoosterAnswer>> BuyBooster(int boosterId, int quantity,
                                                   CancellationToken cancellationToken) override;
  Task<Result<clubs::GetLicencePackListAnswer>> GetLicencePackList(CancellationToken cancellationToken) override;
  Task<Result<clubs::BuyLicencePackAnswer>> BuyLicencePack(int productId, CancellationToken cancellationToken) override;

 private:
  void MyInitialize() override;
  void OnErrorPopupClosed();
  Task<> LeaveAfter(std::vector<Ref<ui::PopupConfig>> behind);
  void Leave();

  InjectOptional<signin::IChangeLoginController> changeLoginController_;
  InjectOptional<game::IQuitGameProvider> quitGameProvider_;
  Inject<web::IWebserviceErrorPopup> webserviceErrorPopup_;
  InjectOptional<ui::IPopupManager> popups_;
  InjectOptional<PersistentData> data_;
  Inject<web::WebClient> client_;
  Inject<clubs::ClubCalls> clubs_;
  Inject<shop::ShopCalls> shopCalls_;
  Inject<lobby::LobbyCalls> lobbyCalls_;
  Inject<social::GiftCalls> giftCalls_;
  Inject<progression::CompetitionCalls> competitionCalls_;
  Inject<signin::AccountCalls> accountCalls_;
  Inject<users::ProfileCalls> profileCalls_;
  Inject<lobby::GameCalls> gameCalls_;
  Inject<ads::AdCalls> adCalls_;
};

/// A scene's one client, bound in the root's context as itself and under all its interfaces. It needs an
/// `IWebserviceErrorPopup` and an `IUsersInformationService`.
Webservice& AddWebservice(Node& root);

}  // namespace zedivi::webservice

/*
 * Gives a scene one component for its web calls, from sign-in and the lobby to gifts, leagues, the
 * shop and clubs. Account calls build a text body and hand it with a route to the private `Send`
 * or `Post`, which is where the callback road and the task road part. A typed call on the callback
 * road uses `Reading` to wrap its `AnswerCallback` in a `RequestCallback` that reads the finished
 * exchange. The calls share the injected members, of which the optional ones may be absent. Calls
 * marked `override` can be reached through their narrow interfaces; the others need this class
 * itself.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "progression/progression_records.h"
#include "users/player_profile.h"
#include "users/user_information.h"
#include "web/club_services.h"
#include "web/endpoints.h"
#include "web/records/grand_slam.h"
#include "web/records/link_gifts.h"
#include "web/records/sign_in.h"
#include "web/services.h"

namespace zedivi::game {
// Named only, like the types below: an injected member or a return type in a declaration needs no
// definition. A source file that calls through one must include it.
struct IQuitGameProvider;
}
namespace zedivi::shop {
// An opaque scoped enum has `int` beneath it, so `UpdatePurchaseStatus` can take it by value here.
// Its definition must keep that underlying type, or the two declarations no longer match.
enum class PurchaseStatus;
}
namespace zedivi::signin {
struct IChangeLoginController;
}
namespace zedivi::social {
struct SendGiftsUsers;
}
namespace zedivi::users {
struct IUsersInformationService;
}

namespace zedivi::web {

struct DailyGiftAnswer;
struct GiftsCollection;
struct IPartnerCredentials;
struct IServerTimeService;
struct ITaskWWWService;
struct IWebserviceErrorPopup;
struct InitLobby;
struct InitPurchaseAnswer;
struct MultipassGiftAnswer;
struct MysteryGiftAnswer;
struct RefundOrInviteGiftAnswer;
struct ReminderGiftAnswer;
struct WheelOfFortuneAnswer;

/// The one client of the web services, in each scene that calls them. A call goes one of two roads, with three tries:
/// - one that returns a task ends with a result, shows no popup, and throws when its token is cancelled;
/// - one that takes a callback shows the error popup when it fails, and then still calls back, exactly once, unless the
///   scene has ended.
class Webservice final
    : public Component,
      public Implements<
          ICreateClubService, IEditClubService, IClubsConfigUpdater, ILockClubsUpdater, IGetMyClubOverviewService,
          IGetMyClubMembersService, IGetDefaultSearchClubsService, ISearchClubByCreationDate, ISearchClubByFriend,
          ISearchClubByName, IClubsInfoUpdater, IClubsMembersActionsService, ISendJoinClubRequestService,
          IClubsTopService, IUpdateStickyNewsService, IDeleteStickyNewsService, IClubsCoatOfArmService,
          IGetRandomCoatOfArmService, ICoatOfArmEditorService, IAcknowledgeNewStatusService, IGetBestClubInfoService,
          IGetUsersClubService, IValidateJoinClubRequestService, IValidateTopPresentation,
          ISendRecruitUserRequestService, IValidateRecruitUserRequestService, ISetClubPrivateService,
          IGetUserClubJoinHistoryService, ITransactionHistoryService, IAchievementService, IGetUserRoomInfoService,
          IGetBoostRewardService, IDeclineEventScoreBonusService, IGetVideoAdFreeProductRewardService,
          IGameRatingService, IGetVideoAdFreeProductAvailabilityService, IDeclineVideoAdFreeProductService,
          IValidateTutorialDisplayService, IFriendsService, IDeleteAccountService> {
 public:
  using CallbackEvent = Event<WebCallback<>>;
  using UserInfoEvent = Event<users::UserInformationPtr>;
  using UsersInfoEvent = Event<std::vector<users::UserInformationPtr>>;
  using UidsUsersInfoEvent = Event<std::vector<std::string>>;
  using UidsUsersInfoCallbackEvent = Event<std::vector<std::string>, WebCallback<>>;

  // Counts tries, not retries: with 3, a call that fails twice and then succeeds ends as a
  // success, and a third failure is final.
  static constexpr int MaxTryWebservice = 3;
  static constexpr int Platform = kPlatform;
  // Equal to `MaxTryWebservice` but not derived from it, so a change to the number of tries must
  // leave this value alone.
  static constexpr int TransactionType = 3;
  /// The kind of mission that the lobby asks for.
  static constexpr int MISSION_ID = 8;

  /// What every web call sends, this client's or not.
  static HttpHeaders Header() { return JsonHeader(); }

  /// The callback road. An empty body makes it a GET.
  void SendRequest(std::string url, const std::string& jsonData, RequestCallback callback,
                   CancellationToken cancellationToken);
  /// The task road.
  Task<Result<std::string>> PostRequestAsync(std::string url, const std::string& jsonData,
                                             CancellationToken cancellationToken);

  // Sign-in, the account and the device.
  void SendDeviceToken(const std::string& uniqueId, const std::string& deviceId, bool isGenerated, bool confirmLogin,
                       RequestCallback callback);
  // A missing id is allowed here, unlike in the guest and Google calls. There is no `isGenerated`
  // argument because the body sends false for it.
  void SendFacebookAndDeviceToken(const std::optional<std::string>& uniqueId, const std::string& deviceId,
                                  bool confirmLogin, RequestCallback callback);
  // Forwards to `SendFacebookAndDeviceToken` unchanged, so a change to that body reaches this call
  // as well.
  void SendFacebookWebGLAndDeviceToken(const std::optional<std::string>& uniqueId, const std::string& deviceId,
                                       bool confirmLogin, RequestCallback callback);
  // The Google token is not an argument: it is read from `partners_` when the call is made, and is
  // empty if nothing is bound there.
  void SendGoogleAndDeviceToken(const std::string& uniqueId, const std::string& deviceId, bool isGenerated,
                                bool confirmLogin, RequestCallback callback);
  // The device id comes from inside `appleSignInInfo`, together with the id token, so `partners_`
  // plays no part in this sign-in.
  void AppleSignIn(const std::string& uniqueId, const DeviceIdentifierAndAppleSignInInfo& appleSignInInfo,
                   bool isGenerated, bool confirmLogin, const std::optional<std::string>& displayName,
                   RequestCallback callback);
  // Takes the same arguments as `AppleSignIn`, but sends the Apple user id and the info's own
  // sign-in token instead of the id token. Since the signatures match, picking the wrong one of
  // the two compiles.
  void AppleQuickSignIn(const std::string& uniqueId, const DeviceIdentifierAndAppleSignInInfo& appleSignInInfo,
                        bool isGenerated, bool confirmLogin, const std::optional<std::string>& displayName,
                        RequestCallback callback);
  /// Game Center.
  void AppleLogin(const std::string& uniqueId, const std::string& deviceId, bool isGenerated, RequestCallback callback);
  void SaveUserEmail(const std::string& email, RequestCallback callback);
  void RegisterForPushNotificationsOnWebService(RequestCallback callback, const std::string& objectId);
  // Shares its body with `RegisterFirebaseDeviceAsync`, so the choice is one of road: this one
  // suits a caller that wants the popup on failure.
  void RegisterFirebaseDevice(RequestCallback callback, const std::string& registrationId);
  // The id is taken by value because the coroutine keeps its own copy while it waits; a reference
  // could dangle once the caller's string is gone.
  Task<Result<std::string>> RegisterFirebaseDeviceAsync(std::string registrationId,
                                                        CancellationToken cancellationToken);

  // The lobby and the table.
  Task<Result<InitLobby>> InitializeLobby(CancellationToken cancellationToken);
  // An error and an amount of zero are different outcomes: check the result before reading the
  // number.
  Task<Result<int>> GetCurrentChipsAmount(CancellationToken cancellationToken);
  Task<Result<GameOptions>> GetGameOptions(CancellationToken cancellationToken);
  Task<Result<GamePlayCountJson>> GetGamePlayCount(CancellationToken cancellationToken);
  void GetPendingGameResult(RequestCallback callback);
  void DismissGameInvite(RequestCallback callback, const std::string& missionID, int64_t missionType);
  void UpdateAdminMessage(RequestCallback callback, int messageId);

  // Friends and profiles. A user id that is written bare and is not decimal gives an error, and nothing is sent.
  void ReplyFriendInvitation(WebCallback<HttpExchange, std::string, bool> callback, const std::string& uid,
                             bool accept);
  /// Gives the cached users their Facebook ids, then calls back, whatever the answer.
  void GetUsersIdsWithFbIds(const std::vector<std::string>& fbIds, WebCallback<> callback);
  void ParseFbIds(const std::string& jsonText, const WebCallback<>& callback);
  Task<Result<std::string>> ReportPlayer(std::string uid, users::ReportAbuseType reportAbuseType,
                                         CancellationToken cancellationToken);
  Task<Result<users::HistoricalStatsJson>> GetHistoricalStats(std::string userId, CancellationToken cancellationToken);
  void GetDiary(RequestCallback callback);
  void SetDiaryAsRead(RequestCallback callback, const std::vector<std::string>& notificationIds);

  // Gifts from links, whose texts read as `DudeRivokAnswer`.
  Task<Result<std::string>> GetDuderivoResult(std::string defiId, CancellationToken cancellationToken);
  Task<Result<std::string>> GetEventGiftResult(EventGiftDeepLinkStruct eventGiftStruct,
                                               CancellationToken cancellationToken);
  Task<Result<std::string>> GetLeagueGiftResult(LeagueGiftDeepLinkStruct leagueGiftStruct,
                                                CancellationToken cancellationToken);
  Task<Result<std::string>> GetFacebookGiftResult(FacebookGiftDeepLinkStruct facebookGiftStruct,
                                                  CancellationToken cancellationToken);
  // An ok result carries raw text, not a record. Reading it, and dealing with text that does not
  // read, is left to the caller, as for the other link gifts.
  Task<Result<std::string>> GetEndGameGiftResult(EndGameGiftDeeplinkStruct endGameGiftStruct,
                                                 CancellationToken cancellationToken);

  // The message center.
  Task<Result<GiftsCollection>> GetMessages(CancellationToken cancellationToken);
  // Takes a list, whereas the daily gift, refund, multipass and free wheel calls take one id; a
  // single gift goes in a list of one.
  Task<Result<MysteryGiftAnswer>> AcceptMysteryGift(std::vector<std::string> ids, CancellationToken cancellationToken);
  Task<Result<DailyGiftAnswer>> AcceptDailyGift(std::string idGift, CancellationToken cancellationToken);
  Task<Result<RefundOrInviteGiftAnswer>> ValidateRefund(std::string id, CancellationToken cancellationToken);
  Task<Result<MultipassGiftAnswer>> ClaimMultiPass(std::string idGift, CancellationToken cancellationToken);
  // Takes a list as for mystery gifts, answered by one record for the whole call and not one per
  // id: three ids still give a single `ReminderGiftAnswer`.
  Task<Result<ReminderGiftAnswer>> AcceptReminderGift(std::vector<std::string> ids,
                                                      CancellationToken cancellationToken);
  Task<Result<WheelOfFortuneAnswer>> AcceptFreeWheelOfFortuneGift(std::string idGift,
                                                                  CancellationToken cancellationToken);
  Task<Result<std::string>> GetGiftUsers(CancellationToken cancellationToken);
  // `Result<void>` says whether the sending went through and nothing more, so a caller cannot
  // learn from it which users were reached.
  Task<Result<void>> SendGifts(std::vector<social::SendGiftsUsers> users, CancellationToken cancellationToken);
  void ValidateShareRewardGift(RequestCallback callback);

  // The grand slam.
  Task<Result<GrandSlamInformation::VariantInfo>> GetGrandSlamInfo(int variantId, CancellationToken cancellationToken);
  Task<Result<GrandSlamInformation::UserGamesStatus>> GetGrandSlamUserGamesStatus(int variantId,
                                                                                  CancellationToken cancellationToken);
  Task<Result<GrandSlamUserStatus>> GetGrandSlamUserStatus(CancellationToken cancellationToken);
  // Needs the slam's own id, which is not the variant id that the status calls take. Both are
  // `int`, so the compiler will not catch a mix-up.
  Task<Result<GrandSlamUserStatus>> GetGrandSlamUserResult(int slamId, CancellationToken cancellationToken);
  Task<Result<GrandSlamLeaderboardSlots>> GetGrandSlamLeaderboardStatus(int variantId,
                                                                        CancellationToken cancellationToken);
  // The slam id comes first: slam 12 with variant 3 is `(12, 3)`, and `(3, 12)` compiles just as
  // well.
  Task<Result<GrandSlamLeaderboardSlots>> GetGrandSlamLeaderboardResult(int slamId, int variantId,
                                                                        CancellationToken cancellationToken);
  Task<Result<progression::GrandSlamSubscribeAnswer>> GrandSlamSubscribe(int variantId,
                                                                         CancellationToken cancellationToken);

  // Leagues and events. `LeagueId::None` asks for the player's own group.
  Task<Result<std::string>> RequestLeagueFriends(CancellationToken cancellationToken);
  // Differs from `RequestLeagueResultLeaderboard` in name alone: the arguments and the text result
  // are alike, so the compiler cannot tell a caller that it asked for the wrong board.
  Task<Result<std::string>> RequestLeagueLeaderboard(progression::LeagueId lId, CancellationToken cancellationToken);
  Task<Result<std::string>> RequestLeagueResultLeaderboard(progression::LeagueId lId,
                                                           CancellationToken cancellationToken);
  void GetLeagueSeasonResult(RequestCallback callback);
  /// One try only.
  Task<Result<progression::UsersLeagueJson>> GetUsersLeagueId(std::vector<int> uids,
                                                              CancellationToken cancellationToken);
  Task<Result<progression::LeagueSeasonJson>> GetCurrentSeasonStats(std::string userId,
                                                                    CancellationToken cancellationToken);
  Task<Result<std::string>> GetEventTopLeaderboard(CancellationToken cancellationToken);
  Task<Result<std::string>> GetEventResult(CancellationToken cancellationToken);
  void GetEventLeaderboard(int64_t eventId, RequestCallback callback);
  void GetCurrentEventRewards(RequestCallback callback);
  void GetLeaderboard(RequestCallback callback);

  // The shop, and the videos that earn chips.
  /// The text is read over a `ShopInfos`.
  Task<Result<std::string>> GetChipsProducts(bool classic, CancellationToken cancellationToken);
  // A product is named by number and a purchase by text, so the `productId` given here cannot
  // stand in for the `purchaseId` of `UpdatePurchaseStatus`.
  Task<Result<InitPurchaseAnswer>> InitPurchase(int productId, CancellationToken cancellationToken);
  Task<Result<std::string>> UpdatePurchaseStatus(std::string purchaseId, shop::PurchaseStatus status,
                                                 CancellationToken cancellationToken);
  void CanShowEarnChipsVideo(RequestCallback callback);
  void GetEarnChipsVideoReward(RequestCallback callback);

  // The calls of services.h.
  void GetTransactionHistory(RequestCallback callback) override;
  void GetUserAchievements(RequestCallback callback) override;
  void GetUserRoomInfo(AnswerCallback<UserRoomInfo> callback) override;
  void GetEventScoreBoostReward(AnswerCallback<ads::BoostRewardAnswer> callback, const std::string& adNetwork) override;
  void DeclineEventScoreBonus(AnswerCallback<WebserviceStatusAnswer> callback) override;
  void GetVideoAdFreeProductReward(AnswerCallback<ads::GetVideoAdFreeProductRewardAnswer> callback,
                                   ads::VideoAdFreeProductLocationType locationType,
                                   const std::string& adNetwork) override;
  Task<Result<CanUserRateGameAnswer>> CanUserRateGame(CancellationToken cancellationToken) override;
  Task<Result<ValidateGameRatingAnswer>> ValidateGameRating(CancellationToken cancellationToken) override;
  // The location is part of the question. The availability, reward and decline calls take it
  // separately, and nothing in their signatures ties them together, so the caller must pass the
  // same one to all three.
  void GetVideoAdFreeProductAvailability(AnswerCallback<ads::GetVideoAdFreeProductAvailabilityAnswer> callback,
                                         ads::VideoAdFreeProductLocationType locationType) override;
  void DeclineVideoAdFreeProduct(AnswerCallback<ads::DeclineVideoAdFreeProductAnswer> callback,
                                 ads::VideoAdFreeProductLocationType locationType) override;
  void ValidateTutorialDisplay(AnswerCallback<ValidateTutorialDisplayAnswer> callback,
                               protocol::GameVariant variant) override;
  void GetFriends(RequestCallback callback) override;
  // The task twin of `GetFriends`: it gives a record, where the callback version hands over the
  // raw exchange.
  Task<Result<users::FriendsJson>> GetFriendsAsync(CancellationToken cancellationToken) override;
  void AddFriend(RequestCallback callback, const std::string& uid, int64_t gameRequestId) override;
  Task<Result<users::AddFriendJson>> AddFriendAsync(std::string uid, int64_t gameRequestId,
                                                    CancellationToken cancellationToken) override;
  void RemoveFriend(RequestCallback callback, const std::string& uid) override;
  // There are two things to test: whether the call succeeded, and then the value. An ok result
  // holding false is not an error and will pass a check for success alone.
  Task<Result<bool>> RemoveFriendAsync(std::string uid, CancellationToken cancellationToken) override;
  void RequestDeleteAccount(RequestCallback callback) override;
  // The caller supplies the user token, in contrast to the device registration calls, whose bodies
  // take it from `UserToken()`.
  void ReactivateDeletedAccount(const std::string& userToken, RequestCallback callback) override;

  // The calls of club_services.h.
  Task<Result<clubs::CreateClubAnswer>> CreateClub(std::string clubName, std::string description,
                                                   std::shared_ptr<const clubs::CoatOfArm> coa,
                                                   CancellationToken cancellationToken) override;
  // The coat of arms is text here, but a shared `CoatOfArm` in `CreateClub` and a `CoatOfArmEdit`
  // in `SaveCoatOfArms`, so each call needs its own form.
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
  // Club ids are 64 bits wide, while the user ids of the member calls are `int`; passing a club id
  // through an `int` could change it.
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
  // The record is itself a shared pointer, so there are two levels to test: the optional, which is
  // empty after a failure, and then the pointer inside it.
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
  // The callback stands before the flag here, whereas the other club calls on this road put it
  // last.
  void SetClubPrivate(AnswerCallback<clubs::SetClubPrivateAnswer> callback, bool isPrivate) override;
  // Unlike its typed neighbours it hands over the raw exchange, so the listener reads the text
  // itself.
  void GetUserClubJoinHistoryRequest(int userId, RequestCallback callback) override;

 private:
  /// Whether the text of an answer with an error status is still read as the record.
  enum class ErrorAnswer { Fails, IsRead };

  void MyInitialize() override;
  void OnErrorPopupClosed();

  // Gives its awaiter no value: the outcome travels through `callback`. The request, the callback
  // and the token are taken by value so that they stay alive while the tries are under way.
  Task<> RunRequest(HttpRequest request, RequestCallback callback, CancellationToken token);
  // Takes no token, so a caller cannot cancel a single call, though `WebCallback` drops the answer
  // once its owner has ended. The body is finished text, built before this is called.
  void Send(std::string_view area, std::string_view name, const std::string& body, RequestCallback callback);
  // The views and the body are borrowed, so they must stay alive while the task may use them.
  // Awaiting the call in the same expression that builds the body is enough.
  Task<Result<std::string>> Post(std::string_view area, std::string_view name, const std::string& body,
                                 CancellationToken token);

  /// The end of a typed call on the callback road (calls/reading.h). `read` makes the record of a text, or throws.
  template <class T, class Read>
  RequestCallback Reading(AnswerCallback<T> callback, ErrorAnswer errorAnswer, Read read);
  // The form without a reader of its own. With the default `Fails`, the text of an answer with an
  // error status is not read as a record; pass `IsRead` for a service that puts a record in such
  // answers.
  template <class T>
  RequestCallback Reading(AnswerCallback<T> callback, ErrorAnswer errorAnswer = ErrorAnswer::Fails);
  /// Runs `read` on the answer's text when there is one to read, and reports what went wrong.
  void ReadAnswer(const HttpExchange& request, ErrorAnswer errorAnswer, const Function<void(const std::string&)>& read);

  // Optional, like the two members below it: test it before use, since a project that binds none
  // leaves it empty.
  InjectOptional<signin::IChangeLoginController> changeLoginController_;
  InjectOptional<game::IQuitGameProvider> quitGameProvider_;
  // When it is absent the sign-in calls still go out, with an empty partner token or default Apple
  // data.
  InjectOptional<IPartnerCredentials> partners_;
  // Not optional, in contrast to those above: the component counts on it being bound.
  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<IWebserviceErrorPopup> webserviceErrorPopup_;
  // The transport's `Post` comes in two forms, and the one without a count makes a single try, so
  // leaving the count out silently changes how hard a call tries.
  Inject<ITaskWWWService> taskWWWService_;
  Inject<IServerTimeService> serverTimeService_;
  /// Outlasts the component's own lifetime, so that the calls under way hear of its end and report it.
  Lifetime calls_;
};

}  // namespace zedivi::web

#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/di/inject.h"
#include "foundation/config/config_asset.h"
#include "foundation/config/setting_keys.h"
#include "signin/facebook/facebook_status.h"

namespace zedivi::protocol {
class IIsTrumpResolver;
struct CardColor;
}  // namespace zedivi::protocol

namespace zedivi::signin {

enum class HTTPMethod { GET = 0, POST = 1, DELETE = 2 };
enum class OGActionType { AskFor = 0, Send = 1 };

/// The one way to Facebook's client, for the whole run. Failures reach the callbacks; nothing is thrown.
class FacebookWrapperAPI final : public Lifetime, public Implements<IFacebookWrapperAPI> {
 public:
  using Permissions = std::map<std::string, bool>;
  using Form = sdk::IFacebook::Form;
  using Ids = std::vector<std::string>;
  /// None when the answer's "data" is no list.
  using Friends = std::optional<std::vector<Json>>;
  /// Card ids.
  using Hand = std::vector<int>;
  using Trump = protocol::IIsTrumpResolver;

  // Settings.
  static constexpr const char* FacebookApplicationID = kFacebookApplicationIDKey;
  static constexpr char OGObjectURL[] = "OGObjectURL";
  static constexpr const char* BaseFacebookProductName = kBaseFacebookProductNameKey;

  // Permissions.
  static constexpr char USER_FRIENDS[] = "user_friends";
  static constexpr char PUBLISH_ACTIONS[] = "publish_actions";

  // Open Graph actions, and the parameters that name their objects.
  static constexpr char TAKE_DOWN_TEAM[] = "take_down";
  static constexpr char PARTICIPATE_IN[] = "participate_in";
  static constexpr char GIFT_EVENT[] = "give";
  static constexpr char WIN[] = "win";
  static constexpr char TAKE_WITH[] = "take_with";
  static constexpr char ACHIEVE[] = "achieve";
  static constexpr char GET[] = "get";
  static constexpr char PARAM_TEAM[] = "team";
  static constexpr char PARAM_EVENT[] = "event";
  static constexpr char PARAM_FREE_GIFT[] = "free_gift";
  static constexpr char PARAM_GREAT_ROUND[] = "great_round";
  static constexpr char PARAM_EVEN_REWARD[] = "event_reward";
  static constexpr char PARAM_CARDCOMBINATION[] = "combination_of_cards";
  static constexpr char PARAM_KAPOW[] = "kapow";
  static constexpr char PARAM_LEAGUE[] = "league_notification";

  static constexpr int FREEGIFT_EVENT = 1;
  static constexpr int FREEGIFT_LEAGUE = 2;
  static constexpr int FREEGIFT_SHARE_REWARD = 3;

  // The session.
  FacebookStatus CurrentFacebookStatus() const override { return FacebookStatus::CreateFacebookStatus(); }
  /// Ends in `OnInitCompleted`. It does not ask whether that has been done before.
  void FBInit();
  /// `permissions` are joined by commas. Shows nothing when the session already has them all.
  void LogInIfNeeded(const std::string& permissions, FacebookDelegate callback);
  void FBLogout();
  /// Fetched once, and again after each log-in.
  void GetPermissions(web::WebCallback<Permissions> callback);
  bool HasPermission(const std::string& wantedPermission) const;
  /// The first page only.
  void GetFacebookFriends(web::WebCallback<Friends> callback);

  // Requests and dialogs.
  /// The callback gets the status as it was when the request left.
  void FBAPIRequest(const std::string& request, HTTPMethod method, const Form& data, FacebookDelegate callback);
  /// Ends in `OnAPIRequestCompleted`.
  void FBAPIRequest(const std::string& request, HTTPMethod method, const Form& data);
  /// Posts an action, after a log-in that may publish. Without one, the callback gets an error.
  void FBGraphObject(const std::string& graph, Form data, FacebookDelegate callBack);
  void FBGraphObject(const std::string& graph, Form data, Lifetime& owner, StoryCallback callBack) override {
    FBGraphObject(graph, std::move(data), FacebookDelegate(owner, std::move(callBack)));
  }
  void FBFeedShare(std::string link, std::string name, std::string caption, std::string description,
                   std::string picture, web::WebCallback<> callback);
  void FBAppRequest(std::string message, Ids to, std::vector<Json> filters, Ids excludeIds,
                    std::optional<int> maxRecipients, std::string data, std::string title, FacebookDelegate callback);
  /// The filtered dialog takes no recipients: `to` is not passed on.
  void FBAppRequest(std::string message, OGActionType actionType, std::string objectId, Ids to,
                    std::vector<Json> filters, Ids excludeIds, std::optional<int> maxRecipients, std::string data,
                    std::string title, FacebookDelegate callback);
  void FBAppRequest(std::string message, OGActionType actionType, std::string objectId, Ids to, std::string data,
                    std::string title, FacebookDelegate callback);
  void FBDeepLink(FacebookDelegate callback);

  // The addresses of what a player shares.
  std::string Kapow(int variant, const Hand& startingHand, const Trump& isTrumpResolver) const;
  std::string CardCombinationWithScore(int variant, int score, const Hand& startingHand,
                                       const Trump& isTrumpResolver) const;
  std::string Team(int variant, int score, const std::string& player1, const std::string& player2,
                   const std::string& player3, const std::string& player4, const Hand& startingHand,
                   const Trump& isTrumpResolver) const;
  std::string GreatRound(int variant, int score, const Hand& hand, const Trump& isTrumpResolver) const;
  std::string FreeGift(int nbChips, const std::string& userId, int64_t eventId, int giftType) const override;
  std::string FreeGift(int nbChips, const std::string& userId, int64_t eventId, bool isLeagueGift) const;
  std::string EventReward(int nbChips, const std::string& userId, int64_t eventId, int userRank,
                          int groupSize) const override;
  std::string LeaguePromotion(const std::string& userId, int userRank, int leagueId) const;
  std::string LeaguePeriodBestPlayer(const std::string& userId, int userRank, int leagueId) const;

  /// As in "7H,JST": rank, suit, and a T for a trump.
  static std::string GetShareHandStringWithId(const Hand& hand, const Trump& isTrumpResolver);
  static int GetHandRiskLevelWithId(int variant, const Hand& hand, const Trump& isTrumpResolver);
  static Hand SortCards(const Hand& cardToSort, const Trump& isTrumpResolver);
  static std::vector<const protocol::CardColor*> GetColors(const Hand& cards);

  AbstractConfigAsset* config = &MainConfig();
  FacebookStatusEvent OnInitCompleted;
  FacebookRequestEvent OnLoginCompleted;
  FacebookRequestEvent OnAPIRequestCompleted;
  FacebookHideGameEvent OnHideGame;

 private:
  using Answer = sdk::IFacebook::Answer;

  static sdk::IFacebook::Access GetLoginMethod(const std::string& permissions);
  static sdk::IFacebook::RequestType ConvertActionType(OGActionType actionType);

  Task<> InitCompleted(Task<> initialisation);
  void HideGame(bool isGameShown) const { OnHideGame.Invoke(isGameShown); }
  bool HasAll(const Ids& wanted) const;
  void LogIn(const std::string& permissions, Ids wanted, FacebookDelegate callback);
  /// The library's two log-ins, each asking for the given permissions.
  void LoginWithReadPermissionsDelegate(Ids permissions, FacebookDelegate completion);
  void LoginWithPublishPermissionsDelegate(Ids permissions, FacebookDelegate completion);
  void RequestFacebookPermissions(FacebookDelegate callback, FacebookAPIResult result);
  /// Hands an answer to the callback, with the status of that moment.
  void Deliver(Answer answer, FacebookDelegate callback);

  Permissions facebookPermission_;
  bool hasRequestedPermissionOnce_ = false;
  /// Handed to a friends callback when the answer holds no friends' list.
  const Friends emptyList_ = std::vector<Json>();
};

/// How strong a dealt hand is, by its points.
struct ERiskHand {
  static constexpr int POINT_RISKY_HAND_MAX = 30;
  static constexpr int POINT_FEEBLE_HAND_MAX = 55;
  static constexpr int POINT_MIDDLE_HAND_MAX = 75;
  static constexpr int POINT_STRONG_HAND_MIN = 75;
  static constexpr int ID_RISKY_HAND = 4;
  static constexpr int ID_FEEBLE_HAND = 3;
  static constexpr int ID_MIDDLE_HAND = 2;
  static constexpr int ID_STRONG_HAND = 1;

  static int GetZediviRiskHand(int handPoint);
  static int GetCoincheRiskHand(int handPoint) { return GetZediviRiskHand(handPoint); }

  std::string Name;
  int PointValue = 0;
  int Id = 0;
};

}  // namespace zedivi::signin

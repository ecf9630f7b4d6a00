#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "animbind/friend_invitation_exposer_controller.h"
#include "animbind/friend_invitations_panel_controller.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll/scroll_view.h"
#include "engine/io/json.h"
#include "foundation/components/component_disposable.h"
#include "foundation/config/config_asset.h"
#include "foundation/result/result.h"
#include "foundation/streams/lobby_contracts.h"
#include "lists/collection_managers.h"
#include "lists/dismiss_scroll.h"
#include "social/records/facebook_friend.h"
#include "ui/kit.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/user_avatar.h"
#include "users/avatars/users_avatar_service.h"
#include "users/friends_records.h"
#include "users/users_information_service.h"
#include "web/web_callback.h"

// The friend requests tab of the message center: the requests that other players sent, then the social network's
// friends suggested for an invitation, each answered by its row.

namespace zedivi::users {
struct IFriendsService;
}

namespace zedivi::social {

class CanvasMessagesCenterScript;

enum class FriendInvitationEnum { Classic = 1, Suggested = 2 };

struct FriendInvitation {
  /// A request from another player.
  explicit FriendInvitation(const users::FriendInvitationJson& json);
  /// A social network's friend, from its description.
  explicit FriendInvitation(const Json& suggestion);
  explicit FriendInvitation(FriendInvitationEnum kind) : FriendInvitationType(kind) {}

  void SetComplete(bool accepted) {
    IsAvailable = false;
    IsAccepted = accepted;
  }

  FriendInvitationEnum FriendInvitationType;
  std::string Uid;
  bool IsAvailable = true;
  bool IsAccepted = false;
  std::optional<FacebookFriend> FbFriend;
};

using FriendInvitationPtr = std::shared_ptr<FriendInvitation>;

class FriendInvitationExposer;
/// A row, all the row views in the order in which they stand, and a row with its place among them: the events of the
/// tab's lists.
using FriendInvitationExposerEvent = lists::RowEvent<FriendInvitationExposer>;
using FriendInvitationTabExposerEvent = lists::RowsEvent<FriendInvitationExposer>;
using FriendInvitationExposerIntEvent = lists::RowIndexEvent<FriendInvitationExposer>;

/// One row of the tab, bound again to whichever request the list gives it.
class FriendInvitationExposer final : public ComponentDisposable, public lists::IExposeTransform {
 public:
  void SetExposedFriendInvitation(FriendInvitationPtr invitation, int index);
  const FriendInvitationPtr& GetExposedFriendInvitation() const { return currentExposedFriendInvitationInformation_; }
  void FriendInvitationClickedAccepted() { sendFriendInvitationAccepted.Invoke(*this); }
  void FriendInvitationClickedDeclined() { sendFriendInvitationDeclined.Invoke(*this); }
  /// Plays the answer, then calls back with the row; a second call before the end changes nothing.
  void LaunchAnimation(Function<void(FriendInvitationExposer&)> callback);
  /// The end of the answer's movement, and of the row's filling.
  void EndAnimationHandler();
  void ClickOnPicture();
  bool IsActiveAndNotDestroyed() const { return !isDestroyed && IsActiveAndEnabled(); }

  bool IsAnimationOver = false;
  AbstractConfigAsset* config = &MainConfig();
  /// The row's graph: its kind's look, its colour and the answer's movement.
  Ref<animbind::FriendInvitationExposerControllerReceiver> animatorReceiver;
  Ref<Shape> background;
  Ref<ui::UserAvatarExposer> imageGiver;
  Ref<Text> textName, textReward;
  Ref<ui::KitButton> acceptButton, declineButton;
  /// What the answer shows over the row: accepted or declined.
  Ref<Node> acceptTransform, declineTransform;
  /// The sponsorship's explanation, which a suggestion's picture shows.
  Ref<ui::PopupConfig> sponsorshipBenefitsInfoPopup;
  FriendInvitationExposerEvent sendFriendInvitationAccepted, sendFriendInvitationDeclined;
  Event<std::string> showProfile;

 private:
  void MyInitialize() override;
  void OnEnabled() override { ResetAnimator(); }
  void OnDisabled() override;
  void ResetAnimator();

  Inject<ui::IPopupManager> popupManager_;
  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<users::IUsersAvatarService> usersAvatarService_;
  Inject<users::ISingleUserUpdatedStream> singleUserUpdatedStream_;
  Inject<users::IAvatarSpriteInfoStream> avatarSpriteUpdatedStream_;
  FriendInvitationPtr currentExposedFriendInvitationInformation_;
  int currentFriendInvitationIndex_ = 0;
  Function<void(FriendInvitationExposer&)> callBackAfterAnimation_;
};

/// The requests behind the tab's few row views, side by side: each view that a scroll moves to an end is given the
/// request of its new place, and the content is as wide as all the rows.
class FriendInvitationsManagerList final
    : public lists::ARefillableDismissibleCollectionManagerScript<FriendInvitationExposer, FriendInvitation> {
 public:
  /// The row views that show a request, in their first order.
  std::vector<Ref<FriendInvitationExposer>> LiveRows() const;
  /// A row view added as the window widened, after the others, and its first place.
  void KeepAddedView(FriendInvitationExposer& view, Vec2 firstPlace);

 private:
  void ApplyConversion(FriendInvitationExposer& view, int index) override;
};

/// Takes answered rows out of the tab, one at a time: the row rises out of it, and the rows after it glide one after
/// the other into the gap. Those answered meanwhile wait, the latest first.
class FriendInvitationsDismissableList final
    : public lists::AQueuedDismissScript<FriendInvitationExposer, FriendInvitationPtr, FriendInvitationsManagerList> {
 private:
  void ViewAdded(FriendInvitationExposer& view, Vec2 firstPlace) override;
  FriendInvitationPtr ModelOf(const FriendInvitationExposer& row) const override {
    return row.GetExposedFriendInvitation();
  }
};

/// The social network's app requests, which the answer to a friend request may still name; the lobby gives its
/// wrapper's form.
struct ISocialAppRequests {
  virtual ~ISocialAppRequests() = default;
  /// Deletes the request; `done` gets the network's raw answer, and is not called once `owner` has ended.
  virtual void DeleteAppRequest(Lifetime& owner, const std::string& id, Function<void(std::string)> done) = 0;
};

/// The tab: it fetches the requests, sends each answer, and lets the answered rows go once every answer is in.
class FriendInvitationsPanelScript final : public ComponentDisposable {
 public:
  static constexpr int maskDismiss = 3;
  /// The answer of a reply that says the player has as many friends as allowed.
  static constexpr int kMaxBuddiesError = 2;

  /// What a reply's answer says.
  enum class ReplyOutcome { Recorded, MaxBuddies, TechnicalError };
  static ReplyOutcome ReadReply(const std::optional<users::ReplyFriendInvitationAnswer>& answer);

  static bool FuncClassic(const FriendInvitationPtr& each) {
    return each->FriendInvitationType == FriendInvitationEnum::Classic;
  }
  static bool FuncClassicAndAvailable(const FriendInvitationPtr& each) {
    return FuncClassic(each) && each->IsAvailable;
  }
  static bool FuncSuggested(const FriendInvitationPtr& each) {
    return each->FriendInvitationType == FriendInvitationEnum::Suggested;
  }
  static bool FuncSuggestedAndAvailable(const FriendInvitationPtr& each) {
    return FuncSuggested(each) && each->IsAvailable;
  }
  static bool PredicateIsFriendInvitationComplete(const FriendInvitationPtr& each) { return !each->IsAvailable; }
  /// A row gone meanwhile has nothing left to play.
  static bool PredicateIsFriendInvitationAnimationComplete(const Ref<FriendInvitationExposer>& row) {
    return !row || row->IsAnimationOver;
  }

  void GetMessages();
  /// Lists a fetch's requests, or says that it failed, then asks for the suggestions.
  void ReceiveFriendInvitations(const Result<users::FriendsJson>& answer);
  /// Takes the requests that the scene fetched before the center was built, once an answer has come.
  void Adopt(std::vector<FriendInvitationPtr> invitations, bool answered);
  void ReceiveFriendSuggestions(const std::vector<Json>& suggestions);
  void ReceiveAcceptFriendInvitation(FriendInvitationExposer& row);
  void ReceiveDeclineFriendInvitation(FriendInvitationExposer& row);
  void ResetFriendInvitationsList();
  /// The profile of a friend request's sender.
  void ShowProfile(const std::string& uid) { showProfile.Invoke(uid); }
  void ShowFriendInvitationSuggestionInfo() { onFriendInvitationsSuggestionInfo.Invoke(); }
  void ShowPopup(ui::PopupConfig& popup);

  Ref<CanvasMessagesCenterScript> canvasMessagesCenter;
  Ref<FriendInvitationsManagerList> managerFriendInvitationsList;
  Ref<FriendInvitationsDismissableList> friendInvitationsDismissableList;
  /// Back at the first row whenever the tab goes.
  Ref<ScrollView> scrollRect;
  /// The list's graph, which hides it while it is filled again.
  Ref<animbind::FriendInvitationsPanelControllerReceiver> friendInvitationsPanelAnimator;
  Ref<Node> noFriendInvitationMessageDisplay;
  AbstractConfigAsset* config = &MainConfig();
  /// The player profile of that user, which the message center opens.
  Event<std::string> showProfile;
  /// Asks for the suggestions, with where to give them. Without a listener there are none.
  Event<Function<void(const std::vector<Json>&)>> requestFriendsInvitationsSuggestions;
  Event<std::string, Function<void(std::string, bool)>> sendFriendInvitationSuggestion;
  Event<std::string> declineFriendInvitationSuggestion;
  /// Asked whether the player wants notifications once a friend's request has been answered.
  Ref<IPushNotificationPermission> friendInvitationsPermissionCheck;
  /// What a suggestion brings, told by its popup.
  Event<> onFriendInvitationsSuggestionInfo;
  /// A reply refused because the player has as many friends as there may be, a reply that failed otherwise, and a
  /// fetch of the requests that failed; the scene says which popup each one shows.
  Event<> onFriendInvitationsReplyWSMaxBuddiesError, onFriendInvitationsReplyWSTechnicalError,
      onFriendInvitationsWSTechnicalError;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  Task<> RequestFriendInvitationsTask();
  void HandleAcceptFriendInvitation(std::vector<FriendInvitationPtr> invitations);
  void HandleDeclineFriendInvitation(std::vector<FriendInvitationPtr> invitations);
  /// Keeps those not answered yet, and enters them in the answered set; false when none is left.
  bool BeginAnswers(std::vector<FriendInvitationPtr>& invitations);
  void ReplyClassic(const FriendInvitation& invitation, bool accept);
  /// In the answered set, or none.
  FriendInvitationPtr FoundFriendInvitationUserId(const std::string& uid) const;
  FriendInvitationPtr FoundFriendInvitationFacebookId(const std::string& facebookId) const;
  void ParseClassicFriendInvitation(const web::HttpExchange& request, const std::string& uid, bool accept);
  void ParseSuggestedFriendInvitation(const std::string& facebookId, bool result);
  /// An app request that a recorded answer names, on the social network of a player signed in there.
  void ConsumeAppRequest(const users::ReplyFriendInvitationAnswer& answer);
  void CheckAllFriendInvitationsAnswer();
  void AnimationFriendExposerOver(FriendInvitationExposer* row);
  void UpdateCounts();

  Inject<users::IFriendsService> friendsService_;
  InjectOptional<ISocialAppRequests> appRequests_;
  std::vector<FriendInvitationPtr> allFriendInvitations_;
  std::vector<FriendInvitationPtr> allDismissedFriendInvitations_;
  std::vector<Ref<FriendInvitationExposer>> concerned_;
  bool held_ = false, animating_ = false;
};

/// Builds the tab in the message center's content, and binds it.
FriendInvitationsPanelScript& BuildFriendInvitationsTab(Node& content);

}  // namespace zedivi::social

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "animbind/friend_invitation_exposer_controller.h"
#include "animbind/friend_invitations_panel_controller.h"
#include "engine/canvas/canvas.h"
#include "engine/io/json.h"
#include "foundation/components/component_disposable.h"
#include "foundation/config/config_asset.h"
#include "foundation/result/result.h"
#include "lists/item_async_list.h"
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

/// One row of the tab, bound again to whichever request the list gives it.
class FriendInvitationExposer final : public ComponentDisposable {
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
  Event<FriendInvitationExposer&> sendFriendInvitationAccepted, sendFriendInvitationDeclined;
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

class FriendInvitationsManagerList final
    : public lists::ItemAsyncList<FriendInvitationExposer, FriendInvitationPtr, lists::NoConfig, lists::NoConfig> {
 public:
  void ResetAllItems(std::vector<FriendInvitationPtr> invitations) { RepopulateList(std::move(invitations)); }
  void RemoveItem(const FriendInvitationPtr& invitation);
  std::vector<Ref<FriendInvitationExposer>> LiveRows() const;

 private:
  void PrepareRepopulateListConfig(const lists::NoConfig&, const std::vector<FriendInvitationPtr>&) override {}
  void CallUpdateViewFunction(Holder& view, CancellationToken token) override {
    StartUpdate(view.ItemIndex, *view.Exposer, {}, token);
  }
};

/// Slides answered rows out, one at a time; those that come meanwhile wait, the latest first.
class FriendInvitationsDismissableList final : public ComponentDisposable {
 public:
  static constexpr Seconds kSwipeTime{0.28};

  std::vector<Ref<FriendInvitationExposer>> GetAllConcerned(const std::vector<FriendInvitationPtr>& invitations) const;
  void Dismiss(FriendInvitationExposer& row);

  Ref<FriendInvitationsManagerList> list;

 private:
  void OnEnabled() override;
  Task<> DismissRoutine(Ref<FriendInvitationExposer> row, FriendInvitationPtr invitation);

  bool isDismissing_ = false;
  std::vector<Ref<FriendInvitationExposer>> nextToDismiss_;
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

  void GetMessages();
  /// Lists a fetch's requests, or says that it failed, then asks for the suggestions.
  void ReceiveFriendInvitations(const Result<users::FriendsJson>& answer);
  /// Takes the requests that the scene fetched before the center was built, once an answer has come.
  void Adopt(std::vector<FriendInvitationPtr> invitations, bool answered);
  void ReceiveFriendSuggestions(std::vector<Json> suggestions);
  void ReceiveAcceptFriendInvitation(FriendInvitationExposer& row);
  void ReceiveDeclineFriendInvitation(FriendInvitationExposer& row);
  void ResetFriendInvitationsList();
  void ShowProfile(const std::string& uid) { showProfile.Invoke(uid); }

  Ref<CanvasMessagesCenterScript> canvasMessagesCenter;
  Ref<FriendInvitationsManagerList> managerFriendInvitationsList;
  Ref<FriendInvitationsDismissableList> friendInvitationsDismissableList;
  /// The list's graph, which hides it while it is filled again.
  Ref<animbind::FriendInvitationsPanelControllerReceiver> friendInvitationsPanelAnimator;
  Ref<Node> noFriendInvitationMessageDisplay;
  Ref<ui::PopupConfig> popupMaxBuddies, popupReplyTechnicalError, popupTechnicalError;
  AbstractConfigAsset* config = &MainConfig();
  Event<std::string> showProfile;
  /// Asks for the suggestions, with where to give them. Without a listener there are none.
  Event<Function<void(std::vector<Json>)>> requestFriendsInvitationsSuggestions;
  Event<std::string, Function<void(std::string, bool)>> sendFriendInvitationSuggestion;
  Event<std::string> declineFriendInvitationSuggestion;
  Event<> friendInvitationsPermissionCheck;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  Task<> RequestFriendInvitationsTask();
  void HandleAnswer(std::vector<FriendInvitationPtr> invitations, bool accept);
  void ParseClassicFriendInvitation(const web::Answer<users::ReplyFriendInvitationAnswer>& answer,
                                    const std::string& uid, bool accept);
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

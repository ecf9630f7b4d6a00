#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "animbind/send_gifts_canvas_controller.h"
#include "animbind/send_gifts_menu_controller.h"
#include "engine/canvas/scroll/scroll_view.h"
#include "foundation/components/component_disposable.h"
#include "foundation/config/config_asset.h"
#include "foundation/result/result.h"
#include "lists/collection_managers.h"
#include "lists/dismiss_scroll.h"
#include "social/records/send_gifts_records.h"
#include "ui/kit.h"
#include "ui/screen_host.h"
#include "ui/widgets/spinner.h"
#include "ui/widgets/user_avatar.h"
#include "users/avatars/users_avatar_service.h"
#include "users/users_information_service.h"
#include "web/web_callback.h"

// The screen that sends free gifts: the players who may receive one now, all chosen at first.

namespace zedivi::social {

/// The players of a "GetGiftUsers" answer, in the order shown; an unreadable list is the error.
Result<std::vector<GiftUserPtr>> ReadGiftUsers(const Result<std::string>& answer);

struct IGiftsService;

class GiftUserExposer;
class GiftUserGroupExposer;
/// A column, all the column views in the order in which they stand, and a column with its place among them: the
/// events of the recipients' lists.
using DismissSendGiftDismissEvent = lists::RowEvent<GiftUserGroupExposer>;
using DismissSendGiftArrayDismissEvent = lists::RowsEvent<GiftUserGroupExposer>;
using DismissSendGiftDismissAtPositionEvent = lists::RowIndexEvent<GiftUserGroupExposer>;

/// One recipient, with its check mark.
class GiftUserExposer final : public ComponentDisposable, public lists::IExposeTransform {
 public:
  /// A recipient's row.
  using GiftUserExposerEvent = Event<GiftUserExposer&>;

  void SetGiftUser(GiftUserPtr user);
  const GiftUserPtr& ExposedGiftUser() const { return exposedGiftUser_; }
  /// Redraws the check mark from the recipient's selection.
  void SetSelected();
  bool Active() const { return GetNode().IsActiveSelf(); }
  void SetActive(bool active) { GetNode().SetActive(active); }

  Ref<Text> Name;
  Ref<ui::UserAvatarExposer> Avatar;
  Ref<Node> Checked, Unchecked;
  /// Hidden whenever a recipient is shown.
  Ref<Node> StatusIcon;
  GiftUserExposerEvent clicked;

 private:
  void MyInitialize() override;

  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<users::IUsersAvatarService> usersAvatarService_;
  Inject<users::ISingleUserUpdatedStream> singleUserUpdatedStream_;
  Inject<users::IAvatarSpriteInfoStream> avatarSpriteInfoUpdatedStream_;
  GiftUserPtr exposedGiftUser_;
};

/// The recipients of one column, in the order shown: a stretch of the screen's recipients.
using GiftUserGroup = std::span<const GiftUserPtr>;

/// Up to three recipients, one above the other: one column of the list.
class GiftUserGroupExposer final : public Component, public lists::IExposeTransform {
 public:
  void SetGroup(std::shared_ptr<const GiftUserGroup> group);
  GiftUserGroup ExposedGiftUserGroup() const {
    return exposedGiftUserGroup_ ? *exposedGiftUserGroup_ : GiftUserGroup();
  }
  void HandleGiftUserExposerClicked(GiftUserExposer& row) { giftUserExposerClicked.Invoke(row); }
  bool Active() const { return GetNode().IsActiveSelf(); }
  void SetActive(bool active) { GetNode().SetActive(active); }

  std::vector<Ref<GiftUserExposer>> GiftUserExposerList;
  GiftUserExposer::GiftUserExposerEvent giftUserExposerClicked;

 private:
  /// The column's model itself, which keeps the recipients that it points into.
  std::shared_ptr<const GiftUserGroup> exposedGiftUserGroup_;
};

/// The views of the recipients' columns, which glide in as the columns are added.
class DismissSendGiftListDismiss final : public lists::ADismissScript<GiftUserGroupExposer> {
 public:
  const Views& GetItems() const { return items; }
  /// Every column hidden, in its first place and order.
  void ResetItems();

 private:
  void OnStart() override;
  void ViewAdded(GiftUserGroupExposer& view, Vec2 firstPlace) override;

  /// Each column view's place, and their order, as the list started, and of each added since.
  std::vector<Vec2> initialPos_;
  Views initialOrder_;
};

/// The recipients' columns behind the few column views, side by side; the content is as wide as all the columns.
class DismissSendGiftListManager final
    : public lists::ASizedDismissibleCollectionManagerScript<GiftUserGroupExposer, GiftUserGroup> {
 public:
  /// No column, and the views shown again from the first.
  void ResetItems();
  /// Every check mark in sight, again.
  void UpdateChecks(const std::vector<Ref<GiftUserGroupExposer>>& views);
  /// How often a column view was given recipients other than those it showed.
  uint64_t Binds() const { return binds_; }

 private:
  void ApplyConversion(GiftUserGroupExposer& view, int index) override;

  uint64_t binds_ = 0;
};

/// The send button: its look says what a press does.
class SendGiftsMenuScript final : public Component {
 public:
  enum class SendGiftMenuState { SendGiftOff = 0, SendGiftOn = 1, NoFriendOn = 2, NoFacebookOn = 3 };

  void SetMenuState(SendGiftMenuState state);

  Ref<ui::KitButton> SendGiftsButton;
  Ref<Text> SendGiftsIcon, SendGiftsText;
  std::string SendGiftTextKey, NoFriendTextKey, NoFacebookTextKey;
  /// Pictograms.
  const char* SendGiftsActiveSprite = "";
  const char* SendGiftsInactiveSprite = "";
  const char* NoFriendIconSprite = "";
  const char* NoFacebookIconSprite = "";
  Color SendGiftsActiveColor, SendGiftsInactiveColor;
};

class SendGiftsScript final : public ComponentDisposable {
 public:
  using SendGiftMenuState = SendGiftsMenuScript::SendGiftMenuState;
  static constexpr int MaxBatchSendGifts = 25;

  /// Also while the screen is closed, to learn whether gifts can be sent.
  void Init();
  void GetGiftUsers();
  /// Whether the social network's friends may be read, which changes nothing: the list is fetched.
  void FacebookPermissionsAnswer(bool granted) { GetGiftUsers(); }
  /// A recipients' list is loaded.
  bool FriendsRetrieved() const { return friends_ != nullptr; }
  void HandleUserClicked(GiftUserExposer& row);
  void HandleSelectAll();
  void HandleSend();
  void Open() { GetNode().SetActive(true); }
  /// Starts the closing's movement, whose end deactivates the screen; a screen that its graph has not shown yet (the
  /// back key in the frame that opens it) closes at once.
  void CloseSendGiftsRequest();
  void CloseComplete() { GetNode().SetActive(false); }
  void ActivateMenu(SendGiftMenuState state);

  AbstractConfigAsset* Config = &MainConfig();
  Ref<DismissSendGiftListManager> SendGiftListManager;
  Ref<DismissSendGiftListDismiss> SendGiftListDismiss;
  Ref<Node> SendGiftList;
  /// Its `ShowMenu` shows the bottom menu.
  Ref<animbind::SendGiftsMenuControllerReceiver> MenuAnimator;
  Ref<SendGiftsMenuScript> Menu;
  Ref<Node> SelectAllSelectedIcon, SelectAllUnselectedIcon;
  Ref<Node> NoGiftUserMessage;
  /// Hidden whenever the screen opens or shows a list.
  Ref<Node> NoFriendContainer, NoFacebookContainer;
  Ref<ui::KitButton> baseButtonScale, baseButtonSend, baseSelectAll;
  Ref<ui::FullscreenPopupScript> fullscreenPopupScript;
  Ref<animbind::SendGiftsCanvasControllerReceiver> animatorSendGiftsReceiver;
  /// Answered with whether the social network's friends may be read; without a listener the list is fetched at once.
  Event<Function<void(bool)>> checkFriendsPermission;
  Event<int> OnGetGiftUsers;
  Event<bool> SendGiftsPossible;
  /// A press with nobody to send to. Without a listener that button is not offered.
  Event<> WantMoreFriend;
  Event<> CheckIOSPushNotification;
  /// The players behind social network ids, then a call back: the web service's `UidsUsersInfoCallbackEvent`.
  Event<std::vector<std::string>, web::WebCallback<>> GetUidsWithFbIds;

 private:
  void MyInitialize() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Clean();
  Task<> HandleGetGiftUsersAsync();
  void ShowNoGiftsToSend();
  /// The bottom menu, once there is something to say in it.
  void ShowMenu();
  void ShowAllFriends();
  Task<> FillColumns();
  void RefreshSelectAll();
  int SelectedCount() const;
  Task<> SendGiftsTask(CancellationToken token);

  Inject<IGiftsService> webservice_;
  Inject<ui::SpinnerScript> spinnerTopMost_{ui::kSpinnerTopMost};
  /// Shared with the columns, which point into it.
  std::shared_ptr<const std::vector<GiftUserPtr>> friends_;
  std::vector<SendGiftsUsers> sendGiftMessage_;
  CancellationSource sendGiftsCancellationTokenSource_;
};

/// The screen's face in the scene from its start. Until the screen is first opened it answers on its own whether gifts
/// can be sent; then the screen answers, and its events come out here.
class SendGiftsEntryScript final : public ComponentDisposable {
 public:
  /// Also while the screen is closed, to learn whether gifts can be sent.
  void Init();
  /// Builds the screen at the first opening.
  void Open() const { panel.Open(); }

  AbstractConfigAsset* Config = &MainConfig();
  ui::LazyPanel panel;
  /// Set as the screen is built.
  Ref<SendGiftsScript> screen;
  Event<bool> SendGiftsPossible;
  /// A press with nobody to send to. Without a listener at the screen's building that button is not offered.
  Event<> WantMoreFriend;
  Event<> CheckIOSPushNotification;
  /// The screen's question whether the social network's friends may be read, if it has a listener at the building.
  Event<Function<void(bool)>> checkFriendsPermission;

 private:
  Task<> AskSendGiftsPossible();

  Inject<IGiftsService> webservice_;
};

/// Adds "SendGifts", a full-size panel of the host, closed at first and built at its first opening.
SendGiftsEntryScript& InstallSendGifts(ui::ScreenHost& host);

}  // namespace zedivi::social

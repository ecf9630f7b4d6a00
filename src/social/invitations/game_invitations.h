#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/components/component_disposable.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/lobby_contracts.h"
#include "lists/item_async_list.h"
#include "social/gift_services.h"
#include "social/invitations/fix_and_reset_scroll_rect.h"
#include "social/invitations/game_invitation_data.h"
#include "ui/kit.h"
#include "ui/popups/popup_manager.h"
#include "ui/screen_host.h"
#include "ui/widgets/spinner.h"
#include "ui/widgets/user_avatar.h"
#include "users/avatars/users_avatar_service.h"
#include "users/profile_requests.h"
#include "users/users_information_service.h"
#include "web/web_callback.h"

namespace zedivi::ui {
class ScreenHost;
class FullscreenPopupScript;
}  // namespace zedivi::ui

// The friends' invitations to a seat in their private rooms: a count on the top menu, and the panel that lists them.

namespace zedivi::social {

/// The top menu's count of invitations, where the panel finds it.
inline constexpr char kInvitationsBadgeRoot[] = "LobbyMenuTop/GameInvites/Root";
inline constexpr char kInvitationsBadgeText[] = "LobbyMenuTop/GameInvites/InvitationText";

struct IGameInvitationsService {
  virtual ~IGameInvitationsService() = default;
  virtual void ReceiveInvitationData(std::vector<GameInvitationData> invites) = 0;
  virtual void AcceptInvitation(int index, GameInvitationData data) = 0;
  virtual void RequestDismissInvitation(int index, GameInvitationData data) = 0;
};

/// A variant's picture on a row.
struct VariantsIcons {
  int Variant = 0;
  Ref<Node> Image;
};

/// One invitation: who, to which game, and the three answers. Bound to one invitation at a time.
class GameInvitationListItemExposer final : public Component, public lists::IGetRootRectTransform {
 public:
  Node& RootRectTransform() const override { return *root; }
  void SetGameInvitationData(int index, GameInvitationData data);
  /// Shows only the picture of that variant.
  void SetIconAndText(int gameVariant);
  void SetPlayerName(const std::string& userName);
  /// Shows the name now and at each later news of that user, until cancelled or bound again.
  Task<> UserInfoReceived(std::string uid, users::UserInformationPtr user,
                          Ref<users::ISingleUserUpdatedStream> userUpdated, CancellationToken token);
  /// The same for the picture.
  Task<> AvatarReceived(std::string uid, users::AvatarSpriteInfoPtr avatar,
                        Ref<users::IAvatarSpriteInfoStream> avatarUpdated, CancellationToken token);
  // Each ends at the next click of its button.
  Task<Unit> OnDismissAsync(CancellationToken token) { return dismissButton->Clicked().NextAsync(std::move(token)); }
  Task<Unit> OnAcceptAsync(CancellationToken token) { return acceptButton->Clicked().NextAsync(std::move(token)); }
  Task<Unit> OnShowProfileAsync(CancellationToken token) {
    return profileButton->Clicked().NextAsync(std::move(token));
  }
  void CancelUserInfo() { userInfoCancellationToken_.reset(); }
  void CancelAvatar() { avatarCancellationToken_.reset(); }

  Ref<Node> root;
  Ref<Text> playerName;
  Ref<ui::UserAvatarExposer> playerImage;
  Ref<ui::KitButton> dismissButton, acceptButton, profileButton;
  std::vector<VariantsIcons> variantIcons;
  std::optional<GameInvitationData> data;

 private:
  void OnDisabled() override;
  void OnDestroyed() override { OnDisabled(); }

  std::unique_ptr<CancellationSource> userInfoCancellationToken_, avatarCancellationToken_;
};

/// The pending invitations, from the first. The rows are filled by the function of the factory below.
class GameInvitationItemList final
    : public lists::ItemAsyncList<GameInvitationListItemExposer, GameInvitationData, std::optional<int>, bool> {
 public:
  /// Set while the panel slides: the rows keep their places, and are laid out again for a new size once it ends.
  void SetUserAnimation(bool running) { userAnimation_ = running; }
  bool IsUserAnimationRunning() const { return userAnimation_; }

  /// The row that every invitation is shown in.
  lists::ViewTemplate itemTemplate;

 private:
  void PrepareRepopulateListConfig(const std::optional<int>&, const std::vector<GameInvitationData>&) override {}
  void CallUpdateViewFunction(Holder& view, CancellationToken token) override {
    StartUpdate(view.ItemIndex, *view.Exposer, false, token);
  }
  void RebuildLayoutDueToScrollViewSizeChange() override {
    if (!userAnimation_) ItemAsyncList::RebuildLayoutDueToScrollViewSizeChange();
  }

  bool userAnimation_ = false;
};

/// Makes the function that fills a row, keeps its name and picture up to date, and turns its three buttons into the
/// service's calls, until the list gives the row another invitation.
class GameInvitationsUpdateViewFactory final {
 public:
  GameInvitationItemList::UpdateFunc Create();

 private:
  Task<> UpdateView(int index, Ref<GameInvitationListItemExposer> row, GameInvitationData model,
                    CancellationToken token);

  Inject<users::IUsersAvatarService> usersAvatarService_;
  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<users::ISingleUserUpdatedStream> userUpdatedStream_;
  Inject<users::IAvatarSpriteInfoStream> avatarUpdateStream_;
  Inject<users::IWantToShowPlayerProfileSetter> showPlayerProfileSetter_;
  Inject<IGameInvitationsService> gameInvitationsService_;
};

/// The panel's parts, as built.
class CanvasGameInvitationsExposer final : public Component {
 public:
  Ref<Node> root, top, content;
  Ref<ui::KitButton> closeButton;
  Ref<ui::FullscreenPopupScript> fullscreenPopupScript;
  Ref<ui::PopupModalConfig> confirmSuppressInvitationPopup;
  /// On the list's scroll view.
  Ref<FixAndResetScrollRectScript> fixScrollRect;
};

/// The invitations' panel, built at its first opening.
struct GameInvitationsPanel {
  ui::LazyPanel panel;
};

/// The pending invitations, at most one a room, the badge's count, and the panel's opening and closing. It lives with
/// the scene's context, so that it outlives the panel's closing, and it holds the invitations from the start: the
/// panel is built at its first opening.
class GameInvitationsController final : public AbstractController, public Implements<IGameInvitationsService> {
 public:
  static constexpr Seconds kSlideTime{0.5};

  void ReceiveInvitationData(std::vector<GameInvitationData> invites) override;
  void AcceptInvitation(int index, GameInvitationData data) override;
  void RequestDismissInvitation(int index, GameInvitationData data) override;
  void DismissInvitation(int index, const GameInvitationData& data);
  Task<> ConfirmDismissInvitation(int index, GameInvitationData data);
  void RefreshInvitations();
  void RequestClose();
  /// Nothing to show, nothing opens; asked before the invitations are known, as a launch by a notification is, it
  /// waits for the next that come.
  void Open() {
    openWhenReceived_ = pending_.empty();
    if (!pending_.empty()) panel_->panel.Open();
  }
  /// The panel just built, wired to this: each enabling opens it, its close button and the back key close it.
  void Attach(CanvasGameInvitationsExposer& exposer, GameInvitationItemList& list);
  const std::vector<GameInvitationData>& Pending() const { return pending_; }
  /// The panel's list, once built.
  GameInvitationItemList& List() { return *list_; }

 private:
  void InitializeController() override;
  void ShowGameInvitations();
  /// Fills the list once it is ready, then slides the panel in.
  Task<> ShowGameInvitationsAfterInit(CancellationToken token);
  Task<> ClosingTask(CancellationToken token);
  /// Holds the list still until the handle is dropped.
  Subscription HoldListStill();

  /// Empty until the panel is built.
  Ref<CanvasGameInvitationsExposer> exposer_;
  Ref<GameInvitationItemList> list_;
  Ref<FixAndResetScrollRectScript> fixScrollRect_;
  Inject<GameInvitationsPanel> panel_;
  Inject<Node> badgeRoot_{kInvitationsBadgeRoot};
  Inject<Text> badgeText_{kInvitationsBadgeText};
  Inject<IDismissGameInviteService> webservice_;
  Inject<ui::SpinnerScript> spinnerTopMost_{ui::kSpinnerTopMost};
  /// The lobby's part that selects the room's configuration and asks for the seat.
  Inject<ILobbyPrivateRooms> lobbyLogicScript_;
  /// The variants' choice, which tells of the invitations that wait.
  Inject<ILobbyGameChoice> gameChoice_;
  Inject<ui::IPopupManager> popupManager_;
  bool openWhenReceived_ = false;
  std::vector<GameInvitationData> pending_;
  bool closing_ = false;
};

/// Adds "GameInvitations", a full-size panel of the host, built at its first opening, with its controller; and the
/// count on a button of the host's top bar, whose tap opens the panel.
void InstallGameInvitations(ui::ScreenHost& host);

/// The invitations' controller, and what fills the rows of their list, which any row can show; the lobby's installer
/// runs it.
struct GameInvitationInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::social

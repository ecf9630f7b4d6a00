#pragma once

#include <optional>
#include <set>

#include "animbind/clubs_main_animator.h"
#include "animbind/clubs_member_menu_controller.h"
#include "animbind/members_club_animator.h"
#include "animbind/my_club_animator.h"
#include "clubs/chat/kind_streams.h"
#include "clubs/club_services.h"
#include "clubs/config/config_streams.h"
#include "clubs/members/role_icons.h"
#include "clubs/my_club/contracts.h"
#include "engine/assets/sprite.h"
#include "engine/canvas/image.h"
#include "engine/canvas/shape.h"
#include "engine/canvas/text.h"
#include "engine/di/late.h"
#include "foundation/components/component_disposable.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/panel_streams.h"
#include "foundation/streams/streams.h"
#include "lists/infinite_scroll.h"
#include "lists/row_events.h"
#include "lists/simple_list.h"
#include "ui/buttons/base_buttons.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/user_avatar.h"
#include "users/avatars/users_avatar_service.h"
#include "users/lobby_user_informations.h"
#include "users/profile_requests.h"
#include "users/users_information_service.h"
#include "web/transport/server_time.h"

// The members section: the list, fetched at most once a cool-down window and patched by the club's messages, the menu
// of actions on a member, and the actions themselves.

namespace zedivi::clubs {

inline constexpr char kMembersList[] = "Clubs/MyClub/Members/List";
inline constexpr char kMembersRows[] = "Clubs/MyClub/Members/MyClubMemberExposer";
inline constexpr char kMemberMenu[] = "Clubs/MyClub/Members/MemberMenu";
inline constexpr char kLimitUp[] = "Clubs/MyClub/Members/LimitUp";
inline constexpr char kLimitDown[] = "Clubs/MyClub/Members/LimitDown";
inline constexpr char kDisbandButton[] = "Clubs/MyClub/Members/MemberMenu/Disband";
inline constexpr char kTransferButton[] = "Clubs/MyClub/Members/MemberMenu/TransferPresidency";
inline constexpr char kPromoteButton[] = "Clubs/MyClub/Members/MemberMenu/MakeDeputy";
inline constexpr char kDemoteButton[] = "Clubs/MyClub/Members/MemberMenu/DemoteDeputy";
inline constexpr char kKickButton[] = "Clubs/MyClub/Members/MemberMenu/KickFromClub";
inline constexpr char kQuitButton[] = "Clubs/MyClub/Members/MemberMenu/QuitClub";
inline constexpr char kLicenceButtonText[] = "Clubs/MyClub/Members/LicencePack/BuyButtonText";
inline constexpr char kPopupMemberActionSuccess[] = "PopupMemberActionSuccess";
inline constexpr char kPopupMemberActionFailed[] = "PopupMemberActionFailed";
inline constexpr char kPopupMemberActionToConfirm[] = "PopupMemberActionToConfirm";
inline constexpr char kPopupMemberActionForbidden[] = "PopupMemberActionForbidden";

/// Whether the viewer may act on that member.
bool MemberMenuSelectable(const ClubMember& member, const ClubMember& viewer);

// One row of the list.

class MyClubMembersExposer final : public ComponentDisposable, public lists::IExposeTransform {
 public:
  void SetMyClubMember(const ClubMember& member);
  void SetCurrentUserMember(const ClubMember& viewer);
  void UpdateUserOnlineStatus(std::shared_ptr<const std::set<std::string>> online);
  /// The name, when the information is the shown member's.
  void UpdateUsersInfo(const users::UserInformation& user);
  void UpdateUserAvatar(const users::AvatarSpriteInfo& avatar) { imageAvatar->SetAvatarInfo(avatar); }
  void SetTimeCache(float seconds) { timeCache_ = seconds; }
  void ClickUserAvatarHandler();
  void ClickMemberMenu();
  std::string CurrentUserId() const { return clubMember_ ? std::to_string(clubMember_->Uid) : ""; }

  Ref<Shape> imageBackgound;
  Ref<Image> iconRole;
  Ref<Text> textName, textRole, textScore, textLastConnected;
  /// The presence marker, which shows only while the member is online.
  Ref<Image> imageOnlineStatus;
  Sprite spriteOnline;
  /// Not shown yet: the marker of a member who is online but busy, and of one who is offline.
  Sprite spriteOnlineBusy, spriteOffline;
  /// The pictures of the menu button, tinted together.
  std::vector<Ref<Graphic>> imageMemberMenuButton;
  Ref<ui::UserAvatarExposer> imageAvatar;
  /// The menu button's tints: for a row whose menu offers the viewer something, and for one that does not.
  Color colorMemberMenuButtonSelectable, colorMemberMenuButtonNotSelectable;
  /// The background of the player's own row and of the others.
  Gradient colorBackIsMe, colorBackIsNotMe;
  /// The member's id in digits, for a member whose name and avatar have not arrived.
  Event<std::string> RequestUserInformation;
  /// The tap on the menu button, with the member and the row's node.
  Event<MemberMenuStruct> RequestMemberMenu;

 private:
  void SetEverythingToShow();
  void SetOnlineStatus(bool online);
  void ShowName(const users::UserInformationPtr& user);

  std::optional<ClubMember> clubMember_, currentUserMember_;
  std::shared_ptr<const std::set<std::string>> onlineGroupMembers_;
  float timeCache_ = 10;
  Inject<users::IUsersInformationService> users_;
  Inject<users::IUsersAvatarService> avatars_;
  Inject<users::IWantToShowPlayerProfileSetter> profile_;
  Inject<IRoleIconResolver> roleIcons_;
  Inject<web::IServerTimeService> serverTime_;
};

/// The views of the members, which it moves from one end to the other as the list scrolls; the views made so far.
class MyClubMembersListScroll final : public lists::AInfiniteScrollScript<MyClubMembersExposer>,
                                      public lists::MadeRows<MyClubMembersExposer> {
 public:
  void SetIgnoreRepositionning(bool ignore) { ignoreRepositionning = ignore; }

  /// While true, the views stay where they are.
  bool ignoreRepositionning = false;

 protected:
  bool IgnoreRepositionningTest(int) const override { return ignoreRepositionning; }
};

/// The members in their order, each moved view given the member of its place by `SetMyClubMember`.
class MyClubMembersListManager final : public lists::SimpleInfiniteScrollListBase<MyClubMembersExposer, ClubMember> {
 public:
  void SetClubMembers(std::vector<ClubMember> members) { PopulateData(std::move(members)); }

 protected:
  void SetExposerData(MyClubMembersExposer& row, const ClubMember& member) override { row.SetMyClubMember(member); }
};
/// The rows of the members, bound under `kMembersRows`.
using IMyClubMembersRows = lists::IListRows<MyClubMembersExposer>;

// The members' data.

class ClubsMembersRequestStream final : public AbstractHotStream<Unit, IClubsMembersRequestStream> {
  Observable<Unit> Describe() override;
  Inject<IMyClubOverviewSuccessStream> overviews_;
  Inject<IOpenMembersStream> openings_;
  Inject<IClubsSearchCoolDownStream> coolDowns_;
  Inject<chat::IMemberJoinedNotificationStream> joined_;
  Inject<chat::IMemberKickedNotificationStream> kicked_;
  Inject<chat::IMemberKickedByAdminNotificationStream> kickedByAdmin_;
  Inject<chat::IMemberLeftNotificationStream> left_;
  Inject<chat::IMemberKickedByLicenceUpdateNotificationStream> kickedByLicence_;
};

class ClubMembersRequestController final : public AbstractController,
                                           public Subject<MembersClubAnswer>,
                                           public Implements<IClubsMembersAnswerStream> {
 public:
  Subject<Unit> ended;

 private:
  void InitializeController() override;
  Task<> GetClubMemberTask(CancellationToken token);

  Inject<IClubsMembersRequestStream> requests_;
  Inject<IGetMyClubMembersService> service_;
};

class ClubsMembersFetchEndedStream final : public AbstractBasicStream<Unit, IClubsMembersFetchEndedStream> {
  Observable<Unit> Describe() override { return controller_->ended.AsObservable(); }
  Inject<ClubMembersRequestController> controller_;
};

class ClubsMembersRoleUpdatedStream final
    : public AbstractBasicStream<std::vector<ClubMemberUpdate>, IClubsMembersRoleUpdatedStream> {
  Observable<std::vector<ClubMemberUpdate>> Describe() override;
  Inject<chat::IMemberDemotedByAdminStream> demotedByAdmin_;
  Inject<chat::IMemberDemotedStream> demoted_;
  Inject<chat::IMemberPromotedByAdminStream> promotedByAdmin_;
  Inject<chat::IMemberPromotedStream> promoted_;
  Inject<chat::IMemberKickedByAdminStream> kickedByAdmin_;
  Inject<chat::IMemberKickedStream> kicked_;
  Inject<chat::IMemberLeftStream> left_;
  Inject<chat::IMemberJoinedStream> joined_;
  Inject<chat::IOwnershipTransferredByAdminStream> transferredByAdmin_;
  Inject<chat::IOwnershipTransferredStream> transferred_;
};

class ClubsMembersDicoStream final : public AbstractHotStream<ClubMembersDicoPtr, IClubsMembersDicoStream> {
  Observable<ClubMembersDicoPtr> Describe() override;
  Inject<IClubsMembersAnswerStream> answers_;
  Inject<IClubsMembersRoleUpdatedStream> updates_;
};

/// The player's own record in each list; one that does not hold the player gives a record of no member.
class ClubsMembersCurrentUserStream final : public AbstractBasicStream<ClubMember, IClubsMembersCurrentUserStream> {
  Observable<ClubMember> Describe() override;
  Inject<IClubsMembersDicoStream> dico_;
};

/// Orders the members for the list: the best score first, then the latest connection.
class ClubMembersListController final : public AbstractController {
  void InitializeController() override;
  Inject<IClubsMembersDicoStream> dico_;
  Inject<Late<MyClubMembersListManager>> list_{kMembersList};
};

/// Gives the rows the members' names and avatars as they come, the player's record, who is online, and the threshold
/// of a recent connection.
class ClubMembersMyClubmemberExposerController final : public AbstractController {
  void InitializeController() override;
  void Follow(IMyClubMembersRows& rows, const Observable<ClubMember>& viewer,
              const Observable<std::shared_ptr<const std::set<std::string>>>& online, const Observable<int>& coolDowns);
  Inject<users::IUserInformationsReceivedLobbyStream> userUpdates_;
  Inject<users::IUserAvatarReceivedLobbyStream> avatarUpdates_;
  Inject<IClubsMembersCurrentUserStream> viewer_;
  Inject<IOnlineGroupMembersSetStream> online_;
  Inject<IClubsSearchCoolDownStream> coolDowns_;
  Inject<Late<IMyClubMembersRows>> rows_{kMembersRows};
};

/// The rows' asks for the information of their members, of the rows made and of those to come, merged once.
class ClubsMembersRequestUserInfo final : public AbstractBasicStream<std::string, IClubsMembersRequestUserInfo> {
  Observable<std::string> Describe() override {
    return LateStream<std::string>(
               *this,
               [](IMyClubMembersRows& rows) {
                 return lists::RowEvents(rows, &MyClubMembersExposer::RequestUserInformation);
               },
               *rows_)
        .Share();
  }
  Inject<Late<IMyClubMembersRows>> rows_{kMembersRows};
};

// The member menu.

class ClubsMembersRequestMemberMenuStream final
    : public AbstractBasicStream<MemberMenuStruct, IClubsMembersRequestMemberMenuStream> {
  Observable<MemberMenuStruct> Describe() override {
    return LateStream<MemberMenuStruct>(
               *this,
               [](IMyClubMembersRows& rows) {
                 return lists::RowEvents(rows, &MyClubMembersExposer::RequestMemberMenu);
               },
               *rows_)
        .Share();
  }
  Inject<Late<IMyClubMembersRows>> rows_{kMembersRows};
};

class ClubsMembersMemberMenuIsActiveStream final
    : public AbstractHotStream<bool, IClubsMembersMemberMenuIsActiveStream> {
 public:
  /// No member: the menu is closed.
  static inline const ClubMember EmptyClubMember{};

 private:
  Observable<bool> Describe() override;
  Inject<IClubsMembersRequestMemberMenuStream> taps_;
  Inject<IClubsMembersCurrentUserStream> viewer_;
  Inject<Late<animbind::MyClubAnimatorDispatcher>> panel_;
  Inject<Late<animbind::ClubsMainAnimatorDispatcher>> screen_;
  Inject<Late<animbind::MembersClubAnimatorReceiver>> members_;
  Inject<Late<MyClubMembersListManager>> list_{kMembersList};
  Inject<IClubsMembersActionPromoteDeputyStream> promote_;
  Inject<IClubsMembersActionDemoteDeputyStream> demote_;
  Inject<IClubsMembersActionTransferPresidencyStream> transfer_;
  Inject<IClubsMembersActionKickFromClubStream> kick_;
  Inject<IClubsMembersActionDisbandClubStream> disband_;
  Inject<IClubsMembersActionQuitClubStream> quit_;
};

/// Opens the menu beside its row, with the actions that the viewer may take on that member.
class ClubsMembersMemberMenuController final : public AbstractController {
 public:
  static constexpr float DecalYPos = 20;

 private:
  void InitializeController() override;
  void HandleVisibleButtons(const ClubMember& viewer, const ClubMember& member);
  void CorrectionMenuPosition(const Node& row);

  Inject<IClubsMembersMemberMenuIsActiveStream> open_;
  Inject<IClubsMembersRequestMemberMenuStream> taps_;
  Inject<IClubsMembersCurrentUserStream> viewer_;
  Inject<IClubsMembersDicoStream> dico_;
  Inject<Late<animbind::ClubsMemberMenuControllerReceiver>> receiver_;
  Inject<Late<Node>> menu_{kMemberMenu};
  Inject<Late<Node>> limitUp_{kLimitUp};
  Inject<Late<Node>> limitDown_{kLimitDown};
  Inject<Late<ui::IBaseButton>> disband_{kDisbandButton};
  Inject<Late<ui::IBaseButton>> transfer_{kTransferButton};
  Inject<Late<ui::IBaseButton>> promote_{kPromoteButton};
  Inject<Late<ui::IBaseButton>> demote_{kDemoteButton};
  Inject<Late<ui::IBaseButton>> kick_{kKickButton};
  Inject<Late<ui::IBaseButton>> quit_{kQuitButton};
  std::unique_ptr<Lifetime> placement_ = std::make_unique<Lifetime>();
};

// The actions.

/// A menu button's clicks, from the screen's build on.
inline Observable<Unit> LateClicks(Lifetime& owner, Late<ui::IBaseButton>& button) {
  return LateStream<Unit>(owner, [](ui::IBaseButton& built) { return built.OnClickAsObservable(); }, button);
}

/// A menu button's clicks while the menu is open, as the tapped member's id.
template <class Interface, const char* Button>
class MemberActionStream final : public AbstractBasicStream<int, Interface> {
  Observable<int> Describe() override {
    return open_
        ->CombineLatest(*taps_, [](bool open, const MemberMenuStruct& tap) { return std::pair{open, tap.Member.Uid}; })
        .SwitchMap([clicks = LateClicks(*this, *button_)](const std::pair<bool, int>& state) {
          if (!state.first) return rx::Empty<int>();
          return clicks.MapTo(state.second);
        })
        .Share();
  }
  Inject<IClubsMembersMemberMenuIsActiveStream> open_;
  Inject<IClubsMembersRequestMemberMenuStream> taps_;
  Inject<Late<ui::IBaseButton>> button_{Button};
};
using ClubsMembersActionPromoteDeputyStream =
    MemberActionStream<IClubsMembersActionPromoteDeputyStream, kPromoteButton>;
using ClubsMembersActionDemoteDeputyStream = MemberActionStream<IClubsMembersActionDemoteDeputyStream, kDemoteButton>;
using ClubsMembersActionTransferPresidencyStream =
    MemberActionStream<IClubsMembersActionTransferPresidencyStream, kTransferButton>;
using ClubsMembersActionKickFromClubStream = MemberActionStream<IClubsMembersActionKickFromClubStream, kKickButton>;

/// A menu button's clicks while the menu is open.
template <class Base, class Interface, const char* Button>
class ClubActionStream final : public Base {
  Observable<Unit> Describe() override {
    return open_
        ->SwitchMap([clicks = LateClicks(*this, *button_)](bool open) { return open ? clicks : rx::Empty<Unit>(); })
        .Share();
  }
  Inject<IClubsMembersMemberMenuIsActiveStream> open_;
  Inject<Late<ui::IBaseButton>> button_{Button};
};
using ClubsMembersActionDisbandClubStream =
    ClubActionStream<AbstractBasicStream<Unit, IClubsMembersActionDisbandClubStream>,
                     IClubsMembersActionDisbandClubStream, kDisbandButton>;
using ClubsMembersActionQuitClubStream = ClubActionStream<AbstractHotStream<Unit, IClubsMembersActionQuitClubStream>,
                                                          IClubsMembersActionQuitClubStream, kQuitButton>;

/// Asks before each action, or says why it may not be taken, then calls the server and publishes its answer, each as
/// it comes, whatever its status, on the answer stream of its kind; a kick's answer also goes with its own target.
class ClubsMembersMembersActionsController final
    : public AbstractController,
      public Subject<MembersActionsAnswerUpdateRole>,
      public Subject<MembersActionsAnswerKickFromClub>,
      public Subject<MembersActionsAnswerQuitClub>,
      public Subject<MembersActionsAnswerDeleteClub>,
      public Subject<std::pair<int, MembersActionsAnswerKickFromClub>>,
      public Implements<IClubsMembersActionUpdateRoleAnswerStream, IClubsMembersActionKickFromClubAnswerStream,
                        IClubsMembersActionQuitClubAnswerStream, IClubsMembersActionDisbandClubAnswerStream,
                        IClubsMembersKickAnswerWithTargetStream> {
 private:
  void InitializeController() override;
  /// Asks the question; the player's yes runs the action.
  void Confirm(std::string question, std::optional<int> target, Function<Task<>()> act);
  Task<> UpdateRole(int target, Role role, CancellationToken token);
  Task<> Kick(int target, CancellationToken token);
  Task<> Quit(CancellationToken token);
  Task<> Disband(CancellationToken token);

  Inject<IClubsMembersActionPromoteDeputyStream> promote_;
  Inject<IClubsMembersActionDemoteDeputyStream> demote_;
  Inject<IClubsMembersActionTransferPresidencyStream> transfer_;
  Inject<IClubsMembersActionKickFromClubStream> kick_;
  Inject<IClubsMembersActionDisbandClubStream> disband_;
  Inject<IClubsMembersActionQuitClubStream> quit_;
  Inject<IMyClubOverviewActiveBoostersStream> boosters_;
  Inject<IClubsMembersActionsService> service_;
  Inject<users::IUsersInformationService> users_;
  Inject<ui::PopupModalConfig> popupModalActionToConfirm_{kPopupMemberActionToConfirm};
  Inject<ui::PopupConfig> forbidden_{kPopupMemberActionForbidden};
  Inject<ui::IPopupManager> popups_;
  std::unique_ptr<Lifetime> boosterWatch_;
};

/// The popup that tells each answer.
class ClubsMembersMembersActionsAnswersController final : public AbstractController {
  void InitializeController() override;
  void Show(bool success, std::string messageKey, std::optional<int> member);

  Inject<IClubsMembersActionUpdateRoleAnswerStream> roles_;
  Inject<IClubsMembersKickAnswerWithTargetStream> kicks_;
  Inject<IClubsMembersActionQuitClubAnswerStream> quits_;
  Inject<IClubsMembersActionDisbandClubAnswerStream> disbands_;
  Inject<users::IUsersInformationService> users_;
  Inject<ui::PopupConfig> success_{kPopupMemberActionSuccess};
  Inject<ui::PopupConfig> failed_{kPopupMemberActionFailed};
  Inject<ui::IPopupManager> popups_;
};

class ToLicencePackShopButtonTextController final : public AbstractController {
  void InitializeController() override;
  Inject<IMyClubLicenceCountStream> licences_;
  Inject<Late<Text>> label_{kLicenceButtonText};
};

/// The members section's views that the lobby's members streams and controllers use, bound in the scene for the
/// screen's build to give.
void BindMembersLateViews(Container& scene);

}  // namespace zedivi::clubs

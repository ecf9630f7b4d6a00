#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "animbind/clubs_informations_main_controller.h"
#include "clubs/club_services.h"
#include "clubs/coat_of_arms/coat_of_arm_contracts.h"
#include "clubs/config/config_streams.h"
#include "clubs/discovery/club_information_contracts.h"
#include "clubs/members/role_icons.h"
#include "clubs/my_club/contracts.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/di/late.h"
#include "foundation/components/component_disposable.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"
#include "lists/collection_managers.h"
#include "lists/dismiss_scroll.h"
#include "lists/row_events.h"
#include "ui/back_button.h"
#include "ui/buttons/base_buttons.h"
#include "ui/screen_host.h"
#include "ui/widgets/user_avatar.h"
#include "users/avatars/users_avatar_service.h"
#include "users/lobby_user_informations.h"
#include "users/profile_requests.h"
#include "users/users_information_service.h"

// Another club's information: deciding whether to fetch it, the cache, the canvas with its members in groups, its
// texts, coat of arms and join button, and the join request.

namespace zedivi::clubs::discovery {

inline constexpr char kInfoCanvas[] = "ClubsInformation/Canvas";
inline constexpr char kInfoFullscreen[] = "ClubsInformation/FullscreenPopup";
inline constexpr char kInfoClose[] = "ClubsInformation/ButtonClose";
inline constexpr char kInfoSubscribe[] = "ClubsInformation/ButtonSubscribe";
inline constexpr char kInfoSubscribeText[] = "ClubsInformation/ButtonSubscribeText";
inline constexpr char kInfoMemberList[] = "ClubsInformation/MemberList";
inline constexpr char kInfoMemberGroup[] = "ClubsInformation/MemberGroup";
inline constexpr char kInfoMemberItem[] = "ClubsInformation/MemberItem";
inline constexpr char kInfoMembers[] = "ClubsInformations/Members";
inline constexpr char kInfoFriends[] = "ClubsInformations/Friends";
inline constexpr char kInfoName[] = "ClubsInformations/Name";
inline constexpr char kInfoClubId[] = "ClubsInformations/ClubId";
inline constexpr char kInfoDescription[] = "ClubsInformations/Description";
inline constexpr char kInfoCoatOfArm[] = "ClubsInformations/CoatOfArm";

/// What the join button offers for the club shown.
enum class SubscribeButtonStatusEnum { None = 0, IsMyClub = 1, HasAClub = 2, ClubIsFull = 3, ClubIsPrivate = 4 };

/// The first state that applies, in the order of the arguments; `None` when none does.
SubscribeButtonStatusEnum FirstStatus(std::initializer_list<SubscribeButtonStatusEnum> states);

// Requests and the cache.

/// The canvas, built at the first request of a club's information, before the request goes out.
struct ClubsInformationsCanvas {
  ui::LazyPanel panel;
};

class ClubsInformationsRequestStream final
    : public SubjectStream<int64_t, IClubsInformationsRequestStream, IClubsInformationsRequestSetter> {
 public:
  void SetClubIdRequest(int64_t request) override;

 private:
  /// Absent where no canvas shows the requests.
  InjectOptional<ClubsInformationsCanvas> canvas_;
};

/// The requested club, when the cache holds no valid entry for it.
class ClubsInformationsWebrequestStream final : public AbstractHotStream<int64_t, IClubsInformationsWebrequestStream> {
  Observable<int64_t> Describe() override;
  Inject<IClubsInformationsRequestStream> clubsInformationsRequestStream_;
  Inject<IClubsInformationsCacheStream> clubsInformationsCacheStream_;
};

/// Every received information into the one cache list; an answer for a known club updates its entry.
class ClubsInformationsCacheStream final
    : public AbstractHotStream<ClubsInformationsList, IClubsInformationsCacheStream> {
  Observable<ClubsInformationsList> Describe() override;
  ClubsInformationsList cache_ = std::make_shared<std::vector<ClubsInformationsPtr>>();
  Inject<IClubsInformationsStream> clubsInformationsStream_;
};

class ClubsInformationsFromRequestStream final
    : public AbstractHotStream<ClubsInformationsPtr, IClubsInformationsFromRequestStream> {
  Observable<ClubsInformationsPtr> Describe() override;
  Inject<IClubsInformationsRequestStream> clubsInformationRequestStream_;
  Inject<IClubsInformationsCacheStream> clubsInformationsCacheStream_;
};

/// The overviews of the clubs looked at by the search.
class ClubsOverviewStream final : public SubjectStream<ClubOverviewPtr, IClubsOverviewStream, IClubsOverviewSetter> {
 public:
  void SetNewOverview(ClubOverviewPtr overview) override { OnNext(overview); }
};

/// The coat of arms of each overview, as a record of the club that it was asked for.
class ClubsOverviewCoatOfArmStream final : public AbstractBasicStream<CoatOfArmPtr, IClubsOverviewCoatOfArmStream> {
  Observable<CoatOfArmPtr> Describe() override;
  Inject<IClubsOverviewStream> overviews_;
};

/// Makes the coat of arms of each overview known, so that the club's drawings can be made from it.
class ClubsOverviewCoatOfArmController final : public AbstractController {
  void InitializeController() override;
  Inject<IClubsOverviewCoatOfArmStream> coatOfArms_;
  Inject<ICoatOfArmReceiveCoatOfArmSetter> receive_;
};

/// The overview cache; each subscriber first gets an empty list of its own.
class ClubsListOverviewStream final : public AbstractBasicStream<ClubOverviewList, IClubsListOverviewStream> {
  Observable<ClubOverviewList> Describe() override;
  ClubOverviewList cache_ = std::make_shared<std::vector<ClubOverviewPtr>>();
  Inject<IClubsOverviewStream> clubsOverviewStream_;
};

/// Keeps the cached entries of the player's own club in step with its overviews, without emitting.
class ClubsUpdateInfoFromMyOverviewController final : public AbstractController {
  void InitializeController() override;
  Inject<IMyClubOverviewSuccessStream> myClubOverviewSuccessStream_;
  Inject<IClubsListOverviewStream> clubsListOverviewStream_;
  Inject<IClubsInformationsCacheStream> clubsInformationsCacheStream_;
};

class ClubsInformationsRequestCloseStream final : public AbstractHotStream<Unit, IClubsInformationsRequestCloseStream> {
  Observable<Unit> Describe() override;
  Inject<Late<ui::IBaseButton>> buttonClose_{kInfoClose};
  Inject<Late<ui::FullscreenPopupScript>> fullscreenPopupScript_{kInfoFullscreen};
};

class ClubsInformationsClosedStream final : public AbstractBasicStream<Unit, IClubsInformationsClosedStream> {
  Observable<Unit> Describe() override;
  Inject<Late<animbind::ClubsInformationsMainControllerDispatcher>> clubsInformationsMainControllerDispatcher_;
};

// The canvas's views.

/// One member: avatar, name, role and friend mark; a tap opens the player's profile.
class ClubsInformationsMembersItemExposer final : public ComponentDisposable {
 public:
  void SetClubMember(const ClubMember& member);
  void UpdateUsersInfo(const users::UserInformation& user);
  void UpdateUserAvatar(const std::string& uid, const users::AvatarSpriteInfo& avatar);
  void ClickHandler();

  /// Raised with the member's id in digits each time a member is put on the slot.
  Event<std::string> RequestUserInformation;
  Ref<ui::UserAvatarExposer> imageAvatar;
  /// The role's mark, as the club's own members list shows it.
  Ref<Image> imageUserRank;
  Ref<Text> textUserName, textUserRank;
  Ref<Node> isFriend;

 private:
  std::optional<ClubMember> currentMemberInfo_;
  Inject<users::IWantToShowPlayerProfileSetter> wantToShowPlayerProfileSetter_;
  Inject<IRoleIconResolver> roleIconResolver_;
};

/// One column of members.
class ClubsInformationsMembersGroupExposer final : public Component, public lists::IExposeTransform {
 public:
  void SetExposedGroup(std::vector<ClubMember> group);
  int NbMembersExposed() const { return std::ssize(clubsMemberItemsList); }

  std::vector<Ref<ClubsInformationsMembersItemExposer>> clubsMemberItemsList;

 private:
  std::vector<ClubMember> currentGroup_;
};
/// What the members' list raises on its group views: a group, a group with its position, the groups in sight.
using DismissMemberEvent = lists::RowEvent<ClubsInformationsMembersGroupExposer>;
using DismissMemberAtPositionEvent = lists::RowIndexEvent<ClubsInformationsMembersGroupExposer>;
using DismissMemberArrayEvent = lists::RowsEvent<ClubsInformationsMembersGroupExposer>;

// The cache of clubs' information has the view list's name, so the view list has a namespace of its own.
namespace members {
class ClubsInformationsList;
}  // namespace members

/// The groups of members behind the list's few group views, side by side in the members' scroll view, which is as
/// wide as all of them: each view that a scroll moves to an end is given the group of its new place.
class ClubsInformationsManagerList final
    : public lists::ASizedDismissibleCollectionManagerScript<ClubsInformationsMembersGroupExposer,
                                                             std::vector<ClubMember>> {
 public:
  /// One group is 300 wide, and the content adds 16 to the groups.
  ClubsInformationsManagerList() {
    sizeElem = 300;
    decal = 16;
  }
  /// The new groups, shown from the first one.
  void SetAllMembers(const std::vector<std::vector<ClubMember>>& allMember);

  /// The view side, laid out again for each new set of groups.
  Ref<members::ClubsInformationsList> views;
  /// Above 0, the groups in sight share the list's width, each at least this wide, and `sizeElem` follows.
  float leastGroupWidth = 0;
  /// Between two groups, within `sizeElem`.
  float groupGap = 0;

 protected:
  void ApplyConversion(ClubsInformationsMembersGroupExposer& view, int index) override;

 private:
  void OnResized() override;
  /// Widens the groups so that as many as fit, or all there are, fill the list's width.
  void FitGroups(int groups);
};

namespace members {

/// The group views, which it moves from one end of the list to the other as the list scrolls.
class ClubsInformationsList final : public lists::ADismissScript<ClubsInformationsMembersGroupExposer> {
 public:
  const std::vector<Ref<ClubsInformationsMembersGroupExposer>>& GetItems() const { return items; }
  void ResetItems();
  /// The views back in their first order, side by side from the start, `pitch` apart and each `width` wide.
  void LayOut(float pitch, float width);

 private:
  void OnStart() override;

  std::vector<Ref<ClubsInformationsMembersGroupExposer>> firstOrder_;
};

}  // namespace members

/// Merges the members' wishes for names and avatars; the canvas gives its member views once built.
class ClubsInformationRequestUserInfo final
    : public AbstractBasicStream<std::string, IClubsInformationRequestUserInfo> {
  Observable<std::string> Describe() override;
  Subject<std::string> requests_;
  Inject<LateAll<ClubsInformationsMembersItemExposer>> allClubsMembersItemsExposer_{kInfoMemberItem};
};

/// Fetches the clubs to fetch, and opens, fills and closes the canvas that shows them. It runs from the lobby's start;
/// the canvas's views reach it once the canvas is built, which the first request of a club does before it goes out.
class ClubsInformationsController final : public AbstractController, public Implements<IClubsInformationsStream> {
 public:
  rx_detail::Source Untyped() const override { return clubInformations_.Untyped(); }
  /// The members in groups of the group views' size, the best first.
  std::vector<std::vector<ClubMember>> CreateOrdreredMemberShowList(const std::vector<ClubMember>& origin) const;
  /// Each failed fetch.
  Subject<Unit> failed;

 private:
  void InitializeController() override;
  /// What the canvas shows and raises, once it is built.
  Task<> GetClubInfoTask(int64_t clubId, CancellationToken token);
  void ShowClub(const ClubsInformationsPtr& club);
  void LayOutMembers(const ClubsInformationsPtr& club);

  Inject<IClubsInfoUpdater> clubsInfoUpdater_;
  Inject<IClubsInformationsWebrequestStream> clubsInformationsWebrequestStream_;
  Inject<users::IUserInformationsReceivedLobbyStream> userInformationsReceivedLobbyStream_;
  Inject<users::IUserAvatarReceivedLobbyStream> userAvatarReceivedLobbyStream_;
  Inject<IClubsInformationsFromRequestStream> clubsInformationsFromRequestStream_;
  Inject<IClubsInformationsRequestCloseStream> clubsInformationsRequestCloseStream_;
  Inject<IClubsInformationsClosedStream> clubsInformationsClosedStream_;
  // The canvas's, once built.
  Inject<LateAll<ClubsInformationsMembersGroupExposer>> allMembersGroups_{kInfoMemberGroup};
  Inject<LateAll<ClubsInformationsMembersItemExposer>> allItemsExposer_{kInfoMemberItem};
  Inject<Late<ClubsInformationsManagerList>> clubsInformationsManagerList_{kInfoMemberList};
  Inject<Late<members::ClubsInformationsList>> clubsInformationsList_{kInfoMemberList};
  Inject<Late<ScrollView>> scrollRect_{kInfoMemberList};
  Inject<Late<Node>> canvasClubsInformation_{kInfoCanvas};
  Inject<Late<animbind::ClubsInformationsMainControllerReceiver>> clubsInformationsMainControllerReceiver_;
  /// Each club fetched, in the order in which the answers come.
  Subject<ClubsInformationsPtr> clubInformations_;
  Subject<ClubsInformationsPtr> toLayOut_;
};

class ClubsInformationsFetchFailedStream final : public AbstractBasicStream<Unit, IClubsInformationsFetchFailedStream> {
  Observable<Unit> Describe() override { return controller_->failed.AsObservable(); }
  Inject<ClubsInformationsController> controller_;
};

class ClubsInformationsTextController final : public AbstractController {
 public:
  static constexpr char KeyMembers[] = "CLUB_INFORMATION_NB_MEMBERS";
  static constexpr char KeyFriends[] = "CLUB_INFORMATION_NB_FRIENDS";
  static constexpr char KeyClubId[] = "CLUB_INFORMATION_CLUB_ID";
  static constexpr char KeyReplaceMembersCount[] = "%CURRENT_MEMBERS_COUNT%";
  static constexpr char KeyReplaceMembersMax[] = "%MAX_MEMBERS_COUNT%";
  static constexpr char KeyReplaceFriendsCount[] = "%NB_FRIENDS%";
  static constexpr char KeyReplaceClubId[] = "%CLUB_ID%";

 private:
  void InitializeController() override;
  Inject<IClubsConfigStream> clubsConfig_;
  Inject<IClubsInformationsFromRequestStream> fromRequest_;
  // The canvas's, which the request builds before it goes out.
  Inject<Late<Text>> textClubsInformationNbMembers_{kInfoMembers};
  Inject<Late<Text>> textClubsInformationNbFriends_{kInfoFriends};
  Inject<Late<Text>> textClubsInformationName_{kInfoName};
  Inject<Late<Text>> textClubsInformationClubId_{kInfoClubId};
  Inject<Late<Text>> textClubsInformationDescription_{kInfoDescription};
};

/// Makes the fetched coats of arms known, and draws the shown club's, one use for each club shown.
class ClubsInformationsCoatOfArmController final : public AbstractController {
  void InitializeController() override;
  void Release();

  std::optional<int64_t> drawn_;
  Inject<IClubsInformationsStream> infos_;
  Inject<IClubsInformationsFromRequestStream> fromRequest_;
  Inject<IClubsInformationsClosedStream> closed_;
  Inject<ICoatOfArmImageHighRequestSetter> request_;
  Inject<ICoatOfArmReceiveCoatOfArmSetter> receive_;
  Inject<ICoatOfArmDecreaseClubMaterialHighUseSetter> release_;
  Inject<Late<Image>> imageCoatOfArm_{kInfoCoatOfArm};
};

class ClubsInformationsSubscribeButtonController final : public AbstractController {
 public:
  static constexpr char KeySubscribe[] = "CLUB_INFORMATION_SUBSCRIBE";
  static constexpr char KeyComplet[] = "CLUB_INFORMATION_COMPLET";
  static constexpr Color TextColorButtonActive{1, 1, 1, 1};
  static constexpr Color TextColorButtonDesactive{1, 1, 1, 0.5f};

 private:
  void InitializeController() override;
  void Apply(SubscribeButtonStatusEnum state);

  Inject<IClubsConfigStream> clubsConfig_;
  Inject<IMyClubOverViewStream> myClubOverView_;
  Inject<IClubsInformationsFromRequestStream> fromRequest_;
  Inject<Late<ui::IBaseButton>> buttonSubscribe_{kInfoSubscribe};
  Inject<Late<Text>> textSubscribe_{kInfoSubscribeText};
};

// Joining.

class WantToSubcribeToClubStream final : public AbstractHotStream<int64_t, IWantToSubcribeToClubStream> {
  Observable<int64_t> Describe() override;
  Inject<IClubsInformationsFromRequestStream> fromRequest_;
  Inject<Late<ui::IBaseButton>> buttonSubscribe_{kInfoSubscribe};
};

class ClubJoinRequestAnswerStream final
    : public SubjectStream<std::optional<SendJoinRequestAnswer>, IClubJoinRequestAnswerStream,
                           IClubJoinRequestAnswserSetter> {
 public:
  void SetJoinRequestAnswer(std::optional<SendJoinRequestAnswer> answer) override { OnNext(answer); }
};

class ClubsSubscribeController final : public AbstractController {
  void InitializeController() override;
  Inject<IWantToSubcribeToClubStream> wishes_;
  Inject<IClubJoinRequestAnswserSetter> clubJoinRequestAnswserSetter_;
  Inject<ISendJoinClubRequestService> sendJoinClubRequestService_;
};

}  // namespace zedivi::clubs::discovery

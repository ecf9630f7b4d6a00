/*
 * Fills the dependency container for the clubs in three places: the lobby from its start, the
 * clubs screen's own context when that screen is built, and the table. Three installers hold
 * popups made beforehand by their Add functions; each hands them out by consumer or by id, then
 * binds its streams and controllers. The other two are static, because they carry nothing of their
 * own. Values pass from the lobby to the screen through KeepLatest and ReadLatest, and from the
 * screen to the lobby through AddOutlet and FeedOutlet. The two ends of such a pair sit in
 * different methods and must name the same interface.
 */
#include "clubs/clubs_installer.h"

#include "clubs/chat_section/chat_times.h"
#include "clubs/chat_section/chat_view.h"
#include "clubs/coat_of_arms/creation/club_creation.h"
#include "clubs/coat_of_arms/creation/success_pages.h"
#include "clubs/coat_of_arms/editing/club_editing.h"
#include "clubs/coat_of_arms/editing/club_privacy.h"
#include "clubs/coat_of_arms/editor/editor_controllers.h"
#include "clubs/config/config_controllers.h"
#include "clubs/discovery/discovery_installer.h"
#include "clubs/discovery/search.h"
#include "clubs/journal/journal_feed.h"
#include "clubs/launch/launch.h"
#include "clubs/main_menu/main_menu.h"
#include "clubs/members/members.h"
#include "clubs/my_club/notices.h"
#include "clubs/my_club/overview.h"
#include "clubs/my_club/tabs.h"
#include "clubs/requests/join_requests.h"
#include "clubs/requests/recruit_requests.h"
#include "clubs/shops/shops_installer.h"
#include "clubs/top/top.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/panel_streams.h"
#include "ui/popups/popup_config.h"

namespace zedivi::clubs {

// Runs on the lobby's container, long before the screen's views need exist, so nothing here
// touches a view. The header gives the order of the clubs' bindings as the order in which they
// start, so moving a line can change which stream or controller starts first.
void ClubsInstallerSO::InstallBindings(Container& container) const {
  discovery::ClubInformationInstaller::InstallBindings(container);
  creation::ClubCreationSuccessInstaller::InstallBindings(container);
  // All these popups have the same type, PopupConfig, so an unqualified binding could not tell
  // them apart. For names the one controller that receives this instance; a controller left
  // without such a line has no popup of its own to be given.
  container.BindInstance(createClubErrorPopupConfig).For<creation::CreateClubErrorPopupController>();
  container.BindInstance(createClubSuccessPopupConfig).For<creation::CreateClubSuccessController>();
  BindController<creation::CreateClubAnimatorControllerController>(container);
  // The sections' fields and buttons reach their controllers once the clubs screen is built.
  BindController<creation::WantToCreateClubStream>(container);
  BindController<creation::CreateClubRequestController>(container);
  // Whether a class is bound with BindStream or BindController does not follow from its name: this
  // answer stream goes through BindController, while SetClubPrivateAnswerStream further down goes
  // through BindStream. Look at the existing line before moving or copying one.
  BindController<CreateClubAnswerStream>(container);
  BindController<creation::CreateClubSuccessController>(container);
  BindController<creation::CreateClubErrorPopupController>(container);
  BindController<creation::ClubNameInputCharacterLimitController>(container);
  BindController<creation::ClubDescriptionInputCharacterLimitController>(container);
  BindController<creation::ClubSaveButtonController>(container);
  // The editing popups are bound ahead of the controllers that show them, as the creation ones are
  // above.
  container.BindInstance(editClubErrorPopupConfig).For<editing::EditClubErrorPopupController>();
  container.BindInstance(editClubSuccessPopupConfig).For<editing::EditClubSuccessPopupController>();
  // The same instance as the one given to EditClubErrorPopupController, not a second popup.
  // Whatever one of the two controllers writes into this config is therefore seen by the other as
  // well.
  container.BindInstance(editClubErrorPopupConfig).For<editing::SetClubIsPrivateErrorPopupController>();
  BindController<editing::EditClubAnimatorControllerController>(container);
  BindController<editing::WantToEditClubStream>(container);
  BindController<editing::WantToSetClubPrivateStream>(container);
  BindController<editing::EditClubRequestController>(container);
  BindController<EditClubAnswerStream>(container);
  BindController<editing::EditClubIsPrivateIsEnabledStream>(container);
  BindStream<CanEditClubStream>(container);
  BindStream<MyClubMyRoleStream>(container);
  BindController<editing::EditClubSuccessPopupController>(container);
  BindController<editing::EditClubErrorPopupController>(container);
  BindController<editing::ClubDescriptionInputEnabledController>(container);
  BindController<editing::ClubIsPrivateToggleButtonEnabledController>(container);
  BindController<editing::ClubIsPrivateToggleButtonDefaultValueController>(container);
  BindController<editing::ClubDescriptionInputCharacterLimitController>(container);
  BindController<creation::CreateClubRandomCoatOfArmController>(container);
  BindController<editing::ClubCoatOfArmEditController>(container);
  BindStream<creation::CreateClubRandomCoatOfArmAnswerStream>(container);
  BindController<editing::SetClubPrivateRequestController>(container);
  BindStream<SetClubPrivateAnswerStream>(container);
  BindController<editing::SetClubIsPrivateErrorPopupController>(container);
  BindController<editing::ClubIsPrivateToggleButtonDefaultValueStream>(container);
  BindController<editing::ClubIsPrivateToggleButtonEnabledStream>(container);
  BindStream<WantToOpenMembersStream>(container);
  BindStream<WantToOpenEditClubStream>(container);
  BindStream<WantToOpenChatStream>(container);
  BindStream<WantToOpenActionStream>(container);
  BindStream<OpenMembersStream>(container);
  BindStream<OpenEditClubStream>(container);
  BindController<OpenChatStream>(container);
  BindStream<OpenActionStream>(container);
  BindStream<CanChangeSectionStream>(container);
  BindStream<MyClubBoosterCountStream>(container);
  BindStream<MyClubFilteredBoosterListStream>(container);
  BindStream<MyClubBoosterCumulativeMultiplierStream>(container);
  BindStream<MyClubOverviewBoosterShortestTimeLeftStream>(container);
  BindStream<MyClubMemberCountStream>(container);
  BindController<MyClubSectionsController>(container);
  BindStream<MyClubCoatOfArmStream>(container);
  BindStream<MyClubOverviewActiveBoostersStream>(container);
  BindController<GetMyClubOverviewRequestController>(container);
  BindStream<MyClubOverviewSuccessStream>(container);
  BindStream<MyClubOverviewCanEditDescriptionStream>(container);
  BindController<editing::ClubDescriptionInputDefaultTextController>(container);
  BindController<editing::ClubDescriptionSaveButtonController>(container);
  BindController<MyClubCoatOfArmController>(container);
  BindController<MyClubAnimatorControllerController>(container);
  BindController<MyClubHeaderACController>(container);

  // These two go by id instead of by consumer, so whoever asks for them must use the same
  // discovery constants.
  container.BindInstance(sendJoinClubRequestSuccessPopupConfig).WithId(discovery::kSendJoinSuccessPopup);
  container.BindInstance(sendJoinClubRequestErrorPopupConfig).WithId(discovery::kSendJoinErrorPopup);
  discovery::SearchClubInstaller::InstallBindings(container);
  BindStream<chat_section::ChatBubbleUserInfoRequestStream>(container);
  BindStream<WantToOpenClubsTopPresentation>(container);
  BindStream<WantToCloseClubsTopPresentation>(container);
  BindController<ClubsTopPresentationController>(container);
  // ClubsUnlockController itself is bound much further down; this line only prepares the popup it
  // will be given.
  container.BindInstance(errorUnlockClubsPopupConfig).For<ClubsUnlockController>();

  using namespace main_menu;
  BindController<main_menu::WantToOpenMyClubStream>(container);
  BindController<WantToOpenSearchStream>(container);
  BindController<WantToOpenLeaderboardStream>(container);
  BindController<OpenMyClubStream>(container);
  BindController<OpenSearchStream>(container);
  BindController<OpenLeaderBoardStream>(container);
  // Qualified on purpose: the short name already stands for the stream bound further up, before
  // the using directive. With the directive in force the short name would be ambiguous, and the
  // two bindings are for two different classes.
  BindController<main_menu::CanChangeSectionStream>(container);
  BindController<SectionChangeStream>(container);
  BindController<SectionChangeAndInAClubClubStream>(container);
  BindController<MainSectionsController>(container);
  BindController<TopMenuTitleAndIconController>(container);
  BindController<ArrowMenuController>(container);
  // The streams behind these two interfaces live in the screen's context, which is built late. The
  // outlet lets the lobby's classes depend on the interface from the start, and
  // ClubsScreenPanelInstaller feeds it with the real stream. Without that FeedOutlet call nothing
  // from the screen would arrive here.
  AddOutlet<IMyClubSectionOpeningStream>(container);
  AddOutlet<IClubsScreenEnabledStream>(container);
  BindStream<WantToGoToClubsStream>(container);
  BindStream<WantToGoToClubFromAgendaStream>(container);
  BindStream<WantToOpenClubsCanvasStream>(container);
  BindStream<WantToCloseClubsCanvasStream>(container);
  BindController<ClubsRootObjectController>(container);

  BindStream<MaxClubDescriptionLengthStream>(container);
  BindStream<MaxClubNameLengthCountStream>(container);
  BindStream<MinClubNameLengthCountStream>(container);
  BindController<MaxMemberCountStream>(container);
  BindStream<MaximumChatMessageLengthStream>(container);
  BindStream<MaximumChatMessageLengthReplayStream>(container);
  BindStream<ClubBadgeValueStream>(container);
  BindController<ShowClubsBadgeController>(container);
  BindStream<ClubsWantToUpdateConfigStream>(container);
  BindStream<ClubsConfigCreateClubPriceStream>(container);
  BindStream<ClubsConfigDisplayTopresentationStream>(container);
  BindStream<ClubsConfigStream>(container);
  BindStream<ClubsSearchCoolDownStream>(container);
  BindStream<ClubsUnlockStream>(container);
  BindStream<ClubsUpdateUnlockStream>(container);
  BindStream<ClubsWantToUnlockStream>(container);
  BindStream<ClubsConfigFriendCountEnabledStream>(container);
  BindController<ClubsUnlockController>(container);
  BindController<ShowClubsLaunchController>(container);
  BindController<ClubsUpdateConfigController>(container);
  BindController<ClubsConfigurationController>(container);
  BindController<editing::EditClubIdController>(container);

  container.BindInstance(validateRecruitRequestFailedPopupConfig).WithId(kRecruitFailedPopup);
  RecruitRequestsInstaller::InstallBindings(container);
  // This controller belongs to the lobby's container, although ChatSectionInstaller runs in the
  // screen's context.
  BindController<chat_section::ClubChatInputFieldsController>(container);

  // What the screen reads of the lobby's streams that gave before it was built.
  KeepLatest<IMyClubMyRoleStream>(container);
  // Each interface kept here has its ReadLatest in ClubsScreenPanelInstaller, six on either side.
  // Say the booster count was given before the player first opened the screen: the screen, built
  // afterwards, still reads that count instead of waiting for the next one. A stream added to one
  // list has to be added to the other.
  KeepLatest<IMyClubBoosterCountStream>(container);
  KeepLatest<IMyClubBoosterCumulativeMultiplierStream>(container);
  // The last three are bound by the other lobby installers: the members' dictionary by
  // ClubsMembersInstallerSO, the online set and count by UserMessageInstaller. Dropping either
  // installer would leave these lines without a source.
  KeepLatest<IClubsMembersDicoStream>(container);
  KeepLatest<IOnlineGroupMembersSetStream>(container);
  KeepLatest<IOnlineGroupMembersCountStream>(container);
}

// Makes the popups under root and returns an installer that only refers to them, so they must
// outlive every use of the installer and of the container it fills. The join error is made first,
// under a name, because its BottomText is set in a separate statement before the reference goes
// into the result.
ClubsInstallerSO AddClubsInstallerSO(Node& root) {
  auto& joinError = ui::AddNotice(root, "CLUB_JOIN_REQUEST_ERROR_TITLE", "");
  joinError.BottomText = "CLUB_JOIN_REQUEST_ANSWER_ERROR_DESC_UNKNOWN";
  // Designated initializers must follow the order in which the struct declares its fields, and
  // they are evaluated in that order. The notices are therefore made in the field order, all of
  // them after joinError. The fields are references, so leaving one out does not compile.
  return {.createClubErrorPopupConfig = ui::AddNotice(root, "CLUB_CREATION_ERROR_TITLE", ""),
          .createClubSuccessPopupConfig = ui::AddNotice(root, "", ""),
          .errorUnlockClubsPopupConfig =
              ui::AddNotice(root, "CLUB_LAUNCH_UNLOCK_ERROR_TITLE", "CLUB_LAUNCH_UNLOCK_ERROR_DESC"),
          .editClubSuccessPopupConfig = ui::AddNotice(root, "CLUB_EDITION_SUCCESS_TITLE", "CLUB_EDITION_SUCCESS_DESC"),
          .editClubErrorPopupConfig = ui::AddNotice(root, "CLUB_EDITION_ERROR_TITLE", ""),
          .sendJoinClubRequestSuccessPopupConfig =
              ui::AddNotice(root, "CLUB_JOIN_REQUEST_SUCCESS_TITLE", "CLUB_JOIN_REQUEST_SUCCESS_DESC"),
          .sendJoinClubRequestErrorPopupConfig = joinError,
          .validateRecruitRequestFailedPopupConfig = ui::AddNotice(root, "CLUB_RECRUIT_REQUEST_FAIL_TITLE", "")};
}

void UserMessageInstaller::InstallBindings(Container& container) const {
  // The id comes from the message type, so the code that shows a notice needs only that type to
  // find its popup. The field and the type are matched by hand here: all six fields have one type,
  // and the compiler would accept a swapped pair.
  container.BindInstance(popupClubUserKicked).WithId(NoticePopup<chat::UserKickedFromClub>::kId);
  container.BindInstance(popupClubUserKickedByAdmin).WithId(NoticePopup<chat::UserKickedFromClubByAdmin>::kId);
  container.BindInstance(popupClubUserKickedByLicenceUpdate)
      .WithId(NoticePopup<chat::UserKickedFromClubByLicenceUpdate>::kId);
  container.BindInstance(popupClubUserClubDisbanded).WithId(NoticePopup<chat::ClubDisbanded>::kId);
  container.BindInstance(popupClubUserClubDisbandedByAdmin).WithId(NoticePopup<chat::ClubDisbandedByAdmin>::kId);
  container.BindInstance(popupClubUserJoinRequestAccepted).WithId(NoticePopup<chat::ClubJoinRequestAccepted>::kId);
  // Each of the six notices has four parts in this method: a popup under its id, a Consume stream,
  // a PresentedToUser stream and a popup controller. A seventh notice needs all four, besides its
  // field in the struct and its line in AddUserMessageInstaller.
  BindController<ConsumeClubJoinRequestAcceptedStream>(container);
  BindController<ConsumeClubDisbandedByAdminStream>(container);
  BindController<ConsumeClubDisbandedStream>(container);
  BindController<ConsumeUserKickedFromClubByAdminStream>(container);
  BindController<ConsumeUserKickedFromClubByLicenceStream>(container);
  BindController<ConsumeUserKickedFromClubStream>(container);
  BindStream<DiscardUserMessageToSendStream>(container);
  BindStream<NoMoreInClubNotificationStream>(container);
  BindStream<ShouldPresentNoMoreInClubStream>(container);
  BindController<PresentedToUserClubJoinRequestAcceptedStream>(container);
  BindController<PresentedToUserClubDisbandedByAdminStream>(container);
  BindController<PresentedToUserClubDisbandedStream>(container);
  BindController<PresentedToUserUserKickedFromClubByAdminStream>(container);
  BindController<PresentedToUserUserKickedFromClubByLicenceUpdateStream>(container);
  BindController<PresentedToUserUserKickedFromClubStream>(container);

  BindStream<ClientGetOnlineGroupMembersStream>(container);
  // The count and the set are also what ClubsInstallerSO keeps for the clubs screen, so a screen
  // built later knows who is online without a new answer.
  BindStream<OnlineGroupMembersCountStream>(container);
  BindStream<OnlineGroupMembersSetStream>(container);
  BindStream<MyClubLicenceCountStream>(container);

  BindController<ClubJoinRequestAcceptedPopupController>(container);
  BindController<UserClubDisbandedByAdminPopupController>(container);
  BindController<UserClubDisbandedPopupController>(container);
  BindController<UserKickedFromClubPopupController>(container);
  BindController<UserKickedFromClubByAdminPopupController>(container);
  BindController<UserKickedFromClubByLicenceUpdatePopupController>(container);
  BindController<ClubAcknowledgeNewStatusController>(container);
  BindController<OnlineMembersCountTextController>(container);
  BindStream<ClientGetPrefencesStream>(container);
}

namespace {

// Derives both texts of a notice from the one key of its type: a kKey of "SOME_NOTICE" would give
// "SOME_NOTICE_TITLE" and "SOME_NOTICE_DESC". Both entries therefore have to exist among the
// localized texts under exactly these endings.
template <class Notice>
ui::PopupConfig& AddNoticePopup(Node& owner) {
  // Held as a std::string so that the endings can be appended with +.
  const std::string key = NoticePopup<Notice>::kKey;
  return ui::AddNotice(owner, key + "_TITLE", key + "_DESC");
}

}  // namespace

// The type given to AddNoticePopup fixes the texts, and the one used in InstallBindings fixes the
// id. For each field the two must be the same type, or a notice would appear with the words of
// another.
UserMessageInstaller AddUserMessageInstaller(Node& root) {
  return {.popupClubUserKicked = AddNoticePopup<chat::UserKickedFromClub>(root),
          .popupClubUserKickedByAdmin = AddNoticePopup<chat::UserKickedFromClubByAdmin>(root),
          .popupClubUserKickedByLicenceUpdate = AddNoticePopup<chat::UserKickedFromClubByLicenceUpdate>(root),
          .popupClubUserClubDisbanded = AddNoticePopup<chat::ClubDisbanded>(root),
          .popupClubUserClubDisbandedByAdmin = AddNoticePopup<chat::ClubDisbandedByAdmin>(root),
          .popupClubUserJoinRequestAccepted = AddNoticePopup<chat::ClubJoinRequestAccepted>(root)};
}

// Binds the members' side in the lobby, so that the fetch and the dictionary work before the
// screen exists. Only the views come later, through Late slots.
void ClubsMembersInstallerSO::InstallBindings(Container& container) const {
  container.BindInstance(popupMemberActionSuccess).WithId(kPopupMemberActionSuccess);
  container.BindInstance(popupMemberActionFailed).WithId(kPopupMemberActionFailed);
  // The one popup here that asks a question: it is a PopupModalConfig, with two answers, and must
  // be requested as that type.
  container.BindInstance(popupModalActionToConfirm).WithId(kPopupMemberActionToConfirm);
  container.BindInstance(popupMemberActionForbidden).WithId(kPopupMemberActionForbidden);
  // Three sprites of one type, told apart by id alone, as the popups are.
  container.Bind<Sprite>(presidentSprite).WithId(kPresidentSprite);
  container.Bind<Sprite>(assistantSprite).WithId(kAssistantSprite);
  container.Bind<Sprite>(notAMemberSprite).WithId(kNotAMemberSprite);
  // The views that the list, the menu and the actions use come with the screen's build (`BindMembersLateViews`).
  BindStream<ClubsMembersDicoStream>(container);
  BindStream<ClubsMembersRoleUpdatedStream>(container);
  BindStream<ClubsMembersRequestStream>(container);
  BindStream<ClubsMembersRequestUserInfo>(container);
  BindStream<ClubsMembersRequestMemberMenuStream>(container);
  BindStream<ClubsMembersCurrentUserStream>(container);
  BindController<ClubMembersAnimatorControllerController>(container);
  BindController<ClubMembersListController>(container);
  BindController<ClubMembersRequestController>(container);
  // The spinner shown for a fetch hides at each of its ends, a failed one too.
  BindStream<ClubsMembersFetchEndedStream>(container);
  BindController<ClubMembersMyClubmemberExposerController>(container);
  BindController<ClubsMembersMemberMenuController>(container);
  BindStream<ClubsMembersMemberMenuIsActiveStream>(container);
  // One stream for each of the six member actions, followed below by the controller for the
  // actions and the one for their answers.
  BindStream<ClubsMembersActionDisbandClubStream>(container);
  BindStream<ClubsMembersActionKickFromClubStream>(container);
  BindStream<ClubsMembersActionDemoteDeputyStream>(container);
  BindStream<ClubsMembersActionPromoteDeputyStream>(container);
  BindStream<ClubsMembersActionTransferPresidencyStream>(container);
  BindStream<ClubsMembersActionQuitClubStream>(container);
  BindStream<RoleIconResolver>(container);
  BindController<ClubsMembersMembersActionsController>(container);
  BindController<ClubsMembersMembersActionsAnswersController>(container);
  BindController<ToLicencePackShopButtonTextController>(container);
}

// The failed and the forbidden popup share a title key but are two separate instances, so a text
// set on one does not show on the other. The role sprites are loaded here, once, and stay in the
// installer by value.
ClubsMembersInstallerSO AddClubsMembersInstallerSO(Node& root) {
  return {.popupMemberActionSuccess = ui::AddNotice(root, "MYCLUB_MEMBERS_ACTION_SUCCESS_TITLE", ""),
          .popupMemberActionFailed = ui::AddNotice(root, "MYCLUB_MEMBERS_ACTION_ERROR_TITLE", ""),
          .popupModalActionToConfirm = ui::AddQuestion(root, "", "COMMON_NO", "COMMON_YES"),
          .popupMemberActionForbidden = ui::AddNotice(root, "MYCLUB_MEMBERS_ACTION_ERROR_TITLE", ""),
          .presidentSprite = LoadSprite("clubs/role_president"),
          .assistantSprite = LoadSprite("clubs/role_assistant"),
          .notAMemberSprite = LoadSprite("clubs/role_not_a_member")};
}

// Called by BuildScreen as one of its last steps, with the screen's own context. The views,
// buttons and animators bound while the screen was being built are already there for the
// controllers bound here.
void ClubsScreenPanelInstaller::InstallBindings(Container& container) {
  // The other end of the KeepLatest list in ClubsInstallerSO. It stands first, so that the
  // sections installed below find these values in place.
  ReadLatest<IMyClubMyRoleStream>(container);
  ReadLatest<IMyClubBoosterCountStream>(container);
  ReadLatest<IMyClubBoosterCumulativeMultiplierStream>(container);
  ReadLatest<IClubsMembersDicoStream>(container);
  ReadLatest<IOnlineGroupMembersSetStream>(container);
  ReadLatest<IOnlineGroupMembersCountStream>(container);

  chat_section::ChatSectionInstaller::InstallBindings(container);
  journal::JournalSectionInstaller::InstallBindings(container);
  BindController<BoosterCumulativeMultiplierVisibilityController>(container);
  BindController<BoosterCumulativeMultiplierTextController>(container);

  using namespace main_menu;
  BindStream<MyClubSectionOpeningStream>(container);
  // Passes the stream bound just above on to the outlet that the lobby opened for this interface;
  // the next pair does the same for the screen's enabled state.
  FeedOutlet<IMyClubSectionOpeningStream>(container);
  BindStream<ClubsScreenEnabledStream>(container);
  FeedOutlet<IClubsScreenEnabledStream>(container);
}

// Binds a single stream and no popup, screen or controller: none of the lobby's installers is
// called from here.
void InGameClubsInstallerSO::InstallBindings(Container& container) {
  BindStream<InGameFakeWantToGoToClubFromAgenda>(container);
}

}  // namespace zedivi::clubs

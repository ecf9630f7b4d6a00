#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "animbind/event_info_list_controller.h"
#include "animbind/event_info_menu_controller.h"
#include "animbind/event_info_menu_controller_new.h"
#include "animbind/event_result_menu_controller.h"
#include "animbind/event_result_menu_top_controller.h"
#include "animbind/event_result_popup_controller.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "foundation/components/component_disposable.h"
#include "foundation/config/config_asset.h"
#include "foundation/streams/lobby_contracts.h"
#include "foundation/streams/sign_in_contracts.h"
#include "lists/item_async_list.h"
#include "progression/events.h"
#include "ui/back_button.h"
#include "ui/chips_amount_animator.h"
#include "ui/kit.h"
#include "ui/screen_host.h"
#include "ui/widgets/spinner.h"
#include "ui/widgets/timer.h"
#include "ui/widgets/user_avatar.h"
#include "users/avatars/users_avatar_service.h"
#include "users/profile_requests.h"
#include "users/users_information_service.h"

namespace zedivi::ui {
class ScreenHost;
}

namespace zedivi::progression {

class AchievementRepositoryScript;
class LeaderboardScript;

/// One line of an event's ranking: rank, avatar, name, score and reward.
class RankedUserListItemExposer final : public Component, public lists::IGetRootRectTransform {
 public:
  Node& RootRectTransform() const override { return *rootRectTransform; }
  void SetRankedUser(const RankedUser& rankedUser, bool isSticky);
  void SetUserName(const std::string& name) { nameText->SetText(name); }
  void SetUserAvatar(const users::AvatarSpriteInfo& info) { avatar->SetAvatarInfo(info); }
  /// Shows the name now and at each later news of that user, until cancelled or given another user.
  Task<> UserInfoReceived(std::string uid, users::UserInformationPtr userInfo,
                          Ref<users::ISingleUserUpdatedStream> userUpdated, CancellationToken token);
  /// The same for the picture.
  Task<> AvatarReceived(std::string uid, users::AvatarSpriteInfoPtr spriteInfo,
                        Ref<users::IAvatarSpriteInfoStream> avatarUpdated, CancellationToken token);
  /// Ends at the next click on the line.
  Task<Unit> OnClickAsync(CancellationToken token) { return button->onClick.NextAsync(std::move(token)); }
  void CancelUserInformation() { userInformationCancellation_.reset(); }
  void CancelUserAvatar() { userAvatarCancellation_.reset(); }

  Color colorNormal = Color::Hex(0x1D213A), colorCurrent = Color::Hex(0x163666);
  Ref<Node> rootRectTransform, rewardBlock;
  Ref<Shape> background;
  Ref<Text> rankText, nameText, scoreText, rewardText;
  Ref<ui::UserAvatarExposer> avatar;
  /// The whole line, which opens its player's profile.
  Ref<Button> button;
  std::optional<RankedUser> currentUser;
  users::UserInformationPtr userInformation;

 private:
  void OnDisabled() override;
  void OnDestroyed() override { OnDisabled(); }

  std::unique_ptr<CancellationSource> userInformationCancellation_, userAvatarCancellation_;
};

/// The running event's ranking, the player's line pinned.
class RankedUserList final : public lists::StickyItemAsyncList<RankedUserListItemExposer, RankedUser> {
 public:
  /// The row that every user is shown in.
  lists::ViewTemplate itemTemplate;
};
/// A finished event's ranking with its rewards, the player's line pinned.
class RewardUserList final : public lists::StickyItemAsyncList<RankedUserListItemExposer, RankedUser> {
 public:
  /// The row that every user is shown in.
  lists::ViewTemplate itemTemplate;
};

/// Where the scene holds the two rankings.
inline constexpr char kRankingCurrentList[] = "RankingCurrentList";
inline constexpr char kRewardEventList[] = "RewardEventList";

namespace events {

/// Makes the function that fills a line of either ranking, keeps its name and picture up to date, and opens its
/// player's profile at each tap, until the list gives the line another player.
class UpdateItemViewFromItemModelAsyncFuncFactory final {
 public:
  lists::UpdateItemViewFromItemModelAsyncFunc<RankedUserListItemExposer, RankedUser, bool> Create();

 private:
  Task<> UpdateView(Ref<RankedUserListItemExposer> row, RankedUser model, bool isSticky, CancellationToken token);

  Inject<users::IWantToShowPlayerProfileSetter> wantToShowPlayerProfileSetter_;
  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<users::IUsersAvatarService> usersAvatarService_;
  Inject<users::ISingleUserUpdatedStream> singleUserUpdatedStream_;
  Inject<users::IAvatarSpriteInfoStream> avatarUpdateStream_;
};

}  // namespace events

/// What draws and fills the rows of each ranking, for that list only; the lobby binds them, its screens are built late.
struct RankingListInstaller {
  static void InstallBindings(Container& lobby);
};
struct RewardListInstaller {
  static void InstallBindings(Container& lobby);
};

/// The leaderboard's top block: the reward places, the time left and the event's trophy.
class EventTopInfoScript final : public Component {
 public:
  void SetInfo(const LeaderboardEventInformation& info);

  Ref<Text> title, subtitle;
  Ref<ui::TimerV3Script> timer;
  Ref<Image> trophy;

 private:
  void OnStart() override;

  Inject<AchievementRepositoryScript> achievements_;
};

/// The result's top block: the player's rank, reward and trophy.
class EventTopResultScript final : public Component {
 public:
  void SetInfo(const EventResultInfo& result);

  Ref<Text> title, subtitle;
  Ref<Image> achievement;

 private:
  Inject<AbstractConfigAsset> config_;
  Inject<AchievementRepositoryScript> achievements_;
};

/// A line naming the running event, with its trophy.
class EventLeaderboardInfoExposer final : public Component {
 public:
  void SetInfo(const LeaderboardEventInformation& info);

  Ref<Text> eventName;
  Ref<Image> eventImage;

 private:
  void OnStart() override;

  Inject<AchievementRepositoryScript> achievements_;
};

/// A line naming a finished event, with its trophy.
class EventResultInfoExposer final : public Component {
 public:
  void SetInfo(const EventResultInfo& result);

  Ref<Text> eventName;
  Ref<Image> eventImage;

 private:
  Inject<AchievementRepositoryScript> achievements_;
};

/// A reward band: its places, its chips, and for a single place its picture.
class RewardListSymbolScript final : public Component {
 public:
  static void SetTabText(const std::vector<Ref<Text>>& texts, const std::string& text);
  void SetRankAndValue(int rank, int rewardValue);
  void SetRangeRankAndValue(int startRank, int endRank, int rewardValue);
  void SetImage(int indexChipsImage);

  /// By place, the first for the first.
  std::vector<Sprite> rankImage;
  std::vector<Vec2> sizeRankImage;
  std::vector<Ref<Text>> rankText, rewardText;
  Ref<Image> chipsImage;
};

/// In place of the ranking while the player has no place in it.
class InfoCurrentEventEmptyScript final : public Component {
 public:
  void SetInfo(const LeaderboardEventInformation& info);

  Ref<Text> title, description;
};

/// The setting that names the help's section on events.
inline constexpr char kEventFAQIdKey[] = "eventFAQId";

/// The running event's leaderboard, fetched afresh at each opening.
class CanvasEventInfosScript final : public ComponentDisposable {
 public:
  /// In the order of their tabs.
  enum class Page { Ranking, Rules, Rewards };

  void ToInfo() { supportService_->ShowFAQSection(config->GetString(kEventFAQIdKey)); }
  void ReceiveEventInformation(const GameEventInformation& info) { gameEvent_ = info; }
  void ShowUserProfile(const std::string& uid) { wantToShowPlayerProfileSetter_->Show(uid); }
  void LeaderboardEventReceived();
  /// The leaderboard cannot be had: the screen closes.
  void LeaderboardEventFailed();
  void Open() { GetNode().SetActive(true); }
  /// The graph fades the screen out, and its end closes it. A closed screen keeps nothing for its next opening.
  void GoHome() {
    if (GetNode().IsActiveInHierarchy()) animatorReceiver->HideSetTrue();
  }
  /// Slides from the page shown to that one, and the tabs' mark with it.
  void ShowPage(Page page);
  Page CurrentPage() const { return page_; }

  AbstractConfigAsset* config = &MainConfig();
  Ref<Text> title, subtitle;
  Ref<ui::KitButton> quitButton, infoButton;
  Ref<EventTopInfoScript> topInfo;
  Ref<InfoCurrentEventEmptyScript> emptyInfo;
  Ref<RankedUserList> list;
  Ref<ui::FullscreenPopupScript> fullscreenPopupScript;
  /// The pro league's badge, in the player's language.
  Ref<Image> proLeagueIcon;
  Sprite proLeagueEn, proLeagueFr;
  Ref<animbind::EventInfoMenuControllerReceiver> animatorReceiver;
  Ref<animbind::EventInfoMenuControllerNewReceiver> pagesReceiver;
  /// By page.
  std::array<Ref<ui::KitButton>, 3> pageButtons;
  /// The rewards page: a line for each band, made as needed, or a text where the event gives nothing.
  Function<RewardListSymbolScript&()> addRewardBand;
  std::vector<Ref<RewardListSymbolScript>> rewardBands;
  Ref<Node> noReward;
  /// The ranking's block: hidden while it waits, then shown on the list or on the empty panel.
  Ref<animbind::EventInfoListControllerReceiver> listReceiver;

 private:
  void MyInitialize() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void OnQuit() override { forgetEvent_ = true; }
  void ShowSpinner(bool show);
  /// Once the list has laid out its rows, the ranking with the player's row pinned.
  Task<> FillList(CancellationToken token);

  Inject<LeaderboardScript> leaderboardScript_;
  Inject<ui::SpinnerScript> spinnerTopMost_{ui::kSpinnerTopMost};
  Inject<users::IWantToShowPlayerProfileSetter> wantToShowPlayerProfileSetter_;
  /// The help; its button shows only where the scene has one.
  InjectOptional<IHelpSections> supportService_;
  void SelectTab();
  void SetRewards(const LeaderboardEventInformation& info);

  std::optional<GameEventInformation> gameEvent_;
  Page page_ = Page::Ranking;
  std::vector<RankedUser> allUsers_;
  int indexPlayer_ = -1;
  std::optional<RankedUser> currentUser_;
  bool spinnerShown_ = false;
  CancellationSource cancellationTokenSource_;
  bool forgetEvent_ = false;
};

/// A finished event's result for the player, shown by the leaderboard service once it holds it.
class CanvasEventResultScript final : public ComponentDisposable {
 public:
  void GoToHome() { requestGoHomeEvent.Invoke(); }
  /// The graph fades the player's figures or the ranking out, shows the other and fades it in.
  void GoToUserStat();
  void GoToRanking();
  void SwitchScreen() { animatorReceiver->SwitchSet(); }
  /// Shows the page that the top bar names, as the graph has faded the content out.
  void ShowPage();
  void ToInfo() { supportService_->ShowFAQSection(config->GetString(kEventFAQIdKey)); }
  /// Once per showing, and only for a player signed in to the social network.
  void AskShare();
  void ShowUserProfile(const std::string& userId) { wantToShowPlayerProfileSetter_->Show(userId); }
  /// The player's own information has come: the spinner goes.
  void ReceiveCurrentPlayerInfo(const users::UserInformationPtr& user);

  AbstractConfigAsset* config = &MainConfig();
  Ref<Text> title, subtitle;
  Ref<EventTopResultScript> topResult;
  Ref<RewardUserList> list;
  Ref<ui::KitButton> closeButton, infoButton;
  /// Shown only where a share can be made.
  Ref<ui::KitButton> shareButton;
  /// The top bar's two sides, and the pages that they show.
  Ref<ui::KitButton> statsButton, rankingButton;
  Ref<Node> statsPage, rankingPage;
  Ref<ui::FullscreenPopupScript> fullscreenPopupScript;
  /// The pro league's badge, in the player's language.
  Ref<Image> proLeagueIcon;
  Sprite proLeagueEn, proLeagueFr;
  Ref<animbind::EventResultMenuControllerReceiver> animatorReceiver;
  Ref<animbind::EventResultMenuTopControllerReceiver> topReceiver;
  /// The player's figures, which pop in with the screen and go with it.
  Ref<animbind::EventResultPopupControllerReceiver> popupReceiver;
  /// The screen is done with: the lobby closes it and goes on.
  Event<> requestGoHomeEvent;
  /// The way to the social network that the result is shared on; none where the scene has none.
  signin::IFacebookWrapperAPI* facebookWrapperAPI = nullptr;

 private:
  void MyInitialize() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void ShowSpinner(bool show);
  /// A frame on, once the list has laid out its rows: every user, the player's row pinned.
  Task<> FillList(std::vector<RankedUser> users, int index, CancellationToken token);

  Inject<LeaderboardScript> leaderboardScript_;
  Inject<ui::SpinnerScript> spinnerTopMost_{ui::kSpinnerTopMost};
  Inject<users::IWantToShowPlayerProfileSetter> wantToShowPlayerProfileSetter_;
  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<users::ISingleUserUpdatedStream> singleUserUpdatedStream_;
  InjectOptional<IHelpSections> supportService_;
  /// The counter that the reward is added to.
  InjectOptional<ui::IChipsBalance> chipsAmountController_;
  std::optional<RankedUser> currentUser_;
  bool alreadyShare_ = false;
  bool spinnerIsShown_ = false;
  users::UserInformationPtr userInformation_;
  CancellationSource cancellationTokenSource_;
};

/// The panel that greets the player when the running event comes with a gift.
class GiftEventMenuScript final : public ComponentDisposable {
 public:
  /// Whether the top menu shows.
  using MenuTopEvent = Event<bool>;

  void ReceiveEventGiftInformation(const GameEventInformation& info);
  void CloseGiftEvent() { InformGiftEventClose.Invoke(); }
  void ContinueClickedHandler() { InformGiftEventClose.Invoke(); }

  Ref<Text> headerSubtitleText;
  Ref<Image> eventImage;
  Ref<ui::KitButton> quitButton, continueButton;
  /// False while the panel shows, so that the top menu hides, and true once it has gone.
  MenuTopEvent LobbyMenuTopEvent;
  Event<> InformGiftEventClose;

 private:
  void MyInitialize() override;
  void OnEnabled() override { LobbyMenuTopEvent.Invoke(false); }
  void OnDisabled() override { LobbyMenuTopEvent.Invoke(true); }

  Inject<AchievementRepositoryScript> achievements_;
  std::optional<GameEventInformation> infoGameEvent_;
  bool initialized_ = false;
};

/// The scene's side of the running event's gift, one of the navigation's screens, whose panel is built at its first
/// showing: it keeps the latest event that comes with a gift for the panel, and passes on the panel's events.
class GiftEventEntryScript final : public Component {
 public:
  void ReceiveEventGiftInformation(const GameEventInformation& info);

  /// Its empty canvas, until its first showing.
  ui::Screen screen;
  /// Empty until the panel is built.
  Ref<GiftEventMenuScript> panel;
  std::optional<GameEventInformation> latestGift;
  /// The panel's own events, as `GiftEventMenuScript` gives them.
  GiftEventMenuScript::MenuTopEvent LobbyMenuTopEvent;
  Event<> InformGiftEventClose;
};

/// The scene's side of the running event's leaderboard, whose panel is built at its first opening: it keeps the
/// latest event for the screen, and passes the service's answers on once the screen is there.
class EventLeaderboardEntryScript final : public Component {
 public:
  void ReceiveEventInformation(const GameEventInformation& info);
  void Open() const { panel.Open(); }
  void GoHome() const;
  void LeaderboardEventReceived() const;
  void LeaderboardEventFailed() const;

  ui::LazyPanel panel;
  /// Empty until the panel is built.
  Ref<CanvasEventInfosScript> screen;
  std::optional<GameEventInformation> latestEvent;
};

/// The scene's side of a finished event's result, whose panel is built at its first showing and passes on its
/// requests from then.
class EventResultEntryScript final : public Component {
 public:
  void Open() const { panel.Open(); }

  ui::LazyPanel panel;
  /// The screen's own events, as `CanvasEventResultScript` gives them.
  Event<> requestGoHomeEvent;
};

struct EventScreens {
  EventLeaderboardEntryScript& leaderboard;
  EventResultEntryScript& result;
  GiftEventEntryScript& gift;
};

/// Builds the event's leaderboard "EventLeaderboard", its result "EventResult", full-size panels of the host, and its
/// gift "EventGift", a screen of the host, all closed at first, and binds them with their lists; their nodes wait for
/// their first showing.
EventScreens BuildEventScreens(ui::ScreenHost& host);

}  // namespace zedivi::progression

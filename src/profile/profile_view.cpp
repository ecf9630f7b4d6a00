/*
 * Builds the node trees of two profile sheets, the player's own and another player's, and fills
 * their rows and option states with data. Both start from BuildSheet, which makes the header, the
 * content area and the statistics. The own profile then adds tabs, their screens and options,
 * while the other gets a band of club and friend actions. The builders store what they create in
 * fields of the profile scripts, and later builders read those fields, so the order of calls
 * matters. Screens, rows and popups are left without player data here; the exposers' setters fill
 * transaction and trophy rows.
 */
#include "profile/profile_view.h"

#include "animbind/friends_list_controller.h"
#include "animbind/friends_list_menu_button_controller.h"
#include "animbind/transaction_history_controller.h"
#include "engine/canvas/layout/layout.h"
#include "engine/canvas/layout/line_layout.h"
#include "engine/core/log.h"
#include "engine/di/late.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "lists/recycling_list.h"
#include "profile/profile_streams.h"
#include "progression/achievement_repository.h"
#include "progression/leagues/league_repo.h"
#include "shell/tutorial/tutorial.h"
#include "signin/facebook/facebook_scripts.h"
#include "ui/icons.h"
#include "ui/screen_host.h"
#include "ui/theme.h"
#include "ui/widgets/language_option.h"

namespace zedivi::profile {
namespace {

using namespace ui;

// Header and tab heights also decide where the content begins. The tab band hangs 8 below the
// header, from 120 to 184, and BuildSheet starts the content at 112 + 64 + 20 = 196, which leaves
// 12 between them. Change one and the others move with it.
constexpr float kHeaderHeight = 112;
constexpr float kTabsHeight = 64;
constexpr float kRowHeight = 80;

// All screens are stretched over the same content node, so two active ones would cover each other.
// Each therefore starts inactive, and stays out of sight until something activates it.
Node& AddScreen(Node& content, std::string name) {
  Node& screen = content.AddChild(std::move(name), Stretch());
  screen.SetActive(false);
  return screen;
}

/// A caption over a value, side by side with the others of its block.
Text& AddFigure(Node& row, std::string name, std::string_view key) {
  // Of the cell's height of 76, the caption takes the top 26 and the value the bottom 44, so 6
  // stay free between them. The caption's side margins of -24 widen it from 120 to 168.
  Node& cell = row.AddChild(std::move(name), Centered({120, 76}));
  // A caption may reach over its neighbours' margins: theirs are short, and a small screen sets it larger.
  Label(cell, "Caption", Localize(key), theme::kCaption, TopBand(26, 0, -24));
  return Label(cell, "Value", "", theme::kHeading, BottomBand(44));
}

// Only the title gets its text here. The end line and the five figures are created empty, and the
// returned exposer holds the labels through which they are filled later. Both the season and the
// all-time blocks come from here, so a new figure appears in both.
StatsExposer& BuildStatsBlock(Node& parent, std::string name, std::string_view titleKey, const Placement& placement) {
  Node& block = Plate(parent, std::move(name), theme::kRowShape, placement).GetNode();
  auto& stats = block.Add<StatsExposer>();
  stats.title = Label(block, "Title", Localize(titleKey), theme::kTitle, TopBand(36, 12, 20), TextAlign::Left);
  stats.end = Label(block, "End", "", theme::kCaption, TopBand(26, 50, 20), TextAlign::Left);
  Node& figures = Row(block, "Figures", BottomBand(84, 12, 8), theme::kSpaceSmall);
  stats.gamesCount = AddFigure(figures, "Games", "PROFILE_GAMES");
  stats.victoriesCount = AddFigure(figures, "Victories", "PROFILE_VICTORIES");
  stats.victoriesPercent = AddFigure(figures, "Percent", "PROFILE_VICTORIES_PERCENT");
  stats.victoriesStreak = AddFigure(figures, "Streak", "PROFILE_WIN_STREAK");
  stats.capotsCount = AddFigure(figures, "Capots", "PROFILE_CAPOTS");
  return stats;
}

void BuildHeader(Node& top, PlayerProfileScript& view) {
  Plate(top, "Background", {.fill = theme::kPanelFill, .shadow = theme::kPanelShadow}, Stretch());
  Node& portrait =
      Decoration(top, "Portrait", {kFullyRound, theme::kGoldFill}, MiddleLeft({24, -20}, {80, 80})).GetNode();
  // BuildCurrentProfile finds the portrait again as the parent of this avatar, to make it
  // pressable. Keep the avatar directly inside the portrait, or the hit area and the edit badge
  // land on the wrong node.
  view.imageUser = BuildUserAvatar(portrait, Stretch(3));

  // The field holds a name of thirteen wide letters, and with its pencil leaves room for the league's button on a 4:3
  // screen.
  Node& field = top.AddChild("Nickname", TopLeft({124, 14}, {324, 58}));
  view.inputFieldRoot = field;
  Node& editing = field.AddChild("Editing", Stretch());
  view.editNicknameTextRoot = editing;
  view.inputFieldManager = BuildInputField(editing, "Field", "", Stretch());
  // The name field starts at 124 and is 324 wide, so it ends at 448. The pencil begins 4 further
  // on, and moves whenever the field's width changes.
  auto& pencil = IconButton(top, "EditNickname", icons::kEdit, TopLeft({452, 11}, kKnobSize));
  view.buttonEditNickname = pencil;
  view.imageEditNickname = pencil.GetNode();
  view.textIdUser = Label(top, "UserId", "", theme::kCaption, TopLeft({128, 74}, {300, 26}), TextAlign::Left);

  auto& league = TextButton(top, "League", "", ButtonLook::Secondary, TopRight({108, 14}, {220, 64}));
  // The label starts 68 from the left because the league icon covers 14 to 62; a smaller inset
  // would let the league's name run under the icon.
  league.label->GetNode().SetPlacement(Stretch({68, 0, 20, 0}));
  Image& leagueIcon = Picture(league.face->GetNode(), "LeagueIcon", "", LeftBand(48, 14));
  leagueIcon.SetFit(ImageFit::Contain);
  view.imageLeague = leagueIcon;
  view.buttonLeagueHistory = league;
  view.leagueName = league.label;

  auto& close = IconButton(top, "Close", icons::kClose, TopRight({24, 14}, kKnobSize));
  view.buttonClose = close;
}

// Adds the row of tabs below the header and stores each button in its field of the view. It must
// run before BuildFriends, which needs the friends tab to exist already.
void BuildProfileTabs(Node& top, PlayerProfileScript& view) {
  constexpr float kMarkHeight = 4;
  Node& navigation = top.AddChild("Navigation", BottomBand(kTabsHeight, -kTabsHeight - 8, 0));
  view.navigationContainer = navigation;
  // Narrower than the screen, which on a 4:3 screen is less than the tabs' width.
  navigation.Add<RowLayout>(LineStyle{.padding = {theme::kScreenMargin, 0, theme::kScreenMargin, 0}, .stretch = true});
  Node& tabs = navigation.AddChild("Tabs", Centered({1000, kTabsHeight}));
  tabs.Add<LayoutElement>(LayoutWish{.preferred = 1000, .min = 600});
  auto& labelSize = tabs.Add<SharedTextSize>();

  // One entry makes one tab: its text key, and the member of the view that receives the button.
  // The order here is the order on the screen, from left to right, and also the order of the
  // marker's positions.
  const std::pair<const char*, Ref<KitButton> PlayerProfileScript::*> kTabs[] = {
      {"PROFILE_TAB_STATS", &PlayerProfileScript::buttonStats},
      {"PROFILE_TAB_FRIENDS", &PlayerProfileScript::buttonFriends},
      {"PROFILE_TAB_TROPHIES", &PlayerProfileScript::buttonTrophies},
      {"PROFILE_TAB_TRANSACTIONS", &PlayerProfileScript::buttonTransactions},
      {"PROFILE_TAB_OPTIONS", &PlayerProfileScript::buttonOptions}};
  // The share follows the table's size, so a new entry narrows the others by itself. With five
  // tabs it is 0.2, and the tab at index 2 reaches from 0.4 to 0.6 of the width.
  constexpr float kShare = 1.f / std::size(kTabs);
  // The mark is as wide as one tab and its region has no height of its own: the top inset of -4
  // stretches it 4 upwards from the bottom edge. The tabs keep 8 free at their bottom, so the mark
  // never touches them.
  Node& mark = Decoration(tabs, "Mark", {kFullyRound, theme::kGoldFill},
                          Region({0, 0}, {kShare, 0}, {theme::kSpace, -kMarkHeight, theme::kSpace, 0}))
                   .GetNode();
  // The marker moves its own node, and gets one stop for each tab in the loop below. Its stops
  // must stay in the table's order, as nothing else ties a stop to its tab.
  auto& marker = mark.Add<TriangleManager>();
  marker.thisTransform = mark;
  marker.timeTravel = theme::kPageTurn.duration;
  for (int index = 0; index < std::ssize(kTabs); ++index) {
    const auto& [key, field] = kTabs[index];
    auto& button = TextButton(tabs, fmt::format("Tab{}", index), Localize(key), ButtonLook::Secondary,
                              Region({index * kShare, 0}, {(index + 1) * kShare, 1}, {4, 2, 4, kMarkHeight + 4}));
    labelSize.Add(*button.label);
    view.*field = button;
    marker.pos.emplace_back(button.GetNode());
  }
  view.triangleManager = marker;
}

Node& BuildStats(Node& content, PlayerProfileScript& view) {
  Node& screen = AddScreen(content, "Stats");
  // Vertical shares count from the bottom, so 0.5 to 1 is the upper half: the season stands above
  // the all-time figures. Each block gives up 6 at the shared edge, which makes a gap of 12.
  view.seasonStatsExposer =
      BuildStatsBlock(screen, "Season", "PROFILE_SEASON", Region({0, 0.5f}, {1, 1}, {0, 0, 0, 6}));
  view.historicalStatsExposer =
      BuildStatsBlock(screen, "AllTime", "PROFILE_ALL_TIME", Region({0, 0}, {1, 0.5f}, {0, 6, 0, 0}));
  // This button lives inside the all-time block, in the corner beside its title, so that block has
  // to be built first.
  view.buttonPastSeasons =
      TextButton(view.historicalStatsExposer->GetNode(), "PastSeasons", Localize("PROFILE_HISTORY_LEAGUES_TITLE"),
                 ButtonLook::Secondary, TopRight({12, 8}, {240, 64}));
  return screen;
}

}  // namespace

// Makes one empty friend row and ties its parts to the exposer. The row's height must equal the
// rowHeight that BuildFriends gives the list, which is why both use the same constant.
Node& PlayerProfileFriendsList::ItemTemplate(Node& parent) {
  Node& row = Plate(parent, "Friend", theme::kRowShape, TopBand(kRowHeight)).GetNode();
  auto& exposer = row.Add<PlayerProfileFriendExposer>();
  exposer.exposedTransform = row;
  Node& portrait =
      Decoration(row, "Portrait", {kFullyRound, theme::kGoldFill}, MiddleLeft({12, 0}, {60, 60})).GetNode();
  exposer.playerAvatar = BuildUserAvatar(portrait, Stretch(2));
  // The name stops 180 before the right edge, because the two knobs stand there, at 12 and at 88.
  // A third knob would need a larger inset.
  exposer.playerName = Label(row, "Name", "", theme::kName, Stretch({88, 0, 180, 0}), TextAlign::Left);
  exposer.buttonShowProfile = IconButton(row, "ShowProfile", icons::kPerson, MiddleRight({88, 0}, kKnobSize));
  exposer.buttonRemoveFriend = IconButton(row, "RemoveFriend", icons::kRemoveFriend, MiddleRight({12, 0}, kKnobSize));
  return row;
}

// The row is 80 - 8 = 72 high, the same sum that BuildTransactions sets as the list's rowHeight.
// Change both together, or rows and their slots no longer match.
Node& PlayerProfileTransactionList::ItemTemplate(Node& parent) {
  Node& row = Plate(parent, "Transaction", theme::kRowShape, TopBand(kRowHeight - 8)).GetNode();
  auto& exposer = row.Add<PlayerProfileTransactionExposer>();
  exposer.exposedTransform = row;
  exposer.colorGain = theme::kMint;
  exposer.colorLoss = theme::kThem;
  // The three columns are fitted by hand: the date ends at 20 + 200 = 220 and the description
  // starts at 230. On the right, the value uses 20 + 160 = 180, which is exactly the description's
  // right inset.
  exposer.date = Label(row, "Date", "", theme::kCaption, MiddleLeft({20, 0}, {200, 30}), TextAlign::Left);
  exposer.description = Label(row, "Description", "", theme::kSmallName, Stretch({230, 0, 180, 0}), TextAlign::Left);
  exposer.value = Label(row, "Value", "", theme::kHeading, MiddleRight({20, 0}, {160, 44}), TextAlign::Right);
  return row;
}

namespace {

Node& BuildFriends(Node& content, KitButton& tab, PlayerCurrentProfileScript& own) {
  Node& screen = AddScreen(content, "Friends");
  Node& container = screen.AddChild("Container", Stretch());
  own.friendListContainer = container;
  // The list comes in as its tab shows, and the tab's button bounces at each press.
  animbind::AddAnimator<animbind::FriendsListController>(container);
  auto bounce = animbind::AddAnimator<animbind::FriendsListMenuButtonController>(tab.GetNode()).receiver;
  // The capture refers to the receiver itself, not to the local handle, which is gone as soon as
  // this function returns while the connection lives on.
  tab.Clicked().Connect(*bounce, [&bounce = *bounce] { bounce.ClickedSet(); });
  // The list ends 80 above the bottom of the container to leave room for the invite button, which
  // is pinned there and does not scroll with the rows.
  auto& list = lists::AddListWindow(container, "List", Stretch({0, 0, 0, 80})).Add<PlayerProfileFriendsList>();
  list.rowHeight = kRowHeight;
  list.emptyState = Label(container, "NoFriends", Localize("PROFILE_NO_FRIENDS"), theme::kBody, Stretch()).GetNode();
  own.playerProfileFriendsList = list;
  own.buttonInviteFriends = TextButton(container, "Invite", Localize("PROFILE_INVITE_FRIENDS"), ButtonLook::Primary,
                                       BottomCenter({0, 4}, {280, theme::kTouchTarget}));
  return screen;
}

Node& BuildTrophies(Node& content, PlayerCurrentProfileScript& own) {
  Node& screen = AddScreen(content, "Trophies");
  Node& container = screen.AddChild("Container", Stretch());
  own.trophiesListContainer = container;
  Node& rows = ScrollingContent(container, "List", Stretch());
  rows.Add<ColumnLayout>(LineStyle{.spacing = theme::kSpaceSmall, .align = {0.5f, 1}, .stretch = true});
  own.trophiesListContent = rows;
  // The field holds a function that makes a row, not a row. Each call adds one trophy row to the
  // given parent, with its labels blank until SetAchievement fills them. It captures nothing, so
  // it can be kept and called long after this builder has returned.
  own.playerProfileTrophyExposer = [](Node& parent) -> PlayerProfileTrophyExposer& {
    Node& row = Plate(parent, "Trophy", theme::kRowShape, TopBand(kRowHeight)).GetNode();
    auto& trophy = row.Add<PlayerProfileTrophyExposer>();
    trophy.trophyImage = Picture(row, "Picture", "", MiddleLeft({12, 0}, {56, 56}));
    trophy.trophyName = Label(row, "Name", "", theme::kName, TopBand(30, 8, 80), TextAlign::Left);
    trophy.trophyDescription = Label(row, "Goal", "", theme::kCaption, BottomBand(28, 10, 80), TextAlign::Left);
    trophy.trophyProgression =
        Label(row, "Progress", "", theme::kName, MiddleRight({20, 0}, {140, 36}), TextAlign::Right);
    return trophy;
  };
  return screen;
}

Node& BuildTransactions(Node& content, PlayerCurrentProfileScript& own) {
  Node& screen = AddScreen(content, "Transactions");
  Node& container = screen.AddChild("Container", Stretch());
  own.transactionsListContainer = container;
  own.transactionHistory = animbind::AddAnimator<animbind::TransactionHistoryController>(container).receiver;
  auto& list = lists::AddListWindow(container, "List", Stretch()).Add<PlayerProfileTransactionList>();
  list.rowHeight = kRowHeight - 8;
  own.transactionList = list;
  // The list comes into being only with the panel, so it is put into the container's holder here,
  // where code that was set up earlier can reach it.
  container.Context().Resolve<Late<PlayerProfileTransactionList>>().Set(list);
  own.transactionEmpty =
      Label(container, "Empty", Localize("PROFILE_TRANSACTIONS_EMPTY"), theme::kBody, Stretch()).GetNode();
  return screen;
}

KitButton& OptionButton(Node& column, std::string name, std::string_view key, const char* glyph,
                        ButtonLook look = ButtonLook::Secondary) {
  auto& button = TextButton(column, std::move(name), Localize(key), look, Centered({420, theme::kTouchTarget}));
  AddLeadingIcon(button, glyph);
  return button;
}

// Returns the knob, not the row. Callers that need the whole row, such as the friends'
// notification option, take the knob's parent, so the knob has to stay directly inside the row.
RadioButtonScript& OptionSwitch(Node& column, std::string name, std::string_view key, const char* glyph) {
  Node& row = Plate(column, name, theme::kRowShape, Centered({420, theme::kTouchTarget})).GetNode();
  Icon(row, glyph, MiddleLeft({16, 0}, {40, 40}));
  Label(row, "Label", Localize(key), theme::kName, Stretch({68, 0, 110, 0}), TextAlign::Left);
  auto& knob = BuildSwitch(row, "Switch", MiddleRight({16, 0}, kSwitchSize));
  row.Add<HitArea>();
  // The whole row takes the press and passes it to the knob's OnClick, so the caption and the icon
  // work as well as the small switch.
  row.Add<Button>().onClick.Connect(knob, &RadioButtonScript::OnClick);
  return knob;
}

Node& BuildOptions(Node& content, PlayerProfileScript& view, PlayerCurrentProfileScript& own) {
  Node& screen = AddScreen(content, "Options");
  auto& canvas = screen.Add<CanvasOptionsScript>();
  canvas.receiver = animbind::AddAnimator<animbind::CanvasOptionsController>(screen).receiver;
  own.optionsCanvas = canvas;
  Node& column = ScrollingContent(screen, "Column", Stretch());
  column.Add<ColumnLayout>(LineStyle{.spacing = theme::kSpaceSmall, .padding = {.bottom = 16}, .align = {0.5f, 1}});
  own.radioButtonMusicScript = OptionSwitch(column, "Music", "OPTIONS_MUSIC", icons::kMusic);
  own.radioButtonSoundScript = OptionSwitch(column, "Sounds", "OPTIONS_SOUNDS", icons::kSound);
  own.radioButtonFriendsNotificationScript =
      OptionSwitch(column, "FriendsNotification", "PROFILE_OPTIONS_FRIENDS_ONLINE", icons::kNotifications);
  // The parent of the switch is its whole row, so hiding it takes away the caption and the icon
  // too, not just the knob.
  own.friendNotificationContainer = own.radioButtonFriendsNotificationScript->GetNode().Parent();
  own.friendNotificationContainer->SetActive(false);

  Node& language = Plate(column, "Language", theme::kRowShape, Centered({420, theme::kTouchTarget})).GetNode();
  Icon(language, icons::kLanguage, MiddleLeft({16, 0}, {40, 40}));
  Label(language, "Label", Localize("OPTIONS_LANGUAGE"), theme::kName, Stretch({68, 0, 150, 0}), TextAlign::Left);
  const LanguageMarks marks = BuildLanguageMarks(language, MiddleRight({12, 0}, {124, 52}));
  language.Add<HitArea>();
  own.optionsLanguage = language.Add<Button>();
  // A tap on the marks is one on the row, which the scene's language controller hears.
  marks.button->Clicked().Connect(language, [&row = *own.optionsLanguage] { row.onClick.Invoke(); });
  own.canvasFR = marks.canvasFR;
  own.canvasEN = marks.canvasEN;

  // Signing in and signing out each get a node around their button. The view script keeps both the
  // node and the button, so visibility can be changed on the node without touching the button's
  // own state.
  Node& facebookIn = column.AddChild("LoginFacebook", Centered({420, theme::kTouchTarget}));
  own.loginFacebookButton =
      OptionButton(facebookIn, "Button", "LOGIN_WITH_FACEBOOK", icons::kSocialAccount, ButtonLook::Paper);
  own.optionsLoginFacebook = facebookIn;
  Node& facebookOut = column.AddChild("LogoutFacebook", Centered({420, theme::kTouchTarget}));
  own.logoutFacebookButton =
      OptionButton(facebookOut, "Button", "PROFILE_OPTIONS_SIGN_OUT_FACEBOOK", icons::kSocialAccount);
  own.optionsLogoutFacebook = facebookOut;
  Node& google = column.AddChild("Google", Centered({420, theme::kTouchTarget}));
  // The same field means another node in each profile: here the account row among the options, in
  // BuildActions the band below the header. Code that shows or hides it has to work for both.
  view.actionsContainer = google;
  // The four account buttons in this node all have the same centred placement and lie on top of
  // one another, so at most one of them should be active at a time.
  own.loginGoogleButton = OptionButton(google, "Login", "LOGIN_WITH_GOOGLE", icons::kWebAccount, ButtonLook::Paper);
  own.logoutGoogleButton = OptionButton(google, "Logout", "PROFILE_OPTIONS_SIGN_OUT_GOOGLE", icons::kWebAccount);
  // This build never offers the device account's sign-in: its buttons share the row and stay hidden.
  own.loginAppleButton = OptionButton(google, "LoginApple", "LOGIN_WITH_APPLE", icons::kWebAccount, ButtonLook::Paper);
  own.logoutAppleButton = OptionButton(google, "LogoutApple", "PROFILE_OPTIONS_SIGN_OUT_APPLE", icons::kWebAccount);
  own.loginAppleButton->GetNode().SetActive(false);
  own.logoutAppleButton->GetNode().SetActive(false);

  // Each tuple carries the address of the field to fill, so the assignment in the loop writes
  // straight into the script. The tutorial's id doubles as the node's name; renaming the node
  // would separate the two.
  for (const auto& [id, key, button] :
       {std::tuple{shell::kTutorialZediviButton, "PROFILE_OPTIONS_TUTORIAL_ZEDIVI", &own.tutorialZedivi},
        std::tuple{shell::kTutorialCoincheButton, "PROFILE_OPTIONS_TUTORIAL_COINCHE", &own.tutorialCoinche},
        std::tuple{shell::kTutorialTASAButton, "PROFILE_OPTIONS_TUTORIAL_TASA", &own.tutorialTASA}}) {
    *button = OptionButton(column, id, key, icons::kTutorial);
  }
  // This comes after the loop on purpose: whoever receives the script through the holder finds all
  // three tutorial buttons already set.
  column.Context().Resolve<Late<shell::ReplayTutorialButtons>>().Set(own);
  own.confidentiality = OptionButton(column, "Privacy", "PRIVACY_POLICY", icons::kPrivacy);
  own.otherGames = OptionButton(column, "OtherGames", "PROFILE_OPTIONS_OTHER_GAMES", icons::kOpenLink);

  Node& consent = column.AddChild("GdprOption", Centered({420, theme::kTouchTarget}));
  own.yourConsent = OptionButton(consent, "Consent", "PROFILE_OPTIONS_CONSENT", icons::kPrivacy);
  auto& gdpr = consent.Add<CanvasGdprOptionScript>();
  const auto [receiver, events] = animbind::AddAnimator<animbind::CanvasGDPROptionController>(consent);
  gdpr.receiver = receiver;
  // The end of the closing animation is what hides the option, so this connection has to exist
  // before the option is closed for the first time.
  events->OnBaseLayerClosingExit.Connect(gdpr, &CanvasGdprOptionScript::Closed);
  own.gdprOption = gdpr;
  // The option starts out of the column; SetShown(true) brings it in, and activating the node then
  // opens it.
  consent.SetActive(false);

  // What cannot be undone comes last, away from the rows that are used every day.
  own.deleteAccount = OptionButton(column, "DeleteAccount", "ACCOUNT_DELETE", icons::kDelete, ButtonLook::Danger);
  return screen;
}

void AddPopups(Node& node, PlayerProfileScript& view, PlayerCurrentProfileScript& own) {
  // The question about removing a friend is kept on the shared script, as both profiles ask it.
  // The nickname notices go to the own script, since only the player's own name can be edited.
  view.confirmRemoveFriendPopupConfig = AddQuestion(node, "POPUP_REMOVE_FRIEND_TEXT", "COMMON_NO", "COMMON_YES");
  own.editNicknameInfoPopupConfig = AddNotice(node, "POPUP_EDIT_NICKNAME_INFO_TITLE", "POPUP_EDIT_NICKNAME_INFO_TEXT");
  own.editNicknameSuccessPopupConfig =
      AddNotice(node, "POPUP_EDIT_NICKNAME_SUCCESS_TITLE", "POPUP_EDIT_NICKNAME_SUCCESS_TEXT");
  own.editNicknameInsultPopupConfig =
      AddNotice(node, "POPUP_EDIT_NICKNAME_ERROR_TITLE", "POPUP_EDIT_NICKNAME_INSULT_ERROR_TEXT");
  own.editNicknameTooShortPopupConfig = AddNotice(node, "POPUP_EDIT_NICKNAME_ERROR_TITLE", "");
  own.editNicknameTooLongPopupConfig = AddNotice(node, "POPUP_EDIT_NICKNAME_ERROR_TITLE", "");
  own.editNicknameUnknownPopupConfig =
      AddNotice(node, "POPUP_EDIT_NICKNAME_ERROR_TITLE", "POPUP_EDIT_NICKNAME_UNKNOWN_ERROR_TEXT");
}

/// Where the player's own profile has its tabs: the club on the left, the actions about the player on the right.
void BuildActions(Node& top, PlayerProfileScript& view) {
  // The band has the same height and the same drop of 72 below the header as the tabs of the own
  // profile, so the content area of BuildSheet fits under either.
  Node& band = top.AddChild("Actions", BottomBand(kTabsHeight, -kTabsHeight - 8, theme::kScreenMargin + 8));
  view.actionsContainer = band;
  // One row: on a narrow screen the club gives up width before anything overlaps it.
  band.Add<RowLayout>(LineStyle{.spacing = theme::kSpaceSmall, .align = {0, 0.5f}});
  constexpr LayoutWish kClubWidth{.preferred = 420, .min = 160};

  Node& club = Plate(band, "Club", theme::kRowShape, TopLeft({0, 0}, {420, kTabsHeight})).GetNode();
  view.clubsArea = club;
  Node& coat =
      Decoration(club, "CoatOfArms", {kFullyRound, theme::kRaisedFill}, MiddleLeft({8, 0}, {48, 48})).GetNode();
  Icon(coat, icons::kClub, Stretch(8));
  view.clubIconPlate = coat;
  // The club's own picture is 56 wide from 4 to 60, while the plate with the general icon covers 8
  // to 56. The picture thus reaches 4 past the plate on either side.
  view.clubIcon = Picture(club, "Coat", "", MiddleLeft({4, 0}, {56, 56}));
  // A long club name takes two lines rather than being cut.
  TextStyle clubName = theme::kSmallName.text;
  clubName.wrap = true;
  clubName.lineSpacing = 0.95f;
  view.clubName = Label(club, "Name", "", {clubName, theme::kIvory}, Stretch({68, 2, 12, 2}), TextAlign::Left);
  Node& noClub = Plate(band, "NoClub", theme::kRowShape, TopLeft({0, 0}, {420, kTabsHeight})).GetNode();
  view.noClubArea = noClub;
  Icon(noClub, icons::kClub, MiddleLeft({16, 0}, {40, 40}), theme::kMuted);
  Label(noClub, "Text", Localize("PROFILE_NO_CLUB"), theme::kCaption, Stretch({68, 0, 12, 0}), TextAlign::Left);
  club.Add<LayoutElement>(kClubWidth);
  noClub.Add<LayoutElement>(kClubWidth);
  // The empty node wants no width but takes whatever is left over, which pushes the buttons to the
  // right end. When the row is tight it shrinks to nothing first.
  band.AddChild("Space", TopLeft({}, {0, kTabsHeight})).Add<LayoutElement>(LayoutWish{.preferred = 0, .flexible = 1});

  // Makes a label with a tick that says a request was sent. It starts hidden, as it stands in for
  // a button that can still be pressed. The band is captured by reference, which is fine only
  // because the lambda is used within this function.
  const auto marker = [&band](std::string name, std::string_view key, const Placement& placement) -> Node& {
    Node& node = Plate(band, std::move(name), theme::kRowShape, placement).GetNode();
    Icon(node, icons::kDone, MiddleLeft({12, 0}, {36, 36}), theme::kMint);
    Label(node, "Text", Localize(key), theme::kSmallName, Stretch({56, 0, 8, 0}), TextAlign::Left);
    node.SetActive(false);
    return node;
  };
  const Placement friendPlace = TopRight({336, 0}, {300, kTabsHeight});
  auto& friendButton = TextButton(band, "Friend", "", ButtonLook::Primary, friendPlace);
  view.spriteAddFriend = icons::kAddFriend;
  view.spriteRemoveFriend = icons::kRemoveFriend;
  view.imageFriend = AddLeadingIcon(friendButton, icons::kAddFriend);
  view.textFriend = friendButton.label;
  view.buttonHandleFriend = friendButton;
  view.buttonInvitationSent = marker("InvitationSent", "PROFILE_INVITATION_SENT", friendPlace);
  // The button and its "sent" label get equal widths, so replacing one with the other does not
  // shift the neighbours.
  for (Node* node : {&friendButton.GetNode(), view.buttonInvitationSent.Get()}) {
    node->Add<LayoutElement>(LayoutWish{.preferred = 300, .min = 240});
  }

  const Placement recruitPlace = TopRight({80, 0}, {240, kTabsHeight});
  auto& recruit = TextButton(band, "Recruit", Localize("PROFILE_RECRUIT"), ButtonLook::Secondary, recruitPlace);
  AddLeadingIcon(recruit, icons::kClub);
  recruit.GetNode().SetActive(false);
  view.buttonRecruit = recruit;
  view.recruitSent = marker("RecruitSent", "PROFILE_RECRUIT_SENT", recruitPlace);

  view.buttonReportPlayer = IconButton(band, "Report", icons::kReport, TopRight({0, 0}, kKnobSize));
}

void AddOtherPopups(Node& node, PlayerProfileScript& view) {
  view.confirmRemoveFriendPopupConfig = AddQuestion(node, "POPUP_REMOVE_FRIEND_TEXT", "COMMON_NO", "COMMON_YES");
  view.confirmReportPlayerPopupConfig = AddQuestion(node, "POPUP_REPORT_CONFIRM", "COMMON_NO", "COMMON_YES");
  view.reportPlayerSuccessPopupConfig = AddNotice(node, "POPUP_REPORT_TITLE", "POPUP_REPORT_SUCCESS");
  view.reportPlayerAlreadyDonePopupConfig = AddNotice(node, "POPUP_REPORT_TITLE", "POPUP_REPORT_ALREADY_DONE");
  view.reportPlayerTechnicalErrorPopupConfig =
      AddNotice(node, "POPUP_REPORT_TITLE", "POPUP_REPORT_ERROR", TypePopup::Error);
  view.maxBuddiesErrorPopupConfig = AddNotice(node, "POPUP_ERROR_INVITE_FRIEND_MAX_BUDDIES_TITLE", "");
}

/// The sheet that both profiles share: the backdrop, the header and the statistics.
PlayerProfileScript& BuildSheet(FullscreenPopupScript& fullscreen) {
  Node& node = fullscreen.GetNode();
  Plate(node, "Backdrop", {.fill = theme::kFelt}, Stretch());
  auto& view = node.Add<PlayerProfileScript>();
  view.fullscreenPopupScript = fullscreen;
  Node& top = node.AddChild("Top", TopBand(kHeaderHeight));
  view.top = top;
  // The top inset is 112 + 64 + 20 = 196, which clears the header and the band of tabs or actions
  // beneath it. The sides and the bottom use the screen margins.
  Node& content = node.AddChild("Content", Stretch({theme::kScreenMargin + 8, kHeaderHeight + kTabsHeight + 20,
                                                    theme::kScreenMargin + 8, theme::kScreenMargin}));
  view.content = content;
  view.bannerArea = node.AddChild("BannerArea", BottomBand(theme::kScreenMargin));
  view.spritesAllLeague = node.Context().Resolve<progression::LeagueRepoScript>();
  BuildHeader(top, view);
  view.screenStats = BuildStats(content, view);
  return view;
}

/// The player's own sheet in a panel's node: the tabs and their screens, the options, the popups.
PlayerCurrentProfileScript& BuildCurrentProfile(FullscreenPopupScript& fullscreen) {
  PlayerProfileScript& view = BuildSheet(fullscreen);
  Node& node = view.GetNode();
  Node& content = *view.content;
  auto& own = node.Add<PlayerCurrentProfileScript>();
  own.playerProfileScript = view;
  // Asked for with TryResolve, unlike the league repository in BuildSheet: it may be missing from
  // the container, and code that uses the field has to allow for that.
  own.checkFacebookFriendsPermissionScript = node.Context().TryResolve<signin::CheckFacebookFriendsPermissionScript>();
  // The shared header only draws the avatar. Here its frame becomes a button as well, so that in
  // the own profile alone a press on the portrait can lead to editing it.
  Node& portrait = *view.imageUser->GetNode().Parent();
  portrait.Add<HitArea>();
  auto& editAvatar = portrait.Add<ui::BaseButtonScale>();
  editAvatar.button = portrait.Add<Button>();
  editAvatar.root = portrait;
  own.editAvatarScreenButton = editAvatar;
  Node& badge =
      Decoration(portrait, "EditAvatar", {kFullyRound, theme::kRaisedFill}, BottomRight({-6, -6}, {34, 34})).GetNode();
  Label(badge, "Icon", icons::kEdit, theme::kSmallIcon.Sized(20), Stretch());
  // The tabs have to come first, because the next step dereferences the friends button that they
  // store in the view.
  BuildProfileTabs(*view.top, view);
  view.screenFriends = BuildFriends(content, *view.buttonFriends, own);
  view.screenTrophy = BuildTrophies(content, own);
  view.screenTransaction = BuildTransactions(content, own);
  view.screenOptions = BuildOptions(content, view, own);
  AddPopups(node, view, own);
  return own;
}

}  // namespace

// This and the two methods below only write an error to the log; none of them opens a profile.
void PlayerProfileScript::ShowCurrentPlayerProfile() {
  LogError("Try to open profile with SceneEvent CurrentPlayerProfile");
}

void PlayerProfileScript::ShowCurrentPlayerWithHistoryDefault() {
  LogError("Try to open profile with SceneEvent CurrentPlayerProfileWithHistoryDefault");
}

void PlayerProfileScript::Show(const std::string& uidToShow) {
  LogError("Try to open profile with SceneEvent uid \"{0}\"", uidToShow);
}

// Records the wish first, then acts on it. Hiding may take as long as the closing animation, and
// Closed reads shown_ at its end to learn whether the wish still holds.
void CanvasGdprOptionScript::SetShown(bool shown) {
  shown_ = shown;
  Node& node = GetNode();
  if (shown) {
    // Coming into the column, it opens as it is enabled.
    if (node.IsActiveSelf()) receiver->OpenSetTrue();
    return node.SetActive(true);
  }
  // The receiver is told to close in every case, even if the node is switched off right after, so
  // that its open flag does not stay set for the next time.
  receiver->OpenSetFalse();
  // Out of sight, or not yet opened, it has no closing to wait for.
  if (!node.IsActiveInHierarchy() || receiver->animator->IsIn("Close")) node.SetActive(false);
}

void CanvasGdprOptionScript::Closed() {
  // If the option was hidden and then shown again before the animation ended, shown_ is true here
  // and the node stays active. Without the check, the late event would remove an option that is
  // wanted.
  if (!shown_) GetNode().SetActive(false);
}

OtherProfilePanel AddOtherProfile(ScreenHost& host) {
  // The sheet is put together inside the callback, which receives the popup to build in, so
  // nothing of it exists before the host calls it. The action band and popups come after
  // BuildSheet, as they need its top node and script.
  return {host.AddLazyPanel({.name = "PlayerProfileOther"}, [](FullscreenPopupScript& fullscreen) {
    PlayerProfileScript& view = BuildSheet(fullscreen);
    // Another player's name is read, not edited: it shows as a name, with no field around it.
    view.inputFieldManager->GetNode().Get<Shape>()->SetEnabled(false);
    BuildActions(*view.top, view);
    AddOtherPopups(view.GetNode(), view);
  })};
}

PopupConfig& AddRecruitFailedPopup(Node& owner) { return AddNotice(owner, "CLUB_RECRUIT_REQUEST_FAIL_TITLE", ""); }

const PlayerProfileTransactionList::UpdateFunc& PlayerProfileTransactionUpdateItemView::Create() {
  // One function serves every caller: it is made at the first call and lives until the program
  // ends, so returning a reference is sound. Row and item are taken by value, which keeps them
  // alive in the coroutine's frame. The work is done at once, so the index and the cancellation
  // token are not needed.
  static const PlayerProfileTransactionList::UpdateFunc update = [](int, Ref<PlayerProfileTransactionExposer> row,
                                                                    shop::TransactionHistoryItem item,
                                                                    std::optional<int>, CancellationToken) -> Task<> {
    row->SetTransactionItem(item);
    co_return;
  };
  return update;
}

void PlayerProfileTransactionExposer::SetTransactionItem(const shop::TransactionHistoryItem& item) {
  transactionItem = item;
  date->SetText(item.ItemDate());
  description->SetText(item.ItemDescription());
  // The number is formatted without its sign, which is put in front below: -250 gives the text for
  // 250 with "-" before it. Converting to double before abs also copes with the lowest integer,
  // which has no positive counterpart of its own type.
  const std::string amount =
      LocalizationManager::Instance().GetNumberStringFormat(std::abs(static_cast<double>(item.ItemChipsAmount())));
  const bool loss = item.ItemChipsAmount() < 1;
  // Colour and sign are set on every call, for gains as well as losses, because a row may still
  // carry the look of the item it showed before.
  value->SetColor(loss ? colorLoss : colorGain);
  value->SetText((loss ? "-" : "+") + amount);
}

void PlayerProfileTrophyExposer::SetAchievement(const users::GetUserAchievementsItem& item) {
  using Repository = progression::AchievementRepositoryScript;
  achievementsItem = item;
  trophyImage->SetSprite(
      achievementRepository_->GetAchievementSprite(item.Id, item.CategoryId, item.CounterValue, item.TriggerValue));
  trophyName->SetText(Repository::GetAchievementName(item.Id));
  trophyDescription->SetText(Repository::GetAchievementGoal(item.Id, item.TriggerValue));
  trophyProgression->SetText(
      Repository::GetAchievementProgression(item.CategoryId, item.CounterValue, item.TriggerValue));
  trophyProgression->SetColor(item.IsUnlocked() ? colorComplete : colorIncomplete);
  // The category decides only the colour of the name, and 3 and 4 share one. An unknown category
  // throws, but not before the picture and all texts are set; a new category needs a case here.
  switch (item.CategoryId) {
    case 1: return trophyName->SetColor(colorProgression);
    case 2: return trophyName->SetColor(colorLeague);
    case 3:
    case 4: return trophyName->SetColor(colorZediviTour);
    default: throw std::invalid_argument("categoryId");
  }
}

OwnProfilePanel AddCurrentProfile(ScreenHost& host) {
  // The subject is shared by the build callback and the returned panel, so it outlives this
  // function. As it replays, someone who subscribes after the sheet was built still receives the
  // script.
  auto built = std::make_shared<ReplaySubject<Ref<PlayerCurrentProfileScript>>>();
  return {
      host.AddLazyPanel({.name = "PlayerProfile"},
                        [built](FullscreenPopupScript& fullscreen) { built->OnNext(BuildCurrentProfile(fullscreen)); }),
      built};
}

// The button does not exist until the sheet is built, so callers get a stream of it instead of a
// reference, and need not know when the panel is first opened.
Observable<Ref<ui::BaseButtonScale>> OwnProfilePanel::Confidentiality() const {
  return WhenBuilt().Map(
      [](const Ref<PlayerCurrentProfileScript>& own) { return Ref<ui::BaseButtonScale>(*own->confidentiality); });
}

}  // namespace zedivi::profile

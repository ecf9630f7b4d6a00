/*
 * Builds the node trees of the running event's leaderboard, the finished event's result and the
 * gift panel, and wires buttons, animation graphs and lists to their scripts. `BuildEventScreens`
 * puts light entry components on the host's root at once, while the trees come from callbacks that
 * run at the first showing. Until then an entry keeps the latest event, or drops calls that have
 * nothing to act on; afterwards it passes calls to the screen and the screen's events back out.
 * The ranking rows meet their lists through the container: the installers register the row
 * functions, and building a screen binds its list under the id that those functions look up.
 */
#include "animbind/event_result_button_controller.h"
#include "animbind/events_info_empty_home_button.h"
#include "engine/async/waits.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/layout/line_layout.h"
#include "engine/di/container.h"
#include "foundation/localization/localize.h"
#include "lists/recycling_list.h"
#include "progression/events/event_screens.h"
#include "progression/leaderboard.h"
#include "ui/animator_helpers.h"
#include "ui/icons.h"
#include "ui/screen_host.h"
#include "ui/theme.h"
#include "users/avatars/users_avatar_service.h"
#include "users/profile_requests.h"
#include "users/users_information_service.h"

namespace zedivi::progression {
namespace {

using namespace ui;

// The content starts 16 below this band, so a taller header moves all that lies under it.
constexpr float kHeaderHeight = 96;
/// The pro league's badge, beside the close button.
constexpr Vec2 kProLeagueSize{128, 66};
/// The header's texts keep clear of its two buttons on one side and of the close button and the badge on the other.
constexpr float kTitleEnds = theme::kScreenMargin + kKnobSize.x + kProLeagueSize.x + 2 * theme::kSpaceSnug;
// Pitch of the top block: the block itself is 8 shorter, 96 high, and the ranking's body starts at
// 104, which leaves a gap of 8.
constexpr float kTopHeight = 104;
// Pitch given to the lists. The plate drawn in a row is 6 shorter, 70 high, so that neighbouring
// rows don't touch; the reward bands use the same plate height.
constexpr float kRowHeight = 76;
// Height of the tab bar on both screens; the pages under it start 8 lower, at 60.
constexpr float kSwitchHeight = 52;
// The height holds a badge from 16 to 88, a title from 96 to 140 and a description from 144 to
// 208. The button stands 20 above the bottom edge, so it has the space from 208 to 292, and a
// longer text needs a taller panel.
constexpr Vec2 kEmptySize{760, 312};
// The fill is plain white because a line's colours, `colorNormal` and `colorCurrent`, belong to
// the exposer, which gets this shape as its background.
constexpr ShapeStyle kTintedRow{theme::kRowRadius, kWhite, {}, {}, theme::kCardShadow};

/// What the screens of events do for the leaderboard service.
class EventScreensScript final : public Component, public IEventScreens {
 public:
  void LeaderboardEventReceived() override { leaderboard->LeaderboardEventReceived(); }
  void LeaderboardEventFailed() override { leaderboard->LeaderboardEventFailed(); }
  // Asks the leaderboard to fade out and opens the result without waiting for the end of the fade.
  // The first call does nothing when the leaderboard was never built or isn't showing, so this
  // works from any state.
  void ShowEventResult() override {
    leaderboard->GoHome();
    result->Open();
  }

  // Both are set in `BuildEventScreens` before this component is bound as `IEventScreens`; the
  // methods above use them without a check.
  Ref<EventLeaderboardEntryScript> leaderboard;
  Ref<EventResultEntryScript> result;
};

// The row template of both lists, called for a new row and given no user: texts start empty and
// the update function fills them. Measured from the right edge, the reward takes 16 to 186 and the
// score 200 to 360, and the name stops at 380, so widening one column means moving its neighbours.
Node& BuildRow(Node& parent) {
  Shape& back = Plate(parent, "Player", kTintedRow, TopBand(kRowHeight - 6));
  Node& row = back.GetNode();
  auto& exposer = row.Add<RankedUserListItemExposer>();
  exposer.rootRectTransform = row;
  exposer.background = back;
  row.Add<HitArea>();
  exposer.button = row.Add<Button>();
  exposer.rankText = Label(row, "Rank", "", theme::kHeading, MiddleLeft({12, 0}, {96, 44}), TextAlign::Left);
  // The gold disc is 56 across and the avatar is inset by 2 on each side, which leaves a gold rim
  // around a picture of 52.
  Node& portrait =
      Decoration(row, "Portrait", {kFullyRound, theme::kGoldFill}, MiddleLeft({112, 0}, {56, 56})).GetNode();
  exposer.avatar = BuildUserAvatar(portrait, Stretch(2));
  exposer.nameText =
      Label(row, "Name", "",
            {{.font = Font::Bold, .size = 22, .minSize = theme::kMinTextSize, .ellipsis = true}, theme::kIvory},
            Stretch({184, 0, 380, 0}), TextAlign::Left);
  exposer.scoreText = Label(row, "Score", "", theme::kName, MiddleRight({200, 0}, {160, 40}), TextAlign::Right);
  // Chip and amount share one node, so that the exposer can treat the reward as a single block.
  Node& reward = row.AddChild("Reward", MiddleRight({16, 0}, {170, 40}));
  exposer.rewardBlock = reward;
  Picture(reward, "Chip", "chips/chip", MiddleLeft({0, 0}, {32, 32}));
  exposer.rewardText = Label(reward, "Amount", "", {{.font = Font::Black, .size = 22}, theme::kGold},
                             Stretch({38, 0, 0, 0}), TextAlign::Left);
  return row;
}

/// Each list's rows are made from the row of the list bound under its id, any row showing any user, and filled by
/// a factory of its own, made at the first row.
template <class List>
void BindRankedRows(Container& container, const char* listId) {
  // The list is resolved when a row is needed, not here, since the binding is made before the
  // screen and its list exist. The lambda keeps a reference to the container, which must therefore
  // live as long as the functions bound in it.
  container
      .Bind<typename List::TemplateFunc>(
          [&container, listId](const RankedUser&) { return container.Resolve<List>(listId).itemTemplate; })
      .template For<List>();
  // Answering true for every pair lets a row that has scrolled out be used again for any other
  // user, as all rows come from one template.
  container
      .Bind<typename List::RepresentationFunc>([](const RankedUserListItemExposer&, const RankedUser&) { return true; })
      .template For<List>();
  using Factory = events::UpdateItemViewFromItemModelAsyncFuncFactory;
  // The holder is shared, so copies of this function use the same factory, and a `unique_ptr`
  // captured directly would make the lambda impossible to copy. Its inner pointer starts null and
  // is filled at the first row.
  container
      .Bind<typename List::UpdateFunc>(
          [&container, factory = std::make_shared<std::unique_ptr<Factory>>()](
              int index, Ref<RankedUserListItemExposer> row, RankedUser user, bool sticky, CancellationToken token) {
            // Creating the factory resolves its injected user services, which is put off until a
            // row really has to be filled. Later rows find the pointer set and skip this.
            if (!*factory) *factory = container.Create<Factory>();
            return (*factory)->Create()(index, std::move(row), std::move(user), sticky, std::move(token));
          })
      .template For<List>();
}

/// The list is bound under its id where its rows' functions are, which make its rows from its template.
template <class List>
Ref<List> BuildList(Node& parent, const char* id, Container& lobby) {
  // `List` and `id` must be the pair that `BindRankedRows` was given, or the template function
  // will look for a list that isn't there.
  auto& list = lists::AddListWindow(parent, "List", Stretch()).template Add<List>();
  list.rowHeight = kRowHeight;
  list.itemTemplate = BuildRow;
  // Has to come before the list asks for its first row, because the template function finds the
  // list, and through it `itemTemplate`, by this binding.
  lobby.BindInstance(list).WithId(id);
  return list;
}

/// The frame of a screen: the header with its title, subtitle and close button, and the content under it.
struct Frame {
  FullscreenPopupScript& fullscreen;
  Node& node;
  Text& title;
  Text& subtitle;
  KitButton& close;
  KitButton& info;
  Image& proLeague;
  Node& content;
};

// Fills the popup's node with the parts that both leaderboard and result share. The returned
// references point into the node tree, so they stay good after the `Frame` itself is gone.
Frame BuildFrame(FullscreenPopupScript& fullscreen) {
  Node& node = fullscreen.GetNode();
  Plate(node, "Backdrop", {.fill = theme::kFelt}, Stretch());
  Node& header =
      Plate(node, "Header", {.fill = theme::kPanelFill, .shadow = theme::kPanelShadow}, TopBand(kHeaderHeight))
          .GetNode();
  // In the header's 96, the title spans 6 to 50 and the subtitle 54 to 90, which leaves 4 between
  // them.
  auto& title = Label(header, "Title", "", theme::kTitle, TopBand(44, 6, kTitleEnds));
  auto& subtitle = Label(header, "Subtitle", "", theme::kCaption, BottomBand(36, 6, kTitleEnds));
  auto& close = IconButton(header, "Close", icons::kClose, MiddleRight({theme::kScreenMargin, 0}, kKnobSize));
  auto& info = IconButton(header, "Info", icons::kInfo, MiddleLeft({theme::kScreenMargin, 0}, kKnobSize));
  // Starts without a picture: the screen holds a sprite for each language and sets the one that
  // applies.
  auto& proLeague = Picture(header, "ProLeague", "",
                            MiddleRight({theme::kScreenMargin + kKnobSize.x + theme::kSpaceSnug, 0}, kProLeagueSize));
  Node& content = node.AddChild("Content", Stretch({theme::kScreenMargin + 8, kHeaderHeight + 16,
                                                    theme::kScreenMargin + 8, theme::kScreenMargin}));
  return {fullscreen, node, title, subtitle, close, info, proLeague, content};
}

/// The top block: a trophy, a title and a subtitle.
Node& TopBlock(Node& content, Ref<Image>& trophy, Ref<Text>& title, Ref<Text>& subtitle) {
  // The three references are outputs, written straight into the caller's fields or locals. The
  // trophy ends at 92 and the texts start at 108; in the height of 96, title and subtitle get 38
  // each, with 4 between them.
  Node& top = Plate(content, "Top", theme::kRowShape, TopBand(kTopHeight - 8)).GetNode();
  trophy = Picture(top, "Trophy", "", MiddleLeft({12, 0}, {80, 80}));
  title = Label(top, "Title", "", {{.font = Font::Black, .size = 24, .minSize = 18}, theme::kGold},
                Stretch({108, 8, 16, 50}), TextAlign::Left);
  subtitle = Label(top, "Subtitle", "", theme::kCaption, Stretch({108, 50, 16, 8}), TextAlign::Left);
  return top;
}

// Runs once, when the panel is first opened, and binds the ranking list in `context` on the way.
// The caller still has to hand over the event that is already known.
CanvasEventInfosScript& BuildLeaderboard(FullscreenPopupScript& fullscreen, Container& context) {
  Frame frame = BuildFrame(fullscreen);
  auto& screen = frame.node.Add<CanvasEventInfosScript>();
  screen.fullscreenPopupScript = frame.fullscreen;
  screen.title = frame.title;
  screen.subtitle = frame.subtitle;
  screen.quitButton = frame.close;
  screen.infoButton = frame.info;
  screen.proLeagueIcon = frame.proLeague;
  screen.proLeagueEn = LoadSprite("leagues/pro_league_en");
  screen.proLeagueFr = LoadSprite("leagues/pro_league_fr");
  // The three pages' tabs, under a mark that the screen's graph slides, over the pages that the pages' graph slides.
  Node& tabs = frame.content.AddChild("Tabs", TopBand(kSwitchHeight));
  // Keys, names and `pageButtons` share one index, which must follow the order of
  // `CanvasEventInfosScript::Page`.
  const char* tabKeys[] = {"EVENT_LEADERBOARD_TAB_RANKING", "EVENT_LEADERBOARD_TAB_RULES",
                           "EVENT_LEADERBOARD_TAB_REWARDS"};
  const char* tabNames[] = {"Ranking", "Rules", "Rewards"};
  for (int i = 0; i < 3; ++i) {
    // Tab 1 spans 1/3 to 2/3 of the bar. The `3.f` matters: with whole numbers, `1 / 3` would be 0
    // and the tabs would collapse.
    screen.pageButtons[i] = TextButton(tabs, tabNames[i], Localize(tabKeys[i]), ButtonLook::Secondary,
                                       Region({i / 3.f, 0}, {(i + 1) / 3.f, 1}, {4, 4, 4, 6}));
  }
  // One third wide and inset by 3 less than the tabs, so it frames a tab on all sides. It starts
  // over the first tab, which matches the initial `Page::Ranking`.
  Decoration(tabs, "Selection", {theme::kButtonRadius, theme::kGold.WithAlpha(0.2f), theme::kSelectedEdge},
             Region({0, 0}, {1 / 3.f, 1}, {1, 1, 1, 3}));
  // The mask stays on the viewport while its child `Pages` moves. The three pages lie side by
  // side, at 0 to 1, 1 to 2 and 2 to 3 widths, so showing the rewards means a shift of two widths
  // to the left, and the mask hides the other two pages.
  Node& viewport = frame.content.AddChild("Viewport", Stretch({0, kSwitchHeight + 8, 0, 0}));
  viewport.Add<RectMask>();
  Node& pages = viewport.AddChild("Pages", Stretch());
  screen.pagesReceiver = animbind::AddAnimator<animbind::EventInfoMenuControllerNew>(viewport).receiver;
  Node& ranking = pages.AddChild("Ranking", Stretch());
  Node& rules = pages.AddChild("Rules", Region({1, 0}, {2, 1}));
  Node& rulesPanel = Plate(rules, "Panel", theme::kPanelShape, Stretch({0, 0, 0, 8})).GetNode();
  Label(rulesPanel, "Text", Localize("EVENT_LEADERBOARD_RULES"), theme::kBody, Stretch(24), TextAlign::Left);
  Node& rewards = pages.AddChild("Rewards", Region({2, 0}, {3, 1}));
  Node& bands = ScrollingContent(rewards, "Bands", Stretch());
  bands.Add<ColumnLayout>(LineStyle{.spacing = theme::kSpaceSmall, .align = {0.5f, 1}, .stretch = true});
  // Each call appends one more band and never reuses an old one, so the caller has to keep the
  // bands it got. The captured `bands` node belongs to this screen's own tree.
  screen.addRewardBand = [&bands]() -> RewardListSymbolScript& {
    Node& line = Plate(bands, "Band", theme::kRowShape, TopBand(kRowHeight - 6)).GetNode();
    auto& band = line.Add<RewardListSymbolScript>();
    band.rankText = {Label(line, "Places", "", theme::kHeading, Stretch({24, 0, 240, 0}), TextAlign::Left)};
    Node& reward = line.AddChild("Reward", MiddleRight({24, 0}, {200, 40}));
    Picture(reward, "Chip", "chips/chip", MiddleLeft({0, 0}, {32, 32}));
    band.rewardText = {Label(reward, "Amount", "", {{.font = Font::Black, .size = 22}, theme::kGold},
                             Stretch({38, 0, 0, 0}), TextAlign::Left)};
    return band;
  };
  screen.noReward =
      Label(rewards, "None", Localize("EVENT_LEADERBOARD_REWARDS_NONE"), theme::kBody, TopBand(60, 16, 24)).GetNode();
  Node& topNode = ranking.AddChild("TopInfo", TopBand(kTopHeight - 8));
  auto& top = topNode.Add<EventTopInfoScript>();
  Ref<Text> caption;
  TopBlock(topNode, top.trophy, caption, top.subtitle);
  top.title = caption;
  caption->SetText(Localize("EVENT_LEADERBOARD_TOP_INFO_TITLE"));
  // The countdown is 230 wide and stands 16 from the right, so it reaches 246 inwards. Raising the
  // title's right inset from 16 to 260 keeps 14 free between them.
  caption->GetNode().SetPlacement(Stretch({108, 8, 260, 50}));
  top.timer =
      BuildTimer<TimerV3Script>(caption->GetNode().Parent()->AddChild("Countdown", TopRight({16, 8}, {230, 40})),
                                "Timer", Stretch(), theme::kButtonText);
  // Against the banner's right edge.
  top.timer->GetNode().Get<RowLayout>()->SetStyle({.spacing = theme::kSpaceSmall, .align = {1, 0.5f}});
  screen.topInfo = top;
  // Rows and empty panel are siblings in this node, so the graph added here can show one in place
  // of the other while the top block stays as it is.
  Node& body = ranking.AddChild("Body", Stretch({0, kTopHeight, 0, 0}));
  screen.listReceiver = animbind::AddAnimator<animbind::EventInfoListController>(body).receiver;
  Node& list = body.AddChild("Rows", Stretch());
  screen.list = BuildList<RankedUserList>(list, kRankingCurrentList, context);
  // In place of the ranking: a panel that asks the player to join, under the event's trophy.
  Node& empty = Plate(body, "Empty", theme::kPanelShape, TopCenter({0, 16}, kEmptySize)).GetNode();
  // Hidden from the start, so that the invitation to join doesn't show before the ranking is
  // known.
  empty.SetActive(false);
  auto& emptyInfo = empty.Add<InfoCurrentEventEmptyScript>();
  Node& badge = Decoration(empty, "Badge", theme::kKnobShape, TopCenter({0, 16}, {72, 72})).GetNode();
  Label(badge, "Icon", icons::kTrophy, theme::kIcon.Sized(40).In(theme::kGold), Stretch());
  emptyInfo.title = Label(empty, "Title", "", theme::kTitle, TopBand(44, 96, 24));
  emptyInfo.description = Label(empty, "Description", "", theme::kBody, TopBand(64, 144, 32));
  screen.emptyInfo = emptyInfo;
  // Nothing to see yet: back to the lobby, to play, as the button says under the panel's words.
  auto& home = TextButton(empty, "Home", Localize("EVENT_LEADERBOARD_EMPTY_HOME"), ButtonLook::Primary,
                          BottomCenter({0, 20}, {360, theme::kTouchTarget}));
  AddLeadingIcon(home, icons::kHome);
  AnimateButton(*home.button,
                *animbind::AddAnimator<animbind::EventsInfoEmptyHomeButton>(home.GetNode()).receiver->animator);
  // Only starts the fade: `GoHome` tells the graph to hide, and the node is switched off by the
  // handler of the hidden state below.
  home.Clicked().Connect(screen, &CanvasEventInfosScript::GoHome);
  const auto animator = animbind::AddAnimator<animbind::EventInfoMenuController>(frame.node);
  screen.animatorReceiver = animator.receiver;
  // Completes `GoHome`. The node stays active until the graph reports the hidden state, as
  // switching it off earlier would cut the fade short.
  animator.events->OnBaseLayerHiddenEnter.Connect(screen, [&screen] { screen.GetNode().SetActive(false); });
  return screen;
}

// Unlike the leaderboard, this screen doesn't switch itself off when hidden: it raises
// `requestGoHomeEvent` and leaves the closing to whoever listens.
CanvasEventResultScript& BuildResult(FullscreenPopupScript& fullscreen, Container& context) {
  Frame frame = BuildFrame(fullscreen);
  auto& screen = frame.node.Add<CanvasEventResultScript>();
  screen.fullscreenPopupScript = frame.fullscreen;
  screen.title = frame.title;
  screen.subtitle = frame.subtitle;
  screen.closeButton = frame.close;
  screen.infoButton = frame.info;
  screen.proLeagueIcon = frame.proLeague;
  screen.proLeagueEn = LoadSprite("leagues/pro_league_en");
  screen.proLeagueFr = LoadSprite("leagues/pro_league_fr");
  // Null when the scene binds no such service, so it has to be checked before use.
  screen.facebookWrapperAPI = context.TryResolve<signin::IFacebookWrapperAPI>();
  // Beside the help's button.
  screen.shareButton =
      IconButton(frame.close.GetNode().Parent()->AddChild(
                     "ShareAt", MiddleLeft({theme::kScreenMargin + kKnobSize.x + theme::kSpaceSnug, 0}, kKnobSize)),
                 "Share", icons::kShare, Stretch());
  // The top bar: the player's figures on one side, the ranking on the other, under a sliding mark.
  Node& bar = frame.content.AddChild("Switch", TopBand(kSwitchHeight));
  // The click handler added here plays the button's own bounce and changes no page. The screen
  // gets both buttons back and is the one to deal with the switch.
  const auto side = [&bar](std::string name, const char* key, const Placement& placement) -> KitButton& {
    auto& button = TextButton(bar, std::move(name), Localize(key), ButtonLook::Secondary, placement);
    const auto bounce = animbind::AddAnimator<animbind::EventResultButtonController>(button.GetNode()).receiver;
    button.Clicked().Connect(button, [bounce] { bounce->ClickedSet(); });
    return button;
  };
  screen.statsButton = side("Stats", "EVENT_RESULT_TAB_STATS", LeftHalf({4, 4, 4, 6}));
  screen.rankingButton = side("Ranking", "EVENT_RESULT_TAB_TOP100", RightHalf({4, 4, 4, 6}));
  // Laid over the left half, the side of the player's figures; the bar's graph moves it from
  // there.
  Decoration(bar, "Selection", {theme::kButtonRadius, theme::kGold.WithAlpha(0.2f), theme::kSelectedEdge},
             LeftHalf({1, 1, 1, 3}));
  screen.topReceiver = animbind::AddAnimator<animbind::EventResultMenuTopController>(bar).receiver;
  // Both pages fill the same area, one over the other, so exactly one should be active at a time.
  // `ShowPage` swaps them.
  Node& pages = frame.content.AddChild("Pages", Stretch({0, kSwitchHeight + 8, 0, 0}));
  Node& stats = pages.AddChild("Stats", Stretch());
  screen.statsPage = stats;
  Node& topNode = stats.AddChild("TopResult", TopBand(kTopHeight - 8));
  auto& top = topNode.Add<EventTopResultScript>();
  TopBlock(topNode, top.achievement, top.title, top.subtitle);
  screen.topResult = top;
  // A graph on the top block alone, so that the figures can pop in and out apart from the fade of
  // the whole screen.
  screen.popupReceiver = animbind::AddAnimator<animbind::EventResultPopupController>(topNode).receiver;
  Node& list = pages.AddChild("Rows", Stretch());
  screen.rankingPage = list;
  screen.list = BuildList<RewardUserList>(list, kRewardEventList, context);
  const auto animator = animbind::AddAnimator<animbind::EventResultMenuController>(frame.node);
  screen.animatorReceiver = animator.receiver;
  // The swap waits for this state because both pages share one place: done at the click, it would
  // show as a jump in the middle of the fade.
  animator.events->OnBaseLayerBeginSwitchDoneEnter.Connect(screen, &CanvasEventResultScript::ShowPage);
  // The end of the fade out is what asks the lobby to go on, so a closing that bypasses the graph
  // doesn't send this request.
  animator.events->OnBaseLayerHiddenEnter.Connect(screen, &CanvasEventResultScript::GoToHome);
  return screen;
}

// Starts from a bare node, so it adds the canvas and the popup component itself, where the other
// two builders are handed a finished popup. The veil is added before the dialog so that it lies
// beneath it.
GiftEventMenuScript& BuildGift(Node& node) {
  node.Add<Canvas>(kPanelOrder);
  auto& fullscreen = node.Add<FullscreenPopupScript>();
  Veil(node);
  Node& panel = Dialog(node, 620);
  auto& gift = node.Add<GiftEventMenuScript>();
  Paragraph(panel, "Title", Localize("EVENT_GIFT_HEADER_TITLE"), theme::kTitle);
  gift.eventImage = Picture(panel.AddChild("Trophy", Centered({120, 120})), "Picture", "");
  gift.headerSubtitleText = Paragraph(panel, "Subtitle", "", theme::kBody);
  gift.continueButton =
      TextButton(panel, "Continue", Localize("EVENT_GIFT_CONTINUE"), ButtonLook::Primary, Centered(kButtonSize));
  gift.quitButton = CloseButton(panel);
  // A close that comes from the popup component ends in `InformGiftEventClose`, the same event
  // that the continue handler raises, so listeners have one signal to follow.
  fullscreen.onCloseFullscreenPopup.Connect(gift, &GiftEventMenuScript::CloseGiftEvent);
  return gift;
}

}  // namespace

// Stores the event even when the screen exists, and each one replaces the last. If three events
// come before the first opening, the screen is built with the third alone.
void EventLeaderboardEntryScript::ReceiveEventInformation(const GameEventInformation& info) {
  latestEvent = info;
  if (screen) screen->ReceiveEventInformation(info);
}

// Before the first opening there is nothing to close, so the call is dropped.
void EventLeaderboardEntryScript::GoHome() const {
  if (screen) screen->GoHome();
}

// An answer that comes before the screen is built is dropped rather than kept like the event,
// since every opening fetches the leaderboard afresh.
void EventLeaderboardEntryScript::LeaderboardEventReceived() const {
  if (screen) screen->LeaderboardEventReceived();
}

void EventLeaderboardEntryScript::LeaderboardEventFailed() const {
  if (screen) screen->LeaderboardEventFailed();
}

// The entries exist as soon as this returns, so callers can connect to their events long before
// any panel is built. Call it once per host, as each call adds new components and a new binding.
EventScreens BuildEventScreens(ScreenHost& host) {
  Container& context = host.Root().Context();
  auto& leaderboard = host.Root().Add<EventLeaderboardEntryScript>();
  // The callback runs long after this function has returned. Its captures are still good because
  // `leaderboard` and `context` are references to a component on the root and to the root's
  // container, not to locals.
  leaderboard.panel =
      host.AddLazyPanel({.name = "EventLeaderboard"}, [&leaderboard, &context](FullscreenPopupScript& fullscreen) {
        auto& screen = BuildLeaderboard(fullscreen, context);
        // Catches up on an event that arrived while `screen` was empty and could only be stored.
        // Setting `screen` right after lets later events go straight through.
        if (leaderboard.latestEvent) screen.ReceiveEventInformation(*leaderboard.latestEvent);
        leaderboard.screen = screen;
      });
  auto& result = host.Root().Add<EventResultEntryScript>();
  result.panel = host.AddLazyPanel({.name = "EventResult"}, [&result, &context](FullscreenPopupScript& fullscreen) {
    auto& screen = BuildResult(fullscreen, context);
    // Relays through the entry, so that listeners connect once and needn't know when the screen is
    // built.
    screen.requestGoHomeEvent.Connect(screen, [&result] { result.requestGoHomeEvent.Invoke(); });
  });
  auto& gift = host.Root().Add<GiftEventEntryScript>();
  // The gift is a screen on a node of its own, not a lazy panel, so the callback receives an empty
  // canvas node to fill.
  gift.screen = host.AddLazyScreen(host.Root().AddChild("EventGift"), [&gift](Node& canvas) {
    auto& panel = BuildGift(canvas);
    if (gift.latestGift) panel.ReceiveEventGiftInformation(*gift.latestGift);
    panel.LobbyMenuTopEvent.Connect(panel, [&gift](bool shown) { gift.LobbyMenuTopEvent.Invoke(shown); });
    panel.InformGiftEventClose.Connect(panel, [&gift] { gift.InformGiftEventClose.Invoke(); });
    gift.panel = panel;
  });
  // Both entries are set before the binding, so whoever resolves `IEventScreens` gets an object
  // ready for use.
  auto& screens = host.Root().Add<EventScreensScript>();
  screens.leaderboard = leaderboard;
  screens.result = result;
  context.BindInstance(screens).As<IEventScreens>();
  return {leaderboard, result, gift};
}

// Registers functions and touches no list, so it can run before the screens are built. `lobby`
// must be a container through which the list bound by `BuildList` can be resolved.
void RankingListInstaller::InstallBindings(Container& lobby) {
  BindRankedRows<RankedUserList>(lobby, kRankingCurrentList);
}

// The same for the finished event's list. The bindings are made for one list type, so the two
// rankings don't share a factory.
void RewardListInstaller::InstallBindings(Container& lobby) { BindRankedRows<RewardUserList>(lobby, kRewardEventList); }

}  // namespace zedivi::progression

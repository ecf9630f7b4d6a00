/*
 * Runs the animator graphs of the lobby's screens, rows, popups and buttons and checks that what
 * is asked of them ends in the state or event that is awaited. A test loads a controller on a new
 * scene, connects counters to its events, sets parameters, runs time and compares the counts. The
 * counts are exact, so an event raised twice, or once too often at the start, fails as surely as a
 * missing one. RunFor(1s) serves as time enough for a movement to finish.
 */
#include "animbind/accept_button_controller.h"
#include "animbind/accept_friend_request_button.h"
#include "animbind/achievement_popup_controller.h"
#include "animbind/canvas_messages_center_controller.h"
#include "animbind/canvas_no_gift_button.h"
#include "animbind/event_info_list_controller.h"
#include "animbind/event_info_menu_controller.h"
#include "animbind/event_info_menu_controller_new.h"
#include "animbind/event_result_button_controller.h"
#include "animbind/event_result_menu_controller.h"
#include "animbind/event_result_menu_top_controller.h"
#include "animbind/event_result_popup_controller.h"
#include "animbind/events_info_empty_home_button.h"
#include "animbind/friend_invitation_exposer_controller.h"
#include "animbind/friend_invitations_panel_controller.h"
#include "animbind/friend_online_notification_canvas_animation_controller.h"
#include "animbind/friends_list_controller.h"
#include "animbind/friends_list_menu_button_controller.h"
#include "animbind/gift_exposer_controller.h"
#include "animbind/gift_league_content_controller.h"
#include "animbind/gift_league_controller.h"
#include "animbind/gift_league_top_zone_controller.h"
#include "animbind/gifts_panel_controller.h"
#include "animbind/grand_slam_button_controller.h"
#include "animbind/grand_slam_controller.h"
#include "animbind/grand_slam_leaderboard_main_controller.h"
#include "animbind/grand_slam_leaderboard_menu_zedivi_coinche.h"
#include "animbind/grand_slam_leaderboard_user_status_popup_controller.h"
#include "animbind/league_menu_button_controller.h"
#include "animbind/league_result_main_controller.h"
#include "animbind/league_result_top_controller.h"
#include "animbind/league_season_result_controller.h"
#include "animbind/letter_indicator_always_visible_controller.h"
#include "animbind/letter_indicator_controller.h"
#include "animbind/message_center_menu_controller.h"
#include "animbind/send_gifts_canvas_controller.h"
#include "animbind/shop_product.h"
#include "animbind/transaction_history_controller.h"
#include "engine/canvas/canvas.h"
#include "support/engine_test.h"

namespace zedivi::animbind {
namespace {

/// A controller on a scene's root, and an owner for the listeners of its events.
template <class Controller>
struct Loaded {
  Ref<typename Controller::Receiver> receiver;
  Ref<typename Controller::Dispatcher> events;
  // Held by pointer, so the owner's address stays the same when the whole is moved out of a
  // function or a pair. The listeners capture counters by reference, which must live as long as
  // frames are run for them.
  std::unique_ptr<Lifetime> listening = std::make_unique<Lifetime>();
};

class Graphs : public EngineTest {
 protected:
  template <class Controller>
  Loaded<Controller> Load() {
    // Filled through a reference, as the scene is built inside a callback. The graph has not
    // entered its first state when this returns, so listeners connected straight after it also see
    // the entries of the start.
    Loaded<Controller> loaded;
    LoadScene([&loaded](Node& scene) {
      auto [receiver, events] = AddAnimator<Controller>(scene);
      loaded.receiver = receiver;
      loaded.events = events;
    });
    return loaded;
  }

  /// Two controllers that work together, on two children of one scene.
  template <class First, class Second>
  std::pair<Loaded<First>, Loaded<Second>> LoadTogether() {
    std::pair<Loaded<First>, Loaded<Second>> loaded;
    // Both animators stand in the same scene and so advance in the same frames; two calls of Load
    // would give each a scene of its own.
    LoadScene([&loaded](Node& scene) {
      auto [firstReceiver, firstEvents] = AddAnimator<First>(scene.AddChild("First"));
      auto [secondReceiver, secondEvents] = AddAnimator<Second>(scene.AddChild("Second"));
      loaded.first.receiver = firstReceiver;
      loaded.first.events = firstEvents;
      loaded.second.receiver = secondReceiver;
      loaded.second.events = secondEvents;
    });
    return loaded;
  }
};

TEST_F(Graphs, TheFriendToastEntersOpenAtEachOpeningAndClosedAfterEachClosingWhereverItWas) {
  auto toast = Load<FriendOnlineNotificationCanvasAnimationController>();
  int opened = 0, closed = 0, silent = 0;
  toast.events->OnBaseLayerFriendOnlineNotificationCanvasOpenEnter.Connect(*toast.listening, [&] { ++opened; });
  toast.events->OnBaseLayerFriendOnlineNotificationCanvasClosedEnter.Connect(*toast.listening, [&] { ++closed; });
  // The dispatcher offers these four moments, but the graph does not raise them: the count stays 0
  // through both toasts. The list holds pointers so that the listeners go to the events themselves
  // and not to copies.
  for (auto* event : {&toast.events->OnBaseLayerFriendOnlineNotificationCanvasOpenedEnter,
                      &toast.events->OnBaseLayerFriendOnlineNotificationCanvasCloseEnter,
                      &toast.events->OnBaseLayerFriendOnlineNotificationCanvasCloseExit,
                      &toast.events->OnBaseLayerFriendOnlineNotificationCanvasOpenedUpdate}) {
    event->Connect(*toast.listening, [&] { ++silent; });
  }
  Animator& animator = *toast.receiver->animator;
  RunFor(1s);
  // The graph starts neither open nor closed. Were Closed entered at the start, the count at the
  // end would be 3.
  EXPECT_TRUE(animator.IsIn("InitState"));
  EXPECT_FALSE(toast.receiver->OpenedGet());

  // A full cycle, then one closed while still opening: each toast reaches Closed, so the next one can show.
  for (const Seconds openFor : {Seconds(1), Seconds(0.05)}) {
    toast.receiver->OpenedSetTrue();
    RunFor(openFor);
    toast.receiver->OpenedReset();
    RunFor(1s);
    EXPECT_TRUE(animator.IsIn("FriendOnlineNotificationCanvasClosed"));
  }
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(silent, 0);
}

// The braces end each part's listeners together with the counters they point to, before the next
// part loads its scene.
TEST_F(Graphs, EachRequestReachesTheEndThatItsFeatureAwaits) {
  {
    auto list = Load<FriendsListController>();
    int shown = 0, done = 0;
    list.events->OnBaseLayerShowPopupEnter.Connect(*list.listening, [&] { ++shown; });
    list.events->OnBaseLayerHidePopupDoneEnter.Connect(*list.listening, [&] { ++done; });
    // The popup shows at the start without being asked; the test requests nothing but the hide.
    RunFor(1s);
    list.receiver->HideSet();
    RunFor(1s);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(done, 1);
  }
  {
    auto button = Load<FriendsListMenuButtonController>();
    int done = 0;
    button.events->OnBaseLayerClickedDoneEnter.Connect(*button.listening, [&] { ++done; });
    // The second click proves that the first one ended in a state that takes clicks again.
    for (int click = 0; click < 2; ++click) {
      button.receiver->ClickedSet();
      RunFor(1s);
    }
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(button.receiver->animator->IsIn("Idle"));
  }
  {
    // The panel comes back to AnimationCompleted after its opening and after its closing.
    auto history = Load<TransactionHistoryController>();
    int completed = 0;
    history.events->OnBaseLayerAnimationCompletedEnter.Connect(*history.listening, [&] { ++completed; });
    RunFor(1s);
    // The start may enter AnimationCompleted too, so the later counts are taken from here.
    const int atStart = completed;
    history.receiver->OpenSet();
    RunFor(1s);
    EXPECT_EQ(completed, atStart + 1);
    history.receiver->CloseSet();
    RunFor(1s);
    EXPECT_EQ(completed, atStart + 2);
  }
  {
    auto product = Load<ShopProduct>();
    int released = 0;
    product.events->OnBaseLayerPressedExit.Connect(*product.listening, [&] { ++released; });
    RunFor(1s);
    product.receiver->ClickedSet();
    // Two frames are enough to enter Pressed and too few to leave it, which tells the press from
    // the release.
    Frames(2);
    EXPECT_TRUE(product.receiver->animator->IsIn("Pressed"));
    EXPECT_EQ(released, 0);
    RunFor(1s);
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(product.receiver->animator->IsIn("Normal"));
    // Clicked is taken back before a frame runs, so the graph does not see it and Disabled alone
    // decides.
    product.receiver->DisabledSet();
    product.receiver->ClickedSet();
    product.receiver->ClickedReset();
    EXPECT_FALSE(product.receiver->ClickedGet());
    RunFor(1s);
    EXPECT_TRUE(product.receiver->animator->IsIn("Disabled"));
  }
}

TEST_F(Graphs, ALetterFollowsItsActiveFlagAndResetsToInactive) {
  // The pointer carries no object, just the type from which Controller is deduced, so null is
  // passed and it is not read.
  const auto check = [this]<class Controller>(Controller*) {
    auto letter = this->template Load<Controller>();
    Animator& animator = *letter.receiver->animator;
    RunFor(1s);
    EXPECT_TRUE(animator.IsIn("Idle"));
    letter.receiver->ActiveSet(true);
    RunFor(1s);
    EXPECT_TRUE(animator.IsIn("Active"));
    // Reset puts Active back to false, and the letter ends in Inactive, not in the Idle it started
    // from.
    letter.receiver->ActiveReset();
    EXPECT_FALSE(letter.receiver->ActiveGet());
    RunFor(1s);
    EXPECT_TRUE(animator.IsIn("Inactive"));
  };
  check(static_cast<LetterIndicatorController*>(nullptr));
  check(static_cast<LetterIndicatorAlwaysVisibleController*>(nullptr));
}

TEST_F(Graphs, TheMessageCenterClosesThroughItsTransitionFromEveryStateAndKeepsItsFlags) {
  // How long it stays open, and on which tab; a way out in the frame that opens it, before the graph has run, too.
  const std::pair<Seconds, int> visits[] = {{Seconds(0.05), 0}, {Seconds(1), 0}, {Seconds(1), 1},
                                            {Seconds(1), 2},    {Seconds(0), 1}, {Seconds(0), 2}};
  for (const auto& [openFor, tab] : visits) {
    // A new scene for each visit, so that no flag is left from the one before and the counts
    // belong to this visit.
    auto center = Load<CanvasMessagesCenterController>();
    int gifts = 0, requests = 0, closings = 0;
    center.events->OnBaseLayerGiftsEnter.Connect(*center.listening, [&] { ++gifts; });
    center.events->OnBaseLayerFriendsRequestsEnter.Connect(*center.listening, [&] { ++requests; });
    center.events->OnBaseLayerClosedTransitionExit.Connect(*center.listening, [&] { ++closings; });
    RunFor(1s);
    // The tab is chosen before the opening, so the graph finds it when it first runs with Open
    // true.
    center.receiver->StateSet(tab);
    center.receiver->OpenSetTrue();
    center.receiver->GiftsSetTrue();
    // With 0 no frame runs between opening and closing. The graph has not run with Open true, yet
    // exactly one closing must come out, with no tab entered.
    if (openFor > Seconds(0)) RunFor(openFor);
    center.receiver->OpenSetFalse();
    RunFor(1s);
    EXPECT_EQ(closings, 1) << tab;
    const bool shown = openFor > Seconds(0);
    EXPECT_EQ(gifts, shown && tab == 1 ? 1 : 0);
    EXPECT_EQ(requests, shown && tab == 2 ? 1 : 0);
    EXPECT_TRUE(center.receiver->animator->IsIn("Closed"));
    // Gifts was set on the way in, and the closing does not clear it.
    EXPECT_TRUE(center.receiver->GiftsGet());
  }
  {
    auto menu = Load<MessageCenterMenuController>();
    int requests = 0;
    menu.events->OnBaseLayerFriendsRequestEnter.Connect(*menu.listening, [&] { ++requests; });
    RunFor(1s);
    menu.receiver->StateSet(2);
    RunFor(1s);
    EXPECT_EQ(requests, 1);
  }
  {
    auto send = Load<SendGiftsCanvasController>();
    int closings = 0;
    send.events->OnBaseLayerCloseTransitionExit.Connect(*send.listening, [&] { ++closings; });
    RunFor(1s);
    // The same animator is opened twice, the second time for 0.05 s, or 3 frames, so that the
    // opening is cut short. Two closings in all mean that none is lost or doubled.
    for (const Seconds openFor : {Seconds(1), Seconds(0.05)}) {
      send.receiver->OpenSetTrue();
      RunFor(openFor);
      send.receiver->OpenSetFalse();
      RunFor(1s);
    }
    EXPECT_EQ(closings, 2);
  }
}

TEST_F(Graphs, AGiftRowPlaysItsChipsToTheEndAndTheGiftsListResetsOnceHidden) {
  auto row = Load<GiftExposerController>();
  int ends = 0;
  row.events->OnBaseLayerEndAnimationEnter.Connect(*row.listening, [&] { ++ends; });
  RunFor(1s);
  row.receiver->GiftTypeSet(2);
  RunFor(1s);
  EXPECT_TRUE(row.receiver->animator->IsIn("MysteryGift"));
  row.receiver->ShowChipsSet();
  RunFor(1s);
  EXPECT_EQ(ends, 1);
  // Type and completion are set before the graph runs with Reset, because it then picks its state
  // from them: type 1 and complete give DailyGiftComplete, where type 2 gave MysteryGift above.
  row.receiver->GiftTypeSet(1);
  row.receiver->IsCompleteSetTrue();
  row.receiver->ResetSet();
  RunFor(1s);
  EXPECT_TRUE(row.receiver->animator->IsIn("DailyGiftComplete"));

  auto panel = Load<GiftsPanelController>();
  int hidden = 0;
  panel.events->OnBaseLayerGiftsListHiddenEnter.Connect(*panel.listening, [&] { ++hidden; });
  RunFor(1s);
  panel.receiver->HiddenSetTrue();
  RunFor(1s);
  EXPECT_EQ(hidden, 1);
  // Hidden is false by default, so a reset is enough to bring the list back.
  panel.receiver->HiddenReset();
  RunFor(1s);
  EXPECT_TRUE(panel.receiver->animator->IsIn("GiftsListVisible"));

  auto button = Load<CanvasNoGiftButton>();
  int done = 0;
  button.events->OnBaseLayerClickedDoneExit.Connect(*button.listening, [&] { ++done; });
  RunFor(1s);
  button.receiver->ClickedSet();
  RunFor(1s);
  EXPECT_EQ(done, 1);
}

TEST_F(Graphs, EachAnsweredFriendRequestEndsItsAnimationWhateverItsKindAndAnswer) {
  // Type, and whether it is accepted.
  const std::pair<int, bool> answers[] = {{1, true}, {1, false}, {2, true}, {2, false}, {3, true}, {3, false}};
  for (const auto& [type, accepted] : answers) {
    auto row = Load<FriendInvitationExposerController>();
    int ends = 0;
    row.events->OnBaseLayerEndAnimationEnter.Connect(*row.listening, [&] { ++ends; });
    RunFor(1s);
    row.receiver->FriendInvitationTypeSet(type);
    // The type gets two frames to take effect before the answer comes.
    Frames(2);
    accepted ? row.receiver->AcceptedSet() : row.receiver->DeclinedSet();
    RunFor(1s);
    EXPECT_EQ(ends, 1) << type << accepted;
    // Reset leads the row out of EndAnimation, so that it can be used again.
    row.receiver->ResetSet();
    RunFor(1s);
    EXPECT_FALSE(row.receiver->animator->IsIn("EndAnimation"));
  }
  auto panel = Load<FriendInvitationsPanelController>();
  int hidden = 0;
  panel.events->OnBaseLayerFriendInvitationsListHiddenEnter.Connect(*panel.listening, [&] { ++hidden; });
  RunFor(1s);
  panel.receiver->HiddenSetTrue();
  RunFor(1s);
  EXPECT_EQ(hidden, 1);

  auto accept = Load<AcceptFriendRequestButton>();
  int acceptedDone = 0;
  accept.events->OnBaseLayerAcceptedDoneEnter.Connect(*accept.listening, [&] { ++acceptedDone; });
  RunFor(1s);
  accept.receiver->ClickedSet();
  RunFor(1s);
  // The button takes two requests in turn, the click and later the acceptance, and AcceptedDone is
  // entered once over both.
  accept.receiver->AcceptedSet();
  RunFor(1s);
  EXPECT_EQ(acceptedDone, 1);
  accept.receiver->ResetAnimatorSet();
  RunFor(1s);
  EXPECT_TRUE(accept.receiver->animator->IsIn("Idle"));

  auto small = Load<AcceptButtonController>();
  int clicks = 0;
  small.events->OnBaseLayerClickExit.Connect(*small.listening, [&] { ++clicks; });
  RunFor(1s);
  small.receiver->ClickSet();
  RunFor(1s);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Graphs, TheEventResultSwitchesItsTopBarOnEachSwitchAndItsHideReachesHidden) {
  auto [menu, top] = LoadTogether<EventResultMenuController, EventResultMenuTopController>();
  int switched = 0, hidden = 0;
  menu.events->OnBaseLayerBeginSwitchDoneEnter.Connect(*menu.listening, [&] { ++switched; });
  menu.events->OnBaseLayerHiddenEnter.Connect(*menu.listening, [&] { ++hidden; });
  RunFor(1s);
  EXPECT_TRUE(top.receiver->StatsGet());
  // Stats starts as true, so the first value differs from it and each turn is a real change. The
  // test sets both animators itself: Stats on the top bar, Switch on the menu.
  for (const bool stats : {false, true, false}) {
    top.receiver->StatsSet(stats);
    menu.receiver->SwitchSet();
    RunFor(1s);
    EXPECT_TRUE(top.receiver->animator->IsIn(stats ? "Stats" : "Top100"));
  }
  EXPECT_EQ(switched, 3);
  // A hide asked in the middle of a switch still ends in Hidden.
  menu.receiver->SwitchSet();
  // Two frames put the graph inside the switch before Hide comes. The single entry into Hidden
  // also shows that the menu does not start there.
  Frames(2);
  menu.receiver->HideSet();
  RunFor(1s);
  EXPECT_EQ(hidden, 1);

  auto popup = Load<EventResultPopupController>();
  int popupHidden = 0;
  popup.events->OnBaseLayerHiddenEnter.Connect(*popup.listening, [&] { ++popupHidden; });
  RunFor(1s);
  popup.receiver->HideSet();
  RunFor(1s);
  EXPECT_EQ(popupHidden, 1);

  auto button = Load<EventResultButtonController>();
  int done = 0;
  button.events->OnBaseLayerClickedDoneEnter.Connect(*button.listening, [&] { ++done; });
  RunFor(1s);
  button.receiver->ClickedSet();
  RunFor(1s);
  EXPECT_EQ(done, 1);
}

TEST_F(Graphs, TheLeaguesScreensReachTheEndsThatTheirFeaturesAwait) {
  {
    // The gift closes on ExitDone, whether it is asked to leave while it comes in or once it rests.
    for (const Seconds after : {Seconds(0.1), Seconds(2)}) {
      auto gift = Load<GiftLeagueController>();
      int done = 0;
      gift.events->OnBaseLayerExitDoneEnter.Connect(*gift.listening, [&] { ++done; });
      RunFor(after);
      gift.receiver->ExitSet();
      RunFor(1s);
      EXPECT_EQ(done, 1);
    }
  }
  {
    auto season = Load<LeagueSeasonResultController>();
    int history = 0, result = 0;
    season.events->OnBaseLayerHistoryEnter.Connect(*season.listening, [&] { ++history; });
    season.events->OnBaseLayerResultEnter.Connect(*season.listening, [&] { ++result; });
    RunFor(1s);
    EXPECT_TRUE(season.receiver->ResultGet());
    season.receiver->ResultSetFalse();
    RunFor(1s);
    // ResultReset brings back the default, which is true, and so enters Result a second time; the
    // first was at the start. Hence 2 against one History.
    season.receiver->ResultReset();
    RunFor(1s);
    EXPECT_EQ(history, 1);
    EXPECT_EQ(result, 2);
  }
  {
    auto main = Load<LeagueResultMainController>();
    int group = 0, general = 0;
    main.events->OnBaseLayerGroupResultEnter.Connect(*main.listening, [&] { ++group; });
    main.events->OnBaseLayerGeneralResultEnter.Connect(*main.listening, [&] { ++general; });
    RunFor(1s);
    // Neither result is entered by itself at the start, or one of the counts below would be 2.
    main.receiver->GroupSet();
    RunFor(1s);
    main.receiver->GeneralSet();
    RunFor(1s);
    EXPECT_EQ(group, 1);
    EXPECT_EQ(general, 1);
  }
  {
    auto top = Load<LeagueResultTopController>();
    int hidden = 0, visible = 0;
    top.events->OnBaseLayerHiddenEnter.Connect(*top.listening, [&] { ++hidden; });
    top.events->OnBaseLayerVisibleEnter.Connect(*top.listening, [&] { ++visible; });
    RunFor(1s);
    top.receiver->HideSetTrue();
    RunFor(1s);
    top.receiver->HideSetFalse();
    RunFor(1s);
    EXPECT_EQ(hidden, 1);
    // Visible is entered at the start and again when Hide goes back to false, so 2 for one Hidden.
    EXPECT_EQ(visible, 2);
  }
  {
    auto button = Load<LeagueMenuButtonController>();
    int done = 0;
    button.events->OnBaseLayerClickedDoneEnter.Connect(*button.listening, [&] { ++done; });
    RunFor(1s);
    button.receiver->ClickedSet();
    RunFor(1s);
    EXPECT_EQ(done, 1);
  }
  // Serves two controllers with the same names for parameter, event and state; the null pointer
  // gives the type. Pressed falls back to Normal without a second request.
  const auto pressable = [this]<class Controller>(Controller*) {
    auto zone = this->template Load<Controller>();
    int released = 0;
    zone.events->OnBaseLayerPressedExit.Connect(*zone.listening, [&] { ++released; });
    this->RunFor(1s);
    zone.receiver->PressedSet();
    this->RunFor(1s);
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(zone.receiver->animator->IsIn("Normal"));
  };
  pressable(static_cast<GiftLeagueTopZoneController*>(nullptr));
  pressable(static_cast<GiftLeagueContentController*>(nullptr));
}

TEST_F(Graphs, TheGrandSlamBoardFillsAfterItsHiddenStateAndEachClosingEnds) {
  {
    auto [board, menu] = LoadTogether<GrandSlamLeaderboardMainController, GrandSlamLeaderboardMenuZediviCoinche>();
    int hiddenEntries = 0, shown = 0, closings = 0, allTrump = 0;
    board.events->OnBaseLayerLeaderboardHiddenEnter.Connect(*board.listening, [&] { ++hiddenEntries; });
    board.events->OnBaseLayerLeaderboardShowEnter.Connect(*board.listening, [&] { ++shown; });
    board.events->OnBaseLayerHiddenTransitionExit.Connect(*board.listening, [&] { ++closings; });
    menu.events->OnBaseLayerATNTEnter.Connect(*menu.listening, [&] { ++allTrump; });
    RunFor(1s);
    EXPECT_EQ(menu.receiver->MenuGet(), 1);
    // In each round the board first spends a second with LeaderboardHidden true and is then shown
    // with the new variant. Three rounds give three entries into each of the two states, while
    // Show stays true, so no closing is counted until the end.
    for (const int variant : {1, 2, 6}) {
      board.receiver->ShowSetTrue();
      board.receiver->LeaderboardHiddenSetTrue();
      RunFor(1s);
      menu.receiver->MenuSet(variant);
      // Variant and flag change between the same two frames, so the board does not show with the
      // former variant.
      board.receiver->LeaderboardHiddenSetFalse();
      board.receiver->LeaderboardSet(variant);
      RunFor(1s);
      EXPECT_TRUE(board.receiver->animator->IsIn("LeaderboardShow")) << variant;
    }
    board.receiver->ShowSetFalse();
    RunFor(1s);
    EXPECT_EQ(hiddenEntries, 3);
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(closings, 1);
    // One of the three variants leads to ATNT, and the menu's start does not.
    EXPECT_EQ(allTrump, 1);
  }
  {
    auto screen = Load<GrandSlamController>();
    int switched = 0, hidden = 0;
    screen.events->OnBaseLayerEndSwitchScreenDoneEnter.Connect(*screen.listening, [&] { ++switched; });
    screen.events->OnBaseLayerHiddenEnter.Connect(*screen.listening, [&] { ++hidden; });
    // The fade out waits, with the panels switched, for the switch to be asked again before it fades back in.
    int filled = 0;
    screen.events->OnBaseLayerBeginSwitchScreenDoneEnter.Connect(*screen.listening, [&] { ++filled; });
    RunFor(1s);
    // The first Switch stops at BeginSwitchScreenDone and the second goes on from there, so filled
    // and switched each count 1 for two requests.
    screen.receiver->SwitchSet();
    RunFor(1s);
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(switched, 0);
    screen.receiver->SwitchSet();
    RunFor(1s);
    screen.receiver->HideSet();
    RunFor(1s);
    EXPECT_EQ(switched, 1);
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(hidden, 1);
  }
  {
    auto status = Load<GrandSlamLeaderboardUserStatusPopupController>();
    int closings = 0;
    status.events->OnBaseLayerHiddenTransitionExit.Connect(*status.listening, [&] { ++closings; });
    RunFor(1s);
    status.receiver->VisibleSetTrue();
    RunFor(1s);
    status.receiver->VisibleSetFalse();
    RunFor(1s);
    // One closing for one show: the first second, before Visible is set, passes no closing.
    EXPECT_EQ(closings, 1);
  }
  {
    auto button = Load<GrandSlamButtonController>();
    int clicks = 0;
    button.events->OnBaseLayerClickedExit.Connect(*button.listening, [&] { ++clicks; });
    RunFor(1s);
    button.receiver->ClickedSet();
    RunFor(1s);
    EXPECT_EQ(clicks, 1);
  }
}

TEST_F(Graphs, EachCloseOfTheAchievementsPopupEndsInAnimationCompletedWhereverItWas) {
  // How long after the show the close comes: while it shows, once shown, and with no show at all.
  for (const std::optional<Seconds> shownFor :
       {std::optional(Seconds(0.05)), std::optional(Seconds(1)), std::optional<Seconds>()}) {
    auto popup = Load<AchievementPopupController>();
    int completed = 0;
    popup.events->OnBaseLayerAnimationCompletedEnter.Connect(*popup.listening, [&] { ++completed; });
    // AnimationCompleted is entered neither by the start nor by the end of the show, so the single
    // entry belongs to the Hide, even where nothing was shown.
    RunFor(1s);
    if (shownFor) {
      popup.receiver->ShowTriggerSet();
      RunFor(*shownFor);
    }
    popup.receiver->HideTriggerSet();
    RunFor(1s);
    EXPECT_EQ(completed, 1);
  }
}

TEST_F(Graphs, AnEventsInformationShowsOnItsListOrItsEmptyStateAndItsPagesEndTheirSlides) {
  {
    auto list = Load<EventInfoListController>();
    int hidden = 0, empty = 0, silentUpdates = 0;
    list.events->OnBaseLayerHiddenEnter.Connect(*list.listening, [&] { ++hidden; });
    list.events->OnBaseLayerShowingEmptyEnter.Connect(*list.listening, [&] { ++empty; });
    list.events->OnBaseLayerShowingEmptyUpdate.Connect(*list.listening, [&] { ++silentUpdates; });
    RunFor(1s);
    // Hide is true by default: the list starts hidden, which is the first of the two entries into
    // Hidden, and HideReset hides it again for the second.
    EXPECT_TRUE(list.receiver->HideGet());
    // Empty is set ahead of the showing, which picks its branch from it.
    list.receiver->EmptySetTrue();
    list.receiver->HideSetFalse();
    RunFor(1s);
    EXPECT_EQ(empty, 1);
    list.receiver->HideReset();
    EXPECT_TRUE(list.receiver->HideGet());
    RunFor(1s);
    EXPECT_EQ(hidden, 2);
    list.receiver->EmptyReset();
    // Empty is back at its default, and Quick together with the showing leads to DumbState within
    // two frames.
    list.receiver->QuickSet();
    list.receiver->HideSetFalse();
    Frames(2);
    EXPECT_TRUE(list.receiver->animator->IsIn("DumbState"));
    // ShowingEmpty was reached and given a second, but its update event is not raised.
    EXPECT_EQ(silentUpdates, 0);
  }
  {
    // Hide closes the screen from its Hidden state; the closing resets Hide, so it opens again.
    auto menu = Load<EventInfoMenuController>();
    std::vector<std::string> entered;
    // Kept as a reference for the listener, which switches the screen off from inside the graph's
    // own run, when Hidden is entered.
    Node& screen = menu.receiver->GetNode();
    menu.events->OnBaseLayerShowEnter.Connect(*menu.listening, [&] { entered.push_back("Show"); });
    menu.events->OnBaseLayerShownEnter.Connect(*menu.listening, [&] { entered.push_back("Shown"); });
    menu.events->OnBaseLayerHideEnter.Connect(*menu.listening, [&] { entered.push_back("Hide"); });
    menu.events->OnBaseLayerHiddenEnter.Connect(*menu.listening, [&] {
      entered.push_back("Hidden");
      screen.SetActive(false);
    });
    for (const Seconds shownFor : {Seconds(1), Seconds(0.1)}) {
      entered.clear();
      // In the second round the screen is off, and this starts the graph over, so that Show is
      // entered again.
      screen.SetActive(true);
      RunFor(shownFor);
      EXPECT_FALSE(menu.receiver->HideGet());
      menu.receiver->HideSetTrue();
      RunFor(1s);
      EXPECT_FALSE(screen.IsActiveSelf());
      // Asked after 0.1 s, or 6 frames, the hide comes before Shown, which is then missing from
      // the list.
      EXPECT_EQ(entered, (shownFor > Seconds(0.5) ? std::vector<std::string>{"Show", "Shown", "Hide", "Hidden"}
                                                  : std::vector<std::string>{"Show", "Hide", "Hidden"}));
    }
    // Here the default is false, unlike that of Hide in the list above, and the reset works while
    // the screen is off.
    menu.receiver->HideSetTrue();
    menu.receiver->HideReset();
    EXPECT_FALSE(menu.receiver->HideGet());

    // The pages and their moves, which only the screen plays, raise nothing; Hide leaves from any of them.
    entered.clear();
    screen.SetActive(true);
    RunFor(1s);
    Animator& animator = *menu.receiver->animator;
    for (const auto& [move, page] : {std::pair{"RankingToReward", "Rewards"}, std::pair{"RewardsToRules", "Rules"},
                                     std::pair{"RulesToRanking", "Ranking"}}) {
      // Play acts in the next run, hence the two frames before the check. The moves form a ring,
      // so the second and third start from the page where the one before ended.
      animator.Play(move);
      Frames(2);
      EXPECT_TRUE(animator.IsIn(move));
      RunFor(1s);
      EXPECT_TRUE(animator.IsIn(page));
    }
    EXPECT_EQ(entered, (std::vector<std::string>{"Show", "Shown"}));
    menu.receiver->HideSetTrue();
    RunFor(1s);
    EXPECT_FALSE(screen.IsActiveSelf());

    // A page picked while the screen still fades in leaves it opaque, whether it rests on the page or moves on.
    for (const char* move : {"RankingToRules", "Rules"}) {
      SCOPED_TRACE(move);
      screen.SetActive(true);
      RunFor(Seconds(0.1));
      // Makes sure the fade is still under way. With the screen opaque already, the check for 1
      // below would prove nothing.
      ASSERT_LT(screen.Get<CanvasGroup>()->Alpha(), 0.95f);
      animator.Play(move);
      RunFor(1s);
      EXPECT_EQ(screen.Get<CanvasGroup>()->Alpha(), 1);
      menu.receiver->HideSetTrue();
      RunFor(1s);
      // The next round needs the screen off, as SetActive(true) then starts the fade from the
      // beginning.
      ASSERT_FALSE(screen.IsActiveSelf());
    }
  }
  {
    auto pages = Load<EventInfoMenuControllerNew>();
    int ends = 0;
    pages.events->OnBaseLayerEndAnimationStateEnter.Connect(*pages.listening, [&] { ++ends; });
    RunFor(1s);
    // Entries made by the start are left out, so the two slides account for exactly 2.
    const int atStart = ends;
    pages.receiver->RankingToRulesSet();
    RunFor(1s);
    pages.receiver->RulesToRewardsSet();
    RunFor(1s);
    EXPECT_EQ(ends, atStart + 2);
  }
  {
    auto home = Load<EventsInfoEmptyHomeButton>();
    int released = 0;
    home.events->OnBaseLayerPressedExit.Connect(*home.listening, [&] { ++released; });
    RunFor(1s);
    // Both triggers are set before the same run; the press must get through beside the highlight
    // and be released once.
    home.receiver->HighlightedSet();
    home.receiver->PressedSet();
    RunFor(1s);
    EXPECT_EQ(released, 1);
  }
}

}  // namespace
}  // namespace zedivi::animbind

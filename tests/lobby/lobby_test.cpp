#include <gmock/gmock.h>

#include <set>

#include "clubs/launch/launch.h"
#include "clubs/records/configuration.h"
#include "drive/commands.h"
#include "engine/canvas/screen.h"
#include "engine/core/frame.h"
#include "engine/di/container.h"
#include "engine/io/preferences.h"
#include "engine/scene/scenes.h"
#include "foundation/localization/localize.h"
#include "foundation/session/const.h"
#include "foundation/streams/bindings.h"
#include "lists/elastic_scroll.h"
#include "lists/point_scroll.h"
#include "lobby/links/deeplink_manager.h"
#include "lobby/menus/chips_amount_controller.h"
#include "lobby/menus/home_panel.h"
#include "lobby/menus/navigation.h"
#include "lobby/menus/top_menu.h"
#include "lobby/rooms/canvas_rooms.h"
#include "lobby/start/lobby_helper_script.h"
#include "lobby/start/lobby_logic_script.h"
#include "lobby/start/lobby_streams.h"
#include "progression/leaderboard.h"
#include "shop/incentive/shop_incentive.h"
#include "social/invitations/game_invitations.h"
#include "standin/stand_in.h"
#include "standin/world.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/popups/popup_manager.h"
#include "ui/screen_host.h"
#include "ui/widgets/badge.h"
#include "ui/widgets/input_disabler.h"
#include "ui/widgets/spinner.h"
#include "ui/widgets/spinner_top_most.h"
#include "users/profile_requests.h"

namespace zedivi::lobby {
namespace {

using protocol::GameRoomConfig5;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

// The reward is twice the buy-in, which is how the tests below know the prize on a page: a room of
// 20 reads "Buy-in|20|Prize|40|".
GameRoomConfig5 Room(int id, int buyIn, bool grandSlam = false) {
  GameRoomConfig5 room;
  room.RoomConfigId = id;
  room.GameType = protocol::GameType::ZediviClassic;
  room.BuyIn = buyIn;
  room.WinRewards = {{0, 2 * buyIn}};
  room.IsGrandSlam = grandSlam;
  return room;
}

TEST(SortRoomsTest, GoesByBuyInWithTheGrandSlamSecond) {
  // Ordinary rooms go up by buy-in and the Grand Slam is then put second, whatever its own buy-in:
  // 500, 0, 100 and the Grand Slam room 9 give 2, 9, 3, 1. With one ordinary room it comes last,
  // even with a buy-in of 0 against 500, and alone it comes first. Of two Grand Slam rooms the
  // first stays and the other is dropped.
  const std::pair<CanvasRoomsScript::Rooms, std::vector<int>> cases[] = {
      {{}, {}},
      {{Room(1, 500), Room(2, 0), Room(3, 100)}, {2, 3, 1}},
      {{Room(1, 500), Room(9, 0, true), Room(2, 0), Room(3, 100)}, {2, 9, 3, 1}},
      {{Room(9, 0, true), Room(1, 500)}, {1, 9}},
      {{Room(9, 0, true)}, {9}},
      {{Room(1, 1), Room(2, 2), Room(8, 3, true), Room(9, 4, true)}, {1, 8, 2}},
  };
  for (const auto& [rooms, order] : cases) {
    std::vector<int> ids;
    for (const auto& room : CanvasRoomsScript::SortRooms(rooms)) ids.push_back(room.RoomConfigId);
    EXPECT_THAT(ids, ElementsAreArray(order));
  }
}

/// The real lobby, online, whose scripts are given what the stand-in does not serve.
class LobbyTest : public testing::Test {
 protected:
  // The log is taken and thrown away at the end, so that lines from the start and from the way to
  // the lobby do not count among the errors that a test expects.
  LobbyTest() {
    SetLogPrinted(false);
    driver.Start();
    EXPECT_EQ(commands.Run("goto lobby")["ok"], Json(true));
    driver.TakeLog();
  }

  // Resolves from the root of the scene that is current at the call. A reference kept from before
  // a scene is loaded again belongs to the old scene, so ask again after a reload.
  template <class T>
  static T& The() {
    return Scenes().Root()->Context().Resolve<T>();
  }
  // Taking the log empties it, including the lines of other levels that are dropped here. A second
  // call therefore tells just what was logged since the first, and a test that wants the warnings
  // must read the log itself.
  std::vector<std::string> Errors() {
    std::vector<std::string> errors;
    for (const LogLine& line : driver.TakeLog()) {
      if (line.level == LogLevel::Error) errors.push_back(line.text);
    }
    return errors;
  }
  // The rooms are handed to the logic before the variant is chosen, since the choice is what
  // brings them on screen. The tutorial may come up over them and would take the taps that follow,
  // so it is closed when it is seen.
  void ShowRooms(CanvasRoomsScript::Rooms rooms) {
    The<LobbyLogicScript>().RoomConfigs = std::move(rooms);
    The<GameModeScript>().SetZediviToShow();
    player.RunFor(2s);
    if (player.Sees("CanvasTutorial")) player.Tap("Close");
    player.RunFor(1s);
  }
  /// The texts of the page in the middle.
  std::string CentredPage() {
    // A second passes first, so that a glide started by the last tap or drag has come to rest and
    // a page is really in the middle.
    player.RunFor(1s);
    std::string texts;
    for (const auto& page : The<RoomsScreenScript>().canvas->RoomPages) {
      const Node& node = page->GetNode();
      // A page counts as centred when its middle is within one unit of the canvas's middle, which
      // leaves room for rounding. If none is, as with no rooms at all, the result is an empty
      // string.
      if (!node.IsActiveInHierarchy() || std::abs(node.WorldBounds().Center().x - Scenes().CanvasSize().x / 2) > 1) {
        continue;
      }
      for (const Text* text : page->GetNode().GetAllInChildren<Text>()) {
        if (text->IsActiveAndEnabled()) texts += text->GetText() + '|';
      }
    }
    return texts;
  }

  // The order matters: the commands and the player are made from the driver, so it must be built
  // first. The lifetime that handlers are connected with is declared last and so is destroyed
  // first, while the driver still stands.
  drive::Driver driver{{.online = true}};
  drive::Commands commands{driver};
  drive::Player& player = driver.GetPlayer();
  Lifetime life;
};

TEST_F(LobbyTest, AFewPagesServeALongListAtAnyWindowSize) {
  CanvasRoomsScript::Rooms rooms;
  for (int i = 1; i <= 14; ++i) rooms.push_back(Room(i, i * 10));
  // The solo room's 15 would sort it between 10 and 20, yet it gets no page: the fourteenth dot,
  // Dot13, shows 140, where it would show 130 if the solo room were listed.
  rooms.emplace_back(Room(99, 15)).Solo = true;
  ShowRooms(rooms);
  EXPECT_EQ(CentredPage(), "Careful|Play|Buy-in|20|Prize|40|");
  player.Tap("Dot13");
  EXPECT_EQ(CentredPage(), "Wild|Play|Buy-in|140|Prize|280|");
  // One notch of the wheel turns one page, here back from 140 to 130.
  player.Wheel("Viewport", 1);
  EXPECT_THAT(CentredPage(), HasSubstr("|130|"));
  // Fourteen units are too short a way to turn the page, so the carousel springs back to the room
  // it was on.
  player.DragBy("Room13", {14, 0});
  EXPECT_THAT(CentredPage(), HasSubstr("|130|"));
  // A drag that covers enough of the way turns one page, and comes to rest on it.
  player.DragBy("Room13", {-200, 0});
  EXPECT_THAT(CentredPage(), HasSubstr("|140|"));
  player.DragBy("Room14", {200, 0});
  EXPECT_THAT(CentredPage(), HasSubstr("|130|"));
  // The room in the middle must survive a change of window size. In the wide window its neighbours
  // fit as well, so Room11 is visible two places before Room13.
  TheScreen().Resize({1600, 600});
  EXPECT_THAT(CentredPage(), HasSubstr("|130|"));
  EXPECT_TRUE(player.Sees("Room11"));
  player.Tap("Dot0");
  EXPECT_EQ(CentredPage(), "Friendly|Play|Buy-in|10|Prize|20|");

  ShowRooms({Room(1, 0)});
  // A single room has no page to turn to, so the drag ends where it began. A buy-in of 0 is
  // written as a free game, with neither stake nor prize.
  player.DragBy("Room1", {-200, 0});
  EXPECT_EQ(CentredPage(), "Friendly|Play|Free game|");
  // Reading the errors here proves that the paging logged none and also empties the log, so the
  // error found after the empty list belongs to that list alone.
  EXPECT_THAT(Errors(), ElementsAre());
  ShowRooms({});
  EXPECT_EQ(CentredPage(), "");
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("0 elem to show")));
}

// The carousel pages as its pager says: the pager's page lights the dot and shows the arrows, the arrows and the dots
// turn the pager, and a tap on a room beside the middle one glides there. The variant's tab is marked from the first.
TEST_F(LobbyTest, TheRoomsCarouselPagesThroughItsPager) {
  ShowRooms({Room(1, 10), Room(2, 20), Room(3, 30)});
  auto* pager = The<RoomsScreenScript>().canvas->RoomList->GetNode().Get<lists::ElasticScrollScript>();
  ASSERT_NE(pager, nullptr);
  std::vector<int> pages;
  // Connected after the rooms are up, so the page that the carousel opened on is not recorded. The
  // taps then give 0 for Dot0, 1 and 2 for the two arrows, 1 for Room2 and 0 for the arrow back,
  // each told once.
  pager->PosIndexScroll.Connect(life, [&](int page) { pages.push_back(page); });
  // Writes one character for each dot, a star where the image has that dot's own selected colour.
  // With three rooms "*.." means that the first page is marked and no other.
  const auto lit = [&] {
    std::string dots;
    for (int dot = 0; dot < 3; ++dot) {
      const auto* point = player.Wait("Dot" + std::to_string(dot)).Get<lists::PointScrollScript>();
      dots += point->image->GetColor() == point->colorSelected ? '*' : '.';
    }
    return dots;
  };
  EXPECT_TRUE(The<RoomsScreenScript>().canvas->ModeMenuAnimator->ZediviModeSelectedGet()) << "its tab, at once";
  player.Tap("Dot0");
  EXPECT_EQ(CentredPage(), "Friendly|Play|Buy-in|10|Prize|20|");
  EXPECT_EQ(lit(), "*..");
  // The arrow back is gone on the first page and the arrow on is gone on the last, so the player
  // is never offered a page beyond either end.
  EXPECT_FALSE(player.Sees("PreviousRoom"));
  player.Tap("NextRoom");
  player.Tap("NextRoom");
  EXPECT_THAT(CentredPage(), HasSubstr("|30|"));
  EXPECT_EQ(lit(), "..*");
  EXPECT_FALSE(player.Sees("NextRoom"));
  player.Tap("Room2");
  EXPECT_THAT(CentredPage(), HasSubstr("|20|"));
  player.Tap("PreviousRoom");
  EXPECT_THAT(CentredPage(), HasSubstr("|10|"));
  EXPECT_THAT(pages, ElementsAre(0, 1, 2, 1, 0));
  EXPECT_EQ(pager->CurrentIndex(), 0);
}

// The coin picture grows with the stake and a lock takes its own place, on a page that showed another room too.
TEST_F(LobbyTest, ARoomsPictureIsSizedAndPlacedByItsState) {
  CanvasRoomsScript::Rooms rooms;
  for (int i = 1; i <= 7; ++i) rooms.push_back(Room(i, i * 10));
  // Index 1 is room 2, and the thousand games it asks for make it the locked one that the loop
  // below expects by its id.
  rooms[1].RequiredGames = 1000;
  rooms[1].RequiredChipBalance = -1;
  ShowRooms(rooms);
  std::set<int> seen;
  // Looking at one end and then at the other makes pages show new rooms, so a size or place left
  // over from an earlier room, such as the lock's, would be found.
  for (const char* dot : {"Dot0", "Dot6"}) {
    player.Tap(dot);
    player.RunFor(1s);
    for (const auto& page : The<RoomsScreenScript>().canvas->RoomPages) {
      if (!page->mainContainer->IsActiveInHierarchy()) continue;
      // The node is named "Room" followed by the id, so the text after the first four characters
      // is the number: "Room7" gives 7.
      const int id = std::stoi(page->GetNode().Name().str().substr(4));
      const bool locked = id == 2;
      // The picture follows the room's place up to a largest one: room 3 uses index 2, while rooms
      // 5, 6 and 7 share index 4.
      const int type = std::min(id - 1, 4);
      const Node& icon = page->exposedIcon->GetNode();
      EXPECT_EQ(icon.Size(), locked ? page->LockSize : page->CoinsIconsSizes[type]) << id;
      EXPECT_EQ(icon.AnchoredPosition(), locked ? page->LockPosition : page->CoinsPositions[type]) << id;
      seen.insert(id);
    }
  }
  // Inactive pages are skipped above, so without this the loop could pass having compared nothing.
  // It proves that both the locked room and the last one were really met.
  EXPECT_TRUE(seen.contains(2) && seen.contains(7));
  const auto& page = *The<RoomsScreenScript>().canvas->RoomPages.front();
  EXPECT_LT(page.CoinsIconsSizes[0].x, page.CoinsIconsSizes[4].x);
  // Room 2 would use size 1 if it were open. Were the lock's size the same, the check above could
  // not tell the two states apart.
  EXPECT_NE(page.LockSize, page.CoinsIconsSizes[1]);
}

TEST_F(LobbyTest, AGrandSlamRoomIsListedOnceKnownAndSkipsTheBuyInCheck) {
  const CanvasRoomsScript::Rooms rooms{Room(1, 10), Room(2, 20), Room(9, 99'000, true)};
  ShowRooms(rooms);
  // Two dots stand for three configured rooms: room 9 is left out as long as the lobby has no
  // information about its Grand Slam.
  EXPECT_FALSE(player.Sees("Dot2"));

  using Information = progression::GrandSlamInformation;
  const Information::GrandSlamConfig slam{"7", 1, {kZedivi}, {{kZedivi, Information::UserStatus::CanBuyTicket}}, 20};
  // The information is stamped with the present time, from which the time left is counted. It is
  // sent before the rooms are shown again, since that showing is what lists room 9.
  The<LobbyLogicScript>().SendGrandSlamInformation.Invoke({slam, static_cast<float>(RealTime().count())});
  ShowRooms(rooms);
  EXPECT_THAT(CentredPage(), testing::MatchesRegex("Zedivi Grand Slam.Take part.Ends in.*"));
  // Left is the answer when room 9 has no page. Neither check expects Left, so a missing page
  // fails instead of passing unnoticed.
  const auto notice = [&] {
    for (const auto& page : The<RoomsScreenScript>().canvas->RoomPages) {
      if (page->GetNode().Name() == "Room9") return page->grandSlamText->Style().align;
    }
    return TextAlign::Left;
  };
  EXPECT_EQ(notice(), TextAlign::Right) << "Beside the time left";
  int clicked = 0;
  The<LobbyLogicScript>().grandSlamRoomClicked.Connect(life, [&](int variant) { clicked = variant; });
  // The room's buy-in is 99,000, yet the tap raises the click with the variant instead of stopping
  // at the stake.
  player.Tap("Room9");
  EXPECT_EQ(clicked, kZedivi);

  // This outlasts the 20 seconds that the configuration was given, so on the next showing the page
  // no longer counts down but tells of the results, with its text centred because no time stands
  // beside it.
  player.RunFor(20s);
  ShowRooms(rooms);
  EXPECT_EQ(CentredPage(), "Zedivi Grand Slam|Refresh|The results are in|");
  EXPECT_EQ(notice(), TextAlign::Center);
  // The order is 10, Grand Slam, 20, so the next page after the Grand Slam is room 2, "Careful".
  player.Tap("NextRoom");
  EXPECT_THAT(CentredPage(), HasSubstr("Careful"));
}

TEST_F(LobbyTest, AnIllFormedInvitationIsSkipped) {
  auto& logic = The<LobbyLogicScript>();
  // A reference to the controller's own list, so the invitation that the logic accepts below
  // appears in it without asking again.
  const auto& invitations = The<social::GameInvitationsController>().Pending();
  ASSERT_TRUE(invitations.empty());
  // The entry with MissionID 3 is passed over without a word. The next four are invitations that
  // fail one after another: no parameters, three fields instead of four, a last field that is no
  // number, and a number that matches no variant. The sixth is whole and must still be taken after
  // all of these.
  const char* answer = R"([{"MissionID":3}, {"MissionID":1}, {"MissionID":1,"Parameters":"1001;r;205"},
      {"MissionID":1,"Parameters":"1001;r;;x"}, {"MissionID":1,"Parameters":"1001;r;;12"},
      {"MissionID":1,"Parameters":"1001;den;;205","ID":"a","RemainingSecs":30}])";
  logic.ReceiveGameMissions(answer);

  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("parametersString is null"), HasSubstr("ill formed"),
                                    HasSubstr("Id Room x"), HasSubstr("wrong game Type : 12")));
  ASSERT_EQ(invitations.size(), 1u);
  // "1001;den;;205" splits into the user, the room, an empty field and the room's configuration.
  // The variant is not written separately: 205 is kept as the configuration type and also leads to
  // Coinche.
  const auto& one = invitations[0];
  EXPECT_EQ(std::tie(one.Id, one.PlayerInformation->UId, one.RoomID, one.GameVariant, one.RoomConfigType),
            std::tuple("a", "1001", "den", kCoinche, 205));
}

TEST_F(LobbyTest, AGrandSlamResultHoldsTheStartUntilItsLeaderboardCloses) {
  ASSERT_EQ(commands.Run(R"(standin lobby gsr {"ra":true,"gsid":4})")["ok"], Json(true));
  The<LobbyLogicScript>().Reinit();
  player.Frames(1);
  std::pair<int, int> result;
  // The logic is resolved again after Reinit and connected before the leaderboard is closed, as
  // the event is expected to follow from the closing.
  The<LobbyLogicScript>().OnGrandSlamResult.Connect(life, [&](int id, int variant) { result = {id, variant}; });
  // The tile of the game chooser can appear only after this tap, because the start waits for the
  // leaderboard. The result then carries the id 4 from the command together with the variant.
  player.Tap("GrandSlamLeaderboard/Top/Close");
  player.Wait("ZediviTile");
  EXPECT_EQ(result, std::pair(4, kZedivi));
}

TEST_F(LobbyTest, ANewCountTakesOverFromTheValueOnScreen) {
  auto& chips = The<ChipsAmountController>();
  chips.AnimateChipsAmount(6000);
  player.RunFor(100ms);
  // A tenth of a second in, the count is still on its way, strictly between the limits. The next
  // amount thus arrives in the middle of a running animation, which is the case under test.
  EXPECT_THAT(chips.ChipsAmount(), testing::AllOf(testing::Gt(5000), testing::Lt(6000)));
  // The odd last digit checks that the final amount is exact: a 32-bit float cannot hold
  // 2,000,000,001 and would give 2,000,000,000. The value still fits a signed 32-bit integer.
  chips.AnimateChipsAmount(2'000'000'001);
  player.RunFor(500ms);
  EXPECT_EQ(player.Read("Chips"), "2,000,000,001");
}

TEST_F(LobbyTest, TheSpinnerFollowsTheLastRequestOrAnswer) {
  // The profiles' waits reach the spinner through the lobby's own streams: two requests, then one answer.
  auto& profiles = The<users::IPlayerProfileShowSpinnerSetter>();
  profiles.ShowSpinnerProfile(true);
  profiles.ShowSpinnerProfile(true);
  player.RunFor(100ms);
  EXPECT_FALSE(player.CanTap("ZediviTile"));
  // One answer is enough to free the input although two requests were made. The spinner keeps the
  // last value it was told and no count of them, so callers cannot rely on pairs.
  profiles.ShowSpinnerProfile(false);
  player.RunFor(100ms);
  EXPECT_TRUE(player.CanTap("ZediviTile"));
}

TEST_F(LobbyTest, AFeatureReadsItsOwnKeysOfTheStartAnswer) {
  Instantiate([&] {
    Container& context = Scenes().Root()->AddChild("Feature").AddContext();
    // The stream is bound in the feature's own context, and both its reading and its setting side
    // are resolved from there, so the two answers below reach the subscriber directly.
    BindStream<InitLobbyAnswerStream>(context);
  });
  Container& feature = Scenes().Root()->Find("Feature")->Context();
  std::vector<clubs::ClubInitLobbyAnswerSection> heard;
  feature.Resolve<IInitLobbyAnswerStream>().Subscribe(
      life, [&](const LobbyStartAnswer& answer) { heard.push_back(answer.Read<clubs::ClubInitLobbyAnswerSection>()); });
  InitLobby answer;
  answer.c.DisplayPresentation = true;
  answer.msip = "chat.example:9000";
  answer.ca = 12;
  auto& answers = feature.Resolve<IInitLobbyAnswerSetter>();
  answers.SetInitLobbyAnswer(answer);
  // An answer left at its defaults follows a filled one to show that a section is read afresh each
  // time: the second has no presentation and no chat address, with nothing kept from the first.
  answers.SetInitLobbyAnswer({});
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_TRUE(heard[0].ClubInitLobbyAnswerInfos.DisplayPresentation);
  EXPECT_EQ(heard[0].ChatServerUri, "chat.example:9000");
  EXPECT_FALSE(heard[1].ClubInitLobbyAnswerInfos.DisplayPresentation);
  EXPECT_EQ(heard[1].ChatServerUri, "");
}

TEST_F(LobbyTest, TheHomePanelUnfoldsAndATapBesideItFoldsIt) {
  // The panel is built here by hand under the scene's root, and both of its events are connected
  // before it is first unfolded, so that the first "shown" is heard too.
  auto& panel = Instantiate([]() -> HomePanelScript& { return BuildHomePanel(*Scenes().Root()); });
  std::vector<std::string> heard;
  panel.EVisible.Connect(life, [&](bool visible) { heard.push_back(visible ? "shown" : "hidden"); });
  panel.QuitClicked.Connect(life, [&] { heard.push_back("quit"); });
  panel.HomeClickedHandler();
  player.Tap("Leave");
  // The point lies beside the panel. Leaving raised its event without folding anything, so
  // "hidden" comes after "quit" and is the work of this click.
  player.Click({40, 400});
  player.WaitGone("Leave");
  EXPECT_THAT(heard, ElementsAre("shown", "quit", "hidden"));
  EXPECT_FALSE(panel.Expanded());
}

TEST_F(LobbyTest, AScreenAddedLateIsBuiltOnceAtItsFirstShowing) {
  auto& host = The<ui::ScreenHost>();
  auto& navigation = The<NavigationScript>();
  auto& rooms = The<RoomsScreenScript>();
  EXPECT_FALSE(rooms.canvas);
  EXPECT_TRUE(rooms.screen.Canvas()->Children().empty()) << "The rooms wait for their first showing";
  // Going to the rooms builds their canvas within the call: it is checked at once, with no frame
  // run in between.
  navigation.ToGameRooms();
  EXPECT_TRUE(rooms.canvas && rooms.canvas->GetNode().IsActiveInHierarchy());

  int built = 0;
  Node& canvas = host.Root().AddChild("Late");
  // Registering hides the canvas straight away and keeps the builder for later. The builder writes
  // to a local counter by reference, so the counter has to live as long as the screen may still be
  // shown.
  const ui::Screen late = host.AddLazyScreen(canvas, [&](Node& node) {
    ++built;
    ui::Label(node, "Title", "Late screen", ui::theme::kTitle);
  });
  EXPECT_FALSE(canvas.IsActiveSelf());
  // The second round is the one that matters: the title must be there again although the builder
  // does not run a second time. Going to the game modes hides the late screen too, as it is
  // registered with the same host.
  for (int shown = 0; shown < 2; ++shown) {
    late.Show();
    player.RunFor(1s);
    EXPECT_TRUE(late.IsShown());
    EXPECT_TRUE(player.Sees("Late screen"));
    navigation.ToGameMode();
    player.RunFor(1s);
    EXPECT_FALSE(canvas.IsActiveSelf());
  }
  EXPECT_EQ(built, 1);
}

TEST_F(LobbyTest, WhatRegistersWithTheHostIsHiddenShownAndClosedInItsPlace) {
  auto& host = The<ui::ScreenHost>();
  auto& navigation = The<NavigationScript>();
  Node& friendsCanvas = host.Root().AddChild("Friends");
  ui::Label(friendsCanvas, "Title", "Friends", ui::theme::kTitle);
  const ui::Screen friends = host.AddScreen(friendsCanvas);
  const ui::MenuRow row =
      host.AddMenuRow({.name = "FriendsRow", .glyph = ui::icons::kFriends, .labelKey = "ACCOUNT_TITLE", .badge = true});
  // The handler holds its own copy of the screen, which is a handle to the registered one, so
  // showing through the copy shows the same canvas.
  row.button.onClick.Connect(life, [friends] { friends.Show(); });

  // The screen was just added by the test and navigation has no member for it, yet hiding all
  // menus must reach it through the host.
  navigation.HideAllMenu();
  EXPECT_FALSE(friendsCanvas.IsActiveSelf());
  navigation.ToGameMode();
  navigation.ToGameRooms();

  row.badge->SetCount(3);
  player.Tap("Burger");
  EXPECT_EQ(row.badge->label->GetText(), "3");
  EXPECT_TRUE(row.badge->GetNode().IsActiveInHierarchy());
  // The lobby's rows outgrow the screen: the added one, last, is scrolled to.
  player.Wait("Options");
  // The row exists but lies outside the visible part of the list, so it cannot be tapped before
  // the drag. This makes sure that the scrolling is needed.
  EXPECT_FALSE(player.CanTap("FriendsRow"));
  player.DragBy("Rows", {0, -600});
  player.Tap("FriendsRow");
  player.Wait("Friends");
  EXPECT_TRUE(friends.IsShown());
  // One tap on the row does three things: it shows the added screen, hides the rooms that were
  // open and folds the burger menu.
  EXPECT_FALSE(navigation.GameRoomsCanvas.Canvas()->IsActiveSelf());
  EXPECT_FALSE(navigation.BurgerPanel->Open());

  // The burger menu folds before the history goes back.
  player.Tap("Burger");
  // The first press is used up by the open menu, so Friends is still shown afterwards. It takes
  // the second press, below, to leave that screen.
  player.Back();
  player.RunFor(1s);
  EXPECT_FALSE(navigation.BurgerPanel->Open());
  EXPECT_TRUE(friends.IsShown());
  // A wait for the server keeps the way back, rather than offering to leave.
  Scenes().Root()->Find(ui::kSpinnerTopMost)->Get<ui::SpinnerScript>()->ShowSpinner(true);
  player.Back();
  player.RunFor(1s);
  EXPECT_FALSE(player.Sees(Localize("LOBBY_QUIT_QUESTION")));
  Scenes().Root()->Find(ui::kSpinnerTopMost)->Get<ui::SpinnerScript>()->ShowSpinner(false);
  // The press made during the wait leads from Friends to the game chooser, and the screen that was
  // added is hidden again on the way.
  player.Wait("ZediviTile");
  EXPECT_TRUE(navigation.IsGameModeActive());
  EXPECT_FALSE(friendsCanvas.IsActiveSelf());
}

TEST_F(LobbyTest, AFeaturesTopBarButtonGoesBeforeTheGiftsAndALinkRaisesOnlyTheScreensThatTheLinksKnow) {
  auto& host = The<ui::ScreenHost>();
  host.AddTopBarButton({.name = "Trophy", .glyph = ui::icons::kCards, .shown = ui::RowShown::Offline});
  Node& bar = *Scenes().Root()->Find("SafeArea/TopMenu");
  std::vector<std::string> buttons;
  for (const auto& child : bar.Find("Buttons")->Children()) buttons.push_back(child->Name());
  // Trophy was added last but stands before Gift, so Gift, Home and Burger keep their places at
  // the end of the bar.
  EXPECT_THAT(buttons, ElementsAre("PlayerName", "Offer", "Chips", "Shop", "News", "GameInvites", "Trophy", "Gift",
                                   "Home", "Burger"));
  // Switching the bar off and on makes it apply again which buttons belong to the present state.
  // The fixture is online, so the offline Trophy goes and News stays.
  bar.SetActive(false);
  bar.SetActive(true);
  EXPECT_FALSE(bar.Find("Buttons/Trophy")->IsActiveSelf()) << "Offline only";
  EXPECT_TRUE(bar.Find("Buttons/News")->IsActiveSelf()) << "Online only";

  // A word that a feature gives the host is not a link's: the links name their screens themselves.
  std::vector<std::string> opened;
  host.Link("trophies").Connect(life, [&](const std::string& rest) { opened.push_back(rest); });
  auto& links = The<DeeplinkManagerScript>();
  std::string raised;
  for (auto [event, name] : {std::pair{&links.showShop, "shop"},
                             {&links.showMysteryGift, "gifts"},
                             {&links.showEarnFreeChips, "free"},
                             {&links.showFriendsInvite, "invite"},
                             {&links.showGameInvitations, "invitations"},
                             {&links.showEventPrizes, "prizes"}}) {
    // The name is copied into the handler because the loop's variable is gone by the time a link
    // is opened, while the collected text is shared by reference with all of the handlers.
    event->Connect(life, [&raised, name] { raised += std::string(name) + " "; });
  }
  for (const char* link :
       {"/trophies/gold/1", "/trophies", "/Shop", "/classicshop/x", "/messagecenter", "/mysterygifts",
        "/earn-free-chips", "/friends/invite", "/friends/x", "/game-invites", "/events", "/event-prizes"}) {
    links.CheckInGameLink(link);
  }
  EXPECT_TRUE(opened.empty());
  // The words stand in the order of the links, and two links may lead to one screen:
  // "/messagecenter" and "/mysterygifts" both give gifts, "/events" and "/event-prizes" both give
  // prizes. "/friends/x" gives no word, only the error checked below.
  EXPECT_EQ(raised, "shop gifts gifts free invite invitations prizes prizes ");
  EXPECT_THAT(Errors(), testing::Contains("Unknown ingamelink friends/x"));
}

// A status that the claim's kind lacks is warned of by the kind's own line and shows its undefined error: the gifts'
// later statuses are no challenge's.
TEST_F(LobbyTest, AClaimsUnknownStatusIsWarnedOfAndShowsTheUndefinedError) {
  using social::DuderivokStatus, social::EventGiftStatus;
  EXPECT_EQ(ResultOfGift(EventGiftStatus::OpenerIsSender), DeepLinkType::EventGiftOpenerIsSender);
  // The number 5 is turned into the enumeration directly, as a status from a server may be one
  // that the code does not list. It takes the error result instead of the nearest known one.
  EXPECT_EQ(ResultOfGift(EventGiftStatus{5}), DeepLinkType::EventGiftError);
  EXPECT_EQ(ResultOfChallenge(DuderivokStatus::AlreadyRewarded), DeepLinkType::DuderivokAlreadyRewarded);
  EXPECT_EQ(ResultOfChallenge(DuderivokStatus{8}), DeepLinkType::DuderivokError);
  // The second argument replaces the warning's text but not the result, so a caller can tell where
  // the status came from. The two known statuses above must add no warning, which is why exactly
  // three are expected.
  EXPECT_EQ(ResultOfChallenge(DuderivokStatus{9}, "Duderivok notification Status not recognized !"),
            DeepLinkType::DuderivokError);
  std::vector<std::string> warnings;
  for (const LogLine& line : driver.TakeLog()) {
    if (line.level == LogLevel::Warning) warnings.push_back(line.text);
  }
  EXPECT_THAT(warnings, ElementsAre("EventGift Status not recognized !", "Duderivok Status not recognized !",
                                    "Duderivok notification Status not recognized !"));
}

TEST_F(LobbyTest, ABadServerAddressChangesNothing) {
  auto& helper = *Scenes().Root()->Get<LobbyHelperScript>();
  // The good address goes first, so that the two bad ones have something to spoil. One lacks its
  // port and the other has a port that is no number; each logs an error and leaves the host and
  // the port as they were.
  for (const char* address : {"table.example:1234", "other", "other:x"}) helper.SetGameRoomServer(address);
  EXPECT_EQ(MainConfig().GetString("GameServerHost"), "table.example");
  EXPECT_EQ(MainConfig().GetInt("GameServerPort"), 1234);
  EXPECT_EQ(Errors().size(), 2u);
}

// The rooms and the server's refusal of one share the popup: however often it is asked while it is up, and however it
// goes, the shop opens once.
TEST_F(LobbyTest, TooFewChipsOpenTheShopOnceThePopupHasGone) {
  auto& logic = The<LobbyLogicScript>();
  int shops = 0;
  logic.GoToShop.Connect(life, [&shops] { ++shops; });
  // The popup is closed once by a tap and once by the back key. The counter runs on through both
  // rounds, so it is 1 after the first and 2 after the second.
  for (const bool backKey : {false, true}) {
    logic.ShowNotEnoughChipsPopup();
    player.Wait("Not enough chips");
    // Asked again while the popup is still up. If this queued a second popup or a second handler,
    // the shop would open twice.
    logic.ShowNotEnoughChipsPopup();
    backKey ? player.Back() : player.Tap("PopupNotification");
    player.WaitGone("Not enough chips");
    // Time for a late second opening to show itself, without which the exact count would prove
    // less.
    player.RunFor(1s);
    EXPECT_EQ(shops, 1 + backKey);
  }
}

// Nothing in this lobby raises these: a failed lobby request goes home, and the old restarts only say that they are
// gone.
TEST_F(LobbyTest, AFailedLobbyRequestGoesHomeAndTheOldRestartsOnlyLog) {
  auto& logic = The<LobbyLogicScript>();
  int home = 0;
  logic.GoHome.Connect(life, [&home] { ++home; });
  logic.HandleErrorLobbyRequest("");
  logic.HandleErrorLobbyRequest("timeout");
  EXPECT_EQ(home, 1);
  logic.Disconnect();
  logic.UIRestartClicked();
  logic.UIRestartClickedWithoutUserCleaning();
  logic.UIRestartCleaning();
  const std::vector<std::string> errors = Errors();
  // One error comes from the failed request and one from each of the four calls after it. Those
  // four do not raise GoHome, so the count stays at 1.
  ASSERT_EQ(errors.size(), 5u);
  EXPECT_THAT(errors[0], testing::HasSubstr("Error lobby request: timeout"));
  for (size_t index = 1; index < errors.size(); ++index)
    EXPECT_THAT(errors[index], testing::HasSubstr("no longer used"));
  EXPECT_EQ(home, 1);
}

// The rooms' choice goes straight to the lobby's logic; this older road only tells its two events, in order.
TEST_F(LobbyTest, ARoomSetAsCurrentIsToldThenClicked) {
  auto& mode = The<GameModeScript>();
  std::vector<std::string> heard;
  mode.selectRoomConfig.Connect(life, [&heard](const protocol::GameRoomConfig5& room, int32_t index) {
    heard.push_back(std::to_string(room.RoomConfigId) + "@" + std::to_string(index));
  });
  mode.OnRoomConfigClick.Connect(life, [&heard] { heard.push_back("click"); });
  protocol::GameRoomConfig5 room;
  room.RoomConfigId = 105;
  mode.SetCurrentGameRoomConfig(room, 2);
  // The room is told before the click, so a listener of the click can count on the choice having
  // been announced.
  EXPECT_THAT(heard, ElementsAre("105@2", "click"));
}

TEST_F(LobbyTest, AnUnknownVariantsBannerIsZedivisWithTheOutOfRangeExceptionLogged) {
  auto& colors = Scenes().Root()->AddChild("Colors").Add<FreeRoomConfigRepo>();
  // The three colours differ in every pair, so an answer with the wrong variant's colour cannot
  // pass by chance.
  colors.zediviBannerBackgroundColor = {1, 0, 0, 1};
  colors.coincheBannerBackgroundColor = {0, 1, 0, 1};
  colors.atntBannerBackgroundColor = {0, 0, 1, 1};
  EXPECT_EQ(colors.GetBannerBackgroundColor(6), colors.atntBannerBackgroundColor);
  EXPECT_EQ(colors.GetBannerBackgroundColor(2), colors.coincheBannerBackgroundColor);
  EXPECT_EQ(colors.GetBannerBackgroundColor(1), colors.zediviBannerBackgroundColor);
  // Known variants must log nothing. Reading the errors also empties the log before the unknown
  // variant is tried.
  EXPECT_THAT(Errors(), testing::IsEmpty());
  // There is no variant 3 here. The caller still gets a usable colour, and the exception shows as
  // a line in the log instead of ending the call.
  EXPECT_EQ(colors.GetBannerBackgroundColor(3), colors.zediviBannerBackgroundColor);
  EXPECT_THAT(Errors(), ElementsAre("Exception: variantId is out of range: 3"));
}

TEST_F(LobbyTest, ACountBadgeShowsOnlyAboveZero) {
  // The top bar's gift badge has a "Count" of its own.
  auto& label = ui::Label(*Scenes().Root(), "MenuCount", "", ui::theme::kBadgeText);
  auto& badge = label.GetNode().Add<MenuNotificationScript>();
  badge.notificationText = label;
  badge.SetNumber(1200);
  // This badge writes the plain digits of 1200, unlike the top bar's count below, which goes
  // through the player's number format.
  EXPECT_EQ(player.Read("MenuCount"), "1200");
  badge.SetNumber(0);
  EXPECT_FALSE(player.Sees("MenuCount"));

  // The top bar's count of gifts goes down from the one it shows, and is written whole in the player's format.
  auto& menu = *Scenes().Root()->GetAllInChildren<CanvasLobbyMenuTopScript>().at(0);
  // Reads the badge's own active flag and not its visibility on screen, so the result does not
  // depend on whether the bar around it is shown.
  const auto gifts = [&menu] {
    return std::pair(menu.giftsNotification->label->GetText(), menu.giftsNotification->GetNode().IsActiveSelf());
  };
  menu.SetGiftsNumber(1500);
  EXPECT_EQ(gifts(), std::pair(LocalizeNumber(1500), true));
  menu.SetGiftsNumber(150);
  EXPECT_EQ(gifts(), std::pair(std::string("150"), true));
  menu.SetGiftsNumber(3);
  // Each decrease works on the count left by the previous one: 3 less 1 gives 2, less 2 gives 0,
  // less 1 gives -1. The count is not held at zero; its text is still written, but the badge stays
  // hidden from zero down.
  menu.DecreaseMessagesNumber(1);
  EXPECT_EQ(gifts(), std::pair(std::string("2"), true));
  menu.DecreaseMessagesNumber(2);
  EXPECT_EQ(gifts(), std::pair(std::string("0"), false));
  menu.DecreaseMessagesNumber(1);
  EXPECT_EQ(gifts(), std::pair(LocalizeNumber(-1), false));
}

// The bar's own buttons and the operations that the scene wires each raise their own event; the news button has its
// own count of unread news.
TEST_F(LobbyTest, TheTopMenusOperationsRaiseTheirOwnEventsAndTheNewsButtonShowsTheUnread) {
  auto& menu = *Scenes().Root()->GetAllInChildren<CanvasLobbyMenuTopScript>().at(0);
  using Menu = CanvasLobbyMenuTopScript;
  // Pairs each operation with the event it should raise, by member pointers, so that one loop can
  // check them all. A new operation needs a line here and nothing else.
  const std::pair<void (Menu::*)() const, Event<> Menu::*> operations[] = {
      {&Menu::GoToShop, &Menu::goToShop},
      {&Menu::GoToGift, &Menu::goToGift},
      {&Menu::GoToDiary, &Menu::goToDiary},
      {&Menu::GoToFriend, &Menu::goToFriend},
      {&Menu::GoToHome, &Menu::goToHome},
      {&Menu::Play, &Menu::play},
      {&Menu::ShareApplication, &Menu::shareApplication},
      {&Menu::ResetIconsAnimation, &Menu::resetIconsAnimation},
      {&Menu::IncreaseCriticalAnimationCount, &Menu::increaseCriticalAnimationCount},
      {&Menu::DecreaseCriticalAnimationCount, &Menu::decreaseCriticalAnimationCount},
  };
  std::vector<int> raised(std::size(operations));
  for (size_t index = 0; index < raised.size(); ++index)
    (menu.*operations[index].second).Connect(life, [&raised, index] { ++raised[index]; });
  for (size_t index = 0; index < raised.size(); ++index) {
    (menu.*operations[index].first)();
    // After the operation at an index, that event and the ones before it have been raised once and
    // the later ones not at all. After index 2 that is three ones and then zeros, so an operation
    // that raises a wrong event, or two, fails at its own step.
    std::vector<int> expected(raised.size());
    for (size_t before = 0; before <= index; ++before) expected[before] = 1;
    EXPECT_EQ(raised, expected) << "operation " << index;
  }
  EXPECT_EQ(&menu.DiaryClicked(), &menu.goToDiary);

  menu.ReceiveNumberDiaryNotif(120);
  EXPECT_EQ(menu.diaryRedPastille->label->GetText(), "120");
  menu.ReceiveNumberDiaryNotif(4);
  EXPECT_EQ(menu.diaryRedPastille->label->GetText(), "4");
  EXPECT_TRUE(menu.diaryRedPastille->GetNode().IsActiveSelf());
  menu.ReceiveNumberDiaryNotif(0);
  EXPECT_FALSE(menu.diaryRedPastille->GetNode().IsActiveSelf());
  // The badge for unread news hangs on the News button, found among the neighbours of the gift
  // button, and not on the gift button itself.
  EXPECT_EQ(menu.diaryRedPastille->GetNode().Parent(), menu.giftButton->GetNode().Parent()->Find("News"));
}

// The burger's entries go on once it is closing, through the top menu, except the options, which are asked first.
TEST_F(LobbyTest, TheBurgersEntriesCloseItAndGoOnThroughTheTopMenu) {
  auto& navigation = The<NavigationScript>();
  BurgerPanelScript& burger = *navigation.BurgerPanel;
  std::vector<std::string> heard;
  // Both handlers note whether the menu is open at the moment the event arrives. Looking after the
  // entry has returned would not show the order, since the menu is closed by then in every case.
  The<clubs::IWantToGoToClubFromMenuStream>().Subscribe(
      life, [&](clubs::WantToGoToClubFromMenu) { heard.push_back(burger.Open() ? "clubs, open" : "clubs"); });
  The<users::IWantToShowPlayerProfileStream>().Subscribe(life, [&](const users::PlayerProfileShowParameters& shown) {
    const bool own = shown.Uid == MainConfig().GetString(PersistentData::UidKey);
    heard.push_back(std::string(own ? "own " : "other ") + std::to_string(static_cast<int>(shown.WantedState)) +
                    (burger.Open() ? ", open" : ""));
  });
  for (void (BurgerPanelScript::*entry)() :
       {&BurgerPanelScript::ToClub, &BurgerPanelScript::ToPlayerProfile, &BurgerPanelScript::Options}) {
    // The menu must be open before each entry. As each of them closes it, this toggle opens it
    // anew in every round.
    burger.ToggleMenu();
    ASSERT_TRUE(burger.Open());
    (burger.*entry)();
    EXPECT_FALSE(burger.Open());
  }
  // The clubs and the profile are asked for once the menu is closed. The options are a profile
  // request with state 4, made while the menu is still open and before it closes.
  EXPECT_THAT(heard, ElementsAre("clubs", "own 0", "own 4, open"));
  // The leagues' entry shows once a season's configuration came, through the leaderboard.
  Node& leagues = burger.toLeagueButton->GetNode();
  // Hidden by hand first, so that the button's being shown afterwards can only come from the
  // configuration that is received.
  leagues.SetActive(false);
  The<progression::LeaderboardScript>().ReceiveLeaguesConfig(progression::LeagueConfig{});
  EXPECT_TRUE(leagues.IsActiveSelf());
  // The rows that the clubs and the profile add are the menu's entries.
  EXPECT_EQ(burger.toClubButton->GetNode().Name(), ui::kClubsRow);
  EXPECT_EQ(burger.toOptionsButton->GetNode().Name(), ui::kOptionsRow);
}

// The competitions' row names the running event, which wins, or else any Grand Slam that the start told of.
TEST_F(LobbyTest, TheBurgersCompetitionsRowAndItsClosing) {
  BurgerPanelScript& burger = *The<NavigationScript>().BurgerPanel;
  progression::GameEventInformation none, event;
  // An event with the unknown id stands for no event running, so the row must then depend on the
  // Grand Slam alone.
  none.Id = progression::GameEventInformation::UNKNOWN_EVENT_ID;
  event.Id = 3;
  const auto grandSlam =
      std::make_shared<progression::GrandSlamInformation>(progression::GrandSlamInformation::GrandSlamConfig{}, 0.f);
  const struct {
    const progression::GameEventInformation& event;
    std::shared_ptr<progression::GrandSlamInformation> grandSlam;
    const char* shown;
  } cases[] = {{none, nullptr, nullptr},
               {none, grandSlam, "BURGER_MENU_GRAND_SLAM"},
               {event, grandSlam, "BURGER_MENU_ZEDIVI_TOUR"},
               {event, nullptr, "BURGER_MENU_ZEDIVI_TOUR"}};
  for (const auto& [info, slam, shown] : cases) {
    burger.ReceiveGameEventInformation(info);
    burger.ReceiveGrandSlamInformation(slam);
    // With neither an event nor a Grand Slam the row is hidden, and its text and icons are not
    // looked at. With both, the event decides: the text is the tour's and the event's icon is on
    // while the Grand Slam's is off.
    ASSERT_EQ(burger.toGameEventOrSlamButton->GetNode().IsActiveSelf(), shown != nullptr) << info.Id;
    if (!shown) continue;
    EXPECT_EQ(burger.eventText->GetText(), Localize(shown));
    EXPECT_EQ(burger.gameEventIcon->IsActiveSelf(), info.Id == 3);
    EXPECT_EQ(burger.grandSlamIcon->IsActiveSelf(), info.Id != 3);
  }

  // Closing sets each animator in the scene to closed, whatever the menu thought it was.
  const auto open = [](const animbind::BurgerMenuControllerReceiver& graph) {
    return graph.animator->GetBool(ParameterId(std::string("Open")));
  };
  ASSERT_FALSE(burger.Open());
  burger.animator->OpenSet(true);
  burger.buttonAnimator->OpenSet(true);
  // The menu already counts as closed while both animators were opened behind its back. If closing
  // returned early in that state, they would stay open.
  burger.CloseMenu();
  EXPECT_FALSE(burger.Open());
  EXPECT_FALSE(open(*burger.animator));
  EXPECT_FALSE(open(*burger.buttonAnimator));
}

// The top menu's critical animations hold the lobby's input.
TEST_F(LobbyTest, TheTopMenusCriticalAnimationsHoldTheInput) {
  auto& menu = *Scenes().Root()->GetAllInChildren<CanvasLobbyMenuTopScript>().at(0);
  auto& input = The<ui::InputDisablerScript>();
  // The count is compared with its value on entry and not with zero, because the lobby may have
  // animations of its own running at this point.
  const int before = input.CurrentCriticalAnimationCount();
  menu.IncreaseCriticalAnimationCount();
  EXPECT_EQ(input.CurrentCriticalAnimationCount(), before + 1);
  menu.DecreaseCriticalAnimationCount();
  EXPECT_EQ(input.CurrentCriticalAnimationCount(), before);
}

// This lobby has no screen for the explanation of account links or for a player without friends: their switches
// leave no screen shown, or show the one that they are given.
// Without maintenance its note is gone before the chooser is first laid out, which then needs no second layout.
TEST_F(LobbyTest, WithoutMaintenanceTheChooserIsLaidOutWithoutItsNote) {
  // The fixture's lobby has already been laid out. Loading it again without running a frame lets
  // the handler below be connected before the new scene's first layout.
  Scenes().LoadNow(Const::LevelLobby);
  int layouts = 0, withNote = 0;
  OnPhase(Phase::Layout, life, [&] {
    const Node* note = Scenes().Root()->Find("SafeArea/GameMode/MaintenanceNote");
    // The note is looked up anew at each layout, and passes in which the chooser is not yet active
    // are left out of the count.
    if (!note || !note->Parent()->IsActiveInHierarchy()) return;
    ++layouts;
    withNote += note->IsActiveSelf() ? 1 : 0;
  });
  player.RunFor(1s);
  // If the note were never found, nothing would be counted and the next check would pass emptily.
  // This makes sure that the chooser was really laid out.
  EXPECT_GT(layouts, 0);
  EXPECT_EQ(withNote, 0);
}

TEST_F(LobbyTest, TheSwitchesToPanelsThatTheLobbyLacksShowWhatTheyAreGiven) {
  auto& navigation = The<NavigationScript>();
  navigation.ToGameMode();
  navigation.ToLoginEducationalPopup();
  // The chooser goes although no other screen takes its place, and the home button stays active as
  // the player's way back.
  EXPECT_FALSE(navigation.GameModeCanvas.Canvas()->IsActiveSelf());
  EXPECT_TRUE(navigation.HomeButton->IsActiveSelf());
  auto& host = The<ui::ScreenHost>();
  Node& alone = host.Root().AddChild("NoFriend");
  // The switch shows whatever screen this member holds. Once one is registered and put here it is
  // shown like the others, and going to the game modes hides it again.
  navigation.NoFriendPopup = host.AddScreen(alone);
  navigation.ToNoFriendPopup();
  EXPECT_TRUE(alone.IsActiveSelf());
  EXPECT_TRUE(navigation.NoFriendPopup.IsShown());
  navigation.ToGameMode();
  EXPECT_FALSE(alone.IsActiveSelf());
  EXPECT_TRUE(navigation.IsGameModeActive());
}

/// The special offer as the server's start answer tells it: an answer that names no offer, or an offer without its
/// products, leaves the offer unavailable for the scene, where an offer of no products is ready and empty.
TEST(LobbyStartAnswerTest, AnOfferOrItsProductsLeftOutLeaveTheOfferUnavailable) {
  SetLogPrinted(false);
  struct Case {
    const char* answer;
    bool ready;
  };
  for (const auto& [answer, ready] :
       {Case{R"({"pi":{"dd":3600,"pids":[]}})", true}, Case{"{}", false},
        Case{R"({"pi":{"ascd":300,"dd":3600,"cd":600}})", false}, Case{R"({"pi":{"dd":3600,"pids":null}})", false}}) {
    SCOPED_TRACE(answer);
    drive::Driver driver({.online = true});
    InitLobby& lobby = driver.StandIn().Shared<standin::World>().lobby;
    lobby.ProductIncentive = {};
    // The answer must be in the world before the driver starts, because the lobby reads its offer
    // from the start answer.
    JsonFields::Read(Json::Parse(answer), lobby);
    driver.Start();
    drive::Commands commands(driver);
    ASSERT_EQ(commands.Run("goto lobby")["ok"], Json(true));
    driver.GetPlayer().RunFor(2s);
    // The log is taken here to keep the start's lines apart from those of the request below. An
    // empty list of products starts without the error, while missing or null products bring it.
    const auto started = driver.TakeLog();
    EXPECT_EQ(std::ranges::any_of(started,
                                  [](const LogLine& line) {
                                    return line.text.find("The lobby start answer holds no product incentive") !=
                                           std::string::npos;
                                  }),
              !ready)
        << "the offer's start ends with an error";

    auto& offer = Scenes().Root()->Context().Resolve<shop::IWantToShowShopIncentiveSetter>();
    // The request is refused in all four cases, also for an offer that is ready but empty. Just
    // the logged reason tells the two states apart, and exactly one error is expected.
    EXPECT_FALSE(offer.RequestShowShopIncentivePopup(false));
    std::vector<std::string> errors;
    for (const LogLine& line : driver.TakeLog()) {
      if (line.level == LogLevel::Error) errors.push_back(line.text);
    }
    EXPECT_THAT(errors, ElementsAre(ready ? "#ShopPromotionPopup# - Try to show ShopPromotion Popup with no product"
                                          : "#ShopPromotionPopup# - Try to show ShopPromotion Popup with error init "
                                            "product"));
  }
}

/// The offer's popup is built at its first showing, also when the top menu's button is the first to ask for it.
TEST(LobbyStartAnswerTest, TheOffersPopupIsBuiltAtItsFirstShowingFromItsButton) {
  SetLogPrinted(false);
  drive::Driver driver({.online = true});
  drive::Commands commands(driver);
  drive::Player& player = driver.GetPlayer();
  for (const char* line : {"standin player tutorialsSeen [1,2,6]", "standin admin The tables close at midnight.",
                           R"(standin lobby pi {"ascd":300,"dd":3600,"cd":600,"pids":[{"Id":1113,"Price":"4.99",)"
                           R"("Currency":"EUR","OfferType":"Normal","ChipsAmount":12000}]})"}) {
    ASSERT_EQ(commands.Run(line)["ok"], Json(true)) << line;
  }
  driver.Start();
  ASSERT_EQ(commands.Run("goto lobby")["ok"], Json(true));
  player.RunFor(2s);
  constexpr char kClose[] = "PopupShopIncentive/Panel/Close";
  EXPECT_FALSE(player.Sees(kClose));
  // A reference to the manager's own entry for the popup. Its view stays null until the first
  // showing, so an empty view proves that the popup was not built in advance.
  const auto& late = Scenes().Root()->Context().Resolve<ui::PopupManager>().popupShopIncentive;
  EXPECT_FALSE(late.view) << "the admin message took the launch: no popup was shown";

  // The button asks for a popup that does not exist yet. The wait for its close button covers both
  // the building and the opening.
  player.Tap("TopMenu/Buttons/Offer");
  player.Wait(kClose);
  player.RunFor(1s);
  // The price is put together from the product's two fields, "4.99" and "EUR", with the currency
  // written as its sign after the amount.
  EXPECT_TRUE(player.Sees("4.99€"));
  EXPECT_TRUE(player.Sees("Offer/Time/Timer"));
  player.Tap(kClose);
  player.WaitGone(kClose);
  // The time of the last showing must be stored on this path too, where the player opened the
  // offer and the launch did not.
  EXPECT_TRUE(Prefs().Has(shop::kShopIncentiveLastTimeShowKey));
}

}  // namespace
}  // namespace zedivi::lobby

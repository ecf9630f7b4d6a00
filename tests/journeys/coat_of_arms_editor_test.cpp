#include <set>

#include "clubs/coat_of_arms/editor/editor_list.h"
#include "clubs/coat_of_arms/materials.h"
#include "engine/canvas/screen.h"
#include "engine/scene/scenes.h"
#include "foundation/localization/localize.h"
#include "journeys/journey.h"
#include "standin/stand_in.h"

namespace zedivi {
namespace {

// These paths serve both to find nodes and to press them. Entries of the lists have no constant
// here: the tests tap them by the price they show, such as "4,000".
constexpr char kEditor[] = "CoatOfArmsEditor/Window";
constexpr char kClose[] = "CoatOfArmsEditor/Window/Close";
constexpr char kSave[] = "CoatOfArmsEditor/Window/Body/Content/Save";
constexpr char kRandom[] = "CoatOfArmsEditor/Window/Body/Left/Random";
constexpr char kReinit[] = "CoatOfArmsEditor/Window/Body/Left/Reinit";
constexpr char kShapes[] = "CoatOfArmsEditor/Window/Body/Content/TopMenu/ShapeBackColor";
constexpr char kSymbols[] = "CoatOfArmsEditor/Window/Body/Content/TopMenu/Decoration";
constexpr char kColours[] = "CoatOfArmsEditor/Window/Body/Content/ListElems/MenuShapesColors/Colors";
constexpr char kMyCoatOfArms[] = "Clubs/TopMenu/Header/BlasonAndName/CoatOfArms";
constexpr char kEditStart[] = "EditClub/Panel/ClubStartCoatOfArmsButton";
constexpr char kChips[] = "TopMenu/Buttons/Chips/Amount";
constexpr char kClubsChips[] = "Clubs/TopMenu/Header/Balance/Amount";

/// The own club's coat of arms, edited from the clubs screen, reached from the burger menu.
class CoatOfArmsEditor : public Journey {
 protected:
  // The chips are set on the way to the lobby, and the club is joined there before the clubs
  // screen opens, so that the screen already has a club to show. The role decides whether the
  // editor saves or only unlocks.
  void OpenMyClub(const std::string& role, int chips, drive::DriveOptions options = {}) {
    ReachOnlineLobby({"player chips " + std::to_string(chips)}, std::move(options));
    Do("standin club join 42 " + role);
    // The club's news asks for its overview again.
    Do(R"(standin chat user club_join_request_accepted {"clubId":42,"userId":5001})");
    player().RunFor(2s);
    OpenClubs();
    // The popup is tapped away here, so the tests start with the clubs screen uncovered.
    player().Tap("PopupNotification");
    player().RunFor(1s);
  }
  // Waiting for the Save button shows that the window is there; the two seconds after it let the
  // content settle, as callers read and compare right away.
  void OpenEditor(const std::string& from = kMyCoatOfArms) {
    player().Tap(from);
    player().Wait(kSave);
    player().RunFor(2s);
  }
  // Gives the bodies of the recorded calls under one name, in their recorded order, so size()
  // doubles as a count of requests. Pack downloads are looked up the same way, by their path.
  // ForgetCalls starts the count afresh.
  std::vector<std::string> Bodies(const std::string& name) {
    std::vector<std::string> bodies;
    for (const auto& call : driver->StandIn().Calls(name)) bodies.push_back(call.body.Dump());
    return bodies;
  }
};

// From the first opening the marker stands under the chosen layer, and the layers and the kinds of choice stay within
// the window, at the smallest size and at 4:3.
TEST_F(CoatOfArmsEditor, TheMarkerStandsUnderTheChosenLayerAndTheButtonsStayInTheWindow) {
  OpenMyClub("president", 20000, {.size = {800, 360}, .locale = "fr_FR"});
  // Left and right edges are taken to world coordinates, as the nodes compared have different
  // parents and their local values would not be comparable.
  const auto across = [this](const std::string& target) {
    const Node& node = player().Wait(target);
    const Rect local = node.LocalRect();
    return std::pair{node.ToWorld(local.min).x, node.ToWorld(local.max).x};
  };
  // The whole marker must lie within the button's width: a marker from 210 to 230 passes under a
  // button from 200 to 260, but not under one from 215 to 260.
  const auto expectUnder = [&](const std::string& layer, const std::string& when) {
    const auto [markerLeft, markerRight] = across("CoatOfArmsEditor/Window/Body/Content/LineTriangle/Marker");
    const auto [left, right] = across(layer);
    EXPECT_GE(markerLeft, left) << layer << " " << when;
    EXPECT_LE(markerRight, right) << layer << " " << when;
  };
  // The size changes while the editor is closed, so each round tests a first layout at that size
  // and not a window that was resized while open.
  for (const PictureSize size : {PictureSize{800, 360}, PictureSize{1024, 768}}) {
    const std::string when = std::to_string(size.width) + "x" + std::to_string(size.height);
    TheScreen().Resize(size);
    player().RunFor(1s);
    OpenEditor();
    expectUnder(kShapes, when);
    const auto [windowLeft, windowRight] = across(kEditor);
    for (const char* button : {kShapes, kSymbols, kColours}) {
      const auto [left, right] = across(button);
      EXPECT_GE(left, windowLeft) << button << " " << when;
      EXPECT_LE(right, windowRight) << button << " " << when;
      // The shapes are the layer chosen at opening, and the chosen layer's button can't be tapped,
      // so that one is excused. Making a std::string compares the text and not the pointers.
      EXPECT_TRUE(player().CanTap(button) || button == std::string(kShapes)) << button << " " << when;
    }
    player().Tap(kSymbols);
    player().RunFor(1s);
    expectUnder(kSymbols, when);
    player().Tap(kClose);
    player().WaitGone(kEditor);
    player().RunFor(1s);
  }
}

TEST_F(CoatOfArmsEditor, ThePresidentPaysForALockedSymbolAndAColourAndKeepsThem) {
  OpenMyClub("president", 20000);
  EXPECT_EQ(player().Read(kClubsChips), "20,000");
  OpenEditor();
  Stage("opened");
  ExpectUsable();
  // One opening asks for the catalogue once.
  EXPECT_EQ(Bodies("GetCoatOfArmsAssets").size(), 1u);
  EXPECT_FALSE(player().CanTap(kShapes)) << "it opens on the shapes";
  EXPECT_FALSE(player().CanTap(kSave)) << "nothing changed yet";
  EXPECT_EQ(player().Read(kSave), "Save");

  player().Tap(kRandom);
  player().RunFor(1s);
  Stage("random");
  // Reinit must undo the random choice completely: if any part of it stayed, Save would remain
  // open to a tap.
  player().Tap(kReinit);
  player().RunFor(1s);
  EXPECT_FALSE(player().CanTap(kSave)) << "the saved coat of arms is back";

  player().Tap(kSymbols);
  player().RunFor(1s);
  player().Tap("4,000");
  player().Tap(kColours);
  player().RunFor(1s);
  player().Tap("800");
  player().RunFor(1s);
  Stage("chosen");
  // The button adds up both locked choices: 4,000 for the symbol and 800 for the colour.
  EXPECT_EQ(player().Read(kSave), "Save for 4,800");
  ASSERT_TRUE(player().CanTap(kSave));

  player().Tap(kSave);
  player().Wait(Localize("CLUB_COAT_OF_ARMS_EDITOR_SAVE_POPUP_SUCCESS_TITLE"));
  player().RunFor(2s);
  Stage("saved");
  // An assertion and not an expectation, because the next check reads element 0.
  ASSERT_EQ(Bodies("SaveCoatOfArms").size(), 1u);
  // Either 27 or 28 is accepted as tid, while cid must be 10. The offsets stay at 0 and the scales
  // at 1, since the test moved and resized nothing.
  EXPECT_THAT(Bodies("SaveCoatOfArms")[0],
              testing::ContainsRegex(R"("tid":2[78],"cid":10,"ox":0.0,"oy":0.0,"sx":1.0,"sy":1.0)"));
  // 20,000 less 4,800 leaves 15,200.
  EXPECT_EQ(player().Read(kChips), "15,200");
  player().Tap("PopupNotification");
  player().WaitGone(kEditor);
  player().RunFor(1s);
  Stage("closed");
  // The clubs' header follows the spending.
  EXPECT_EQ(player().Read(kClubsChips), "15,200");

  // Reopened, the editor starts from what was saved, now unlocked.
  OpenEditor(kMyCoatOfArms);
  EXPECT_FALSE(player().CanTap(kSave));
  player().Tap(kClose);
  player().WaitGone(kEditor);
}

// On a small screen each layer's columns come in sight, as the player drags where they run past the window's edge,
// and an entry of the last column is chosen by a tap.
TEST_F(CoatOfArmsEditor, EveryColumnOfEachLayerIsReachedByScrollingOnASmallScreen) {
  OpenMyClub("president", 20000, {.size = {800, 360}, .locale = "fr_FR"});
  OpenEditor();
  Stage("opened small");
  ExpectUsable();
  constexpr char kList[] = "CoatOfArmsEditor/Window/Body/Content/ListElems/List";
  Node& window = player().Wait(kList);
  // Two components of the same node are needed: one knows how many columns there are and which
  // comes first, the other holds the views that show them.
  auto& list = *window.Get<clubs::editor::ClubsCoatOfArmEditorAssetsManagerList>();
  auto& views = *window.Get<clubs::editor::ClubsCoatOfArmEditorAssetsList>();
  for (const char* layer : {kShapes, kSymbols}) {
    SCOPED_TRACE(layer);
    // Comparing pointers is enough here, as the loop's array holds kShapes itself. The shapes are
    // already open and their button would refuse the tap.
    if (layer != kShapes) player().Tap(layer);
    player().RunFor(1s);
    const int columns = list.Count();
    // With a single column the scrolling below would prove nothing.
    ASSERT_GT(columns, 1);
    std::set<int> reached;
    const auto look = [&] {
      // The views stand in display order, the first showing the column at the list's first index.
      const auto& shown = views.GetItems();
      for (int at = 0; at < std::ssize(shown); ++at) {
        // With FirstIndex 3 and the first three views active, columns 3, 4 and 5 are noted.
        // Inactive views are passed over but still count in the position.
        if (shown[at]->GetNode().IsActiveInHierarchy()) reached.insert(list.FirstIndex + at);
      }
    };
    look();
    // Ends at the last column, or after 30 drags if the list never gets there, so a stuck list
    // fails below and doesn't hang the test.
    for (int drag = 0; drag < 30 && !reached.contains(columns - 1); ++drag) {
      player().DragBy(kList, {-100, 0}, 30);
      player().RunFor(1s);
      look();
    }
    // The set drops columns seen twice, so its size equals the count only if none was skipped on
    // the way, even when the last one was reached.
    EXPECT_EQ(std::ssize(reached), columns);
  }
  Stage("symbols scrolled small");
  const std::string last = std::string(kList) + "/Content";
  Node* entry = nullptr;
  // The list still stands at its end, so the rightmost tappable Item0 belongs to the last column.
  for (const auto& seen : player().Screen()) {
    if (seen.tap && seen.path.find(last) != std::string::npos && seen.path.ends_with("/Item0") &&
        (!entry || seen.rect.min.x > entry->WorldBounds().min.x)) {
      entry = seen.node.Get();
    }
  }
  ASSERT_NE(entry, nullptr);
  // Dragging across the entries must not have chosen one.
  EXPECT_FALSE(player().CanTap(kSave));
  // Tapped by its node, since several columns have an entry whose path ends in Item0.
  player().Tap(Ref<Node>(*entry));
  player().RunFor(1s);
  EXPECT_TRUE(entry->Find("Selected")->IsActiveSelf()) << "the entry tapped is the current choice";
}

TEST_F(CoatOfArmsEditor, AMemberUnlocksAnEntryAndTheCoatOfArmsStaysAsItWas) {
  OpenMyClub("member", 20000);
  player().Tap("Clubs/TopMenu/Tabs/EditClubsButton");
  player().Wait(kEditStart);
  player().RunFor(1s);
  OpenEditor(kEditStart);
  Stage("member");
  EXPECT_EQ(player().Read(kSave), "Unlock");
  player().Tap("2,000");
  player().RunFor(1s);
  EXPECT_EQ(player().Read(kSave), "Unlock for 2,000");
  player().Tap(kSave);
  player().Wait(Localize("CLUB_COAT_OF_ARMS_EDITOR_UNLOCK_POPUP_SUCCESS_TITLE"));
  EXPECT_TRUE(player().Sees(Localize("CLUB_COAT_OF_ARMS_EDITOR_UNLOCK_POPUP_SUCCESS_DESC")));
  EXPECT_FALSE(player().Sees(Localize("CLUB_COAT_OF_ARMS_EDITOR_SAVE_POPUP_SUCCESS_DESC")))
      << "the member's text alone";
  player().RunFor(2s);
  Stage("unlocked");
  EXPECT_EQ(player().Read(kChips), "18,000");
  player().Tap("PopupNotification");
  player().WaitGone(kEditor);
}

TEST_F(CoatOfArmsEditor, ARefusalOrAFailedSaveLeavesTheEditorOpenAndTheChipsAlone) {
  // Too few chips for the entry of 5,000 tapped below, so the first save is refused for the price.
  OpenMyClub("president", 1000);
  OpenEditor();
  player().Tap("5,000");
  player().RunFor(1s);
  player().Tap(kSave);
  player().Wait(Localize("CLUB_COAT_OF_ARMS_EDITOR_UNLOCK_POPUP_ERROR_NOT_ENOUGH_CHIPS"));
  Stage("not enough chips");
  player().Tap("PopupNotification");
  player().RunFor(1s);
  EXPECT_TRUE(player().Sees(kSave));
  EXPECT_EQ(player().Read(kChips), "1,000");

  // The choice is still in place after the refusal, so the same button is pressed again, this time
  // with the call itself failing.
  Do("standin fail SaveCoatOfArms always");
  player().Tap(kSave);
  player().Wait(Localize("CLUB_COAT_OF_ARMS_EDITOR_UNLOCK_POPUP_ERROR_UNKNOWN"));
  Stage("failed");
  TakeErrors();
  player().Tap("PopupNotification");
  player().RunFor(1s);
  EXPECT_TRUE(player().Sees(kSave));
}

TEST_F(CoatOfArmsEditor, AFailedCatalogueLeavesEmptyListsAndNothingToSave) {
  OpenMyClub("president", 20000);
  // Set before the editor opens, because the opening needs the catalogue.
  Do("standin fail GetCoatOfArmsAssets always");
  OpenEditor();
  TakeErrors();
  Stage("no catalogue");
  EXPECT_FALSE(player().Sees("2,000"));
  // With no entries to draw from, Random must neither break the editor nor produce something to
  // save.
  player().Tap(kRandom);
  player().RunFor(1s);
  EXPECT_FALSE(player().CanTap(kSave));
  player().Tap(kClose);
  player().WaitGone(kEditor);
}

TEST_F(CoatOfArmsEditor, TheBackKeyDuringASaveKeepsWhatWasPaidFor) {
  OpenMyClub("president", 20000);
  OpenEditor();
  player().Tap("2,000");
  player().RunFor(1s);
  // The answer is held back so that the back key arrives while the save is still under way. The
  // popup must then come although the editor has gone.
  Do("standin stall SaveCoatOfArms 1 2");
  player().Tap(kSave);
  player().Back();
  player().WaitGone(kEditor);
  player().Wait(Localize("CLUB_COAT_OF_ARMS_EDITOR_SAVE_POPUP_SUCCESS_TITLE"));
  Stage("answered after closing");
  EXPECT_THAT(Bodies("SaveCoatOfArms").at(0), testing::HasSubstr(R"("tid":5)"));
  player().Tap("PopupNotification");
  player().RunFor(1s);
  // What the server now holds is what the editor starts from.
  OpenEditor();
  EXPECT_FALSE(player().CanTap(kSave));
  EXPECT_EQ(player().Read(kSave), "Save");
}

TEST_F(CoatOfArmsEditor, OpenedAndClosedQuicklyItEndsClosedAndLetsEverythingGo) {
  OpenMyClub("president", 20000);
  for (int round = 0; round < 2; ++round) {
    // Three frames are far shorter than the waits elsewhere, so the close comes soon after the
    // opening tap, and the next round soon after the close.
    player().Tap(kMyCoatOfArms);
    player().Frames(3);
    player().Tap(kClose);
    player().Frames(3);
    // A tap during the closing finds nothing to press.
    player().Click({640, 360});
  }
  player().WaitGone(kEditor);
  player().RunFor(1s);
  OpenEditor();
  player().Tap("2,000");
  player().RunFor(1s);
  // Twice, as fast as a finger can: the second press may land on the spinner or the popup.
  Vec2 save;
  // The button's centre is worked out before the first press. The second press then goes to the
  // same point whatever covers it by then, where a tap by path would depend on the button.
  for (const auto& seen : player().Screen()) {
    if (seen.path.ends_with("Content/Save")) save = (seen.rect.min + seen.rect.max) * 0.5f;
  }
  player().Click(save);
  player().Frames(2);
  player().Click(save);
  player().Wait(Localize("CLUB_COAT_OF_ARMS_EDITOR_SAVE_POPUP_SUCCESS_TITLE"));
  player().Tap("PopupNotification");
  player().WaitGone(kEditor);
  player().RunFor(2s);
  // Two presses may make one request or two, depending on what the second one meets, but never
  // more.
  EXPECT_LE(Bodies("SaveCoatOfArms").size(), 2u);

  // Closed, the clubs screen lets every coat of arms go.
  player().Tap("Clubs/TopMenu/Header/CloseButton");
  player().WaitGone("Clubs/TopMenu/Header/CloseButton");
  player().RunFor(3s);
  // The stream and both pools are resolved from the root scene's container, so they can be
  // inspected after the clubs screen has closed.
  Container& lobby = Scenes().Root()->Context();
  EXPECT_THAT(lobby.Resolve<clubs::ICoatOfArmAllActiveMaterialStream>().Current(), testing::IsEmpty());
  using Pool = MemoryPool<clubs::CoatOfArmMaterialPoolElem>;
  // Zero active elements means that each material taken from the pool was given back, in high and
  // in low quality alike.
  EXPECT_EQ(lobby.Resolve<Pool>(clubs::CoatOfArmHighQuality::kPoolId).NumActive(), 0);
  EXPECT_EQ(lobby.Resolve<Pool>(clubs::CoatOfArmLowQuality::kPoolId).NumActive(), 0);
}

TEST_F(CoatOfArmsEditor, ThePacksComeOnceAVersionAndAreReadFromTheDiskAtTheNextStart) {
  OpenMyClub("president", 20000);
  player().RunFor(3s);
  Stage("own coat of arms");
  const auto fetched = [this](const std::string& bundle) { return Bodies("coa/1/Android/" + bundle).size(); };
  EXPECT_EQ(fetched("Android"), 1u) << "the manifest of version 1";
  EXPECT_EQ(fetched("pack1high.sd"), 1u);
  EXPECT_EQ(fetched("pack1low.sd"), 1u);
  EXPECT_EQ(fetched("pack1high.hd"), 0u) << "a 1280x720 window takes the small screens' packs";
  OpenEditor();
  EXPECT_EQ(fetched("pack2editor"), 1u) << "the editor's pictures, for each pack of the catalogue";
  EXPECT_EQ(fetched("pack3editor"), 1u);
  player().Tap(kClose);
  player().WaitGone(kEditor);

  // Forgotten before the restart, so the counts that follow cover the second start alone.
  driver->StandIn().ForgetCalls();
  Start();
  WaitForChooser();
  OpenClubs();
  player().RunFor(3s);
  EXPECT_EQ(player().Read("Clubs/TopMenu/Header/BlasonAndName/TopTitle"), "Les As") << "the club shows again";
  // The counts can't be negative, so a sum of 0 means that none of the three was fetched.
  EXPECT_EQ(fetched("pack1high.sd") + fetched("pack1low.sd") + fetched("pack1editor"), 0u)
      << "the disk holds them, by their hashes";

  // A new version of the packs takes them all again, from its own folder.
  Do("standin coav 2");
  Start();
  WaitForChooser();
  OpenClubs();
  player().RunFor(3s);
  Stage("version 2");
  // The folder is part of the name looked up, so calls for version 1 can't be counted here and
  // need no forgetting.
  EXPECT_EQ(Bodies("coa/2/Android/Android").size(), 1u);
  EXPECT_EQ(Bodies("coa/2/Android/pack1high.sd").size(), 1u);
}

TEST_F(CoatOfArmsEditor, ANewVersionComesAtTheLobbysNextSignInAndRedrawsTheCoatsOfArmsThere) {
  OpenMyClub("president", 20000);
  player().RunFor(3s);
  player().Tap("Clubs/TopMenu/Header/CloseButton");
  player().WaitGone("Clubs/TopMenu/Header/CloseButton");
  // From here on, the counts cover only what the return to the lobby and the clubs screen ask for.
  driver->StandIn().ForgetCalls();

  // The clubs' configuration is read as each lobby's sign-in ends: back from a table, with no new start.
  Do("standin coav 2");
  Do("goto table zedivi");
  Do("goto lobby");
  player().RunFor(3s);
  EXPECT_EQ(Bodies("GetClubConfig").size(), 1u);
  EXPECT_EQ(Bodies("coa/2/Android/Android").size(), 1u);
  EXPECT_EQ(Bodies("coa/2/Android/pack1high.sd").size(), 1u);
  EXPECT_EQ(Bodies("coa/2/Android/pack1low.sd").size(), 1u);

  OpenClubs();
  player().RunFor(2s);
  Stage("version 2");
  const auto drawn = [] {
    const auto& active = Scenes().Root()->Context().Resolve<clubs::ICoatOfArmAllActiveMaterialStream>().Current();
    // The check for an empty list is needed because all_of is true for one, and the wait would end
    // before anything was drawn.
    return !active.empty() && std::ranges::all_of(active, &clubs::CoatOfArmMaterialPoolElem::IsComplete);
  };
  player().WaitUntil("the own coat of arms, drawn from the new packs", drawn);
  const auto pictures = player().Wait(kMyCoatOfArms).GetAllInChildren<Image>();
  // At least one picture must be wider than a single pixel, so that an image without real content
  // doesn't pass for a drawn coat of arms.
  EXPECT_TRUE(std::ranges::any_of(pictures, [](Image* image) { return image->GetSprite().PixelSize().width > 1; }));
  EXPECT_EQ(Bodies("coa/1/Android/pack1high.sd").size(), 0u) << "nothing more of the old version";
}

}  // namespace
}  // namespace zedivi

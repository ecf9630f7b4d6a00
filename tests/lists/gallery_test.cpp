// Every kind of list on one screen, worked by taps and drags.

#include <numeric>

#include "engine/canvas/screen.h"
#include "lists/custom_scroll_bar.h"
#include "lists/elastic_scroll.h"
#include "lists/grid_async_list.h"
#include "lists/list_view.h"
#include "lists/point_scroll.h"
#include "lists/reactive/sample_list.h"
#include "lists/scroll_input.h"
#include "ui/ui_test.h"

namespace zedivi::lists {
namespace {

using namespace ui;
using testing::ElementsAre;

// One view type serves all the lists in the gallery, so it answers for each interface they ask of
// a view, giving its own node as both root and view.
struct Tile final : Component, IExposeTransform, IGetRootRectTransform, IGetViewExposer, IInjectable {
  Node& RootRectTransform() const override { return GetNode(); }
  Node& Views() const override { return GetNode(); }
  void Inject(Container& context) override { FillInjections(context); }
  // The text is how the tests find a tile again, as in "Rank 20", so each list passes a kind of
  // its own.
  void Show(const char* kind, int number) { label->SetText(fmt::format("{} {}", kind, number)); }

  Ref<Text> label;
};

Tile& BuildTile(Node& slot) {
  auto& tile = slot.Add<Tile>();
  Node& plate = Plate(slot, "Plate", theme::kRowShape, Stretch(2)).GetNode();
  tile.label = Label(plate, "Label", "", theme::kName);
  return tile;
}

// For the lists that make their rows themselves: this creates the node too, where BuildTile fills
// a slot that it is given.
Node& TileTemplate(Node& parent) { return BuildTile(parent.AddChild("Tile", TopBand(64))).GetNode(); }

std::vector<int> Numbers(int count) {
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), 0);
  return numbers;
}

struct Ranks final : SimpleInfiniteScrollListBase<Tile, int> {
  void SetExposerData(Tile& tile, const int& rank) override { tile.Show("Rank", rank); }
};

struct Gifts final : ADismissibleCollectionManagerScript<Tile, int> {
  // There can be more views than gifts left, and such a view is hidden instead of keeping its old
  // text. The count includes those conversions too, as the tests on queued additions and on jumps
  // rely on the number of calls.
  void ApplyConversion(Tile& tile, int index) override {
    ++conversions;
    ADismissibleCollectionManagerScript::ApplyConversion(tile, index);
    tile.GetNode().SetActive(HasModel(index));
    if (HasModel(index)) tile.Show("Gift", *Items[index]);
  }

  int conversions = 0;
};

struct Suits final : AInfiniteScrollCollectionManagerScript<Tile, int> {
  // The index runs on past the models and wraps around: with four suits, index 5 shows suit 1.
  // Items must hold at least one model for the remainder to exist.
  void ApplyConversion(Tile& tile, int index) override { tile.Show("Suit", Items[index % Items.size()]); }
};

struct Pages final : AInfiniteScrollDynamicCollectionManagerScript<Tile, int> {
  void ApplyRealConversion(Tile& tile, const int& page) override { tile.Show("Page", page); }
  // Adds one when the fetch was still running and nothing when it had already ended.
  void InterruptFetch(Task<>& fetch) override { interrupted += fetch.IsPending(); }
  // The page is stored and shown after the delay alone, so a fetch dropped before then leaves its
  // entry as it was. Entry i gets page i + 1.
  Task<> FetchItem(Ref<Tile> tile, int index) override {
    co_await Delay(1s);
    ApplyRealConversion(*tile, *(Items[index] = std::make_shared<int>(index + 1)));
  }

  int interrupted = 0;
};

struct Players final : StickyItemAsyncList<Tile, int> {};

struct Avatars final : GridItemAsyncList<Tile, int, bool> {
  void CallUpdateViewFunction(Cell& cell, CancellationToken token) override { StartUpdate(cell, false, token); }
};

struct Frame : CategoryCell {
  int number = 0;
};
using Shelf = std::vector<Frame>;

struct ShelfHeader final : Component, ICategoryExposer<Shelf> {
  void SetHeader(const Shelf& shelf, float) override { label->SetText(fmt::format("{} frames", shelf.size())); }
  // Rows are reused, so a row that goes from header to tiles has to lose its old text.
  void HideHeader() override { label->SetText(""); }

  Ref<Text> label;
};

struct FrameGrid final : GridCategorieItemAsyncList<Tile, ShelfHeader, Frame, Shelf, bool, bool> {
  void CallUpdateCellViewFunction(Cell& cell, CancellationToken token) override { StartUpdate(cell, false, token); }
  // The first cell decides for the whole row. A separator makes it the header of its category;
  // otherwise the header is cleared and the cells that merely fill up a category's last line are
  // hidden. A row needs at least one cell.
  void CallUpdateViewFunction(Row& row) override {
    const Frame& first = Data[row.cells[0]->ItemIndex];
    if (first.kind == CellKind::Separator) return row.ShowHeader(Categories[first.category], params.HeaderSize());
    row.ClearHeader();
    for (const auto& cell : row.cells) cell->root->SetActive(Data[cell->ItemIndex].kind == CellKind::Real);
  }
};

class ListGallery : public UiTest {
 protected:
  // The screen is sized before the page is laid out on it. The players get their models at the
  // end, with row 30 as the sticky one, while the frames get none until a test gives them some.
  ListGallery() {
    TheScreen().Resize({1280, 720});
    Open([this](Node& scene) {
      Node& page = scene.AddChild("Page", Centered({1090, 610}));
      AddTeleportingLists(page);
      AddRecyclingLists(page);
      sample::SimpleDemoInstaller{}.InstallBindings(
          BuildReactiveList(page, "Sample", TopLeft({880, 0}, {210, 256}), ListDirection::TopDown));
    });
    players->RepopulateList(Numbers(100'000), 30);
    Frames(3);
  }

  void AddTeleportingLists(Node& page) {
    const auto column = [](int index) { return TopLeft({index * 220.f, 0}, {210, 256}); };
    // Four rows of 64 fill a column 256 high, and four tiles of 130 fill the strip 520 wide, so
    // six views leave two to spare for moving round.
    const ListShape down{.pitch = 64, .views = 6}, across{.vertical = false, .pitch = 130, .views = 6};
    using Plain = AInfiniteScrollScript<Tile>;

    const auto ranking = AssembleList<Plain, Ranks>(page, "Ranks", column(0), down, BuildTile);
    ranks = ranking.models;
    ranks->PopulateData(Numbers(50));
    pinned = AddPinnedEntry<Tile, int>(ranking);
    Tile& me = BuildTile(*pinned->exposedTransform);
    me.Show("Me", 20);
    // The entry needs the tile, the manager and the index of the rank to follow, so it comes after
    // the ranks have their models.
    pinned->ReceiveCurrentUserAndManager(me, *ranks, 20);

    const auto inbox = AssembleList<ADismissScript<Tile>, Gifts>(page, "Gifts", column(1), down, BuildTile);
    gifts = inbox.models;
    giftViews = inbox.views;
    // With this set, selecting a tile dismisses it, so a tap through the button connected below
    // removes that gift.
    giftViews->dismissOnSelected = true;
    for (const auto& tile : giftViews->items) {
      tile->GetNode().Add<Button>().onClick.Connect(*tile, [this, tile] { giftViews->SelectVisibleItem(*tile); });
    }
    for (const int number : Numbers(10)) gifts->Items.push_back(std::make_shared<int>(number));

    pages = AssembleList<Plain, Pages>(page, "Pages", column(2), down, BuildTile).models;
    AssembleList<Plain, Suits>(page, "Suits", BottomLeft({}, {520, 64}), across, BuildTile).models.Items = Numbers(4);
  }

  void AddRecyclingLists(Node& page) {
    // The rows' builders and fillers are bound in the page's context before the lists that use
    // them are added under the page.
    Container& context = page.AddContext();
    BindRows<Players>(
        context,
        [this](int, Ref<Tile> tile, int model, bool sticky, CancellationToken token) {
          return FillLate(tile, sticky ? "You" : "Player", model, token);
        },
        TileTemplate);
    BindRows<Avatars>(context, [this](int, Ref<Tile> tile, int model, bool, CancellationToken token) {
      return FillLate(tile, "Face", model, token);
    });
    BindRows<FrameGrid>(context, [this](int, Ref<Tile> tile, Frame frame, bool, CancellationToken token) {
      return FillLate(tile, "Frame", frame.number, token);
    });

    players = AddListWindow(page, "Players", TopLeft({660, 0}, {210, 256})).Add<Players>();
    players->GetNode().Add<ScrollBarItemListAdapter>();
    avatars = AddListWindow(page, "Avatars", TopLeft({0, 280}, {520, 240})).Add<Avatars>();
    avatars->RepopulateList(Numbers(41));
    frames = AddListWindow(page, "Frames", TopRight({0, 280}, {520, 330})).Add<FrameGrid>();
    avatars->cellTemplate = frames->cellTemplate = TileTemplate;
    players->rowHeight = avatars->rowHeight = frames->rowHeight = 64;
    // The avatars get no empty state, so at most two can show at a time.
    for (RecyclingList* list : std::initializer_list<RecyclingList*>{players.Get(), frames.Get()}) {
      list->emptyState = Label(list->GetNode(), "Empty", "Nothing yet", theme::kBody).GetNode();
      list->emptyState->SetActive(false);
    }
    frames->params.cellGroupTemplate = [](Node& parent) -> Node& {
      Node& row = parent.AddChild("Row", TopBand(64));
      row.Add<ShelfHeader>().label = Label(row, "Header", "", theme::kHeading);
      return row;
    };

    int number = 0;
    // The numbers run on through the shelves of 5, 20 and 3: 0 to 4, 5 to 24 and 25 to 27. A
    // frame's text is therefore unique in the grid.
    for (Shelf& shelf : shelves) {
      for (Frame& frame : shelf) frame.number = number++;
    }
  }

  // The tile is blanked first, since a recycled one would otherwise show its former text for the
  // 200 ms of the delay. When the token is cancelled, the lines after the delay don't run, so what
  // is heard lists the fills that were completed.
  Task<> FillLate(Ref<Tile> tile, const char* kind, int number, CancellationToken token) {
    tile->label->SetText("");
    co_await Delay(200ms, token);
    tile->Show(kind, number);
    heard.push_back(tile->label->GetText());
  }

  /// From the top of a list to the centre of the text.
  float Depth(const char* list, const char* text) {
    // Measured to the middle of a row 64 high, so the first row lies at 32 and a row at the bottom
    // of a 256 window at 224. The wait of up to a second leaves room for tiles that are filled
    // late.
    return root->Find(std::string("Page/") + list)->WorldBounds().max.y - player.Wait(text, 1s).WorldPosition().y;
  }
  // The drags follow one another without a rest, so their speed can carry the list to its end; the
  // four seconds let it settle there.
  void FlingToRest(const char* list, Vec2 pixels, int times = 1) {
    while (times-- > 0) player.DragBy(list, pixels);
    RunFor(4s);
  }

  Ref<Ranks> ranks;
  Ref<PermanentExposerScript<Tile, int>> pinned;
  Ref<Gifts> gifts;
  Ref<ADismissScript<Tile>> giftViews;
  Ref<Pages> pages;
  Ref<Players> players;
  Ref<Avatars> avatars;
  Ref<FrameGrid> frames;
  std::vector<Shelf> shelves{Shelf(5), Shelf(20), Shelf(3)};
};

TEST_F(ListGallery, EveryListScrollsAndThenRests) {
  frames->ResetData(shelves);
  RunFor(2s);
  Shot("lists");
  for (const char* list : {"Ranks", "Gifts", "Pages", "Players", "Avatars", "Frames"}) player.DragBy(list, {0, -150});
  player.DragBy("Suits", {300, 0});
  RunFor(6s);
  for (const char* gone : {"Rank 0", "Gift 0", "Page 1", "Player 0", "Face 0", "Frame 0"}) {
    EXPECT_FALSE(player.Sees(gone)) << gone;
  }
  int suit = -1;
  for (const auto& tile : root->Find("Page/Suits")->Get<AInfiniteScrollScript<Tile>>()->items) {
    // The last character is enough, as the suits are the single digits 0 to 3. Going through the
    // views in order, each must follow the one before, with 0 coming after 3.
    const int shown = tile->label->GetText().back() - '0';
    EXPECT_TRUE(suit < 0 || shown == (suit + 1) % 4);
    suit = shown;
  }
  // Clears the request left by the scrolling, so that the next check sees what a second of rest
  // asks for.
  TakeRedrawRequest();
  RunFor(1s);
  EXPECT_FALSE(TakeRedrawRequest());
}

TEST_F(ListGallery, ThePinnedRankFollowsItsRowAndARefillStartsFromTheTop) {
  // Row 20 lies below the window, so its pinned entry sits at the bottom, at 256 - 32. Further
  // down it lies above, and the entry goes to the top, at 32.
  EXPECT_NEAR(Depth("Ranks", "Me 20"), 224, 0.1);
  ranks->GoToIndex(20);
  Frames(2);
  EXPECT_TRUE(player.Sees("Rank 20"));
  // While the real row is in sight the pinned entry hides, so the same rank doesn't show twice.
  EXPECT_FALSE(player.Sees("Me 20"));
  ranks->GoToIndex(49);
  Frames(2);
  EXPECT_NEAR(Depth("Ranks", "Me 20"), 32, 0.1);
  EXPECT_NEAR(Depth("Ranks", "Rank 49"), 224, 0.1);

  // Two models leave no row 20 to pin. Rank 8 is the second row, at 32 + 64 = 96, which shows that
  // the list went back to the top.
  ranks->PopulateData({7, 8});
  Frames(2);
  EXPECT_NEAR(Depth("Ranks", "Rank 8"), 96, 0.1);
  EXPECT_FALSE(player.Sees("Me 20"));
}

TEST_F(ListGallery, GiftsStopAtTheirEndsAndCloseTheGapOfADismissedOne) {
  FlingToRest("Gifts", {0, -250}, 3);
  EXPECT_NEAR(Depth("Gifts", "Gift 9"), 224, 0.2);
  FlingToRest("Gifts", {0, 250}, 3);
  EXPECT_NEAR(Depth("Gifts", "Gift 0"), 32, 0.2);

  // The tap's dismiss is still running when the next one is asked for, so that one is refused and
  // nine of the ten gifts stay. Replacing a model is allowed meanwhile: 77 takes the place of gift
  // 0.
  player.Tap("Gift 1");
  giftViews->Dismiss(*giftViews->items[3]);
  gifts->ReplaceItem(gifts->Items[0], std::make_shared<int>(77));
  RunFor(2s);
  EXPECT_EQ(gifts->Count(), 9) << "the second dismiss is refused";
  EXPECT_NEAR(Depth("Gifts", "Gift 77"), 32, 0.2);
  EXPECT_NEAR(Depth("Gifts", "Gift 2"), 96, 0.2);

  // Hiding the list cuts a dismiss short, and leaves no row astray.
  player.Tap("Gift 2");
  Frames(8);
  // Eight frames in, the dismiss of gift 2 is not yet over. Gift 3 at 160, the third row, shows
  // that gift 2 kept its place in the second.
  giftViews->GetNode().SetActive(false);
  giftViews->GetNode().SetActive(true);
  EXPECT_NEAR(Depth("Gifts", "Gift 3"), 160, 0.2);

  for (const char* gift : {"77", "2", "3", "4", "5", "6", "7", "8"}) {
    player.Tap(std::string("Gift ") + gift);
    // One dismiss at a time is accepted, so each gets a second to finish before the next tap.
    RunFor(1s);
  }
  gifts->AddRangeItem({std::make_shared<int>(10), std::make_shared<int>(11)});
  RunFor(3s);
  // Gift 9 is the one left after eight dismisses. The two added gifts follow it, which puts gift
  // 11 in the third row, at 160.
  EXPECT_NEAR(Depth("Gifts", "Gift 9"), 32, 0.2);
  EXPECT_NEAR(Depth("Gifts", "Gift 11"), 160, 0.2);
}

TEST_F(ListGallery, AViewThatMovesOnDropsItsFetch) {
  player.DragBy("Pages", {0, -200});
  // The drag comes while the first pages are still loading, so views that move on to other pages
  // have a pending fetch to drop.
  EXPECT_GT(pages->interrupted, 0);
  RunFor(5s);
  EXPECT_EQ(pages->Items[0], pages->loadingTemplate);
  // Entry i holds page i + 1, so the last entry, once loaded, equals the number of entries.
  EXPECT_EQ(*pages->Items.back(), std::ssize(pages->Items));
}

TEST_F(ListGallery, AHugeListHoldsOnlyTheRowsInSightAndCancelsThoseRecycled) {
  players->ScrollToRow(99'999);
  RunFor(1s);
  // Row 0 was asked for in the constructor, but its 200 ms had not passed when the list jumped
  // away, so its fill must have been cancelled.
  EXPECT_THAT(heard, testing::Not(testing::Contains("Player 0")));
  EXPECT_NEAR(Depth("Players", "You 30"), 32, 0.1);

  player.DragBy("Players", {0, -150});
  // Pulled past its end, the last row rises above its resting place at 224, and then comes back to
  // it.
  EXPECT_LT(Depth("Players", "Player 99999"), 200);
  RunFor(3s);
  EXPECT_NEAR(Depth("Players", "Player 99999"), 224, 3) << "it springs back";
  EXPECT_LE(players->Panel().ChildCount(), 5);

  players->ScrollToRow(29);
  RunFor(1s);
  // Row 29 is at the top, at 32, and row 30 lies a step of 72 below it: 104. That is its natural
  // place, with no sticking to an edge.
  EXPECT_NEAR(Depth("Players", "You 30"), 104, 0.1);
  // The sticky view stands in for the row's own view, which is hidden so that the player doesn't
  // show twice.
  EXPECT_FALSE(players->ViewOf(30)->root->IsActiveSelf());
  players->ScrollToRow(0);
  RunFor(1s);
  EXPECT_NEAR(Depth("Players", "You 30"), 224, 0.1);
  // A view hidden for the sticky row has to be made active again when it is reused for another.
  for (const ViewHolder* view : players->VisibleViews()) EXPECT_TRUE(view->root->IsActiveSelf());
}

TEST_F(ListGallery, RowsInsertedAboveKeepThePlaceAndChangesShowWhenAsked) {
  players->RepopulateList(Numbers(100));
  players->ScrollToRow(50);
  // The five models go straight into the data, which the list is told of afterwards. Player 50 is
  // now at index 55 and must still be at the top.
  players->Data.List().insert(players->Data.List().begin(), 5, -1);
  players->Data.NotifyListChangedExternally(true);
  EXPECT_NEAR(Depth("Players", "Player 50"), 32, 0.1);
  EXPECT_FALSE(player.Sees("You 30"));

  // The false keeps the change from showing: the old text stays until UpdateAllItems, although the
  // model at 55 is already new.
  players->UpdateItemModel(777, 55, false);
  RunFor(1s);
  EXPECT_TRUE(player.Sees("Player 50"));
  players->UpdateAllItems();
  EXPECT_NEAR(Depth("Players", "Player 777"), 32, 0.1);
}

TEST_F(ListGallery, GridsReflowWithTheirWidthAndStartAgainWhenShown) {
  frames->ResetData(shelves);
  // The header takes 58 and a line of frames 72. Frame 4 is in the second line, so its middle lies
  // at 58 + 72 + 32.
  EXPECT_NEAR(Depth("Frames", "Frame 4"), 58 + 72 + 32, 0.1);
  frames->GetNode().SetSize({260, 330});
  Frames(2);
  // At half the width two frames fit on a line, so frame 4 begins the third.
  EXPECT_NEAR(Depth("Frames", "Frame 4"), 58 + 2 * 72 + 32, 0.1);
  frames->SmoothScrollTo([](const Frame& frame) { return frame.number == 11; }, 300ms, 0, 0, {}, Note("arrived"));
  RunFor(1s);
  EXPECT_NEAR(Depth("Frames", "Frame 11"), 32, 0.1);
  EXPECT_THAT(heard, testing::Contains("arrived"));

  FlingToRest("Avatars", {0, -250}, 3);
  // The window is 240 high, so the last line rests with its middle at 240 - 32 = 208.
  EXPECT_NEAR(Depth("Avatars", "Face 40"), 208, 0.2);
  avatars->GetNode().SetActive(false);
  // Hidden and shown again, the grid starts over from its first line instead of staying at the
  // end.
  avatars->GetNode().SetActive(true);
  EXPECT_NEAR(Depth("Avatars", "Face 3"), 32, 0.1);
}

TEST_F(ListGallery, TheEmptyStateShowsWhileAListGivenItsModelsHasNone) {
  const auto empties = [this] { return std::ranges::count(player.Screen(), "Nothing yet", &drive::SeenNode::text); };
  EXPECT_EQ(empties(), 0) << "the grid, started with no models, has not been given any yet";
  frames->ResetData({});
  players->RepopulateList({});
  Frames(1);
  EXPECT_EQ(empties(), 2);
  frames->ResetData(shelves);
  players->RepopulateList(Numbers(3));
  Frames(1);
  EXPECT_EQ(empties(), 0);
}

/// A dismissing list whose own sequence notes the frame in which the base's sequence has ended.
struct TimedDismiss final : ADismissScript<Tile> {
  Task<> DismissRoutine(Ref<Tile> tile) override {
    // The qualified call runs the base's own sequence, where an unqualified one would enter this
    // override again. The frame is noted after the base has finished.
    co_await ADismissScript::DismissRoutine(tile);
    endedAt = FrameCount();
  }

  int64_t endedAt = -1;
};

using WaitingList = UiTest;

// A dismiss ends a frame after it has freed the list, and the additions that waited for a hidden list come out of
// their queue one a frame.
TEST_F(WaitingList, ADismissEndsAFrameAfterTheListIsFreeAndWaitingAdditionsComeOneAFrame) {
  Ref<Node> window;
  Ref<TimedDismiss> views;
  Ref<Gifts> gifts;
  Open([&](Node& scene) {
    const ListShape down{.pitch = 64, .views = 4};
    const auto inbox = AssembleList<TimedDismiss, Gifts>(scene, "Gifts", TopLeft({}, {210, 256}), down, BuildTile);
    window = inbox.frame.window;
    views = inbox.views;
    gifts = inbox.models;
    for (const int number : Numbers(6)) gifts->Items.push_back(std::make_shared<int>(number));
  });
  Frames(2);

  int64_t freedAt = -1;
  // Connected before the dismiss starts, so that the frame in which the list becomes free can be
  // compared with the one in which the sequence ends.
  views->OnDismissedAtPosition.Connect(*views, [&](Tile&, int) { freedAt = FrameCount(); });
  views->Dismiss(*views->items[3]);
  Frames(2);
  ASSERT_NE(freedAt, -1);
  EXPECT_EQ(views->endedAt, freedAt + 1);

  // Both lie past the views, so each only converts the last view again.
  window->SetActive(false);
  // Added while the window is hidden, so they wait. Once it shows again, one conversion in each of
  // the first two frames and none in the third give the pace of the queue.
  gifts->AddRangeItem({std::make_shared<int>(10), std::make_shared<int>(11)});
  window->SetActive(true);
  std::vector<int> conversions;
  for (int frame = 0; frame < 3; ++frame) {
    const int before = gifts->conversions;
    Frames(1);
    conversions.push_back(gifts->conversions - before);
  }
  EXPECT_THAT(conversions, ElementsAre(1, 1, 0));
}

using ListInput = UiTest;

/// A strip that builds its own views, on a window that starts hidden.
class FittedList : public UiTest {
 protected:
  // The window starts hidden so that each test can set up the list before it first shows. The
  // shape gives no number of views, which is left to the window's width.
  FittedList() {
    TheScreen().Resize({1280, 720});
    Open([this](Node& scene) {
      window = scene.AddChild("Strip", TopLeft({}, {400, 100}));
      window->SetActive(false);
      const ListShape across{.vertical = false, .pitch = 130, .fitted = true};
      const auto strip = AssembleList<ADismissScript<Tile>, Gifts>(*window, "Fitted", Stretch(), across, BuildTile);
      views = strip.views;
      models = strip.models;
      content = strip.frame.scroll.content;
      for (const int number : Numbers(40)) strip.models.Items.push_back(std::make_shared<int>(number));
    });
    Frames(2);
  }

  /// The gifts in sight from the window's left, each with where its view starts; every view is one pitch past the one
  /// before it, and they reach past the window's right.
  std::vector<int> Shown() {
    // Views are reused, so their order in items says nothing about where they stand; they are
    // sorted by their left edge instead. The list must already have built some views.
    std::vector<std::pair<float, int>> shown;
    for (const auto& tile : views->items) {
      const std::string text = tile->label->GetText();
      shown.emplace_back(tile->ExposedTransform->WorldBounds().min.x, std::stoi(text.substr(text.find(' ') + 1)));
    }
    std::ranges::sort(shown);
    const Rect sight = window->WorldBounds();
    std::vector<int> inSight;
    for (size_t i = 0; i < shown.size(); ++i) {
      if (i > 0) EXPECT_NEAR(shown[i].first - shown[i - 1].first, 130, 0.5) << "a gap before gift " << shown[i].second;
      if (i > 0) EXPECT_EQ(shown[i].second, shown[i - 1].second + 1);
      // A view counts as in sight when part of it overlaps the window. One that ends exactly at
      // the left edge does not.
      if (shown[i].first < sight.max.x && shown[i].first + 130 > sight.min.x) inSight.push_back(shown[i].second);
    }
    EXPECT_LE(shown.front().first, sight.min.x);
    EXPECT_GE(shown.back().first + 130, sight.max.x);
    return inSight;
  }

  Ref<Node> window, content;
  Ref<ADismissScript<Tile>> views;
  Ref<Gifts> models;
};

TEST_F(FittedList, AJumpPastEveryViewLandsEachViewAtItsPlaceEitherWay) {
  window->SetActive(true);
  Frames(1);
  // Thirty places on, and back to the start: each view is moved again until it lies inside.
  for (const auto& [offset, shown] : {std::pair{-3900.f, std::vector{30, 31, 32, 33}}, {0.f, {0, 1, 2, 3}}}) {
    models->conversions = 0;
    content->SetAnchoredPosition({offset, 0});
    // The content is moved directly, not by a drag, so the views are asked to follow by hand.
    views->CheckForRepositionning();
    Frames(1);
    EXPECT_EQ(Shown(), shown) << "at " << offset;
  }
  // A jump of less than a turn still moves the views one place at a time: the two past the first end.
  models->conversions = 0;
  // Three steps on, the window shows gifts 3 to 6. Of the views on 0 to 4, the first two move to 5
  // and 6, while the one on gift 2 ends right at the window's left edge and stays.
  content->SetAnchoredPosition({-390, 0});
  views->CheckForRepositionning();
  Frames(1);
  EXPECT_THAT(Shown(), ElementsAre(3, 4, 5, 6));
  EXPECT_EQ(models->conversions, 2);
}

TEST_F(FittedList, BuildsTheViewsItsWindowShowsAsItFirstShowsAndMoreAsItWidens) {
  EXPECT_TRUE(views->items.empty()) << "nothing is built while the list has never shown";
  window->SetActive(true);
  Frames(1);
  ASSERT_EQ(views->items.size(), 5u) << "three whole views across 400, and two more";
  EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3));

  // Scrolled on, then widened: the new views follow the last one, with the gifts after its own.
  content->SetAnchoredPosition({-1000, 0});
  views->CheckForRepositionning();
  Frames(1);
  // 1000 / 130 is about 7.7, so gift 7 is partly gone, and the right edge at 1400 falls within
  // gift 10.
  EXPECT_THAT(Shown(), ElementsAre(7, 8, 9, 10));
  window->SetSize({800, 100});
  Frames(1);
  // 800 holds six whole views of 130, and two more make eight, three more than before.
  EXPECT_EQ(views->items.size(), 8u);
  EXPECT_THAT(Shown(), ElementsAre(7, 8, 9, 10, 11, 12, 13));
  content->SetAnchoredPosition({-2000, 0});
  views->CheckForRepositionning();
  Frames(1);
  EXPECT_THAT(Shown(), ElementsAre(15, 16, 17, 18, 19, 20, 21));
  // A narrower window keeps what it has.
  window->SetSize({300, 100});
  Frames(1);
  EXPECT_EQ(views->items.size(), 8u);
}

TEST_F(FittedList, ListBuildingTheViewsInSightFirstBuildsTheOthersAtTheFirstMove) {
  // Set while the window is still hidden, as it concerns the build that happens when the list
  // first shows.
  views->sightFirst = true;
  window->SetActive(true);
  Frames(1);
  // 400 / 130 is a little over three, so a fourth view is needed to reach the right edge; the
  // spare one waits.
  ASSERT_EQ(views->items.size(), 4u) << "the four in sight across 400";
  EXPECT_EQ(models->conversions, 4);
  EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3));
  // A jump past every view: the fifth is built before the views are moved, and each shows its own place.
  content->SetAnchoredPosition({-3900, 0});
  views->CheckForRepositionning();
  Frames(1);
  EXPECT_EQ(views->items.size(), 5u);
  EXPECT_THAT(Shown(), ElementsAre(30, 31, 32, 33));
  content->SetAnchoredPosition({-390, 0});
  views->CheckForRepositionning();
  Frames(1);
  EXPECT_THAT(Shown(), ElementsAre(3, 4, 5, 6));
}

TEST_F(ListInput, TheCarouselTurnsByDragAndByItsDots) {
  Ref<ElasticScrollScript> carousel;
  Open([&](Node& scene) {
    Node& window = AddListWindow(scene, "Carousel", Centered({400, 200}));
    carousel = window.Add<ElasticScrollScript>();
    carousel->content = window.AddChild("Content", LeftBand(1600));
    carousel->DistanceBetweenObject = 400;
    auto& dots = BuildPageDots(scene, BottomBand(64));
    dots.InitAll(4, 0);
    // Tapping a dot sends its index straight to the carousel, which is how "Dot3" leads to the
    // last of the four pages.
    dots.GoToIndexEvent.Connect(*carousel, &ElasticScrollScript::GoToIndex);
  });
  carousel->Init(4, 0);
  player.DragBy("Carousel", {-150, 0});
  RunFor(2s);
  // Four pages of 400 in a window of 400 leave 1200 to travel, so one page is a third of the way.
  EXPECT_NEAR(carousel->Position().x, 1 / 3.f, 1e-4);
  player.Tap("Dot3");
  RunFor(2s);
  EXPECT_NEAR(carousel->Position().x, 1, 1e-4);

  // A glide goes on from wherever the content stands, even if something else has moved it meanwhile.
  carousel->GoToIndex(0);
  Frames(2);
  ASSERT_GT(carousel->Position().x, 0.2f);
  // Moves the content in the middle of the glide. The next frame has to go on from 0.1 towards 0;
  // a glide that remembered its own place would jump back above it.
  carousel->SetHorizontalPosition(0.1f);
  Frames(1);
  EXPECT_LT(carousel->Position().x, 0.1f);
  RunFor(2s);
  EXPECT_NEAR(carousel->Position().x, 0, 1e-4);
}

// A carousel with a scroll bar: a drag of the bar starts a move and lands on the page nearest its end, where a drag of
// the content as far would turn at least one page.
TEST_F(ListInput, ADragOfTheCarouselsBarLandsOnTheNearestPage) {
  Ref<ElasticScrollScript> carousel;
  Open([&](Node& scene) {
    Node& window = AddListWindow(scene, "Carousel", Centered({400, 200}));
    carousel = window.Add<ElasticScrollScript>();
    carousel->content = window.AddChild("Content", LeftBand(1600));
    carousel->DistanceBetweenObject = 400;
    Node& track = scene.AddChild("Track", Centered({0, 150}, {400, 24}));
    auto& bar = track.Add<ElasticScrollBarScript>();
    bar.handle = Plate(track, "Handle", theme::kRowShape, Stretch()).GetNode();
    carousel->SetHorizontalBar(&bar);
  });
  int starts = 0;
  // Connected before Init, so that a single start at the end also shows that setting the first
  // page doesn't count as one.
  carousel->StartScroll.Connect(owner, [&] { ++starts; });
  carousel->Init(4, 2);
  RunFor(1s);
  // A sixth of the way on: past the threshold of a turn, nearer the page where it began than the next.
  player.DragBy("Track/Handle", {45, 0});
  RunFor(2s);
  // Pages lie a third of the way apart, so a move of less than a sixth still has page 2 as the
  // nearest.
  EXPECT_EQ(carousel->CurrentIndex(), 2);
  EXPECT_NEAR(carousel->Position().x, 2 / 3.f, 1e-4);
  EXPECT_EQ(starts, 1);
}

// Held, the bar holds the carousel as a drag of its content does: the wheel turns no page meanwhile, and the focus lost
// ends the drag on a page, which the bar's release that follows leaves.
TEST_F(ListInput, TheCarouselsBarHeldHoldsTheCarousel) {
  Ref<ElasticScrollScript> carousel;
  Ref<ElasticScrollBarScript> bar;
  Open([&](Node& scene) {
    Node& window = AddListWindow(scene, "Carousel", Centered({400, 200}));
    carousel = window.Add<ElasticScrollScript>();
    carousel->content = window.AddChild("Content", LeftBand(1600));
    carousel->DistanceBetweenObject = 400;
    Node& track = scene.AddChild("Track", Centered({0, 150}, {400, 24}));
    bar = track.Add<ElasticScrollBarScript>();
    bar->handle = Plate(track, "Handle", theme::kRowShape, Stretch()).GetNode();
    carousel->SetHorizontalBar(bar.Get());
  });
  carousel->Init(4, 1);
  RunFor(1s);
  IDragHandler& handle = *bar;
  // The drag is begun and ended by hand, because DragBy would let go of the bar again before the
  // wheel and the loss of focus could be tried.
  handle.OnBeginDrag({});
  EXPECT_TRUE(carousel->IsDragging());
  player.Wheel("Carousel", 1);
  RunFor(1s);
  EXPECT_EQ(carousel->CurrentIndex(), 1);
  // Half a page on, then the focus goes: a drag's end turns at least one page.
  bar->SetValue(0.5f);
  player.Focus(false);
  player.Focus(true);
  RunFor(2s);
  EXPECT_FALSE(carousel->IsDragging());
  EXPECT_EQ(carousel->CurrentIndex(), 2);
  // The drag has already ended with the focus, so this late release must neither turn another page
  // nor disturb the one reached.
  handle.OnEndDrag({});
  RunFor(2s);
  EXPECT_EQ(carousel->CurrentIndex(), 2);
  EXPECT_NEAR(carousel->Position().x, 2 / 3.f, 1e-4);
}

// Until the strip starts, a view gone past an end by any distance moves to the other; from then on, only one gone
// further than the tolerance.
TEST_F(ListInput, BeforeItsStartAStripMovesAViewGoneAnyWayPastAnEnd) {
  Ref<Node> strip;
  Ref<AInfiniteScrollScript<Tile>> views;
  Open([&](Node& scene) {
    strip = scene.AddChild("Strip", TopLeft({}, {300, 100}));
    // Kept inactive so that the strip has not started when the first check runs.
    strip->SetActive(false);
    views = strip->Add<AInfiniteScrollScript<Tile>>();
    views->teleportFirst = strip->AddChild("First", TopLeft({}, {}));
    views->teleportLast = strip->AddChild("Last", TopLeft({300, 0}, {}));
    for (int i = 0; i < 3; ++i) {
      Tile& tile = BuildTile(strip->AddChild("Tile", TopLeft({100.f * static_cast<float>(i), 0}, {100, 100})));
      tile.ExposedTransform = tile.GetNode();
      views->items.emplace_back(tile);
    }
  });
  int moved = 0;
  views->OnRepositionedLast.Connect(owner, [&] { ++moved; });
  // Puts the front view the given distance to the left of the first end and has the strip check at
  // once, without waiting for a frame.
  const auto overshoot = [&](float by) {
    views->items.front()->ExposedTransform->SetWorldPosition(views->teleportFirst->WorldPosition() - Vec2{by, 0});
    views->CheckForRepositionning();
  };
  overshoot(0.5f);
  EXPECT_EQ(moved, 1);
  strip->SetActive(true);
  Frames(2);
  // The same half unit that moved a view before the start now moves none, while 1.5 does: the
  // tolerance lies between the two.
  overshoot(0.5f);
  EXPECT_EQ(moved, 1);
  overshoot(1.5f);
  EXPECT_EQ(moved, 2);
}

TEST_F(ListInput, TheCustomBarJumpsGlidesAndMarksAnElement) {
  Ref<CustomScrollBar<Gifts>> bar;
  Open([&](Node& scene) {
    bar = scene.Add<CustomScrollBar<Gifts>>();
    bar->Manager = scene.Add<Gifts>();
    bar->Manager->Items.resize(100);
    bar->Manager->FirstIndex = 10;
    bar->Manager->LastIndex = 19;
    bar->Scroll = scene.Add<ScrollView>();
    bar->Scroll->content = scene.AddChild("Content");
    bar->Slider = scene.AddChild("Thumb");
    bar->BtnGoToPlayer = scene.AddChild("Marker", Region({0, 0}, {0.1f, 1}));
    bar->TextBtnToGo = Label(*bar->BtnGoToPlayer, "Letter", "", theme::kName);
    bar->WidthElem = 100;
    bar->Speed = 3000;
  });
  // The thumb marks the middle of the entries in sight: halfway between 10 and 19 is 14.5, out of
  // 100.
  EXPECT_NEAR(bar->Slider->WorldPosition().x / root->Size().x, 0.145, 1e-4);
  bar->GoToIndex(50);
  // Ten entries are in sight, so entry 50 is put in their middle by starting 4.5 entries earlier:
  // 45.5 times the width of 100.
  EXPECT_NEAR(bar->Scroll->content->AnchoredPosition().x, -4550, 0.1);
  bar->HandleDrag({});
  // The way back is 4550 long, which at a speed of 3000 takes about a second and a half.
  RunFor(2s);
  EXPECT_EQ(bar->Scroll->content->AnchoredPosition().x, 0);
  bar->ReceiveIndexToGo(99, "Z");
  // The marker is a tenth of the bar wide. For the last entry it ends flush with the bar, so its
  // middle is at 0.95.
  EXPECT_NEAR(player.Wait("Z").WorldPosition().x / root->Size().x, 0.95, 1e-4);
}

struct Cards final : PlainItemAsyncList<Tile, int> {};

// Pages half as wide as the window, which the pager turns while the list makes only those in sight: each comes to
// rest in its middle, the first and the last too. A short drag stays, a longer one turns a page; the dots, the wheel
// and the buttons go where they say, and the pager tells the dots the page.
TEST_F(ListInput, APagedListRestsOnOnePageInTheMiddle) {
  Ref<Cards> cards;
  Ref<ElasticScrollScript> pager;
  Ref<PointScrollBarScript> dots;
  Open([&](Node& scene) {
    cards = AddRowsList<Cards, Tile, int>(
        scene, "Carousel", Centered({400, 200}), 200, BuildTile,
        [](Tile& tile, const int& card, int) { tile.Show("Card", card); }, true);
    pager = cards->AddPager();
    pager->BtnPrevious = scene.AddChild("Previous");
    pager->BtnNext = scene.AddChild("Next");
    dots = BuildPageDots(scene, BottomBand(64));
    // Dots and pager are connected both ways: a tapped dot turns the page, and the page reached
    // selects its dot. The list of pages heard at the end shows that this doesn't echo.
    dots->GoToIndexEvent.Connect(*pager, &ElasticScrollScript::GoToIndex);
    pager->PosIndexScroll.Connect(*dots, &PointScrollBarScript::SetSelected);
    pager->PosIndexScroll.Connect(owner, [this](int page) { heard.push_back(std::to_string(page)); });
  });
  cards->RepopulateList(Numbers(12));
  dots->InitAll(12, 0);
  pager->Init(12, 0);
  // Lets the pager come to rest, then gives how far the card's middle is from the window's; 0
  // means centred.
  const auto offCentre = [&](const char* card) {
    RunFor(2s);
    return player.Wait(card, 1s).WorldBounds().Center().x - root->Find("Carousel")->WorldBounds().Center().x;
  };
  EXPECT_NEAR(offCentre("Card 0"), 0, 0.5);
  // The first page has no previous one, so that button is hidden, as the next button is on the
  // last page.
  EXPECT_FALSE(pager->BtnPrevious->IsActiveSelf());
  player.DragBy("Carousel", {-30, 0});
  EXPECT_NEAR(offCentre("Card 0"), 0, 0.5);
  player.DragBy("Carousel", {-150, 0});
  EXPECT_NEAR(offCentre("Card 1"), 0, 0.5);
  player.Tap("Dot11");
  EXPECT_NEAR(offCentre("Card 11"), 0, 0.5);
  EXPECT_FALSE(pager->BtnNext->IsActiveSelf());
  player.Wheel("Carousel", 1);
  EXPECT_NEAR(offCentre("Card 10"), 0, 0.5);
  pager->GoToPrevious();
  EXPECT_NEAR(offCentre("Card 9"), 0, 0.5);
  EXPECT_EQ(pager->CurrentIndex(), 9);
  // One entry for each time the pager settles: Init, the short drag that falls back to 0, the
  // longer drag, the dot, the wheel and the button.
  EXPECT_THAT(heard, ElementsAre("0", "0", "1", "11", "10", "9"));
  // At rest the window of 400 shows a whole page of 200 and half of one on either side, so three
  // are in sight and a fourth is the most allowed.
  EXPECT_LE(cards->Panel().ChildCount(), 4) << "only the pages in sight are made";
}

TEST_F(ListInput, EachDragIsOneSwipeOrNoneAndTallScreensRaiseTheThreshold) {
  TheScreen().Resize({2000, 1250});
  Open([&](Node& scene) {
    auto& swipes = AddListWindow(scene, "Pad", Stretch()).Add<SwipeListener>();
    swipes.LeftSwipe.Connect(owner, Note("left"));
    swipes.RightSwipe.Connect(owner, Note("right"));
    swipes.UpSwipe.Connect(owner, Note("up"));
    swipes.DownSwipe.Connect(owner, Note("down"));
    swipes.OnEndDragWithoutSwipe.Connect(owner, Note("none"));
    scene.Add<DragThresholdScript>().referenceResolutionWidth = 1000;
  });
  // The first drag goes further up than left and still counts as left: one drag gives one
  // direction. The last one is too short for a swipe.
  for (const Vec2 drag : {Vec2{-300, 550}, {300, 0}, {0, -300}, {0, 300}, {80, 80}}) player.DragBy("Pad", drag);
  // Longer than the 300 that made a right swipe, but spread over 60 steps, and so no swipe.
  player.DragBy("Pad", {400, 0}, 60);
  EXPECT_THAT(heard, ElementsAre("left", "right", "up", "down", "none", "none"));
  EXPECT_EQ(TheInput().dragThreshold, 12);
}

// The threshold and the swipe's length are the screen's pixels, which the canvas units outgrow on a tall screen.
TEST_F(ListInput, OnATallScreenTheThresholdAndTheSwipeAreCountedInPixels) {
  TheScreen().Resize({3840, 2160});
  Open([&](Node& scene) {
    auto& swipes = AddListWindow(scene, "Pad", Stretch()).Add<SwipeListener>();
    swipes.LeftSwipe.Connect(owner, Note("left"));
    swipes.OnEndDragWithoutSwipe.Connect(owner, Note("none"));
    scene.Add<DragThresholdScript>();
  });
  EXPECT_EQ(TheInput().dragThreshold, 20);
  player.DragBy("Pad", {-15, 0});
  player.DragBy("Pad", {-30, 0});
  player.DragBy("Pad", {-150, 0});
  // Three drags leave two entries: 15 pixels stay under the threshold of 20 and start no drag, 30
  // start one that is too short for a swipe, and 150 make a swipe.
  EXPECT_THAT(heard, ElementsAre("none", "left"));
}

}  // namespace
}  // namespace zedivi::lists

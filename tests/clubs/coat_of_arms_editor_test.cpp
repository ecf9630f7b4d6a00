/*
 * Checks the coat of arms editor from its list of entries to its save. Catalogue() supplies a
 * small answer with known ids, and fake streams stand where the editor's other streams would be,
 * so a test pushes a value in and reads what the controller or stream under test makes of it. The
 * column tests run a real list of reused views and read back which entry each view shows. The
 * state and save tests turn on one shared map, the coat of arms' temporary assets: it has to be
 * set before a stream hands it out, and a holder may keep it after the editor has dropped it.
 */
#include <map>

#include "clubs/coat_of_arms/editor/editor_controllers.h"
#include "clubs/gap_closing.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/streams/bindings.h"
#include "lists/list_view.h"
#include "support/engine_test.h"
#include "ui/kit.h"
#include "ui/ui_test.h"

namespace zedivi::clubs::editor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The defaults give an unlocked entry without a price, so a call names only what its test is
// about.
CoatOfArmAssetPtr Texture(int id, int price = 0, CoatOfArmAssetStatus status = CoatOfArmAssetStatus::Unlocked) {
  return std::make_shared<CoatOfArmTexture>(id, price, status, 1);
}

CoatOfArmAssetPtr Colour(int id, int rgb, int price = 0, CoatOfArmAssetStatus status = CoatOfArmAssetStatus::Unlocked) {
  auto colour = std::make_shared<CoatOfArmColor>();
  colour->Id = id;
  colour->rgb = rgb;
  colour->ChipsPrice = price;
  colour->Status = status;
  return colour;
}

// Keeps the order of the entries, so a matcher can check order as well as content. Each pointer is
// read without a check, so the list must hold no null.
std::vector<int> Ids(const std::vector<CoatOfArmAssetPtr>& assets) {
  std::vector<int> ids;
  for (const auto& asset : assets) ids.push_back(asset->Id);
  return ids;
}

// Ids differ between the texture lists (1 to 3, 11, 21), so an id alone tells which list an entry
// came from. Only the shapes carry the three statuses, with entry 2 as the one that costs
// something.
GetCoatOfArmAssetsAnswer Catalogue() {
  GetCoatOfArmAssetsAnswer catalogue;
  catalogue.Status = CoatOfArmAssetsAnswerStatus::Success;
  // Keeps the concrete texture type, where Texture() hands out a CoatOfArmAssetPtr.
  const auto texture = [](int id, int price, CoatOfArmAssetStatus status) {
    return std::make_shared<CoatOfArmTexture>(id, price, status, 1);
  };
  catalogue.Shapes.Textures = {texture(1, 0, CoatOfArmAssetStatus::Unlocked),
                               texture(2, 500, CoatOfArmAssetStatus::Locked),
                               texture(3, 0, CoatOfArmAssetStatus::Invisible)};
  catalogue.Patterns.Textures = {texture(11, 0, CoatOfArmAssetStatus::Unlocked)};
  catalogue.Symboles.Textures = {texture(21, 0, CoatOfArmAssetStatus::Unlocked)};
  // Each list gets a colour object of its own, though the id 7 and the value are the same in the
  // three.
  for (auto* list : {&catalogue.Shapes, &catalogue.Patterns, &catalogue.Symboles}) {
    auto colour = std::make_shared<CoatOfArmColor>();
    colour->Id = 7;
    colour->rgb = 0x123456;
    colour->Status = CoatOfArmAssetStatus::Unlocked;
    list->Colors = {colour};
  }
  return catalogue;
}

TEST(CoatOfArmEditorList, ShowsTheVisibleEntriesOfTheLayerInColumnsOfTwo) {
  const GetCoatOfArmAssetsAnswer catalogue = Catalogue();
  using Shown = ClubsCoatOfArmEditorCurrentAssetsEnumerableStream;
  EXPECT_THAT(Ids(Shown::Shown(catalogue, CoatOfArmHelpers::LayerShape, CoatOfArmHelpers::EditorSubMenuShape)),
              ElementsAre(1, 2))
      << "an invisible entry is left out, a locked one stays";
  // The pattern list's texture is 11, so the answer 7 shows that the submenu, and not only the
  // layer, decides what is listed.
  EXPECT_THAT(Ids(Shown::Shown(catalogue, CoatOfArmHelpers::LayerPattern, CoatOfArmHelpers::EditorSubMenuColor)),
              ElementsAre(7));
  // 21 is found only among the symbols, which is where a layer name that is not known ends up.
  EXPECT_THAT(Ids(Shown::Shown(catalogue, "_Unknown", CoatOfArmHelpers::EditorSubMenuShape)), ElementsAre(21));
  EXPECT_THAT(Shown::Shown({}, CoatOfArmHelpers::LayerShape, CoatOfArmHelpers::EditorSubMenuShape), IsEmpty())
      << "a catalogue that could not be had shows nothing";

  // Five entries in columns of two give 2, 2 and 1: the last column is short and not padded. No
  // entries give no column, not one empty column.
  std::vector<CoatOfArmAssetPtr> five;
  for (int id = 1; id <= 5; ++id) five.push_back(Texture(id));
  std::vector<size_t> sizes;
  for (const auto& column : ClubsCoatOfArmEditorListController::Columns(five)) sizes.push_back(column.size());
  EXPECT_THAT(sizes, ElementsAre(2, 2, 1));
  EXPECT_THAT(ClubsCoatOfArmEditorListController::Columns({}), IsEmpty());
}

// The interface is part of the type, so two streams of the same value, such as the two of strings
// below, stay apart in the container. A test resolves the fake by its own type to push into it,
// while the code under test asks for the interface.
template <class T, class Interface>
class FakeStream final : public SubjectStream<T, Interface> {};
using FakeShownAssets = FakeStream<std::vector<CoatOfArmAssetPtr>, IClubsCoatOfArmEditorCurrentAssetsEnumerableStream>;

/// Columns 100 wide in a window of four, each of two entries, whose pictures are asked of the editor's images; the
/// editor's list controller hands them the entries to show.
class CoatOfArmEditorColumns : public ui::UiTest {
 protected:
  CoatOfArmEditorColumns() {
    Open([this](Node& scene) {
      // Bound before the slots are built, so the setter is there when the item exposers are added.
      scene.Context().BindInstance(images).As<ICoatOfArmImageEditorRequestSetter>();
      // Four columns of 100 fill the window of 400, so six views leave two to spare for scrolling.
      const auto assembled = lists::AssembleList<ClubsCoatOfArmEditorAssetsList, ClubsCoatOfArmEditorAssetsManagerList>(
          scene, "List", Centered({400, 200}), {.vertical = false, .pitch = 100, .views = 6},
          [](Node& slot) -> ClubsCoatOfArmColumnExposer& {
            Node& root = slot.AddChild("Column", Stretch());
            auto& column = root.Add<ClubsCoatOfArmColumnExposer>();
            for (int row = 0; row < ClubsCoatOfArmEditorListController::ClubsCoatOfArmsColumnSize; ++row) {
              // Row 0 starts at 0 and row 1 at 100, which together fill the list's height of 200.
              Node& node = root.AddChild("Item" + std::to_string(row), TopBand(100, row * 100.f));
              auto& item = node.Add<ClubsCoatOfArmItemExposer>();
              item.image = node.AddChild("Picture").Add<Image>();
              item.priceContainer = node.AddChild("Price");
              // The text sits on the container itself, so hiding the container hides the price
              // with it.
              item.priceValue = item.priceContainer->Add<Text>();
              item.selectedBorder = node.AddChild("Selected");
              // Items are added from the top row down. The tests rely on this order: allItems[0]
              // is the first entry of a column.
              column.allItems.emplace_back(item);
            }
            return column;
          });
      // As the editor has it: columns arrive in place.
      assembled.views.addAnimation = false;
      // The manager works through these views. The references kept next let a test reach both
      // after the scene is built.
      assembled.models.views = assembled.views;
      list = assembled.models;
      views = assembled.views;
      Container& context = scene.Context();
      context.BindInstance(assembled.models).WithId(kList);
      context.BindInstance(assembled.views).WithId(kList);
      context.BindInstance(assembled.frame.scroll).WithId(kList);
      // The same views again, this time by interface and under another id than the list's own.
      context.BindInstance(assembled.views).As<IClubsCoatOfArmColumns>().WithId(kColumns).WithoutSelf();
      context.Bind<FakeShownAssets>();
      context.Bind<FakeStream<CoatOfArmEditPtr, IClubsCoatOfArmEditorSelectedAssetsStream>>();
      context.Bind<FakeStream<std::string, IClubsCoatOfArmEditorAssetsSelectedStream>>();
      context.Bind<FakeStream<std::string, IClubsCoatOfArmEditorSubSelectedStream>>();
      // Comes last, when the list, its scroll and the fake streams are already bound.
      BindController<ClubsCoatOfArmEditorListController>(context);
    });
  }

  // Goes through the controller's stream, unlike a direct SetAllAssets, so the controller's own
  // handling of new entries is run too.
  void ShowAssets(const std::vector<CoatOfArmAssetPtr>& assets) {
    root->Context().Resolve<FakeShownAssets>().OnNext(assets);
  }

  /// Each column in sight by its model's index: "p" for an entry that shows its price, "o" for one without, "-" for
  /// a hidden one.
  std::map<int, std::string> Shown() {
    // Reads `converted`, which the test fills from OnMustConvert; without that handler the result
    // is empty. The map sorts by model index, whichever view shows the column.
    std::map<int, std::string> shown;
    for (const auto& [column, index] : converted) {
      // A view that was put away keeps its last index in `converted`, so it has to be left out
      // here.
      if (!column->GetNode().IsActiveInHierarchy()) continue;
      std::string items;
      for (const auto& item : column->allItems) {
        // Hidden is tested first, because the price container of a hidden item says nothing about
        // what is seen. A column with a free entry above a priced one reads "op".
        items += !item->GetNode().IsActiveSelf() ? '-' : item->priceContainer->IsActiveSelf() ? 'p' : 'o';
      }
      shown[index] = items;
    }
    return shown;
  }

  /// The column views that show a column.
  size_t InSight() const {
    // Counts over the list's own views, so it also sees an active view that was never converted
    // and that Shown() would miss.
    return std::ranges::count_if(views->GetItems(),
                                 [](const auto& column) { return column->GetNode().IsActiveSelf(); });
  }

  CoatOfArmImageEditorRequestStream images;
  Ref<ClubsCoatOfArmEditorAssetsManagerList> list;
  Ref<ClubsCoatOfArmEditorAssetsList> views;
  std::map<ClubsCoatOfArmColumnExposer*, int> converted;
};

TEST_F(CoatOfArmEditorColumns, FiveEntriesFillThreeColumnsTheLastHalfEmptyAndNoEntryLeavesNone) {
  std::vector<int> pictures;
  images.Subscribe(owner, [&](const CoatOfArmEditorRequest& request) { pictures.push_back(request.AssetEditor->Id); });
  DismissAssetsAtPositionEvent& convert = views->OnMustConvert;
  // The position counts from the first view in use; adding FirstIndex turns it into the index of
  // the model.
  convert.Connect(owner, [&](ClubsCoatOfArmColumnExposer& column, int position) {
    converted[&column] = position + list->FirstIndex;
  });
  ClubsCoatOfArmColumnExposer* last = nullptr;
  DismissAssetsEvent& lastRow = list->OnLastRepositioned;
  lastRow.Connect(owner, [&](ClubsCoatOfArmColumnExposer& column) { last = &column; });

  // Only a locked entry with a price shows it.
  list->SetAllAssets(ClubsCoatOfArmEditorListController::Columns(
      {Texture(1), Texture(2, 500, CoatOfArmAssetStatus::Locked), Texture(3, 0, CoatOfArmAssetStatus::Locked),
       Texture(4, 500), Texture(5, 250, CoatOfArmAssetStatus::Locked)}));
  Frames(2);
  // Entry 1 is free and 2 is locked at 500, hence "op". Entry 3 is locked without a price and 4 is
  // priced but unlocked, hence "oo". Entry 5 is locked at 250 and has no neighbour, hence "p-".
  EXPECT_THAT(Shown(), ElementsAre(Pair(0, "op"), Pair(1, "oo"), Pair(2, "p-")));
  EXPECT_EQ(InSight(), 3u);
  // Must hold before the lookup below: a null key would be added to `converted`, and Shown() would
  // then read through it.
  ASSERT_TRUE(last);
  EXPECT_EQ(converted[last], 2) << "the last column is told so";
  // Each column's pictures are asked as it is filled, and the column before it again as the next one comes after it.
  EXPECT_THAT(pictures, ElementsAre(1, 2, 1, 2, 3, 4, 3, 4, 5)) << "a picture for each entry of each column filled";

  // `converted` still holds the three columns, so the empty result comes from the views being
  // inactive.
  list->SetAllAssets({});
  Frames(2);
  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_EQ(InSight(), 0u);
}

// Column k, counted from 0, holds the entries firstId + 2k and the one after. For 20 columns from
// 1, column 16 holds 33 and 34, and column 19 holds 39 and 40.
std::vector<CoatOfArmAssetColumn> ColumnsOf(int count, int firstId = 1) {
  std::vector<CoatOfArmAssetPtr> entries;
  for (int id = firstId; id < firstId + 2 * count; ++id) entries.push_back(Texture(id));
  return ClubsCoatOfArmEditorListController::Columns(entries);
}

// Many columns on the six views: scrolled to the end, the views moved from one end to the other show the last columns,
// over a content as wide as all of them; a column taken out there closes its gap, the views after it gliding in turn,
// and the content narrows. New entries then start again at the first column, in the first view.
TEST_F(CoatOfArmEditorColumns, ScrolledColumnsCloseTheGapOfOneTakenOutAndNewEntriesStartAtTheFirst) {
  // The entry whose picture each item asked for last.
  std::map<const Image*, int> pictures;
  // A later request for the same image replaces the earlier one, so the map follows views that are
  // reused for other columns.
  images.Subscribe(
      owner, [&](const CoatOfArmEditorRequest& request) { pictures[&*request.ImageEditor] = request.AssetEditor->Id; });
  // The view that shows the column of this first entry, or the number of views.
  const auto showing = [&](int entry) {
    // The distance from the beginning is the view's place, and 6, the number of views, when none
    // matches.
    const auto& columns = views->GetItems();
    return std::ranges::find_if(columns,
                                [&](const auto& column) {
                                  // A view put away still has its last entry in `pictures`, so
                                  // only active ones count. An image that never asked reads as 0,
                                  // which is no entry's id here.
                                  return column->GetNode().IsActiveSelf() &&
                                         pictures[&*column->allItems[0]->image] == entry;
                                }) -
           columns.begin();
  };
  // Kept before anything scrolls, to compare with the view and place that new entries start from.
  const Ref<ClubsCoatOfArmColumnExposer> first = views->GetItems()[0];
  const Vec2 start = first->ExposedTransform->LocalPosition();

  list->SetAllAssets(ColumnsOf(20));
  Frames(2);
  // Twenty columns of 100 make 2000, although only six views exist.
  EXPECT_EQ(list->scrollRect->content->Size().x, 2000);
  list->scrollRect->SetHorizontalPosition(1);
  Frames(2);
  EXPECT_EQ(views->GetItems().size(), 6u);
  EXPECT_LT(showing(39), 6) << "the last column in sight";
  EXPECT_EQ(showing(1), 6);

  // The seventeenth column, of entries 33 and 34.
  const int position = showing(33);
  // With six views the last place is 5, so a place below 5 leaves at least one view that has to
  // glide into the gap.
  ASSERT_LT(position, 5) << "views come after it";
  // The callback runs one frame at a time, so the movement of the views can be followed between
  // frames.
  const GapClosing closing = DismissAndFollow(*views, position, 60, [this] { Frames(); });
  EXPECT_TRUE(closing.InTurn()) << testing::PrintToString(closing.moves);
  EXPECT_TRUE(closing.closed);
  EXPECT_FALSE(closing.earlierMoved);
  ASSERT_EQ(list->Count(), 19);
  // Index 16 held 33 and 34 before the dismissal; the model after it has moved up by one.
  EXPECT_THAT(Ids(*list->Items[16]), ElementsAre(35, 36));
  EXPECT_EQ(showing(35), position) << "the column after it in its place";
  EXPECT_EQ(showing(33), 6);
  EXPECT_EQ(list->scrollRect->content->Size().x, 1900);

  // Six entries make three columns, and ids from 101 cannot be mistaken for the 1 to 40 shown
  // before.
  std::vector<CoatOfArmAssetPtr> entries;
  for (int id = 101; id < 107; ++id) entries.push_back(Texture(id));
  ShowAssets(entries);
  Frames(2);
  // Scrolling moved views from one end to the other, so the order of the views has to be restored
  // as well as their places.
  EXPECT_EQ(views->GetItems()[0], first);
  EXPECT_EQ(first->ExposedTransform->LocalPosition(), start);
  EXPECT_EQ(showing(101), 0);
  EXPECT_EQ(showing(105), 2);
  EXPECT_EQ(InSight(), 3u);
  // The content was scrolled to its far end; had it stayed there, the three new columns would lie
  // out of the window.
  EXPECT_EQ(list->scrollRect->content->AnchoredPosition().x, 0);
  EXPECT_EQ(list->scrollRect->content->Size().x, 300);
}

/// The draws take the application's random source.
using CoatOfArmEditorState = EngineTest;

TEST_F(CoatOfArmEditorState, PricesLockedChoicesAndDrawsOnlyFromAWholeCatalogue) {
  CoatOfArmEdit copy;
  // These two add up to the whole price: 500 + 300 = 800. The 1000 of _Layer2 is unlocked and adds
  // nothing, the locked colour of _Layer3 costs 0, and the null halves have to be passed over.
  copy["_Layer1"] = {Texture(2, 500, CoatOfArmAssetStatus::Locked), Colour(8, 0, 300, CoatOfArmAssetStatus::Locked)};
  copy["_Layer2"] = {Texture(14, 1000, CoatOfArmAssetStatus::Unlocked), nullptr};
  copy["_Layer3"] = {nullptr, Colour(9, 0, 0, CoatOfArmAssetStatus::Locked)};
  EXPECT_EQ(ClubsCoatOfArmsEditorCoatOfArmController::PriceOf(copy), 800) << "only locked entries are paid for";

  // A draw covers the three layers at once. With empty lists the result is null instead of a
  // partial coat of arms.
  const auto drawn = ClubsCoatOfArmEditorRandomCoatOfArmStream::Draw(Catalogue());
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->size(), 3u);
  EXPECT_FALSE(ClubsCoatOfArmEditorRandomCoatOfArmStream::Draw({})) << "an empty list has nothing to draw from";

  EXPECT_EQ(ClubsCoatOfArmEditorController::GetPosFromSelected("_Layer2"), 1);
  EXPECT_EQ(ClubsCoatOfArmEditorController::GetPosFromSelected("_Layer3"), 2);
  // A name that is not a known layer gives 0, the first position.
  EXPECT_EQ(ClubsCoatOfArmEditorController::GetPosFromSelected("other"), 0);
}

TEST_F(CoatOfArmEditorState, TheWorkingCopyIsTheCoatOfArmsOwnMapAtEveryChange) {
  Node& scene = LoadScene([](Node& root) {
    Container& context = root.Context();
    context.Bind<FakeStream<CoatOfArmPtr, IClubsCoatOfArmEditorEditedClubStream>>();
    context.Bind<FakeStream<std::string, IClubsCoatOfArmEditorAssetsSelectedStream>>();
    context.Bind<FakeStream<std::string, IClubsCoatOfArmEditorSubSelectedStream>>();
    context.Bind<FakeStream<CoatOfArmAssetPtr, IClubsCoatOfArmEditorCurrentAssetsDefaultColorStream>>();
    context.Bind<FakeStream<CoatOfArmAssetPtr, IClubsCoatOfArmEditorAssetsClickedStream>>();
    context.Bind<FakeStream<DrawnCoatOfArmEditPtr, IClubsCoatOfArmEditorRandomCoatOfArmStream>>();
    BindStream<ClubsCoatOfArmEditorSelectedAssetsStream>(context);
  });
  Container& context = scene.Context();
  const GetCoatOfArmAssetsAnswer catalogue = Catalogue();
  const auto coa = MakeCoatOfArm(42, CoatOfArmElems(3));
  // Filled before the coat of arms is pushed, because the stream under test hands out this very
  // map.
  coa->SetTempAssets(CoatOfArmHelpers::GetAssetsFromCoaElems(coa->GetAllOriginElems(), catalogue));
  std::vector<CoatOfArmEditPtr> copies;
  // Subscribed before the first push, so the copy that comes as soon as the inputs are complete is
  // recorded too.
  context.Resolve<IClubsCoatOfArmEditorSelectedAssetsStream>().Subscribe(
      owner, [&](const CoatOfArmEditPtr& copy) { copies.push_back(copy); });
  context.Resolve<FakeStream<CoatOfArmPtr, IClubsCoatOfArmEditorEditedClubStream>>().OnNext(coa);
  context.Resolve<FakeStream<std::string, IClubsCoatOfArmEditorAssetsSelectedStream>>().OnNext("_Layer1");
  context.Resolve<FakeStream<std::string, IClubsCoatOfArmEditorSubSelectedStream>>().OnNext(
      std::string(CoatOfArmHelpers::EditorSubMenuShape));
  context.Resolve<FakeStream<CoatOfArmAssetPtr, IClubsCoatOfArmEditorCurrentAssetsDefaultColorStream>>().OnNext(
      catalogue.Shapes.Colors[0]);
  // With _Layer1 and the shape submenu selected, this tap replaces that layer's texture with 2.
  context.Resolve<FakeStream<CoatOfArmAssetPtr, IClubsCoatOfArmEditorAssetsClickedStream>>().OnNext(
      catalogue.Shapes.Textures[1]);
  // Copied after the tap, so the draw still carries texture 2 in _Layer1 and changes only _Layer2,
  // to 11.
  auto drawn = std::make_shared<CoatOfArmEdit>(coa->GetAllTempAssets());
  (*drawn)["_Layer2"].AssetTexture = catalogue.Patterns.Textures[0];
  context.Resolve<FakeStream<DrawnCoatOfArmEditPtr, IClubsCoatOfArmEditorRandomCoatOfArmStream>>().OnNext(drawn);

  ASSERT_EQ(copies.size(), 3u) << "at once, after the tap and after the draw";
  // Compares addresses: each emission points at the map that the coat of arms holds, not at a copy
  // of it.
  for (const CoatOfArmEditPtr& copy : copies) EXPECT_EQ(copy.get(), &coa->GetAllTempAssets());
  EXPECT_EQ(copies.back()->at("_Layer1").TextureId(), 2);
  EXPECT_EQ(copies.back()->at("_Layer2").TextureId(), 11);
  // The reset lets go of the map without emptying it, so the shared pointer in `copies` still
  // reads texture 2.
  coa->ResetToOrigin();
  EXPECT_EQ(copies.back()->at("_Layer1").TextureId(), 2) << "a holder keeps the map that the editor dropped";
}

class FakeButton final : public Lifetime, public Implements<ui::IBaseButton> {
 public:
  // Ends at the first click after the call, on the same subject that OnClickAsObservable hands
  // out.
  Task<> OnClickAsync(CancellationToken) override { co_await clicks.FirstAsync(); }
  Observable<Unit> OnClickAsObservable() override { return clicks; }
  void SetActive(bool) override {}
  bool Interactable() const override { return interactable; }
  void SetInteractable(bool value) override { interactable = value; }

  Subject<Unit> clicks;
  // Starts as false, so a test that reads true knows that the controller set it.
  bool interactable = false;
};

/// The save call, which answers when the test says.
class FakeSaves final : public Lifetime,
                        public Implements<ICoatOfArmEditorService, ICoatOfArmImageHighRequestSetter,
                                          ICoatOfArmDecreaseClubMaterialHighUseSetter> {
 public:
  Task<Result<GetCoatOfArmAssetsAnswer>> GetCoatOfArmAssets(CancellationToken) override {
    co_return Result<GetCoatOfArmAssetsAnswer>::Ok(Catalogue());
  }
  // Takes its map by value and stays suspended until `answer` fires. A test has to request the
  // save first and fire afterwards, as the wait is only for the next value.
  Task<Result<SaveCoatOfArmAnswer>> SaveCoatOfArms(CoatOfArmEdit coa, CancellationToken) override {
    co_await answer.FirstAsync();
    co_return Result<SaveCoatOfArmAnswer>::Ok({SaveCoatOfArmAnswerStatus::Succes, 500, 1500});
  }
  void SetImageRequest(CoatOfArmImageRequest request) override { draws.push_back(request.IdCoatOfArm); }
  void SetDecreaseId(int64_t id) override { releases.push_back(id); }

  Subject<Unit> answer;
  // The club ids of the pictures asked for and of those released, in the order of the calls.
  std::vector<int64_t> draws, releases;
};

/// The preview and the save button, with the editor's other streams as subjects.
struct EditorSave : EngineTest {
  EditorSave() {
    // The tests compare whole button texts, such as "Save for 500", so the language must not
    // depend on the machine.
    LocalizationManager::Instance().ForceLanguage(LocalizationManager::English);
    LoadScene([this](Node& root) {
      Container& context = root.Context();
      preview = &root.AddChild("Preview").Add<Image>();
      text = &root.AddChild("Text").Add<Text>();
      chip = &root.AddChild("Chip").Add<Image>();
      context.BindInstance(*preview).WithId(kPreview);
      // Text, image and button share one id; their types tell them apart.
      context.BindInstance(*text).WithId(kSaveButton);
      context.BindInstance(*chip).WithId(kSaveButton);
      context.BindInstance(button).As<ui::IBaseButton>().WithId(kSaveButton);
      // One object answers for the three interfaces, so its lists record the calls whichever
      // interface they came through.
      context.BindInstance(calls)
          .As<ICoatOfArmEditorService, ICoatOfArmImageHighRequestSetter, ICoatOfArmDecreaseClubMaterialHighUseSetter>();
      context.BindInstance(overviews).As<IMyClubOverviewSuccessStream>();
      context.BindInstance(edited).As<IClubsCoatOfArmEditorEditedClubStream>();
      context.BindInstance(copies).As<IClubsCoatOfArmEditorSelectedAssetsStream>();
      context.BindInstance(requests).As<IClubsCoatOfArmEditorRequestSaveCoatOfArmStream>();
      context.BindInstance(random).As<IClubsCoatOfArmEditorRandomCoatOfArmStream>();
      context.BindInstance(roles).As<IMyClubMyRoleStream>();
      BindController<ClubsCoatOfArmsEditorCoatOfArmController>(context);
      BindStream<ClubsCoatOfArmEditorSaveAnswerStream>(context);
    });
    // Pushed once the scene is loaded and the controller bound. The id 42 is the club of the coats
    // of arms that the tests make.
    IGetMyClubOverviewAnswer overview;
    overview.Status = MyClubOverviewAnswer::Success;
    overview.Id = 42;
    overviews.OnNext(overview);
  }

  FakeButton button;
  FakeSaves calls;
  SubjectStream<IGetMyClubOverviewAnswer, IMyClubOverviewSuccessStream> overviews;
  SubjectStream<CoatOfArmPtr, IClubsCoatOfArmEditorEditedClubStream> edited;
  SubjectStream<CoatOfArmEditPtr, IClubsCoatOfArmEditorSelectedAssetsStream> copies;
  SubjectStream<CoatOfArmEdit, IClubsCoatOfArmEditorRequestSaveCoatOfArmStream> requests;
  SubjectStream<DrawnCoatOfArmEditPtr, IClubsCoatOfArmEditorRandomCoatOfArmStream> random;
  SubjectStream<Role, IMyClubMyRoleStream> roles;
  // The scene owns these; they are set while the constructor loads it.
  Image* preview = nullptr;
  Text* text = nullptr;
  Image* chip = nullptr;
};

TEST_F(EditorSave, TheButtonSaysWhatTheRoleMayDoAndAtWhatPrice) {
  const auto coa = MakeCoatOfArm(42, CoatOfArmElems(3));
  const GetCoatOfArmAssetsAnswer catalogue = Catalogue();
  coa->SetTempAssets(CoatOfArmHelpers::GetAssetsFromCoaElems(coa->GetAllOriginElems(), catalogue));
  edited.OnNext(coa);
  CoatOfArmEdit free = coa->GetAllTempAssets();
  // Two maps that differ only in the shape: texture 1 is unlocked and free, texture 2 is locked at
  // 500.
  free["_Layer1"].AssetTexture = catalogue.Shapes.Textures[0];
  CoatOfArmEdit paid = free;
  paid["_Layer1"].AssetTexture = catalogue.Shapes.Textures[1];

  struct Case {
    Role role;
    const CoatOfArmEdit* copy;
    std::string text;
    bool enabled;
    bool chipShown;
  };
  // The price decides the chip, and role and price together decide the rest. A president may save
  // either choice; a member may pay for a locked entry but has nothing to do with a free one, so
  // only that row is disabled.
  for (const Case& row : std::vector<Case>{{Role::President, &free, "Save", true, false},
                                           {Role::President, &paid, "Save for 500", true, true},
                                           {Role::Member, &free, "Unlock", false, false},
                                           {Role::Member, &paid, "Unlock for 500", true, true}}) {
    roles.OnNext(row.role);
    // The working copy is replaced first, since the next line hands out the coat of arms' own
    // pointer to it.
    coa->SetTempAssets(*row.copy);
    copies.OnNext(coa->TempAssetsEditor());
    EXPECT_EQ(text->GetText(), row.text);
    EXPECT_EQ(button.interactable, row.enabled) << row.text;
    EXPECT_EQ(chip->GetNode().IsActiveSelf(), row.chipShown) << row.text;
  }
}

TEST_F(EditorSave, ASaveAnsweredAfterTheEditorClosedKeepsWhatItSent) {
  const auto coa = MakeCoatOfArm(42, CoatOfArmElems(3));
  const GetCoatOfArmAssetsAnswer catalogue = Catalogue();
  roles.OnNext(Role::President);
  edited.OnNext(coa);
  CoatOfArmEdit chosen = CoatOfArmHelpers::GetAssetsFromCoaElems(coa->GetAllOriginElems(), catalogue);
  // Texture 2 and colour 0x123456 are the marks looked for after the answer; the elements made
  // above carry neither.
  chosen["_Layer1"].AssetTexture = catalogue.Shapes.Textures[1];
  chosen["_Layer1"].AssetColor = catalogue.Shapes.Colors[0];
  coa->SetTempAssets(chosen);
  // Starts the save, which now waits inside FakeSaves for `answer`.
  requests.OnNext(chosen);
  // The back key closes the editor while the call runs.
  coa->ResetToOrigin();
  calls.answer.OnNext();
  // Gives the resumed call time to store its result.
  Frames(2);
  // The elements are indexed below, so their number has to be right first.
  ASSERT_EQ(coa->GetAllOriginElems().size(), 3u);
  // The temporary map was already dropped when the answer came, so these values can only come from
  // what the request carried.
  EXPECT_EQ(coa->GetAllOriginElems()[0].TextureId, 2);
  EXPECT_EQ(coa->GetAllOriginElems()[0].RgbCode, 0x123456);
  // Storing the result must not bring back a temporary map, which would count as an open editor.
  EXPECT_FALSE(coa->GetAllTempAssets().size()) << "the editor stays closed";
}

}  // namespace
}  // namespace zedivi::clubs::editor

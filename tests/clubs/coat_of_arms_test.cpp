#include <limits>
#include <optional>
#include <tuple>

#include "clubs/club_services.h"
#include "clubs/coat_of_arms/coat_of_arm_asset_manager.h"
#include "clubs/coat_of_arms/coat_of_arm_fetch.h"
#include "clubs/coat_of_arms/coat_of_arm_installer.h"
#include "clubs/coat_of_arms/coat_of_arm_material.h"
#include "clubs/coat_of_arms/known_coat_of_arms.h"
#include "clubs/records/coat_of_arm.h"
#include "engine/canvas/screen.h"
#include "engine/heap_count.h"
#include "engine/io/http.h"
#include "engine/io/json.h"
#include "engine/io/text.h"
#include "foundation/config/config_asset.h"
#include "standin/stand_in.h"
#include "standin/world.h"
#include "support/engine_test.h"
#include "web/transport/observable_http.h"

namespace zedivi::clubs {
namespace {

using testing::_;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// A square picture of `size` pixels, white where `on` says so.
Sprite Mask(int size, const Function<bool(int x, int y)>& on) {
  // Pixels that `on` refuses stay as the bitmap starts, which the tests read as clear.
  Bitmap bitmap(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (!on(x, y)) continue;
      uint8_t* pixel = bitmap.At(x, y);
      // White in the four channels, so a tinted layer shows exactly its tint.
      pixel[0] = pixel[1] = pixel[2] = pixel[3] = 255;
    }
  }
  return Sprite::FromBitmap(std::move(bitmap));
}

// Compared by value and printable, so a failed check names the colours.
struct Rgba {
  int r, g, b, a;
  bool operator==(const Rgba&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << '(' << c.r << ',' << c.g << ',' << c.b << ',' << c.a << ')';
  }
};

Rgba PixelOf(const Sprite& sprite, int x, int y) {
  const Bitmap bitmap = sprite.ReadPixels();
  const uint8_t* pixel = bitmap.At(x, y);
  // The colour of a fully transparent pixel is not seen, so it is dropped; any such pixel then
  // equals kClear.
  if (pixel[3] == 0) return {0, 0, 0, 0};
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kInk{0, 0, 0, 255};
constexpr Rgba kClear{0, 0, 0, 0};

using CoatOfArmPictures = EngineTest;

TEST(CoatOfArmCompositor, TintsLayersClipsThemToTheShapeAndLaysTheBorderOver) {
  // The masks are 4 pixels wide, so a quarter in an offset or a scale is exactly one pixel.
  const Sprite leftHalf = Mask(4, [](int x, int) { return x < 2; });
  const Sprite full = Mask(4, [](int, int) { return true; });
  const Sprite firstColumn = Mask(4, [](int x, int) { return x == 0; });
  const Sprite topRow = Mask(4, [](int, int y) { return y == 0; });
  const Sprite secondColumn = Mask(4, [](int x, int) { return x == 1; });
  // `set` changes a material whose first layer is already tinted red, and `row` is what the four
  // pixels of one line must then be.
  struct Case {
    const char* name;
    Function<void(CoatOfArmMaterial&)> set;
    std::vector<Rgba> row;
  };
  const Case cases[] = {
      {"a tinted shape",
       [&](CoatOfArmMaterial& m) { m.SetTexture("_Layer1", leftHalf); },
       {kRed, kRed, kClear, kClear}},
      {"a pattern over it, unclipped",
       [&](CoatOfArmMaterial& m) {
         // Without the container flag the full pattern also covers the right half, where the shape
         // has nothing.
         m.SetTexture("_Layer1", leftHalf);
         m.SetTexture("_Layer2", full);
         m.SetColor("_Layer2Color", Color::Hex(0x0000FF));
       },
       {kBlue, kBlue, kBlue, kBlue}},
      {"clipped to the shape",
       [&](CoatOfArmMaterial& m) {
         m.SetTexture("_Layer1", leftHalf);
         // The flag on the first layer cuts the layers over it to its shape: the same blue pattern
         // now ends after two pixels.
         m.SetInt("_Layer1IsContainer", 1);
         m.SetTexture("_Layer2", full);
         m.SetColor("_Layer2Color", Color::Hex(0x0000FF));
       },
       {kBlue, kBlue, kClear, kClear}},
      {"moved by its offset",
       [&](CoatOfArmMaterial& m) {
         m.SetTexture("_Layer1", secondColumn);
         // The offset is added to the place that is read: -0.25 of 4 pixels is -1, so pixel 2
         // reads the mask's column 1 and the white column appears one further right.
         m.SetTextureOffset("_Layer1", {-0.25f, 0});
       },
       {kClear, kClear, kRed, kClear}},
      {"stretched by its scale",
       [&](CoatOfArmMaterial& m) {
         m.SetTexture("_Layer1", leftHalf);
         // The four pixels read only the first quarter of the mask, its column 0, which is white,
         // so the whole row turns red.
         m.SetTextureScale("_Layer1", {0.25f, 1});
       },
       {kRed, kRed, kRed, kRed}},
      {"the border over all",
       [&](CoatOfArmMaterial& m) {
         m.SetTexture("_Layer1", leftHalf);
         m.SetTexture("_Layer3", full);
         m.SetColor("_Layer3Color", Color::Hex(0x0000FF));
         // The border's only column is laid over the blue third layer, which leaves ink first and
         // then blue.
         m.SetTexture("_LayerBorder", firstColumn);
         m.SetColor("_LayerBorderColor", kBlack);
       },
       {kInk, kBlue, kBlue, kBlue}},
  };
  for (const Case& each : cases) {
    // A new material for each case, so no layer is left over from the case before.
    CoatOfArmMaterial material;
    material.SetColor("_Layer1Color", Color::Hex(0xFF0000));
    each.set(material);
    material.Apply();
    std::vector<Rgba> row;
    // These masks are alike in each row, apart from topRow, which is not used here, so row 1
    // stands for the picture.
    for (int x = 0; x < 4; ++x) row.push_back(PixelOf(material.Picture(), x, 1));
    EXPECT_EQ(row, each.row) << each.name;
  }

  // Scales count from the bottom, as texture coordinates do: half the height shows the lower half of the mask.
  CoatOfArmMaterial material;
  material.SetTexture("_Layer1", topRow);
  // Counted from the bottom, the picture's top row reads the mask's third row, which is clear.
  // Counted from the top it would read the white first row.
  material.SetTextureScale("_Layer1", {1, 0.5f});
  material.Apply();
  EXPECT_EQ(PixelOf(material.Picture(), 0, 0), kClear);
}

TEST(CoatOfArmCompositor, MaterialsOfOneShaderReadEachTextureOnceWhileOneOfThemHoldsIt) {
  const Sprite leftHalf = Mask(64, [](int x, int) { return x < 32; });
  const Sprite full = Mask(64, [](int, int) { return true; });
  // The shader owns the table of texture pixels that its materials share.
  const auto shader = std::make_shared<CoatOfArmShader>();
  // Valid to the end of the test, since `shader` outlives the inner block that the materials live
  // in.
  CoatOfArmLayerPixels* const pixels = &shader->Pixels();
  {
    std::vector<CoatOfArmMaterial> materials(3, CoatOfArmMaterial({}, shader));
    // Starts after the materials are made, so their own memory is not counted. One texture is 64 *
    // 64 * 4 = 16,384 bytes; the limit of two lets one pass with some overhead and stops three,
    // which need 49,152.
    const HeapCount count;
    for (CoatOfArmMaterial& material : materials) {
      material.SetColor("_Layer1Color", Color::Hex(0xFF0000));
      material.SetTexture("_Layer1", leftHalf);
    }
    // One texture's pixels, 16 kB, and not three.
    if (HeapCount::kCounts) EXPECT_LT(count.Bytes(), 2 * 64 * 64 * 4);
    // Only the third material changes its texture; the other two must keep drawing the left half.
    materials[2].SetTexture("_Layer1", full);
    for (CoatOfArmMaterial& material : materials) material.Apply();
    EXPECT_EQ(PixelOf(materials[0].Picture(), 10, 1), kRed);
    // Pixel 40 lies in the right half: clear with the left-half mask, red with the full one, which
    // tells the materials apart.
    EXPECT_EQ(PixelOf(materials[1].Picture(), 40, 1), kClear);
    EXPECT_EQ(PixelOf(materials[2].Picture(), 40, 1), kRed) << "a material's other texture is its own";
    EXPECT_FALSE(pixels->Hold(Sprite())) << "no picture, no pixels";

    // A copy holds them too, and a material moved into another gives up what that one held.
    std::optional<CoatOfArmMaterial> copy(materials[0]);
    // From here only `copy` holds the left half: this assignment drops it from the first material,
    // and the next line overwrites the second one with the material that holds the full mask.
    materials[0] = CoatOfArmMaterial({}, shader);
    materials[1] = std::move(materials[2]);
    ASSERT_TRUE(pixels->Find(leftHalf.Id())) << "the copy still holds the left half";
    copy.reset();
    EXPECT_FALSE(pixels->Find(leftHalf.Id())) << "the left half goes with the last layer that holds it";
    // The second material took this texture over by the move, so it must survive the release of
    // the other.
    EXPECT_TRUE(pixels->Find(full.Id()));
  }
  EXPECT_FALSE(pixels->Find(full.Id())) << "the pixels go with the last material that holds them";
}

TEST(CoatOfArmCompositor, OffsetsAndScalesOutOfAnyRangeTakeTheNearestEdge) {
  // The server's "ox" of 1e10 once made a pixel's place overflow an int; 1e39 reads as an infinite float, and an
  // infinite offset over an infinite scale is no number.
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  const Sprite leftHalf = Mask(4, [](int x, int) { return x < 2; });
  // Pixel 3 is read, which is clear when nothing is moved. Far to the right it stays clear,
  // through a huge offset or a huge scale alike. Far to the left, and for a value that is no
  // number, it takes column 0 and turns red.
  const std::tuple<Vec2, Vec2, Rgba> cases[] = {{{1e10f, 0}, {1, 1}, kClear},
                                                {{-1e10f, 0}, {1, 1}, kRed},
                                                {{0, 0}, {3e38f, 1}, kClear},
                                                {{kInfinity, 0}, {-kInfinity, 1}, kRed}};
  for (const auto& [offset, scale, colour] : cases) {
    CoatOfArmMaterial material;
    material.SetColor("_Layer1Color", Color::Hex(0xFF0000));
    material.SetTexture("_Layer1", leftHalf);
    material.SetTextureOffset("_Layer1", offset);
    material.SetTextureScale("_Layer1", scale);
    material.Apply();
    EXPECT_EQ(PixelOf(material.Picture(), 3, 1), colour) << offset.x << ' ' << scale.x;
  }
}

TEST_F(CoatOfArmPictures, ComposedOnlyWhenALayerChangedAndFollowedByEveryImageShowingIt) {
  const Sprite shape = Mask(4, [](int, int) { return true; });
  CoatOfArmMaterial material;
  Node& root = LoadScene();
  auto& first = root.AddChild("first").Add<Image>();
  auto& second = root.AddChild("second").Add<Image>();
  material.SetTexture("_Layer1", shape);
  material.ShowIn(first);
  material.ShowIn(second);
  // A handle that does not keep the picture alive; the last check of this test relies on that.
  const Sprite shown = material.Picture();
  // The same texture once more is no change, so Apply must leave the picture as it is and not
  // compose an equal one.
  material.SetTexture("_Layer1", shape);
  material.Apply();
  EXPECT_EQ(material.Picture(), shown);

  // Takes the second image away from the material, which is not told about it.
  second.SetSprite(shape);
  // A real change: a new picture is composed and the image that still shows the old one is given
  // the new.
  material.SetColor("_Layer1Color", Color::Hex(0x0000FF));
  material.Apply();
  EXPECT_EQ(first.GetSprite(), material.Picture());
  EXPECT_EQ(PixelOf(first.GetSprite(), 0, 0), kBlue);
  EXPECT_EQ(second.GetSprite(), shape) << "an image given another picture no longer follows";
  EXPECT_FALSE(shown) << "the picture that nothing shows is freed";
}

TEST(KnownCoatsOfArms, AClubKeepsItsFirstObjectWhichLaterPublicationsUpdate) {
  // The texture id serves as a mark that tells one publication of a club from another.
  const auto coat = [](int64_t club, int texture) {
    CoatOfArm::CoatOfArmElem elem;
    elem.TextureId = texture;
    return MakeCoatOfArm(club, CoatOfArmElems{elem});
  };
  const auto texture = [](const CoatOfArmPtr& coat) { return coat->GetAllElems().at(0).TextureId; };
  KnownCoatOfArms known;
  const auto seven = coat(7, 1);
  Lifetime owner;
  std::vector<int> updated;
  // Added before the first merge, so the single update counted below also shows that being added
  // to the list is not an update.
  seven->AddUpdateListener(owner, [&] { updated.push_back(7); });
  known.Merge({seven, coat(8, 2)});
  // Club 7 is known and takes over texture 3. Club 9 is not known when this publication starts, so
  // its two entries are both appended, which makes four.
  known.Merge({coat(7, 3), coat(9, 4), coat(9, 5)});

  // A reference to the live list; the merge further down is seen through it too.
  const CoatOfArmList& list = known.List();
  ASSERT_EQ(list.size(), 4u);
  // Compares pointers: the first object stays in the list, and only its content is replaced.
  EXPECT_EQ(list[0], seven);
  EXPECT_EQ(texture(seven), 3);
  EXPECT_EQ(updated.size(), 1u);
  EXPECT_EQ(list[2]->ClubId(), 9);
  EXPECT_EQ(list[3]->ClubId(), 9) << "a club twice in one publication is appended twice";
  // Of two entries of a club, the lookup gives the one added first.
  EXPECT_EQ(known.FirstOf(9), list[2]);
  EXPECT_EQ(known.FirstOf(10), nullptr);

  // The n-th publication of a club in one array updates its n-th entry, in the list's order; the rest is appended.
  list[2]->AddUpdateListener(owner, [&] { updated.push_back(92); });
  // 92 and 93 mark the two entries of club 9, which share one club id, by their places 2 and 3.
  list[3]->AddUpdateListener(owner, [&] { updated.push_back(93); });
  updated.clear();
  // The first 9 updates entry 2 and the second updates entry 3; the third finds no entry left and
  // is appended. So are club 10 and the second 7, while the null is skipped: 4 + 3 = 7 entries.
  known.Merge({coat(9, 6), coat(10, 7), coat(9, 8), nullptr, coat(9, 9), coat(7, 10), coat(7, 11)});
  ASSERT_EQ(list.size(), 7u);
  // Listeners run in the order of the list: club 7 comes first although its record stands after
  // those of club 9 in the publication.
  EXPECT_THAT(updated, ElementsAre(7, 92, 93));
  EXPECT_EQ(texture(list[2]), 6);
  EXPECT_EQ(texture(list[3]), 8);
  EXPECT_EQ(texture(seven), 10);
  EXPECT_EQ(texture(list[4]), 7);
  EXPECT_EQ(texture(list[5]), 9);
  EXPECT_EQ(texture(list[6]), 11);
  // The appended second entry of club 7 does not take the place of the first in the index.
  EXPECT_EQ(known.FirstOf(7), seven);
  EXPECT_EQ(known.FirstOf(10), list[4]);
}

TEST_F(CoatOfArmPictures, PackNamesFollowTheScreenAndVersionsAreNumbers) {
  TheScreen().Resize({1280, 720});
  // A high pack's name carries the variant of the screen; an editor pack's name has none.
  EXPECT_EQ(CoatOfArmHelpers::GetPackIdBundleName(7, CoatOfArmBundleType::High), "pack7high.sd");
  EXPECT_EQ(CoatOfArmHelpers::GetPackIdBundleName(7, CoatOfArmBundleType::Editor), "pack7editor");
  // 1080 by 1920 is "hd" in either orientation, while 1080 by 1800 still falls to "sd".
  for (const auto& [pixels, variant] : std::vector<std::pair<PictureSize, std::string>>{
           {{1080, 1920}, "hd"}, {{1080, 1800}, "sd"}, {{1920, 1080}, "hd"}}) {
    TheScreen().Resize(pixels);
    EXPECT_EQ(CoatOfArmHelpers::GetVariant(), variant);
  }
  TheScreen().Resize({1280, 720});
  EXPECT_EQ(CoatOfArmHelpers::ParseVersion("12"), 12u);
  // Letters, nothing, trailing letters, a sign and a leading space are refused. 4294967296 is
  // 2^32, one more than an unsigned number of 32 bits holds.
  for (const char* bad : {"abc", "", "12a", "-1", "4294967296", " 1"}) {
    EXPECT_FALSE(CoatOfArmHelpers::ParseVersion(bad)) << bad;
  }
}

TEST(CoatOfArmAssetManager, ATextureIsUnloadedAtTheEndOfTheWindowInWhichItsUsesFallToNothing) {
  CoatOfArmPackTexture twelve{"12", Mask(2, [](int, int) { return true; }), {}};
  // NbUse is a change in the window's entries and a sum in the table: 1 + 1 - 1 leaves one use, so
  // the texture stays.
  auto table = CoatOfArmAssetManagerController::HandleUnloadTexture({}, {{twelve, 1}, {twelve, 1}, {twelve, -1}});
  ASSERT_EQ(table.count("12"), 1u);
  EXPECT_EQ(table.at("12").NbUse, 1);
  // The table of the last window is carried in. 1 - 1 is 0, and the entry is taken out instead of
  // staying with no use.
  table = CoatOfArmAssetManagerController::HandleUnloadTexture(table, {{twelve, -1}});
  EXPECT_THAT(table, IsEmpty());
}

/// Answers the coats of arms of the clubs that it knows, and remembers each batch.
class FakeClubs final : public Lifetime, public Implements<IClubsCoatOfArmService> {
 public:
  // Calls back before it returns, so whatever the service does with an answer has happened by the
  // time the batch can be seen in `batches`.
  void GetClubsCoatOfArm(const std::vector<int64_t>& clubIds,
                         web::AnswerCallback<GetClubsCoatOfArmAnswer> callback) override {
    batches.push_back(clubIds);
    GetClubsCoatOfArmAnswer answer;
    for (int64_t id : clubIds) {
      // A club without an entry is left out of the answer; the batch still records that it was
      // asked for.
      if (const auto found = coats.find(id); found != coats.end()) {
        answer.List.push_back(MakeCoatOfArm(id, found->second));
      }
    }
    callback(answer);
  }

  std::map<int64_t, CoatOfArmElems> coats;
  std::vector<std::vector<int64_t>> batches;
};

/// The service of one scene, against the stand-in's packs.
struct CoatOfArms : EngineTest {
  CoatOfArms() {
    // A size of the "sd" variant, set before the service is built, so the pack names in the tests
    // end in ".sd".
    TheScreen().Resize({1280, 720});
    MainConfig().SetString("AssetsAdress", server.UrlOf("/assets/"));
    Scenes().BuildProject([&](Node& root) {
      Container& context = root.Context();
      context.BindInstance<AbstractConfigAsset>(MainConfig());
      context.Bind<web::ObservableEngineWebRequestAssetBundleService>().WithoutSelf();
      context.BindInstance(clubs).As<IClubsCoatOfArmService>();
      CoatOfArmInstallerSO{}.InstallBindings(context);
      ClubsCoatOfArmSceneInstallerSO::InstallBindings(context);
    });
    scene = &LoadScene();
  }

  template <class T>
  T& Get() {
    // Resolves from the project's container, where the installers put the service, not from the
    // scene's.
    return Scenes().Project().Resolve<T>();
  }

  /// The shape of pack 1 and the star of pack 1, tinted; the pattern of pack 2.
  static CoatOfArmElems Elems(int pattern = 13) {
    CoatOfArmElems elems(3);
    elems[0] = {.TextureId = 1, .RgbCode = 0x126342, .IsContainer = true, .PackId = 1};
    // With 0 the layer has neither a texture nor a pack, so the coat of arms no longer needs pack
    // 2.
    elems[1] = {.TextureId = pattern, .RgbCode = 0xF4C35A, .PackId = pattern == 0 ? 0 : 2};
    elems[2] = {.TextureId = 21, .RgbCode = 0xFFFBF0, .PackId = 1};
    return elems;
  }

  // Each call makes a new record, so publishing a club again goes the way of an update.
  void Publish(int64_t club, CoatOfArmElems elems = Elems()) {
    Get<ICoatOfArmReceiveCoatOfArmSetter>().SetCoatOfArm({MakeCoatOfArm(club, std::move(elems))});
  }

  // Adds an image and asks for its picture at once. High and low requests go to setters of their
  // own and need releases of their own.
  Image& Show(int64_t club, bool high = true) {
    auto& image = scene->AddChild("CoatOfArm" + std::to_string(club)).Add<Image>();
    if (high) {
      Get<ICoatOfArmImageHighRequestSetter>().SetImageRequest({image, club});
    } else {
      Get<ICoatOfArmImageLowRequestSetter>().SetImageRequest({image, club});
    }
    return image;
  }

  // Null when the club has no active material of that quality. A test may read through it only
  // after a request, and no longer after the last release.
  CoatOfArmMaterialPoolElem* Material(int64_t club, CoatOfArmBundleType quality = CoatOfArmBundleType::High) {
    for (CoatOfArmMaterialPoolElem* elem : Get<ICoatOfArmAllActiveMaterialStream>().Current()) {
      if (elem->ClubId() == club && elem->QualityRes() == quality) return elem;
    }
    return nullptr;
  }

  /// The paths of the pack downloads, in order.
  std::vector<std::string> Downloads() const {
    std::vector<std::string> paths;
    for (const auto& call : server.Calls()) {
      // "/assets/coa/" has 12 characters, so what is left starts with the version, as in
      // "1/Android/pack1low.sd".
      if (call.path.starts_with("/assets/coa/")) paths.push_back(call.path.substr(12));
    }
    return paths;
  }

  void Version(std::string version) { Get<ICoatOfArmAssetsVersionSetter>().SetCoatOfArmAssetsVersion(version); }

  standin::StandIn server{host};
  FakeClubs clubs;
  Node* scene = nullptr;
};

TEST_F(CoatOfArms, TheVersionsPacksOfKnownCoatsOfArmsDrawEveryImageAndANewVersionDrawsThemAgain) {
  Version("1");
  Publish(7);
  Image& image = Show(7);
  // The null check comes first, so the wait also covers the time before a material is active.
  ASSERT_TRUE(RunUntil([&] { return Material(7) && Material(7)->IsComplete(); }));
  // The manifest comes first, then each pack in both qualities, although only a high image was
  // asked for. Pack 1 is fetched once though two layers use it.
  EXPECT_THAT(Downloads(), ElementsAre("1/Android/Android", "1/Android/pack1high.sd", "1/Android/pack1low.sd",
                                       "1/Android/pack2high.sd", "1/Android/pack2low.sd"));
  const Sprite first = image.GetSprite();
  EXPECT_EQ(first.PixelSize().width, 320);
  EXPECT_EQ(PixelOf(first, 40, 300).a, 0) << "below the shield's point";
  // 0x126342 split into its channels: no shading changes the tint at this place.
  EXPECT_EQ(PixelOf(first, 160, 40), (Rgba{0x12, 0x63, 0x42, 255})) << "the shape's colour";

  // The same version again is no change. The next one is, and after it only paths of version 2 may
  // appear.
  Version("1");
  server.ForgetCalls();
  Version("2");
  // Checked before any frame runs: the material loses its packs within the call.
  EXPECT_FALSE(Material(7)->IsComplete()) << "nothing reads the packs of the old version";
  ASSERT_TRUE(RunUntil([&] { return Material(7)->IsComplete(); }));
  EXPECT_THAT(Downloads(), ElementsAre("2/Android/Android", "2/Android/pack1high.sd", "2/Android/pack1low.sd",
                                       "2/Android/pack2high.sd", "2/Android/pack2low.sd"));
  // The image was not asked for again; the material puts the new picture into it by itself.
  EXPECT_NE(image.GetSprite(), first);
  EXPECT_EQ(PixelOf(image.GetSprite(), 160, 40), (Rgba{0x12, 0x63, 0x42, 255}));
}

/// Club 7's low material, and a release and a new request of it, as a row that scrolls out and back does.
struct ResizedCoatOfArms : CoatOfArms {
  CoatOfArmMaterialPoolElem* Low() { return Material(7, CoatOfArmBundleType::Low); }
  Image& Reshow() {
    // Frees the material's only use, and the time that follows lets the release take effect before
    // the same club is asked for again.
    Get<ICoatOfArmDecreaseClubMaterialLowUseSetter>().SetDecreaseId(7);
    RunFor(1s);
    return Show(7, false);
  }
  void ShowDrawn() {
    Version("1");
    Publish(7);
    Show(7, false);
    ASSERT_TRUE(RunUntil([&] { return Low()->IsComplete(); }));
    // Forgets the first downloads, so a test sees only those that its change of screen brings.
    server.ForgetCalls();
  }
};

TEST_F(ResizedCoatOfArms, IntoTheOtherVariantFetchTheKnownPacksInIt) {
  ShowDrawn();
  TheScreen().Resize({1920, 1080});
  Image& image = Reshow();
  ASSERT_TRUE(RunUntil([&] { return Low()->IsComplete(); }));
  // The manifest is missing from the list on purpose: the version is the same, and only the packs
  // differ between variants.
  EXPECT_THAT(Downloads(), ElementsAre("1/Android/pack1high.hd", "1/Android/pack1low.hd", "1/Android/pack2high.hd",
                                       "1/Android/pack2low.hd"));
  EXPECT_EQ(PixelOf(image.GetSprite(), 80, 20), (Rgba{0x12, 0x63, 0x42, 255}));
  // Back in the first variant, its packs serve again.
  server.ForgetCalls();
  TheScreen().Resize({1280, 720});
  Reshow();
  // No frame is run after the request, so the packs of the first variant must still have been
  // held.
  EXPECT_TRUE(Low()->IsComplete());
  EXPECT_THAT(Downloads(), IsEmpty());
}

TEST_F(ResizedCoatOfArms, BackBeforeTheOtherVariantsPacksCameDrawAgainFromThoseThere) {
  ShowDrawn();
  // Holds back one of the new variant's packs, so the change back comes while the material is
  // waiting.
  server.Command("stall pack1low.hd 4");
  TheScreen().Resize({1440, 2560});
  Reshow();
  RunFor(1s);
  ASSERT_FALSE(Low()->IsComplete());
  TheScreen().Resize({1280, 720});
  // Completed by the change of screen alone, without a new request and without a frame.
  EXPECT_TRUE(Low()->IsComplete());
}

TEST_F(CoatOfArms, AFailedPackIsLoggedWhileTheOthersDrawAndABadVersionChangesNothing) {
  // Pack 2 holds only the pattern, so the shape and the star of club 7 still have their packs.
  server.Command("fail pack2high.sd 4 404");
  Version("1");
  Publish(7);
  Show(7);
  RunFor(10s);
  EXPECT_FALSE(Material(7)->IsComplete()) << "its pattern's pack is missing";
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("pack2high.sd"), testing::HasSubstr("pack2high.sd")));

  // The packs asked for after the failure still come.
  CoatOfArmElems elems = Elems(0);
  // Without a pattern and with a star of pack 3, club 8 needs packs 1 and 3 and not the failed
  // one.
  elems[2] = {.TextureId = 27, .RgbCode = 0xCF2637, .PackId = 3};
  Publish(8, elems);
  Show(8);
  ASSERT_TRUE(RunUntil([&] { return Material(8)->IsComplete(); }));

  server.ForgetCalls();
  // Not a number, so it is logged once and dropped; what is drawn from version 1 stays.
  Version("abc");
  RunFor(5s);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("\"abc\"")));
  EXPECT_THAT(Downloads(), IsEmpty());
  EXPECT_TRUE(Material(8)->IsComplete());
  // A configuration without a version gives an empty one, which is no fault and changes nothing either.
  Version("");
  RunFor(5s);
  EXPECT_THAT(TakeErrors(), IsEmpty());
  EXPECT_THAT(Downloads(), IsEmpty());
  // The refused versions in between must not have replaced the current one, or this would start
  // the downloads again.
  Version("1");
  RunFor(5s);
  EXPECT_THAT(Downloads(), IsEmpty()) << "the version is still 1";
}

TEST_F(CoatOfArms, AStalledManifestIsGivenUpAfterFourTriesAndTheNextVersionTriesAgain) {
  server.Command("stall Android 4");
  Version("1");
  Publish(7);
  Show(7);
  // Long enough for the four tries to run out one after another.
  RunFor(90s);
  EXPECT_EQ(Downloads().size(), 4u);
  // One error is for the request that failed and one for the version that is left without a
  // manifest.
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("1/Android/Android"), testing::HasSubstr("No manifest")));
  // Giving up must not block the service: a new version asks for a manifest of its own.
  Version("2");
  ASSERT_TRUE(RunUntil([&] { return Material(7)->IsComplete(); }));
}

TEST_F(CoatOfArms, AMaterialHoldsEachLayersTextureOnceAndLetsGoOfThoseItNoLongerDraws) {
  Version("1");
  std::map<std::string, int> held;
  Lifetime watching;
  // The stream reports changes, +1 or -1, so the sums are right only if no use is missed: the
  // subscription comes before the first publication.
  Get<ICoatOfArmTextureUseHighStream>().Subscribe(
      watching, [&](const CoatOfArmTextureUse& use) { held[use.Texture.name] += use.NbUse; });
  Publish(7);
  Show(7);
  ASSERT_TRUE(RunUntil([&] { return Material(7) && Material(7)->IsComplete(); }));
  // The shape, the pattern and the star, and the shape's border.
  const std::map<std::string, int> drawn{{"1", 1}, {"13", 1}, {"1a", 1}, {"21", 1}};
  EXPECT_EQ(held, drawn);

  // The record changes only in its pattern. The other textures must stay at 1, not rise to 2 by
  // being taken again.
  Publish(7, Elems(0));
  RunFor(1s);
  EXPECT_EQ(held, (std::map<std::string, int>{{"1", 1}, {"13", 0}, {"1a", 1}, {"21", 1}})) << "the pattern goes";
  Publish(7);
  RunFor(1s);
  EXPECT_EQ(held, drawn) << "and comes back once";

  Get<ICoatOfArmDecreaseClubMaterialHighUseSetter>().SetDecreaseId(7);
  RunFor(1s);
  // Sums of 0 mean that each use taken was given back exactly once; a release too many would show
  // as -1.
  EXPECT_THAT(held, Each(Pair(_, 0))) << "the released material holds nothing";
}

TEST_F(CoatOfArms, ImagesOfOneClubShareOneMaterialUntilTheirLastRelease) {
  Version("1");
  Publish(7);
  Image& first = Show(7);
  Image& second = Show(7);
  Show(7, false);
  ASSERT_TRUE(RunUntil([&] { return Material(7)->IsComplete(); }));
  // Both images hold the same picture, not two equal ones.
  EXPECT_EQ(first.GetSprite(), second.GetSprite());
  auto& high = Scenes().Project().Resolve<MemoryPool<CoatOfArmMaterialPoolElem>>("CoatOfArmPoolHigh");
  auto& low = Scenes().Project().Resolve<MemoryPool<CoatOfArmMaterialPoolElem>>("CoatOfArmPoolLow");
  // Two high requests took one material, and the low request took one from a pool of its own.
  // After the releases below the pools hold 3 and 20 again.
  EXPECT_EQ(high.NumInactive(), 2);
  EXPECT_EQ(low.NumInactive(), 19);

  // The first of two releases only lowers the count; the second image still needs the material.
  Get<ICoatOfArmDecreaseClubMaterialHighUseSetter>().SetDecreaseId(7);
  EXPECT_TRUE(Material(7)->IsComplete());
  Get<ICoatOfArmDecreaseClubMaterialHighUseSetter>().SetDecreaseId(7);
  Get<ICoatOfArmDecreaseClubMaterialLowUseSetter>().SetDecreaseId(7);
  EXPECT_THAT(Get<ICoatOfArmAllActiveMaterialStream>().Current(), IsEmpty());
  EXPECT_EQ(high.NumInactive(), 3);
  EXPECT_EQ(low.NumInactive(), 20);
  // A release without a use is logged and must not push the count below zero or put a material
  // into the pool twice.
  Get<ICoatOfArmDecreaseClubMaterialHighUseSetter>().SetDecreaseId(7);
  EXPECT_THAT(TakeErrors(), ElementsAre("Impossible to decrease use coat of arm pool high res with club id 7"));

  // A material taken again for another club never shows the club before.
  Image& other = Show(9);
  // Club 9 is not known, so a picture one pixel wide stands in, where a reused material could
  // still show club 7.
  EXPECT_EQ(other.GetSprite().PixelSize().width, 1);
}

TEST_F(CoatOfArms, AMaterialTakenAgainFromThePoolDrawsFromThePacksThatCameWhileItWasPooled) {
  Version("1");
  CoatOfArmElems third = Elems(0);
  // Club 8 draws from pack 3 alone, so packs 1 and 2 are not fetched until club 7 is published.
  third[0] = {.TextureId = 6, .RgbCode = 0x126342, .IsContainer = true, .PackId = 3};
  third[2] = {.TextureId = 27, .RgbCode = 0xCF2637, .PackId = 3};
  Publish(8, third);
  Show(8);
  ASSERT_TRUE(RunUntil([&] { return Material(8) && Material(8)->IsComplete(); }));
  Get<ICoatOfArmDecreaseClubMaterialHighUseSetter>().SetDecreaseId(8);

  // The packs of club 7 come while no image shows a coat of arms; the material pooled last is the one taken next.
  Publish(7);
  // Seven downloads: the manifest, pack 3 in two qualities, and packs 1 and 2 in two qualities
  // each.
  ASSERT_TRUE(RunUntil([&] { return Downloads().size() == 7; }));
  // A request counts as soon as it is sent; this gives the packs time to arrive while the material
  // lies in the pool.
  RunFor(1s);
  Image& image = Show(7);
  ASSERT_TRUE(RunUntil([&] { return Material(7)->IsComplete(); }));
  EXPECT_EQ(PixelOf(image.GetSprite(), 160, 40), (Rgba{0x12, 0x63, 0x42, 255})) << "the shape of pack 1";
}

TEST_F(CoatOfArms, UnknownClubsAreFetchedInOneCallAWindowOnceAnyCoatOfArmsIsKnown) {
  clubs.coats[5] = Elems();
  Show(4);
  // Longer than the window in which requests are gathered, so a call would have been seen.
  RunFor(3s);
  EXPECT_THAT(clubs.batches, IsEmpty()) << "nothing is known in the scene yet";

  Version("1");
  Publish(7);
  Show(5, false);
  Show(5, false);
  Show(7, false);
  Show(6, false);
  Show(9);
  RunFor(1s);
  // High and low requests share the batch, in the order they were made, and a club asked for twice
  // stands in it twice. Club 7 is known and left out, and club 4 was asked for before any coat of
  // arms was known.
  EXPECT_THAT(clubs.batches, ElementsAre(ElementsAre(5, 5, 6, 9)));
  ASSERT_TRUE(RunUntil([&] { return Material(5, CoatOfArmBundleType::Low)->IsComplete(); }));
  // The answer had nothing for club 6, so its material stays active but without a record.
  EXPECT_FALSE(Material(6, CoatOfArmBundleType::Low)->IsInit());
}

// A ranking scrolled through thousands of clubs: each new coat of arms adds to the known list, and the images in sight
// wait for theirs. Each emission of the list costs what it adds, not what the list holds.
TEST_F(CoatOfArms, ThousandsOfKnownClubsBindTheirImagesAndAWaitingImageBindsAtItsClubsPublication) {
  Version("1");
  constexpr int kClubs = 2'000;
  // Ten images that wait through the 2,000 publications below, for clubs 2,001 to 2,010.
  for (int club = kClubs + 1; club <= kClubs + 10; ++club) Show(club, false);
  for (int club = 1; club <= kClubs; ++club) {
    Publish(club);
    // Twenty clubs, 100 to 2,000, each shown right after its own publication.
    if (club % 100 == 0) Show(club, false);
  }
  // The twenty shown in one frame are bound as each is asked for.
  EXPECT_TRUE(Material(100, CoatOfArmBundleType::Low)->IsInit());
  EXPECT_TRUE(Material(kClubs, CoatOfArmBundleType::Low)->IsInit());
  // The publications of other clubs must not bind a waiting image.
  EXPECT_FALSE(Material(kClubs + 1, CoatOfArmBundleType::Low)->IsInit()) << "not known yet";

  // Published later, an image waiting for its club binds then; what is known is not fetched.
  Publish(kClubs + 1);
  ASSERT_TRUE(RunUntil([&] { return Material(kClubs + 1, CoatOfArmBundleType::Low)->IsComplete(); }));
  Show(500, false);
  Show(kClubs + 20, false);
  RunFor(1s);
  // Club 500 is known. The clubs still waiting were asked for before any coat of arms was known
  // and, like club 4 in the test above, are not in the batch.
  EXPECT_THAT(clubs.batches, ElementsAre(ElementsAre(kClubs + 20)));
}

// An image whose club is known shows its finished coat of arms when its request returns, however many are asked for
// in one frame; the batch that the fetch brings draws every image that it answers as it comes.
TEST_F(CoatOfArms, AKnownClubIsDrawnWhenItsRequestReturnsAndABatchAsItsAnswerComes) {
  Version("1");
  Publish(1);
  Show(1, false);
  // Brings in the packs that the other clubs use as well, so from here on nothing has to be
  // downloaded before a picture is drawn.
  ASSERT_TRUE(RunUntil([&] { return Material(1, CoatOfArmBundleType::Low)->IsComplete(); }));
  // Asks for more than a finished material: the image has to hold that material's current picture.
  const auto shows = [&](int64_t club, const Image& image) {
    CoatOfArmMaterialPoolElem* elem = Material(club, CoatOfArmBundleType::Low);
    return elem && elem->IsComplete() && image.GetSprite() == elem->MaterialPool().Picture();
  };
  for (const int64_t club : {2, 3, 4}) Publish(club);
  // No frame runs between the request and the check, so the drawing has to happen inside the
  // request.
  for (const int64_t club : {2, 3, 4}) EXPECT_TRUE(shows(club, Show(club, false))) << club;

  // Out of numerical order, so a result that depended on sorted ids would show.
  const std::vector<int64_t> fetched = {8, 6, 7, 5};
  std::vector<Image*> images;
  for (const int64_t club : fetched) {
    clubs.coats[club] = Elems();
    images.push_back(&Show(club, false));
  }
  // Stops as soon as the batch is recorded. The fake answers within the same call, so the pictures
  // are checked without running another frame.
  ASSERT_TRUE(RunUntil([&] { return !clubs.batches.empty(); }));
  for (size_t i = 0; i < fetched.size(); ++i) EXPECT_TRUE(shows(fetched[i], *images[i])) << fetched[i];
}

// Every publication hands out the one known list again, with what it added, and every change the one pack list.
TEST_F(CoatOfArms, EachChangeHandsOutTheSameKnownListAndPackList) {
  std::vector<KnownCoatOfArmListPtr> emitted;
  Lifetime life;
  Get<ICoatOfArmAllCoatOfArmStream>().Subscribe(life,
                                                [&](const KnownCoatOfArmListPtr& list) { emitted.push_back(list); });
  Publish(1);
  Publish(2);
  ASSERT_EQ(emitted.size(), 2u);
  // Compares pointers. An earlier emission therefore sees later clubs too, and a subscriber that
  // needs the old state has to copy it.
  EXPECT_EQ(emitted[0], emitted[1]);
  EXPECT_EQ(emitted[1]->size(), 2u);
  // So does the list of downloaded packs, at each change.
  std::vector<CoatOfArmBundlesPtr> packs;
  Get<ICoatOfArmAssetsBundlesStream>().Subscribe(life, [&](const CoatOfArmBundlesPtr& list) { packs.push_back(list); });
  // Clearing counts as a change and hands out the same pointer again, not a new empty list.
  Get<ICoatOfArmAssetsBundlesStream>().Clear();
  ASSERT_EQ(packs.size(), 2u);
  EXPECT_EQ(packs[0], packs[1]);
}

TEST_F(CoatOfArms, AKnownCoatOfArmsCostsItsRecordAndOneIndexEntry) {
  if (!HeapCount::kCounts) GTEST_SKIP() << "Only the sanitizers' allocator counts";
  Version("1");
  // One club is shown and published before the count starts, so what the service sets up once does
  // not weigh on the cost of a club.
  Show(1, false);
  Publish(1);
  RunFor(1s);
  // As the fetch brings them: fifty a call, each read from its answer.
  constexpr int kClubs = 5'000, kBatch = 50;
  const HeapCount count;
  for (int first = 2; first < kClubs + 2; first += kBatch) {
    Json answer = Json::Array();
    // Written to JSON and read back, so the records are built as they are from an answer. The JSON
    // goes at the end of each turn, and only what the service keeps remains.
    for (int club = first; club < first + kBatch; ++club) answer.Append(ToJson(CoatOfArm(club, Elems())));
    Get<ICoatOfArmReceiveCoatOfArmSetter>().SetCoatOfArm(FromJson<CoatOfArmList>(answer));
  }
  // The record with its three layers in place and its count of holders, 152 bytes, and its place in the list and in
  // the one index by club, with their room to grow: 172 bytes, where a count in a block beside the record and a pointer
  // to both made it 198, a list's header beside the layers 214, a list of clubs grown by doubling 221, and a set of the
  // fetch and a map of each pool 363. A club is one block: the layers in a block of their own cost the allocator's
  // header and rounding again.
  EXPECT_LE(count.Bytes() / kClubs, 176);
  // 5,500 blocks for 5,000 clubs: one for each, and 500 to spare for the list and the index as
  // they grow.
  EXPECT_LE(count.Blocks(), kClubs * 11 / 10) << "two blocks a club made it 10,106";
  EXPECT_EQ(Get<ICoatOfArmAllCoatOfArmStream>().FirstOf(kClubs)->ClubId(), kClubs);
}

TEST_F(CoatOfArms, ALaterOnlineScenesServiceStartsFromTheLastVersionGiven) {
  Version("1");
  // Waits until the first service has acted on the version before its calls are forgotten.
  ASSERT_TRUE(RunUntil([&] { return !Downloads().empty(); }));
  server.ForgetCalls();
  // Offline comes first, while the list of downloads is still empty; the online turn fills it.
  for (const bool online : {false, true}) {
    MainConfig().SetBool("OnlineMode", online);
    // A child of the project's container with a service of its own. No version is given to it in
    // this loop, so it can draw only from the one given before.
    Container table(&Scenes().Project());
    table.BindInstance(clubs).As<IClubsCoatOfArmService>();
    CoatOfArmInstallerSO{}.InstallBindings(table);
    table.Start();
    table.Resolve<ICoatOfArmReceiveCoatOfArmSetter>().SetCoatOfArm({MakeCoatOfArm(7, Elems())});
    auto& image = scene->AddChild("Table").Add<Image>();
    table.Resolve<ICoatOfArmImageLowRequestSetter>().SetImageRequest({image, 7});
    // Offline the wait runs its full ten seconds and has to end without a picture; online the low
    // picture, 96 wide, has to come within them.
    EXPECT_EQ(RunUntil([&] { return image.GetSprite().PixelSize().width == 96; }, 10s), online);
    if (!online) EXPECT_THAT(Downloads(), IsEmpty()) << "clubs are online only";
    // Ends this service before the next turn builds another under the same project.
    table.Dispose();
  }
}

/// The stand-in's club calls for a player: its answer to a body, as JSON.
struct StandInClubs : EngineTest {
  // Takes the body by value, because the player's token and the platform are added to it before it
  // is sent.
  Json Post(const std::string& name, Json body) {
    body.Set("userToken", Json(me.token)).Set("platform", Json(2));
    const HttpResult result = Await(
        SendHttp({.url = server.UrlOf("/web/Clubs/" + name), .method = "POST", .body = ToBytes(body.Dump())}, {}));
    // Reads the response without a check, so the call has to have been answered; a refusal is told
    // by the "s" of the body.
    return Json::Parse(ToText(result.response->body));
  }
  // Each pair is a texture id and a colour id, from the first layer to the last; {0, 0} leaves a
  // layer empty.
  static Json Layers(std::vector<std::pair<int, int>> layers) {
    Json coa = Json::Array();
    for (const auto& [tid, cid] : layers) coa.Append(Json::Object({{"tid", Json(tid)}, {"cid", Json(cid)}}));
    return coa;
  }

  standin::StandIn server{host};
  // The same world that the server answers from, so a test can set the player's chips directly and
  // read them after a call.
  standin::World& world = server.Shared<standin::World>();
  standin::Account& me = world.SignUp("me");
};

TEST_F(StandInClubs, ACreatedClubCostsItsPriceAndItsPresidentPaysForTheLockedEntriesOfASave) {
  // The player must be in no club before creating one.
  server.Command("club leave");
  // Enough for one creation: the refused name below costs nothing, and the accepted one takes
  // 10,000 and leaves 500.
  me.chips = 10500;
  const Json coa = Layers({{1, 4}, {11, 2}, {21, 1}});
  const auto create = [&](const char* name) {
    return Post("CreateClub", Json::Object({{"name", Json(name)}, {"description", Json("")}, {"coa", coa}}))["s"];
  };
  EXPECT_EQ(create("Abc"), Json(2)) << "a name must be longer than the minimum";
  EXPECT_EQ(create("Les Atouts"), Json(1));
  EXPECT_EQ(me.chips, 500);
  const Json locked = Json::Object({{"coa", Layers({{6, 10}, {0, 0}, {27, 1}})}});
  // The locked entries cost 5000 + 800 + 4000 = 9800 together, so 9000 is refused whole: no entry
  // is unlocked and no chips are taken.
  me.chips = 9000;
  EXPECT_EQ(Post("SaveCoatOfArms", locked)["s"], Json(2));
  EXPECT_EQ(me.chips, 9000);
  me.chips = 10000;
  const Json saved = Post("SaveCoatOfArms", locked);
  EXPECT_EQ(saved["s"], Json(1));
  EXPECT_EQ(saved["pca"], Json(5000 + 800 + 4000));
  // What is left of the 10,000 after the 9800.
  EXPECT_EQ(saved["cb"], Json(200));
  // The same save again: with only 200 chips left it can succeed only because nothing has to be
  // paid.
  EXPECT_EQ(Post("SaveCoatOfArms", locked)["pca"], Json(0)) << "what the club unlocked stays unlocked";

  const Json mine = Post("GetMyClubOverview", Json::Object());
  // Read back through the call that other clubs' coats of arms come from, with the id taken from
  // the player's own overview.
  const Json coats = Post("GetClubsCoatOfArms", Json::Object({{"clubIds", Json::Array({mine["id"]})}}));
  EXPECT_EQ(coats["l"][0]["coa"][0]["tid"], Json(6));
  // The save sent colour id 10; the answer carries the colour's value instead.
  EXPECT_EQ(coats["l"][0]["coa"][0]["rgb"], Json(0x101010));
}

}  // namespace
}  // namespace zedivi::clubs

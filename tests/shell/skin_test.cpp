/*
 * Checks how a downloaded skin reaches pictures, texts, colours, sounds and animation clips, and
 * what each shows when the skin or one of its assets is missing. The fixture writes a bundle,
 * publishes it on a simulated server, binds the assets manager in the project's container and
 * records every update signal. Tests then change the skin and compare what the scene shows with
 * the game's own assets. Commands to the server hold a download back, so that a reset or the end
 * of the manager can fall in the middle of it.
 */
#include "animbind/canvas_tutorial_controller.h"
#include "engine/assets/sound_source.h"
#include "engine/io/files.h"
#include "foundation/config/config_asset.h"
#include "shell/skin/skinnable.h"
#include "standin/bundle_writer.h"
#include "standin/stand_in.h"
#include "support/engine_test.h"
#include "ui/kit.h"

namespace zedivi::shell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// These must agree with what the constructor publishes: 4 is the bundle "4.skin" and 7 is the
// folder in "/skin/7/". Nothing is published for skin 5, so a request for it fails and the manager
// goes back to skin 1, the game's own look.
constexpr int kSkin = 4, kAbsentSkin = 5;
constexpr uint32_t kVersion = 7;

class SkinTest : public EngineTest {
 protected:
  // The server's address enters the configuration before the project is built around it, and the
  // subscription comes last because it needs the built container. The skin's sprites all use the
  // star picture, so a skinned chip can be told from the game's own chip.
  SkinTest() {
    const auto picture = ReadFile(DefaultAssetFolder() / "art/rewards/star.png");
    standin::BundleWriter skin;
    skin.Add<Sprite>("chips/chip", picture).Add<Sprite>("Badge_gold", picture).Add<Sprite>("suits/heart", picture);
    skin.Add<SoundClip>("click", ReadFile(DefaultAssetFolder() / "sounds/cut.wav"));
    skin.AddText("Openning", R"({"name": "Openning", "length": 5, "loop": false, "tracks": [], "events": []})");
    // Each entry serves one edge: Size has a gold variant, HalfPlace lacks its y, Fraction tests
    // rounding, BadTint has a red above 255, Huge and Far hold a number too large for a float,
    // Deep has a negative height, and Aside lies far off the screen but still fits a float.
    skin.AddText("SkinParameters", R"({"Name": "Winter", "Size": {"width": 1, "height": 2},
        "Size_gold": {"width": 30, "height": 40}, "Place": {"x": 5, "y": 6}, "HalfPlace": {"x": 5},
        "Fraction": {"width": 30.6, "height": 40.4}, "FractionPlace": {"x": 5.5, "y": 6.25},
        "Tint": {"r": 255, "g": 0, "b": 0, "a": 255}, "BadTint": {"r": 300, "g": 0, "b": 0, "a": 255},
        "Huge": {"width": 1e300, "height": 40}, "Deep": {"width": 30, "height": -1e6}, "Far": {"x": 1e300, "y": 6},
        "Aside": {"x": 20000.5, "y": 6}})");
    standin::PublishWithManifest(server, "/skin/7/Android/Android", {{"4.skin", skin}});
    MainConfig().SetString("AssetsAdress", server.UrlOf("/"));

    Scenes().BuildProject([](Node& root) {
      root.Context().BindInstance(MainConfig());
      AssetsInstaller::InstallBindings(root.Context());
    });
    Scenes().Project().Resolve<IObservable<UpdateAssetsSignal>>().Subscribe(
        owner, [this](UpdateAssetsSignal signal) { updates.push_back(signal.UpdatedBundle); });
  }

  static IAssetsManager& Skins() { return Scenes().Project().Resolve<IAssetsManager>(); }
  // Reads the skin that is current at the time of the call, so call it after the Wear whose sprite
  // is wanted. Under skin 1 it gives the game's own sprite.
  static Sprite SkinSprite(const char* name) { return Skins().GetCurrentSkin<Sprite>(name).Value(); }

  // The request only starts the change; the half second that follows lets the download end and the
  // signal arrive. When the server stalls the bundle, this returns with the change still under
  // way.
  void Wear(int skin) {
    Skins().SetCurrentSkinInformation(skin, kVersion, true);
    RunFor(0.5s);
  }

  standin::StandIn server{host, {.withAreas = false}};
  // Bundle ids in the order in which their signals came. A return to the game's own look is
  // recorded as 1.
  std::vector<int> updates;
};

TEST_F(SkinTest, ASkinIsDownloadedOnceAndKeptForLater) {
  // Nothing runs between this request and the check of the loading flag, so the download cannot
  // have ended yet. Wear then asks for the same skin again, and `updates` must still show a single
  // signal for all these requests.
  Skins().SetCurrentSkinInformation(kSkin, kVersion, true);
  Skins().LoadMainSkinBundle();
  EXPECT_TRUE(Skins().IsSkinDefaultOrLoadingAnother());
  Wear(kSkin);
  EXPECT_FALSE(Skins().IsSkinDefaultOrLoadingAnother());
  EXPECT_EQ(Skins().GetCurrentSkinParameter("SkinName"), Json()) << "Its parameters replace the default ones whole";
  // The skin holds only the plain heart, yet the expected sprite is the game's own lined one: a
  // name with a suffix that the game has wins over the skin's name without a suffix.
  EXPECT_EQ(Skins().GetCurrentSkinWithOrWithoutSuffix<Sprite>("suits/heart", {"none", "lined"}).Value(),
            LoadSprite("suits/heart_lined"));
  // A parameter of a variant, or the plain one.
  EXPECT_EQ(Skins().GetCurrentSkinParameterWithVariant("Size", {"silver", "gold"})["width"], Json(30));
  // There is no Size_silver, so the check above moves on to Size_gold and reads 30; here no
  // variant is left and the plain Size gives 1.
  EXPECT_EQ(Skins().GetCurrentSkinParameterWithVariant("Size", {"silver"})["width"], Json(1));

  Wear(1);
  EXPECT_EQ(SkinSprite("chips/chip"), LoadSprite("chips/chip"));
  Wear(kSkin);
  EXPECT_THAT(updates, ElementsAre(kSkin, 1, kSkin));
  // The second change to skin 4 sent its signal without asking the server again, so the bundle was
  // kept while skin 1 was worn.
  EXPECT_THAT(server.Calls("4.skin"), SizeIs(1));
}

TEST_F(SkinTest, AResetSilencesADownloadAndASkinNeedsNoManifest) {
  // The stall keeps the download open through Wear, so that Reset meets it half done. Clearing the
  // stall and running a second gives a late answer its chance to arrive, and without that wait the
  // empty `updates` would prove nothing.
  server.Command("stall 4.skin");
  Wear(kSkin);
  Skins().Reset();
  server.Command("clear");
  RunFor(1s);
  EXPECT_THAT(updates, IsEmpty());

  // Version 8 has neither a manifest nor a bundle yet. The missing manifest is logged but does not
  // stop the attempt; it is the missing bundle that sends the manager back to skin 1.
  Skins().SetCurrentSkinInformation(kSkin, kVersion + 1, true);
  RunFor(1s);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("asset manifest"), HasSubstr("asset bundle")));
  EXPECT_EQ(Skins().CurrentIdSkin(), 1);

  standin::BundleWriter skin;
  server.Publish("/skin/8/Android/4.skin", skin.AddText("SkinParameters", "[not an object").Bytes());
  // Without a version, the call keeps the last one given, 8, which is where the bundle has just
  // been published. The skin is accepted although its parameters do not parse, and each parameter
  // asked for then reads as an empty Json.
  Skins().SetCurrentSkinInformation(kSkin, true);
  RunFor(1s);
  EXPECT_EQ(Skins().CurrentIdSkin(), kSkin);
  EXPECT_EQ(Skins().GetCurrentSkinParameter("Name"), Json());
}

TEST_F(SkinTest, TheEndOfTheRunDropsTheSkinsAndTheirDownloads) {
  Wear(kSkin);
  server.Command("stall 5.skin");
  Skins().SetCurrentSkinInformation(kAbsentSkin, true);
  RunFor(0.2s);
  // Makes sure that a download is really open before the manager is disposed of; otherwise the
  // checks below would pass without testing anything. The signal of skin 4 is then cleared, so
  // that `updates` can only hold later ones.
  ASSERT_TRUE(Skins().IsSkinDefaultOrLoadingAnother());
  updates.clear();

  dynamic_cast<IDisposable&>(Skins()).Dispose();
  server.Command("clear");
  RunFor(1s);
  EXPECT_THAT(updates, IsEmpty());
  EXPECT_FALSE(Skins().IsSkinDefaultOrLoadingAnother()) << "Nothing is under way";
  // Skin 4 had been loaded, but its bundle went with the disposal, so the request falls to the
  // game's own chip.
  EXPECT_EQ(Skins().GetAssetOrDefault<Sprite>(kSkin, "chips/chip").Value(), LoadSprite("chips/chip"));
}

TEST_F(SkinTest, TheManagersOwnEndStopsItsDownloads) {
  server.Command("stall 4.skin");
  Skins().SetCurrentSkinInformation(kSkin, kVersion, true);
  RunFor(0.2s);
  // Ends the manager through its Lifetime instead of Dispose, and a download under way must be
  // dropped on this path too.
  dynamic_cast<Lifetime&>(Skins()).End();
  server.Command("clear");
  RunFor(1s);
  EXPECT_THAT(updates, IsEmpty());
}

/// Tells what it would fall back to.
class DefaultsHeard final : public SkinnableImageComponent {
 public:
  using SkinnableImageComponent::SkinnableImageComponent;

  std::vector<std::pair<Vec2, Vec2>> defaults;

 private:
  // Only records the pair and leaves the picture alone, so the test sees exactly what the base
  // class passes on.
  void SetDefault(Vec2 sizeInfo, Vec2 posInfo) override { defaults.emplace_back(sizeInfo, posInfo); }
};

TEST_F(SkinTest, PicturesFollowTheSkinOrFallBack) {
  Ref<Image> chip, badge, crest, huge, deep, fraction, aside;
  Ref<DefaultsHeard> absent;
  LoadScene([&](Node& root) {
    chip = ui::Picture(root, "Chip", "", Centered({9, 9}, {48, 48}));
    auto& chipSkin = chip->GetNode().Add<SkinnableImageComponent>("chips/chip");
    chipSkin.imageToSkin = chip;
    chipSkin.PositionInformation = "HalfPlace";

    badge = ui::Picture(root, "Badge", "rewards/gift", Centered({48, 48}));
    // The component may sit apart from the picture that it skins.
    auto& sized = root.AddChild("BadgeSkin").Add<SkinnableImageComponent>("Badge");
    sized.imageToSkin = badge;
    // The variants apply to the picture and to the size alike: "Badge" becomes Badge_gold, and
    // "Size" becomes Size_gold, 30 by 40. Place has no variant, so its plain value serves.
    sized.variant = {"silver", "gold"};
    sized.SizeInformation = "Size";
    sized.PositionInformation = "Place";

    crest = ui::Picture(root, "Crest", "", Centered({48, 48}));
    // Two different fallbacks: the crown shows while the game's own look is worn, and the trophy,
    // at 70 by 80, shows when a worn skin has no "Crest".
    auto& fallBack = crest->GetNode().Add<SkinnableImageWithFallBackComponent>("Crest");
    fallBack.imageToSkin = crest;
    fallBack.defaultResourceName = "rewards/crown";
    fallBack.fallbackResourceName = "rewards/trophy";
    fallBack.fallBackSize = {70, 80};

    fraction = ui::Picture(root, "Fraction", "", Centered({48, 48}));
    auto& rounded = fraction->GetNode().Add<SkinnableImageComponent>("Badge_gold");
    rounded.imageToSkin = fraction;
    rounded.SizeInformation = "Fraction";
    rounded.PositionInformation = "FractionPlace";
    aside = ui::Picture(root, "Aside", "", Centered({48, 48}));
    auto& placed = aside->GetNode().Add<SkinnableImageComponent>("Badge_gold");
    placed.imageToSkin = aside;
    placed.PositionInformation = "Aside";
    Image& absentImage = ui::Picture(root, "Absent", "", Centered({48, 48}));
    absent = absentImage.GetNode().Add<DefaultsHeard>("Absent");
    absent->imageToSkin = absentImage;
    absent->SizeInformation = "Size";
    absent->PositionInformation = "Place";

    for (auto [image, size] : {std::pair{&huge, "Huge"}, {&deep, "Deep"}}) {
      *image = ui::Picture(root, size, "", Centered({48, 48}));
      auto& skinned = (*image)->GetNode().Add<SkinnableImageComponent>("Badge_gold");
      skinned.imageToSkin = *image;
      skinned.SizeInformation = size;
      skinned.PositionInformation = "Far";
    }
  });
  Frames();
  EXPECT_EQ(badge->GetSprite(), LoadSprite("rewards/gift"));
  EXPECT_EQ(crest->GetSprite(), LoadSprite("rewards/crown"));

  Wear(kSkin);
  EXPECT_NE(chip->GetSprite(), LoadSprite("chips/chip"));
  // HalfPlace gives x but no y, and half a place is not applied: the picture stays at 9, 9.
  EXPECT_EQ(chip->GetNode().GetPlacement(), Centered({9, 9}, {48, 48}));
  EXPECT_EQ(badge->GetSprite(), SkinSprite("Badge_gold"));
  EXPECT_EQ(badge->GetNode().GetPlacement(), Centered({5, 6}, {30, 40}));
  EXPECT_EQ(crest->GetSprite(), LoadSprite("rewards/trophy"));
  EXPECT_EQ(crest->GetNode().Size(), (Vec2{70, 80}));
  // The size and the place are both refused, so the whole placement stays as built, while the
  // sprite is still taken from the skin.
  for (const Image* image : {&*huge, &*deep}) {
    EXPECT_EQ(image->GetSprite(), SkinSprite("Badge_gold")) << image->GetNode().Name();
    EXPECT_EQ(image->GetNode().GetPlacement(), Centered({48, 48})) << image->GetNode().Name();
  }
  EXPECT_TRUE(WasLogged("\"Deep\" of skin 4 is no size on a screen"));
  // A size is in whole units, a place keeps its fraction.
  EXPECT_EQ(fraction->GetNode().GetPlacement(), Centered({5.5f, 6.25f}, {31, 40}));
  // Only a place that no float holds is refused: one beyond the screen is kept, fraction included.
  EXPECT_EQ(aside->GetNode().AnchoredPosition(), (Vec2{20000.5f, 6}));
  // A picture that the skin lacks falls back with the size and the place that the skin has for it.
  ASSERT_FALSE(absent->defaults.empty());
  EXPECT_EQ(absent->defaults.back(), std::pair(Vec2{1, 2}, Vec2{5, 6}));

  Wear(kAbsentSkin);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("asset bundle")));
  EXPECT_EQ(chip->GetSprite(), LoadSprite("chips/chip"));
  EXPECT_EQ(crest->GetSprite(), LoadSprite("rewards/crown"));
}

TEST_F(SkinTest, TextsColoursSoundsAndClipsFollowTheSkin) {
  // The skin is worn before the scene is loaded, so the components find it ready when they start
  // instead of hearing of a change.
  Wear(kSkin);
  Ref<Text> name;
  Ref<Image> tinted, badlyTinted;
  Node& root = LoadScene([&](Node& root) {
    name = ui::Label(root, "Name", "", ui::theme::kBody, Centered({200, 40}));
    auto& text = name->GetNode().Add<SkinnableTextComponent>("Name");
    text.textArea = name;
    text.PositionInformation = "Place";
    text.compensatePositionY = 10;
    tinted = ui::Picture(root, "Tinted", "");
    tinted->GetNode().Add<SkinnableColorComponent>("Tint").imageToSkin = tinted;
    badlyTinted = ui::Picture(root, "BadlyTinted", "");
    badlyTinted->GetNode().Add<SkinnableColorComponent>("BadTint").imageToSkin = badlyTinted;

    root.Add<SoundSource>(LoadSound("click"));
    root.Add<SkinnableAudioComponent>().AutoPlay = true;
    Node& silent = root.AddChild("Silent");
    silent.Add<SoundSource>(LoadSound("click"));
    silent.Add<SkinnableAudioComponent>("Absent");
    root.AddChild("Safe").AddChild("Sheet");
    animbind::AddAnimator<animbind::CanvasTutorialController>(root);
    auto& clips = root.Add<SkinnableAnimationComponent>();
    clips.animationsNameToReplace = {"Openning"};
    clips.animatorToChangeAnimation = *root.Get<Animator>();
  });
  root.Get<Animator>()->SetBool("Open", true);
  RunFor(1s);
  EXPECT_EQ(name->GetText(), "Winter");
  // The place's y of 6 plus the compensation of 10 gives 16; x is taken as it is.
  EXPECT_EQ(name->GetNode().AnchoredPosition(), (Vec2{5, 16}));
  EXPECT_EQ(tinted->GetColor(), Color::Hex(0xFF0000));
  EXPECT_EQ(badlyTinted->GetColor(), kWhite);
  EXPECT_TRUE(root.Get<Animator>()->IsIn("Openning")) << "The skin's clip is the longer";
  EXPECT_FALSE(root.Get<SkinnableAnimationComponent>()->SetFromAssetManager());
  // Of the two sources only the one with AutoPlay sounds. The silent one asks for a clip that the
  // skin lacks, which is logged, and it keeps its own clip.
  EXPECT_THAT(host.silentSpeaker.played, SizeIs(1));
  EXPECT_TRUE(WasLogged("Could not find AudioClip asset Absent in Asset Manager fro skin \"4\""));
  EXPECT_EQ(root.Find("Silent")->Get<SoundSource>()->clip, LoadSound("click"));

  const SoundClip skinned = Skins().GetCurrentSkin<SoundClip>("click").Value();
  EXPECT_NE(skinned, LoadSound("click"));
  Wear(1);
  // Back in the game's own look, the sound source keeps the skin's clip, but the animator gets its
  // own opening clip again, which is short enough to be over, so the state moves on to Open.
  EXPECT_EQ(root.Get<SoundSource>()->clip, skinned);
  EXPECT_TRUE(root.Get<Animator>()->IsIn("Open"));
}

}  // namespace
}  // namespace zedivi::shell

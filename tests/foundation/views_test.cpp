/*
 * Drives view-level scripts through real scenes and checks what a player would hear, read or see.
 * A test fills a scene through LoadScene, lets frames or simulated time pass, then reads the
 * nodes, the speaker's record or the log. Scripts react while frames run, so a check made before
 * Frames or RunFor mostly sees the state that was set by hand. The sound test feeds its two
 * switches through Setting, and the animation tests hold on to the returned transition or task to
 * await or cancel it.
 */
#include "engine/assets/sound_source.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input/input.h"
#include "engine/canvas/screen.h"
#include "engine/canvas/text.h"
#include "foundation/components/safe_zone.h"
#include "foundation/helpers/animation_helper.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localized_components.h"
#include "foundation/sound/sound_manager_script.h"
#include "foundation/sound/sound_preferences.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/native_back_stream.h"
#include "support/engine_test.h"

namespace zedivi {
namespace {

using testing::ElementsAre;
using Views = EngineTest;

// A preference that a test can flip while the scene runs. It serves either controller interface,
// so that music and effects get two separate instances and switching one leaves the other alone.
// It starts switched on and reports a value from the outset.
template <class Interface>
struct Setting final : Implements<Interface> {
  bool Value() const override { return on.Value(); }
  bool HasValue() const override { return true; }
  rx_detail::Source Untyped() const override { return on.Untyped(); }
  Property<bool> on{true};
};

TEST_F(Views, SoundsObeyTheirOwnPreference) {
  Setting<IUpdateMusicPreferenceController> music;
  Setting<IUpdateSoundEffectsPreferenceController> effects;
  const Node& scene = LoadScene([&](Node& root) {
    root.Context().BindInstance(music);
    root.Context().BindInstance(effects);
    BuildSoundManager(root);
  });
  auto& sounds = scene.Context().Resolve<SoundManagerScript>();
  // Asks for the ids from 0 to FX_CLICK inclusive and returns a copy of what reached the speaker.
  // The record is cleared first, so a result holds this round alone.
  const auto playAll = [&] {
    host.silentSpeaker.played.clear();
    for (int id = 0; id <= static_cast<int>(ESounds::FX_CLICK); ++id) sounds.PlaySound(static_cast<ESounds>(id));
    return host.silentSpeaker.played;
  };
  Frames();
  EXPECT_TRUE(sounds.musicSource->IsPlaying());
  effects.on.SetValue(false);
  // Two sounds still play with the effects off, so these two do not follow the effects switch.
  EXPECT_THAT(playAll(), ElementsAre("defeat", "victory"));

  music.on.SetValue(false);
  effects.on.SetValue(true);
  EXPECT_FALSE(sounds.musicSource->IsPlaying());
  EXPECT_THAT(playAll(), testing::AllOf(testing::SizeIs(12), testing::Contains("jingle")));
  // One id plays under several clip names and a single call gives just one of them. Forty calls
  // make it very likely that the three named here turn up; the record is not cleared in between,
  // so they add up.
  for (int i = 0; i < 40; ++i) sounds.PlaySound(ESounds::FX_POSE);
  EXPECT_THAT(host.silentSpeaker.played, testing::IsSupersetOf({"play_1", "play_2", "play_3"}));
}

TEST_F(Views, LabelsAndPicturesAreLocalizedAsTheyStart) {
  LocalizationManager::Instance().ForceLanguage(LocalizationManager::French);
  LocalizationManager::Instance().ParseTrad({{"HI", "Salut"}, {"BOTH", "%A% / %B%"}});
  MainConfig().SetInt("NbChips", 1500);
  Node& root = LoadScene();
  const auto label = [&]() -> Text& { return root.AddChild("Label").Add<Text>(); };

  Text &plain = label(), &configured = label(), &composed = label();
  plain.GetNode().Add<TextLocalizationScript>("HI");
  auto& fromConfig = root.Add<TextLocalizationWithParameterInConfig>();
  fromConfig._textArea = configured;
  fromConfig._textKey = "BOTH";
  // Three keys face two values. The surplus key has no partner and must neither spoil the first
  // two replacements nor stop the script.
  fromConfig._keysToReplace = {"%A%", "%B%", "surplus"};
  fromConfig._valueToGetFromConfig = {"NbChips", "OnlineMode"};
  fromConfig._typeToRequest = {TypeConfigRequest::Integer, TypeConfigRequest::Boolean};
  auto& fromTexts = root.Add<TextLocalizationWithTextParameters>();
  fromTexts.text = composed;
  fromTexts.key = "BOTH";
  fromTexts.replaceKeys = {"%A%", "%B%"};
  // A parameter may be a key or plain text: "HI" is in the table and becomes "Salut", while "Zoé"
  // is not and stays as it is.
  fromTexts.parameters = {"HI", "Zoé"};
  auto& picture = root.Add<ImageLocalizationScript>();
  picture.image = root.AddChild("Picture").Add<Image>();
  picture.spritesTab = {{"en_US", LoadSprite("cards/en_21")}, {"fr_FR", LoadSprite("cards/fr_21")}};
  root.Add<RichTextLocalizationScript>("HI");

  Frames(2);
  EXPECT_EQ(plain.GetText(), "Salut");
  // 1500 is grouped in the French way, with a no-break space. The escape takes exactly four hex
  // digits, so the 500 after it is ordinary text.
  EXPECT_EQ(configured.GetText(), "1\u00A0500 / False");
  EXPECT_EQ(composed.GetText(), "Salut / Zoé");
  EXPECT_TRUE(picture.image->GetSprite() == LoadSprite("cards/fr_21"));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("is null")));
}

TEST_F(Views, ContentKeepsItsDesignSizeInsideTheSafeArea) {
  Ref<SafeZoneScript> zone;
  Ref<SafeZoneMarginsScript> margins;
  Node& scene = LoadScene([&](Node& root) {
    BindController<SafeAreaProviderController>(root.Context());
    root.Add<Canvas>();
    zone = root.Add<SafeZoneScript>();
    zone->rectTransform = root.AddChild("Content");
    zone->rectMask2D = zone->rectTransform->Add<RectMask>();
    zone->canvasScaler = &TheScreen();
    margins = root.Add<SafeZoneMarginsScript>();
    margins->noContainerVersion = true;
    for (auto* band : {&margins->topRectTransform, &margins->bottomRectTransform, &margins->leftRectTransform,
                       &margins->rightRectTransform}) {
      *band = root.AddChild("Band");
    }
  });
  Frames(2);
  EXPECT_FALSE(zone->rectMask2D->IsEnabled());

  // Insets are in pixels and anchors are fractions of the screen: 100 / 2000 = 0.05 and 200 / 1000
  // = 0.2. The safe height left is 800 pixels, which must still hold Screen::kHeight units. The
  // bands agree with that scale: 160 units for 200 pixels and 80 for 100, or 0.8 a pixel.
  TheScreen().Resize({2000, 1000}, {.left = 100, .bottom = 200});
  Frames();
  EXPECT_TRUE(zone->rectMask2D->IsEnabled());
  EXPECT_EQ(zone->rectTransform->GetPlacement().anchorMin, (Vec2{0.05f, 0.2f}));
  EXPECT_NEAR(zone->rectTransform->Size().y, Screen::kHeight, 0.01);
  EXPECT_NEAR(margins->bottomRectTransform->Size().y, 160, 0.01);
  EXPECT_NEAR(margins->leftRectTransform->Size().x, 80, 0.01);
  // No inset was given at the top or on the right, so these bands collapse to exactly zero and
  // need no tolerance.
  EXPECT_EQ(margins->topRectTransform->Size().y + margins->rightRectTransform->Size().x, 0);

  scene.Get<Canvas>()->SetEnabled(false);
  Frames();
  EXPECT_FALSE(zone->rectMask2D->IsEnabled());
  EXPECT_NEAR(LoadScene().Size().y, Screen::kHeight, 0.01) << "the next scene starts from the design's scale";
}

TEST_F(Views, TheBackKeyStreamCanBeSwitchedOff) {
  auto& back = LoadScene([](Node& root) { BindStream<NativeBackStream>(root.Context()); })
                   .Context()
                   .Resolve<INativeBackStream>();
  int heard = 0;
  for (int subscriber = 0; subscriber < 2; ++subscriber) back.Subscribe(owner, [&] { ++heard; });
  // Off comes first, so the count must still be 0 after the first key. The second key then brings
  // it to 2, one for each subscriber; a key kept from the time when the stream was off would make
  // it 4.
  for (const bool enabled : {false, true}) {
    back.Enable(enabled);
    TheInput().Push({.kind = InputEvent::Kind::Key, .key = Key::Back});
    Frames(3);
    EXPECT_EQ(heard, enabled ? 2 : 0);
  }
}

TEST_F(Views, OneScreenPushesTheOtherOut) {
  Node& root = LoadScene();
  Node &leaving = root.AddChild("Leaving"), &arriving = root.AddChild("Arriving");
  arriving.SetActive(false);
  const auto transition = AnimationHelper::GetScreenTransitionSequence(leaving, arriving, MenuPosition::Left);
  RunFor(100ms);
  EXPECT_TRUE(leaving.IsActiveSelf() && arriving.IsActiveSelf());
  // Halfway through, the arriving screen is still partly beyond the left edge, and its right edge
  // touches the left edge of the leaving one, so no gap or overlap shows between them.
  EXPECT_LT(arriving.GetPlacement().anchorMin.x, 0);
  EXPECT_NEAR(arriving.GetPlacement().anchorMax.x, leaving.GetPlacement().anchorMin.x, 1e-5);
  Await(transition.Wait());
  EXPECT_FALSE(leaving.IsActiveSelf());
  EXPECT_EQ(leaving.GetPlacement().anchorMin.x, 1);

  // Middle gives no direction to slide in. The call logs the position, yet still swaps the screens
  // and leaves both with the same placement.
  Await(AnimationHelper::GetScreenTransitionSequence(arriving, leaving, MenuPosition::Middle).Wait());
  EXPECT_TRUE(WasLogged("Position \"Middle\""));
  EXPECT_FALSE(arriving.IsActiveSelf());
  EXPECT_EQ(arriving.GetPlacement(), leaving.GetPlacement());
}

TEST_F(Views, ACancelledMenuMovementJumpsToItsEnd) {
  Node& screen = LoadScene().AddChild("Screen");
  Node &top = screen.AddChild("Top", TopBand(80)), &content = screen.AddChild("Content");
  CancellationSource cancel;
  auto opening = AnimationHelper::GetOpeningTask(top, content, screen, 1s, cancel.Token());
  // The top band is put at its start, 80 units up, by the call itself, before a frame has run.
  EXPECT_EQ(top.AnchoredPosition().y, 80);
  Frames(2);
  cancel.Cancel();
  // Cancelling surfaces as an exception from the task, but the nodes are left at the end of the
  // movement and not halfway.
  EXPECT_THROW(opening.TakeResult(), OperationCanceled);
  EXPECT_EQ(top.AnchoredPosition().y, 0);
  EXPECT_EQ(content.GetPlacement(), Stretch());

  Await(AnimationHelper::GetClosingTask(top, content));
  EXPECT_EQ(top.AnchoredPosition().y, 80);
  EXPECT_EQ(content.GetPlacement().anchorMin.x, 1);
  EXPECT_THROW((void)AnimationHelper::GetAnimationMoveXMenuTask(content, MenuPosition{3}), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace zedivi

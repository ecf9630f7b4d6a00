/*
 * Drives the button kinds, switches, close knob and list marker through timed presses, taps and
 * direct calls, and checks what they show and signal. Each test builds its own small scene, runs
 * the clock by set amounts and reads the state between them. Clicks are collected in `heard`,
 * which the checks read in order. Many checks fall in the middle of an animation, so the durations
 * are part of what is tested.
 */
#include "engine/canvas/screen.h"
#include "foundation/sound/sound_manager_script.h"
#include "ui/buttons/radio_button.h"
#include "ui/buttons/special_buttons.h"
#include "ui/buttons/toggle_button.h"
#include "ui/ui_test.h"
#include "users/settings.h"

namespace zedivi::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Buttons : public UiTest {
 protected:
  /// A plain square in the middle of the screen.
  static Node& Square(Node& scene) { return Plate(scene, "Square", {}, Centered({100, 100})).GetNode(); }
  // Half the root's size is the point where Square is centred, so the event lands on it without a
  // lookup. `then` is the time run after the event: Press(0.02s) and Release(0.08s) make a click
  // of 0.1 s.
  void Pointer(InputEvent::Kind kind, Seconds then) {
    TheInput().Push({.kind = kind, .position = root->Size() / 2});
    RunFor(then);
  }
  void Press(Seconds then) { Pointer(InputEvent::Kind::Down, then); }
  void Release(Seconds then) { Pointer(InputEvent::Kind::Up, then); }
};

TEST_F(Buttons, TwoQuickClicksGiveTwoLateSignalsTwoSoundsAndLeaveNoSqueeze) {
  Ref<BaseButtonScale> scale;
  Open([&](Node& scene) {
    users::MusicAndSoundInstaller::InstallBindings(scene.Context());
    BuildSoundManager(scene);
    Node& node = Square(scene);
    scale = node.Add<BaseButtonScale>();
    scale->root = node;
    scale->button = node.Add<Button>();
  });
  scale->OnClickAsObservable().Subscribe(owner, [this] { heard.push_back("click"); });
  for (int i = 0; i < 2; ++i) {
    Press(0.02s);
    Release(0.08s);
  }
  // Two clicks have taken 0.2 s: both signals are still due and the square is still squeezed.
  // After 0.3 s more both have come and the scale is exactly 1, so the second click, which starts
  // during the first one's feedback, must not take a squeezed size for the resting one.
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_NE(scale->root->Scale().x, 1);
  RunFor(0.3s);
  EXPECT_THAT(heard, ElementsAre("click", "click"));
  EXPECT_EQ(scale->root->Scale().x, 1);
  EXPECT_EQ(std::ranges::count(host.silentSpeaker.played, "click"), 2);
}

// All three kinds sit on one node, so a single press drives them together and their feedback can
// be compared at the same moment.
TEST_F(Buttons, AnEarlyReleaseJumpsTheTintAndTheHighlightButNotTheOverlay) {
  Ref<BaseButtonColor> color;
  Ref<BaseButtonBackground> highlight;
  Ref<BaseButtonCanvas> overlay;
  Open([&](Node& scene) {
    Node& node = Square(scene);
    color = AddPointerButton<BaseButtonColor>(node);
    color->graphs = {node.Get<Shape>()};
    highlight = AddPointerButton<BaseButtonBackground>(node);
    highlight->background = node.AddChild("Highlight");
    highlight->canvasGroup = highlight->background->Add<CanvasGroup>();
    overlay = AddPointerButton<BaseButtonCanvas>(node);
    overlay->canvasGroup = node.AddChild("Overlay").Add<CanvasGroup>();
  });
  // Asked for before the press, so that this click completes it. It must be done right after the
  // release, while the feedback is still running.
  const auto tapped = color->OnClickAsync({});
  Press(0.03s);
  Release(0.01s);
  EXPECT_TRUE(tapped.IsDone());
  // Only 0.04 s have passed since the press, yet the tint is already near its pressed grey and the
  // highlight over 85 wide, while the overlay is still partway. The tolerances leave room for the
  // 0.01 s that run after the release.
  EXPECT_NEAR(color->graphs[0]->GetColor().r, 0.5f, 0.07f);
  EXPECT_GT(highlight->background->Size().x, 85);
  EXPECT_LT(overlay->canvasGroup->Alpha(), 0.6f);
  RunFor(1s);
  EXPECT_EQ(color->graphs[0]->GetColor(), kBlack);
  EXPECT_EQ(highlight->background->Size().x, 0);

  for (BaseButton* kind : std::vector<BaseButton*>{color.Get(), highlight.Get(), overlay.Get()})
    kind->SetInteractable(false);
  // A full second would be enough for the whole feedback to show, so unchanged values mean that
  // none started. The release below ends this press before the next one begins.
  Press(1s);
  EXPECT_EQ(color->graphs[0]->GetColor(), kBlack);
  EXPECT_EQ(highlight->canvasGroup->Alpha(), 0);
  EXPECT_EQ(overlay->canvasGroup->Alpha(), 1);
  Release(1s);

  // Switched on, under a group that takes no input, as a popup that is hiding: the feedback follows the button's own
  // flag, though the button itself gives no click there.
  for (BaseButton* kind : std::vector<BaseButton*>{color.Get(), highlight.Get(), overlay.Get()})
    kind->SetInteractable(true);
  // The group goes on the parent of the shared node, so it covers all three kinds and leaves their
  // own flags on.
  color->GetNode().Parent()->Add<CanvasGroup>().interactable = false;
  Press(1s);
  EXPECT_NE(color->graphs[0]->GetColor(), kBlack);
  EXPECT_EQ(highlight->canvasGroup->Alpha(), 1);
  EXPECT_EQ(overlay->canvasGroup->Alpha(), 1);
}

TEST_F(Buttons, AButtonDestroyedMidFeedbackLeavesWhatOutlivesItAtTheFeedbacksEnd) {
  Ref<Node> square;
  Ref<Node> face;
  Ref<BaseButtonScale> scale;
  Ref<BaseButtonColor> color;
  // The buttons live on the face or below it, but they scale and tint the square, which stays when
  // the face is destroyed.
  Open([&](Node& scene) {
    square = Square(scene);
    face = Plate(*square, "Face", {}, Centered({100, 100})).GetNode();
    scale = face->Add<BaseButtonScale>();
    scale->root = square;
    scale->button = face->Add<Button>();
    color = AddPointerButton<BaseButtonColor>(face->AddChild("Tint"));
    // The tint listens to the face's button and pointer events in place of its own, so one press
    // on the face reaches it.
    color->button = scale->button;
    color->eventTrigger = face->Add<PointerEvents>();
    color->graphs = {square->Get<Shape>()};
  });
  Press(0.05s);
  // Started by hand while the pointer is still down, so that the squeeze and the press tint are
  // both under way when the face goes.
  scale->ClickAnimationAndSound();
  RunFor(0.05s);
  // Both effects must be caught midway; otherwise the final checks could pass without anything
  // having been cut short.
  ASSERT_NE(square->Scale().x, 1);
  ASSERT_GT(std::abs(square->Get<Shape>()->GetColor().r - 0.5f), 0.05f);
  face->Destroy();
  Frames(2);
  EXPECT_EQ(square->Scale().x, 1);
  // The pointer was not released, so the feedback's end for the tint is the pressed grey, not the
  // resting black.
  EXPECT_EQ(square->Get<Shape>()->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(Buttons, SwitchesSetWhileHiddenShowTheirStateOnReturn) {
  Ref<RadioButtonScript> radio;
  Ref<RadioButtonAnimationScript> animated;
  Ref<ToggleButtonScript> toggle;
  Ref<Node> page;
  Open([&](Node& scene) {
    page = scene.AddChild("Page");
    radio = BuildSwitch(*page, "Radio", Centered(kSwitchSize));
    animated = BuildIconSwitch(*page, "Animated", icons::kLock, icons::kUnlocked, Centered(kSwitchSize));
    toggle = BuildToggle(*page, "Toggle", "COMMON_NO", "COMMON_YES", Centered({100, 44}));
  });
  // The second pass starts from switches that are on, so both directions are a real change made
  // while the page is hidden.
  for (const bool on : {true, false}) {
    page->SetActive(false);
    radio->SetAnimOn(on);
    animated->SetState(on);
    toggle->SetNewStatus(on);
    page->SetActive(true);
    RunFor(1s);
    for (const char* knob : {"Radio/Knob", "Animated/Rail/On", "Toggle/Knob"}) {
      // The switches are centred on the page, so a knob to the right of the screen's middle means
      // on.
      EXPECT_EQ(page->Find(knob)->WorldBounds().Center().x > root->Size().x / 2, on) << knob;
    }
    EXPECT_EQ(toggle->text->GetText(), on ? "Yes" : "No");
  }
}

TEST_F(Buttons, AClickFromCodeShowsOnEveryGraphicAndObeysTheButton) {
  Ref<MultiGraphicButtonScript> button;
  Ref<ProgrammaticallyClickOnButtonScript> clicker;
  Open([&](Node& scene) {
    Node& node = Square(scene);
    button = node.Add<MultiGraphicButtonScript>();
    // The null entry stands before the icon: tinting has to pass over it and still reach the last
    // graphic.
    button->graphics = {node.Get<Shape>(), nullptr, Icon(node, icons::kHome)};
    button->onClick.Connect(owner, Note("click"));
    clicker = scene.Add<ProgrammaticallyClickOnButtonScript>();
  });
  clicker->ImmediateClick(*button);
  EXPECT_THAT(TakeHeard(), ElementsAre("click"));
  Frames(3);
  EXPECT_LT(button->graphics[2]->Tint().r, 0.95f);

  // The clicks fall due at 0.5 s and 1 s. Nothing is heard at 0.4 s, the first has come by 0.7 s,
  // and the button is then switched off, so the second finds it disabled and is dropped.
  clicker->ClickWithDelay(*button, 0.5s);
  clicker->ClickWithDelay(*button, 1s);
  RunFor(0.4s);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(button->State(), ButtonState::Normal);
  RunFor(0.3s);
  button->SetInteractable(false);
  RunFor(1s);
  EXPECT_THAT(heard, ElementsAre("click"));
  EXPECT_NEAR(button->graphics[0]->Tint().a, button->Colors().disabled.a, 1e-5);
}

// Selected, it takes the block's selected colour times the multiplier on every graphic; a button that does not tint
// leaves them as they are.
TEST_F(Buttons, AMultiGraphicButtonTintsItsSelectedStateAndOnlyWhenItTints) {
  Ref<MultiGraphicButtonScript> button;
  Open([&](Node& scene) {
    Node& node = Square(scene);
    button = node.Add<MultiGraphicButtonScript>();
    button->graphics = {node.Get<Shape>(), Icon(node, icons::kHome)};
  });
  // The multiplier applies to alpha too: 0.5 * 0.8 = 0.4 for red, 0.25 * 0.8 = 0.2 for green and 1
  // * 0.8 = 0.8 for alpha.
  button->SetColors({.selected = {0.5f, 0.25f, 1, 1}, .colorMultiplier = 0.8f});
  button->SetSelected(true);
  RunFor(0.5s);
  EXPECT_EQ(button->State(), ButtonState::Selected);
  for (const auto& graphic : button->graphics) {
    EXPECT_NEAR(graphic->Tint().r, 0.4f, 1e-5);
    EXPECT_NEAR(graphic->Tint().g, 0.2f, 1e-5);
    EXPECT_NEAR(graphic->Tint().a, 0.8f, 1e-5);
  }
  // Without a transition, disabling must not bring in the disabled colour, so red stays at 0.4.
  button->transition = ButtonTransition::None;
  button->SetInteractable(false);
  RunFor(0.5s);
  EXPECT_NEAR(button->graphics[1]->Tint().r, 0.4f, 1e-5);
}

// A panel's close is drawn at 44 units, and never below the least knob in pixels: on a small screen it grows from its
// corner, its cross with it, also when the panel first shows after the screen changed.
TEST_F(Buttons, ACloseKnobGrowsFromItsCornerOnASmallScreen) {
  Ref<Node> panel;
  Ref<KitButton> close;
  Open([&](Node& scene) {
    panel = Plate(scene, "Panel", theme::kPopupShape, Centered({500, 300})).GetNode();
    close = CloseButton(*panel);
    panel->SetActive(false);
  });
  // The knob's upper corner in the panel's own coordinates, so that it can be compared with the
  // panel's rect whatever the knob's size or the screen's scale.
  const auto corner = [&] { return panel->ToLocal(close->GetNode().ToWorld(close->GetNode().LocalRect().max)); };
  struct Case {
    PictureSize pixels;
    float side;
  };
  // The first size is set while the panel is still hidden, the others while it shows. Small and
  // large screens alternate, so the knob also has to shrink back, from 64 to 44 and from 76.8 to
  // 44.
  for (const auto& [pixels, side] : {Case{{800, 360}, 64}, Case{{1280, 720}, 44}, Case{{640, 300}, 76.8f},
                                     Case{{2400, 1080}, 44}, Case{{1024, 768}, 44}}) {
    TheScreen().Resize(pixels);
    panel->SetActive(true);
    Frames();
    SCOPED_TRACE(pixels.width);
    EXPECT_NEAR(close->GetNode().Size().x, side, 0.01f);
    EXPECT_NEAR(close->GetNode().Size().y, side, 0.01f);
    EXPECT_GE(side * TheScreen().PixelsPerUnit(), theme::kLeastKnobPixels - 0.01f);
    EXPECT_NEAR(close->label->Style().size, theme::kSmallIcon.text.size * side / 44, 0.01f);
    const Vec2 at = corner();
    EXPECT_NEAR(at.x, panel->LocalRect().max.x - 14, 0.01f);
    EXPECT_NEAR(at.y, panel->LocalRect().max.y - 14, 0.01f);
  }
}

TEST_F(Buttons, TheMarkerStandsAtItsElementAndSendsItsIndex) {
  Ref<BtnToGoScript> marker;
  Open([&](Node& scene) { marker = BuildBtnToGo(scene.AddChild("Bar", Region({0.2f, 0.1f}, {0.6f, 0.12f})), "Me"); });
  // The anchors run from 0.2 to 0.6. A count of 0 must give the left end and not a division by
  // zero, 11 of 8 stops at the right end, and 2 of 8 gives 0.2 + 0.4 * 2 / 8 = 0.3. That last
  // index is the one the tap below sends.
  for (const auto [index, count, anchor] : {std::tuple{0, 0, 0.2f}, {11, 8, 0.6f}, {2, 8, 0.3f}}) {
    marker->ReceiveIndexToGo(index, count);
    EXPECT_FLOAT_EQ(marker->btnTransform->GetPlacement().anchorMin.x, anchor);
  }
  marker->sendIndexToGo.Connect(owner, [this](int index) { heard.push_back(std::to_string(index)); });
  player.Tap("Me");
  EXPECT_THAT(heard, ElementsAre("2"));
  marker->ReceiveIndexToGo(-1, 8);
  EXPECT_FALSE(player.Sees("Me"));
}

}  // namespace
}  // namespace zedivi::ui

/*
 * Builds the node tree of the wheel screen and stores its nodes and components in exposers,
 * through which other code reaches them. InstallWheelOfFortune hands BuildWheelOfFortuneCanvas to
 * a lazy panel; that builder calls BuildWheelArea, which calls BuildWheel once for the free face
 * and once for the premium one. Siblings added later are drawn over earlier ones, so the order of
 * the calls is part of the layout. The wheels, their area, the drop rate button and the coin
 * flight start inactive, and whoever runs the screen must activate them.
 */
#include "animbind/wheel_of_fortune_clips.h"
#include "engine/anim/timeline.h"
#include "engine/assets/sprite.h"
#include "engine/di/container.h"
#include "foundation/localization/localize.h"
#include "progression/wheel/wheel_of_fortune.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/popups/popup_config.h"
#include "ui/screen_host.h"
#include "ui/theme.h"

namespace zedivi::progression {
namespace {

using namespace ui;

// Serves both as the height of the header and as the top inset of the content, so the content
// begins where the header ends.
constexpr float kHeaderHeight = 96;
/// The wheel's own size; it shrinks to fit a lower screen, and never grows.
constexpr Vec2 kWheelSize{464, 464};
constexpr Vec2 kPointerSize{68, 76};
// Must agree with WheelCamembertRotation, the angle between neighbours: ten segments close the
// circle only at 36 degrees each.
constexpr int kSegments = 10;
constexpr theme::LabelStyle kSegmentValue{{.font = Font::Black, .size = 26, .minSize = theme::kMinTextSize},
                                          theme::kIvory};
constexpr theme::LabelStyle kGain{{.font = Font::Black, .size = 56, .minSize = 36}, theme::kGold};
constexpr theme::LabelStyle kDescription{{.font = Font::Bold, .size = 24, .wrap = true, .minSize = theme::kMinTextSize},
                                         theme::kIvory};

// Builds one hidden wheel under `parent`. The returned exposer belongs to the wheel's root node.
WheelSingleExposer& BuildWheel(Node& parent, std::string name, std::string_view face) {
  Node& root = parent.AddChild(std::move(name), Stretch());
  auto& wheel = root.Add<WheelSingleExposer>();
  wheel.root = root;
  wheel.canvasGroup = root.Add<CanvasGroup>();
  Node& turning = root.AddChild("Face", Stretch());
  Node& pivot = turning.AddChild("Pivot", Stretch());
  // Only the pivot is meant to turn. It carries the face and the segments, while the hub and the
  // pointer hang on nodes above it and stay still.
  wheel.pivotCentreRoue = pivot;
  Picture(pivot, "Wheel", face, Stretch());
  for (int k = 0; k < kSegments; ++k) {
    // Segment k lies clockwise of the top by k segments, so that turning the wheel anticlockwise brings it up.
    Node& segment = pivot.AddChild("Segment" + std::to_string(k), Stretch());
    // With a step of 36 degrees, segment 3 stands at -108, and turning the pivot by +108 cancels
    // that and puts it upright under the pointer.
    segment.SetRotation(-WheelOfFortuneController::WheelCamembertRotation * static_cast<float>(k));
    auto& quarter = segment.Add<WheelOfFortuneQuarterExposer>();
    Node& grey = segment.AddChild("Grey", Stretch());
    Picture(grey, "Shade", "wheel/grey_segment", Stretch());
    // Starts at 0, so no segment is greyed until its own group is raised.
    quarter.grayQuarter = grey.Add<CanvasGroup>(0.f);
    // Added after the shade, so the value stays readable on a greyed segment.
    quarter.text = Label(segment, "Value", "", kSegmentValue, TopCenter({0, 58}, {110, 40}));
    // Appended in the order of k, so an index into quarterExposers is also the number of steps to
    // turn.
    wheel.quarterExposers.emplace_back(&quarter);
  }
  Picture(turning, "Hub", "wheel/hub", Centered({92, 92}));
  Picture(root, "Pointer", "wheel/pointer", TopCenter({0, -22}, kPointerSize));
  wheel.showWheelTimeline = AddTimeline<animbind::WheelOfFortuneClips>(root, "ShowWheel");
  // Both wheels fill the same container, so each stays hidden until one is chosen.
  root.SetActive(false);
  return wheel;
}

// Builds the two wheels and, beside them, the description, the gain, the spin button and the coin
// pile.
WheelOfFortuneExposer& BuildWheelArea(Node& content) {
  Node& main = content.AddChild("Wheels", Stretch());
  auto& area = main.Add<WheelOfFortuneExposer>();
  // The wheel moves aside as soon as its entrance has played, so that the spin button comes without a wait.
  area.waitBeforeDecalWheel = Seconds{1};
  area.mainContainer = main;
  // The anchors come from the exposer's own start values, so the layout and the later move aside
  // begin from the same place.
  Node& size = main.AddChild("SizeContainer", Region(area.posAnchorMinWheelStart, area.posAnchorMaxWheelStart));
  area.sizeContainer = size;
  Node& wheels = size.AddChild("WheelContainer", Centered(kWheelSize));
  area.wheelContainer = wheels;
  area.wheelCanvasGroup = wheels.Add<CanvasGroup>();
  area.freeWheelSingleExposer = BuildWheel(wheels, "FreeWheel", "wheel/free");
  area.premiumWheelSingleExposer = BuildWheel(wheels, "PremiumWheel", "wheel/premium");

  // The right half of the area. It starts faded out because the wheel has not moved aside yet.
  Node& texts = main.AddChild("Texts", Region({0.5f, 0}, {1, 1}, {16, 24, 24, 24}));
  area.textAndButtonsCanvasGroup = texts.Add<CanvasGroup>(0.f);
  area.descText = Label(texts, "Description", "", kDescription, TopBand(96, 8), TextAlign::Center);
  area.gainText = ChipsAmount(texts, "Gain", Centered({0, 24}, {420, 80}), kGain);
  auto& spin = TextButton(texts, "Spin", "", ButtonLook::Primary, BottomCenter({0, 8}, {320, 72}));
  area.spinButton = spin;
  area.spinButtonText = spin.label;
  // The pile shares the bottom centre with the spin button: it covers heights 0 to 136, the button
  // 8 to 80. It therefore starts inactive.
  Node& coins = texts.AddChild("Coins", BottomCenter({0, 0}, {180, 136}));
  Picture(coins, "Pile", "chips/pile_3", Stretch());
  area.coins = coins;
  coins.SetActive(false);
  main.SetActive(false);
  return area;
}

// Fills the popup's node from back to front: backdrop, content, notice, header, coin flight. The
// wheel area must be built before the coin flight, which reads it back from the canvas.
void BuildWheelOfFortuneCanvas(FullscreenPopupScript& fullscreen) {
  Node& node = fullscreen.GetNode();
  auto& canvas = node.Add<CanvasWheelOfFortuneExposer>();
  canvas.root = node;
  canvas.fullscreenPopupScript = fullscreen;
  canvas.backdrop = Plate(node, "Backdrop", {.fill = theme::kFelt}, Stretch()).GetNode();

  Node& content = node.AddChild("Content", Stretch({0, kHeaderHeight, 0, 0}));
  canvas.content = content;
  canvas.wheelOfFortuneExposer = BuildWheelArea(content);
  auto& dropRate = IconButton(content, "DropRate", icons::kInfo,
                              BottomRight({theme::kScreenMargin, theme::kScreenMargin}, kKnobSize));
  canvas.dropRateButton = dropRate;
  canvas.dropRateButtonCanvasGroup = dropRate.GetNode().Add<CanvasGroup>(0.f);
  dropRate.GetNode().SetActive(false);
  canvas.dropRatePopupConfig = AddNotice(node, "", "", TypePopup::WheelPremiumDropRate);

  Node& top = Plate(node, "Header", {.fill = theme::kPanelFill, .shadow = theme::kPanelShadow}, TopBand(kHeaderHeight))
                  .GetNode();
  canvas.top = top;
  // The side insets keep the title clear of the balance chip on the left and the close button on
  // the right.
  Label(top, "Title", Localize("MC_WHEEL_OF_FORTUNE_TITLE"), theme::kTitle, Stretch({110, 0, 110, 0}));
  Node& balance = top.AddChild("Balance", MiddleLeft({theme::kScreenMargin + 8, 0}, {56, 56}));
  Picture(balance, "Chip", "chips/chip", Stretch());
  auto& close = IconButton(top, "Close", icons::kClose, MiddleRight({theme::kScreenMargin, 0}, kKnobSize));
  // Above the spinner of a purchase: a store that never answers must not keep the player on this screen.
  close.GetNode().Add<Canvas>(kSpinnerOrder + 1);
  canvas.closeButton = close;

  // Over everything: the coins that fly from the prize to the balance.
  Node& field = node.AddChild("CoinsFlight", Stretch());
  canvas.particleForceField = field;
  auto& area = *canvas.wheelOfFortuneExposer;
  // The coins vanish into the balance's chip.
  Node& burst = field.AddChild("Burst", Region({0.75f, 0.2f}, {0.75f, 0.2f}));
  // The burst node's minimum and maximum anchors are equal, so the coins start from one point. Its
  // 0.75 across is the middle of the right half, where the gain is shown.
  area.particleCoins = burst.Add<ParticleBurst>(LoadSprite("chips/chip"), ParticleBurst::Settings{.count = 16});
  // Placed under the balance and not under the flight's field, so the target keeps to the chip
  // wherever the header puts it. Trigger and burst are then linked for both sides.
  auto& target = balance.AddChild("CoinsTarget", Stretch()).Add<shop::ParticleEnterTrigger>();
  target.particleSystem = area.particleCoins;
  area.particleEnterTrigger = target;
  field.SetActive(false);

  // Bound last, so whoever resolves the canvas finds its fields filled.
  node.Context().BindInstance(canvas);
}

}  // namespace

// Registers the panel in the host's root context; the canvas itself is bound in the panel's own
// context once it is built.
void InstallWheelOfFortune(ScreenHost& host) {
  Container& context = host.Root().Context();
  context.Bind<WheelOfFortuneCanvas>(host.AddLazyPanel({.name = "WheelOfFortune"}, BuildWheelOfFortuneCanvas));
}

}  // namespace zedivi::progression

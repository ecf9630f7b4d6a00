/*
 * Builds the chest canvas and fills in the references that the controller later reads through the
 * script. The nodes form two branches under the root: the shadow, which catches taps, and the
 * chest with its timeline and coins. A timeline event releases the coins towards a separate force
 * field node. The canvas is left inactive and bound in the parent's context.
 */
#include "animbind/chest_clips.h"
#include "engine/di/container.h"
#include "shop/chest/canvas_animation.h"
#include "ui/kit.h"

namespace zedivi::shop {
namespace {

using namespace ui;

/// Above the popups and the spinners: the chest is the last word of a purchase.
constexpr int kChestOrder = kPopupOrder + 5;
constexpr theme::LabelStyle kAmountText{{.font = Font::Black, .size = 40, .minSize = theme::kMinTextSize},
                                        theme::kOnGold};

}  // namespace

CanvasAnimationFullScreenScript& BuildCanvasAnimationFullScreen(Node& parent) {
  Node& root = parent.AddChild("CanvasAnimationFullScreen");
  root.Add<Canvas>(kChestOrder);
  auto& script = root.Add<CanvasAnimationFullScreenScript>();
  script.root = root;
  Node& shadow = Plate(root, "Shadow", {.fill = kBlack.WithAlpha(0.78f)}, Stretch()).GetNode();
  // Starts transparent, so that the first fade-in has the whole way to go.
  script.shadowCanvas = shadow.Add<CanvasGroup>(0);
  // The paused chest opens at a tap anywhere on the screen.
  shadow.Add<HitArea>();
  shadow.Add<Button>();

  Node& chest = root.AddChild("Chest", Centered({0, 20}, {520, 520}));
  script.chestShop = chest;
  Picture(chest, "Rays", "effects/rays", Centered({620, 620}));
  Picture(chest, "Glow", "effects/glow", Centered({0, 30}, {420, 420}));
  Picture(chest, "Box", "shop/chest_box", Centered({0, -20}, {300, 210}));
  Picture(chest, "Lid", "shop/chest_lid", Centered({0, 92}, {312, 140}));
  Node& amount =
      Decoration(chest, "Amount", {kFullyRound, theme::kGoldFill, {2, theme::kIvory}, {}, theme::kTileShadow},
                 Centered({0, -190}, {380, 72}))
          .GetNode();
  // Empty until the controller writes the amount into each text of this list.
  script.chestShopTextAmount.push_back(Label(amount, "Text", "", kAmountText, Stretch({24, 4, 24, 4})));
  script.chestPlayableDirector = AddTimeline<animbind::ChestClips>(chest, "Chest");

  Node& mouth = chest.AddChild("Coins", Centered({0, 40}, {1, 1}));
  auto& coins = mouth.Add<ParticleBurst>(LoadSprite("chips/chip"), ParticleBurst::Settings{.count = 14});
  // A child of the root and not of the chest, as the controller moves it to the target in world
  // space.
  Node& forceField = root.AddChild("ParticleForceField", Centered({1, 1}));
  script.particleForceField = forceField;
  script.chestParticleForceField = mouth;
  auto& trigger = mouth.Add<ParticleEnterTrigger>();
  trigger.particleSystem = coins;
  script.chestCoinsParticleEnterTrigger = trigger;
  // The target is read when the clip named Coins fires. By then the controller has placed the
  // force field, as it does so before playing the timeline.
  script.chestPlayableDirector->onClipEvent.Connect(coins, [&coins, &forceField](const std::string& name) {
    if (name != "Coins") return;
    coins.SetAttractor(forceField.WorldPosition());
    coins.Play();
  });

  root.SetActive(false);
  parent.Context().BindInstance(script);
  return script;
}

}  // namespace zedivi::shop

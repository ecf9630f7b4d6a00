/*
 * Turns the screen's safe area from pixels into fractions of the screen and lays out nodes with
 * them. The base component polls on each update and calls Apply only after a change, and the
 * derived components decide what Apply moves. A lifecycle override must still call the base one,
 * which makes the provider or does the polling.
 */
#include "foundation/components/safe_zone.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/screen.h"
#include "engine/scene/node.h"

namespace zedivi::inline foundation {
namespace {

Vec2 ScreenPixels() {
  const PictureSize pixels = TheScreen().Pixels();
  return {static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
}

Vec2 Divide(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }

}  // namespace

Rect SafeAreaProviderController::SafeArea() const { return TheScreen().SafeAreaPixels(); }

void SafeAreaComponent::OnCreated() {
  if (noContainerVersion) ownProvider_ = std::make_unique<SafeAreaProviderController>();
}

Rect SafeAreaComponent::SafeArea() const {
  return ownProvider_ ? ownProvider_->SafeArea() : safeAreaProvider_->SafeArea();
}

void SafeAreaComponent::OnUpdate() {
  const Rect safe = SafeArea();
  const Vec2 screen = ScreenPixels();
  // The screen size counts too, because the same pixel area is another fraction of a resized
  // screen. An empty area is skipped and not remembered.
  if (safe.IsEmpty() || (safe == lastSafeArea_ && screen == lastScreenSize_)) return;
  lastSafeArea_ = safe;
  lastScreenSize_ = screen;
  Apply({Divide(safe.min, screen), Divide(safe.max, screen)});
}

void SafeZoneScript::OnCreated() {
  SafeAreaComponent::OnCreated();
  // The walk goes on to the top of the tree, so the outermost canvas wins.
  for (const Node* node = &GetNode(); node; node = node->Parent()) {
    if (auto* canvas = node->Get<Canvas>()) rootCanvas_ = canvas;
  }
}

void SafeZoneScript::OnStart() {
  if (canvasScaler) originalReferenceResolution_ = canvasScaler->ReferenceResolution();
}

void SafeZoneScript::OnUpdate() {
  const bool hidden = rootCanvas_ && !rootCanvas_->IsEnabled();
  if (rectMask2D) rectMask2D->SetEnabled(!hidden && SafeArea() != Rect{{}, ScreenPixels()});
  SafeAreaComponent::OnUpdate();
}

void SafeZoneScript::OnDestroyed() {
  if (originalReferenceResolution_) canvasScaler->SetReferenceResolution(*originalReferenceResolution_);
}

void SafeZoneScript::Apply(const Rect& safe) {
  if (rectTransform) rectTransform->SetAnchors(safe.min, safe.max);
  // Divides the resolution kept at start, not the current one, so repeated changes do not
  // compound: 1080 x 1920 with 0.9 of the height safe becomes about 1080 x 2133.
  if (originalReferenceResolution_)
    canvasScaler->SetReferenceResolution(Divide(*originalReferenceResolution_, safe.Size()));
}

void SafeZoneMarginsScript::Apply(const Rect& safe) {
  topRectTransform->SetAnchors({0, safe.max.y}, {1, 1});
  bottomRectTransform->SetAnchors({0, 0}, {1, safe.min.y});
  leftRectTransform->SetAnchors({0, 0}, {safe.min.x, 1});
  rightRectTransform->SetAnchors({safe.max.x, 0}, {1, 1});
}

}  // namespace zedivi::inline foundation

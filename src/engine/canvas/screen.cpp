#include "engine/canvas/screen.h"

#include "engine/core/frame.h"
#include "engine/core/global.h"
#include "engine/scene/scenes.h"

namespace zedivi::inline engine {

Screen& TheScreen() { return Global<Screen>(); }

void Screen::Resize(PictureSize pixels, Insets unsafe) {
  pixels_ = {std::max(1, pixels.width), std::max(1, pixels.height)};
  unsafe_ = unsafe;
  Scenes().SetCanvasSize(Size());
  RequestRedraw();
  resized.Invoke();
}

float Screen::PixelsPerUnit() const { return std::min(pixels_.height / kHeight, pixels_.width / kMinWidth); }

Vec2 Screen::Size() const { return {pixels_.width / PixelsPerUnit(), pixels_.height / PixelsPerUnit()}; }

Rect Screen::SafeArea() const {
  return {Vec2{unsafe_.left, unsafe_.bottom} / PixelsPerUnit(),
          Size() - Vec2{unsafe_.right, unsafe_.top} / PixelsPerUnit()};
}

Vec2 Screen::ToCanvas(Vec2 pixel) const { return Vec2{pixel.x, pixels_.height - pixel.y} / PixelsPerUnit(); }

Vec2 Screen::ToPixel(Vec2 point) const {
  return {point.x * PixelsPerUnit(), pixels_.height - point.y * PixelsPerUnit()};
}

SafeAreaFitter::SafeAreaFitter() {
  TheScreen().resized.Connect(*this, &SafeAreaFitter::Fit);
  Fit();
}

void SafeAreaFitter::Fit() {
  const Rect safe = TheScreen().SafeArea();
  const Vec2 beyond = TheScreen().Size() - safe.max;
  GetNode().SetPlacement(Stretch({.left = safe.min.x, .top = beyond.y, .right = beyond.x, .bottom = safe.min.y}));
}

}  // namespace zedivi::inline engine

/*
 * Converts between the host's pixels, counted down from the top, and canvas units, counted up from
 * the bottom. The scale is worked out afresh from the pixel size and the reference, so a change to
 * either takes effect at once; texts are refitted only if their least size in units moves.
 */
#include "engine/canvas/screen.h"

#include "engine/canvas/text.h"

#include "engine/core/frame.h"
#include "engine/core/global.h"
#include "engine/scene/scenes.h"

namespace zedivi::inline engine {

Screen& TheScreen() { return Global<Screen>(); }

void Screen::Resize(PictureSize pixels, Insets unsafe) {
  // Read before the change, since it depends on the scale.
  const float leastText = LeastTextSize();
  // At least one pixel each way keeps the scale above zero for the divisions.
  pixels_ = {std::max(1, pixels.width), std::max(1, pixels.height)};
  unsafe_ = unsafe;
  Scenes().SetCanvasSize(Size());
  RefitTextsFrom(leastText);
  RequestRedraw();
  resized.Invoke();
}

void Screen::SetLeastPixels(LeastPixels least) {
  const float leastText = LeastTextSize();
  least_ = least;
  RefitTextsFrom(leastText);
}

void Screen::RefitTextsFrom(float leastText) {
  if (LeastTextSize() == leastText) return;
  if (Node* root = Scenes().Root()) RefitTexts(*root);
  RefitTexts(Scenes().PersistentRoot());
  RequestRedraw();
}

void Screen::SetReferenceResolution(Vec2 reference) {
  // The scale changes though the pixels do not, so all that follows a resize is needed.
  if (std::exchange(reference_, reference) != reference) Resize(pixels_, unsafe_);
}

// The smaller ratio keeps the whole reference in view: 1280 x 720 gives 1.125, and a canvas about
// 1138 units wide and 640 high.
float Screen::PixelsPerUnit() const { return std::min(pixels_.height / reference_.y, pixels_.width / reference_.x); }

Vec2 Screen::Size() const { return {pixels_.width / PixelsPerUnit(), pixels_.height / PixelsPerUnit()}; }

Rect Screen::SafeArea() const {
  return {Vec2{unsafe_.left, unsafe_.bottom} / PixelsPerUnit(),
          Size() - Vec2{unsafe_.right, unsafe_.top} / PixelsPerUnit()};
}

Rect Screen::SafeAreaPixels() const {
  return {{unsafe_.left, unsafe_.bottom}, {pixels_.width - unsafe_.right, pixels_.height - unsafe_.top}};
}

Vec2 Screen::ToCanvas(Vec2 pixel) const { return Vec2{pixel.x, pixels_.height - pixel.y} / PixelsPerUnit(); }

Vec2 Screen::ToPixel(Vec2 point) const {
  return {point.x * PixelsPerUnit(), pixels_.height - point.y * PixelsPerUnit()};
}

}  // namespace zedivi::inline engine

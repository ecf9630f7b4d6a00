#pragma once

#include "engine/assets/bitmap.h"
#include "engine/scene/component.h"
#include "engine/scene/placement.h"

namespace zedivi::inline engine {

/// Maps the canvas to the host's pixels. The canvas is 640 units high, and higher on a screen narrower than 4:3.
class Screen {
 public:
  static constexpr float kHeight = 640;
  static constexpr float kMinWidth = kHeight * 4 / 3;

  /// Told by the host. `unsafe` is what a notch or a system bar hides, in pixels.
  void Resize(PictureSize pixels, Insets unsafe = {});

  /// The least that the canvas measures, in units. A larger one draws everything smaller.
  Vec2 ReferenceResolution() const { return reference_; }
  void SetReferenceResolution(Vec2 reference);

  PictureSize Pixels() const { return pixels_; }
  float PixelsPerUnit() const;
  /// In canvas units.
  Vec2 Size() const;
  Rect SafeArea() const;
  /// In pixels, from the lower left.
  Rect SafeAreaPixels() const;

  /// Pixels count from the top left.
  Vec2 ToCanvas(Vec2 pixel) const;
  Vec2 ToPixel(Vec2 point) const;

  Event<> resized;

 private:
  PictureSize pixels_{1280, 720};
  Insets unsafe_;
  Vec2 reference_{kMinWidth, kHeight};
};

Screen& TheScreen();

}  // namespace zedivi::inline engine

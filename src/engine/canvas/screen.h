#pragma once

#include "engine/assets/bitmap.h"
#include "engine/scene/component.h"
#include "engine/scene/placement.h"

namespace zedivi::inline engine {

/// The least that a player can read and hit, in pixels. On a small screen, text and touch targets grow to it.
struct LeastPixels {
  float text = 0;
  float touch = 0;

  bool operator==(const LeastPixels&) const = default;
};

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

  void SetLeastPixels(LeastPixels least);
  /// The least text size, in units: below it, text is set at it, and text that shrinks to fit stops there.
  float LeastTextSize() const { return least_.text / PixelsPerUnit(); }
  /// The least side of what takes a press, in units, for what asks for a least hit size at all.
  float LeastTouchSize() const { return least_.touch / PixelsPerUnit(); }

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
  /// Sets every text again if the least text size is no longer `leastText`.
  void RefitTextsFrom(float leastText);

  PictureSize pixels_{1280, 720};
  Insets unsafe_;
  Vec2 reference_{kMinWidth, kHeight};
  LeastPixels least_;
};

Screen& TheScreen();

}  // namespace zedivi::inline engine

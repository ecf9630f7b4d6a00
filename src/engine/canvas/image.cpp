#include "engine/canvas/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/node.h"

namespace zedivi::inline engine {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

/// A stretch of the rectangle along one axis, and the stretch of the picture shown there.
struct Strip {
  float from, to;
  float uvFrom, uvTo;
};

/// Cuts one axis into its two borders and a middle that is stretched or repeated.
std::vector<Strip> CutAxis(float from, float to, float size, float first, float last, float density, bool tiled) {
  const float uvFrom = first / size, uvTo = 1 - last / size;
  const float scale = first + last > 0 ? std::min(1 / density, (to - from) / (first + last)) : 0;
  const float start = from + first * scale, end = to - last * scale;
  std::vector<Strip> strips;
  if (first > 0) strips.push_back({from, start, 0, uvFrom});
  if (last > 0) strips.push_back({end, to, uvTo, 1});
  if (end <= start) return strips;
  const float tile =
      tiled ? std::max((size - first - last) / density, (end - start) / Image::kMaxTilesPerSide) : end - start;
  for (int index = 0; index * tile < end - start; ++index) {
    const float at = start + index * tile, stop = std::min(end, start + (index + 1) * tile);
    strips.push_back({at, stop, uvFrom, std::lerp(uvFrom, uvTo, (stop - at) / tile)});
  }
  return strips;
}

/// The filled part of the unit square, as a fan around its first point.
std::vector<Vec2> FilledFan(ImageFill fill, float amount) {
  const int origin = fill.origin & 3;
  if (fill.method == FillMethod::Horizontal || fill.method == FillMethod::Vertical) {
    const float from = origin == 0 ? 0 : 1 - amount, to = from + amount;
    if (fill.method == FillMethod::Horizontal) return {{from, 0}, {to, 0}, {to, 1}, {from, 1}};
    return {{0, from}, {1, from}, {1, to}, {0, to}};
  }

  // The sweep turns round a pivot. Its angles are counted in quarter turns, anticlockwise from the right.
  Vec2 pivot{0.5f, 0.5f}, reach{0.5f, 0.5f};
  float start = origin - 1, span = 4;
  if (fill.method == FillMethod::Radial90) {
    constexpr Vec2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    pivot = kCorners[origin], reach = {1, 1}, start = -origin, span = 1;
  } else if (fill.method == FillMethod::Radial180) {
    constexpr Vec2 kSides[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    pivot = kSides[origin], reach = origin % 2 ? Vec2{1, 0.5f} : Vec2{0.5f, 1}, start = -origin, span = 2;
  }
  std::vector<Vec2> fan{pivot};
  for (float done = 0;; done += 0.5f) {
    const float swept = std::min(done, span * amount);
    const float angle = (start + (fill.clockwise ? span - swept : swept)) * kQuarterTurn;
    const float x = std::cos(angle), y = std::sin(angle), longest = std::max(std::abs(x), std::abs(y));
    fan.push_back({pivot.x + reach.x * x / longest, pivot.y + reach.y * y / longest});
    if (done >= span * amount) return fan;
  }
}

}  // namespace

void Image::SetSprite(Sprite sprite) {
  if (sprite == sprite_ && sprite.Border() == sprite_.Border()) return;
  sprite_ = std::move(sprite);
  MarkContentChanged();
}

void Image::SetDensity(float density) {
  density_ = std::max(density, 0.01f);
  MarkContentChanged();
}

void Image::SetFill(ImageFill fill) {
  SetType(ImageType::Filled);
  Change(fill_, fill);
}

void Image::SetFillAmount(float amount) { Change(fillAmount_, amount > 0 ? std::min(amount, 1.0f) : 0); }

Vec2 Image::PreferredSize(float) const { return sprite_.Size() * (1 / density_); }

void Image::BuildMesh(Mesh& mesh, const MeshContext& context) const {
  Vec2 min = context.rect.min, max = context.rect.max;
  if (!sprite_ || max.x <= min.x || max.y <= min.y) return;
  mesh.UseSprite(sprite_);
  const Vec2 native = sprite_.Size();
  const Color color = GetColor();

  if (type_ == ImageType::Sliced || type_ == ImageType::Tiled) {
    const Insets& border = sprite_.Border();
    const bool tiled = type_ == ImageType::Tiled;
    const auto columns = CutAxis(min.x, max.x, native.x, border.left, border.right, density_, tiled);
    for (const Strip& row : CutAxis(min.y, max.y, native.y, border.bottom, border.top, density_, tiled)) {
      for (const Strip& column : columns) {
        mesh.AddRect({column.from, row.from}, {column.to, row.to}, color, {column.uvFrom, row.uvFrom},
                     {column.uvTo, row.uvTo});
      }
    }
    return;
  }

  // `whole` is the size of the entire picture, of which the rectangle may show a part.
  const Vec2 centre = (min + max) * 0.5f;
  Vec2 whole = max - min;
  if (fit_ != ImageFit::Stretch) {
    const float across = whole.x / native.x, down = whole.y / native.y;
    whole = native * (fit_ == ImageFit::Contain ? std::min(across, down) : std::max(across, down));
  }
  if (fit_ == ImageFit::Contain) min = centre - whole * 0.5f, max = centre + whole * 0.5f;
  const auto paint = [&](Vec2 point) {
    return Vertex{point, color, {0.5f + (point.x - centre.x) / whole.x, 0.5f + (point.y - centre.y) / whole.y}};
  };

  if (type_ == ImageType::Filled) {
    if (fillAmount_ == 0) return;
    for (const Vec2 point : FilledFan(fill_, fillAmount_)) {
      mesh.vertices.push_back(paint({std::lerp(min.x, max.x, point.x), std::lerp(min.y, max.y, point.y)}));
    }
    for (int i = 2; i < std::ssize(mesh.vertices); ++i) mesh.AddTriangle(0, i - 1, i);
  } else if (context.rotated || radii_ != CornerRadii()) {
    Outline(min, max, radii_, context.pixelsPerUnit).FillSmooth(mesh, 0, paint);
  } else {
    mesh.AddRect(min, max, color, paint(min).uv, paint(max).uv);
  }
}

}  // namespace zedivi::inline engine

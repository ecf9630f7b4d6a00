#include "engine/canvas/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace zedivi::inline engine {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

/// A stretch of the rectangle along one axis, and the stretch of the picture shown there.
struct Strip {
  float from, to;
  float uvFrom, uvTo;
  /// Between the borders.
  bool middle;
};

/// One axis of a sliced or tiled image: its borders, fitted to the rectangle, and the middle between them.
struct Axis {
  float from, start, end, to;
  float uvFrom, uvTo;
  bool first, last;

  float Inner() const { return std::max(end - start, 0.f); }
};

Axis FitAxis(float from, float to, float size, float first, float last, float density) {
  const float scale = first + last > 0 ? std::min(1 / density, (to - from) / (first + last)) : 0;
  return {from, from + first * scale, to - last * scale, to, first / size, 1 - last / size, first > 0, last > 0};
}

/// The axis cut into its borders and its middle, stretched whole or repeated every `tile` units.
std::vector<Strip> CutAxis(const Axis& axis, float tile) {
  std::vector<Strip> strips;
  if (axis.first) strips.push_back({axis.from, axis.start, 0, axis.uvFrom, false});
  if (axis.last) strips.push_back({axis.end, axis.to, axis.uvTo, 1, false});
  if (axis.end <= axis.start) return strips;
  if (tile <= 0) tile = axis.Inner();
  for (int index = 0; index * tile < axis.Inner(); ++index) {
    const float at = axis.start + index * tile, stop = std::min(axis.end, axis.start + (index + 1) * tile);
    strips.push_back({at, stop, axis.uvFrom, std::lerp(axis.uvFrom, axis.uvTo, (stop - at) / tile), true});
  }
  return strips;
}

/// Larger tiles when so many would pass the vertices that one mesh holds. The counts keep the aspect of the ones
/// they replace, so that the tiles grow alike on both axes. Gives whether they had to.
bool CapTiles(const Axis& across, const Axis& down, bool border, bool centre, Vec2& tile) {
  constexpr double kMaxVertices = 65000;
  const double columns = std::ceil(across.Inner() / tile.x), rows = std::ceil(down.Inner() / tile.y);
  double newColumns = 0, newRows = 0;
  if (centre) {
    const double extra = border ? 2 : 0;
    if (4 * (columns + extra) * (rows + extra) <= kMaxVertices) return false;
    const double aspect = border ? (columns + 2) / (rows + 2) : columns / rows;
    newRows = std::sqrt(kMaxVertices / 4 / aspect);
    newColumns = newRows * aspect - extra;
    newRows -= extra;
  } else {
    if (!border || 8 * (columns + rows + 2) <= kMaxVertices) return false;
    const double aspect = columns / rows;
    newRows = 16246 / (2 * (1 + aspect));
    newColumns = newRows * aspect;
  }
  tile = {across.Inner() / static_cast<float>(std::max(std::floor(newColumns), 1.0)),
          down.Inner() / static_cast<float>(std::max(std::floor(newRows), 1.0))};
  return true;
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
    const bool bordered = border != Insets();
    const Axis across = FitAxis(min.x, max.x, native.x, border.left, border.right, density_);
    const Axis down = FitAxis(min.y, max.y, native.y, border.bottom, border.top, density_);
    Vec2 tile;
    if (type_ == ImageType::Tiled) {
      if (!bordered && !fillCenter_) return;
      tile = {(native.x - border.left - border.right) / density_, (native.y - border.bottom - border.top) / density_};
      if (tile.x <= 0) tile.x = across.Inner();
      if (tile.y <= 0) tile.y = down.Inner();
      if (tile.x > 0 && tile.y > 0 && CapTiles(across, down, bordered, fillCenter_, tile)) {
        LogError(
            "Too many sprite tiles on Image \"{}\". The tile size will be increased. To remove the limit on the number "
            "of tiles, convert the Sprite to an Advanced texture, remove the borders, clear the Packing tag and set "
            "the "
            "Wrap mode to Repeat.",
            GetNode().Name());
      }
    }
    // A sliced sprite without borders is drawn whole, as a simple one.
    const bool centre = fillCenter_ || (type_ == ImageType::Sliced && !bordered);
    const auto columns = CutAxis(across, tile.x);
    for (const Strip& row : CutAxis(down, tile.y)) {
      for (const Strip& column : columns) {
        if (row.middle && column.middle && !centre) continue;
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
    if (fillAmount_ < 0.001f) return;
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

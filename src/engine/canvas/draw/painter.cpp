#include "engine/canvas/draw/painter.h"

#include "engine/canvas/graphic.h"
#include "engine/canvas/image.h"
#include "engine/canvas/screen.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

namespace zedivi::inline engine {
namespace {

/// How far outside its rectangle a graphic may still show: a shadow, or text that overflows.
constexpr float kOverhang = 200;
constexpr int kAtlasAttempts = 4;

bool IsNear(float a, float b) { return std::abs(a - b) <= 0.002f * a; }

void CollectSprites(const Node& node, std::vector<Sprite>& sprites) {
  for (const auto& component : node.Components()) {
    if (const auto* image = dynamic_cast<const Image*>(component.get()); image && image->GetSprite()) {
      sprites.push_back(image->GetSprite());
    }
  }
  for (const auto& child : node.Children()) CollectSprites(*child, sprites);
}

}  // namespace

bool Painter::PaintIfStale() {
  const bool prepared = renderer_.Textures().TakePrepared();
  if (!TakeRedrawRequest() && !prepared) return false;
  Paint(false);
  return true;
}

void Painter::Paint(bool exact) {
  const DrawList list = CollectDrawList();
  const float screenScale = TheScreen().PixelsPerUnit();
  // A full atlas is first emptied of old glyphs, and grown only if this one picture fills it again.
  for (int attempt = 0; attempt < kAtlasAttempts; ++attempt) {
    renderer_.Begin(TheScreen().Pixels(), exact);
    for (const DrawItem& item : list) Guarded([&] { PaintItem(item, screenScale, exact); });
    renderer_.End();
    if (!renderer_.Glyphs().IsFull()) break;
    renderer_.Glyphs().Reset(attempt > 0);
  }
  if (!exact) PrepareStandIns();
}

// What the scene holds, shown or not, and the game's pictures found so far get a stand-in, so that a picture that
// appears later costs its frame nothing.
void Painter::PrepareStandIns() {
  const Node* root = Scenes().Root();
  const std::pair<const void*, int> scene{root, Scenes().CurrentIndex()};
  if (std::exchange(renderer_.standInsOf, scene) == scene) return;
  std::vector<Sprite> sprites = FoundSprites();
  if (root) CollectSprites(*root, sprites);
  CollectSprites(Scenes().PersistentRoot(), sprites);
  renderer_.Textures().PrepareStandIns(sprites);
}

// Rasterising glyphs at every size that a growing popup goes through would be wasted, so while its scale changes a
// graphic keeps a mesh that is fine enough, and gets an exact one on the frame after it comes to rest.
float Painter::MeshScale(Graphic& graphic, float shownScale, float screenScale, bool exact) {
  if (!graphic.built_) graphic.built_ = std::make_unique<Graphic::Built>();
  Graphic::Built& was = *graphic.built_;
  const float last = std::exchange(was.lastPixelsPerUnit, shownScale), built = was.builtFor.pixelsPerUnit;
  if (last != 0 && IsNear(shownScale, built)) return built;
  if (exact || last == 0 || last == shownScale) return shownScale;
  RequestRedraw();
  const float wanted = std::max(shownScale, screenScale);
  return built > wanted / 1.3f && built < wanted * 1.5f ? built : wanted;
}

void Painter::PaintItem(const DrawItem& item, float screenScale, bool exact) {
  Graphic& graphic = *item.graphic;
  const Color tint = graphic.tint_.WithAlpha(graphic.tint_.a * item.alpha);
  const Rect clip{item.clip.min * screenScale, item.clip.max * screenScale};
  if (tint.a <= 0 || clip.Width() < 1 || clip.Height() < 1) return;

  const Node& node = graphic.GetNode();
  const Rect bounds = node.WorldBounds();
  const Vec2 overhang{kOverhang, kOverhang};
  if (Rect{bounds.min - overhang, bounds.max + overhang}.Intersect(item.clip).IsEmpty()) return;
  Affine toPixels = Affine::From({}, 0, {screenScale, screenScale}) * node.WorldTransform();
  const float shownScale = std::max(toPixels.xAxis.Length(), toPixels.yAxis.Length());
  if (!std::isnormal(toPixels.Determinant()) || shownScale < 0.01f) return;

  GlyphAtlas& glyphs = renderer_.Glyphs();
  const MeshContext context{node.LocalRect(), MeshScale(graphic, shownScale, screenScale, exact),
                            std::abs(toPixels.xAxis.y) > 1e-4f, &glyphs};
  Graphic::Built& built = *graphic.built_;
  if (graphic.meshStale_ || context != built.builtFor || built.glyphGeneration != glyphs.Generation()) {
    graphic.meshStale_ = false;
    built.builtFor = context;
    built.glyphGeneration = glyphs.Generation();
    built.mesh.Clear();
    graphic.BuildMesh(built.mesh, context);
  }
  if (built.mesh.snapsToPixels && !context.rotated && IsNear(shownScale, context.pixelsPerUnit)) {
    toPixels.origin = {std::round(toPixels.origin.x), std::round(toPixels.origin.y)};
  }
  renderer_.Draw(built.mesh, toPixels, tint, clip);
}

}  // namespace zedivi::inline engine

/*
 * Lets the images of one club in one quality share a material, drawn layer by layer from the
 * loaded packs. A request finds the club's element or spawns one, counts the use and publishes the
 * element; the active list takes it in, and Bind hands it the known coat of arms, which draws it.
 * A release runs the other way: count down, publish so that the list drops an unused element, then
 * return it to the pool.
 */
#include "clubs/coat_of_arms/materials.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "clubs/records/coat_of_arm.h"
#include "engine/core/log.h"

namespace zedivi::clubs {

namespace {

/// "<layer><suffix>", kept on the stack: these names are longer than a short string holds, and a row's coat of arms
/// sets several of them each time it shows another club.
class PropertyName {
 public:
  PropertyName(std::string_view layer, std::string_view suffix) {
    text_.append(layer);
    text_.append(suffix);
  }
  // The view points into this object: a name built in an argument list lasts until that call ends,
  // and must not be kept.
  operator std::string_view() const { return {text_.data(), text_.size()}; }

 private:
  fmt::basic_memory_buffer<char, 48> text_;
};

/// A layer's place among the textures that an element holds: the three layers, then the border.
uint8_t LayerPlace(std::string_view layer) {
  const auto& layers = CoatOfArmHelpers::Layers;
  if (const auto found = std::ranges::find(layers, layer); found != layers.end()) {
    return static_cast<uint8_t>(found - layers.begin());
  }
  // With the three layers at 0 to 2, the border gets 3 and so sorts last among the held textures.
  if (layer == CoatOfArmHelpers::LayerBorder) return static_cast<uint8_t>(layers.size());
  throw std::invalid_argument("No coat-of-arms layer " + std::string(layer));
}

}  // namespace

void CoatOfArmPackTexture::Unload() const {
  // The pack is not kept alive from here: once it is gone, the call does nothing.
  if (const auto pack = bundle.lock()) pack->UnloadAsset<Sprite>(name);
}

void CoatOfArmMaterialPoolElem::Init(CoatOfArmShader& shader, Sprite invisible, CoatOfArmBundleType quality,
                                     ICoatOfArmTextureUseSetter& uses) {
  // The shader must already be owned by a shared_ptr. The sprite is not moved yet, because the
  // next line still hands it on.
  CoatOfArmMaterial material(invisible, shader.shared_from_this());
  Init(std::move(material), std::move(invisible), quality, uses);
}

void CoatOfArmMaterialPoolElem::Init(CoatOfArmMaterial material, Sprite invisible, CoatOfArmBundleType quality,
                                     ICoatOfArmTextureUseSetter& uses) {
  textureInvisible_ = std::move(invisible);
  material_ = std::move(material);
  quality_ = quality;
  // Kept by address, so the setter must outlive the element.
  coatOfArmTextureUseSetter_ = &uses;
}

void CoatOfArmMaterialPoolElem::SetRequestedClubId(int64_t id) {
  clubId_ = id;
  if (current_ && current_->ClubId() == id) return;
  complete_ = false;
  EmptyAllLayers();
}

void CoatOfArmMaterialPoolElem::SetCurrentCoatOfArm(CoatOfArmPtr current) {
  // A club's known object is updated in place and its listener redraws, so binding the same club
  // again has nothing to add.
  if (current_ && current && current_->ClubId() == current->ClubId()) return;
  complete_ = false;
  // The listener must leave the old object while current_ still points to it, or that object's
  // updates would go on redrawing this element.
  if (current_) current_->RemoveUpdateListener(*this, &CoatOfArmMaterialPoolElem::Draw);
  current_ = std::move(current);
  if (current_) current_->AddUpdateListener(*this, &CoatOfArmMaterialPoolElem::Draw);
  Draw();
}

void CoatOfArmMaterialPoolElem::Reset() {
  complete_ = false;
  EmptyAllLayers();
  if (current_) current_->RemoveUpdateListener(*this, &CoatOfArmMaterialPoolElem::Draw);
  // This makes IsInit() false again, which lets Bind serve the element after its next spawn.
  current_ = nullptr;
}

void CoatOfArmMaterialPoolElem::SetAssets(std::shared_ptr<const CoatOfArmBundles> assets) {
  allAssets_ = std::move(assets);
  // There is no check for the same list: given again, it draws again and so finds packs added
  // since.
  if (!allAssets_ || allAssets_->empty()) {
    complete_ = false;
    EmptyAllLayers();
  } else {
    Draw();
  }
}

// Changes the material alone: a held texture stays held, offset and scale keep their last values,
// and the caller still has to call Apply.
void CoatOfArmMaterialPoolElem::SetDefaults(std::string_view layer) {
  material_.SetTexture(layer, textureInvisible_);
  material_.SetColor(PropertyName(layer, CoatOfArmHelpers::LayerColor), kWhite);
  material_.SetInt(PropertyName(layer, CoatOfArmHelpers::IsContainer), 0);
}

void CoatOfArmMaterialPoolElem::EmptyAllLayers() {
  for (std::string_view layer : CoatOfArmHelpers::Layers) SetDefaults(layer);
  SetDefaults(CoatOfArmHelpers::LayerBorder);
  // The held list is emptied before the first report, so a second call, even one made from a
  // listener, reports no texture twice.
  for (const HeldTexture& held : std::exchange(currentTexture_, {})) Report(held.texture, -1);
  material_.Apply();
}

void CoatOfArmMaterialPoolElem::Report(const CoatOfArmPackTexture& texture, int use) {
  if (coatOfArmTextureUseSetter_) coatOfArmTextureUseSetter_->SetNextUse({texture, use});
}

// The returned pointer leads into currentTexture_, so it must be used before the next take or
// erase. Null means that the layer now holds nothing.
const Sprite* CoatOfArmMaterialPoolElem::TakeTexture(std::string_view layer, const std::string& name, int packId) {
  const uint8_t place = LayerPlace(layer);
  if (const auto held = std::ranges::find(currentTexture_, place, &HeldTexture::layer); held != currentTexture_.end()) {
    // A texture of a pack that was unloaded since reads as empty: it is taken again from the new packs.
    if (held->texture.name == name && held->texture.sprite) return &held->texture.sprite;
    // The old texture is let go before the new one is looked up, so its count falls even when the
    // load below fails.
    Report(held->texture, -1);
    currentTexture_.erase(held);
  }
  if (!allAssets_) return nullptr;
  const std::string bundleName = CoatOfArmHelpers::GetPackIdBundleName(packId, quality_);
  // The name must match in pack, quality and variant: pack 7 in high quality is "pack7high.hd" in
  // a large window.
  const auto pack = std::ranges::find(*allAssets_, bundleName, &CoatOfArmBundle::name);
  if (pack == allAssets_->end()) return nullptr;
  std::optional<Sprite> sprite = pack->bundle->Load<Sprite>(name);
  if (!sprite || !*sprite) return nullptr;
  // Room for every layer from the first texture, in one block that the element keeps while it draws.
  if (currentTexture_.capacity() == 0) currentTexture_.reserve(CoatOfArmHelpers::Layers.size() + 1);
  // Keeps the layers' order: with places 0 and 3 held, a texture for place 1 goes between them.
  const auto at = std::ranges::lower_bound(currentTexture_, place, {}, &HeldTexture::layer);
  const HeldTexture& taken = *currentTexture_.insert(at, {place, {name, *sprite, pack->bundle}});
  Report(taken.texture, +1);
  return &taken.texture.sprite;
}

void CoatOfArmMaterialPoolElem::Draw() {
  complete_ = false;
  const CoatOfArmElems elems = current_ ? current_->GetAllElems() : CoatOfArmElems();
  if (elems.empty() || !allAssets_ || allAssets_->empty()) {
    EmptyAllLayers();
    return;
  }
  bool complete = true;
  bool border = false;
  for (size_t i = 0; i < CoatOfArmHelpers::Layers.size(); ++i) {
    const std::string layer(CoatOfArmHelpers::Layers[i]);
    // Fewer elements than layers: with one element, layers 1 and 2 are cleared here and their
    // textures counted down, since TakeTexture is not called for them.
    if (i >= elems.size()) {
      SetDefaults(layer);
      const uint8_t place = LayerPlace(layer);
      if (const auto held = std::ranges::find(currentTexture_, place, &HeldTexture::layer);
          held != currentTexture_.end()) {
        Report(held->texture, -1);
        currentTexture_.erase(held);
      }
      continue;
    }
    const CoatOfArm::CoatOfArmElem& elem = elems[i];
    const Sprite* texture = TakeTexture(layer, std::to_string(elem.TextureId), elem.PackId);
    if (!texture) {
      // Texture 0 stands for a layer left empty on purpose. With ids 5, 0 and 9, the drawing is
      // incomplete if 9 cannot be loaded, but not because of the 0.
      complete = complete && elem.TextureId == 0;
      SetDefaults(layer);
      continue;
    }
    material_.SetTextureOffset(layer, {elem.OffsetX, elem.OffsetY});
    // Nearly zero on either axis would flatten the layer, so both axes fall back to 1: {0, 0.5} is
    // drawn as {1, 1}. The sign is ignored, so -1 is kept.
    const bool flat = std::abs(elem.ScaleX) < 0.001f || std::abs(elem.ScaleY) < 0.001f;
    material_.SetTextureScale(layer, flat ? Vec2{1, 1} : Vec2{elem.ScaleX, elem.ScaleY});
    material_.SetTexture(layer, *texture);
    material_.SetColor(PropertyName(layer, CoatOfArmHelpers::LayerColor), elem.ColorFromRgbCode());
    material_.SetInt(PropertyName(layer, CoatOfArmHelpers::IsContainer), elem.IsContainer ? 1 : 0);
    // The first drawn layer whose pack has an outline gives the border: texture 12 looks for
    // "12a". Without one, the next layer is tried.
    if (!border) {
      const std::string name = fmt::format("{}{}", elem.TextureId, BorderSuffix);
      if (const Sprite* outline = TakeTexture(CoatOfArmHelpers::LayerBorder, name, elem.PackId)) {
        material_.SetTexture(CoatOfArmHelpers::LayerBorder, *outline);
        material_.SetColor(PropertyName(CoatOfArmHelpers::LayerBorder, CoatOfArmHelpers::LayerColor), kBlack);
        border = true;
      }
    }
  }
  if (border) {
    // Without a border complete_ stays false, even when the layers themselves were all placed.
    complete_ = complete;
  } else {
    SetDefaults(CoatOfArmHelpers::LayerBorder);
  }
  material_.Apply();
  // Sent after Apply, so that a listener finds the finished material.
  if (complete_) informCoatOfArmComplete_.OnNext();
}

Observable<CoatOfArmMaterials> CoatOfArmAllActiveMaterialStream::Describe() {
  return newInfo_
      ->Map([this](CoatOfArmMaterialPoolElem* elem) {
        // A second use of a listed element leaves the list as it is but still emits. list_ changes
        // before the emission, so Current() already agrees with it.
        const auto found = std::ranges::find(list_, elem);
        if (elem->IsUse() && found == list_.end()) {
          list_.push_back(elem);
        } else if (!elem->IsUse() && found != list_.end()) {
          list_.erase(found);
        }
        return list_;
      })
      .Share()
      .StartWith({});
}

std::unique_ptr<CoatOfArmMaterialPoolElem> CoatOfArmMaterialMemoryPool::Create() {
  auto elem = std::make_unique<CoatOfArmMaterialPoolElem>();
  elem->Init(*shaderCoatOfArm_, *textureInvisible_, quality_, Uses());
  return elem;
}

template <class Quality>
void CoatOfArmMemoryPoolController<Quality>::Initialize() {
  requests_->Subscribe(*this, [this](const CoatOfArmImageRequest& request) { Request(request); });
  releases_->Subscribe(*this, [this](int64_t id) { Release(id); });
  // The emitted list is ignored in favour of Current(), because a subscriber's first one is empty
  // even when materials are in use.
  active_->Subscribe(*this, [this](const CoatOfArmMaterials&) { Bind(); });
  known_->Subscribe(*this, [this](const KnownCoatOfArmListPtr&) {
    hasKnown_ = true;
    Bind();
  });
}

template <class Quality>
CoatOfArmMaterialPoolElem* CoatOfArmMemoryPoolController<Quality>::Active(int64_t id) const {
  for (CoatOfArmMaterialPoolElem* elem : active_->Current()) {
    // The list can hold both qualities, so the club alone does not identify an element.
    if (elem->QualityRes() == Quality::kQuality && elem->ClubId() == id) return elem;
  }
  return nullptr;
}

template <class Quality>
void CoatOfArmMemoryPoolController<Quality>::Request(const CoatOfArmImageRequest& request) {
  CoatOfArmMaterialPoolElem* elem = Active(request.IdCoatOfArm);
  if (!elem) {
    elem = &pool_->Spawn();
    elem->SetRequestedClubId(request.IdCoatOfArm);
  }
  // A request without an image still counts as a use, and needs its own release.
  if (request.ImageCoatOfArm) elem->MaterialPool().ShowIn(*request.ImageCoatOfArm);
  // Counted before it is published, because the active list takes in an element only if IsUse() is
  // true. Two requests for club 7 give one element with count 2, and one release leaves it in
  // place.
  elem->IncreaseUse();
  newInfo_->SetNewMaterialElem(*elem);
}

template <class Quality>
void CoatOfArmMemoryPoolController<Quality>::Release(int64_t id) {
  CoatOfArmMaterialPoolElem* elem = Active(id);
  if (!elem) {
    if constexpr (Quality::kQuality == CoatOfArmBundleType::High) {
      LogError("Impossible to decrease use coat of arm pool high res with club id {0}", id);
    } else {
      LogError("Impossible to decrease use coat of arm pool low res with club id {0}", id);
    }
    return;
  }
  elem->DecreaseCurrentUse();
  newInfo_->SetNewMaterialElem(*elem);
  // Despawned after the list has dropped it: reset while still listed, it would look unbound, and
  // Bind could draw it again.
  if (!elem->IsUse()) pool_->Despawn(*elem);
}

template <class Quality>
void CoatOfArmMemoryPoolController<Quality>::Bind() {
  // Elements requested before the first known list wait unbound in the active list; that list's
  // arrival binds them.
  if (!hasKnown_) return;
  // Binding draws, and may change the materials in use: the list is read again after each.
  for (bool bound = true; bound;) {
    // Each round binds one element, which IsInit() then skips, so the loop ends. With three
    // waiting and two of their clubs known, the third round binds none and stops.
    bound = false;
    for (CoatOfArmMaterialPoolElem* elem : active_->Current()) {
      if (elem->QualityRes() != Quality::kQuality || elem->IsInit()) continue;
      auto known = known_->FirstOf(elem->ClubId());
      if (!known) continue;
      elem->SetCurrentCoatOfArm(std::move(known));
      bound = true;
      break;
    }
  }
}

// The member bodies are in this source file, so another quality needs its own line here to link.
template class CoatOfArmMemoryPoolController<CoatOfArmHighQuality>;
template class CoatOfArmMemoryPoolController<CoatOfArmLowQuality>;

}  // namespace zedivi::clubs

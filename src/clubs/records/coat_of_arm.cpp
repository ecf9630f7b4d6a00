/*
 * Keeps a club's saved layers beside the editor's working copy, and converts between drawn
 * elements, edited choices and the save request. Saved layers go through SetOrigin, which picks
 * their storage, while edits go into a map by layer name in the optional side block. The order of
 * Layers links the two forms, as elements carry no layer name. Changes here end with CallUpdate,
 * so that listeners redraw after the state is complete.
 */
#include "clubs/records/coat_of_arm.h"

#include <algorithm>

#include <fmt/format.h>

namespace zedivi::clubs {

using CoatOfArmHelpers::Layers;

std::string CoatOfArm::CoatOfArmElem::ToString() const {
  return fmt::format("Tid: {}, Cid: {}, Rgb: {}, Ic: {}, Pid: {}, Ox: {}, Oy: {}, Sx: {}, Sy: {}", TextureId, ColorId,
                     RgbCode, IsContainer ? "True" : "False", PackId, OffsetX, OffsetY, ScaleX, ScaleY);
}

CoatOfArmElems CoatOfArm::ElemsOf(const CoatOfArmEdit& layers) {
  Elems elems;
  for (const std::string_view layer : Layers) {
    const auto entry = layers.find(layer);
    // A layer without a choice yields no element, so the result can be shorter than Layers.
    if (entry == layers.end()) continue;
    const CoatOfArmEditedAsset& choice = entry->second;
    // A missing asset is tolerated: no colour means untinted, and no texture means pack 0. Offsets
    // and scales keep their defaults.
    elems.push_back({.TextureId = choice.TextureId(),
                     .ColorId = choice.ColorId(),
                     .RgbCode = choice.AssetColor ? choice.AssetColor->GetRgbCode() : CoatOfArmTexture::kUntinted,
                     .IsContainer = layer == CoatOfArmHelpers::LayerShape,
                     .PackId = choice.AssetTexture ? choice.AssetTexture->GetPackId() : 0});
  }
  return elems;
}

void CoatOfArm::SetOrigin(Elems elems) {
  // Storage is all or nothing: four elements all go to the side block and the count in the record
  // becomes 0. Origin reads the side block first whenever it has layers.
  if (elems.size() > std::size(layers_)) {
    layerCount_ = 0;
    RareFields().moreLayers = std::make_unique<Elems>(std::move(elems));
    return;
  }
  // Without this reset, Origin would go on returning the old long list instead of the layers
  // copied below.
  if (rare_) rare_->moreLayers.reset();
  DropRareIfEmpty();
  layerCount_ = static_cast<uint8_t>(elems.size());
  std::ranges::copy(elems, layers_);
}

CoatOfArm::Rare& CoatOfArm::RareFields() {
  if (!rare_) rare_ = std::make_unique<Rare>();
  return *rare_;
}

void CoatOfArm::DropRareIfEmpty() {
  // The block stays while either field is in use, so dropping long layers does not lose an edit in
  // progress.
  if (rare_ && !rare_->moreLayers && !rare_->tempAssetsEditor) rare_.reset();
}

const CoatOfArmEdit& CoatOfArm::GetAllTempAssets() const {
  // A static empty map gives the returned reference something that outlives the call when there is
  // no working copy.
  static const CoatOfArmEdit kNone;
  return rare_ && rare_->tempAssetsEditor ? *rare_->tempAssetsEditor : kNone;
}

bool CoatOfArm::HasChangeInEditor() const {
  const CoatOfArmEdit& temp = GetAllTempAssets();
  if (temp.empty()) return false;
  const std::span<const CoatOfArmElem> origin = Origin();
  if (origin.empty()) return true;
  // Element i is compared with the choice for Layers[i]. Only texture and colour ids count, and a
  // layer absent from the working copy counts as unchanged.
  for (size_t i = 0; i < std::min(origin.size(), Layers.size()); ++i) {
    const auto entry = temp.find(Layers[i]);
    if (entry == temp.end()) continue;
    if (entry->second.TextureId() != origin[i].TextureId || entry->second.ColorId() != origin[i].ColorId) return true;
  }
  return false;
}

std::string CoatOfArm::ToString() const {
  std::string text = fmt::format("Club id:{} All elems:", cid_);
  for (const CoatOfArmElem& elem : Origin()) text += "\n" + elem.ToString();
  return text;
}

void CoatOfArm::SetTempAssets(const CoatOfArmEdit& assets) {
  std::shared_ptr<CoatOfArmEdit>& working = RareFields().tempAssetsEditor;
  if (!working) working = std::make_shared<CoatOfArmEdit>();
  // Layers that are not named keep their choice. An empty argument still makes a working copy, but
  // GetAllElems and HasChangeInEditor treat an empty one as none.
  for (const auto& [layer, choice] : assets) (*working)[layer] = choice;
  CallUpdate();
}

void CoatOfArm::ChangeTempAssets(CoatOfArmAssetPtr asset, CoatOfArmAssetPtr defaultColor, std::string_view layer,
                                 std::string_view subLayer) {
  std::shared_ptr<CoatOfArmEdit>& working = RareFields().tempAssetsEditor;
  if (!working) working = std::make_shared<CoatOfArmEdit>();
  // The default colour is used only when the layer is new; an existing entry keeps its colour when
  // its texture changes. Any sub-layer other than the colour one sets the texture.
  CoatOfArmEditedAsset& choice =
      working->try_emplace(std::string(layer), CoatOfArmEditedAsset{nullptr, defaultColor}).first->second;
  (subLayer == CoatOfArmHelpers::EditorSubMenuColor ? choice.AssetColor : choice.AssetTexture) = std::move(asset);
  CallUpdate();
}

void CoatOfArm::SaveAssets(const CoatOfArmEdit& saved) {
  SetOrigin(ElemsOf(saved));
  CallUpdate();
}

void CoatOfArm::ResetToOrigin() {
  // This gives up only the record's own hold, so whoever took the shared pointer keeps the map.
  // The side block goes too, unless it holds saved layers.
  if (rare_) rare_->tempAssetsEditor.reset();
  DropRareIfEmpty();
  CallUpdate();
}

void CoatOfArm::UpdateFrom(const CoatOfArm& other) {
  // The club id and the working copy stay as they are, so a record under edit goes on drawing its
  // edit.
  SetOrigin(other.GetAllOriginElems());
  CallUpdate();
}

CoatOfArmEdit CoatOfArmHelpers::GetAssetsFromCoaElems(const CoatOfArmElems& saved,
                                                      const GetCoatOfArmAssetsAnswer& catalogue) {
  const auto find = [&](const std::string& list, int id) -> CoatOfArmAssetPtr {
    for (const CoatOfArmAssetPtr& asset : GetAssetTabFromLayer(list, catalogue)) {
      if (asset->Id == id) return asset;
    }
    return nullptr;
  };
  CoatOfArmEdit edit;
  // Elements beyond the known layers are dropped. An id that the catalogue lacks still leaves an
  // entry for its layer, with a null asset in it.
  for (size_t i = 0; i < std::min(saved.size(), Layers.size()); ++i) {
    const std::string layer(Layers[i]);
    edit[layer] = {find(layer, saved[i].TextureId), find(layer + std::string(LayerColor), saved[i].ColorId)};
  }
  return edit;
}

SaveCoatOfArmRequest::SaveCoatOfArmRequest(std::string token, int currentPlatform, const CoatOfArmEdit& givenCoa)
    : BuilderServiceUserToken{std::move(token), currentPlatform} {
  for (const std::string_view layer : Layers) {
    const auto entry = givenCoa.find(layer);
    // Only the two ids are filled in; offsets stay 0 and scales 1. Missing layers are skipped, not
    // sent as blanks.
    if (entry != givenCoa.end()) coa.push_back({entry->second.TextureId(), entry->second.ColorId()});
  }
}

}  // namespace zedivi::clubs

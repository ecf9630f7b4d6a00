/*
 * Orders the catalogue of coat of arms parts and gives out one layer's textures or colours as a
 * list of base pointers. Sort before looking up, since a lookup copies the order it finds. Sort a
 * catalogue once: a second run would add another empty entry to patterns and symbols.
 */
#include "clubs/records/coat_of_arm_assets.h"

#include <algorithm>
#include <tuple>

namespace zedivi::clubs {

CoatOfArmTexture::CoatOfArmTexture(int id, int chipsPrice, CoatOfArmAssetStatus status, int packId) : pid(packId) {
  Id = id;
  ChipsPrice = chipsPrice;
  Status = status;
}

int CoatOfArmAssetComparer::Compare(const CoatOfArmAsset* x, const CoatOfArmAsset* y) {
  if (!x) return 1;
  if (!y) return -1;
  // Locked and invisible entries go by price and id together: holding them equal would not be an order to sort by.
  const auto key = [](const CoatOfArmAsset& asset) {
    // False sorts before true, so an unlocked entry at 50 chips precedes a locked one at 10.
    return std::tuple(asset.Status != CoatOfArmAssetStatus::Unlocked, asset.ChipsPrice, asset.Id);
  };
  return (key(*x) > key(*y)) - (key(*x) < key(*y));
}

void GetCoatOfArmAssetsAnswer::SortAndAddEmptyToPatternsAndSymbolesAsset() {
  // Id 0, price 0 and unlocked put it ahead of costlier entries. Both lists share this one object.
  const auto empty = std::make_shared<CoatOfArmTexture>(EmptyAsset());
  Patterns.Textures.push_back(empty);
  Symboles.Textures.push_back(empty);
  const auto before = [](const auto& x, const auto& y) {
    return CoatOfArmAssetComparer::Compare(x.get(), y.get()) < 0;
  };
  for (CoatOfArmAssetsEditorList* list : {&Shapes, &Patterns, &Symboles}) {
    std::ranges::sort(list->Textures, before);
    std::ranges::sort(list->Colors, before);
  }
}

std::vector<CoatOfArmAssetPtr> CoatOfArmHelpers::GetAssetTabFromLayer(std::string_view name,
                                                                      const GetCoatOfArmAssetsAnswer& catalogue) {
  const std::array lists = {&catalogue.Shapes, &catalogue.Patterns, &catalogue.Symboles};
  // Both arrays must keep the same order: "_Layer2Color" matches at index 1, which gives the
  // pattern colours.
  for (size_t i = 0; i < Layers.size(); ++i) {
    if (name == Layers[i]) return {lists[i]->Textures.begin(), lists[i]->Textures.end()};
    if (name == std::string(Layers[i]).append(LayerColor)) return {lists[i]->Colors.begin(), lists[i]->Colors.end()};
  }
  return {};
}

}  // namespace zedivi::clubs

#include "clubs/coat_of_arms/editor/editor_list.h"

#include "foundation/localization/localization_manager.h"

namespace zedivi::clubs::editor {

void ClubsCoatOfArmItemExposer::SetCurrentAsset(CoatOfArmAssetPtr asset) {
  currentAsset_ = std::move(asset);
  selectedBorder->SetActive(false);
  if (!currentAsset_ || currentAsset_->Status == CoatOfArmAssetStatus::Invisible) {
    GetNode().SetActive(false);
    return;
  }
  RequestImage();
  priceContainer->SetActive(currentAsset_->Status == CoatOfArmAssetStatus::Locked && currentAsset_->ChipsPrice != 0);
  priceValue->SetText(LocalizationManager::Instance().GetNumberStringFormat(currentAsset_->ChipsPrice));
  GetNode().SetActive(true);
  UpdateSelected();
}

void ClubsCoatOfArmItemExposer::SetLayersSelected(std::string layer, std::string subLayer,
                                                  const CoatOfArmEdit* allCurrent) {
  currentLayer_ = std::move(layer);
  currentSubLayer_ = std::move(subLayer);
  allCurrentAssets_ = allCurrent;
  UpdateSelected();
}

void ClubsCoatOfArmItemExposer::UpdateSelected() {
  bool selected = false;
  if (currentAsset_ && allCurrentAssets_ && !currentLayer_.empty() && !currentSubLayer_.empty()) {
    const auto entry = allCurrentAssets_->find(currentLayer_);
    if (entry != allCurrentAssets_->end()) {
      const CoatOfArmAssetPtr& chosen = currentSubLayer_ == CoatOfArmHelpers::EditorSubMenuColor
                                            ? entry->second.AssetColor
                                            : entry->second.AssetTexture;
      selected = chosen && chosen->Id == currentAsset_->Id;
    }
  }
  selectedBorder->SetActive(selected);
}

void ClubsCoatOfArmItemExposer::RequestImage() {
  coatOfArmImageEditorRequestSetter_->SetEditorAssetRequest({*image, currentAsset_});
}

void ClubsCoatOfArmItemExposer::OnClicked() {
  PlaySound();
  onAssetClicked_.OnNext(currentAsset_);
}

void ClubsCoatOfArmColumnExposer::MyInitialize() {
  std::vector<Observable<CoatOfArmAssetPtr>> clicks;
  for (const auto& item : allItems) clicks.emplace_back(*item);
  rx::Merge(clicks).Subscribe(*this, [this](const CoatOfArmAssetPtr& asset) { onAssetClicked_.OnNext(asset); });
}

void ClubsCoatOfArmColumnExposer::SetExposedItems(const CoatOfArmAssetColumn& assetsInfos) {
  for (size_t i = 0; i < allItems.size(); ++i) {
    allItems[i]->SetCurrentAsset(i < assetsInfos.size() ? assetsInfos[i] : nullptr);
  }
}

void ClubsCoatOfArmColumnExposer::SetCurrentAssets(const std::string& layer, const std::string& subLayer,
                                                   const CoatOfArmEdit* allCurrent) {
  for (const auto& item : allItems) item->SetLayersSelected(layer, subLayer, allCurrent);
}

}  // namespace zedivi::clubs::editor

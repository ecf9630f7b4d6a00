/*
 * Shows assets on column views that are reused as the list scrolls, and marks the current choice.
 * Columns pass from SetAllAssets through ApplyConversion to a view and its items, and taps travel
 * back from item to column. An item's border depends on both its asset and the selected layers, so
 * a change of either ends in UpdateSelected. The working copy is a bare pointer that the caller
 * must keep alive.
 */
#include "clubs/coat_of_arms/editor/editor_list.h"

#include "foundation/localization/localization_manager.h"

namespace zedivi::clubs::editor {

void ClubsCoatOfArmItemExposer::SetCurrentAsset(CoatOfArmAssetPtr asset) {
  currentAsset_ = std::move(asset);
  // The view may have shown another entry before, so its border is cleared first, and a hidden
  // item returns without asking for a picture.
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

// Matches by Id rather than by pointer, so two objects for the same asset count as one. A missing
// asset, working copy, layer or entry leaves the border off.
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
  rx::Merge(clicks).Subscribe(Disposable, [this](const CoatOfArmAssetPtr& asset) { onAssetClicked_.OnNext(asset); });
}

void ClubsCoatOfArmColumnExposer::SetExposedItems(const CoatOfArmAssetColumn& assetsInfos) {
  // Runs over the items, not the entries: a column of one gives null to the second item, which
  // hides it instead of leaving its former entry.
  for (size_t i = 0; i < allItems.size(); ++i) {
    allItems[i]->SetCurrentAsset(i < assetsInfos.size() ? assetsInfos[i] : nullptr);
  }
}

void ClubsCoatOfArmColumnExposer::SetCurrentAssets(const std::string& layer, const std::string& subLayer,
                                                   const CoatOfArmEdit* allCurrent) {
  for (const auto& item : allItems) item->SetLayersSelected(layer, subLayer, allCurrent);
}

void ClubsCoatOfArmEditorAssetsManagerList::SetAllAssets(const std::vector<CoatOfArmAssetColumn>& columns) {
  Items.clear();
  // From the first column: the views in their first places.
  if (views) {
    // The views regain their first order before being handed over, so that they line up with the
    // new columns from index 0.
    views->Restart();
    InitializeCollection(views->items);
  }
  std::vector<Item> items;
  items.reserve(columns.size());
  for (const CoatOfArmAssetColumn& column : columns) items.push_back(std::make_shared<CoatOfArmAssetColumn>(column));
  AddRangeItem(items);
}

void ClubsCoatOfArmEditorAssetsManagerList::ApplyConversion(ClubsCoatOfArmColumnExposer& view, int index) {
  ADismissibleCollectionManagerScript::ApplyConversion(view, index);
  // A view whose index has no column is hidden.
  const bool shown = HasModel(index);
  view.GetNode().SetActive(shown);
  if (shown) view.SetExposedItems(*Items[index]);
}

void ClubsCoatOfArmEditorAssetsList::ResetItems() {
  for (const auto& column : items) column->GetNode().SetActive(false);
}

void ClubsCoatOfArmEditorAssetsList::Restart() {
  // Before OnStart nothing has been recorded, so there is nothing to restore.
  if (firstOrder_.empty()) return;
  items = firstOrder_;
  for (size_t i = 0; i < items.size(); ++i) items[i]->ExposedTransform->SetLocalPosition(firstPositions_[i]);
  SavePositions();
}

void ClubsCoatOfArmEditorAssetsList::OnStart() {
  // Recorded before the base class starts, while the views are still in their first places.
  firstOrder_ = items;
  for (const auto& column : items) firstPositions_.push_back(column->ExposedTransform->LocalPosition());
  ADismissScript::OnStart();
}

}  // namespace zedivi::clubs::editor

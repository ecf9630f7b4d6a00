#pragma once

#include <memory>
#include <string>
#include <vector>

#include "clubs/coat_of_arms/coat_of_arm_fetch.h"
#include "clubs/records/coat_of_arm_assets.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/rx/subject.h"
#include "lists/item_async_list.h"
#include "lists/row_events.h"
#include "ui/buttons/base_buttons.h"

// The editor's list of entries: columns of two pictures that scroll sideways, a view for each column in sight. Each
// picture shows its entry, its price while it is locked, and a border while it is the current choice.

namespace zedivi::clubs::editor {

/// One column's entries: two, or one at the end of an odd list.
using CoatOfArmAssetColumn = std::vector<CoatOfArmAssetPtr>;

/// One entry of the list.
class ClubsCoatOfArmItemExposer final : public ui::BaseButtonSound, public virtual IObservable<CoatOfArmAssetPtr> {
 public:
  rx_detail::Source Untyped() const override { return onAssetClicked_.Untyped(); }

  /// None, or an invisible entry, hides the item.
  void SetCurrentAsset(CoatOfArmAssetPtr asset);
  void SetLayersSelected(std::string layer, std::string subLayer, const CoatOfArmEdit* allCurrent);
  void UpdateSelected();
  void RequestImage();
  void OnClicked();

  Ref<Image> image;
  Ref<Node> priceContainer;
  Ref<Text> priceValue;
  Ref<Node> selectedBorder;

 private:
  Inject<ICoatOfArmImageEditorRequestSetter> coatOfArmImageEditorRequestSetter_;
  CoatOfArmAssetPtr currentAsset_;
  std::string currentLayer_;
  std::string currentSubLayer_;
  /// The working copy, which lives in the edited coat of arms.
  const CoatOfArmEdit* allCurrentAssets_ = nullptr;
  Subject<CoatOfArmAssetPtr> onAssetClicked_;
};

/// One column view, which passes on its items' taps.
class ClubsCoatOfArmColumnExposer final : public Component, public virtual IObservable<CoatOfArmAssetPtr> {
 public:
  rx_detail::Source Untyped() const override { return onAssetClicked_.Untyped(); }

  void SetExposedItems(const CoatOfArmAssetColumn& assetsInfos);
  void SetCurrentAssets(const std::string& layer, const std::string& subLayer, const CoatOfArmEdit* allCurrent);

  std::vector<Ref<ClubsCoatOfArmItemExposer>> allItems;

 private:
  void MyInitialize() override;

  Subject<CoatOfArmAssetPtr> onAssetClicked_;
};

/// The columns of entries, from the start each time that they change, a view for each one in sight filled by
/// `SetExposedItems`; the views made so far.
class ClubsCoatOfArmEditorAssetsManagerList final
    : public lists::PlainItemAsyncList<ClubsCoatOfArmColumnExposer, CoatOfArmAssetColumn>,
      public lists::MadeRows<ClubsCoatOfArmColumnExposer> {
 public:
  void SetAllAssets(std::vector<CoatOfArmAssetColumn> columns) { RepopulateList(std::move(columns)); }
  /// The columns' views made so far.
  const std::vector<Ref<ClubsCoatOfArmColumnExposer>>& GetItems() const { return Rows(); }
};
/// The models and the views are one list.
using ClubsCoatOfArmEditorAssetsList = ClubsCoatOfArmEditorAssetsManagerList;
/// What the list raises on its columns: a column, the columns in sight, a column with its model's index.
using DismissAssetsEvent = lists::RowEvent<ClubsCoatOfArmColumnExposer>;
using DismissAssetsArrayEvent = lists::RowsEvent<ClubsCoatOfArmColumnExposer>;
using DismissAssetsAtPositionEvent = lists::RowIndexEvent<ClubsCoatOfArmColumnExposer>;
using IClubsCoatOfArmColumns = lists::IListRows<ClubsCoatOfArmColumnExposer>;

}  // namespace zedivi::clubs::editor

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "clubs/coat_of_arms/coat_of_arm_fetch.h"
#include "clubs/records/coat_of_arm_assets.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/rx/subject.h"
#include "foundation/components/component_disposable.h"
#include "lists/collection_managers.h"
#include "lists/dismiss_scroll.h"
#include "lists/row_events.h"
#include "ui/buttons/base_buttons.h"

// The editor's list of entries: columns of two pictures that scroll sideways, on a few column views moved from one
// end to the other. Each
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
class ClubsCoatOfArmColumnExposer final : public ComponentDisposable,
                                          public lists::IExposeTransform,
                                          public virtual IObservable<CoatOfArmAssetPtr> {
 public:
  rx_detail::Source Untyped() const override { return onAssetClicked_.Untyped(); }

  void SetExposedItems(const CoatOfArmAssetColumn& assetsInfos);
  void SetCurrentAssets(const std::string& layer, const std::string& subLayer, const CoatOfArmEdit* allCurrent);

  std::vector<Ref<ClubsCoatOfArmItemExposer>> allItems;

 private:
  void MyInitialize() override;

  Subject<CoatOfArmAssetPtr> onAssetClicked_;
};

class ClubsCoatOfArmEditorAssetsList;

/// The columns of entries behind the list's few column views: each view that a scroll moves to an end is given the
/// column of its new place, and the content is as wide as all the columns.
class ClubsCoatOfArmEditorAssetsManagerList final
    : public lists::ASizedDismissibleCollectionManagerScript<ClubsCoatOfArmColumnExposer, CoatOfArmAssetColumn> {
 public:
  /// The new columns, shown from the first one.
  void SetAllAssets(const std::vector<CoatOfArmAssetColumn>& columns);
  /// The view side, which is put back at the first column for new columns.
  Ref<ClubsCoatOfArmEditorAssetsList> views;

 protected:
  void ApplyConversion(ClubsCoatOfArmColumnExposer& view, int index) override;
};

/// The column views, which it moves from one end of the list to the other as the list scrolls; all of them are made
/// with the list.
class ClubsCoatOfArmEditorAssetsList final : public lists::ADismissScript<ClubsCoatOfArmColumnExposer>,
                                             public Implements<lists::IListRows<ClubsCoatOfArmColumnExposer>> {
 public:
  const std::vector<Ref<ClubsCoatOfArmColumnExposer>>& GetItems() const { return items; }
  const std::vector<Ref<ClubsCoatOfArmColumnExposer>>& Rows() const override { return items; }
  Event<Ref<ClubsCoatOfArmColumnExposer>>& RowMade() override { return made_; }
  void ResetItems();
  /// The views back in their first order and places.
  void Restart();

 private:
  void OnStart() override;

  std::vector<Ref<ClubsCoatOfArmColumnExposer>> firstOrder_;
  std::vector<Vec2> firstPositions_;
  Event<Ref<ClubsCoatOfArmColumnExposer>> made_;
};
/// What the list raises on its columns: a column, the columns in sight, a column with its model's index.
using DismissAssetsEvent = lists::RowEvent<ClubsCoatOfArmColumnExposer>;
using DismissAssetsArrayEvent = lists::RowsEvent<ClubsCoatOfArmColumnExposer>;
using DismissAssetsAtPositionEvent = lists::RowIndexEvent<ClubsCoatOfArmColumnExposer>;
using IClubsCoatOfArmColumns = lists::IListRows<ClubsCoatOfArmColumnExposer>;

}  // namespace zedivi::clubs::editor

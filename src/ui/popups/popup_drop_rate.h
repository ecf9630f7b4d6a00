#pragma once

#include "ui/popups/chip_drop_rate.h"
#include "ui/popups/popup_views.h"

namespace zedivi::ui {

/// The chances of the premium wheel. Shown before it has been given any, it closes itself.
class PopupDropRate final : public ScalingPopup {
 public:
  static constexpr char ChipsTitleKey[] = "POPUP_DROP_RATE_CHIPS_TITLE";
  static constexpr char ChipsColumnKey[] = "POPUP_DROP_RATE_CHIPS_COLUMN";
  static constexpr char ProbabilityTitleKey[] = "POPUP_DROP_RATE_PROBABILITY_TITLE";
  static constexpr char ProbabilityColumnKey[] = "POPUP_DROP_RATE_PROBABILITY_COLUMN";
  static constexpr size_t kRows = 10;

  /// Any other number of rows is an error, and changes nothing.
  void SetProbability(const std::vector<ChipDropRate>& dropRates);

  /// The heading, then the rows.
  std::vector<Ref<Text>> leftColumnTexts, rightColumnTexts;
  Ref<KitButton> closeButton;

 private:
  void PlayShow() override;

  bool configReceived_ = false;
};

PopupDropRate& BuildPopupDropRate(Node& parent);

}  // namespace zedivi::ui

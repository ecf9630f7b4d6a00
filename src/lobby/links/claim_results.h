#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "foundation/config/config_asset.h"
#include "social/records/link_gifts.h"
#include "ui/popups/popup_config.h"

namespace zedivi::analytics {
struct IEventLogger;
}

namespace zedivi::lobby {

class ChipsAmountController;

/// What a claim's result shows.
enum class DeepLinkType {
  None = 0,
  EventGiftSuccess = 2,
  EventGiftMaxClickReached = 4,
  EventGiftLimitDateExceeded = 8,
  EventGiftAlreadyRewarded = 16,
  EventGiftAlreadyRewardedOtherGift = 32,
  EventGiftOpenerIsSender = 64,
  EventGiftError = 128,
  DuderivokSuccess = 256,
  DuderivokMaxClickReached = 512,
  DuderivokLimitDateExceeded = 1024,
  DuderivokAlreadyRewarded = 2048,
  DuderivokError = 4096,
};

/// The record of a claim's answer, or nothing, and a logged error, for a text that is no answer.
std::optional<social::DudeRivokAnswer> ReadClaimAnswer(const std::string& text);

/// What a gift claim's status shows; a status that gifts lack is warned of and counts as undefined.
DeepLinkType ResultOfGift(social::EventGiftStatus status);
/// What a challenge click's status shows; a status that challenges lack is warned of by the line given and counts as
/// undefined.
DeepLinkType ResultOfChallenge(social::DuderivokStatus status,
                               std::string_view unrecognized = "Duderivok Status not recognized !");

/// What the components that claim chips share: the popups of the results, and the new balance.
class ClaimScript : public Component {
 public:
  AbstractConfigAsset* config = &MainConfig();
  Ref<ui::PopupConfig> errorDeepLinkPopup, errorDuderivokPopup, errorEventGiftPopup;
  Ref<ui::PopupConfig> successDuderivokPopup, successEventGiftPopup;
  ui::PopupConfig::PopupConfigEvent showPopup;

 protected:
  /// Fills the result's popup and gives it. A success also sets the player's chips.
  ui::PopupConfig& Apply(DeepLinkType result, const social::DudeRivokAnswer& answer = {});

 private:
  Inject<analytics::IEventLogger> eventLogger_;
  InjectOptional<ChipsAmountController> chipsAmountController_;
};

/// Gives the script popups of its own.
void AddClaimPopups(ClaimScript& script);

}  // namespace zedivi::lobby

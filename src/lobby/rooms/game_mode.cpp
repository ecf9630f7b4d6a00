/*
 * Keeps the variant whose rooms are shown and whether rooms have been asked for. Choosing a tile
 * online starts a request, which `SetRoomConfigs` completes or `StopRequestingRooms` drops;
 * offline it prepares a room config and raises the variant's own event.
 */
#include "lobby/rooms/game_mode.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/config/setting_keys.h"
#include "foundation/result/exception.h"

namespace zedivi::lobby {

void GameModeScript::Choose(const protocol::GameType* type, const Event<>& offlineClicked) {
  if (Config->GetBoolean(ConnectionAvailableKey)) {
    ShowSpinner.Invoke(true);
    // The flag and the variant are set before the request goes out, so an answer that comes during
    // the call already finds them.
    requestingRooms_ = true;
    currentVariantIdShow_ = type->VariantId;
    return AskForRoomsConfigRefresh.Invoke();
  }
  // Starts from a fresh config, so nothing of an earlier room carries over.
  data_->CurrentLobbyRoomConfig.emplace().GameType = type;
  Config->SetInt(kOfflineGameRoomTypeKey, type->VariantId);
  offlineClicked.Invoke();
}

void GameModeScript::Show(int variantId) {
  currentVariantIdShow_ = variantId;
  OnModeShowSet.Invoke();
}

void GameModeScript::SetRoomConfigs(const std::vector<protocol::GameRoomConfig5>& configs) {
  if (std::ranges::count(configs, kAllTrump, VariantOf) > 0) {
    allTrumpOffered_ = true;
    for (const Ref<Node>& node : GameModeAllTrumpNoTrumpObjects) {
      if (node) node->SetActive(true);
    }
  }
  // Configs that no tile asked for stop here, after the all-trump check, and do not raise
  // `OnModeShowSet`.
  if (!std::exchange(requestingRooms_, false)) return;
  ShowSpinner.Invoke(false);
  OnModeShowSet.Invoke();
}

void GameModeScript::StopRequestingRooms() {
  if (std::exchange(requestingRooms_, false)) ShowSpinner.Invoke(false);
}

void GameModeScript::InitializeInjection(const std::vector<Node*>& objects) {
  GameModeAllTrumpNoTrumpObjects.assign(objects.begin(), objects.end());
}

void GameModeScript::SetCurrentGameRoomConfig(const protocol::GameRoomConfig5& config, int index) const {
  selectRoomConfig.Invoke(config, index);
  OnRoomConfigClick.Invoke();
}

Color FreeRoomConfigRepo::GetBannerBackgroundColor(int variantId) const {
  if (variantId == kAllTrump) return atntBannerBackgroundColor;
  if (variantId == kCoinche) return coincheBannerBackgroundColor;
  // The exception is logged and not thrown, so the banner still gets a colour.
  if (variantId != kZedivi) {
    LogException(std::make_exception_ptr(ArgumentOutOfRangeException(
        "variantId", std::to_string(variantId), "variantId is out of range: " + std::to_string(variantId))));
  }
  return zediviBannerBackgroundColor;
}

}  // namespace zedivi::lobby

#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/function.h"
#include "engine/di/inject.h"
#include "engine/rx/observable.h"
#include "protocol/messages/room_config.h"

// What the ads need of the lobby, which the lobby implements.

namespace zedivi::ads {

/// The lobby's room choice: a room that has passed the lobby's checks, the moment to fetch the room information, and
/// the confirmation that leads to the table.
struct IRoomChoice {
  virtual ~IRoomChoice() = default;
  virtual const IObservable<protocol::GameRoomConfig5>& OnRoomSelectedAndValidated() = 0;
  virtual const IObservable<Unit>& OnBoostVideoConfigNeeded() = 0;
  virtual void CallConfirmRoom() = 0;
};

/// What each start answer of the lobby tells the ads, as listeners of events: whether the videos that earn chips are
/// on, and how many the player has left; whether the game-mode screen's banner is on (off in the offline lobby).
struct ILobbyAdsInfo {
  virtual ~ILobbyAdsInfo() = default;
  /// Of the movie ticket's `AdsAvaliableEvent` type.
  virtual Event<bool, int>& EarnChipsVideosInfo() = 0;
  virtual Event<bool>& BannerGameModeActivated() = 0;
};

/// The panel that announces an interstitial, waits, then asks for it.
struct IInterstitialInfoPanel {
  virtual ~IInterstitialInfoPanel() = default;
  virtual void ShowInterstitialInfos(Action showInterstitial) = 0;
  /// Harmless when it is not open.
  virtual void AskCloseInterstitialInfo() = 0;
};

/// Whether the banner's slot on the game-mode screen is open.
struct IAdBannerSlotStream : virtual IObservable<bool> {};

/// The tag of a rewarded video: the feature that asked for it.
enum class RewardedAdSourceType { None = 0, MovieTicket = 1, Boost = 2, BoostClub = 3 };

template <class T>
struct IGetFirebaseRewardedTagInfoForAdService {
  virtual ~IGetFirebaseRewardedTagInfoForAdService() = default;
  virtual std::string GetRewardedVideoTagFromSourceType(T sourceInfo) const = 0;
};

class GetFirebaseRewardedTagInfoForAdService final
    : public Implements<IGetFirebaseRewardedTagInfoForAdService<RewardedAdSourceType>> {
 public:
  std::string GetRewardedVideoTagFromSourceType(RewardedAdSourceType sourceInfo) const override;
};

}  // namespace zedivi::ads

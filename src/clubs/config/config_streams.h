#pragma once

#include "clubs/records/configuration.h"
#include "engine/rx/observable.h"
#include "engine/rx/subject.h"

// The clubs configuration as the screens take it: the whole record after each fetch, and each setting on its own. None
// keeps a value for a later subscriber, but the three length properties and the replaying chat length.

namespace zedivi::clubs {

/// Every configuration, as each "GetClubConfig" answer gives it.
struct IClubsConfigStream : virtual IObservable<ClubsConfig> {};
struct IClubsConfigSetter {
  virtual ~IClubsConfigSetter() = default;
  virtual void SetClubsConfig(const ClubsConfig& config) = 0;
};
/// A wish to fetch the configuration now: each end of the sign-in while online.
struct IClubsWantToUpdateConfigStream : virtual IObservable<Unit> {};

struct IClubsConfigCreateClubPriceStream : virtual IObservable<int> {};
/// `dtp`, and what the top-clubs presentation decides once it has been seen.
struct IClubsConfigDisplayTopresentationStream : virtual IObservable<bool> {};
struct IClubsConfigDisplayTopPresentationSetter {
  virtual ~IClubsConfigDisplayTopPresentationSetter() = default;
  virtual void SetDisplayTop100(bool display) = 0;
};
struct IClubsConfigFriendCountEnabledStream : virtual IObservable<bool> {};
/// Seconds between two searches, and between two fetches of the members list.
struct IClubsSearchCoolDownStream : virtual IObservable<int> {};
struct IMaxClubDescriptionLengthStream : virtual IObservable<int> {};
struct IMaxClubNameLengthCountStream : virtual IObservable<int> {};
struct IMinClubNameLengthCountStream : virtual IObservable<int> {};
struct IMaxMemberCountStream : virtual IObservable<int> {};
struct IMaximumChatMessageLengthStream : virtual IObservable<int> {};
/// Every chat length since `Connect`, to each subscriber.
struct IMaximumChatMessageLengthReplayStream : virtual IObservable<int> {
  [[nodiscard]] virtual Subscription Connect() = 0;
};

/// The latest lengths, 0 until a configuration has come.
struct IMaximumClubNameLengthProperty {
  virtual ~IMaximumClubNameLengthProperty() = default;
  virtual const Property<int>& MaximumClubNameLength() const = 0;
};
struct IMaximumStickyNewsLengthProperty {
  virtual ~IMaximumStickyNewsLengthProperty() = default;
  virtual const Property<int>& MaximumStickyNewsLength() const = 0;
};
struct IMinimumStickyNewsLengthProperty {
  virtual ~IMinimumStickyNewsLengthProperty() = default;
  virtual const Property<int>& MinimumStickyNewsLength() const = 0;
};

// Unlocking the clubs.

/// The outcome of each unlock call: true when the clubs are now open.
struct IClubsUpdateUnlockStream : virtual IObservable<bool> {};
struct IClubsUpdateUnlockSetter {
  virtual ~IClubsUpdateUnlockSetter() = default;
  virtual void SetUnlockClubs(bool unlock) = 0;
};
/// True when the clubs are open to the player: from each configuration, then from each unlock.
struct IClubsUnlockStream : virtual IObservable<bool> {};
/// The launch panel's unlock, once enough games are played.
struct IClubsUnlockerStream : virtual IObservable<Unit> {};
struct IClubsWantToUnlockStream : virtual IObservable<Unit> {};

}  // namespace zedivi::clubs

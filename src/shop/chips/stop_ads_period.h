#pragma once

#include <cstdint>

#include "foundation/streams/streams.h"

namespace zedivi::shop {

/// The period without ads that the player has bought, as the shop shows it.
struct StopAdsPeriod {
  bool active = false;
  /// When it ends, in Unix seconds, as the lobby's start last told it; 0 when the shop does not know.
  int64_t end = 0;

  bool operator==(const StopAdsPeriod&) const = default;
};

/// The end of the period without ads, in Unix seconds, at each start of the lobby.
struct IStopAdsEndStream : virtual IObservable<int64_t> {};

/// The period, first to each new subscriber, then at each change.
struct IStopAdsPeriodStream : virtual IObservable<StopAdsPeriod> {};

}  // namespace zedivi::shop

#pragma once

#include <chrono>
#include <memory>

#include "analytics/batch/events.h"
#include "analytics/batch/user_properties.h"

// The object form of a batch, in which the batch manager fills it, and its writer. batch.fbs has the schema.

namespace zedivi::analytics {

struct DeviceInfoT {
  Text DeviceCode;
  Text Os;
  Text Platform;
  /// Never filled by this client.
  Text Store;
  /// In megabytes.
  int64_t MemorySize = 0;
  Text EmbraceId;
};

struct DeviceStatusT {
  /// Free bytes of the data folder's storage, 0 when they are not known.
  uint64_t DeviceAvailableBytes = 0;
  bool DeviceAvailableBytesKnown = false;
  bool DiskErrorReported = false;
  analytics::NetworkReachability NetworkReachability = NetworkReachability::NotReachable;
  uint64_t LastUnsentBatchIndex = 0;
  uint64_t CurrentBatchIndex = 0;
};

/// One list for each kind of event, so a batch holds several kinds and an event's kind is the list it stands in.
struct BatchT {
  Text ApplicationId;
  Text ApplicationVersion;
  Text DevicePseudoId;
  uint64_t BatchIndex = 0;
  /// As they were when the batch began.
  List<UserPropertyT> UserProperties;
  /// Each change made while the batch was the current one.
  List<UserPropertyChangeT> UserPropertyChanged;
  List<CustomEventT> CustomEvents;
  List<AdvertisementDisplayEventT> AdvertisementDisplays;
  List<AdvertisementRevenueEventT> AdvertisementRevenues;
  List<AdvertisementOpportunityMissedEventT> AdvertisementOpportunityMissed;
  List<WaterfallInfoEventT> WaterfallInfos;
  List<AttResponseEventT> AttResponses;
  List<GameStartedEventT> GameStarteds;
  List<GameEndedEventT> GameEndeds;
  List<UserPlayEventT> UserPlays;
  List<GridGeneratedEventT> GridGenerateds;
  List<AchievementUnlockEventT> AchievementUnlocks;
  List<VirtualCurrencyEventT> VirtualCurrencies;
  List<InAppEventT> InApps;
  List<LoginEventT> Logins;
  List<LoadGameEventT> LoadGames;
  List<FramePaceEventT> FramePaces;
  List<LowMemoryWarningEventT> LowMemoryWarnings;
  List<UserActivityEventT> UserActivities;
  List<CollectionUnitEventT> CollectionUnits;
  List<CollectionTransitionEventT> CollectionTransitions;
  List<SoftCurrencyEventT> SoftCurrencies;
  int64_t CreationTs = 0;
  int64_t SaveTs = 0;
  std::optional<DeviceInfoT> DeviceInfo;
  std::optional<DeviceStatusT> DeviceStatus;
};

/// Calls `visit` with each event list of the batch, in the order of their slots.
template <class Batch, class Visit>
void ForEachEventList(Batch& batch, Visit&& visit) {
  visit(batch.CustomEvents);
  visit(batch.AdvertisementDisplays);
  visit(batch.AdvertisementRevenues);
  visit(batch.AdvertisementOpportunityMissed);
  visit(batch.WaterfallInfos);
  visit(batch.AttResponses);
  visit(batch.GameStarteds);
  visit(batch.GameEndeds);
  visit(batch.UserPlays);
  visit(batch.GridGenerateds);
  visit(batch.AchievementUnlocks);
  visit(batch.VirtualCurrencies);
  visit(batch.InApps);
  visit(batch.Logins);
  visit(batch.LoadGames);
  visit(batch.FramePaces);
  visit(batch.LowMemoryWarnings);
  visit(batch.UserActivities);
  visit(batch.CollectionUnits);
  visit(batch.CollectionTransitions);
  visit(batch.SoftCurrencies);
}

/// Writes batches through one builder, cleared for each and kept, so that it grows once to the largest batch.
class BatchWriter {
 public:
  BatchWriter();
  ~BatchWriter();

  /// The finished buffer, with no file identifier and no size prefix.
  std::vector<uint8_t> Pack(const BatchT& batch);
  /// The builder's room: 20 KB from the first batch on, more once a batch has needed it.
  size_t Capacity() const;

 private:
  struct Builder;
  std::unique_ptr<Builder> builder_;
};

struct TimeHelper {
  /// 1970-01-01 00:00:00 UTC.
  static constexpr std::chrono::sys_seconds Epoch{};
  /// Microseconds since `Epoch`.
  static int64_t GetTs();
};

}  // namespace zedivi::analytics

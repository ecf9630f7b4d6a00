#pragma once

#include <memory>
#include <variant>

#include "analytics/event_logger.h"

// What this client puts in a batch. batch.fbs has the whole schema, with the kinds that it never fills.

namespace zedivi::analytics {

enum class AdType : int8_t { interstitial = 0, rewardedvideo = 1, banner = 3 };
enum class UserPropertyType : int8_t { UserId = 1, AdId = 2, LoginService = 7, StockCoins = 8 };

struct CustomEventT {
  std::string Name;
  analytics::Parameters Parameters;
  bool RealActivity = false;
};

struct AdvertisementDisplayEventT {
  analytics::AdType AdType;
  std::optional<std::string> Location;
  analytics::Parameters Parameters;
};

struct AdvertisementRevenueEventT {
  std::string AdunitId;
  std::string AdunitFormat;
  std::string CreativeId;
  std::string NetworkName;
  std::string NetworkPlacement;
  std::string Placement;
  double PublisherRevenue = 0;
  std::string Precision;
  analytics::Parameters Parameters;
};

struct InAppEventT {
  int64_t LocalizedPriceAmountMicros = 0;
  std::string IsoCurrencyCode;
  std::string TransactionId;
  uint16_t Quantity = 0;
  std::string ProductId;
  bool Validated = false;
};

struct LoginEventT {
  std::string Service;
  analytics::Parameters Parameters;
};

struct UserActivityEventT {};

using EventT = std::variant<CustomEventT, AdvertisementDisplayEventT, AdvertisementRevenueEventT, InAppEventT,
                            LoginEventT, UserActivityEventT>;

struct UserPropertyT {
  UserPropertyType Type;
  /// A number for the stock of chips, a text for the others.
  std::variant<std::string, int64_t> Value;
};

template <class T>
struct Stamped {
  T item;
  int64_t Ts = 0;
};

struct DeviceInfoT {
  std::string DeviceCode;
  std::string Os;
  std::string Platform;
  int64_t MemorySize = 0;
  std::string EmbraceId;
};

struct DeviceStatusT {
  std::optional<uint64_t> DeviceAvailableBytes;
  bool DiskErrorReported = false;
  int8_t NetworkReachability = 0;
  uint64_t LastUnsentBatchIndex = 0;
  uint64_t CurrentBatchIndex = 0;
};

struct BatchT {
  std::string ApplicationId;
  std::string ApplicationVersion;
  std::string DevicePseudoId;
  uint64_t BatchIndex = 0;
  /// As they were when the batch began.
  std::vector<UserPropertyT> UserProperties;
  std::vector<Stamped<UserPropertyT>> UserPropertyChanged;
  std::vector<Stamped<EventT>> Events;
  int64_t CreationTs = 0;
  int64_t SaveTs = 0;
  DeviceInfoT DeviceInfo;
  DeviceStatusT DeviceStatus;
};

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
  /// Microseconds since 1970.
  static int64_t GetTs();
};

}  // namespace zedivi::analytics

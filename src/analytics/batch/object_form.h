#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// What every object class of the batch format shares: its enums, and the nullable list. A text, list or object of a
// class that is null leaves its field out of the bytes; its scalars start at the field's default.

namespace zedivi::analytics {

using Text = std::optional<std::string>;

/// A list that may be null, which an empty one is not: an empty list is written as a vector of no element, a null one
/// not at all. Made null again, it keeps its room, so that the next batch fills it without allocating it again.
template <class T>
class List {
 public:
  List() = default;
  List(std::initializer_list<T> items) : items_(items), present_(true) {}

  bool has_value() const { return present_; }
  explicit operator bool() const { return present_; }
  std::vector<T>& operator*() { return items_; }
  const std::vector<T>& operator*() const { return items_; }
  std::vector<T>* operator->() { return &items_; }
  const std::vector<T>* operator->() const { return &items_; }

  /// Present and empty.
  std::vector<T>& emplace() {
    items_.clear();
    present_ = true;
    return items_;
  }
  void reset() {
    items_.clear();
    present_ = false;
  }

 private:
  std::vector<T> items_;
  bool present_ = false;
};

enum class NetworkReachability : int8_t {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2
};
/// Which value field of a parameter or a custom property carries the value.
enum class ValueType : int8_t { StringType = 0, DoubleType = 1, LongType = 2, ByteValue = 3 };
enum class AttResponseType : int8_t { authorized = 0, denied = 1, restricted = 2, not_determined = 3, unavailable = 4 };
enum class GdprAcceptedType : int8_t { Yes = 0, No = 1, Close = 2 };
enum class AdType : int8_t { interstitial = 0, rewardedvideo = 1, native_ads = 2, banner = 3 };
enum class UserPropertyType : int8_t {
  Custom = 0,
  UserId = 1,
  AdId = 2,
  GameLanguage = 3,
  Experiment = 4,
  DifficultyMax = 5,
  TrackingStatus = 6,
  LoginService = 7,
  StockCoins = 8,
  StopPub = 9,
  Gdpr = 10
};
enum class StopPubType : int8_t { None = 0, Permanent = 1, Temporary = 2, Buy = 3, Gift = 4 };

}  // namespace zedivi::analytics

/*
 * Plain aggregates that carry an event from a call on the logger to the batch being filled. The
 * logger builds one with designated initializers, stamps `Ts`, and moves it into
 * `BatchManager::AddEvent`. A field it doesn't name keeps the default given here, so the defaults
 * of `RealActivity` are part of the behaviour. Designated initializers must follow declaration
 * order, so reordering members breaks the logger's code as well as the match with the table's
 * slots.
 */
#pragma once

#include "analytics/batch/object_form.h"

// The object classes of the event tables, one property for each field of the table, in the order of its slots. The
// event logger fills six kinds; the others are the collection service's, written whole when a batch holds them.
// `Ts` counts microseconds since 1970, in universal time.

namespace zedivi::analytics {

/// One named value of an event: `Type` says which of the value fields holds it.
struct EventParameterT {
  Text Name;
  // `ConvertEventParameters` sets this only for numbers and flags and relies on the default for
  // text. A parameter with both a double 1.5 and an integer 3 becomes `DoubleType` with
  // `ValueDouble` 1.5, and `ValueLong` stays 0.
  ValueType Type = ValueType::StringType;
  Text ValueString;
  double ValueDouble = 0;
  int64_t ValueLong = 0;
  // Carries a flag as 1 or 0.
  uint8_t ValueByte = 0;
};

using EventParameters = List<EventParameterT>;

struct CustomEventT {
  Text Name;
  EventParameters Parameters;
  // Taken from the caller's `userAction`; when true, the logger also puts off the next activity
  // heartbeat.
  bool RealActivity = false;
  int64_t Ts = 0;
};

struct AdvertisementDisplayEventT {
  // The type is qualified because the member takes the enum's name. In the default value, a name
  // before `::` is looked up among types and namespaces only, so it still finds the enum.
  analytics::AdType AdType = AdType::interstitial;
  // The post screen for an interstitial, the video type for a rewarded ad, and null for a banner,
  // which leaves the field out.
  Text Location;
  EventParameters Parameters;
  bool RealActivity = false;
  int64_t Ts = 0;
};

struct AdvertisementRevenueEventT {
  Text AdunitId;
  Text AdunitFormat;
  Text CreativeId;
  Text NetworkName;
  Text NetworkPlacement;
  Text Placement;
  // Kept as the double the caller passed, unlike the purchase price, which is a whole number of
  // millionths.
  double PublisherRevenue = 0;
  Text Precision;
  EventParameters Parameters;
  bool RealActivity = false;
  int64_t Ts = 0;
};

struct AdvertisementOpportunityMissedEventT {
  analytics::AdType AdType = AdType::interstitial;
  Text Location;
  EventParameters Parameters;
  bool RealActivity = false;
  int64_t Ts = 0;
};

struct WaterfallInfoEventT {
  Text AdunitId;
  analytics::AdType AdType = AdType::interstitial;
  int64_t Latency = 0;
  int32_t Len = 0;
  Text Name;
  EventParameters Parameters;
  bool RealActivity = false;
  int64_t Ts = 0;
};

struct AttResponseEventT {
  // The default is a real answer, `authorized`, so an object left unfilled can't be told from one
  // that says so.
  AttResponseType Response = AttResponseType::authorized;
  bool RealActivity = true;
  int64_t Ts = 0;
};

struct GameStartedEventT {
  Text LevelId;
  int32_t LevelIndex = 0;
  Text LatticeType;
  EventParameters Parameters;
  bool RealActivity = true;
  int64_t Ts = 0;
};

struct GameEndedEventT {
  Text LevelId;
  int32_t LevelIndex = 0;
  int64_t Score = 0;
  Text LatticeType;
  EventParameters Parameters;
  bool RealActivity = true;
  int64_t Ts = 0;
};

struct UserPlayEventT {
  Text LevelId;
  int32_t LevelIndex = 0;
  Text LatticeType;
  Text MoveStatus;
  Text ActionData;
  EventParameters Parameters;
  bool RealActivity = true;
  int64_t Ts = 0;
};

struct GridGeneratedEventT {
  Text LevelId;
  int32_t LevelIndex = 0;
  Text LatticeType;
  bool Shuffled = false;
  bool LoadedFromSave = false;
  uint16_t GridWidth = 0;
  uint16_t GridHeight = 0;
  float ColumnStd = 0;
  float LetterCountStd = 0;
  float ColumnMean = 0;
  float LetterCountMean = 0;
  float GameZoneRatio = 0;
  int32_t CoinBalanceAtGeneration = 0;
  int32_t Seed = 0;
  EventParameters Parameters;
  bool RealActivity = false;
  int64_t Ts = 0;
};

struct AchievementUnlockEventT {
  Text LevelId;
  int32_t LevelIndex = 0;
  Text LatticeType;
  Text GradeName;
  EventParameters Parameters;
  bool RealActivity = true;
  int64_t Ts = 0;
};

struct VirtualCurrencyEventT {
  Text Reason;
  Text Currency;
  Text ObjectId;
  int32_t Amount = 0;
  int32_t TotalAmount = 0;
  Text LatticeType;
  int32_t LevelIndex = 0;
  EventParameters Parameters;
  bool RealActivity = false;
  int64_t Ts = 0;
};

// The logger rounds a decimal price to the nearest millionth, so 4.99 becomes 4990000, and adds
// nothing outside the production environment. This kind takes no free parameters.
struct InAppEventT {
  /// Millionths of the currency's unit.
  int64_t LocalizedPriceAmountMicros = 0;
  Text IsoCurrencyCode;
  Text TransactionId;
  uint16_t Quantity = 0;
  Text ProductId;
  bool Validated = false;
  bool RealActivity = false;
  int64_t Ts = 0;
};

struct LoginEventT {
  Text Service;
  EventParameters Parameters;
  // The logger leaves this at true and reports user activity right after adding the event.
  bool RealActivity = true;
  int64_t Ts = 0;
};

struct LoadGameEventT {
  int64_t Duration = 0;
  EventParameters Parameters;
  bool RealActivity = false;
  int64_t Ts = 0;
};

struct FramePaceEventT {
  int32_t Bin1 = 0;
  int32_t Bin2 = 0;
  int32_t Bin3 = 0;
  int32_t Bin4 = 0;
  int32_t Bin5 = 0;
  float Max = 0;
  EventParameters Parameters;
  bool RealActivity = false;
  int64_t Ts = 0;
};

struct LowMemoryWarningEventT {
  EventParameters Parameters;
  bool RealActivity = false;
  int64_t Ts = 0;
};

// The heartbeat: added when the analytics host reports activity, after which the logger puts off
// the next one.
struct UserActivityEventT {
  bool RealActivity = true;
  int64_t Ts = 0;
};

struct CollectionUnitEventT {
  // Free text here, not the `ValueType` of a parameter.
  Text Type;
  int32_t Amount = 0;
  Text Reason;
  int32_t ReasonAmount = 0;
  Text Rarity;
  Text Theme;
  Text ObjectId;
  int32_t ThemeCount = 0;
  int32_t TotalItems = 0;
  int32_t UnlockedItems = 0;
  EventParameters Parameters;
  bool RealActivity = false;
  int64_t Ts = 0;
};

struct CollectionTransitionEventT {
  Text ObjectId;
  EventParameters Parameters;
  bool RealActivity = false;
  int64_t Ts = 0;
};

struct SoftCurrencyEventT {
  int32_t Amount = 0;
  Text Currency;
  int32_t MaxGauge = 0;
  // Null leaves the field out, while a present but empty list is written as an empty vector.
  EventParameters Parameters;
  bool RealActivity = false;
  int64_t Ts = 0;
};

}  // namespace zedivi::analytics

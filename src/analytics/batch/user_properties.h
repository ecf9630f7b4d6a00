#pragma once

#include "analytics/batch/object_form.h"

// The object classes of the user-property tables. A property holds one value object, the one that its type names;
// the client sets the user id, the attribution identifier, the sign-in service and the stock of chips.

namespace zedivi::analytics {

/// A free key with a typed value: `Type` says which of the value fields holds it.
struct CustomUserPropertyT {
  Text Key;
  ValueType Type = ValueType::StringType;
  Text ValueString;
  double ValueDouble = 0;
  int64_t ValueLong = 0;
  uint8_t ValueByte = 0;

  bool operator==(const CustomUserPropertyT&) const = default;
};

// The properties of one value.
struct UserIdPropertyT {
  Text Value;

  bool operator==(const UserIdPropertyT&) const = default;
};

struct AdidPropertyT {
  Text Value;

  bool operator==(const AdidPropertyT&) const = default;
};

struct GameLanguagePropertyT {
  Text Value;

  bool operator==(const GameLanguagePropertyT&) const = default;
};

struct ExperimentPropertyT {
  Text Value;

  bool operator==(const ExperimentPropertyT&) const = default;
};

struct DifficultyMaxPropertyT {
  int32_t Value = 0;

  bool operator==(const DifficultyMaxPropertyT&) const = default;
};

struct TrackingStatusPropertyT {
  AttResponseType Value = AttResponseType::authorized;

  bool operator==(const TrackingStatusPropertyT&) const = default;
};

struct LoginServicePropertyT {
  Text Value;

  bool operator==(const LoginServicePropertyT&) const = default;
};

struct StockCoinsPropertyT {
  int64_t Value = 0;

  bool operator==(const StockCoinsPropertyT&) const = default;
};

struct StopPubPropertyT {
  StopPubType Value = StopPubType::None;

  bool operator==(const StopPubPropertyT&) const = default;
};

struct GdprPropertyT {
  GdprAcceptedType Value = GdprAcceptedType::Yes;

  bool operator==(const GdprPropertyT&) const = default;
};

/// The value objects are held in place, so that a property costs no allocation of its own.
struct UserPropertyT {
  UserPropertyType Type = UserPropertyType::Custom;
  std::optional<CustomUserPropertyT> CustomUserProperty;
  std::optional<UserIdPropertyT> UserIdUserProperty;
  std::optional<AdidPropertyT> AdidUserProperty;
  std::optional<GameLanguagePropertyT> GameLanguage;
  std::optional<ExperimentPropertyT> Experiment;
  std::optional<DifficultyMaxPropertyT> DifficultyMax;
  std::optional<TrackingStatusPropertyT> TrackingStatus;
  std::optional<LoginServicePropertyT> LoginService;
  std::optional<StockCoinsPropertyT> StockCoins;
  std::optional<StopPubPropertyT> StopPub;
  std::optional<GdprPropertyT> Gdpr;
};

/// A property's new value, and when it was set.
struct UserPropertyChangeT {
  std::optional<UserPropertyT> UserProperty;
  int64_t Ts = 0;
};

}  // namespace zedivi::analytics

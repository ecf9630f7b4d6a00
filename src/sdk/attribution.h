#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace zedivi::sdk {

struct AttributionConfig {
  enum class Verbosity { Verbose, Info, Error };

  std::string appToken;
  bool sandbox = false;
  Verbosity logLevel = Verbosity::Info;
  bool sendInBackground = false;
  bool eventBuffering = false;
  bool launchDeferredDeepLinks = false;
  /// The secret's id, then its four parts.
  std::array<int64_t, 5> appSecret{};
};

struct Revenue {
  double amount = 0;
  std::string currency;
};

struct AdRevenue {
  std::string source;
  Revenue revenue;
  std::string network;
  std::string unit;
  std::string placement;
};

/// The kit's object in a scene. The kit waits for a manual start when `startManually` is set; otherwise it would start
/// on its own, with none of the game's configuration.
class AttributionObject final : public Component {
 public:
  bool startManually = true;
};

/// The service that measures where players come from.
class IAttribution {
 public:
  /// Sends nothing and has no device id.
  static std::shared_ptr<IAttribution> Desktop();
  virtual ~IAttribution() = default;

  virtual void Start(const AttributionConfig& config) = 0;
  virtual void TrackEvent(const std::string& token, const std::optional<Revenue>& revenue) = 0;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
  virtual void SetPushToken(const std::string& token) = 0;
  /// Empty until the service has given one.
  virtual std::string DeviceId() = 0;
  virtual void AddSessionParameter(const std::string& name, const std::string& value) = 0;
  virtual void ResetSessionParameters() = 0;
};

}  // namespace zedivi::sdk

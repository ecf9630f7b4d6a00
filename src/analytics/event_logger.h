#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/inject.h"

namespace zedivi {
inline namespace engine {
class Container;
}

namespace analytics {

/// One parameter of an event. Its value is the first one set among double, float, integer and flag, else the text.
struct NameValue {
  explicit NameValue(std::string name) : Name(std::move(name)) {}
  NameValue(std::string name, int64_t value) : Name(std::move(name)), LongValue(value) {}
  NameValue(std::string name, std::string value) : Name(std::move(name)), StringValue(std::move(value)) {}

  std::string Name;
  std::optional<int64_t> LongValue;
  std::optional<double> DoubleValue;
  std::optional<float> FloatValue;
  std::optional<bool> BoolValue;
  std::optional<std::string> StringValue;
};

using ParameterList = std::vector<NameValue>;
/// The collection service tells no list from an empty one.
using Parameters = std::optional<ParameterList>;

/// Records what happened and who is playing. No call waits for the disk or the network, or fails because of them.
struct IEventLogger {
  virtual ~IEventLogger() = default;

  virtual void CustomEvent(const std::string& name, bool userAction, const Parameters& parameters = {}) = 0;
  virtual void BannerDisplay(const Parameters& parameters = {}) = 0;
  virtual void InterstitialDisplay(const std::string& postScreen, const Parameters& parameters = {}) = 0;
  virtual void RewardedDisplay(const std::string& videoType, const Parameters& parameters = {}) = 0;
  virtual void AdvertisementRevenueEvent(const std::string& adUnit, const std::string& adFormat,
                                         double publisherRevenue, const std::string& precision,
                                         const std::string& placement, const std::string& networkName,
                                         const std::string& networkPlacement, const std::string& creativeID,
                                         const Parameters& parameters = {}) = 0;
  /// The price is in units of its currency. A test purchase is not recorded.
  virtual void InAppPurchase(bool isProdEnv, double localizedPrice, const std::string& isoCurrencyCode,
                             uint16_t quantity, const std::string& productId, const std::string& transactionId,
                             bool validated) = 0;
  virtual void Login(const std::string& service, const Parameters& parameters = {}) = 0;
  virtual void SetUserId(const std::string& value) = 0;
  virtual void SetAdid(const std::string& value) = 0;
  virtual void SetLoginService(const std::string& value) = 0;
  virtual void RemoveLoginService() = 0;
  virtual void SetStockCoins(int32_t value) = 0;
};

/// Lends parameter lists, so that frequent events reuse their memory.
struct IParameterListPool {
  virtual ~IParameterListPool() = default;

  virtual ParameterList GetItem() = 0;
  virtual void FreeItem(ParameterList list) = 0;
};

/// Lists given back are cleared and kept for the next events.
class ParameterListPool final : public Implements<IParameterListPool> {
 public:
  ParameterList GetItem() override;
  void FreeItem(ParameterList list) override;

 private:
  std::vector<ParameterList> free_;
};

struct EventLoggerBuilder {
  /// The collector's address comes from the settings; without one, the batches are kept for a run that has one.
  static std::shared_ptr<IEventLogger> Build(const std::string& apiKey, bool isProductionMode,
                                             const std::string& userId = {}, const std::string& adid = {});

  /// The one last built. Its owner is the project's container, so it reads as empty once the application has ended.
  static inline std::weak_ptr<IEventLogger> eventLogger;
};

}  // namespace analytics
}  // namespace zedivi

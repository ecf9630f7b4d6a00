#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zedivi::sdk {

struct ShareRequest {
  std::string subject;
  std::string text;
  std::string title;
};

/// The device's share sheet.
class ISharing {
 public:
  /// A desktop has no share sheet.
  static std::shared_ptr<ISharing> Desktop();
  virtual ~ISharing() = default;

  /// Whether a sheet can open at all, so that what shares can be offered.
  virtual bool IsAvailable() const = 0;
  /// False when no sheet opened.
  virtual bool Share(const ShareRequest& request) = 0;
};

/// The locale plugin's class, and its operation that tells the device's language and country, as in "fr_FR".
inline constexpr std::string_view kLocalePluginClass = "com.tavelogames.plugin.tools.GetLocale";
inline constexpr std::string_view kLocaleStringMethod = "getLocaleString";

/// The native locale plugin: a class of static operations, each asked by its class's and its own name.
class IDeviceLocale {
 public:
  /// Answers the locale operation with the host's locale; any other class or operation is absent and throws.
  static std::shared_ptr<IDeviceLocale> Desktop();
  virtual ~IDeviceLocale() = default;

  /// A static operation of no arguments and a text result. Throws when the plugin or the operation is absent.
  virtual std::string CallStatic(std::string_view pluginClass, std::string_view method) = 0;
};

/// The storage plugin's class, and its operation that tells the free space of the user's data.
inline constexpr std::string_view kStoragePluginClass = "com.tavelogames.utils.StorageHelper";
inline constexpr std::string_view kAvailableBytesMethod = "availableBytesInPersistentDataPath";

/// The native storage plugin: a class of static operations, each asked by its class's and its own name.
class IDeviceStorage {
 public:
  /// Answers the free-space operation by asking the file system; any other class or operation is absent and throws.
  static std::shared_ptr<IDeviceStorage> Desktop();
  virtual ~IDeviceStorage() = default;

  /// A static operation of no arguments and a 64-bit result: for the free space, the free bytes where the user's data
  /// is kept, negative when it cannot tell. Throws when the plugin or the operation is absent.
  virtual int64_t CallStatic(std::string_view pluginClass, std::string_view method) = 0;
};

enum class NetworkReachability { NotReachable = 0, CarrierDataNetwork = 1, LocalAreaNetwork = 2 };

class IDeviceNetwork {
 public:
  /// A local network when any interface but the loopback is up.
  static std::shared_ptr<IDeviceNetwork> Desktop();
  virtual ~IDeviceNetwork() = default;

  /// Cheap enough to ask on every frame.
  virtual NetworkReachability Reachability() = 0;
};

class IDeviceIdentity {
 public:
  /// A random identifier, kept with the preferences.
  static std::shared_ptr<IDeviceIdentity> Desktop();
  virtual ~IDeviceIdentity() = default;

  /// The same from one run to the next.
  virtual std::string UniqueIdentifier() = 0;
};

/// The device itself: its model and its screen's density.
class IDeviceHardware {
 public:
  /// A computer's: "Desktop", at 96 dots per inch.
  static std::shared_ptr<IDeviceHardware> Desktop();
  virtual ~IDeviceHardware() = default;

  virtual std::string Model() = 0;
  virtual float Dpi() = 0;
};

}  // namespace zedivi::sdk

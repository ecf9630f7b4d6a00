#pragma once

#include <cstdint>
#include <memory>
#include <string>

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

  /// False when no sheet opened.
  virtual bool Share(const ShareRequest& request) = 0;
};

class IDeviceLocale {
 public:
  /// The host's locale.
  static std::shared_ptr<IDeviceLocale> Desktop();
  virtual ~IDeviceLocale() = default;

  /// Language and country, as in "fr_FR".
  virtual std::string LocaleString() = 0;
};

class IDeviceStorage {
 public:
  /// Asks the file system.
  static std::shared_ptr<IDeviceStorage> Desktop();
  virtual ~IDeviceStorage() = default;

  /// The free bytes where the user's data is kept; negative when it cannot tell.
  virtual int64_t AvailableBytesInPersistentDataPath() = 0;
};

}  // namespace zedivi::sdk

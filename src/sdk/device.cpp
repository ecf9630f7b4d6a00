/*
 * Answers the game's questions about the device on a computer, from the host's settings, the
 * system's network interfaces and the stored preferences. Each factory at the end wraps one small
 * class behind its interface. Only the network and identity classes keep anything between calls:
 * the first caches its last look, the second stores its identifier in the preferences.
 */
#include "sdk/device.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <stdexcept>

#include "engine/core/application.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"

namespace zedivi::sdk {
namespace {

class NoSharing final : public ISharing {
  bool IsAvailable() const override { return false; }
  // False tells the caller that nothing was shared, in line with IsAvailable.
  bool Share(const ShareRequest&) override { return false; }
};

class HostLocale final : public IDeviceLocale {
  std::string CallStatic(std::string_view pluginClass, std::string_view method) override {
    // Only this one pair of names is answered; any other throws, so a mistyped name shows up at
    // once instead of yielding an empty locale.
    if (pluginClass != kLocalePluginClass || method != kLocaleStringMethod) {
      throw std::runtime_error(fmt::format("No static operation {}.{} on this platform", pluginClass, method));
    }
    return TheHost().Settings().locale;
  }
};

class HostStorage final : public IDeviceStorage {
  int64_t CallStatic(std::string_view pluginClass, std::string_view method) override {
    if (pluginClass != kStoragePluginClass || method != kAvailableBytesMethod) {
      throw std::runtime_error(fmt::format("No static operation {}.{} on this platform", pluginClass, method));
    }
    const auto bytes = AvailableBytes(TheHost().Settings().dataFolder);
    // Free space that cannot be determined becomes -1, which callers must tell apart from 0, a
    // full disk.
    return bytes ? static_cast<int64_t>(*bytes) : -1;
  }
};

bool HasRunningInterface() {
  ifaddrs* interfaces = nullptr;
  // A failed query counts as no network, and there is no list to free in that case.
  if (getifaddrs(&interfaces) != 0) return false;
  bool found = false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    // Both flags are masked but only IFF_RUNNING may remain, so the loopback interface, which runs
    // even on an offline machine, does not count.
    found |= (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  // The system allocates the list, so its head is kept in `interfaces` while `each` walks along
  // it.
  freeifaddrs(interfaces);
  return found;
}

class HostNetwork final : public IDeviceNetwork {
  NetworkReachability Reachability() override {
    // Listing the interfaces is a system call, so the answer is reused for a second: after a look
    // at 12.0 s, calls before 13.0 s return the same result.
    if (UnscaledTime() >= nextLook_) {
      connected_ = HasRunningInterface();
      nextLook_ = UnscaledTime() + 1s;
    }
    // Any running interface is reported as a local network, whatever its kind; it does not prove
    // that the internet can be reached.
    return connected_ ? NetworkReachability::LocalAreaNetwork : NetworkReachability::NotReachable;
  }

  bool connected_ = false;
  Seconds nextLook_{};
};

class StoredIdentity final : public IDeviceIdentity {
  std::string UniqueIdentifier() override {
    constexpr std::string_view kKey = "DeviceIdentifier";
    // The identifier is made on first use and saved at once, so that later runs find the same one.
    // Clearing the preferences gives the computer a new identity.
    if (!Prefs().Has(kKey)) {
      Prefs().SetString(kKey, NewGuid());
      Prefs().Save();
    }
    return Prefs().GetString(kKey);
  }
};

struct DesktopHardware final : IDeviceHardware {
  std::string Model() override { return "Desktop"; }
  // A fixed density, so sizes derived from it do not vary with the monitor.
  float Dpi() override { return 96; }
};

}  // namespace

std::shared_ptr<IDeviceHardware> IDeviceHardware::Desktop() { return std::make_shared<DesktopHardware>(); }

std::shared_ptr<IDeviceNetwork> IDeviceNetwork::Desktop() { return std::make_shared<HostNetwork>(); }
std::shared_ptr<IDeviceIdentity> IDeviceIdentity::Desktop() { return std::make_shared<StoredIdentity>(); }
std::shared_ptr<ISharing> ISharing::Desktop() { return std::make_shared<NoSharing>(); }
std::shared_ptr<IDeviceLocale> IDeviceLocale::Desktop() { return std::make_shared<HostLocale>(); }
std::shared_ptr<IDeviceStorage> IDeviceStorage::Desktop() { return std::make_shared<HostStorage>(); }

}  // namespace zedivi::sdk

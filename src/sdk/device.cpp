#include "sdk/device.h"

#include "engine/core/application.h"
#include "engine/io/files.h"

namespace zedivi::sdk {
namespace {

class NoSharing final : public ISharing {
  bool Share(const ShareRequest&) override { return false; }
};

class HostLocale final : public IDeviceLocale {
  std::string LocaleString() override { return TheHost().Settings().locale; }
};

class HostStorage final : public IDeviceStorage {
  int64_t AvailableBytesInPersistentDataPath() override {
    const auto bytes = AvailableBytes(TheHost().Settings().dataFolder);
    return bytes ? static_cast<int64_t>(*bytes) : -1;
  }
};

}  // namespace

std::shared_ptr<ISharing> ISharing::Desktop() { return std::make_shared<NoSharing>(); }
std::shared_ptr<IDeviceLocale> IDeviceLocale::Desktop() { return std::make_shared<HostLocale>(); }
std::shared_ptr<IDeviceStorage> IDeviceStorage::Desktop() { return std::make_shared<HostStorage>(); }

}  // namespace zedivi::sdk

/*
 * Supplies the hosts' clocks, zone offset and default asset folder from the system, or from
 * virtual time.
 */
#include "engine/core/host.h"

#include <ctime>

#include "engine/core/log.h"

namespace zedivi::inline engine {

std::filesystem::path DefaultAssetFolder() {
  // A program at `/opt/game/bin/run` gives the prefix `/opt/game`; an unreadable link throws.
  const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  const auto installed = prefix / "share" / "zedivi" / "assets";
  return std::filesystem::exists(installed) ? installed : prefix / "assets";
}

Seconds Host::Now() const { return std::chrono::steady_clock::now().time_since_epoch(); }

WallTime Host::WallClock() const { return std::chrono::system_clock::now(); }

std::chrono::seconds Host::UtcOffset(std::chrono::sys_seconds at) const {
  const std::time_t time = at.time_since_epoch().count();
  std::tm local{};
  localtime_r(&time, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

WallTime VirtualHost::WallClock() const {
  using namespace std::chrono;
  // Counts from a fixed midday, so equal advances read equally in each run. Rounding turns
  // fractional seconds into whole microseconds: one `kFrame` adds 16667.
  return sys_days(2026y / March / 2) + 12h + wallClockShift_ + round<microseconds>(now_);
}

void VirtualHost::OpenUrl(const std::string& url) {
  LogInfo("Opening {}", url);
  openedUrls.push_back(url);
}

}  // namespace zedivi::inline engine

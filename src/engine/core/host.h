#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/sound.h"
#include "engine/core/time.h"

namespace zedivi::inline engine {

struct HostSettings {
  std::filesystem::path dataFolder;
  std::filesystem::path assetFolder;
  /// The device's locale, as in "fr_FR".
  std::string locale = "en_US";
  uint64_t seed = 1;
};

/// `assets` beside the running program's `bin`, or its installed place under `share`.
std::filesystem::path DefaultAssetFolder();

/// Everything that the application takes from the outside world. One host may run several applications in turn.
class Host {
 public:
  explicit Host(HostSettings settings) : settings_(std::move(settings)) {}
  virtual ~Host() = default;

  const HostSettings& Settings() const { return settings_; }
  /// A different seed at each call, all following from the first.
  uint64_t NextSeed() { return settings_.seed * 0x9E3779B97F4A7C15 + seedsGiven_++; }

  /// True when time moves only as it is told to.
  virtual bool IsVirtual() const { return false; }
  /// A steady clock from any origin.
  virtual Seconds Now() const;
  virtual WallTime WallClock() const;
  /// The local zone's offset at that moment, summer time included.
  virtual std::chrono::seconds UtcOffset(std::chrono::sys_seconds at) const;
  virtual void OpenUrl(const std::string& url) = 0;
  /// From any thread: has a host that waits for input run a frame now, for the work that the thread has finished.
  virtual void Wake() {}

  virtual Speaker& GetSpeaker() { return silentSpeaker; }
  virtual std::string Clipboard() const { return clipboard_; }
  virtual void SetClipboard(const std::string& text) { clipboard_ = text; }
  /// Whether a text field wants characters, and an on-screen keyboard where there is one.
  virtual void SetTyping(bool typing) {}
  /// Keeps the screen from sleeping, or leaves that to the system.
  virtual void KeepScreenAwake(bool awake) {}
  /// Whether the screen is kept from sleeping now.
  virtual bool ScreenKeptAwake() const { return false; }

  /// What a host with no sound device plays into.
  SilentSpeaker silentSpeaker;

 private:
  std::string clipboard_;
  HostSettings settings_;
  uint64_t seedsGiven_ = 0;
};

/// A host whose clock moves only when it is advanced, in universal time.
class VirtualHost : public Host {
 public:
  static constexpr Seconds kFrame{1.0 / 60};

  using Host::Host;

  void Advance(Seconds time) { now_ += time; }
  /// Sets the device's clock away from the true time, as a player may: only the wall clock moves.
  void SetWallClockShift(std::chrono::seconds shift) { wallClockShift_ = shift; }

  bool IsVirtual() const override { return true; }
  Seconds Now() const override { return now_; }
  WallTime WallClock() const override;
  std::chrono::seconds UtcOffset(std::chrono::sys_seconds) const override { return {}; }
  /// Logs and records the address.
  void OpenUrl(const std::string& url) override;
  /// Records each change of the screen's sleep.
  void KeepScreenAwake(bool awake) override { screenAwakeWrites.push_back(awake); }
  bool ScreenKeptAwake() const override { return !screenAwakeWrites.empty() && screenAwakeWrites.back(); }

  std::vector<std::string> openedUrls;
  std::vector<bool> screenAwakeWrites;

 private:
  Seconds now_{};
  std::chrono::seconds wallClockShift_{};
};

}  // namespace zedivi::inline engine

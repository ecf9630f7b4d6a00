#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/assets/bitmap.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "player/player.h"

namespace zedivi::standin {
class StandIn;
struct SimulatedKits;
}  // namespace zedivi::standin

namespace zedivi::drive {

struct DriveOptions {
  /// With the stand-in backend and the simulated kits.
  bool online = false;
  /// Online, with the kits' desktop forms, as a player's computer has them, in place of the simulated ones.
  bool desktopKits = false;
  /// Each frame takes its real time, for a server in another process.
  bool realtime = false;
  /// For a server in another process: the simulated kits, with the store's unfinished purchases kept in this file.
  std::filesystem::path storeFile;
  uint64_t seed = 1;
  /// When empty, a fresh folder that is removed at the end.
  std::filesystem::path home;
  PictureSize size{1280, 720};
  std::string locale = "en_US";
  app::LaunchOptions launch;
};

/// The whole game with no window, on a virtual clock. When the game quits, it is started again on the same data folder.
class Driver {
 public:
  /// Nothing runs until `Start`, so that a scenario can be set up first.
  explicit Driver(DriveOptions options = {});
  ~Driver();

  /// Starts the game, after ending the one that runs.
  void Start();
  /// Ends the game that runs; what it logs meanwhile can still be taken.
  void Stop() { application_.reset(); }
  /// How many times the game has been started.
  int Starts() const { return starts_; }

  Player& GetPlayer() { return player_; }
  /// Waits as a window does when a frame ends: the clock goes on to the next work, at least a frame and at most
  /// `limit` away, and that frame runs. Gives how long it waited.
  Seconds Rest(Seconds limit);
  VirtualHost& GetHost() { return *host_; }
  const DriveOptions& Options() const { return options_; }
  /// Both throw unless it is online; `Kits` also with the desktop kits.
  standin::StandIn& StandIn();
  standin::SimulatedKits& Kits();

  /// The newest log lines kept between two reads: older ones are only counted, so that a long run that nobody reads
  /// does not keep all it has said.
  static constexpr size_t kLogWindow = 5'000;
  /// What was logged since last asked, at most the newest `kLogWindow` lines.
  std::vector<LogLine> TakeLog();
  /// How many lines fell out of the window since last asked.
  size_t TakeDroppedLogLines();

  /// Raised for each new application, before and after the game is built in it.
  Event<> starting, started;
  /// Raised between two applications, when no file is in use.
  Event<> stopped;

 private:
  void RunFrame();
  void RequireOnline() const;

  DriveOptions options_;
  Subscription temporaryHome_;
  std::mutex logLock_;
  std::deque<LogLine> log_;
  size_t droppedLines_ = 0;
  Subscription listening_;
  std::unique_ptr<VirtualHost> host_;
  std::unique_ptr<standin::StandIn> standIn_;
  std::unique_ptr<standin::SimulatedKits> kits_;
  std::optional<Application> application_;
  Player player_;
  int starts_ = 0;
  std::chrono::steady_clock::time_point lastFrame_;
};

}  // namespace zedivi::drive

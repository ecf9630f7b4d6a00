/*
 * Runs the game without a window, one application at a time, on a host that outlasts each of them.
 * The constructor prepares the folder, the log listener, the host and the simulated parts; `Start`
 * then builds the application, which has to exist before a frame can run. Frames come from the
 * player, through `RunFrame`, or from `Rest`: both advance the host's clock first, then run the
 * application, and start it again if it asked to quit.
 */
#include "drive/driver.h"

#include <cstdlib>
#include <thread>

#include "engine/anim/animator.h"
#include "engine/canvas/screen.h"
#include "net/messengers.h"
#include "standin/kits/simulated_kits.h"
#include "standin/stand_in.h"

namespace zedivi::drive {
namespace {

/// Its clock still moves frame by frame, but it does not wait for the network, whose peer keeps its own time.
class RealtimeHost final : public VirtualHost {
 public:
  using VirtualHost::VirtualHost;
  bool IsVirtual() const override { return false; }
  // The real wall clock, which the virtual host's own replaces. NOLINTNEXTLINE(bugprone-parent-virtual-call)
  WallTime WallClock() const override { return Host::WallClock(); }
};

std::filesystem::path MakeTemporaryFolder() {
  // `mkdtemp` writes the name that it chose over the X's, so the string has to be writable and is
  // the result.
  std::string pattern = (std::filesystem::temp_directory_path() / "zedivi-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
  return pattern;
}

/// What a flow that hangs has not been handed yet, and how many animations hold it back.
std::string DescribeQueue(std::string_view name, net::AbstractMessengerSO& messenger) {
  std::string text = fmt::format("The {} queue has {} holds and {} messages", name, messenger.CanDequeue(),
                                 messenger.QueuedMessages().size());
  for (const auto& message : messenger.QueuedMessages()) text += "\n  " + message->ToString();
  return text;
}

}  // namespace

Driver::Driver(DriveOptions options) : options_(std::move(options)), player_([this] { RunFrame(); }, options_.seed) {
  if (options_.home.empty()) {
    options_.home = MakeTemporaryFolder();
    temporaryHome_ = Subscription([home = options_.home] {
      // The error code selects the overload that reports a failure here instead of throwing, so a
      // folder that cannot be removed is left behind quietly.
      std::error_code ignored;
      std::filesystem::remove_all(home, ignored);
    });
  }
  listening_ = ListenToLog([this](const LogLine& line) {
    // The lock covers both the lines and the count of dropped ones, which `TakeLog` and
    // `TakeDroppedLogLines` read under the same lock.
    const std::lock_guard guard(logLock_);
    if (log_.size() == kLogWindow) {
      log_.pop_front();
      ++droppedLines_;
    }
    log_.push_back(line);
  });
  player_.diagnostics = {[] { return DescribeQueue("game", net::GameMessenger()); },
                         [] { return DescribeQueue("lobby", net::LobbyMessenger()); },
                         [] { return DescribeAnimators(); }};
  const HostSettings settings{absolute(options_.home), DefaultAssetFolder(), options_.locale, options_.seed};
  host_ = options_.realtime ? std::make_unique<RealtimeHost>(settings) : std::make_unique<VirtualHost>(settings);
  if (options_.online) {
    standIn_ = std::make_unique<standin::StandIn>(*host_, standin::StandInOptions{.seed = options_.seed});
    if (!options_.desktopKits) kits_ = std::make_unique<standin::SimulatedKits>();
  } else if (!options_.storeFile.empty()) {
    kits_ = std::make_unique<standin::SimulatedKits>();
    kits_->store->KeepIn(options_.storeFile);
    // A device's store hands the purchase over a moment after its dialog closes.
    kits_->store->deliveryDelay = 500ms;
  }
}

// Members are destroyed in reverse order, which would take `player_` before `application_`. Ending
// the application here lets it shut down while the other members still exist.
Driver::~Driver() { application_.reset(); }

void Driver::Start() {
  application_.reset();
  // Comes after the old application is gone and before the next is made. The first start has
  // nothing before it and raises no event.
  if (starts_ > 0) stopped.Invoke();
  application_.emplace(*host_);
  TheInput();
  TheScreen().Resize(options_.size);

  app::LaunchOptions launch = options_.launch;
  // `launch` is a fresh copy at each start, so the link is cleared every time but the first, and a
  // restart does not open it again.
  if (starts_++ > 0) launch.link.clear();
  if (kits_) kits_->Install();
  if (options_.online) {
    auto& assignments = launch.config.assignments;
    for (const auto& [key, value] : standIn_->Settings()) assignments.insert(assignments.begin(), key + '=' + value);
  }
  starting.Invoke();
  app::StartGame(*application_, launch);
  started.Invoke();
}

void Driver::RunFrame() {
  if (options_.realtime) {
    // `lastFrame_` begins at the clock's epoch, so the first frame normally does not wait. It is
    // then set to the time of waking, so a late frame delays those after it and is not made up for
    // by shorter ones.
    std::this_thread::sleep_until(lastFrame_ + VirtualHost::kFrame);
    lastFrame_ = std::chrono::steady_clock::now();
  }
  host_->Advance(VirtualHost::kFrame);
  application_.value().RunFrame();
  if (application_->QuitRequested()) Start();
}

Seconds Driver::Rest(Seconds limit) {
  // With work due in 3 s and a limit of 1 s, the wait is 1 s. Work that is overdue, or a limit
  // shorter than a frame, still gives one whole frame, so the clock always moves on.
  const Seconds wait = std::max(VirtualHost::kFrame, std::min(application_.value().NextWork() - RealTime(), limit));
  host_->Advance(wait);
  application_->RunFrame(wait > VirtualHost::kFrame ? wait : Seconds{});
  if (application_->QuitRequested()) Start();
  return wait;
}

void Driver::RequireOnline() const {
  if (!options_.online) throw std::logic_error("There is no stand-in: start with --online");
}

standin::StandIn& Driver::StandIn() {
  RequireOnline();
  return *standIn_;
}

standin::SimulatedKits& Driver::Kits() {
  // Checked first, so an offline driver with a store file refuses here too, though it has
  // simulated kits.
  RequireOnline();
  if (!kits_) throw std::logic_error("The kits are the desktop's");
  return *kits_;
}

std::vector<LogLine> Driver::TakeLog() {
  const std::lock_guard guard(logLock_);
  // The count of dropped lines is left as it is; it has its own reader, which resets it.
  std::vector<LogLine> lines(std::make_move_iterator(log_.begin()), std::make_move_iterator(log_.end()));
  log_.clear();
  return lines;
}

size_t Driver::TakeDroppedLogLines() {
  const std::lock_guard guard(logLock_);
  return std::exchange(droppedLines_, 0);
}

}  // namespace zedivi::drive

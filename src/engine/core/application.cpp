/*
 * Keeps the game's clocks and runs its callbacks frame by frame. One Loop lives as long as the
 * Application and holds the state behind the free functions, most of which throw when there is
 * none. RunFrame moves the clocks on and then runs the phases; within a phase, one-time callbacks
 * come before the listeners of every frame, with due timers between them in the Timers phase.
 * NextWork tells when the next frame is due.
 */
#include "engine/core/application.h"

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

#include "engine/core/log.h"

namespace zedivi::inline engine {
namespace {

/// A longer frame (a stall, a suspended laptop) does not make the game jump.
constexpr Seconds kLongestGameStep{1.0 / 3};
/// Absorbs the rounding of summed frame lengths.
constexpr double kTimeTolerance = 1e-7;
constexpr int kPhaseCount = static_cast<int>(Phase::Destroy) + 1;
constexpr double kNever = std::numeric_limits<double>::infinity();

/// Callbacks that each run once, in order of their due moment.
class Agenda {
 public:
  Subscription Add(double due, Action callback) {
    // The id keeps keys apart and runs callbacks of the same moment in the order they were added.
    const Key key{due, ++lastId_};
    entries_->emplace(key, std::move(callback));
    return Subscription([weak = std::weak_ptr(entries_), key] {
      // The weak pointer lets a subscription outlive the agenda. The entry leaves the map before
      // its callback is destroyed, as that can dispose of other entries.
      if (const auto entries = weak.lock()) (void)entries->extract(key);
    });
  }

  /// Leaves what is added meanwhile for the next run.
  void Run(double now) {
    if (entries_->empty()) return;
    const uint64_t lastOld = lastId_;
    auto entry = entries_->begin();
    while (entry != entries_->end() && entry->first.first <= now + kTimeTolerance) {
      // A callback may add or remove entries, so it is taken out before it runs, and the search
      // goes on from a copy of its key. With ids up to 8 at the start, an entry 9 for the same
      // moment is passed over and stays for the next run.
      const Key key = entry->first;
      if (key.second <= lastOld) Guarded(entries_->extract(entry).mapped());
      entry = entries_->upper_bound(key);
    }
  }

  bool IsEmpty() const { return entries_->empty(); }
  double Earliest() const { return entries_->empty() ? kNever : entries_->begin()->first.first; }

  ~Agenda() {
    while (!entries_->empty()) (void)entries_->extract(entries_->begin());
  }

 private:
  using Key = std::pair<double, uint64_t>;
  std::shared_ptr<std::map<Key, Action>> entries_ = std::make_shared<std::map<Key, Action>>();
  uint64_t lastId_ = 0;
};

struct GlobalEntry {
  void** slot;
  Lifetime* lifetime;
  void (*destroy)(void*);
};

struct Loop {
  Application* application;
  Seconds origin;
  Seconds gameTime{}, unscaledTime{}, fixedGameTime{}, fixedUnscaledTime{}, gameDelta{}, unscaledDelta{};
  int64_t frame = 0;
  float timeScale = 1;
  bool redraw = true;
  /// The moment of unscaled time by which a frame is asked for.
  Seconds frameWanted{kNever};

  std::array<Event<>, kPhaseCount> everyFrame;
  std::array<Agenda, kPhaseCount> once;
  Agenda gameTimers, unscaledTimers, frameTimers;
  std::vector<GlobalEntry> globals;

  void Run(Phase phase) {
    once[static_cast<int>(phase)].Run(0);
    if (phase == Phase::Timers) {
      frameTimers.Run(static_cast<double>(frame));
      gameTimers.Run(gameTime.count());
      unscaledTimers.Run(unscaledTime.count());
    }
    everyFrame[static_cast<int>(phase)].Invoke();
  }
};

Loop* loop = nullptr;

Loop& TheLoop() {
  if (!loop) throw std::logic_error("No application is running");
  return *loop;
}

/// Gives a one-time callback to an owner, and lets go of the owner once it has run.
void OwnOnce(Lifetime& owner, Action callback, const Function<Subscription(Action)>& schedule) {
  if (owner.HasEnded()) return;
  // The callback needs the owner's subscription, which exists only after scheduling, so both sides
  // share this link. If the owner ends first, the schedule is dropped and the callback does not
  // run.
  const auto link = std::make_shared<Subscription>();
  *link = owner.OnEnd([scheduled = schedule([link, callback] {
                         link->Dispose();
                         callback();
                       })]() mutable { scheduled.Dispose(); });
}

}  // namespace

Application::Application(Host& host) : host_(host) {
  if (loop) throw std::logic_error("An application is already running");
  loop = new Loop{this, host.Now()};
}

Application::~Application() {
  quitting.Invoke();
  closing.Invoke();
  auto& globals = loop->globals;
  for (size_t i = globals.size(); i-- > 0;) {
    // Lifetimes end newest first while the globals all still exist, so what runs here can use the
    // others; destroying starts after that.
    if (globals[i].lifetime) globals[i].lifetime->End();
  }
  while (!globals.empty()) {
    const GlobalEntry entry = globals.back();
    globals.pop_back();
    // The slot is empty by the time its object is destroyed. Looping until the list is empty also
    // takes in globals that a destructor adds.
    entry.destroy(std::exchange(*entry.slot, nullptr));
  }
  delete std::exchange(loop, nullptr);
}

Application& Application::Current() { return *TheLoop().application; }
bool Application::Exists() { return loop != nullptr; }

void Application::RunFrame(Seconds rest) {
  Loop& state = *loop;
  const Seconds now = RealTime();
  ++state.frame;
  // Reset before the phases, so that requests made in this frame hold for the next.
  state.frameWanted = Seconds(kNever);
  state.unscaledDelta = now - state.unscaledTime;
  state.unscaledTime = now;
  // At a time scale of 1 and without a rest, a stall of 2 s moves game time on by a third of a
  // second, though unscaled time by 2 s; after a rest of 2 s it counts in full.
  state.gameDelta = std::min(state.unscaledDelta, std::max(kLongestGameStep, rest)) * state.timeScale;
  state.gameTime += state.gameDelta;
  if (rest > Seconds{}) {
    // Nothing was due in the rest: only its last fixed step runs.
    const double missed = std::floor((state.gameTime - state.fixedGameTime) / kFixedStep) - 1;
    // If fixed time is 50.5 steps behind after a rest, 49 are skipped and one runs.
    if (missed > 0) state.fixedGameTime += missed * kFixedStep;
  }

  state.Run(Phase::Input);
  while (state.fixedGameTime + kFixedStep <= state.gameTime + Seconds(kTimeTolerance)) {
    state.fixedGameTime += kFixedStep;
    // The part of the frame after this step, in unscaled time: at a scale of 2, 0.04 s of game
    // time is 0.02 s. Dividing by at least 1 avoids a division by 0 when time stands still, and
    // the maximum below keeps the clock from running back.
    const Seconds ahead = (state.gameTime - state.fixedGameTime) / std::max(state.timeScale, 1.f);
    state.fixedUnscaledTime = std::max(state.fixedUnscaledTime, now - ahead);
    state.Run(Phase::Fixed);
  }
  for (int phase = static_cast<int>(Phase::Posted); phase < kPhaseCount; ++phase) state.Run(static_cast<Phase>(phase));
}

Seconds Application::NextWork() const {
  const Loop& state = *loop;
  const bool posted = std::ranges::any_of(state.once, [](const Agenda& agenda) { return !agenda.IsEmpty(); });
  if (posted || !state.frameTimers.IsEmpty()) return state.unscaledTime;
  Seconds due = std::min(state.frameWanted, Seconds(state.unscaledTimers.Earliest()));
  if (state.timeScale > 0 && !state.gameTimers.IsEmpty()) {
    // A timer 3 s of game time away is due in 6 s at a scale of 0.5. At a scale of 0 game timers
    // cannot come due and are left out.
    due = std::min(due, state.unscaledTime + (Seconds(state.gameTimers.Earliest()) - state.gameTime) / state.timeScale);
  }
  return due;
}

void Application::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) != focused) focusChanged.Invoke(focused);
}

void Application::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) != paused) pauseChanged.Invoke(paused);
}

void core_detail::AdoptGlobal(void*& slot, void* object, const Lifetime* lifetime, void (*destroy)(void*)) {
  // Without an application TheLoop throws on the next line, so the object is destroyed first and
  // the slot stays as it was.
  if (!loop) destroy(object);
  TheLoop().globals.push_back({&slot, const_cast<Lifetime*>(lifetime), destroy});
  slot = object;
}

Seconds GameTime() { return TheLoop().gameTime; }
Seconds UnscaledTime() { return TheLoop().unscaledTime; }
Seconds FixedUnscaledTime() { return TheLoop().fixedUnscaledTime; }
Seconds RealTime() { return TheHost().Now() - TheLoop().origin; }
Seconds TimeOn(Clock clock) { return clock == Clock::Game ? GameTime() : UnscaledTime(); }
Seconds DeltaTime(Clock clock) { return clock == Clock::Game ? TheLoop().gameDelta : TheLoop().unscaledDelta; }
int64_t FrameCount() { return TheLoop().frame; }
float TimeScale() { return TheLoop().timeScale; }
void SetTimeScale(float scale) { TheLoop().timeScale = std::max(scale, 0.f); }
WallTime UtcNow() { return TheHost().WallClock(); }
std::chrono::seconds LocalUtcOffset() {
  return TheHost().UtcOffset(std::chrono::floor<std::chrono::seconds>(UtcNow()));
}

Subscription OnPhase(Phase phase, Action callback) {
  return TheLoop().everyFrame[static_cast<int>(phase)].Listen(std::move(callback));
}

void OnPhase(Phase phase, Lifetime& owner, Action callback) {
  TheLoop().everyFrame[static_cast<int>(phase)].Connect(owner, std::move(callback));
}

// Asked for from within that same phase, the callback waits for the phase's next run.
Subscription AtNext(Phase phase, Action callback) {
  return TheLoop().once[static_cast<int>(phase)].Add(0, std::move(callback));
}

void Post(Lifetime& owner, Action callback) {
  OwnOnce(owner, std::move(callback), [](Action run) { return AtNext(Phase::Posted, std::move(run)); });
}

Subscription After(Seconds delay, Action callback, Clock clock) {
  Agenda& timers = clock == Clock::Game ? TheLoop().gameTimers : TheLoop().unscaledTimers;
  // Written so that a negative or undefined delay counts as none.
  return timers.Add(TimeOn(clock).count() + std::max(0.0, delay.count()), std::move(callback));
}

void After(Lifetime& owner, Seconds delay, Action callback, Clock clock) {
  OwnOnce(owner, std::move(callback), [=](Action run) { return After(delay, std::move(run), clock); });
}

Subscription AfterFrames(int frames, Action callback) {
  // Counts from the current frame: 3 asked for in frame 10 runs in the Timers phase of frame 13,
  // and 0 or less counts as 1.
  return TheLoop().frameTimers.Add(static_cast<double>(FrameCount() + std::max(frames, 1)), std::move(callback));
}

void RequestFrame(Seconds within) {
  // The earliest request wins, and a negative time counts as at once.
  if (loop) loop->frameWanted = std::min(loop->frameWanted, loop->unscaledTime + std::max(within, Seconds{}));
}

bool NextFrameRequested() { return loop && loop->frameWanted <= loop->unscaledTime; }

void RequestRedraw() {
  if (loop) loop->redraw = true;
}

bool TakeRedrawRequest() { return std::exchange(TheLoop().redraw, false); }

}  // namespace zedivi::inline engine

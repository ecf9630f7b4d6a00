#pragma once

#include <chrono>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/host.h"
#include "engine/core/ref.h"
#include "engine/io/network_loop.h"
#include "standin/call.h"
#include "standin/connection.h"
#include "standin/faults.h"

namespace zedivi::standin {

class HttpServer;

struct StandInOptions {
  uint64_t seed = 1;
  /// 0 picks a free port.
  int httpPort = 0;
  /// Without its areas it serves nothing until it is given handlers.
  bool withAreas = true;
  /// With one, every listener speaks TLS.
  TlsIdentity identity;
};

/// What the interactive tools add to the journeys' quieter world: offers that the server makes a member, so that
/// their screens can be reached by taps.
inline constexpr char kOnlineWorld[] = "player videoAdFreeProducts 2";

/// A line of the call log: an HTTP call, a new connection, or a message that an area noted.
struct LoggedCall {
  Seconds time;
  /// The HTTP method, "connect" or "message".
  std::string kind;
  /// The call's path, the listener's name, or "<listener>/<message>".
  std::string path;
  Json body;
  std::optional<FaultKind> fault;
};

/// Stands in for the game's servers, on the loopback address. It runs on the main thread, with the network of
/// whichever application is running, and outlives them: nothing in it may rely on an application's globals or timers.
class StandIn final : public NetworkParty, public Lifetime {
 public:
  using ConnectionHandler = Function<void(Connection&)>;
  /// Takes the words after the command's own. Returns the members to add to the answer, or throws.
  using CommandHandler = Function<Json(const std::vector<std::string>& words)>;

  explicit StandIn(Host& host, StandInOptions options = {});
  ~StandIn() override;

  // For tests and tools.

  Faults faults;

  /// The configuration values that point a client here.
  const std::map<std::string, std::string>& Settings() const { return settings_; }
  /// The address of a path, which starts with "/".
  std::string UrlOf(std::string_view path) const;

  /// What was received under that name or path end, oldest first; everything when it is empty.
  std::vector<LoggedCall> Calls(std::string_view name = {}) const;
  void ForgetCalls() { log_.clear(); }

  /// Runs a line such as "fail InitializeLobby 3" ("help" lists them). The answer holds "ok", and "error" when not.
  Json Command(std::string_view line);

  // For areas.

  /// The one object of a type that all areas share, the world for one. It is made on first use, from the stand-in if it
  /// has no default constructor, and ends with the stand-in.
  template <class T>
  T& Shared();

  /// Serves the calls that the name is the path end of. The longest name wins, but a later handler replaces the earlier
  /// ones that it names: "InitLobby" takes over from "Init/InitLobby".
  /// A handler that throws is logged, and answers 500.
  void OnCall(std::string name, CallHandler handler);
  /// Serves the paths that start so and that no name matches.
  void OnPath(std::string prefix, CallHandler handler);
  /// Serves a file under its whole path.
  void Publish(std::string path, std::vector<uint8_t> content);

  /// Each opens a listener and returns its port. The handler meets every new connection, and sets its callbacks.
  int ListenTcp(std::string name, ConnectionHandler onAccepted);
  int ListenWebSocket(std::string name, ConnectionHandler onAccepted);
  int PortOf(std::string_view listener) const;
  /// A listener that is off refuses connects; it keeps its open connections, and its port for later.
  void SetListening(std::string_view listener, bool on);

  void SetSetting(std::string key, std::string value) { settings_[std::move(key)] = std::move(value); }
  void OnCommand(std::string word, std::string usage, CommandHandler handler);
  /// Puts a message that a connection received in the call log.
  void RecordMessage(const Connection& connection, std::string_view name, Json fields = {});

  /// The processor time that the stand-in has spent serving, on the thread that runs it. A real server answers
  /// elsewhere, so a measure of the client's own work leaves this out.
  /// Counted only once asked for: reading a thread's processor time costs each frame a few microseconds.
  Seconds ServingTime() const { return servingTime_; }
  void CountServingTime() { countsServing_ = true; }

  /// The host's unscaled time.
  Seconds Now() const;
  /// Its own clock, which the device's, set away, does not move.
  std::chrono::sys_seconds Date() const;
  /// The same date to the millisecond, as the chat's messages carry it.
  int64_t UnixMilliseconds() const;
  /// Runs an action after a time, unless its owner has ended.
  void After(Seconds delay, Lifetime& owner, Action action);
  /// From 0 to `count` - 1, drawn from the stand-in's own seed.
  int Random(int count);

 private:
  friend class HttpServer;

  struct Listener;
  struct Timer {
    Ref<Lifetime> owner;
    Action action;
  };
  struct CommandEntry {
    std::string usage;
    CommandHandler handler;
  };

  /// Counts the processor time of the calling thread, from now until it ends, in `ServingTime`.
  class ServingClock {
   public:
    explicit ServingClock(StandIn& standIn);
    ~ServingClock();
    ServingClock(const ServingClock&) = delete;
    ServingClock& operator=(const ServingClock&) = delete;

   private:
    StandIn& standIn_;
    bool counts_;
    Seconds start_{};
  };

  bool Serve() override;
  bool RunTimers();
  int Listen(std::string name, bool webSocket, ConnectionHandler onAccepted);
  Reply Answer(const Call& call);
  void Record(const Call& call, const std::optional<Fault>& fault);
  void Record(LoggedCall call);
  void AddOwnCommands();

  Host& host_;
  StandInOptions options_;
  std::mt19937_64 random_;
  std::map<std::string, std::string> settings_;
  std::map<std::string, CallHandler> calls_;
  std::map<std::string, CallHandler> paths_;
  std::map<std::string, CommandEntry> commands_;
  std::deque<LoggedCall> log_;
  std::multimap<Seconds, Timer> timers_;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> shared_;
  std::unique_ptr<HttpServer> http_;
  std::list<Listener> listeners_;
  Seconds servingTime_{};
  /// Clocks running, so that a nested one counts nothing twice.
  int servingClocks_ = 0;
  bool countsServing_ = false;
  WallTime dateAtStart_;
  Seconds startedAt_;
};

template <class T>
T& StandIn::Shared() {
  for (const auto& [type, object] : shared_) {
    if (type == typeid(T)) return *static_cast<T*>(object.get());
  }
  std::shared_ptr<T> object;
  if constexpr (!std::is_default_constructible_v<T>) {
    object = std::make_shared<T>(*this);
  } else {
    object = std::make_shared<T>();
  }
  shared_.emplace_back(typeid(T), object);
  return *object;
}

/// Registers every area (areas.cpp).
void InstallAreas(StandIn& standIn);

}  // namespace zedivi::standin

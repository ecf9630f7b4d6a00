/*
 * Accepts connections on its listeners, serves them, and finds the handler that answers a call.
 * The work happens in turns: Serve runs the timers that are due, then accepts what waits at each
 * listener, then serves that listener's connections and drops the ended ones. Areas register
 * handlers by name or by prefix, and Answer picks among them when a call comes. The state is
 * shared without locks, so all of it has to stay on one thread.
 */
#include "standin/stand_in.h"

#include <time.h>

#include "engine/core/log.h"
#include "standin/http_server.h"

namespace zedivi::standin {
namespace {

constexpr size_t kLogLength = 20000;

}  // namespace

struct StandIn::Listener {
  Listener(std::string name, bool webSocket, ConnectionHandler onAccepted, const TlsIdentity& identity)
      : name(std::move(name)),
        webSocket(webSocket),
        onAccepted(std::move(onAccepted)),
        socket(std::in_place, 0, identity) {}

  std::string name;
  bool webSocket;
  ConnectionHandler onAccepted;
  std::optional<TcpListener> socket;
  // Read from the socket, so `socket` has to be declared first. It stays when the socket is
  // closed, which lets SetListening open the same port again.
  int port = socket->Port();
  std::list<Connection> connections;
};

StandIn::StandIn(Host& host, StandInOptions options)
    : faults(options.seed),
      host_(host),
      options_(std::move(options)),
      random_(options_.seed),
      http_(std::make_unique<HttpServer>(*this, options_.httpPort, options_.identity)),
      dateAtStart_(host.WallClock()),
      startedAt_(host.Now()) {
  AddOwnCommands();
  if (options_.withAreas) InstallAreas(*this);
}

// Connections go before the shared objects that their callbacks may use. Shared objects then end
// newest first: one whose constructor calls Shared for another is stored after it, and so ends
// before it.
StandIn::~StandIn() {
  End();
  listeners_.clear();
  while (!shared_.empty()) {
    const std::shared_ptr<void> last = std::move(shared_.back().second);
    shared_.pop_back();
  }
}

std::string StandIn::UrlOf(std::string_view path) const {
  return fmt::format("{}://127.0.0.1:{}{}", options_.identity.key.empty() ? "http" : "https", http_->Port(), path);
}

std::vector<LoggedCall> StandIn::Calls(std::string_view name) const {
  std::vector<LoggedCall> calls;
  for (const LoggedCall& call : log_) {
    if (name.empty() || NamesPath(name, call.path)) calls.push_back(call);
  }
  return calls;
}

void StandIn::OnCall(std::string name, CallHandler handler) {
  // Only entries that the new name is a path end of are removed. "Init/InitLobby" set after
  // "InitLobby" leaves both, and Answer tries the longer first.
  std::erase_if(calls_, [&](const auto& served) { return NamesPath(name, served.first); });
  calls_[std::move(name)] = std::move(handler);
}

void StandIn::OnPath(std::string prefix, CallHandler handler) { paths_[std::move(prefix)] = std::move(handler); }

void StandIn::Publish(std::string path, std::vector<uint8_t> content) {
  OnCall(std::move(path), [content = std::move(content)](const Call&) { return Reply::OfBytes(content); });
}

Reply StandIn::Answer(const Call& call) {
  // A copy, so that a handler may replace its own entry through OnCall while it runs.
  CallHandler handler;
  // Tries the whole path, then what follows each slash: "/Init/InitLobby", "Init/InitLobby",
  // "InitLobby". The first hit is therefore the longest name.
  for (size_t start = 0; !handler && start < call.path.size(); ++start) {
    if (start > 0 && call.path[start - 1] != '/') continue;
    if (const auto found = calls_.find(call.path.substr(start)); found != calls_.end()) handler = found->second;
  }
  // Of two prefixes of one path the longer sorts later, so going backwards meets "/a/b" before
  // "/a".
  for (auto entry = paths_.rbegin(); !handler && entry != paths_.rend(); ++entry) {
    if (call.path.starts_with(entry->first)) handler = entry->second;
  }
  if (!handler) return Reply::OfStatus(404, "The stand-in does not serve " + call.path);
  try {
    return handler(call);
  } catch (const std::exception& error) {
    LogError("The stand-in could not answer {}: {}", call.path, error.what());
    return Reply::OfStatus(500, error.what());
  }
}

int StandIn::Listen(std::string name, bool webSocket, ConnectionHandler onAccepted) {
  return listeners_.emplace_back(std::move(name), webSocket, std::move(onAccepted), options_.identity).port;
}

int StandIn::ListenTcp(std::string name, ConnectionHandler onAccepted) {
  return Listen(std::move(name), false, std::move(onAccepted));
}

int StandIn::ListenWebSocket(std::string name, ConnectionHandler onAccepted) {
  return Listen(std::move(name), true, std::move(onAccepted));
}

int StandIn::PortOf(std::string_view name) const {
  for (const Listener& listener : listeners_) {
    if (listener.name == name) return listener.port;
  }
  throw std::invalid_argument(fmt::format("The stand-in has no listener \"{}\"", name));
}

void StandIn::SetListening(std::string_view name, bool on) {
  const int port = PortOf(name);
  std::optional<TcpListener>& socket = std::ranges::find(listeners_, port, &Listener::port)->socket;
  if (!on) socket.reset();
  if (on && !socket) socket.emplace(port, options_.identity);
}

void StandIn::Record(LoggedCall call) {
  // Holds the log at 20000 entries: the next one pushes out the oldest, so Calls can miss early
  // calls after a long run.
  if (log_.size() == kLogLength) log_.pop_front();
  log_.push_back(std::move(call));
}

void StandIn::Record(const Call& call, const std::optional<Fault>& fault) {
  Record({Now(), call.method, call.path, call.json, fault ? std::optional(fault->kind) : std::nullopt});
}

void StandIn::RecordMessage(const Connection& connection, std::string_view name, Json fields) {
  Record({Now(), "message", fmt::format("{}/{}", connection.ListenerName(), name), std::move(fields)});
}

Seconds StandIn::Now() const { return host_.Now(); }

std::chrono::sys_seconds StandIn::Date() const {
  // Adds the elapsed unscaled time to the date at the start: 2.4 s after a start at 12:00:00 it
  // gives 12:00:02.
  return std::chrono::floor<std::chrono::seconds>(dateAtStart_ +
                                                  std::chrono::round<WallTime::duration>(Now() - startedAt_));
}

int64_t StandIn::UnixMilliseconds() const {
  return std::chrono::floor<std::chrono::milliseconds>(host_.WallClock()).time_since_epoch().count();
}

void StandIn::After(Seconds delay, Lifetime& owner, Action action) {
  timers_.emplace(Now() + delay, Timer{&owner, std::move(action)});
}

int StandIn::Random(int count) { return count > 0 ? static_cast<int>(random_() % count) : 0; }

bool StandIn::RunTimers() {
  if (timers_.empty()) return false;
  // Taken out first, so that a timer that sets itself again cannot hold up the turn.
  std::vector<Timer> due;
  while (!timers_.empty() && HasCome(timers_.begin()->first, Now())) {
    due.push_back(std::move(timers_.extract(timers_.begin()).mapped()));
  }
  for (const Timer& timer : due) {
    // Tested just before each run, so an action that ends an owner also stops that owner's later
    // timers of this turn.
    if (timer.owner) Guarded(timer.action);
  }
  return !due.empty();
}

namespace {

Seconds ThreadProcessorTime() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return Seconds(static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9);
}

}  // namespace

// Whether it counts is fixed here, so turning counting on while a clock runs cannot unbalance
// `servingClocks_`. Only the outermost clock measures: with two nested the count goes 1, 2, 1, 0,
// and the time is added at 0.
StandIn::ServingClock::ServingClock(StandIn& standIn) : standIn_(standIn), counts_(standIn.countsServing_) {
  if (counts_ && standIn.servingClocks_++ == 0) start_ = ThreadProcessorTime();
}

StandIn::ServingClock::~ServingClock() {
  if (counts_ && --standIn_.servingClocks_ == 0) standIn_.servingTime_ += ThreadProcessorTime() - start_;
}

bool StandIn::Serve() {
  const ServingClock clock(*this);
  bool acted = RunTimers();
  for (Listener& listener : listeners_) {
    while (auto socket = listener.socket ? listener.socket->Accept() : nullptr) {
      acted = true;
      // A fault set for this listener is taken first, and the chance is rolled only when there is
      // none. A connect that fails is logged but gets no Connection, so `onAccepted` does not meet
      // it.
      const bool fails = faults.Take(listener.name, {FaultKind::Fail}) || faults.Roll({FaultKind::Fail});
      Record({Now(), "connect", listener.name, {}, fails ? std::optional(FaultKind::Fail) : std::nullopt});
      if (!fails) listener.connections.emplace_back(*this, listener.name, std::move(socket), listener.webSocket);
    }
    for (auto connection = listener.connections.begin(); connection != listener.connections.end();) {
      // `|=` serves the connection even when something has acted already, where `||` would skip
      // it.
      acted |= connection->Serve(listener.onAccepted);
      connection = connection->ended_ ? listener.connections.erase(connection) : std::next(connection);
    }
  }
  return acted;
}

}  // namespace zedivi::standin

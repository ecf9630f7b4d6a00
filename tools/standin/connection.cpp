/*
 * Carries messages between one client and an area, spoiling them as the faults say. Sending only
 * queues pieces, and each `Serve` first delivers what arrived, then writes out what the pauses and
 * stalls allow. Either `socket_` or `webSocket_` is set, and the code branches on which. Closing
 * has two stages: `closing_` refuses new messages while the queue drains, and `ended_` marks the
 * connection as over, after which `Serve` tells `onClosed`.
 */
#include "standin/connection.h"

#include "engine/core/log.h"
#include "engine/io/text.h"
#include "standin/stand_in.h"

namespace zedivi::standin {

using enum FaultKind;

Connection::Connection(StandIn& standIn, std::string listener, std::unique_ptr<TcpConnection> socket, bool webSocket)
    : standIn_(standIn), listener_(std::move(listener)) {
  if (!webSocket) {
    socket_ = std::move(socket);
    return;
  }
  webSocket_ = std::make_unique<WebSocket>(std::move(socket));
  // These callbacks only note what happened. `Receive` acts on the notes afterwards, so the area's
  // handlers do not run inside the WebSocket's callbacks.
  webSocket_->onOpen = [this] { opened_ = true; };
  webSocket_->onBinary = [this](const std::vector<uint8_t>& bytes) { incoming_.push_back(bytes); };
  webSocket_->onText = [this](const std::string& text) { incoming_.push_back(ToBytes(text)); };
  webSocket_->onClosed = [this](uint16_t, const std::string&) { ended_ = true; };
  webSocket_->onError = [this](const std::string&) { ended_ = true; };
}

Connection::~Connection() = default;

void Connection::Send(std::span<const uint8_t> bytes, std::string_view messageName) {
  Queue(bytes, false, messageName);
}

void Connection::SendText(std::string_view text) { Queue(AsBytes(text), true, {}); }

void Connection::Queue(std::span<const uint8_t> bytes, bool text, std::string_view messageName) {
  if (!IsOpen()) return;
  Faults& faults = standIn_.faults;
  const std::initializer_list<FaultKind> kinds = {Stall, Garbage, Split, FaultKind::Drop, Cut};
  // At most one fault strikes a message: one aimed at the listener comes first, then one aimed at
  // the message, then chance. `Drop` and `Stall` are left out here because `Serve` takes them for
  // the listener.
  std::optional<Fault> fault = faults.Take(listener_, {Garbage, Split, Cut, Trickle});
  if (!fault && !messageName.empty()) fault = faults.Take(messageName, kinds);
  if (!fault) fault = faults.Roll(kinds);
  const auto suffers = [&](FaultKind kind) { return fault && fault->kind == kind; };

  // A stalled message still reaches the last branch and is queued whole; `SendPieces` holds it
  // back until the stall ends.
  if (suffers(Stall)) stall_ = faults.StartStall(*fault, standIn_.Now());
  if (suffers(FaultKind::Drop)) {
    Drop();
  } else if (suffers(Garbage)) {
    outgoing_.push_back({faults.Nonsense()});
  } else if (suffers(Split) && socket_) {
    for (auto& piece : faults.SplitUp(bytes)) outgoing_.push_back({.bytes = std::move(piece), .pause = true});
  } else if (suffers(Trickle) && socket_) {
    for (const uint8_t byte : bytes) outgoing_.push_back({.bytes = {byte}, .pause = true});
  } else if (suffers(Cut)) {
    // Of 9 bytes the first 4 are queued. `Close` lets them leave before the connection ends, and
    // `cut_` makes a WebSocket abort instead of closing normally.
    outgoing_.push_back({.bytes = {bytes.begin(), bytes.begin() + bytes.size() / 2}, .pause = true});
    cut_ = true;
    Close();
  } else {
    outgoing_.push_back({{bytes.begin(), bytes.end()}, text});
  }
}

void Connection::Close(std::string reason) {
  // The first reason given stands; later calls change nothing.
  if (!closing_) closing_ = std::move(reason);
}

// `onClosed` is not called here but at the end of `Serve`, so it does not run inside the call that
// dropped the connection.
void Connection::Drop() {
  Close();
  outgoing_.clear();
  incoming_.clear();
  socket_ ? socket_->Abort() : webSocket_->Abort();
  ended_ = true;
}

bool Connection::Serve(const Function<void(Connection&)>& onAccepted) {
  Faults& faults = standIn_.faults;
  if (!ended_ && faults.Take(listener_, {FaultKind::Drop})) Drop();
  // A new switch is used only when no stall holds. Two stalls of 5 seconds therefore follow one
  // another instead of both being spent at once.
  if (!ended_ && !faults.Holds(stall_, standIn_.Now())) {
    if (const auto fault = faults.Take(listener_, {Stall})) stall_ = faults.StartStall(*fault, standIn_.Now());
  }
  // Nothing is read during a stall either, so a client that leaves is noticed only afterwards.
  if (!ended_ && faults.Holds(stall_, standIn_.Now())) return false;

  bool acted = Receive(onAccepted);
  acted |= SendPieces();
  if (!ended_) return acted;
  Close();
  // Emptying `onClosed` before the call ensures that it is told once, even if `Serve` runs again.
  if (onClosed) Guarded(std::exchange(onClosed, nullptr));
  return true;
}

bool Connection::Receive(const Function<void(Connection&)>& onAccepted) {
  bool acted = webSocket_ && webSocket_->Dispatch();
  if (socket_ && socket_->GetState() != TcpConnection::State::Connecting) {
    opened_ |= socket_->IsOpen();
    // Reading comes before the check for the end, so bytes that arrived just before the client
    // closed still reach `onData`.
    if (socket_->Available() > 0) incoming_.push_back(socket_->Receive());
    ended_ |= !socket_->IsOpen();
  }
  // The area is told of the connection before any data is delivered, which gives it the chance to
  // set `onData`.
  if (opened_ && !std::exchange(accepted_, true)) {
    acted = true;
    Guarded([&] { onAccepted(*this); });
  }
  // The queue is taken out first because a handler may call `Drop`, which clears `incoming_`. Once
  // a handler closes the connection, the rest of the batch is discarded.
  for (const std::vector<uint8_t>& bytes : std::exchange(incoming_, {})) {
    acted = true;
    if (onData && IsOpen()) Guarded([&] { onData(bytes); });
  }
  return acted;
}

bool Connection::SendPieces() {
  bool acted = false;
  const auto mayGoOn = [&] { return pausedAt_ != standIn_.Now() && !standIn_.faults.Holds(stall_, standIn_.Now()); };
  for (; !outgoing_.empty() && mayGoOn(); outgoing_.pop_front()) {
    const Piece& piece = outgoing_.front();
    if (socket_) {
      socket_->Send(piece.bytes);
    } else {
      piece.text ? webSocket_->SendText(AsChars(piece.bytes)) : webSocket_->Send(piece.bytes);
    }
    if (piece.pause) pausedAt_ = standIn_.Now();
    acted = true;
  }
  // The close also waits for the last pause, so a cut message's half leaves at an earlier time
  // than the close.
  if (!closing_ || ended_ || !outgoing_.empty() || !mayGoOn()) return acted;
  if (socket_) {
    socket_->Close();
    // TCP is over at once, and `Serve` tells `onClosed` in the same turn. For a WebSocket,
    // `ended_` is left to its callbacks.
    return ended_ = true;
  }
  if (!webSocket_->IsOpen()) return acted;
  cut_ ? webSocket_->Abort() : webSocket_->Close(WebSocket::kNormalClosure, *closing_);
  return true;
}

}  // namespace zedivi::standin

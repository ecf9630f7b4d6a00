#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/io/tcp.h"
#include "engine/io/websocket.h"
#include "standin/faults.h"

namespace zedivi::standin {

class StandIn;

/// A client's TCP connection or WebSocket, as an area sees it. The stand-in owns it and destroys it after `onClosed`;
/// an area keeps a `Ref` to it, and makes it the owner of its timers.
class Connection final : public Lifetime {
 public:
  Connection(StandIn& standIn, std::string listener, std::unique_ptr<TcpConnection> socket, bool webSocket);
  ~Connection() override;

  /// Whatever has arrived on TCP; one whole message on a WebSocket.
  Function<void(const std::vector<uint8_t>&)> onData;
  /// Once, whichever side ended it.
  Action onClosed;

  const std::string& ListenerName() const { return listener_; }
  bool IsOpen() const { return !closing_; }

  /// Faults aimed at the listener, or at the message's name, apply.
  void Send(std::span<const uint8_t> bytes, std::string_view messageName = {});
  /// A text message on a WebSocket.
  void SendText(std::string_view text);
  /// Closes after what was sent. A WebSocket's client learns the reason.
  void Close(std::string reason = {});
  /// Resets the connection at once.
  void Drop();

 private:
  friend class StandIn;

  struct Piece {
    std::vector<uint8_t> bytes;
    bool text = false;
    /// The next piece waits for another frame.
    bool pause = false;
  };

  /// Takes this connection's turn. True when anything happened.
  bool Serve(const Function<void(Connection&)>& onAccepted);
  bool Receive(const Function<void(Connection&)>& onAccepted);
  bool SendPieces();
  void Queue(std::span<const uint8_t> bytes, bool text, std::string_view messageName);

  StandIn& standIn_;
  std::string listener_;
  std::unique_ptr<TcpConnection> socket_;
  std::unique_ptr<WebSocket> webSocket_;

  std::deque<Piece> outgoing_;
  std::optional<Seconds> pausedAt_;
  Faults::Stall stall_;
  bool opened_ = false;
  bool accepted_ = false;
  std::deque<std::vector<uint8_t>> incoming_;
  std::optional<std::string> closing_;
  bool cut_ = false;
  bool ended_ = false;
};

}  // namespace zedivi::standin

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/function.h"
#include "engine/core/time.h"
#include "engine/io/network_loop.h"

namespace zedivi::inline engine {

class TcpConnection;

/// One WebSocket, "ws" or "wss". Its callbacks run on the main thread among the frame's posted work, never inside one
/// of its operations, and may destroy it. An opened socket ends with one `onClosed` or one `onError`. Destroying it
/// closes it without any callback.
class WebSocket final : public NetworkParty {
 public:
  static constexpr uint16_t kNormalClosure = 1000;
  static constexpr size_t kMaxMessageSize = 4 << 20;

  /// Does not connect yet.
  explicit WebSocket(std::string url);
  /// The server's side of a connection that a listener took. Its server calls `Dispatch`.
  explicit WebSocket(std::unique_ptr<TcpConnection> accepted);
  ~WebSocket() override;

  Action onOpen;
  Function<void(const std::string& text)> onText;
  Function<void(const std::vector<uint8_t>& bytes)> onBinary;
  Function<void(uint16_t code, const std::string& reason)> onClosed;
  Function<void(const std::string& error)> onError;

  const std::string& Address() const { return url_; }

  /// Only the first call counts. A bad address is reported through `onError`.
  void Open(Seconds timeout = Seconds{20});
  /// From `onOpen` until it is closed or ends.
  bool IsOpen() const;

  /// False when it is not open.
  bool Send(std::span<const uint8_t> bytes);
  bool SendText(std::string_view text);

  /// Closes after what was sent; `onClosed` follows.
  void Close(uint16_t code = kNormalClosure, std::string_view reason = {});
  /// Breaks the connection without a closing message; `onError` follows.
  void Abort();

  /// Runs the callbacks of what has happened. True when there was anything.
  bool Dispatch();

 private:
  struct Session;

  bool Transfer() override;
  void Deliver() override;
  bool IsWaiting() const override { return open_ || deadline_.has_value(); }
  bool Watch(std::vector<WatchedSocket>& sockets, Seconds& until) const override;
  bool Enqueue(std::span<const uint8_t> bytes, bool binary);

  std::string url_;
  std::unique_ptr<TcpConnection> connection_;
  std::shared_ptr<Session> session_;
  bool client_ = true;
  bool started_ = false;
  bool open_ = false;
  /// Set while the opening or the closing handshake runs.
  std::optional<Seconds> deadline_;
};

}  // namespace zedivi::inline engine

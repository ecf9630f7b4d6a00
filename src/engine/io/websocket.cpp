/*
 * Runs the WebSocket protocol with Beast over a `TcpConnection`, for the connecting and the
 * accepting side alike. `Pipe` gives Beast the connection's bytes, `Session` keeps the protocol's
 * state with one queue of messages to write and one of events, and `WebSocket` turns the events
 * into callbacks. `Transfer` resumes a pending read; what it yields is queued as an event and
 * reaches the owner through `Dispatch`. Pending operations share ownership of the session, while
 * the connection belongs to the socket, so the session's pointer to it must be cleared when the
 * socket goes.
 */
#include "engine/io/websocket.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>

#include "engine/core/log.h"
#include "engine/io/tcp.h"
#include "engine/io/text.h"
#include "engine/io/url.h"

namespace zedivi::inline engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using ErrorCode = boost::system::error_code;
using Done = Function<void(ErrorCode, size_t)>;

constexpr Seconds kClosingTime{5};
/// Reading pauses while this many messages wait, so that a flood cannot hold up the frame.
constexpr size_t kMaxWaitingEvents = 256;

/// A `TcpConnection` in the shape that Beast reads and writes.
class Pipe {
 public:
  using executor_type = asio::io_context::executor_type;

  explicit Pipe(executor_type executor) : executor_(executor) {}

  executor_type get_executor() const { return executor_; }

  // Keeps the one pending read until `Resume` can finish it. Only the first buffer is filled,
  // which a partial read allows.
  template <class Buffers, class Handler>
  void async_read_some(const Buffers& buffers, Handler handler) {
    target_ = beast::buffers_front(buffers);
    reader_ = std::move(handler);
    Resume();
  }

  // Beast may pass several buffers, so they are gathered into one block for `Send`. The write
  // counts for all of the bytes or, with `broken_pipe`, for none.
  template <class Buffers, class Handler>
  void async_write_some(const Buffers& buffers, Handler handler) {
    std::vector<uint8_t> bytes(asio::buffer_size(buffers));
    asio::buffer_copy(asio::buffer(bytes), buffers);
    const bool sent = connection && connection->Send(bytes);
    Complete(std::move(handler), sent ? ErrorCode() : asio::error::broken_pipe, sent ? bytes.size() : 0);
  }

  /// Completes the pending read if it can be. True when it did.
  bool Resume() {
    if (!reader_) return false;
    if (!connection || !connection->IsOpen()) {
      Complete(std::exchange(reader_, nullptr), asio::error::eof, 0);
      return true;
    }
    // A read into an empty buffer does not wait for bytes: it completes with a count of 0.
    if (connection->Available() == 0 && target_.size() > 0) return false;
    const std::vector<uint8_t> bytes = connection->Receive(target_.size());
    Complete(std::exchange(reader_, nullptr), {}, asio::buffer_copy(target_, asio::buffer(bytes)));
    return true;
  }

  // Posts the handler instead of calling it, since Asio requires that a handler never runs inside
  // the call that started its operation.
  void Complete(Done done, ErrorCode error, size_t count) {
    asio::post(executor_, [=] { done(error, count); });
  }

  TcpConnection* connection = nullptr;

 private:
  executor_type executor_;
  asio::mutable_buffer target_;
  Done reader_;
};

// Beast finds this function and `async_teardown` by argument-dependent lookup, to close a layer
// that is not one of its own sockets.
void beast_close_socket(Pipe& pipe) {
  if (pipe.connection) pipe.connection->Close();
}

template <class Handler>
void async_teardown(beast::role_type, Pipe& pipe, Handler handler) {
  beast_close_socket(pipe);
  // A teardown handler takes the error alone, so the count is dropped here.
  pipe.Complete([handler = std::move(handler)](ErrorCode error, size_t) mutable { handler(error); }, {}, 0);
}

}  // namespace

/// The protocol's state, kept alive by the operations that are pending on it.
struct WebSocket::Session : std::enable_shared_from_this<Session> {
  enum class Kind { Opened, Text, Binary, Closed, Error };

  // `data` holds a message's bytes, the reason of a `Closed` or the description of an `Error`;
  // `code` matters for `Closed` only.
  struct Item {
    Kind kind;
    std::string data;
    uint16_t code = 0;
  };

  explicit Session(asio::io_context& context) : stream(context.get_executor()) {
    stream.read_message_max(kMaxMessageSize);
    stream.auto_fragment(false);
  }

  Function<void(ErrorCode)> AfterHandshake() {
    return [self = shared_from_this()](ErrorCode error) {
      if (error) return self->Fail(error.message());
      // The owner may have closed or destroyed the socket while the handshake ran; then no
      // `Opened` may follow.
      if (self->ended) return;
      self->events.push_back({Kind::Opened});
      self->Read();
    };
  }

  void Read() {
    stream.async_read(buffer, Done([self = shared_from_this()](ErrorCode error, size_t) { self->OnRead(error); }));
  }

  void OnRead(ErrorCode error) {
    // Once this side closes, the closing handshake has the last word.
    if (ended || (error && closing)) return;
    if (error == beast::websocket::error::closed) {
      return End({Kind::Closed, stream.reason().reason.c_str(), stream.reason().code});
    }
    if (error) return Fail(error == asio::error::eof ? "The connection was lost" : error.message());
    events.push_back({stream.got_binary() ? Kind::Binary : Kind::Text, beast::buffers_to_string(buffer.data())});
    // Beast appends to the buffer, so without this the next message would begin with the bytes of
    // this one.
    buffer.clear();
    Read();
  }

  // Beast allows one write at a time, so `writing` holds the rest back until the completion
  // handler goes on with the queue. It stays set after a closing message or a failed write, and
  // nothing more goes out.
  void Write() {
    if (writing || ended || outgoing.empty()) return;
    writing = true;
    // The item stays in the queue until its write is done, because Beast reads straight from its
    // bytes. Appending to a deque leaves this reference valid.
    const Item& next = outgoing.front();
    if (next.kind == Kind::Closed) {
      closing = true;
      // Reports this side's own code and reason, whether or not the closing handshake succeeded.
      const Function<void(ErrorCode)> done = [self = shared_from_this()](ErrorCode) {
        self->End(self->outgoing.front());
      };
      return stream.async_close({static_cast<beast::websocket::close_code>(next.code), next.data}, done);
    }
    stream.binary(next.kind == Kind::Binary);
    stream.async_write(asio::const_buffer(next.data.data(), next.data.size()),
                       Done([self = shared_from_this()](ErrorCode error, size_t) {
                         // A failure is left to the read, which may yet find the peer's reason for closing.
                         if (error) return;
                         self->writing = false;
                         self->outgoing.pop_front();
                         self->Write();
                       }));
  }

  void Fail(std::string reason) {
    const TcpConnection* connection = stream.next_layer().connection;
    // The connection's own error, if it has one, replaces the more general reason.
    if (connection && !connection->Error().empty()) reason = connection->Error();
    End({Kind::Error, std::move(reason)});
  }

  void End(Item last) {
    // The first ending wins and later ones are ignored. It is queued behind the messages that
    // already arrived, so these are still delivered before it.
    if (std::exchange(ended, true)) return;
    events.push_back(std::move(last));
    beast_close_socket(stream.next_layer());
  }

  // `false` builds the stream without support for compressed messages.
  beast::websocket::stream<Pipe, false> stream;
  beast::flat_buffer buffer;
  std::deque<Item> outgoing;
  std::deque<Item> events;
  bool writing = false;
  bool closing = false;
  bool ended = false;
  /// The socket has been destroyed.
  bool orphaned = false;
};

WebSocket::WebSocket(std::string url) : url_(std::move(url)), session_(std::make_shared<Session>(Loop().Context())) {}

WebSocket::WebSocket(std::unique_ptr<TcpConnection> accepted) : WebSocket("") {
  client_ = false;
  connection_ = std::move(accepted);
  session_->stream.next_layer().connection = connection_.get();
}

WebSocket::~WebSocket() {
  session_->orphaned = true;
  if (open_) {
    // This has to be written before `End`, after which `Write` does nothing.
    session_->outgoing.push_back({Session::Kind::Closed, "", kNormalClosure});
    session_->Write();
    Loop().Flush();
  }
  session_->End({Session::Kind::Closed});
  session_->stream.next_layer().connection = nullptr;
  // The pending read's handler is stored inside the session's own stream and shares ownership of
  // the session. Completing it with an end of file breaks that cycle, which would otherwise keep
  // the session alive for good.
  session_->stream.next_layer().Resume();
  Loop().Flush();
}

void WebSocket::Open(Seconds timeout) {
  // `started_` comes last, so that only a call that goes ahead sets it. A socket closed before it
  // was opened has ended and does not connect.
  if (!client_ || session_->ended || std::exchange(started_, true)) return;
  NetworkLoop::JoinFrame();
  const std::optional<Url> url = Url::Parse(url_);
  if (!url || (url->scheme != "ws" && url->scheme != "wss")) return session_->Fail("Not a WebSocket address");
  // One limit for connecting and the handshake together; delivering `Opened` clears it.
  deadline_ = RealTime() + timeout;
  connection_ = std::make_unique<TcpConnection>(url->host, url->port, TcpOptions{url->scheme == "wss", timeout});
  session_->stream.next_layer().connection = connection_.get();
  connection_->onConnectDone = [this, url = *url](bool connected) {
    if (!connected) return session_->Fail("Could not connect");
    // A host with a colon is an IPv6 address and needs brackets to set it off from the port: "::1"
    // and 8080 give "[::1]:8080".
    const std::string host = url.host.find(':') == url.host.npos ? url.host : "[" + url.host + "]";
    session_->stream.async_handshake(fmt::format("{}:{}", host, url.port), url.PathAndQuery(),
                                     session_->AfterHandshake());
  };
}

bool WebSocket::IsOpen() const { return open_; }

bool WebSocket::Enqueue(std::span<const uint8_t> bytes, bool binary) {
  // `open_` is set when `Opened` is delivered, so a message is refused before that even if the
  // handshake is done.
  if (!open_) return false;
  session_->outgoing.push_back({binary ? Session::Kind::Binary : Session::Kind::Text, std::string(AsChars(bytes))});
  session_->Write();
  return true;
}

bool WebSocket::Send(std::span<const uint8_t> bytes) { return Enqueue(bytes, true); }

bool WebSocket::SendText(std::string_view text) { return Enqueue(AsBytes(text), false); }

void WebSocket::Close(uint16_t code, std::string_view reason) {
  // A closing message has room for 123 bytes, and a UTF-16 unit takes up to three.
  Session::Item closing{Session::Kind::Closed, reason.size() > 123 ? Utf16Prefix(reason, 41) : std::string(reason),
                        code};
  if (std::exchange(open_, false)) {
    // Only `Deliver` checks the deadline, and it returns at once for an accepted socket.
    if (client_) deadline_ = RealTime() + kClosingTime;
    session_->outgoing.push_back(std::move(closing));
    session_->Write();
  } else if (session_->outgoing.empty()) {
    // The handshake may have finished without `onOpen` having run yet. Its event is taken back, so
    // that `onClosed` comes alone.
    std::erase_if(session_->events, [](const Session::Item& event) { return event.kind == Session::Kind::Opened; });
    session_->End(std::move(closing));
  }
}

void WebSocket::Abort() {
  open_ = false;
  if (connection_) connection_->Abort();
  session_->Fail("The connection was aborted");
}

bool WebSocket::Transfer() {
  // `!client_` is tested first: a client has no connection before `Open`, while an accepted socket
  // has one from its constructor.
  if (!client_ && !started_ && connection_->GetState() != TcpConnection::State::Connecting) {
    started_ = true;
    session_->stream.async_accept(session_->AfterHandshake());
    return true;
  }
  return session_->events.size() < kMaxWaitingEvents && session_->stream.next_layer().Resume();
}

// Its bytes come through its connection, which is watched for them.
bool WebSocket::Watch(std::vector<WatchedSocket>& /*sockets*/, Seconds& until) const {
  if (!session_->events.empty()) return false;
  if (deadline_) until = std::min(until, *deadline_);
  return true;
}

void WebSocket::Deliver() {
  if (!client_) return;
  // Waiting events go first: an `Opened` that is already queued clears the deadline instead of
  // being overtaken by a timeout.
  if (deadline_ && HasCome(*deadline_, RealTime()) && session_->events.empty())
    session_->Fail("The WebSocket timed out");
  Dispatch();
}

bool WebSocket::Dispatch() {
  if (session_->events.empty()) return false;
  // A callback may destroy this socket, so the loop uses its own reference to the session and
  // stops once `orphaned` is set.
  const std::shared_ptr<Session> session = session_;
  while (!session->orphaned && !session->events.empty()) {
    // Taken off the queue before its callback runs, so that a nested `Dispatch` cannot deliver it
    // twice.
    const Session::Item event = std::move(session->events.front());
    session->events.pop_front();
    Guarded([&] {
      switch (event.kind) {
        case Session::Kind::Opened:
          open_ = true;
          deadline_.reset();
          return onOpen ? onOpen() : void();
        case Session::Kind::Text: return onText ? onText(event.data) : void();
        case Session::Kind::Binary: return onBinary ? onBinary(ToBytes(event.data)) : void();
        case Session::Kind::Closed: open_ = false; return onClosed ? onClosed(event.code, event.data) : void();
        case Session::Kind::Error: open_ = false; return onError ? onError(event.data) : void();
      }
    });
  }
  return true;
}

}  // namespace zedivi::inline engine

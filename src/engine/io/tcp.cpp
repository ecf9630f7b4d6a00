/*
 * Runs TCP connections, with or without TLS, host lookups and a loopback listener on the network
 * loop's asio context. A connection's `Channel` resolves, connects, shakes hands and then reads
 * and writes; its completion handlers change only the channel, and the user's callbacks run from
 * Deliver. Each handler holds a shared pointer to its state, which thus outlives the object that
 * started the operation. A listener's `Door` collects sockets, Transfer turns them into
 * connections and Accept hands them out. Two ends in this process share their tallies, which tell
 * IsInFlight what is still on its way.
 */
#include "engine/io/tcp.h"

// Before the TLS streams, so that they call the encryption library through the table.
#include "engine/io/openssl_library.h"

#include <algorithm>
#include <array>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <optional>

namespace zedivi::inline engine {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using Socket = asio::basic_stream_socket<tcp, asio::io_context::executor_type>;

/// Reading pauses while this much waits to be received.
constexpr size_t kMaxInbox = 4 << 20;
/// A peer that leaves this much unread is given up.
constexpr size_t kMaxOutbox = 64 << 20;

/// What one end has done. When both ends are in this process, each sees the other's and knows what is still to come.
struct Tally {
  // Counted when Send takes the bytes, before they reach the socket, so the other end can tell
  // that they are coming.
  size_t sent = 0;
  bool ended = false;
};

}  // namespace

/// The socket and its buffers, kept alive by the operations that are pending on it.
struct TcpConnection::Channel : std::enable_shared_from_this<Channel> {
  using Done = Function<void(ErrorCode, size_t)>;

  explicit Channel(Socket socket) : socket(std::move(socket)) {}

  // An address written as a literal needs no lookup and goes straight to connecting. Port 65536 or
  // an empty host fails at once.
  void Resolve(int port) {
    if (!std::in_range<uint16_t>(port) || host.empty()) return Fail("Invalid host or port");
    ErrorCode notLiteral;
    const auto address = asio::ip::make_address(host, notLiteral);
    if (!notLiteral) {
      addresses.emplace_back(address, port);
      return ConnectNext();
    }
    resolver.emplace(socket.get_executor());
    resolver->async_resolve(host, std::to_string(port), tcp::resolver::numeric_service,
                            [self = shared_from_this()](ErrorCode error, const tcp::resolver::results_type& found) {
                              // The connection may have been closed or timed out during the
                              // lookup; the late result is then dropped. The handlers below check
                              // for the same reason.
                              if (self->state != State::Connecting) return;
                              if (error || found.empty()) return self->Fail(error.message());
                              self->addresses.assign(found.begin(), found.end());
                              self->ConnectNext();
                            });
  }

  void ConnectNext() {
    // The number of errors doubles as the index of the next address: after two failures it is
    // `addresses[2]`. So each failed attempt must add exactly one error, and the list must not be
    // empty.
    const tcp::endpoint address = addresses[addressErrors.size()];
    peerPort = address.port();
    socket.async_connect(address, [self = shared_from_this()](ErrorCode error) {
      if (self->state != State::Connecting) return;
      if (!error) return self->Handshake(asio::ssl::stream_base::client);
      self->addressErrors.push_back(error.message());
      if (self->addressErrors.size() == self->addresses.size()) return self->Fail(error.message());
      // The next attempt needs a fresh socket, which `async_connect` opens for the kind of address
      // it gets, so IPv4 can follow IPv6. `error` only takes the result of closing here; its
      // message is already kept.
      self->socket.close(error);
      self->ConnectNext();
    });
  }

  void Handshake(asio::ssl::stream_base::handshake_type side) {
    ErrorCode ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    if (!tlsContext) return Start();
    tls.emplace(socket, *tlsContext);
    if (side == asio::ssl::stream_base::client) {
      SSL* const session = tls->native_handle();
      // This succeeds only for the text of an IP address, so it both tells the two kinds of host
      // apart and sets the address the certificate must carry. A name is set for the check and
      // also sent to the server, which may choose its certificate by it.
      const bool isAddress = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(session), host.c_str());
      if (!isAddress && !(SSL_set1_host(session, host.c_str()) && SSL_set_tlsext_host_name(session, host.c_str()))) {
        return Fail("Invalid host name");
      }
    }
    tls->async_handshake(side, [self = shared_from_this()](ErrorCode error) {
      if (self->state != State::Connecting) return;
      if (!error) return self->Start();
      self->addressErrors.push_back(error.message());
      self->Fail(error.message());
    });
  }

  void Start() {
    state = State::Open;
    // Stays true when the connection ends before Deliver has announced it, so the user still hears
    // that it was made.
    connected = true;
    Read();
  }

  void Read() {
    // One read is pending at a time. The limit is checked before a read, so the unread bytes can
    // pass it by less than one block: 4194303 + 16384 at the most. Receive starts the reading
    // again.
    if (reading || state != State::Open || Unread() >= kMaxInbox) return;
    reading = true;
    const Done done = [self = shared_from_this()](ErrorCode error, size_t count) {
      self->reading = false;
      if (self->state != State::Open) return;
      self->inbox.insert(self->inbox.end(), self->block.data(), self->block.data() + count);
      self->received += count;
      if (error == asio::error::eof || error == asio::ssl::error::stream_truncated) return self->End(State::Closed);
      if (error) return self->Fail(error.message());
      self->Read();
    };
    tls ? tls->async_read_some(asio::buffer(block), done) : socket.async_read_some(asio::buffer(block), done);
  }

  // `leaving` belongs to the pending write and must not move in memory, so new bytes gather in
  // `outbox`. If 4 of 10 bytes go out, the next write starts at 4; once `written` is 10 the
  // buffers change places.
  void Write() {
    if (writing) return;
    if (written == leaving.size()) {
      leaving = std::exchange(outbox, {});
      written = 0;
    }
    // With all bytes out, a connection that was ended during the writing closes its socket here.
    if (leaving.empty()) return state == State::Open ? void() : CloseSocket();
    writing = true;
    const Done done = [self = shared_from_this()](ErrorCode error, size_t count) {
      self->writing = false;
      self->written += count;
      error ? self->Fail(error.message()) : self->Write();
    };
    const asio::const_buffer rest = asio::buffer(leaving) + written;
    tls ? tls->async_write_some(rest, done) : socket.async_write_some(rest, done);
  }

  void End(State last) {
    // Only the first end counts: a closed connection does not become a failed one later.
    if (state == State::Connecting || state == State::Open) state = last;
    tally->ended = true;
    if (resolver) resolver->cancel();
    // A close during a write leaves the socket open until Write has sent the rest; a failure does
    // not wait.
    if (!writing || last == State::Failed) CloseSocket();
  }

  void Fail(std::string reason) {
    // Keeps the first reason, since later operations fail merely because the socket was closed.
    if (state == State::Connecting || state == State::Open) failure = std::move(reason);
    End(State::Failed);
  }

  void CloseSocket() {
    ErrorCode ignored;
    socket.close(ignored);
  }

  size_t Unread() const { return inbox.size() - taken; }

  Socket socket;
  std::optional<asio::ip::basic_resolver<tcp, asio::io_context::executor_type>> resolver;
  std::shared_ptr<asio::ssl::context> tlsContext;
  // Refers to `socket`, so it is declared after it and destroyed before it.
  std::optional<asio::ssl::stream<Socket&>> tls;

  std::string host;
  int peerPort = 0;
  std::vector<tcp::endpoint> addresses;
  std::vector<std::string> addressErrors;

  State state = State::Connecting;
  bool connected = false;
  std::string failure;

  // A pending read writes into this, which is why it lives in the channel and not in the handler.
  std::array<uint8_t, 16384> block;
  std::vector<uint8_t> inbox;
  // How many bytes at the front of `inbox` the user already has; never more than its size.
  size_t taken = 0;
  bool reading = false;

  std::vector<uint8_t> outbox;
  std::vector<uint8_t> leaving;
  size_t written = 0;
  bool writing = false;

  size_t received = 0;
  std::shared_ptr<Tally> tally = std::make_shared<Tally>();
  std::shared_ptr<const Tally> peerTally;
  /// Set on a connection that this process made, until it is known whether the other end is here too.
  bool unpaired = false;
};

TcpConnection::TcpConnection(std::string host, int port, TcpOptions options)
    : channel_(std::make_shared<Channel>(Socket(Loop().Context()))),
      announced_(false),
      deadline_(RealTime() + options.connectTimeout) {
  NetworkLoop::JoinFrame();
  if (options.secure && !OpenSsl()) {
    // Only marks the channel. Deliver reports the failure later, so `onConnectDone` never runs
    // inside the constructor.
    channel_->Fail(kOpenSslMissing);
    return;
  }
  if (options.secure) {
    channel_->tlsContext = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
    channel_->tlsContext->set_default_verify_paths();
    channel_->tlsContext->set_verify_mode(asio::ssl::verify_peer);
  }
  channel_->host = std::move(host);
  channel_->unpaired = true;
  channel_->Resolve(port);
}

TcpConnection::TcpConnection(std::shared_ptr<Channel> accepted) : channel_(std::move(accepted)) {}

TcpConnection::~TcpConnection() { Close(); }

TcpConnection::State TcpConnection::GetState() const {
  if (!announced_) return State::Connecting;
  // An end is held back while bytes are unread, so a user who reads as long as the state is `Open`
  // gets the last of them.
  return Available() > 0 ? State::Open : channel_->state;
}

const std::string& TcpConnection::Error() const { return channel_->failure; }

const std::vector<std::string>& TcpConnection::AddressErrors() const { return channel_->addressErrors; }

int TcpConnection::PeerPort() const { return channel_->peerPort; }

size_t TcpConnection::Available() const { return channel_->Unread(); }

std::vector<uint8_t> TcpConnection::Receive(size_t limit) {
  std::vector<uint8_t> bytes(std::min(limit, Available()));
  Receive(std::span(bytes));
  return bytes;
}

size_t TcpConnection::Receive(std::span<uint8_t> into) {
  Channel& channel = *channel_;
  const size_t count = std::min(into.size(), Available());
  std::copy_n(channel.inbox.data() + channel.taken, count, into.data());
  channel.taken += count;
  // Removes the used front only when it is at least as long as what remains, so that small reads
  // do not move a large buffer each time. Of 100 bytes, taking 40 leaves 60 and moves nothing; 20
  // more make 60 against 40, and the 40 move to the front.
  if (channel.taken >= channel.Unread()) {
    channel.inbox.erase(channel.inbox.begin(), channel.inbox.begin() + std::exchange(channel.taken, 0));
  }
  // Reading may have paused at the limit, and only taking bytes makes room again.
  channel.Read();
  return count;
}

bool TcpConnection::Send(std::span<const uint8_t> bytes) {
  Channel& channel = *channel_;
  if (!IsOpen()) return false;
  // What is sent to a peer that has just left is lost, as on any socket; its last bytes must still be received.
  if (channel.state != State::Open) return true;
  // Counts what waits in `outbox`, not the bytes already handed to a write.
  if (channel.outbox.size() + bytes.size() > kMaxOutbox) {
    channel.Fail("The peer does not read");
    return false;
  }
  channel.outbox.insert(channel.outbox.end(), bytes.begin(), bytes.end());
  channel.tally->sent += bytes.size();
  channel.Write();
  return true;
}

void TcpConnection::Close() {
  // Keeps Deliver from calling `onConnectDone` after the user has closed the connection.
  announced_ = true;
  channel_->End(State::Closed);
  // Drops what was not received; otherwise GetState would still say `Open`.
  channel_->taken = channel_->inbox.size();
}

void TcpConnection::Abort() {
  ErrorCode ignored;
  // A linger time of zero makes closing discard unsent data and reset the connection, so it must
  // be set while the socket is open.
  channel_->socket.set_option(asio::socket_base::linger(true, 0), ignored);
  channel_->CloseSocket();
  Close();
}

bool TcpConnection::IsInFlight() const {
  Channel& channel = *channel_;
  if (channel.state == State::Connecting) return !announced_;
  if (channel.state != State::Open || !channel.reading) return false;
  // Both ends count the user's bytes, not the encrypted ones, so the totals compare directly. An
  // end that the peer has made but this side has not seen yet is also on its way.
  if (channel.peerTally) return channel.peerTally->sent > channel.received || channel.peerTally->ended;
  // Until Transfer pairs the two ends, any listener here on the peer's port may be the other one.
  // Once none is, the flag drops for good and the search is not repeated.
  channel.unpaired = channel.unpaired && std::ranges::any_of(Loop().All<TcpListener>(), [&](TcpListener* listener) {
                       return listener->Port() == channel.peerPort;
                     });
  return channel.unpaired;
}

// Finding the host and the handshake end on their own, and the user takes what has arrived a frame at a time.
bool TcpConnection::Watch(std::vector<WatchedSocket>& sockets, Seconds& /*until*/) const {
  Channel& channel = *channel_;
  if (channel.state == State::Connecting || !announced_ || channel.Unread() > 0) return false;
  if (!channel.socket.is_open()) return true;
  if (channel.reading) sockets.push_back({channel.socket.native_handle(), false});
  if (channel.writing) sockets.push_back({channel.socket.native_handle(), true});
  return true;
}

void TcpConnection::Deliver() {
  if (announced_) return;
  if (channel_->state == State::Connecting) {
    if (!HasCome(deadline_, RealTime())) return;
    // Added only when an address was being tried; a lookup that never ended has no address to
    // blame.
    if (!channel_->addresses.empty()) channel_->addressErrors.push_back("Connection timed out");
    channel_->Fail("Connection timed out");
  }
  // Set before the callback, so the result is announced once even if the callback leads back here.
  announced_ = true;
  if (onConnectDone) onConnectDone(channel_->connected);
}

struct HostLookup::Query {
  explicit Query(asio::io_context& context) : resolver(context.get_executor()) {}

  asio::ip::basic_resolver<tcp, asio::io_context::executor_type> resolver;
  std::vector<std::string> addresses;
  std::string error;
  bool done = false;
};

// A bad port, an empty host or a literal address is done at once, yet `onDone` still waits for
// Deliver.
HostLookup::HostLookup(std::string host, int port) : query_(std::make_shared<Query>(Loop().Context())) {
  NetworkLoop::JoinFrame();
  Query& query = *query_;
  if (!std::in_range<uint16_t>(port) || host.empty()) {
    query.error = "Invalid host or port";
    query.done = true;
    return;
  }
  ErrorCode notLiteral;
  const auto address = asio::ip::make_address(host, notLiteral);
  if (!notLiteral) {
    query.addresses.push_back(address.to_string());
    query.done = true;
    return;
  }
  query.resolver.async_resolve(host, std::to_string(port), tcp::resolver::numeric_service,
                               [query = query_](ErrorCode error, const tcp::resolver::results_type& found) {
                                 if (query->done) return;
                                 query->done = true;
                                 if (error) query->error = error.message();
                                 for (const auto& entry : found) {
                                   query->addresses.push_back(entry.endpoint().address().to_string());
                                 }
                               });
}

HostLookup::~HostLookup() {
  // The cancelled handler still runs later; it finds `done` set and leaves the results alone.
  query_->done = true;
  query_->resolver.cancel();
}

bool HostLookup::IsInFlight() const { return !query_->done; }

void HostLookup::Deliver() {
  if (announced_ || !query_->done) return;
  announced_ = true;
  // Keeps the addresses and the error alive while the callback uses them.
  const std::shared_ptr<const Query> query = query_;
  if (onDone) onDone(query->addresses, query->error);
}

struct TcpListener::Door : std::enable_shared_from_this<Door> {
  explicit Door(asio::io_context& context) : acceptor(context) {}

  // Accepts a single socket; Transfer must call this again for the next. Setting `waiting` after
  // the call is sound because asio never runs the handler inside it.
  void Wait() {
    acceptor.async_accept([self = shared_from_this()](ErrorCode error, Socket socket) {
      if (!error) self->arrivals.push_back(std::move(socket));
      self->waiting = false;
    });
    waiting = true;
  }

  asio::basic_socket_acceptor<tcp, asio::io_context::executor_type> acceptor;
  int port = 0;
  std::shared_ptr<asio::ssl::context> tlsContext;
  std::vector<Socket> arrivals;
  bool waiting = false;
};

TcpListener::TcpListener(int port, TlsIdentity identity) : door_(std::make_shared<Door>(Loop().Context())) {
  // Without a certificate the listener is plain. The calls below that take no error code throw, so
  // a port in use ends the constructor.
  if (!identity.certificate.empty()) {
    if (!OpenSsl()) throw std::runtime_error(kOpenSslMissing);
    door_->tlsContext = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_server);
    door_->tlsContext->use_certificate_chain(asio::buffer(identity.certificate));
    door_->tlsContext->use_private_key(asio::buffer(identity.key), asio::ssl::context::pem);
  }
  door_->acceptor.open(tcp::v4());
  if (port != 0) door_->acceptor.set_option(asio::socket_base::reuse_address(true));
  // Bound to the loopback address, so only this machine can connect. Port 0 lets the system choose
  // one, which is read back below.
  door_->acceptor.bind({asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)});
  door_->acceptor.listen();
  // So that the port can be listened on again while connections accepted here last.
  door_->acceptor.set_option(asio::socket_base::reuse_address(true));
  door_->port = door_->acceptor.local_endpoint().port();
  door_->Wait();
}

TcpListener::~TcpListener() {
  ErrorCode ignored;
  door_->acceptor.close(ignored);
}

int TcpListener::Port() const { return door_->port; }

std::unique_ptr<TcpConnection> TcpListener::Accept() {
  if (accepted_.empty()) return nullptr;
  std::unique_ptr<TcpConnection> connection = std::move(accepted_.front());
  accepted_.erase(accepted_.begin());
  return connection;
}

bool TcpListener::Watch(std::vector<WatchedSocket>& sockets, Seconds& /*until*/) const {
  if (door_->waiting && door_->acceptor.is_open()) sockets.push_back({door_->acceptor.native_handle(), false});
  return door_->arrivals.empty();
}

bool TcpListener::Transfer() {
  // Still waiting means that nothing has come. Otherwise the next accept starts first, also after
  // one that failed and left no arrival.
  if (door_->waiting) return false;
  door_->Wait();
  if (door_->arrivals.empty()) return false;
  for (Socket& socket : std::exchange(door_->arrivals, {})) {
    ErrorCode ignored;
    const tcp::endpoint peer = socket.remote_endpoint(ignored);
    auto channel = std::make_shared<TcpConnection::Channel>(std::move(socket));
    channel->peerPort = peer.port();
    channel->tlsContext = door_->tlsContext;
    for (TcpConnection* connection : Loop().All<TcpConnection>()) {
      TcpConnection::Channel& other = *connection->channel_;
      if (!other.unpaired || other.peerPort != Port() || other.socket.local_endpoint(ignored) != peer) continue;
      other.unpaired = false;
      other.peerTally = channel->tally;
      channel->peerTally = other.tally;
    }
    // Comes after the pairing and the TLS context, since a plain channel opens and starts reading
    // within this call.
    channel->Handshake(asio::ssl::stream_base::server);
    accepted_.emplace_back(new TcpConnection(std::move(channel)));
  }
  return true;
}

}  // namespace zedivi::inline engine

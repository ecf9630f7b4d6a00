#include <set>

#include "engine/io/files.h"
#include "engine/io/text.h"
#include "loopback_test.h"

namespace zedivi::standin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using State = TcpConnection::State;

class SocketTest : public LoopbackTest {
 protected:
  // The same handler serves both listeners. A test that sets peer->onData afterwards replaces the
  // echo for that connection.
  StandIn::ConnectionHandler Echo() {
    return [this](Connection& connection) {
      peer = connection;
      connection.onData = [&connection](const std::vector<uint8_t>& bytes) { connection.Send(bytes); };
      connection.onClosed = [this] { ++closed; };
    };
  }

  std::unique_ptr<TcpConnection> Connect() {
    auto client = std::make_unique<TcpConnection>("127.0.0.1", server.PortOf("zone"));
    // The frame lets the server accept, so that peer is set before a test uses it.
    Frames(1);
    return client;
  }

  /// What comes back of `message` over ten frames on a new connection, chunk by chunk; "ended" if it closed.
  std::vector<std::string> EchoOf(const std::string& message, bool* open = nullptr) {
    // The client lives only for this call, so each use meets the server as a new connection and
    // can draw a new fault.
    const auto client = Connect();
    client->Send(AsBytes(message));
    std::vector<std::string> chunks;
    for (int frame = 0; frame < 10; ++frame) {
      Frames(1);
      if (client->Available() > 0) chunks.emplace_back(AsChars(client->Receive()));
    }
    if (open) *open = client->IsOpen();
    return chunks;
  }

  /// Opens `socket`, with its events written to `events`.
  void Open(std::string url) {
    events.clear();
    socket = std::make_unique<WebSocket>(std::move(url));
    socket->onOpen = [this] { events.push_back("open"); };
    socket->onText = [this](const std::string& text) { events.push_back("text " + text); };
    socket->onBinary = [this](const std::vector<uint8_t>& bytes) { events.push_back("binary " + ToText(bytes)); };
    socket->onClosed = [this](uint16_t code, const std::string& why) {
      events.push_back(fmt::format("{} {}", code, why));
    };
    socket->onError = [this](const std::string& error) { events.push_back("error " + error); };
    socket->Open(5s);
    // Opening must not report anything from within the call itself; the first event, be it "open"
    // or an error, comes with a later frame.
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(RunUntil([&] { return !events.empty(); }));
  }

  // The handlers made here use peer and closed, which are declared further down. They run only
  // when a client connects, after construction has finished.
  const int zonePort = server.ListenTcp("zone", Echo());
  const std::string chat = fmt::format("ws://127.0.0.1:{}/chat", server.ListenWebSocket("chat", Echo()));
  // Becomes empty once the connection is gone, so it must not be used after a closure has been
  // processed.
  Ref<Connection> peer;
  int closed = 0;
  std::unique_ptr<WebSocket> socket;
  std::vector<std::string> events;
};

TEST_F(SocketTest, TcpEchoesWithinAFrameAndGivesBytesInTheAskedAmounts) {
  const auto client = Connect();
  ASSERT_TRUE(client->Send(std::vector<uint8_t>(3 << 20, 7)));
  Frames(1);
  EXPECT_EQ(client->Receive(1024).size(), 1024u);
  // 3 << 20 is 3,145,728 bytes; with 1024 taken, 3,144,704 wait for the next read.
  EXPECT_EQ(client->Available(), (3u << 20) - 1024);
  client->Close();
  Frames(1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(peer);
}

TEST_F(SocketTest, TcpGivesTheLastBytesBeforeTheClosure) {
  const auto client = Connect();
  peer->Send(AsBytes("bye"));
  peer->Close();
  Frames(2);
  // The server has closed already, but the client counts as open while bytes are unread. Taking
  // the last of them turns the state to Closed.
  EXPECT_TRUE(client->IsOpen());
  EXPECT_EQ(ToText(client->Receive()), "bye");
  EXPECT_EQ(client->GetState(), State::Closed);
  EXPECT_FALSE(client->Send(AsBytes("late")));
}

TEST_F(SocketTest, WritingToAResetConnectionRaisesNoSignal) {
  const auto client = Connect();
  peer->Drop();
  for (int i = 0; i < 5; ++i) {
    client->Send(AsBytes("anyone?"));
    // Polls between writes without running a frame, so that later writes meet a connection already
    // reset. On POSIX such a write raises SIGPIPE by default, which would end the process.
    NetworkLoop::Poll(false);
  }
  Frames(1);
  EXPECT_FALSE(client->IsOpen());
}

TEST_F(SocketTest, TcpReportsAFailureToConnectOnceAndMayBeDestroyedThere) {
  // The third value is how many addresses were tried: one for a closed port, none for an empty
  // name or a port of -1, which fail before any attempt. All three still report through the
  // callback on a later frame.
  for (const auto& [name, port, tried] :
       {std::tuple{"127.0.0.1", DeadPort(), 1u}, {"", 80, 0u}, {"localhost", -1, 0u}}) {
    auto client = std::make_unique<TcpConnection>(name, port);
    client->onConnectDone = [&](bool connected) {
      EXPECT_FALSE(connected);
      EXPECT_EQ(client->AddressErrors().size(), tried);
      // Destroys the connection while it is calling this very function, so nothing of either may
      // be touched after this line.
      client.reset();
    };
    Frames(1);
    EXPECT_FALSE(client);
  }
  const TcpConnection byName("localhost", zonePort);
  Frames(1);
  EXPECT_TRUE(byName.IsOpen());
}

TEST_F(SocketTest, TcpFaults) {
  const std::string message = "a message of some length";
  const auto chunksUnder = [&](std::string_view command) {
    Command(command);
    bool open = false;
    std::vector<std::string> chunks = EchoOf(message, &open);
    if (!open) chunks.push_back("ended");
    return chunks;
  };
  const std::vector<std::string> split = chunksUnder("split zone");
  EXPECT_GT(split.size(), 1u);
  EXPECT_EQ(Join(split, ""), message);
  EXPECT_THAT(chunksUnder("garbage zone"), ElementsAre(testing::Ne(message)));
  // The message has 24 characters and the cut lets the first 12 through before the connection
  // ends.
  EXPECT_THAT(chunksUnder("cut zone"), ElementsAre("a message of", "ended"));
  Frames(1);
  EXPECT_THAT(chunksUnder("fail zone"), ElementsAre("ended"));
  EXPECT_THAT(chunksUnder("drop zone"), ElementsAre("ended"));
  // A stalled connection gives nothing but stays open, hence no "ended".
  EXPECT_THAT(chunksUnder("stall zone"), ElementsAre());
  EXPECT_FALSE(WasLogged("did not settle"));
}

TEST_F(SocketTest, ChaosMeetsConnectionsWithEveryKindOfFault) {
  Command("chaos 0.5 3");
  const std::string message = "a message of some length";
  std::multiset<std::string> seen;
  for (int connection = 0; connection < 80; ++connection) {
    bool open = false;
    const std::vector<std::string> chunks = EchoOf(message, &open);
    const std::string bytes = Join(chunks, "");
    if (chunks.empty()) {
      seen.insert(open ? "stalled" : "ended");
    } else if (bytes != message && !message.starts_with(bytes)) {
      seen.insert("garbled");
    } else if (chunks.size() > 1 && bytes == message) {
      seen.insert("split");
    }
  }
  int refused = 0;
  const Json calls = server.Command("calls zone")["calls"];
  // Each comparison adds 0 or 1. Refused and dropped connections look the same to the client,
  // empty and ended, so the server's own list tells them apart.
  for (const Json& call : calls.Items()) refused += call["fault"] == Json("fail");
  EXPECT_GT(refused, 0);
  // Those that were not refused were dropped.
  EXPECT_GT(static_cast<int>(seen.count("ended")), refused);
  for (const char* kind : {"stalled", "garbled", "split"}) EXPECT_GT(seen.count(kind), 0u) << kind;
}

TEST_F(SocketTest, TheStandInAndItsTimersOutliveTheApplication) {
  auto client = Connect();
  int rung = 0;
  // The second argument owns the timer. The one owned by the server survives the restart, while
  // the one owned by the connection goes with it, so the sum is 1 and not 11.
  server.After(1s, server, [&] { rung += 1; });
  server.After(1s, *peer, [&] { rung += 10; });
  client.reset();
  Restart();
  client = Connect();
  RunFor(1s);
  EXPECT_TRUE(client->IsOpen());
  EXPECT_EQ(rung, 1);
}

TEST_F(SocketTest, WebSocketCarriesMessagesAndClosesFromEitherSide) {
  Open(chat);
  socket->Send(AsBytes("one"));
  socket->Send({});
  peer->SendText("héllo");
  Frames(1);
  peer->Close("bedtime");
  Frames(1);
  // The server's text was sent before the frame in which it echoes, so it arrives ahead of "one".
  // An empty message is still a message and comes back as one.
  EXPECT_THAT(events, ElementsAre("open", "text héllo", "binary one", "binary ", "1000 bedtime"));
  EXPECT_FALSE(socket->Send(AsBytes("late")));

  Open(chat);
  socket->Close(4000, "done");
  Frames(1);
  EXPECT_THAT(events, ElementsAre("open", "4000 done"));
  EXPECT_EQ(closed, 2);
}

TEST_F(SocketTest, WebSocketMayBeDestroyedInItsCallbackAndStillSendsItsLastMessages) {
  Open(chat);
  std::vector<std::string> heard;
  // Replaces the echo, so that the server only records what it hears.
  peer->onData = [&](const std::vector<uint8_t>& bytes) { heard.push_back(ToText(bytes)); };
  socket->onText = [&](const std::string&) {
    socket->SendText("a");
    socket->SendText("b");
    // The socket is gone after this line, so "second" must not be delivered: the callback would
    // then send through an empty pointer. The two texts sent just before still have to arrive.
    socket.reset();
  };
  peer->SendText("first");
  peer->SendText("second");
  Frames(2);
  EXPECT_THAT(heard, ElementsAre("a", "b"));
  EXPECT_EQ(closed, 1);
}

TEST_F(SocketTest, WebSocketFailuresGiveOneError) {
  // Accepts the TCP connection but never answers the WebSocket handshake, so only the 5 s given to
  // Open end the attempt.
  const int silentPort = server.ListenTcp("silent", [](Connection&) {});
  for (const auto& [url, error] :
       std::vector<std::pair<std::string, std::string>>{{"file:///etc/passwd", "Not a WebSocket address"},
                                                        {fmt::format("ws://127.0.0.1:{}", DeadPort()), "refused"},
                                                        {ReplaceAll(server.UrlOf("/none"), "http", "ws"), "declined"},
                                                        {fmt::format("ws://127.0.0.1:{}", silentPort), "timed out"}}) {
    Open(url);
    // Further frames give a second event, such as a closure after the error, the chance to show
    // up.
    Frames(3);
    EXPECT_THAT(events, ElementsAre(HasSubstr(error)));
  }

  Open(chat);
  Command("drop chat");
  Frames(3);
  EXPECT_THAT(events, ElementsAre("open", HasSubstr("error")));

  Open(chat);
  // One byte over the largest message allowed.
  peer->Send(std::vector<uint8_t>(WebSocket::kMaxMessageSize + 1));
  Frames(3);
  EXPECT_THAT(events, ElementsAre("open", HasSubstr("limit")));
  EXPECT_FALSE(WasLogged("did not settle"));
}

TEST_F(SocketTest, SecureWebSocketNeedsATrustedCertificateForTheRightHost) {
  const TlsIdentity identity = SelfSigned();
  StandIn secure(host, {.withAreas = false, .identity = identity});
  const int port = secure.ListenWebSocket("chat", Echo());
  Open(fmt::format("wss://127.0.0.1:{}", port));
  EXPECT_THAT(events, ElementsAre(HasSubstr("certificate verify failed")));

  WriteTextFile(home.Path() / "trusted.pem", identity.certificate);
  // OpenSSL takes its default trusted certificates from the file named here, so the same
  // certificate is accepted from now on.
  setenv("SSL_CERT_FILE", (home.Path() / "trusted.pem").c_str(), true);
  // Takes the variable back when the test's scope ends, so that later tests do not inherit the
  // trust.
  const Subscription untrust([] { unsetenv("SSL_CERT_FILE"); });
  Open(fmt::format("wss://localhost:{}", port));
  EXPECT_THAT(events, ElementsAre(HasSubstr("certificate verify failed")));

  Open(fmt::format("wss://127.0.0.1:{}", port));
  socket->Send(AsBytes("secret"));
  Frames(1);
  EXPECT_THAT(events, ElementsAre("open", "binary secret"));
}

}  // namespace
}  // namespace zedivi::standin

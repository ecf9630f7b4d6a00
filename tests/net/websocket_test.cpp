/*
 * Runs the injected socket streams and the game's `WebSocketClient` against a real server on the
 * loopback address. The fixture accepts connections and dispatches the server ends in the update
 * phase, so the server side handles nothing until a test gives it time with `RunFor`. What the
 * server reads goes into `received`, and what the client side reports goes into a local `events`
 * string. Both are compared whole, so a missing, repeated or misplaced entry fails the test.
 */
#include "engine/io/tcp.h"
#include "foundation/streams/streams.h"
#include "net/websocket/socket_streams.h"
#include "net/websocket/websocket_client.h"
#include "support/engine_test.h"

namespace zedivi::net {
namespace {

using Bytes = std::vector<uint8_t>;
using testing::ElementsAre;

struct WebSockets : EngineTest {
  WebSockets() {
    OnPhase(Phase::Update, owner, [this] {
      // Every waiting connection is taken before the peers are dispatched, so a new one is already
      // read in the frame that accepts it.
      while (auto connection = listener.Accept()) {
        auto& peer = *peers.emplace_back(std::make_unique<WebSocket>(std::move(connection)));
        // The index is read after `emplace_back`, so it counts from one: `peers.at(0)` logs as
        // "1:". Only the first byte of a message is logged, and `at(0)` throws on an empty one.
        peer.onBinary = [this, index = peers.size()](const Bytes& bytes) {
          received += fmt::format("{}:{} ", index, bytes.at(0));
        };
        peer.onText = [this](const std::string& text) { received += text + ' '; };
      }
      for (const auto& peer : peers) peer->Dispatch();
    });
  }

  std::string Address() const { return fmt::format("ws://127.0.0.1:{}/", listener.Port()); }

  TcpListener listener;
  std::vector<std::unique_ptr<WebSocket>> peers;
  std::string received;
};

TEST_F(WebSockets, TheStreamsFollowTheNewestAddress) {
  using Addresses = SubjectStream<std::string, IWebSocketUriStream>;
  using Frames = SubjectStream<Bytes, IBinaryMessageToSendStream>;
  using Texts = SubjectStream<std::string, IStringMessageToSendStream>;
  Container container;
  container.Bind<Addresses>();
  container.Bind<Frames>();
  container.Bind<Texts>();
  WebSocketStreamsInstaller::InstallBindings(container);
  WebSocketControllersInstaller::InstallBindings(container);
  container.Start();
  auto& frames = container.Resolve<Frames>();
  std::string events;
  container.Resolve<ISocketOpenStream>().Subscribe(owner, [&] { events += "open "; });
  container.Resolve<ISocketCloseStream>().Subscribe(owner, [&](const std::string& why) { events += why + ' '; });
  container.Resolve<IBinaryMessageStream>().Subscribe(owner, [&] { events += "binary "; });
  std::vector<std::string> sockets;
  container.Resolve<IWebSocketStream>().Subscribe(
      owner, [&](const WebSocketPtr& socket) { sockets.push_back(socket->Address()); });

  container.Resolve<Addresses>().OnNext(Address());
  // Both frames are pushed before the socket has had time to open, and only the newer one reaches
  // the server, hence "1:2" and no "1:1". It is not sent again on the second connection, whose
  // first entry is "2:3".
  frames.OnNext({1});
  frames.OnNext({2});
  RunFor(200ms);
  // Text is logged without a peer index, so `received` shows when "hello" arrived but not on which
  // connection.
  container.Resolve<Texts>().OnNext("hello");
  container.Resolve<Addresses>().OnNext(Address() + "again");
  RunFor(200ms);
  frames.OnNext({3});
  peers.at(1)->Send(Bytes{9});
  RunFor(200ms);
  peers.at(1)->Close(WebSocket::kNormalClosure, "bye");
  RunFor(200ms);
  // The socket is closed by now, so byte 4 must leave no trace in `received`.
  frames.OnNext({4});
  RunFor(200ms);

  EXPECT_EQ(received, "1:2 hello 2:3 ");
  // No reason stands between the two opens: changing the address closes the first socket without a
  // close event. Only the server's own "bye" is reported.
  EXPECT_EQ(events, "open open binary bye ");
  EXPECT_THAT(sockets, ElementsAre(Address(), Address() + "again"));
  EXPECT_FALSE(peers[0]->IsOpen());
}

TEST_F(WebSockets, TheGameTransportCarriesBinaryMessages) {
  WebSocketClient client;
  std::string events;
  client.Connected.Add([&] { events += "connected "; });
  client.Disconnected.Add([&] { events += "lost "; });
  client.SendKO.Add([&] { events += "unsent "; });
  client.ReceiveData.Add([&](std::span<const uint8_t> bytes) { events += fmt::format("{} ", bytes[0]); });

  client.Start(Address());
  // With no socket yet, the send fails at once through `SendKO`, before "connected". Byte 1 is not
  // kept for later, so the server sees only "1:2".
  client.SendData(Bytes{1});
  RunFor(200ms);
  client.SendData(Bytes{2});
  peers.at(0)->Send(Bytes{9});
  // A text message must not raise `ReceiveData`. If it did, the first byte, 'a', would add "97 "
  // after the "9 ".
  peers.at(0)->SendText("a text");
  RunFor(200ms);
  peers.at(0)->Abort();
  RunFor(200ms);
  // A close from the server is only traced: the messenger hears of a lost connection from an error alone.
  client.Start(Address());
  RunFor(200ms);
  peers.at(1)->Close(WebSocket::kNormalClosure, "bye");
  RunFor(200ms);

  EXPECT_EQ(received, "1:2 ");
  EXPECT_EQ(events, "unsent connected 9 lost connected ");
  EXPECT_FALSE(client.IsConnected());
  // The socket is made by the main loop's next posted work, not inside `Start`.
  EXPECT_THAT(TakeErrors(), ElementsAre("webSocket is null !"));
}

TEST_F(WebSockets, AStartThatACloseOvertookNeverConnects) {
  WebSocketClient client;
  std::string events;
  client.Connected.Add([&] { events += "connected "; });
  client.SendKO.Add([&] { events += "unsent "; });

  client.Start(Address());
  // No time passes between `Start` and `Close`, so the connection is given up before its socket is
  // made. The empty `peers` shows that nothing reached the server.
  client.Close();
  RunFor(200ms);
  client.SendData(Bytes{1});

  EXPECT_EQ(events, "unsent ");
  EXPECT_TRUE(peers.empty());
  EXPECT_THAT(TakeErrors(), ElementsAre("webSocket is null !"));
}

}  // namespace
}  // namespace zedivi::net

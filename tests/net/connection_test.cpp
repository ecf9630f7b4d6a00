/*
 * Runs the online messenger against a real listener on the same machine and checks the bytes,
 * local events and log lines that result. The fixture holds both ends: `messenger` is the client
 * and `server` the accepted socket, which exists only after Open. Each Update phase lets the
 * messenger check its messages, so the network advances only as a test runs frames. Events and
 * messages are noted in `heard` in the order of their arrival.
 */
#include "engine/io/files.h"
#include "engine/io/tcp.h"
#include "net/network_service.h"
#include "net/online_messenger.h"
#include "net/socket_client.h"
#include "protocol/messages/common.h"
#include "support/engine_test.h"

namespace zedivi::net {
namespace {

using namespace protocol;
using testing::Contains;
using testing::HasSubstr;

// The text a server sends ahead of its first frame, ended by a zero byte. The client must skip it
// without taking it for a frame.
const Bytes kPolicy{'<', 'c', 'r', 'o', 's', 's', '/', '>', 0};

Bytes operator+(Bytes left, const Bytes& right) {
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

Bytes Joined(const std::string& name) { return EncodeFrame(*MakeMessageOn<JoinChannelOKResponse>(7, name, 1)); }

struct Connection : EngineTest {
  Connection() {
    MainConfig().SetString("ServerHost", "127.0.0.1");
    MainConfig().SetInt("ServerPort", listener->Port());
    OnPhase(Phase::Update, owner, [this] { messenger.CheckMessages(); });
    // Accepts every local event, so that `heard` shows unexpected ones too.
    messenger.RegisterForAllLocalActionMessagerHandler([](LocalMessageID) { return true; },
                                                       {owner, [this](LocalMessageID id) { Hear(id); }});
    messenger.RegisterActionMessagerHandler(JoinChannelOKResponse::kTagId,
                                            {owner, [this](const IFromServerMessage& message) {
                                               heard += fmt::format("{}/{} ", message.As<JoinChannelOKResponse>()->Name,
                                                                    message.Channel);
                                             }});
  }

  void Hear(LocalMessageID id) {
    heard += fmt::format("{} ", NameOf(id));
    // InitNetwork only announces CONNECT. The connection starts when a listener answers that event
    // with Connect, and then ends in CONNECTED or CONNECTION_KO.
    if (id == LocalMessageID::CONNECT) messenger.Connect();
  }

  std::string Heard() {
    Frames(10);
    // Empties the notes, so each check sees only what happened since the last one.
    return std::exchange(heard, {});
  }

  void Open() {
    messenger.InitNetwork();
    EXPECT_EQ(Heard(), "CONNECT CONNECTED ");
    server = listener->Accept();
  }

  // Held by pointer so that a test can close the port and have the next connection refused.
  std::unique_ptr<TcpListener> listener = std::make_unique<TcpListener>();
  std::unique_ptr<TcpConnection> server;
  BaseMessengerSO messenger{"Lobby", ""};
  std::string heard;
};

TEST_F(Connection, FramesSurviveArrivingAByteAtATimeAndPingsAreAnsweredWhileHeld) {
  Open();
  messenger.RaiseCanDequeue();
  // A body length of 1, a tag that no message has, eight zero bytes and the body 9. The length
  // lets the client step over it and still find the frames behind it.
  const Bytes unknown{0, 0, 0, 1, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 9};
  for (const uint8_t byte : kPolicy + Joined("a") + unknown + EncodeFrame(PingRequest()) + Joined("b")) {
    server->Send({&byte, 1});
    Frames(1);
  }
  EXPECT_EQ(Heard(), "");
  // The hold stops the handing out of messages, not the reading of them: the ping is answered
  // while "a" and "b" still wait. The answer is a bare 16-byte header with a body length of 0.
  EXPECT_EQ(server->Receive(), (Bytes{0, 0, 0, 0, 0x6b, 0xc6, 0x3f, 0xe9, 0, 0, 0, 0, 0, 0, 0, 0}));
  messenger.LowerCanDequeue();
  EXPECT_EQ(Heard(), "a/7 b/7 ");
}

TEST_F(Connection, EachFailureEndsInItsLocalEvent) {
  Open();
  // Announces nine bytes of body, but the connection closes in the middle of the header.
  server->Send(kPolicy + Bytes{0, 0, 0, 9, 1, 2});
  server.reset();
  EXPECT_EQ(Heard(), "DISCONNECT ");

  Open();
  server->Send(kPolicy + Bytes(16, 0xff));
  EXPECT_EQ(Heard(), "DISCONNECT ");
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Socket Threw an Exception")));

  // The connection is already gone, so the request fails. The login's second value must not reach
  // the log even then.
  messenger.SendRequest(MakeMessage<LoginRequest>("zone", "42.secret", 3));
  EXPECT_EQ(Heard(), "SEND_FAILED ");
  EXPECT_FALSE(WasLogged("42.secret"));

  listener.reset();
  messenger.InitNetwork();
  EXPECT_EQ(Heard(), "CONNECT CONNECTION_KO ");
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("HandleConnectKO: \"127.0.0.1\"")));
}

TEST_F(Connection, ABrokenConnectionWithNothingUnreadIsAnErrorOnTheSocket) {
  Open();
  // No bytes are waiting, so the break shows as an error state of the socket and is logged exactly
  // once.
  server->Abort();
  EXPECT_EQ(Heard(), "DISCONNECT ");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Error On Socket : True")));
}

TEST(SocketCallbacks, EachListenerHearsInTurnUntilItIsRemoved) {
  SocketCallback<int> callback;
  std::string heard;
  const auto first = callback.Add([&](int value) { heard += fmt::format("a{} ", value); });
  callback.Add([&](int value) { heard += fmt::format("b{} ", value); });
  callback(1);
  callback.Remove(first);
  callback(2);
  EXPECT_EQ(heard, "a1 b1 b2 ");
  EXPECT_TRUE(callback.HasListeners());
}

TEST_F(Connection, AServiceReplacedWhileConnectingTellsItsSuccessorNothing) {
  messenger.InitNetwork();
  // Delivers the first CONNECT, so a connection is already under way when the second InitNetwork
  // replaces the service. Just one CONNECTED may follow.
  messenger.CheckMessages();
  messenger.InitNetwork();
  EXPECT_EQ(Heard(), "CONNECT CONNECT CONNECTED ");
  // The replaced service's connection may have reached the listener too, so all waiting ones are
  // accepted and only those still open are counted.
  int stillOpen = 0;
  while (const auto connection = listener->Accept()) stillOpen += connection->IsOpen();
  EXPECT_EQ(stillOpen, 1);
}

TEST_F(Connection, AnUnregistrationWithoutAListIsWarnedOfInEachKindsWords) {
  Lifetime nobody;
  messenger.UnRegisterActionMessagerHandler(12, nobody);
  // The fixture's handler for all local events doesn't count as a list for CONNECTED, so this
  // warns as well.
  messenger.UnRegisterLocalActionMessageHandler(LocalMessageID::CONNECTED, nobody);
  std::vector<std::string> warnings;
  for (const LogLine& line : logged) {
    if (line.text.find("wasn't found") != std::string::npos) warnings.push_back(line.text);
  }
  EXPECT_THAT(warnings, testing::ElementsAre(
                            "#Network# Lobby : UnRegisterActionMessagerHandler messageID : 12 but key wasn't found ! ",
                            "#Network# Lobby : UnRegisterLocalActionMessagerHandler messageID : CONNECTED but key "
                            "wasn't found !"));
}

TEST_F(Connection, ARecordingReplaysAndADamagedOneIsRefused) {
  MainConfig().SetBool("RecordSocketNetwork", true);
  MainConfig().SetString("RecordFileName", "records/game");
  Open();
  // Frames run between the two chunks, so the client can read them separately.
  for (const Bytes& chunk : {kPolicy + Joined("a"), Joined("b")}) {
    server->Send(chunk);
    Frames(3);
  }
  messenger.Disconnect();
  const auto files = ListFiles(home.Path() / "records");
  ASSERT_EQ(files.size(), 1u);
  EXPECT_THAT(files[0].filename().string(), testing::MatchesRegex("game_2026-03-02-120000_[0-9]+\\.txt"));

  Bytes recording = ReadFile(files[0]);
  NetworkService replay({}, true);
  EXPECT_FALSE(replay.HasMessage());
  replay.FeedMessages(recording);
  // The whole recording has already queued two messages. The copy that lacks its last five bytes
  // logs one error and adds no message, so the count stays at two.
  recording.resize(recording.size() - 5);
  replay.FeedMessages(recording);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("problem deserializing")));
  ASSERT_EQ(replay.MessagesToProcess.size(), 2u);
  EXPECT_EQ(replay.GetReceivedMessage()->As<JoinChannelOKResponse>()->Name, "a");
  EXPECT_TRUE(replay.HasMessage());
  EXPECT_EQ(replay.GetReceivedMessage()->As<JoinChannelOKResponse>()->Name, "b");
  EXPECT_FALSE(replay.HasMessage());
}

}  // namespace
}  // namespace zedivi::net

#include "clubs/chat/chat_streams.h"
#include "clubs/chat/kind_streams.h"
#include "clubs/chat_section/chat_times.h"
#include "clubs/config/config_streams.h"
#include "clubs/setting_keys.h"
#include "foundation/config/config_asset.h"
#include "foundation/config/setting_keys.h"
#include "foundation/streams/streams.h"
#include "standin/stand_in.h"
#include "standin/world.h"
#include "support/engine_test.h"
#include "ui/widgets/input_field.h"

namespace zedivi::clubs::chat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Answers = SubjectStream<LobbyStartAnswer, IInitLobbyAnswerStream>;
using Overviews = SubjectStream<IGetMyClubOverviewAnswer, IMyClubOverviewSuccessStream>;
using Discards = SubjectStream<DiscardablePtr, IClientDiscardUserMessageToSendStream>;
using OnlineAsks = SubjectStream<Unit, IClientGetOnlineGroupMembersStream>;
using PreferenceAsks = SubjectStream<std::vector<std::string>, IClientGetPrefencesStream>;

// A frame is a four-byte signed type, high byte first, then the JSON text, with no length and no
// terminator.
TEST(ChatFrames, TheTypeIsBigEndianAndTheBodyFollowsAsIs) {
  // SubscribeUserMessage is type 4 and has no fields; its body is still the two characters of an
  // empty object, not an absent body.
  EXPECT_THAT(ClientMessageHelper::CreateByteArrayFromTypeAndMessage(ClientMessageType::SubscribeUserMessage,
                                                                     SubscribeUserMessageRequest{}),
              ElementsAre(0, 0, 0, 4, '{', '}'));
  EXPECT_THAT(
      ClientMessageHelper::CreateByteArrayFromTypeAndMessage(ClientMessageType::GetPreferences, GetPreferences{{"k"}}),
      ElementsAre(0, 0, 0, 9, '{', '"', 'k', 'e', 'y', 's', '"', ':', '[', '"', 'k', '"', ']', '}'));
  // The type is read as signed: 0xFFFFFFFF is -1 and 0xFFFFFFF1 is -15. The bytes 0, 0, 1, 0 give
  // 256, where the opposite byte order would give 65536.
  for (const auto& [bytes, type] : std::vector<std::pair<std::vector<uint8_t>, int>>{
           {{0xFF, 0xFF, 0xFF, 0xFF}, -1}, {{0xFF, 0xFF, 0xFF, 0xF1, 'x'}, -15}, {{0, 0, 1, 0}, 256}}) {
    const std::optional<ServerMessage> frame = ServerMessageHelper::CreateServerMessageFromByteArray(bytes);
    ASSERT_TRUE(frame);
    EXPECT_EQ(static_cast<int>(frame->MessageType), type);
    // The body starts at offset 4. For a frame of exactly four bytes it is an empty string, and
    // that is still a frame.
    EXPECT_EQ(frame->Message, std::string(bytes.begin() + 4, bytes.end()));
  }
  // A byte that is not valid UTF-8 becomes U+FFFD; the text on both sides of it is kept.
  EXPECT_EQ(ServerMessageHelper::CreateServerMessageFromByteArray({0, 0, 0, 1, 'a', 0xFF, 'b'})->Message, "a\uFFFDb");
  // Three bytes cannot hold a type, so the result is no frame at all, as opposed to a frame with
  // an empty body.
  EXPECT_FALSE(ServerMessageHelper::CreateServerMessageFromByteArray({0xFF, 0xFF, 0xFF}));
}

/// The kinds whose text form, for the logs, is their own: read from a message's data as the journal reads them.
TEST(ChatKinds, TextFormsNameBoostersAndFlagsAndKeepAnUnknownBooster) {
  // Sets just the type and the raw data, so the expected texts depend on nothing else in the
  // message.
  const auto read = [](const char* type, const char* data) { return Message{.Type = type, .Data = data}; };
  // boosterType 2 is printed by name. A value without a name, such as 5 in the next case, is
  // printed as its number, so the log does not lose it.
  EXPECT_EQ(ReadKind<BoosterPurchased>(read("booster_purchased", R"({"clubId":42,"purchaserId":7,"boosterType":2,)"
                                                                 R"("boosterDuration":24,"boosterBonusPercent":10})"))
                ->ToString(),
            "ClubId: 42, PurchaserId: 7, BoosterType: Collective, BoosterDuration: 24, BoosterBonusPercent: 10");
  EXPECT_EQ(ReadKind<BoosterCancelledByAdmin>(
                read("booster_cancelled_by_admin", R"({"clubId":42,"purchaserId":7,"lostPoints":300,"boosterType":5})"))
                ->ToString(),
            "ClubId: 42, PurchaserId: 7, BoosterType: 5, LostPoints: 300");
  // Fields absent from the data read as 0 and are printed so; they do not make the reading fail.
  EXPECT_EQ(ReadKind<BoosterCancelled>(read("booster_cancelled", R"({"boosterType":1})"))->ToString(),
            "ClubId: 0, PurchaserId: 0, BoosterType: Personnal, LostPoints: 0");
  EXPECT_EQ(ReadKind<ClubPrivateStatusUpdated>(read("club_private_status_updated", R"({"userId":9,"isPrivate":true})"))
                ->ToString(),
            "UserId: 9, IsPrivate: True");
  EXPECT_EQ(ReadKind<ClubPrivateStatusUpdatedByAdmin>(read("club_private_status_updated_by_admin", "{}"))->ToString(),
            "IsPrivate: False");
}

/// The chat client against the stand-in's chat server, for a member of club 42.
struct Chat : EngineTest {
  Chat() {
    world.lastSignedIn = me.id;
    Command("chat club 42");
  }

  // Builds the client's bindings in the project's container. An empty key means the server's own
  // key, so a test that wants a refusal passes some other text. Settings that a test changes
  // itself, such as the web service address, are set before this call.
  void Start(std::string key = {}) {
    auto& config = MainConfig();
    config.SetString("ChatServerAPIKey", key.empty() ? server.Settings().at("ChatServerAPIKey") : key);
    config.SetString("UserToken", me.token);
    Scenes().BuildProject([&](Node& root) {
      Container& context = root.Context();
      context.BindInstance(config);
      context.Bind<Answers>();
      context.Bind<Overviews>();
      // The input field is bound as a Late value, then built and set, so it is already in place
      // when the installers below run.
      context.Bind<Late<ui::InputFieldManager>>().WithId(chat_section::kMessageSubmitInputFieldManager);
      context.BindInstance(lengths).As<IMaximumChatMessageLengthReplayStream>();
      field = &ui::BuildInputField(root, "MessageInput", "", Stretch());
      context.Resolve<Late<ui::InputFieldManager>>(chat_section::kMessageSubmitInputFieldManager).Set(*field);
      context.Bind<Discards>();
      context.Bind<OnlineAsks>();
      context.Bind<PreferenceAsks>();
      MainChatInstaller::InstallBindings(context);
      ChatConnectionInstaller::InstallBindings(context);
    });
    // Published once the build is over. The limit of 200 is longer than any text these tests
    // validate.
    lengths.OnNext(200);
  }

  /// The player validates a text in the chat's field.
  void Validate(const std::string& text) { field->OnValidate().OnNext(text); }

  template <class T>
  T& Get() {
    return Scenes().Project().Resolve<T>();
  }

  // A failed ASSERT leaves this function but not the test that called it; the failure is recorded
  // with the command's text. ASSERT also needs a void function, which is why the constructor goes
  // through this one.
  void Command(std::string_view line) { ASSERT_FALSE(server.Command(line).Has("error")) << line; }

  // Publishes a lobby answer, on which the client opens a socket, then runs 500 ms for the
  // exchange to take place. A second call opens a new socket. An empty address means the lobby's
  // own.
  void Connect(std::string address = {}) {
    Get<Answers>().OnNext(LobbyStartAnswer(
        JsonFields::Write(ClubInitLobbyAnswerSection{{}, address.empty() ? world.lobby.msip : address})));
    RunFor(500ms);
  }

  // Publishes a successful overview, from which the client learns its group. No time runs here, so
  // a test that expects frames from it calls RunFor() or Connect() afterwards.
  void JoinClub(int64_t id) {
    IGetMyClubOverviewAnswer overview;
    overview.Status = MyClubOverviewAnswer::Success;
    overview.Id = id;
    Get<Overviews>().OnNext(overview);
  }

  /// The frames of the chat's call log, "received 1 {...}" or "sent -2 {...}", oldest first.
  std::vector<std::string> Frames(bool withBodies = false) const {
    std::vector<std::string> frames;
    for (const standin::LoggedCall& call : server.Calls()) {
      // The server's log holds other calls as well; what passes here is the messages of the chat,
      // in both directions.
      if (call.kind != "message" || !call.path.starts_with("chat/")) continue;
      // Drops the five characters of "chat/", so "chat/received 1" becomes "received 1".
      const std::string name = call.path.substr(5);
      frames.push_back(withBodies ? name + ' ' + call.body.Dump() : name);
    }
    return frames;
  }

  // The maximum length, given by hand: Start() publishes it, and Connect() has nothing to keep
  // alive, hence the empty subscription.
  struct Lengths final : SubjectStream<int, IMaximumChatMessageLengthReplayStream> {
    Subscription Connect() override { return {}; }
  } lengths;
  ui::InputFieldManager* field = nullptr;
  // The order of these three members matters: world refers into server, and me is signed up in
  // world. All are built before the constructor's body, which already uses them.
  standin::StandIn server{host};
  standin::World& world = server.Shared<standin::World>();
  standin::Account& me = world.SignUp("me");
};

TEST_F(Chat, AMemberAuthenticatesThenFollowsItsClubAndItsNotices) {
  Start();
  // The club is known before the socket opens, yet the first frame is the authentication: the
  // subscriptions wait for the answer with status 1.
  JoinClub(42);
  Connect();
  Get<PreferenceAsks>().OnNext({kLastReadChatMessageTimestamp, kLastDiaryChatMessageTimestamp});
  Get<OnlineAsks>().OnNext();
  RunFor(500ms);

  // Requests have positive types and answers negative ones: 2 is answered by -2, 4 by -6, 9 by -14
  // and 7 by -10. The group id travels as text although the overview gives a number. ElementsAre
  // also fixes the order, so a frame sent twice or too early fails here.
  EXPECT_THAT(Frames(true),
              ElementsAre(R"(received 1 {"apiKey":"","token":""})",
                          R"(sent -1 {"status":1,"userId":")" + me.Uid() + R"("})", R"(received 2 {"groupId":"42"})",
                          "sent -2 {\"groupId\":\"42\",\"messages\":[]}", "received 4 {}", "sent -6 {\"messages\":[]}",
                          R"(received 9 {"keys":["lastReadChatMessageTimestamp","lastDiaryChatMessageTimestamp"]})",
                          "sent -14 {\"items\":[]}", R"(received 7 {"groupId":"42"})",
                          R"(sent -10 {"groupId":"42","onlineMembers":[")" + me.Uid() + R"("]})"));
}

TEST_F(Chat, ANewSocketSubscribesAgainToTheCurrentClubAndDiscardsReachTheServer) {
  Start();
  JoinClub(42);
  // Given before any socket exists, so the client receives this notice on connecting.
  Command(R"(chat user club_disbanded {"clubId":42})");
  std::vector<std::string> disbanded;
  Get<IClubDisbandedStream>().Subscribe(owner,
                                        [&](const ClubDisbanded& notice) { disbanded.push_back(notice.Uuid()); });
  Connect();
  ASSERT_THAT(disbanded, ElementsAre("u1"));
  // A new object with no more than the uuid is enough for a discard: the uuid ties it to the
  // notice received.
  auto consumed = std::make_shared<ClubDisbanded>();
  consumed->SetUuid("u1");
  Get<Discards>().OnNext(consumed);
  RunFor(500ms);
  server.ForgetCalls();
  // No overview is published again: the client remembers club 42 by itself and subscribes to it on
  // the new socket.
  Connect();

  // The empty list in -6 shows that the server took the discard. A notice still kept there would
  // come again and add a second u1 to disbanded.
  EXPECT_THAT(Frames(true), ElementsAre(testing::StartsWith("received 1 "), testing::StartsWith("sent -1 "),
                                        R"(received 2 {"groupId":"42"})", testing::StartsWith("sent -2 "),
                                        "received 4 {}", "sent -6 {\"messages\":[]}"));
  EXPECT_THAT(disbanded, ElementsAre("u1"));
}

TEST_F(Chat, ChatTextsGoToTheCurrentGroupOnceItIsKnown) {
  Start();
  Connect();
  // Without a group this text is dropped, not held back for later: the two messages counted at the
  // end are those validated once the club is known.
  Validate("before any club");
  std::vector<std::string> lines;
  Get<IChatMessageStream>().Subscribe(
      owner, [&](const ChatMessage& line) { lines.push_back(line.SenderId + ": " + line.Content); });
  // The same club given twice leads to one subscription, as the count of "received 2" checks.
  JoinClub(42);
  JoinClub(42);
  RunFor(500ms);
  // The accent and the last character, four bytes in UTF-8, have to survive the way to the server
  // and back.
  Validate("Bonjour à tous 🂡");
  // The client sends an empty text too, but the server relays nothing for it: hence two messages
  // received and one sent.
  Validate("");
  RunFor(500ms);

  EXPECT_THAT(lines, ElementsAre(me.Uid() + ": Bonjour à tous 🂡"));
  std::vector<std::string> frames = Frames();
  EXPECT_EQ(std::ranges::count(frames, "received 2"), 1);
  EXPECT_EQ(std::ranges::count(frames, "received 3"), 2);
  EXPECT_EQ(std::ranges::count(frames, "sent -5"), 1);
}

TEST_F(Chat, ARefusedAuthenticationSubscribesToNothing) {
  // A wrong key is answered with status 2 and a maintenance with status 3. The club is known
  // before each connection, so a client that ignored the status would subscribe and the log would
  // hold more than two frames.
  for (const std::string_view refusal : {"key", "maintenance"}) {
    SCOPED_TRACE(refusal);
    // In the maintenance pass the empty argument gives the right key, so the maintenance is the
    // one reason for the refusal.
    Start(refusal == "key" ? "wrong" : "");
    Command(refusal == "maintenance" ? "chat maintenance on" : "chat maintenance off");
    JoinClub(42);
    Connect();
    EXPECT_THAT(Frames(), ElementsAre("received 1", "sent -1"));
    EXPECT_THAT(Frames(true).at(1), testing::HasSubstr(refusal == "key" ? "\"status\":2" : "\"status\":3"));
    server.ForgetCalls();
    Restart();
  }
}

TEST_F(Chat, AStatusAbsentFromTheAnswerIsARefusal) {
  Start("wrong");
  JoinClub(42);
  Connect();
  server.ForgetCalls();
  // This answer has a user id but no status. Read as a success, it would authenticate a client
  // that the wrong key has just left refused.
  Command("chat raw -1 {\"userId\":\"7\"}");
  // The discard is a probe: an authenticated client sends it, so an empty log means that the
  // client still counts itself refused.
  Get<Discards>().OnNext(std::make_shared<ClubDisbanded>());
  RunFor(500ms);
  EXPECT_THAT(Frames(), IsEmpty());
}

TEST_F(Chat, BadFramesAndBadPayloadsAreDroppedAndLaterFramesStillArrive) {
  Start();
  JoinClub(42);
  Connect();
  std::vector<std::string> kinds;
  // The name is captured by value because the parameter ends when note() returns, while the
  // callback is kept by the stream.
  const auto note = [&](std::string name) { return [&kinds, name] { kinds.push_back(name); }; };
  Get<IChatMessageStream>().Subscribe(owner, note("chat"));
  Get<IMemberPromotedStream>().Subscribe(owner, [&](const MemberPromoted& promoted) {
    kinds.push_back(fmt::format("promoted {} {} {}", promoted.PromotedId, static_cast<int>(promoted.TargetRole),
                                promoted.Timestamp > 0));
  });
  Get<IMemberJoinedHistoryStream>().Subscribe(owner, note("joined in history"));
  Get<IMemberJoinedNotificationStream>().Subscribe(owner, note("joined live"));
  Get<IMemberJoinedStream>().Subscribe(owner, note("joined"));
  Get<IClubPeriodFinishedStream>().Subscribe(owner, [&](const ClubPeriodFinished& finished) {
    // The data's timestamp, 99, and the envelope's ts, 5, are kept apart: the first is printed and
    // the second stays under the bound, which gives "period 99 false".
    kinds.push_back(fmt::format("period {} {}", finished.Timestamp, finished.MessageTimestamp > 1'000'000));
  });
  Get<IUserKickedFromClubStream>().Subscribe(
      owner, [&](const UserKickedFromClub& kicked) { kinds.push_back("kicked " + kicked.Uuid()); });

  Command("chat short");
  Command("chat text {}");
  // The doubled braces are fmt's escape for a literal {}, so each of these types arrives with an
  // empty object as its body.
  for (const int type : {-4, -5, -8, -11, 77}) Command(fmt::format("chat raw {} {{}}", type));
  Command("chat raw -2 not json");
  // Each kind is sent with the same data further down, whether or not the fields suit it. Kinds
  // without a subscriber above must still pass without disturbing those that follow.
  const std::vector<std::string> types{"booster_purchased",
                                       "booster_cancelled",
                                       "booster_cancelled_by_admin",
                                       "chat_message",
                                       "club_coa_asset_unlocked",
                                       "club_coa_updated",
                                       "club_description_updated",
                                       "club_period_finished",
                                       "member_demoted",
                                       "member_demoted_by_admin",
                                       "member_joined",
                                       "member_kicked",
                                       "member_kicked_by_admin",
                                       "member_kicked_by_licence_update",
                                       "member_left",
                                       "member_promoted",
                                       "member_promoted_by_admin",
                                       "ownership_transferred",
                                       "ownership_transferred_by_admin",
                                       "sticky_news_deleted",
                                       "sticky_news_updated",
                                       "club_licence_cancelled",
                                       "club_licence_cancelled_by_admin",
                                       "club_licence_purchased",
                                       "club_private_status_updated",
                                       "club_private_status_updated_by_admin",
                                       "join_request",
                                       "join_request_updated"};
  Json messages = Json::Array();
  const auto envelope = [&](std::string type, std::string data) {
    // The data field is a string that itself holds JSON, so an envelope can be well formed while
    // its data is not.
    messages.Append(Json::Object({{"ts", 5}, {"uuid", "h"}, {"type", std::move(type)}, {"data", std::move(data)}}));
  };
  // With the entry in types, a chat message comes three times, and one reaches the subscriber. A
  // member_joined comes twice, once with data that is no JSON, and again one gets through.
  envelope("CHAT_MESSAGE", R"({"content":"x"})");
  envelope("chat_message", "");
  envelope("member_joined", "not json");
  for (const std::string& type : types) envelope(type, R"({"promotedId":7,"targetRole":2,"timestamp":99})");
  const Json history = Json::Object({{"groupId", "42"}, {"messages", messages}});
  Command("chat raw -2 " + history.Dump());
  // Sent live, after the history: these two arrive only if the socket outlived everything above.
  Command(R"(chat group member_joined {"memberId":8})");
  Command(R"(chat user user_kicked_from_club {"kickerId":1})");
  RunFor(500ms);

  // Each join raises the general stream first, then the one for history or for live messages,
  // hence two entries each time. The entries from the history follow the order of types.
  EXPECT_THAT(kinds, ElementsAre("chat", "period 99 false", "joined", "joined in history", "promoted 7 2 true",
                                 "joined", "joined live", "kicked u2"));
}

TEST_F(Chat, AnAddressThatIsNoWebSocketOneOpensNothing) {
  Start();
  for (const std::string address : {"", "http://x", "x y"}) {
    // Published directly, since Connect() would replace the empty address with the lobby's.
    Get<Answers>().OnNext(LobbyStartAnswer(JsonFields::Write(ClubInitLobbyAnswerSection{{}, address})));
  }
  RunFor(500ms);
  EXPECT_THAT(server.Calls("chat"), IsEmpty());
  EXPECT_TRUE(WasLogged("\"http://x\" is no ws or wss address"));
  // A refused address is written to the log, but not as an error.
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Chat, UnderAnHttpsWebServiceAPlainAddressIsRefusedUnlessASettingAllowsIt) {
  // The scheme is recognised in capitals too. The setting has to be in place before Start() binds
  // the configuration.
  MainConfig().SetString(kBaseWebServiceURLKey, "HTTPS://web.test/");
  Start();
  Connect();
  EXPECT_THAT(Frames(), IsEmpty());
  EXPECT_TRUE(WasLogged("\"" + world.lobby.msip + "\" is not encrypted, as the web service is, ignored"));
}

TEST_F(Chat, ASettingLetsAPlainAddressServeUnderAnHttpsWebService) {
  MainConfig().SetString(kBaseWebServiceURLKey, "https://web.test/");
  // The plain address refused in the test before is accepted here: this setting lifts the rule
  // that the chat must be encrypted when the web service is.
  MainConfig().SetBool(kAllowUnencryptedChatServer, true);
  Start();
  Connect();
  EXPECT_THAT(Frames(), testing::Contains(testing::StartsWith("received 1")));
}

TEST_F(Chat, AMarkerThatIsNoNumberIsLoggedAndReadAsZero) {
  Start();
  Connect();
  std::vector<int64_t> read, diary;
  Get<ILastReadChatMessageTimestampStream>().Subscribe(owner, [&](int64_t value) { read.push_back(value); });
  Get<ILastDiaryChatMessageTimestampStream>().Subscribe(owner, [&](int64_t value) { diary.push_back(value); });
  // Both markers are stored on the server, then asked back. "abc" gives 0 and one logged error.
  // The spaces around the other are ignored, and its value exceeds 32 bits, so it has to be read
  // as a 64-bit number.
  Get<IUpdatePreferencesSetter>().UpdatePreferences(
      {{kLastReadChatMessageTimestamp, "abc"}, {kLastDiaryChatMessageTimestamp, " 1700000000123 "}});
  Get<PreferenceAsks>().OnNext({kLastReadChatMessageTimestamp, kLastDiaryChatMessageTimestamp});
  RunFor(500ms);
  EXPECT_THAT(read, ElementsAre(0));
  EXPECT_THAT(diary, ElementsAre(1700000000123));
  EXPECT_THAT(TakeErrors(), ElementsAre("LastReadChatMessageTimestampStream - Impossible parse abc to long"));
}

TEST_F(Chat, ADroppedSocketIsNotOpenedAgain) {
  Start();
  JoinClub(42);
  Connect();
  for (const std::string ending : {"drop", "close"}) {
    SCOPED_TRACE(ending);
    // With the earlier exchange forgotten, any chat call seen in the two seconds below would be a
    // new one.
    server.ForgetCalls();
    Command("chat " + ending);
    Validate("lost");
    RunFor(2s);
    EXPECT_THAT(server.Calls("chat"), IsEmpty());
    // A new lobby answer does open a socket again, and it gives the next pass a live one to end.
    Connect();
  }
  EXPECT_EQ(Frames().at(0), "received 1");
}

}  // namespace
}  // namespace zedivi::clubs::chat

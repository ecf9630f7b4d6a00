/*
 * Checks the binary form of the protocol's messages against known bytes, then their text and JSON
 * forms, the dictionary that finds a reader by tag id, and the line tool in wire. Messages are
 * written out and compared with hex, while Read goes the other way, from a hex payload through
 * DecodeFrame to a typed message. The dictionary is state shared by the whole process, so the
 * tests that inspect it clear it and run the translators' set-up before they look anything up.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "protocol/messages/alltrump.h"
#include "protocol/messages/catalog.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/coinche.h"
#include "protocol/messages/common.h"
#include "protocol/messages/declaration.h"
#include "protocol/messages/game.h"
#include "protocol/messages/idle.h"
#include "protocol/messages/lobby.h"
#include "protocol/messages/message_json.h"
#include "protocol/messages/relationship.h"
#include "protocol/messages/zedivi.h"
#include "wire/wire.h"

namespace zedivi::protocol {
namespace {

using testing::HasSubstr;
using testing::Not;
using wire::FromHex;

// Takes direction and tag from the message type, so a caller gives just the payload; the channel
// is 0. The message is returned by value, since the decoded one is a temporary that ends with the
// return statement.
template <class Message>
Message Read(std::string_view hex) {
  const Bytes payload = FromHex(hex);
  return *DecodeFrame(Message::kDirection, {Message::kTagId, 0, payload})->template As<Message>();
}

// Checks one record both ways. Comparing with fixed hex before parsing back matters: a Write and a
// Parse that shared the same wrong field order would still agree with each other.
template <class Record>
void ExpectRecord(const Record& record, std::string_view hex) {
  Bytes bytes;
  Record::Write(bytes, record);
  EXPECT_EQ(bytes, FromHex(hex));
  ByteReader reader(bytes);
  EXPECT_EQ(Record::Parse(reader), record);
}

TEST(Messages, KnownPayloads) {
  const std::vector<std::string> invited{"123"};
  // Numbers take four bytes, highest first, while booleans and card or suit ids take one:
  // SelectContract(32, 250) gives 20 and then 000000FA. Text has its length in front, counted in
  // UTF-8 bytes and not in characters, so "é!" has length 3: C3 A9 for the first letter and 21 for
  // the second. Lists start with their number of entries.
  const std::pair<MessagePtr, const char*> cases[] = {
      {MakeMessage<LoginRequest>("lumo.game", "", kClientType), "00000009 6C756D6F2E67616D65 00000000 00000003"},
      {MakeMessage<NewNpcNotification>("A", "", 7, 3), "00 00 00 01 41 00 00 00 00 00 00 00 07 00 00 00 03"},
      {MakeMessage<TrickOverNotification>(42, 3), "00 00 00 2A 00 00 00 03"},
      {MakeMessage<RoundOverNotification>(true, false, 92, 70), "01 00 00 00 00 5C 00 00 00 46"},
      {MakeMessage<coinche::SelectContract>(32, 250), "20 00 00 00 FA"},
      {MakeMessage<alltrump::SelectedContractNotification>(2, 96, 160, true, false),
       "00 00 00 02 60 00 00 00 A0 01 00"},
      {MakeMessage<JoinPrivateGameRoomKO>("R9", 1103, ""), "00 00 00 02 52 39 00 00 04 4F 00 00 00 00"},
      {MakeMessage<JoinGameRoomOK>(), "00000000 00000000 00000000"},
      {MakeMessage<FriendsAndStatusAnswer>(std::vector<FriendsAndStatus>{{"42", 1}, {"7", 0}}),
       "00 00 00 02 00 00 00 02 34 32 00 00 00 01 00 00 00 01 37 00 00 00 00"},
      {MakeMessage<InviteFriendsToRoom>(invited, "-1", "R9", 5),
       "00 00 00 01 00 00 00 03 31 32 33 00 00 00 02 2D 31 00 00 00 02 52 39 00 00 00 05"},
      {MakeMessage<StartChat>(std::vector<ChatUser>{{"123", true}, {"45", false}}),
       "00 00 00 02 00 00 00 03 31 32 33 01 00 00 00 02 34 35 00"},
      {MakeMessage<UserMessage>("é!"), "00 00 00 03 C3 A9 21"},
      {MakeMessage<IdleVoteUpdate>("123", 1, 2, 1), "00 00 00 03 31 32 33 00 00 00 01 00 00 00 02 00 00 00 01"},
  };
  for (const auto& [message, hex] : cases) EXPECT_EQ(message->ToByteArray(), FromHex(hex)) << message->ToString();

  // A frame is the payload length, the tag and an eight-byte channel, followed by the payload. The
  // length leaves out the header: it is 1 here, for the single card byte 25.
  EXPECT_EQ(EncodeFrame(*MakeMessageOn<PlayCard>(7, 0x25)), FromHex("00000001 A3D86795 0000000000000007 25"));
  ExpectRecord(UserEndGameItem{true, 0, 2, 1001, "u", 500},
               "01 00 00 00 00 00 00 00 02 00 00 03 E9 00 00 00 01 75 00 00 01 F4");
  // Widths differ within one record: 1 and 50 take four bytes, but 2, 4 and 32 take one each. The
  // four cards follow their four-byte count as single bytes.
  ExpectRecord(DeclarationSettlementItem{1, 2, 4, 32, 50, {33, 34, 35, 36}, true},
               "00 00 00 01 02 04 20 00 00 00 32 00 00 00 04 21 22 23 24 01");
}

TEST(Messages, ShortPayloadsReadAsZerosAndSurplusIsIgnored) {
  // The count promises two records but just one byte follows. That byte becomes Win of the first;
  // its other fields and the whole second record read as zeros.
  const auto stats = Read<EndGameStatsNotification>("00000005 00000000 00000002 01");
  EXPECT_EQ(stats.UserEndGameItems, (std::vector<UserEndGameItem>{{.Win = true}, {}}));
  EXPECT_EQ(stats.EventScore, 0);
  // The two FF bytes after the card are left unread and cause no error.
  EXPECT_EQ(Read<PlayedCardNotification>("00000002 25 FFFF").Card, 0x25);
  EXPECT_EQ(Read<JoinGameRoomOK>("").GameServer, "");
}

TEST(Messages, HostilePayloadsAreParseErrors) {
  // As signed 32-bit numbers these counts are -1 and 2147483647. Both must end in the parser's own
  // exception; a std::bad_alloc from reserving room for them would fail the test.
  EXPECT_THROW(Read<RoomStatus>("FFFFFFFF"), MessageParserException);
  EXPECT_THROW(Read<RoomStatus>("7FFFFFFF"), MessageParserException);
  // A count that passes alone, but whose records are all missing.
  EXPECT_THROW(Read<RoomStatus>("00003000"), MessageParserException);
  EXPECT_THROW(Read<DistributeCards>("40000000"), MessageParserException);
  EXPECT_THROW(Read<PlayerIn>("7FFFFFFF 41"), MessageParserException);
  EXPECT_THROW(Read<PlayerIn>("80000000"), MessageParserException);
  EXPECT_THROW(Read<classic::JoinGameAnswer>("0F280003"), MessageParserException);
  EXPECT_THROW(Read<GameRoomsConfigAnswer5>("00000001 00000001"), MessageParserException);
}

TEST(Messages, TextForms) {
  // The spelling is compared exactly, and it is not uniform. Some messages print their channel and
  // separate fields with a bare comma; SelectContract prints ", " and leaves out its channel 7.
  // Nested records put ", " after their last field too, hence "playerIndex=1, }". Booleans read
  // True and False.
  const std::pair<MessagePtr, const char*> cases[] = {
      {MakeMessageOn<LogOKResponse>(3, "1.0", 9, "42"), "LogOKResponse{channel=3,version=1.0,id=9,uid=42}"},
      {MakeMessageOn<ClientPongResponse>(12), "ClientPongResponse{channel=12}"},
      {MakeMessage<RoundOverNotification>(true, false, 92, 70),
       "RoundOverNotification{channel=0,success=True,capot=False,t1=92,t2=70}"},
      {MakeMessageOn<coinche::SelectContract>(7, 32, 250), "SelectContract{suit=32, points=250}"},
      {MakeMessage<Pass>(), "Pass{}"},
      {MakeMessage<RoomStatus>(std::vector<room::Player>{{"42", 1}}),
       "RoomStatus{channel=0,players=[Player{userId=42, playerIndex=1, }]}"},
  };
  for (const auto& [message, text] : cases) EXPECT_EQ(message->ToString(), text);
  EXPECT_EQ((RewardConfig{4, 500}.ToString()), "RewardConfig{playerCount=4, rewardAmount=500, }");
}

TEST(Messages, SecretsReachOnlyTheWire) {
  // "hush" fills each secret field. The text form drops such a field altogether, name included,
  // instead of masking its value.
  const std::pair<MessagePtr, const char*> cases[] = {
      {MakeMessage<LoginRequest>("z", "hush", 3), "LoginRequest{zone=z, clientType=3}"},
      {MakeMessage<JoinPrivateRoomRequest>(1, "r", "hush", "hush"),
       "JoinPrivateRoomRequest{gameRoomConfigId=1, roomId=r}"},
      {MakeMessage<CreatePrivateGameRoomOK>(1, "r", "h:1", "hush", "q"),
       "CreatePrivateGameRoomOK{channel=0,gameRoomConfigId=1,roomId=r,gameServer=h:1,requestUid=q}"},
      {MakeMessage<JoinPrivateGameRoomOK>(1, "r", "h:1", "hush", "q"),
       "JoinPrivateGameRoomOK{channel=0,gameRoomConfigId=1,roomId=r,gameServer=h:1,requestUid=q}"},
  };
  for (const auto& [message, text] : cases) {
    EXPECT_EQ(message->ToString(), text);
    EXPECT_THAT(MessageToJson(*message).Dump(), Not(HasSubstr("hush")));
    // Proves that the secret was there to hide; without this, JSON that lost the field entirely
    // would satisfy the check above.
    EXPECT_THAT(MessageToJson(*message, Secrets::Shown).Dump(), HasSubstr("hush"));
  }
}

TEST(MessageDictionary, HoldsOnlyWhatTheServerSends) {
  // Entries left by an earlier test in the same process would upset the counts below.
  MessageDictionary::AllMessages().clear();
  LobbyGameProtocolTranslator::InitTranslator();
  EXPECT_EQ(MessageDictionary::AllMessages().size(), 13u);
  // The set-up runs over the lobby's 13 entries and then once more over its own result.
  // Registering a tag again must therefore neither fail nor add an entry.
  InitTranslators();
  InitTranslators();
  EXPECT_EQ(MessageDictionary::AllMessages().size(), 101u);

  std::vector<std::string> lines;
  // The listener writes to lines by reference, so lines is declared first and is destroyed after
  // the subscription.
  const Subscription listening = ListenToLog([&](const LogLine& line) { lines.push_back(line.text); });
  ByteReader empty({});
  // A tag without a reader gives a null message and one log line, not an exception. The id is
  // logged as a signed number: B26949D7 appears as -1301722665.
  EXPECT_FALSE(MessageDictionary::GetMessage(LoginRequest::kTagId, empty));
  EXPECT_THAT(lines, testing::ElementsAre("Unknown tagId : -1301722665"));

  // StartGame and StartGameRequest share a tag, and the direction tells them apart: the dictionary
  // yields what the server sends, DecodeRequest what the client sends.
  EXPECT_TRUE(MessageDictionary::GetMessage(StartGameRequest::kTagId, empty)->As<StartGame>());
  EXPECT_TRUE(DecodeRequest({StartGame::kTagId})->As<StartGameRequest>());
}

TEST(MessageDictionary, HoldsTheReadersThatTheTranslatorsName) {
  MessageDictionary::AllMessages().clear();
  InitTranslators();
  const std::pair<int32_t, ProtocolMessageDelegate> named[] = {
      {StartGame::kTagId, GameProtocolTranslator::TranslateStartGame},
      {ResetGameKONotification::kTagId, GameProtocolTranslator::TranslateResetGameKONotification},
      {InviteFriendsToRoomOK::kTagId, RelationshipProtocolTranslator::TranslateInviteFriendsToRoomOK},
      {FriendsAndStatusAnswer::kTagId, RelationshipProtocolTranslator::TranslateFriendsAndStatusAnswer},
      {coinche::JoinGameAnswer::kTagId, CoincheProtocolTranslator::TranslateJoinGameAnswer},
  };
  // Compares the registered functions themselves, so a different reader with the same behaviour
  // would not pass; at() throws if a tag is absent.
  for (const auto& [tag, reader] : named) EXPECT_EQ(MessageDictionary::AllMessages().at(tag), reader) << tag;

  // A reader is handed the payload alone, without the frame's length, tag and channel.
  const Bytes twoFriends = FromHex("00000002 00000002 3432 00000001 00000001 37 00000000");
  ByteReader friends(twoFriends);
  EXPECT_EQ(
      RelationshipProtocolTranslator::TranslateFriendsAndStatusAnswer(friends)->As<FriendsAndStatusAnswer>()->Friends,
      (std::vector<FriendsAndStatus>{{"42", 1}, {"7", 0}}));
  const Bytes code = FromHex("000004B2");
  ByteReader refusal(code);
  EXPECT_EQ(GameProtocolTranslator::TranslateResetGameKONotification(refusal)->As<ResetGameKONotification>()->ErrorCode,
            1202);
}

TEST(RoomConfig, Prize) {
  GameRoomConfig5 room;
  // Each reward pairs a player count with an amount. Prize looks for the room's MaxPlayerCount:
  // the default matches neither 2 nor 4 and gives -1, and with 4 the first match, 500, wins over
  // the later 900.
  room.WinRewards = {{2, 100}, {4, 500}, {4, 900}};
  EXPECT_EQ(room.Prize(), -1);
  room.MaxPlayerCount = 4;
  EXPECT_EQ(room.Prize(), 500);
}

TEST(Wire, ABadLineIsAnsweredWithAnError) {
  const auto isError = [](const std::string& answer) { return Json::Parse(answer).Has("error"); };
  // Besides text that is not whole hex bytes, these lines hold a length of 5 with one byte
  // present, a length of 0 with one byte left over, the tag of LoginRequest, which the server does
  // not send, and a negative length.
  for (const char* line :
       {"", "0", "zz", "00000005 49768774 0000000000000007 00", "00000000 14A9339E 0000000000000007 00",
        "00000000 B26949D7 0000000000000000", "FFFFFFFF 14A9339E 0000000000000000"}) {
    EXPECT_TRUE(isError(wire::DecodeLine(Direction::FromServer, line))) << line;
  }
  // PlayCard goes to the server, so "from" is refused. Card is a single byte and cannot hold 256,
  // and the unknown field name "Crad" is an error instead of being skipped.
  for (const char* line : {"{", "[]", R"({"dir":"from","area":"Zedivi","name":"PlayCard"})",
                           R"({"dir":"to","area":"Zedivi","name":"PlayCard","fields":{"Card":256}})",
                           R"({"dir":"to","area":"Zedivi","name":"PlayCard","fields":{"Crad":37}})",
                           R"({"dir":"from","area":"Zedivi","name":"DistributeCards2","fields":{"Cards":37}})",
                           R"({"dir":"from","area":"Zedivi","name":"JoinGameAnswer","fields":{}})"}) {
    EXPECT_TRUE(isError(wire::EncodeLine(line))) << line;
  }
}

}  // namespace
}  // namespace zedivi::protocol

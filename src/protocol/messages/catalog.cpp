// The one place where the forms of every message and record are instantiated.

#include "protocol/messages/catalog.h"

#include "protocol/codec/forms.h"
#include "protocol/messages/alltrump.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/coinche.h"
#include "protocol/messages/common.h"
#include "protocol/messages/declaration.h"
#include "protocol/messages/game.h"
#include "protocol/messages/idle.h"
#include "protocol/messages/lobby.h"
#include "protocol/messages/relationship.h"
#include "protocol/messages/zedivi.h"

namespace zedivi::protocol {
namespace {

template <class Message>
constexpr MessageKind Describe(MessageGroup group) {
  using Base = IProtocolMessage;
  ProtocolMessageDelegate translate = nullptr;
  if constexpr (Message::kDirection == Direction::FromServer) translate = Translate<Message>;
  return {
      .group = group,
      .name = forms::kTypeName<Message>,
      .direction = Message::kDirection,
      .tagId = Message::kTagId,
      .type = &typeid(Message),
      .create = []() -> std::shared_ptr<Base> { return std::make_shared<Message>(); },
      .translate = translate,
      .read = [](Base& m, ByteReader& payload) { forms::Read(payload, static_cast<Message&>(m)); },
      .write = [](const Base& m, Bytes& bytes) { forms::Write(bytes, static_cast<const Message&>(m)); },
      .toTexts = [](const Base& m) { return forms::FieldTexts(static_cast<const Message&>(m)); },
      .toJson = [](const Base& m, Secrets secrets) { return forms::ToJson(static_cast<const Message&>(m), secrets); },
      .fromJson = [](Base& m, const Json& json) { forms::FromJson(json, static_cast<Message&>(m)); },
  };
}

template <class... Messages>
void Add(std::vector<MessageKind>& kinds, MessageGroup group) {
  kinds.insert(kinds.end(), {Describe<Messages>(group)...});
}

std::vector<MessageKind> ListKinds() {
  std::vector<MessageKind> kinds;
  Add<classic::JoinGameAnswer, DistributeCards1, DistributeCards2, UpdateOpenPlayerNotification, AskForTrumpRequest,
      AcceptedTrumpNotification, AskForSelectTrumpRequest, SelectedTrumpNotification, AskForPlayCardRequest,
      PlayedCardNotification, TrickOverNotification, RoundOverNotification, ZediviNotification, RezediviNotification,
      GameOverNotification, NewRoundNotification, AcceptTrump, SelectTrump, PlayCard>(kinds, MessageGroup::Zedivi);
  Add<coinche::JoinGameAnswer, DistributeCards, AskForContractRequest, AskForContractOrCoincheRequest,
      AskForCoincheRequest, AskForSurcoincheRequest, coinche::PlayerSelectedContractNotification, PassedNotification,
      CoincheNotification, SurcoincheNotification, coinche::SelectedContractNotification, coinche::SelectContract, Pass,
      Coinche, Surcoinche>(kinds, MessageGroup::Coinche);
  Add<alltrump::JoinGameAnswer, alltrump::PlayerSelectedContractNotification, alltrump::SelectedContractNotification,
      alltrump::SelectContract>(kinds, MessageGroup::CoincheAllTrumpNoTrump);
  Add<AskForPlayCardOrDeclareRequest, DeclarationNotification, DeclarationSettlementNoDeclarationNotification,
      DeclarationSettlementNotification, DeclarationSettlementDrawNotification,
      DeclarationSettlementCancelledNotification, RoundOverWithDeclarationNotification, Declare, SkipDeclare>(
      kinds, MessageGroup::Declaration);
  Add<UserMessage, UserMessageNotification, PredefinedUserMessage, PredefinedUserMessageNotification, ChatUserIn,
      StartChat, UserBlock, UserBlockNotification, ReportAbuse>(kinds, MessageGroup::Chat);
  Add<ErrorServerMessage, ErrorClientMessage>(kinds, MessageGroup::Base);
  Add<PingRequest, LogOKResponse, LogKOResponse, JoinChannelOKResponse, JoinChannelKOResponse, ExitChannelOKResponse,
      ExitChannelKOResponse, ClientPongResponse, LoginRequest, PongResponse, JoinChannelRequest, ExitChannelRequest,
      ClientPingRequest>(kinds, MessageGroup::Connectivity);
  Add<StartGame, StartingGame, StartGameKO, PlayerIn, PlayerOut, RoomStatus, CanStartGameNotification,
      CanStartGameDelayNotification, WaitForPlayerNotification, NewNpcNotification, EndGameStatsNotification,
      EndGameStatsErrorNotification, UnlockAchievement, RoomLatencyStatus, PauseGame, ResumeGame, WaitForUser,
      WaitForUserExpired, KickUserNotification, ResetGameNotification, ResetGameKONotification, StartGameRequest,
      ReadyNotification, ExitRequest, KickUserRequest, InGameActive, InGameInactive>(kinds, MessageGroup::Game);
  Add<IdleWarning, IdleNotification, IdleVoteUpdate, IdleVoteResult, UserBecomeIdle, UserBecomeActive, IdleVote>(
      kinds, MessageGroup::Idle);
  Add<JoinRoomRequest, JoinPrivateRoomRequest, ReJoinRoomRequest, JoinPrivateRoomKOResponse, JoinRoomKO, ReJoinRoomKO>(
      kinds, MessageGroup::GameServerLobby);
  Add<GameRoomsConfigRequest, GameRoomsConfigRequest2, GameRoomsConfigRequest3, GameRoomsConfigRequest4,
      GameRoomsConfigRequest5, GameRoomsConfigAnswer, GameRoomsConfigAnswer2, GameRoomsConfigAnswer3,
      GameRoomsConfigAnswer4, GameRoomsConfigAnswer5, CreatePrivateGameRoomRequest, CreatePrivateGameRoomOK,
      CreatePrivateGameRoomKO, JoinGameRoomRequest, JoinGameRoomOK, JoinGameRoomKO, JoinPrivateGameRoomRequest,
      JoinPrivateGameRoomOK, JoinPrivateGameRoomKO, AskForOnGoingGame, NoOnGoingGameAnswer, YesOnGoingGameAnswer,
      OnGoingGameProposalResponse>(kinds, MessageGroup::LobbyGame);
  Add<InviteFriendsToRoom, InviteFriendsToRoomOK, InviteFriendsToRoomKO, InviteUsersToRoom, InviteUsersToRoomOK,
      InviteUsersToRoomKO, RoomInvitationNotification, FriendsAndStatusRequest, FriendsAndStatusAnswer,
      FriendBecomeOnlineNotification, FriendListUpdatedNotification>(kinds, MessageGroup::Relationship);
  return kinds;
}

}  // namespace

std::span<const MessageKind> MessageKinds() {
  static const std::vector<MessageKind> kinds = ListKinds();
  return kinds;
}

// The argument names a type, which parentheses would make an expression. NOLINTBEGIN(bugprone-macro-parentheses)
#define DEFINE_RECORD(Record)                                                             \
  Record Record::Parse(ByteReader& reader) { return forms::Parse<Record>(reader); }       \
  std::vector<Record> Record::ParseCollection(ByteReader& reader) {                       \
    return forms::Parse<std::vector<Record>>(reader);                                     \
  }                                                                                       \
  void Record::Write(Bytes& bytes, const Record& record) { forms::Write(bytes, record); } \
  std::string Record::ToString() const { return forms::Text(*this); }
// NOLINTEND(bugprone-macro-parentheses)

DEFINE_RECORD(room::Player)
DEFINE_RECORD(PlayerLatency)
DEFINE_RECORD(UserEndGameItem)
DEFINE_RECORD(NpcEndGameItem)
DEFINE_RECORD(DeclarationItem)
DEFINE_RECORD(DeclarationSettlementItem)
DEFINE_RECORD(RewardConfig)
DEFINE_RECORD(GameRoomConfig)
DEFINE_RECORD(GameRoomConfig2)
DEFINE_RECORD(GameRoomConfig3)
DEFINE_RECORD(GameRoomConfig4)
DEFINE_RECORD(GameRoomConfig5)
DEFINE_RECORD(FriendsAndStatus)
DEFINE_RECORD(ChatUser)

}  // namespace zedivi::protocol

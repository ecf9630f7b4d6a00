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

// Makes a message and fills it from the payload; an error thrown while reading discards the
// half-filled one. It stands outside the unnamed namespace so that its instantiations further down
// have external linkage and other sources can link to them. It compiles only for a class derived
// from `IFromServerMessage`, since the return converts the pointer. The channel keeps its default,
// because it travels in the frame's header and not in the payload.
template <class Message>
std::shared_ptr<IFromServerMessage> Translate(ByteReader& payload) {
  auto message = std::make_shared<Message>();
  forms::Read(payload, *message);
  return message;
}

namespace {

using Reading = std::shared_ptr<IFromServerMessage>;

// Builds the catalog's row for one class. What depends on the class is put behind plain function
// pointers, to which lambdas without captures convert, so a row owns nothing and is cheap to copy.
// This is how a caller that holds only an `IProtocolMessage` can read, write or print the fields
// of the class behind it.
template <class Message>
constexpr MessageKind Describe(MessageGroup group) {
  using Base = IProtocolMessage;
  // One of these two is set and the other stays null, by direction: `UserMessageNotification` gets
  // `translate`, `UserMessage` gets `read`. A caller has to look at the direction, or test for
  // null, before calling either.
  ProtocolMessageDelegate translate = nullptr;
  void (*read)(Base&, ByteReader&) = nullptr;
  // This must be `if constexpr`: for a client's message the first branch would instantiate
  // `Translate`, which fails to compile because the pointer does not convert to one to
  // `IFromServerMessage`.
  if constexpr (Message::kDirection == Direction::FromServer) {
    translate = Translate<Message>;
  } else {
    // Unlike `translate`, this fills a message that already exists, such as one from `create`. The
    // cast is unchecked, here and in the lambdas below, so a message of another class means
    // undefined behaviour.
    read = [](Base& m, ByteReader& payload) { forms::Read(payload, static_cast<Message&>(m)); };
  }
  // The initialisers must keep the order in which `MessageKind` declares its members. A function
  // pointer left out would be null, and the code would still compile.
  return {
      .group = group,
      .name = forms::kTypeName<Message>,
      .direction = Message::kDirection,
      .tagId = Message::kTagId,
      .type = &typeid(Message),
      .create = []() -> std::shared_ptr<Base> { return std::make_shared<Message>(); },
      .translate = translate,
      .read = read,
      .write = [](const Base& m, Bytes& bytes) { forms::Write(bytes, static_cast<const Message&>(m)); },
      .toTexts = [](const Base& m) { return forms::FieldTexts(static_cast<const Message&>(m)); },
      .toJson = [](const Base& m, Secrets secrets) { return forms::ToJson(static_cast<const Message&>(m), secrets); },
      .fromJson = [](Base& m, const Json& json) { forms::FromJson(json, static_cast<Message&>(m)); },
  };
}

// The pack expands to one `Describe` call for each class, and the rows are appended in the order
// written. `Add<ErrorServerMessage, ErrorClientMessage>` thus adds two rows, both with the group
// of that call. The group comes from the call alone, so nothing checks that a class suits it.
template <class... Messages>
void Add(std::vector<MessageKind>& kinds, MessageGroup group) {
  kinds.insert(kinds.end(), {Describe<Messages>(group)...});
}

// The list is kept by hand: a message class that is not named here gets no row, even if it has a
// tag and fields. Each group has one call, and directions may be mixed within it, since `Describe`
// takes the direction from the class.
std::vector<MessageKind> ListKinds() {
  std::vector<MessageKind> kinds;
  // `JoinGameAnswer` exists in three namespaces, and each goes to another group. That is why a
  // search by name needs the area as well.
  Add<classic::JoinGameAnswer, DistributeCards1, DistributeCards2, UpdateOpenPlayerNotification, AskForTrumpRequest,
      AcceptedTrumpNotification, AskForSelectTrumpRequest, SelectedTrumpNotification, AskForPlayCardRequest,
      PlayedCardNotification, TrickOverNotification, RoundOverNotification, ZediviNotification, RezediviNotification,
      GameOverNotification, NewRoundNotification, AcceptTrump, SelectTrump, PlayCard>(kinds, MessageGroup::Zedivi);
  Add<coinche::JoinGameAnswer, DistributeCards, AskForContractRequest, AskForContractOrCoincheRequest,
      AskForCoincheRequest, AskForSurcoincheRequest, coinche::PlayerSelectedContractNotification, PassedNotification,
      CoincheNotification, SurcoincheNotification, coinche::SelectedContractNotification, coinche::SelectContract, Pass,
      Coinche, Surcoinche>(kinds, MessageGroup::Coinche);
  // These four take the place of the Coinche messages of the same names. Messages that the variant
  // does not replace, such as `Pass`, have no second row here.
  Add<alltrump::JoinGameAnswer, alltrump::PlayerSelectedContractNotification, alltrump::SelectedContractNotification,
      alltrump::SelectContract>(kinds, MessageGroup::CoincheAllTrumpNoTrump);
  Add<AskForPlayCardOrDeclareRequest, DeclarationNotification, DeclarationSettlementNoDeclarationNotification,
      DeclarationSettlementNotification, DeclarationSettlementDrawNotification,
      DeclarationSettlementCancelledNotification, RoundOverWithDeclarationNotification, Declare, SkipDeclare>(
      kinds, MessageGroup::Declaration);
  // Nine rows of both directions: the five that the server sends have `translate`, the four that
  // the client sends have `read`.
  Add<UserMessage, UserMessageNotification, PredefinedUserMessage, PredefinedUserMessageNotification, ChatUserIn,
      StartChat, UserBlock, UserBlockNotification, ReportAbuse>(kinds, MessageGroup::Chat);
  Add<ErrorServerMessage, ErrorClientMessage>(kinds, MessageGroup::Base);
  // Names do not tell the direction: `PingRequest` and `ClientPongResponse` both come from the
  // server, as the readers instantiated for them below require. Only the base class of a message
  // decides.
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
  // A request and its possible answers are separate rows, and nothing in the catalog links them.
  // Similar names are easy to confuse: `JoinRoomKO` belongs here, `JoinGameRoomKO` to the next
  // group.
  Add<JoinRoomRequest, JoinPrivateRoomRequest, ReJoinRoomRequest, JoinPrivateRoomKOResponse, JoinRoomKO, ReJoinRoomKO>(
      kinds, MessageGroup::GameServerLobby);
  // The numbered requests and answers are classes of their own, not versions of one row, so each
  // needs its own place in this list.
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
  // Built on the first call, with the thread-safe initialisation of a local static, and never
  // changed afterwards. The span and the addresses of its rows therefore hold until static
  // destruction, and callers may keep pointers to them.
  static const std::vector<MessageKind> kinds = ListKinds();
  return kinds;
}

// The readers that the translators name, one for each kind that the server sends.
template Reading Translate<classic::JoinGameAnswer>(ByteReader&);
// Each of these lines compiles the body of `Translate` for one class, whether or not this source
// calls it. They are needed because the body is defined here and not in a header: another source
// that only sees a declaration has to find the finished function when linking. `Reading` is a mere
// alias, so the signature is the same as with the type written out.
template Reading Translate<DistributeCards1>(ByteReader&);
template Reading Translate<DistributeCards2>(ByteReader&);
template Reading Translate<UpdateOpenPlayerNotification>(ByteReader&);
template Reading Translate<AskForTrumpRequest>(ByteReader&);
template Reading Translate<AcceptedTrumpNotification>(ByteReader&);
template Reading Translate<AskForSelectTrumpRequest>(ByteReader&);
template Reading Translate<SelectedTrumpNotification>(ByteReader&);
template Reading Translate<AskForPlayCardRequest>(ByteReader&);
template Reading Translate<PlayedCardNotification>(ByteReader&);
template Reading Translate<TrickOverNotification>(ByteReader&);
template Reading Translate<RoundOverNotification>(ByteReader&);
template Reading Translate<ZediviNotification>(ByteReader&);
template Reading Translate<RezediviNotification>(ByteReader&);
template Reading Translate<GameOverNotification>(ByteReader&);
template Reading Translate<NewRoundNotification>(ByteReader&);
// A different function from the readers of `classic::JoinGameAnswer` and
// `alltrump::JoinGameAnswer`. The qualifier decides whose fields are read.
template Reading Translate<coinche::JoinGameAnswer>(ByteReader&);
template Reading Translate<DistributeCards>(ByteReader&);
template Reading Translate<AskForContractRequest>(ByteReader&);
template Reading Translate<AskForContractOrCoincheRequest>(ByteReader&);
template Reading Translate<AskForCoincheRequest>(ByteReader&);
template Reading Translate<AskForSurcoincheRequest>(ByteReader&);
template Reading Translate<coinche::PlayerSelectedContractNotification>(ByteReader&);
template Reading Translate<PassedNotification>(ByteReader&);
template Reading Translate<CoincheNotification>(ByteReader&);
template Reading Translate<SurcoincheNotification>(ByteReader&);
template Reading Translate<coinche::SelectedContractNotification>(ByteReader&);
// Three readers for a group of four: `alltrump::SelectContract` goes to the server, so `Translate`
// would not compile for it.
template Reading Translate<alltrump::JoinGameAnswer>(ByteReader&);
template Reading Translate<alltrump::PlayerSelectedContractNotification>(ByteReader&);
template Reading Translate<alltrump::SelectedContractNotification>(ByteReader&);
template Reading Translate<AskForPlayCardOrDeclareRequest>(ByteReader&);
template Reading Translate<DeclarationNotification>(ByteReader&);
template Reading Translate<DeclarationSettlementNoDeclarationNotification>(ByteReader&);
template Reading Translate<DeclarationSettlementNotification>(ByteReader&);
template Reading Translate<DeclarationSettlementDrawNotification>(ByteReader&);
template Reading Translate<DeclarationSettlementCancelledNotification>(ByteReader&);
template Reading Translate<RoundOverWithDeclarationNotification>(ByteReader&);
template Reading Translate<UserMessageNotification>(ByteReader&);
template Reading Translate<PredefinedUserMessageNotification>(ByteReader&);
template Reading Translate<ChatUserIn>(ByteReader&);
template Reading Translate<StartChat>(ByteReader&);
template Reading Translate<UserBlockNotification>(ByteReader&);
template Reading Translate<ErrorServerMessage>(ByteReader&);
template Reading Translate<PingRequest>(ByteReader&);
template Reading Translate<LogOKResponse>(ByteReader&);
template Reading Translate<LogKOResponse>(ByteReader&);
template Reading Translate<JoinChannelOKResponse>(ByteReader&);
template Reading Translate<JoinChannelKOResponse>(ByteReader&);
template Reading Translate<ExitChannelOKResponse>(ByteReader&);
template Reading Translate<ExitChannelKOResponse>(ByteReader&);
template Reading Translate<ClientPongResponse>(ByteReader&);
template Reading Translate<StartGame>(ByteReader&);
template Reading Translate<StartingGame>(ByteReader&);
template Reading Translate<StartGameKO>(ByteReader&);
template Reading Translate<PlayerIn>(ByteReader&);
template Reading Translate<PlayerOut>(ByteReader&);
template Reading Translate<RoomStatus>(ByteReader&);
template Reading Translate<CanStartGameNotification>(ByteReader&);
template Reading Translate<CanStartGameDelayNotification>(ByteReader&);
template Reading Translate<WaitForPlayerNotification>(ByteReader&);
template Reading Translate<NewNpcNotification>(ByteReader&);
template Reading Translate<EndGameStatsNotification>(ByteReader&);
template Reading Translate<EndGameStatsErrorNotification>(ByteReader&);
template Reading Translate<UnlockAchievement>(ByteReader&);
template Reading Translate<RoomLatencyStatus>(ByteReader&);
template Reading Translate<PauseGame>(ByteReader&);
template Reading Translate<ResumeGame>(ByteReader&);
template Reading Translate<WaitForUser>(ByteReader&);
template Reading Translate<WaitForUserExpired>(ByteReader&);
template Reading Translate<KickUserNotification>(ByteReader&);
template Reading Translate<ResetGameNotification>(ByteReader&);
template Reading Translate<ResetGameKONotification>(ByteReader&);
template Reading Translate<IdleWarning>(ByteReader&);
template Reading Translate<IdleNotification>(ByteReader&);
template Reading Translate<IdleVoteUpdate>(ByteReader&);
template Reading Translate<IdleVoteResult>(ByteReader&);
template Reading Translate<UserBecomeIdle>(ByteReader&);
template Reading Translate<UserBecomeActive>(ByteReader&);
template Reading Translate<JoinPrivateRoomKOResponse>(ByteReader&);
template Reading Translate<JoinRoomKO>(ByteReader&);
template Reading Translate<ReJoinRoomKO>(ByteReader&);
// `Translate` sees no tag and cannot tell whether the payload belongs to its class. Choosing the
// right one among these five is up to the lookup by tag that comes before it.
template Reading Translate<GameRoomsConfigAnswer>(ByteReader&);
template Reading Translate<GameRoomsConfigAnswer2>(ByteReader&);
template Reading Translate<GameRoomsConfigAnswer3>(ByteReader&);
template Reading Translate<GameRoomsConfigAnswer4>(ByteReader&);
template Reading Translate<GameRoomsConfigAnswer5>(ByteReader&);
template Reading Translate<CreatePrivateGameRoomOK>(ByteReader&);
template Reading Translate<CreatePrivateGameRoomKO>(ByteReader&);
template Reading Translate<JoinGameRoomOK>(ByteReader&);
template Reading Translate<JoinGameRoomKO>(ByteReader&);
template Reading Translate<JoinPrivateGameRoomOK>(ByteReader&);
template Reading Translate<JoinPrivateGameRoomKO>(ByteReader&);
template Reading Translate<NoOnGoingGameAnswer>(ByteReader&);
template Reading Translate<YesOnGoingGameAnswer>(ByteReader&);
// An instantiation needs the complete class, so the header that defines a message has to be
// included above before its reader can be listed.
template Reading Translate<InviteFriendsToRoomOK>(ByteReader&);
template Reading Translate<InviteFriendsToRoomKO>(ByteReader&);
template Reading Translate<InviteUsersToRoomOK>(ByteReader&);
template Reading Translate<InviteUsersToRoomKO>(ByteReader&);
template Reading Translate<RoomInvitationNotification>(ByteReader&);
template Reading Translate<FriendsAndStatusAnswer>(ByteReader&);
template Reading Translate<FriendBecomeOnlineNotification>(ByteReader&);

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

/*
 * Gives each group of messages a type that names its readers and can register them.
 * `InitTranslator`, inherited from `ProtocolTranslator`, passes the group's enumerator to
 * `RegisterReaders`, which takes the readers from the catalog and puts them in the shared
 * dictionary under their tags. The constants in the translators play no part in registration, so
 * adding one here doesn't by itself enter a message in the dictionary. `InitTranslators` has to
 * run before the dictionary can be relied on to find these readers.
 */
#pragma once

// The readers of what the server sends. Each group's translator names them and enters them in the dictionary.

#include "protocol/codec/message_dictionary.h"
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

/// The groups of messages that each have a class of tags and a translator.
enum class MessageGroup {
  // Each enumerator needs a translator below and a call in `InitTranslators`; without that call,
  // `InitTranslators` leaves the group's kinds out of the dictionary.
  Zedivi,
  Coinche,
  CoincheAllTrumpNoTrump,
  Declaration,
  Chat,
  Base,
  Connectivity,
  Game,
  Idle,
  // Easily confused with `LobbyGame`: the readers of this group are three refusals to join, while
  // that one has the room lists and the answers to creating and joining a room.
  GameServerLobby,
  LobbyGame,
  Relationship
};

/// Enters the group's readers in the `MessageDictionary`. A tag that has a reader keeps it.
void RegisterReaders(MessageGroup group);

/// The reader of a kind that the server sends: a new message, its fields read from the payload. The dictionary holds
/// this one, and the kind's translator names it. It is defined beside the messages' forms, in messages/catalog.cpp,
/// and instantiated there once for each kind that the server sends.
template <class Message>
std::shared_ptr<IFromServerMessage> Translate(ByteReader& payload);

// The group is a template argument, so each translator gets its own `InitTranslator` and none
// needs an instance or state. A translator that named the wrong enumerator would register another
// group's readers and leave its own out.
template <MessageGroup kGroup>
struct ProtocolTranslator {
  using Reader = ProtocolMessageDelegate;
  // For example, `RelationshipProtocolTranslator::InitTranslator()` becomes
  // `RegisterReaders(MessageGroup::Relationship)`. Calling it again has no further effect, since
  // tags already entered are kept.
  static void InitTranslator() { RegisterReaders(kGroup); }
};

// Covers the sixteen messages that come from the server under `ZediviProtocol`; its other three
// tags, `ACCEPT_TRUMP`, `SELECT_TRUMP` and `PLAY_CARD`, are the client's and have no reader. The
// other variants share these messages for play and scoring, so they depend on this group as well
// as on their own.
struct ZediviProtocolTranslator : ProtocolTranslator<MessageGroup::Zedivi> {
  // The namespace matters: `coinche` and `alltrump` each have a `JoinGameAnswer` too, named by
  // their own translators.
  static constexpr Reader TranslateJoinGameAnswer = Translate<classic::JoinGameAnswer>;
  // The deal comes in two parts, five cards with the turned card and then the rest, so a hand is
  // complete only after the second message.
  static constexpr Reader TranslateDistributeCards1 = Translate<DistributeCards1>;
  static constexpr Reader TranslateDistributeCards2 = Translate<DistributeCards2>;
  static constexpr Reader TranslateUpdateOpenPlayerNotification = Translate<UpdateOpenPlayerNotification>;
  // Called a request, but the server sends it: it asks a seat to speak, and the client's side of
  // the exchange is `AcceptTrump`.
  static constexpr Reader TranslateAskForTrumpRequest = Translate<AskForTrumpRequest>;
  static constexpr Reader TranslateAcceptedTrumpNotification = Translate<AcceptedTrumpNotification>;
  static constexpr Reader TranslateAskForSelectTrumpRequest = Translate<AskForSelectTrumpRequest>;
  static constexpr Reader TranslateSelectedTrumpNotification = Translate<SelectedTrumpNotification>;
  static constexpr Reader TranslateAskForPlayCardRequest = Translate<AskForPlayCardRequest>;
  static constexpr Reader TranslatePlayedCardNotification = Translate<PlayedCardNotification>;
  static constexpr Reader TranslateTrickOverNotification = Translate<TrickOverNotification>;
  static constexpr Reader TranslateRoundOverNotification = Translate<RoundOverNotification>;
  static constexpr Reader TranslateZediviNotification = Translate<ZediviNotification>;
  static constexpr Reader TranslateRezediviNotification = Translate<RezediviNotification>;
  static constexpr Reader TranslateGameOverNotification = Translate<GameOverNotification>;
  static constexpr Reader TranslateNewRoundNotification = Translate<NewRoundNotification>;
};

// Names the join answer, a deal in one message, and the bidding of contracts. It has no reader for
// a played card or a finished trick; those are in `ZediviProtocolTranslator`.
struct CoincheProtocolTranslator : ProtocolTranslator<MessageGroup::Coinche> {
  static constexpr Reader TranslateJoinGameAnswer = Translate<coinche::JoinGameAnswer>;
  static constexpr Reader TranslateDistributeCards = Translate<DistributeCards>;
  static constexpr Reader TranslateAskForContractRequest = Translate<AskForContractRequest>;
  static constexpr Reader TranslateAskForContractOrCoincheRequest = Translate<AskForContractOrCoincheRequest>;
  static constexpr Reader TranslateAskForCoincheRequest = Translate<AskForCoincheRequest>;
  static constexpr Reader TranslateAskForSurcoincheRequest = Translate<AskForSurcoincheRequest>;
  // `alltrump` has a type of the same name, as it does for `SelectedContractNotification`. The
  // qualifier picks the type, and with it the reader.
  static constexpr Reader TranslatePlayerSelectedContractNotification =
      Translate<coinche::PlayerSelectedContractNotification>;
  static constexpr Reader TranslatePassedNotification = Translate<PassedNotification>;
  static constexpr Reader TranslateCoincheNotification = Translate<CoincheNotification>;
  static constexpr Reader TranslateSurcoincheNotification = Translate<SurcoincheNotification>;
  static constexpr Reader TranslateSelectedContractNotification = Translate<coinche::SelectedContractNotification>;
};

// Names only three readers, each for a message that the Coinche group also has under the same
// name. The readers for `DistributeCards`, passes and coinche calls are in that group alone.
struct CoincheAllTrumpNoTrumpProtocolTranslator : ProtocolTranslator<MessageGroup::CoincheAllTrumpNoTrump> {
  static constexpr Reader TranslateJoinGameAnswer = Translate<alltrump::JoinGameAnswer>;
  static constexpr Reader TranslatePlayerSelectedContractNotification =
      Translate<alltrump::PlayerSelectedContractNotification>;
  static constexpr Reader TranslateSelectedContractNotification = Translate<alltrump::SelectedContractNotification>;
};

// `AskForPlayCardOrDeclareRequest` and `RoundOverWithDeclarationNotification` are types apart from
// the plain `AskForPlayCardRequest` and `RoundOverNotification` of the Zedivi group, so a change
// to how one is handled may be needed for the other.
struct DeclarationProtocolTranslator : ProtocolTranslator<MessageGroup::Declaration> {
  static constexpr Reader TranslateAskForPlayCardOrDeclareRequest = Translate<AskForPlayCardOrDeclareRequest>;
  static constexpr Reader TranslateDeclarationNotification = Translate<DeclarationNotification>;
  // The outcome of a settlement is told by the type of the message, one of four, so a handler for
  // one covers none of the other three.
  static constexpr Reader TranslateDeclarationSettlementNoDeclarationNotification =
      Translate<DeclarationSettlementNoDeclarationNotification>;
  static constexpr Reader TranslateDeclarationSettlementNotification = Translate<DeclarationSettlementNotification>;
  static constexpr Reader TranslateDeclarationSettlementDrawNotification =
      Translate<DeclarationSettlementDrawNotification>;
  static constexpr Reader TranslateDeclarationSettlementCancelledNotification =
      Translate<DeclarationSettlementCancelledNotification>;
  static constexpr Reader TranslateRoundOverWithDeclarationNotification =
      Translate<RoundOverWithDeclarationNotification>;
};

// `StartChat` and `ChatUserIn` lack the `Notification` ending but arrive from the server like the
// other three.
struct ChatProtocolTranslator : ProtocolTranslator<MessageGroup::Chat> {
  static constexpr Reader TranslateUserMessageNotification = Translate<UserMessageNotification>;
  static constexpr Reader TranslatePredefinedUserMessageNotification = Translate<PredefinedUserMessageNotification>;
  static constexpr Reader TranslateChatUserIn = Translate<ChatUserIn>;
  static constexpr Reader TranslateStartChat = Translate<StartChat>;
  static constexpr Reader TranslateUserBlockNotification = Translate<UserBlockNotification>;
};

struct BaseProtocolTranslator : ProtocolTranslator<MessageGroup::Base> {
  static constexpr Reader TranslateErrorServerMessage = Translate<ErrorServerMessage>;
};

// `PingRequest` and `ClientPongResponse` are both read from the server, so neither is something
// the client sends. Logging in, joining a channel and leaving one each have an OK type and a KO
// type.
struct ConnectivityProtocolTranslator : ProtocolTranslator<MessageGroup::Connectivity> {
  static constexpr Reader TranslatePingRequest = Translate<PingRequest>;
  static constexpr Reader TranslateLogOKResponse = Translate<LogOKResponse>;
  static constexpr Reader TranslateLogKOResponse = Translate<LogKOResponse>;
  static constexpr Reader TranslateJoinChannelOKResponse = Translate<JoinChannelOKResponse>;
  static constexpr Reader TranslateJoinChannelKOResponse = Translate<JoinChannelKOResponse>;
  static constexpr Reader TranslateExitChannelOKResponse = Translate<ExitChannelOKResponse>;
  static constexpr Reader TranslateExitChannelKOResponse = Translate<ExitChannelKOResponse>;
  static constexpr Reader TranslateClientPongResponse = Translate<ClientPongResponse>;
};

// Names that read like commands, such as `StartGame`, `PauseGame` and `WaitForUser`, are still
// messages from the server; a client's own message would have no reader here.
struct GameProtocolTranslator : ProtocolTranslator<MessageGroup::Game> {
  static constexpr Reader TranslateStartGame = Translate<StartGame>;
  static constexpr Reader TranslateStartingGame = Translate<StartingGame>;
  static constexpr Reader TranslateStartGameKO = Translate<StartGameKO>;
  static constexpr Reader TranslatePlayerIn = Translate<PlayerIn>;
  static constexpr Reader TranslatePlayerOut = Translate<PlayerOut>;
  static constexpr Reader TranslateRoomStatus = Translate<RoomStatus>;
  static constexpr Reader TranslateCanStartGameNotification = Translate<CanStartGameNotification>;
  static constexpr Reader TranslateCanStartGameDelayNotification = Translate<CanStartGameDelayNotification>;
  static constexpr Reader TranslateWaitForPlayerNotification = Translate<WaitForPlayerNotification>;
  static constexpr Reader TranslateNewNpcNotification = Translate<NewNpcNotification>;
  static constexpr Reader TranslateEndGameStatsNotification = Translate<EndGameStatsNotification>;
  static constexpr Reader TranslateEndGameStatsErrorNotification = Translate<EndGameStatsErrorNotification>;
  static constexpr Reader TranslateUnlockAchievement = Translate<UnlockAchievement>;
  static constexpr Reader TranslateRoomLatencyStatus = Translate<RoomLatencyStatus>;
  static constexpr Reader TranslatePauseGame = Translate<PauseGame>;
  static constexpr Reader TranslateResumeGame = Translate<ResumeGame>;
  static constexpr Reader TranslateWaitForUser = Translate<WaitForUser>;
  static constexpr Reader TranslateWaitForUserExpired = Translate<WaitForUserExpired>;
  static constexpr Reader TranslateKickUserNotification = Translate<KickUserNotification>;
  static constexpr Reader TranslateResetGameNotification = Translate<ResetGameNotification>;
  static constexpr Reader TranslateResetGameKONotification = Translate<ResetGameKONotification>;
};

// `IdleNotification` and `UserBecomeIdle` are separate types with separate readers, despite their
// close names.
struct IdleProtocolTranslator : ProtocolTranslator<MessageGroup::Idle> {
  static constexpr Reader TranslateIdleWarning = Translate<IdleWarning>;
  static constexpr Reader TranslateIdleNotification = Translate<IdleNotification>;
  static constexpr Reader TranslateIdleVoteUpdate = Translate<IdleVoteUpdate>;
  static constexpr Reader TranslateIdleVoteResult = Translate<IdleVoteResult>;
  static constexpr Reader TranslateUserBecomeIdle = Translate<UserBecomeIdle>;
  static constexpr Reader TranslateUserBecomeActive = Translate<UserBecomeActive>;
};

// Mind the close names: `JoinRoomKO` and `JoinPrivateRoomKOResponse` belong here, `JoinGameRoomKO`
// and `JoinPrivateGameRoomKO` to `LobbyGameProtocolTranslator`.
struct GameServerLobbyProtocolTranslator : ProtocolTranslator<MessageGroup::GameServerLobby> {
  static constexpr Reader TranslateJoinPrivateRoomKOResponse = Translate<JoinPrivateRoomKOResponse>;
  static constexpr Reader TranslateJoinRoomKO = Translate<JoinRoomKO>;
  static constexpr Reader TranslateReJoinRoomKO = Translate<ReJoinRoomKO>;
};

struct LobbyGameProtocolTranslator : ProtocolTranslator<MessageGroup::LobbyGame> {
  // All five generations of the room list have a reader although the client asks only for the
  // fifth, and each is a type of its own, so handling one doesn't handle the rest.
  static constexpr Reader TranslateGameRoomsConfigAnswer = Translate<GameRoomsConfigAnswer>;
  static constexpr Reader TranslateGameRoomsConfigAnswer2 = Translate<GameRoomsConfigAnswer2>;
  static constexpr Reader TranslateGameRoomsConfigAnswer3 = Translate<GameRoomsConfigAnswer3>;
  static constexpr Reader TranslateGameRoomsConfigAnswer4 = Translate<GameRoomsConfigAnswer4>;
  static constexpr Reader TranslateGameRoomsConfigAnswer5 = Translate<GameRoomsConfigAnswer5>;
  static constexpr Reader TranslateCreatePrivateGameRoomOK = Translate<CreatePrivateGameRoomOK>;
  static constexpr Reader TranslateCreatePrivateGameRoomKO = Translate<CreatePrivateGameRoomKO>;
  static constexpr Reader TranslateJoinGameRoomOK = Translate<JoinGameRoomOK>;
  static constexpr Reader TranslateJoinGameRoomKO = Translate<JoinGameRoomKO>;
  static constexpr Reader TranslateJoinPrivateGameRoomOK = Translate<JoinPrivateGameRoomOK>;
  static constexpr Reader TranslateJoinPrivateGameRoomKO = Translate<JoinPrivateGameRoomKO>;
  // Yes and no are two message types and not one with a flag, so a caller has to be ready for
  // either.
  static constexpr Reader TranslateNoOnGoingGameAnswer = Translate<NoOnGoingGameAnswer>;
  static constexpr Reader TranslateYesOnGoingGameAnswer = Translate<YesOnGoingGameAnswer>;
};

// Seven readers for eleven tags: the two invitations, `FriendsAndStatusRequest` and
// `FriendListUpdatedNotification` go to the server. The last is easy to mistake for an incoming
// message by its name.
struct RelationshipProtocolTranslator : ProtocolTranslator<MessageGroup::Relationship> {
  static constexpr Reader TranslateInviteFriendsToRoomOK = Translate<InviteFriendsToRoomOK>;
  static constexpr Reader TranslateInviteFriendsToRoomKO = Translate<InviteFriendsToRoomKO>;
  static constexpr Reader TranslateInviteUsersToRoomOK = Translate<InviteUsersToRoomOK>;
  static constexpr Reader TranslateInviteUsersToRoomKO = Translate<InviteUsersToRoomKO>;
  static constexpr Reader TranslateRoomInvitationNotification = Translate<RoomInvitationNotification>;
  static constexpr Reader TranslateFriendsAndStatusAnswer = Translate<FriendsAndStatusAnswer>;
  static constexpr Reader TranslateFriendBecomeOnlineNotification = Translate<FriendBecomeOnlineNotification>;
};

/// Runs all twelve, in the order above.
void InitTranslators();

}  // namespace zedivi::protocol

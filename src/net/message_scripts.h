#pragma once

// Short names for the handler bases, dispatchers and events of some messages. Any other uses the templates directly.

#include "net/dispatcher_scripts.h"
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

namespace zedivi::net {

using ALogOKResponseHandlerScript = MessageHandlerScript<protocol::LogOKResponse>;
using LogOKResponseDispatcherScript = MessageDispatcherScript<protocol::LogOKResponse>;
using LogOKResponseMessageHandledEvent = Event<protocol::LogOKResponse>;
using APlayerInHandlerScript = MessageHandlerScript<protocol::PlayerIn>;
using PlayerInDispatcherScript = MessageDispatcherScript<protocol::PlayerIn>;
using PlayerInMessageHandledEvent = Event<protocol::PlayerIn>;
using AEndGameStatsNotificationHandlerScript = MessageHandlerScript<protocol::EndGameStatsNotification>;
using EndGameStatsNotificationDispatcherScript = MessageDispatcherScript<protocol::EndGameStatsNotification>;
using EndGameStatsNotificationMessageHandledEvent = Event<protocol::EndGameStatsNotification>;
using AEndGameStatsErrorNotificationHandlerScript = MessageHandlerScript<protocol::EndGameStatsErrorNotification>;
using EndGameStatsErrorNotificationDispatcherScript = MessageDispatcherScript<protocol::EndGameStatsErrorNotification>;
using EndGameStatsErrorNotificationMessageHandledEvent = Event<protocol::EndGameStatsErrorNotification>;
using APlayedCardNotificationHandlerScript = MessageHandlerScript<protocol::PlayedCardNotification>;
using PlayedCardNotificationDispatcherScript = MessageDispatcherScript<protocol::PlayedCardNotification>;
using PlayedCardNotificationMessageHandledEvent = Event<protocol::PlayedCardNotification>;
using ADeclarationSettlementNotificationHandlerScript =
    MessageHandlerScript<protocol::DeclarationSettlementNotification>;
using DeclarationSettlementNotificationDispatcherScript =
    MessageDispatcherScript<protocol::DeclarationSettlementNotification>;
using DeclarationSettlementNotificationMessageHandledEvent = Event<protocol::DeclarationSettlementNotification>;
using AGameRoomsConfigAnswer5HandlerScript = MessageHandlerScript<protocol::GameRoomsConfigAnswer5>;
using GameRoomsConfigAnswer5DispatcherScript = MessageDispatcherScript<protocol::GameRoomsConfigAnswer5>;
using GameRoomsConfigAnswer5MessageHandledEvent = Event<protocol::GameRoomsConfigAnswer5>;
using AJoinPrivateRoomKOResponseHandlerScript = MessageHandlerScript<protocol::JoinPrivateRoomKOResponse>;
using JoinPrivateRoomKOResponseDispatcherScript = MessageDispatcherScript<protocol::JoinPrivateRoomKOResponse>;
using JoinPrivateRoomKOResponseMessageHandledEvent = Event<protocol::JoinPrivateRoomKOResponse>;
using AJoinRoomKOHandlerScript = MessageHandlerScript<protocol::JoinRoomKO>;
using JoinRoomKODispatcherScript = MessageDispatcherScript<protocol::JoinRoomKO>;
using JoinRoomKOMessageHandledEvent = Event<protocol::JoinRoomKO>;
using AReJoinRoomKOHandlerScript = MessageHandlerScript<protocol::ReJoinRoomKO>;
using ReJoinRoomKODispatcherScript = MessageDispatcherScript<protocol::ReJoinRoomKO>;
using ReJoinRoomKOMessageHandledEvent = Event<protocol::ReJoinRoomKO>;
using AFriendsAndStatusAnswerHandlerScript = MessageHandlerScript<protocol::FriendsAndStatusAnswer>;
using AFriendBecomeOnlineNotificationHandlerScript = MessageHandlerScript<protocol::FriendBecomeOnlineNotification>;
using AUserMessageNotificationHandlerScript = MessageHandlerScript<protocol::UserMessageNotification>;
using APredefinedUserMessageNotificationHandlerScript =
    MessageHandlerScript<protocol::PredefinedUserMessageNotification>;
using AStartChatHandlerScript = MessageHandlerScript<protocol::StartChat>;
using AIdleWarningHandlerScript = MessageHandlerScript<protocol::IdleWarning>;
using AIdleNotificationHandlerScript = MessageHandlerScript<protocol::IdleNotification>;
using AIdleVoteUpdateHandlerScript = MessageHandlerScript<protocol::IdleVoteUpdate>;
using AIdleVoteResultHandlerScript = MessageHandlerScript<protocol::IdleVoteResult>;
using AUserBecomeIdleHandlerScript = MessageHandlerScript<protocol::UserBecomeIdle>;
using AUserBecomeActiveHandlerScript = MessageHandlerScript<protocol::UserBecomeActive>;

namespace classic {
using AJoinGameAnswerHandlerScript = MessageHandlerScript<protocol::classic::JoinGameAnswer>;
using JoinGameAnswerDispatcherScript = MessageDispatcherScript<protocol::classic::JoinGameAnswer>;
}  // namespace classic

namespace coinche {
using AJoinGameAnswerHandlerScript = MessageHandlerScript<protocol::coinche::JoinGameAnswer>;
using JoinGameAnswerDispatcherScript = MessageDispatcherScript<protocol::coinche::JoinGameAnswer>;
using APlayerSelectedContractNotificationHandlerScript =
    MessageHandlerScript<protocol::coinche::PlayerSelectedContractNotification>;
using PlayerSelectedContractNotificationDispatcherScript =
    MessageDispatcherScript<protocol::coinche::PlayerSelectedContractNotification>;
using ASelectedContractNotificationHandlerScript =
    MessageHandlerScript<protocol::coinche::SelectedContractNotification>;
using SelectedContractNotificationDispatcherScript =
    MessageDispatcherScript<protocol::coinche::SelectedContractNotification>;
using SelectedContractNotificationMessageHandledEvent = Event<protocol::coinche::SelectedContractNotification>;
}  // namespace coinche

namespace alltrump {
using AJoinGameAnswerHandlerScript = MessageHandlerScript<protocol::alltrump::JoinGameAnswer>;
using JoinGameAnswerDispatcherScript = MessageDispatcherScript<protocol::alltrump::JoinGameAnswer>;
using APlayerSelectedContractNotificationHandlerScript =
    MessageHandlerScript<protocol::alltrump::PlayerSelectedContractNotification>;
using PlayerSelectedContractNotificationDispatcherScript =
    MessageDispatcherScript<protocol::alltrump::PlayerSelectedContractNotification>;
using ASelectedContractNotificationHandlerScript =
    MessageHandlerScript<protocol::alltrump::SelectedContractNotification>;
using SelectedContractNotificationDispatcherScript =
    MessageDispatcherScript<protocol::alltrump::SelectedContractNotification>;
using SelectedContractNotificationMessageHandledEvent = Event<protocol::alltrump::SelectedContractNotification>;
}  // namespace alltrump

}  // namespace zedivi::net

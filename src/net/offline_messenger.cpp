/*
 * Plays the server inside the client. A request is announced on `MessageTraffic` and passed to
 * `GenerateResponse`, which appends its answers to `messagesToProcess`. They reach handlers
 * through later `CheckMessages` calls, just as messages from a real connection would. The lobby
 * version picks its answer by the type of the request.
 */
#include "net/offline_messenger.h"

#include "engine/core/log.h"
#include "protocol/messages/common.h"
#include "protocol/messages/lobby.h"
#include "protocol/model/game_type.h"

namespace zedivi::net {

using namespace protocol;

void OfflineMessengerSO::OnEnable() {
  Trace("OnEnable");
  // This runs from the base constructor, where virtual calls stop at this class, so a derived
  // `Disconnect` would not be reached.
  Disconnect();
}

void OfflineMessengerSO::OnDisable() {
  Trace("OnDisable");
  Disconnect();
}

void OfflineMessengerSO::Connect() {
  Trace("HandleConnectionSucceed");
  // There is nothing to wait for, so success is queued at once, without the `CONNECT` step of a
  // real connection. Handlers hear it at a later `CheckMessages`.
  localMessagesToProcess.push_back(LocalMessageID::CONNECTED);
}

// Leaves both queues as they are, so answers already queued are still handed out.
void OfflineMessengerSO::Disconnect() { Trace("Ignore HandleDisconnection"); }

void OfflineMessengerSO::SendRequest(ToServerPtr message) {
  if (kDebugBuild) Trace("Faking sending message : " + message->ToString());
  // Listeners see the request before its answer exists.
  MessageTraffic().Invoke(*message);
  GenerateResponse(*message);
}

void OfflineMessengerSO::HandleMessage(const IFromServerMessage& message) {
  if (kDebugBuild) Trace("HandleMessage message : " + message.ToString());
  QueuedMessenger::HandleMessage(message);
}

void OfflineMessengerSO::HandleLocalMessage(LocalMessageID id) {
  Trace(fmt::format("HandleLocalMessage message : {}", NameOf(id)));
  QueuedMessenger::HandleLocalMessage(id);
}

void OfflineMessengerSO::Warn(std::string_view text) const { LogWarning("{} : {}", name, text); }

void OfflineMessengerSO::WarnNotHandled(const IFromServerMessage& message) const {
  Warn("Message not handled : " + message.ToString());
}

void OfflineMessengerSO::WarnNoList(std::string_view unregistration, bool /*local*/) const {
  Warn(fmt::format("{} but no key wasn't found ! ", unregistration));
}

void OfflineMessengerSO::Trace(std::string_view text) const { LogDebug("{} : {}", name, text); }

void OfflineLobbyMessengerSO::GenerateResponse(const IToServerMessage& message) {
  constexpr int64_t kLobbyChannel = 1;
  const auto room = [this](int32_t id, const GameType* type, const char* pointsKey) {
    GameRoomConfig5 result;
    result.RoomConfigId = id;
    result.GameType = type;
    // Read at each request, so a changed setting shows in the next answer.
    result.MinPointsToWinGame = config->GetInt(pointsKey);
    return result;
  };

  if (message.As<LoginRequest>()) {
    messagesToProcess.push_back(MakeMessage<LogOKResponse>());
  } else if (const auto* join = message.As<JoinChannelRequest>()) {
    // The answer repeats the requested name, so any channel can be joined.
    messagesToProcess.push_back(MakeMessage<JoinChannelOKResponse>(join->Name, 0));
  } else if (message.As<GameRoomsConfigRequest5>()) {
    messagesToProcess.push_back(MakeMessageOn<GameRoomsConfigAnswer5>(
        kLobbyChannel, std::vector{room(1, GameType::ZediviClassic, "OfflineZediviPoints"),
                                   room(2, GameType::ZediviCoinche, "OfflineCoinchePoints")}));
  } else if (message.As<JoinGameRoomRequest>()) {
    messagesToProcess.push_back(MakeMessageOn<JoinGameRoomOK>(kLobbyChannel));
  } else if (message.As<AskForOnGoingGame>()) {
    messagesToProcess.push_back(MakeMessageOn<NoOnGoingGameAnswer>(kLobbyChannel));
  } else {
    // A request of another type gets no answer, so a caller that waits for one would wait on.
    Trace("message was not fake sent : " + message.ToString());
  }
}

}  // namespace zedivi::net

/*
 * Converts each parsed lobby answer to JSON and publishes it to subscribers.
 */
#include "lobby/start/lobby_streams.h"

namespace zedivi::lobby {

void InitLobbyAnswerStream::SetInitLobbyAnswer(const lobby::InitLobby& answer) {
  subject_.OnNext(LobbyStartAnswer(JsonFields::Write(answer)));
}

}  // namespace zedivi::lobby

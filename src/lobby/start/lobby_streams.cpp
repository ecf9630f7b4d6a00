#include "lobby/start/lobby_streams.h"

namespace zedivi::lobby {

Observable<LobbyStartAnswer> LobbyStartAnswerStream::Describe() {
  return answers_->Map([](const InitLobby& answer) { return LobbyStartAnswer(JsonFields::Write(answer)); });
}

}  // namespace zedivi::lobby

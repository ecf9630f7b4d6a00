#pragma once

#include "engine/async/task.h"
#include "foundation/result/result.h"
#include "lobby/game_records.h"
#include "web/web_callback.h"

// The lobby's own calls: its start, the chips and the play count, the game's options, the last game's result and the
// operators' message.
namespace zedivi::lobby {

struct InitLobby;

struct ILobbyStartService {
  virtual ~ILobbyStartService() = default;
  virtual Task<Result<InitLobby>> InitializeLobby(CancellationToken cancellationToken) = 0;
  virtual Task<Result<int>> GetCurrentChipsAmount(CancellationToken cancellationToken) = 0;
  virtual Task<Result<GamePlayCountJson>> GetGamePlayCount(CancellationToken cancellationToken) = 0;
};

/// The options of the tables, the chat's phrases among them.
struct IGameOptionsService {
  virtual ~IGameOptionsService() = default;
  virtual Task<Result<GameOptions>> GetGameOptions(CancellationToken cancellationToken) = 0;
};

/// The last game's result, handed on as the finished request, which the pending result's screen reads.
struct IPendingGameResultService {
  virtual ~IPendingGameResultService() = default;
  virtual void GetPendingGameResult(web::RequestCallback callback) = 0;
};

/// Tells the server that the operators' message was shown. The callback hears whether the server says so too: false
/// for a failed call or an answer that is not a boolean.
struct IAdminMessageService {
  virtual ~IAdminMessageService() = default;
  virtual void UpdateAdminMessage(web::RequestCallback callback, int messageId) = 0;
};

}  // namespace zedivi::lobby

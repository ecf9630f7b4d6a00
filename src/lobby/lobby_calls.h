/*
 * Gathers several small service interfaces in one component over a single web client, so that a
 * caller depends only on the interface it needs. Calls that return a `Task` are awaited and can be
 * cancelled by their token, while those with a `RequestCallback` return at once and take no token.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "lobby/game_records.h"
#include "lobby/game_services.h"
#include "lobby/lobby_services.h"
#include "social/gift_services.h"
#include "web/client.h"

namespace zedivi::lobby {

// A declaration is enough to name the type in a return type; code that awaits `InitializeLobby`
// and reads its result needs the full definition.
struct InitLobby;

/// These web calls of the feature, in each scene that makes them, bound under the interfaces that they answer.
class LobbyCalls final
    : public Component,
      public Implements<ILobbyStartService, IGameOptionsService, IPendingGameResultService, IAdminMessageService,
                        social::IDiaryService, social::IDismissGameInviteService> {
 public:
  Task<Result<lobby::InitLobby>> InitializeLobby(CancellationToken cancellationToken) override;
  Task<Result<int>> GetCurrentChipsAmount(CancellationToken cancellationToken) override;
  Task<Result<lobby::GameOptions>> GetGameOptions(CancellationToken cancellationToken) override;
  Task<Result<lobby::GamePlayCountJson>> GetGamePlayCount(CancellationToken cancellationToken) override;
  void GetPendingGameResult(web::RequestCallback callback) override;
  void DismissGameInvite(web::RequestCallback callback, const std::string& missionID, int64_t missionType) override;
  void UpdateAdminMessage(web::RequestCallback callback, int messageId) override;
  void GetDiary(web::RequestCallback callback) override;
  void SetDiaryAsRead(web::RequestCallback callback, const std::vector<std::string>& notificationIds) override;

 private:
  Inject<web::WebClient> client_;
};

}  // namespace zedivi::lobby

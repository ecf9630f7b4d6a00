#pragma once

#include <string>

#include "engine/scene/component.h"
#include "lobby/game_records.h"
#include "lobby/start/missions.h"
#include "web/client.h"

namespace zedivi::lobby {

struct InitLobby;

/// These web calls of the feature, in each scene that makes them. `Webservice` answers with them.
class LobbyCalls final : public Component {
 public:
  Task<Result<lobby::InitLobby>> InitializeLobby(CancellationToken cancellationToken);
  Task<Result<int>> GetCurrentChipsAmount(CancellationToken cancellationToken);
  Task<Result<lobby::GameOptions>> GetGameOptions(CancellationToken cancellationToken);
  Task<Result<lobby::GamePlayCountJson>> GetGamePlayCount(CancellationToken cancellationToken);
  Task<Result<lobby::GameMissionsJson>> GetMissionContents(int count, CancellationToken cancellationToken);
  void GetPendingGameResult(web::RequestCallback callback);
  void DismissGameInvite(web::RequestCallback callback, const std::string& missionID, int64_t missionType);
  void UpdateAdminMessage(web::RequestCallback callback, int messageId);
  void GetDiary(web::RequestCallback callback);
  void SetDiaryAsRead(web::RequestCallback callback, const std::vector<std::string>& notificationIds);

 private:
  Inject<web::WebClient> client_;
};

}  // namespace zedivi::lobby

#pragma once

#include "localserver/game/game.h"
#include "localserver/model/base_model.h"
#include "net/offline_messenger.h"

namespace zedivi::localserver {

/// Stands where the online game messenger stands: it answers the login and the channels itself, and hands every game
/// request to the local game. It outlives scenes; the games do not (see `InstallLocalServers`).
class OfflineGameMessengerSO final : public net::OfflineMessengerSO {
 public:
  OfflineGameMessengerSO() : OfflineMessengerSO("OfflineGameMessenger") {}

  void InitNetwork() override;

  Ref<AGame> ZediviGame;
  Ref<AGameState> InitialZediviGameState;
  Ref<ABaseModel> ZediviModel;
  Ref<AGame> CoincheGame;
  Ref<AGameState> InitialCoincheGameState;
  Ref<ABaseModel> CoincheModel;

 private:
  void GenerateResponse(const protocol::IToServerMessage& message) override;
  void StartActiveGame();

  User localUser_;
  Ref<AGame> activeGame_;
};

/// The application's one.
OfflineGameMessengerSO& OfflineGameMessenger();

enum class Pacing {
  /// The game pauses, for ten seconds at most, until the table says that it has shown a trick, a contract or a round.
  WaitForTable,
  /// For a client that shows nothing: no pauses, and computer seats answer on the next frame.
  Unpaced,
};

/// Puts a Zedivi and a Coinche server behind the offline game messenger until `scene` ends, and clears what an earlier
/// game left in that messenger: its queues, its holds and the time scale. Call it before the network is started.
void InstallLocalServers(Lifetime& scene, Pacing pacing = Pacing::WaitForTable);

}  // namespace zedivi::localserver

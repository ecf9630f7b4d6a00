#pragma once

#include <optional>

#include "foundation/config/config_asset.h"
#include "localserver/game/game.h"
#include "localserver/model/base_model.h"
#include "protocol/model/game_type.h"

namespace zedivi::localserver {

/// All that a server needs from outside. The three must outlive it, and may serve several.
struct ServerServices {
  AMessageSender& messageSender;
  ATaskScheduler& taskScheduler;
  IRandomSource& random;
};

/// The game's eight robots. Each one's `AvatarId` names its portrait and its "BOT_NAME_" text.
std::vector<NpcUser> DefaultCharacters();

struct ServerSettings {
  /// Where the points to reach are read, whenever they are needed. It must outlive the server.
  AbstractConfigAsset* config = nullptr;
  /// At least as many as there will be seats to fill.
  std::vector<NpcUser> npcUsers = DefaultCharacters();
  AnswerDelays delays{};
  /// When set, the server waits, at most this long, for a `ReadyNotification` wherever the table sends one: after the
  /// fourth pass on the turned card, the Coinche contract, a trick's fourth card, and a round that is not the last.
  std::optional<Seconds> synchronizeTimeout{};
};

/// One table. `Start` it, let each human in through `Game().HandleUserIn`, then hand their requests to
/// `Game().HandleRequest`. It may be destroyed at any time outside its own calls.
class LocalServer {
 public:
  virtual ~LocalServer() = default;

  virtual AGame& Game() = 0;
  virtual AGameState& InitialState() = 0;
  virtual ABaseModel& Model() = 0;

  /// Empties the table, whatever was going on, and waits for players.
  void Start() {
    Model().Init();
    Game().Init(InitialState());
  }
};

/// A whole server: model, seats, computer players and the chain of states. Every variant but Coinche plays Zedivi.
std::unique_ptr<LocalServer> AssembleLocalServer(protocol::GameVariant variant, ServerServices services,
                                                 ServerSettings settings);

}  // namespace zedivi::localserver

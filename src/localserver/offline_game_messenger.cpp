/*
 * Stands in for the network in offline play: it answers lobby requests itself and passes other
 * requests to a server in the same process. InstallLocalServers builds one server per variant for
 * a scene and points the messenger at them. A JoinRoomRequest then picks one, empties its table
 * and lets the local user in. What the server sends comes back through the messenger's queue. The
 * scene owns the servers, and the messenger merely refers to them.
 */
#include "localserver/offline_game_messenger.h"

#include "engine/core/frame.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/config/setting_keys.h"
#include "foundation/session/persistent_data.h"
#include "localserver/local_server.h"
#include "protocol/messages/common.h"
#include "protocol/messages/game.h"
#include "protocol/messages/lobby.h"

namespace zedivi::localserver {

using protocol::GameVariant;
using protocol::MakeMessage;

namespace {

/// Queues the server's messages as if they had come in over the network.
class MessageSender final : public AMessageSender {
 public:
  explicit MessageSender(net::AbstractMessengerSO& messenger) : messenger_(messenger) {}

  void SendMessage(protocol::FromServerPtr message) override {
    if (!messenger_) return LogDebug("Messenger is not set !");
    messenger_->QueuedMessages().push_back(std::move(message));
  }

 private:
  Ref<net::AbstractMessengerSO> messenger_;
};

/// Waits in game time, so that computer seats hurry while the table works off a backlog.
/// The routines run on a runner that the template makes in the scene on first use, and again once that one has ended
/// with its scene; a routine ends with its runner.
class TaskScheduler final : public ATaskScheduler {
 public:
  void ScheduleTask(Routine routine) override {
    if (!runner) runner = &runnerTemplate();
    After(*runner, routine.wait, std::move(routine.step));
  }

  std::function<Lifetime&()> runnerTemplate;
  Ref<Lifetime> runner;
};

/// All that one game scene owns.
struct LocalServers {
  LocalServers(OfflineGameMessengerSO& messenger, Pacing pacing) : sender(messenger) {
    const auto assemble = [&](GameVariant variant) {
      ServerSettings settings{.config = messenger.config};
      if (pacing == Pacing::WaitForTable) {
        // This pacing keeps the default answer delays and adds the wait for the table; the other
        // branch has neither, so the server runs on without pause.
        settings.synchronizeTimeout = kDefaultSynchronizeTimeout;
      } else {
        settings.delays = {0s, 0s, 0s, 0s, 0s, 0s};
      }
      return AssembleLocalServer(variant, {sender, scheduler, random}, std::move(settings));
    };
    zedivi = assemble(GameVariant::Zedivi);
    coinche = assemble(GameVariant::Coinche);
  }

  // Declared before the servers, which hold references to all three, so that they are built first
  // and destroyed last.
  MessageSender sender;
  TaskScheduler scheduler;
  RandomHelper random{RandomBits()};
  std::unique_ptr<LocalServer> zedivi, coinche;
};

}  // namespace

void OfflineGameMessengerSO::InitNetwork() {
  Connect();
  // A new User carries PlayerIndex 0, which AddPlayer treats as a request for that very seat,
  // taken or not.
  localUser_ = User(config->GetString(PersistentData::UidKey));
}

void OfflineGameMessengerSO::GenerateResponse(const protocol::IToServerMessage& message) {
  if (message.As<protocol::LoginRequest>()) {
    messagesToProcess.push_back(MakeMessage<protocol::LogOKResponse>());
  } else if (const auto* join = message.As<protocol::JoinChannelRequest>()) {
    messagesToProcess.push_back(MakeMessage<protocol::JoinChannelOKResponse>(join->Name, 0));
  } else if (message.As<protocol::JoinRoomRequest>()) {
    // Joining again empties the chosen table, so a game in progress there is lost.
    StartActiveGame();
    activeGame_->HandleUserIn(localUser_);
  } else if (message.As<protocol::ExitRequest>()) {
    localMessagesToProcess.push_back(net::LocalMessageID::DISCONNECT);
  } else if (activeGame_) {
    activeGame_->HandleRequest(message, localUser_);
  } else {
    LogWarning("Cannot forward message, no active game set.");
  }
}

void OfflineGameMessengerSO::StartActiveGame() {
  // Read at each join; any value but the Coinche id plays Zedivi.
  const bool coinche = config->GetInt(kOfflineGameRoomTypeKey) == protocol::GameType::VariantIdZediviCoinche;
  activeGame_ = coinche ? CoincheGame : ZediviGame;
  (coinche ? CoincheModel : ZediviModel)->Init();
  // Keeps the order of LocalServer::Start, so that the initial state finds an emptied model.
  activeGame_->Init(coinche ? *InitialCoincheGameState : *InitialZediviGameState);
}

OfflineGameMessengerSO& OfflineGameMessenger() { return Global<OfflineGameMessengerSO>(); }

void InstallLocalServers(Lifetime& scene, Pacing pacing) {
  OfflineGameMessengerSO& messenger = OfflineGameMessenger();
  messenger.FlushMessages();
  messenger.SetCanDequeue(0);
  // Answer delays run in game time, so a scale left over from before would change them.
  SetTimeScale(1);

  auto servers = std::make_unique<LocalServers>(messenger, pacing);
  // Set only after both servers are assembled, so assembling must not schedule anything: calling
  // the empty function would throw.
  servers->scheduler.runnerTemplate = [&scene]() -> Lifetime& {
    auto runner = std::make_unique<Lifetime>();
    Lifetime& made = *runner;
    // The scene owns the runner through this subscription, and the scheduler keeps only a
    // reference.
    scene.Hold(Subscription([runner = std::move(runner)]() mutable { runner.reset(); }));
    return made;
  };
  messenger.ZediviGame = servers->zedivi->Game();
  messenger.InitialZediviGameState = servers->zedivi->InitialState();
  messenger.ZediviModel = servers->zedivi->Model();
  messenger.CoincheGame = servers->coinche->Game();
  messenger.InitialCoincheGameState = servers->coinche->InitialState();
  messenger.CoincheModel = servers->coinche->Model();
  // Comes last because it moves the servers away, which leaves the pointer used above null.
  scene.Hold(Subscription([servers = std::move(servers)]() mutable { servers.reset(); }));
}

}  // namespace zedivi::localserver

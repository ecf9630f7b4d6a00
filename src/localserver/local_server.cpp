/*
 * Assembles a complete local server for either game: its seats, its model and the states that
 * drive it. The shared base owns the parts both games have and links the states around a deal,
 * while each derived server adds its own bidding states and links them in. The states point at one
 * another, so they live as members of the server and are linked once all of them exist. Which
 * pauses lie between them is fixed at construction by the settings.
 */
#include "localserver/local_server.h"

#include <list>

#include "localserver/ai/player_ai.h"
#include "localserver/game/bidding_states.h"
#include "localserver/game/play_states.h"
#include "localserver/game/player_index_filter.h"
#include "localserver/game/room_states.h"
#include "localserver/game/trump_states.h"
#include "localserver/model/models.h"
#include "localserver/seats/players.h"

namespace zedivi::localserver {

namespace {

/// What both games have: the seats, and the chain of states from the last bid round to the next deal.
template <class Parts>
class Server : public LocalServer {
 public:
  AGame& Game() override { return game_; }
  // The reset state leads back here as well, so one server can play game after game.
  AGameState& InitialState() override { return waiting_; }
  ABaseModel& Model() override { return model_; }

 protected:
  Server(ServerServices services, ServerSettings settings) : services_(services), settings_(std::move(settings)) {}

  // Called from the derived constructor's body, because `distribution` is a member of the derived
  // class and does not exist yet while this base is being built. Two links may get a pause: from
  // the last card to the trick end, and from a finished round to the next deal.
  void ChainAround(AGameState& distribution) {
    waiting_.FillingRoomState = &filling_;
    filling_.StartingState = &starting_;
    starting_.DistributionRoundState = &distribution;
    trick_.TrickEndState = OnceReady(trickEnd_);
    trickEnd_.StateIfStillHasTrick = &trick_;
    trickEnd_.StateIfHasNoMoreTrick = &gameOver_;
    gameOver_.NewRoundState = OnceReady(distribution);
    gameOver_.EndGameStatsState = &stats_;
    stats_.ResetGameState = &reset_;
    reset_.WaitingPlayerState = &waiting_;
  }

  /// The way into `next`: through a pause for the client, if this server makes them.
  AGameState* OnceReady(AGameState& next) {
    // What counts is whether a time-out is set, not its length: one of zero seconds still makes a
    // pause.
    if (!settings_.synchronizeTimeout) return &next;
    // A new pause for each link, since a pause has a single `NextState`. The list keeps earlier
    // pauses at their address as it grows, which the pointers handed out here rely on.
    SynchronizeState& pause = pauses_.emplace_back(services_.taskScheduler);
    pause.NextState = &next;
    pause.Timeout = *settings_.synchronizeTimeout;
    return &pause;
  }

  ServerServices services_;
  // Members are built in the order they are declared. The settings and services come first because
  // the initialisers below read them, and the factory, players, model and states follow in the
  // order in which they need one another.
  ServerSettings settings_;

  NpcPool npcPool_{settings_.npcUsers, services_.random};
  typename Parts::AI ai_{services_.random};
  typename Parts::Dispatcher dispatcher_;
  typename Parts::Factory factory_{dispatcher_, {services_.taskScheduler, settings_.delays}, ai_};
  typename Parts::List players_{factory_};
  typename Parts::Model model_{players_, services_.random};
  PlayerIndexFilter seatFilter_;
  GameImpl game_{services_.messageSender, {&seatFilter_}};

  // The config is dereferenced while the server is being built, so the settings must already hold
  // one. The state keeps a pointer to it and reads the target later.
  typename Parts::Waiting waiting_{model_, *settings_.config};
  typename Parts::Filling filling_{model_, npcPool_};
  StartingState starting_;
  typename Parts::Trick trick_{model_};
  typename Parts::TrickEnd trickEnd_{model_};
  typename Parts::GameOver gameOver_{model_, *settings_.config};
  typename Parts::Stats stats_{model_};
  typename Parts::Reset reset_{model_};
  std::list<SynchronizeState> pauses_;
};

// The types that `Server` puts together for the classic game. The names must match those it looks
// up in `Parts`.
struct ZediviParts {
  using AI = ZediviPlayerAI;
  using Dispatcher = ZediviPlayerDispatcher;
  using Factory = ZediviPlayerFactory;
  using List = ZediviPlayerList;
  using Model = ZediviModel;
  using Waiting = ZediviWaitingPlayerState;
  using Filling = ZediviFillingRoomState;
  using Trick = ZediviTrickState;
  using TrickEnd = ZediviTrickEndState;
  using GameOver = ZediviGameOverState;
  using Stats = ZediviEndGameStatsState;
  using Reset = ZediviResetGameState;
};

// Adds the two deals and the two trump rounds. An acceptance in the first round skips the second,
// and a second round without a taker goes back to the first deal.
class ZediviServer final : public Server<ZediviParts> {
 public:
  ZediviServer(ServerServices services, ServerSettings settings) : Server(services, std::move(settings)) {
    ChainAround(firstDeal_);
    firstDeal_.FirstTrumpRoundState = &firstRound_;
    firstRound_.SecondDistributionRoundState = &secondDeal_;
    // The third possible pause of this server, beside the two from `ChainAround`. The way back to
    // the first deal has none.
    firstRound_.SecondTrumpRoundState = OnceReady(secondRound_);
    secondRound_.SecondDistributionRoundState = &secondDeal_;
    secondRound_.FirstDistributionRoundState = &firstDeal_;
    secondDeal_.TrickState = &trick_;
  }

 private:
  // Declared before the two deals, which keep a reference to it. `model_` belongs to the base and
  // is therefore ready by now.
  ZediviCardDispenser dispenser_;
  FirstDistributionRoundState firstDeal_{model_, dispenser_};
  FirstTrumpRoundState firstRound_{model_};
  SecondTrumpRoundState secondRound_{model_};
  SecondDistributionRoundState secondDeal_{model_, dispenser_};
};

struct CoincheParts {
  using AI = CoinchePlayerAI;
  using Dispatcher = CoinchePlayerDispatcher;
  using Factory = CoinchePlayerFactory;
  using List = CoinchePlayerList;
  using Model = CoincheModel;
  using Waiting = CoincheWaitingPlayerState;
  using Filling = CoincheFillingRoomState;
  using Trick = CoincheTrickState;
  using TrickEnd = CoincheTrickEndState;
  using GameOver = CoincheGameOverState;
  using Stats = CoincheEndGameStatsState;
  using Reset = CoincheResetGameState;
};

// Puts the contract bidding between the deal and the tricks. The opening can lead back to the
// deal, to the overbidding or to the coinche, and the later bidding states meet in `selected_`.
class CoincheServer final : public Server<CoincheParts> {
 public:
  CoincheServer(ServerServices services, ServerSettings settings) : Server(services, std::move(settings)) {
    ChainAround(deal_);
    deal_.AskForContractState = &opening_;
    opening_.DistributionState = &deal_;
    opening_.AskForContractOrCoincheState = &overbid_;
    opening_.AskForCoincheState = &coinche_;
    // Points to itself, so the overbidding can be entered anew.
    overbid_.AskForContractOrCoinche = &overbid_;
    overbid_.AskForCoincheState = &coinche_;
    overbid_.AskForSurcoincheState = &surcoinche_;
    overbid_.ContractSelectedState = &selected_;
    coinche_.AskForSurcoincheState = &surcoinche_;
    coinche_.ContractSelectedState = &selected_;
    surcoinche_.ContractSelectedState = &selected_;
    // Concerns the first trick of a deal. Later tricks come from `trickEnd_`, which is linked to
    // `trick_` directly.
    selected_.TrickState = OnceReady(trick_);
  }

 private:
  CoincheCardDispenser dispenser_;
  DistributionRoundState deal_{model_, dispenser_};
  AskForContractState opening_{model_};
  AskForContractOrCoincheState overbid_{model_};
  AskForCoincheState coinche_{model_};
  AskForSurcoincheState surcoinche_{model_};
  ContractSelectedState selected_{model_};
};

}  // namespace

std::vector<NpcUser> DefaultCharacters() {
  std::vector<NpcUser> characters;
  for (const char* name : {"Marcel", "Odette", "Gaston", "Lucie", "Hector", "Margot", "Félix", "Suzon"}) {
    // The id follows from the place in the list: Marcel gets 1, with `npc1` and `bots/bot_1`, and
    // Suzon gets 8. Reordering the names therefore gives them other ids and pictures.
    const int id = static_cast<int>(characters.size()) + 1;
    characters.emplace_back("npc" + std::to_string(id), name, "bots/bot_" + std::to_string(id), id);
  }
  return characters;
}

// A variant other than Coinche gets the classic server. The states come back linked but none has
// been entered, so the game stands still until `Init` is called on it with the initial state.
std::unique_ptr<LocalServer> AssembleLocalServer(protocol::GameVariant variant, ServerServices services,
                                                 ServerSettings settings) {
  if (variant == protocol::GameVariant::Coinche) return std::make_unique<CoincheServer>(services, std::move(settings));
  return std::make_unique<ZediviServer>(services, std::move(settings));
}

}  // namespace zedivi::localserver

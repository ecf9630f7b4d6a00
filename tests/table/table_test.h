#pragma once

#include "game/game_streams.h"
#include "game/quit_game_provider.h"
#include "player/player.h"
#include "support/engine_test.h"
#include "table/cards/card_machines.h"
#include "table/cards/card_pool.h"
#include "table/cards/deck.h"
#include "table/cards/trick.h"
#include "table/score/last_trick.h"
#include "table/score/score_panel.h"
#include "table/score/top_menu.h"
#include "table/seats/player_panel.h"
#include "table/table_view.h"

namespace zedivi::table {

/// What the views ask of the game, for a player on seat 0.
struct FakeGame : Implements<protocol::IIsTrumpResolver, game::ILocalSeatIdFromSeatIdProvider,
                             game::IGameStartedProvider, game::IPlayerNameFromSeatProvider, game::IAllPlayerUidProvider,
                             game::IQuitGameProvider, game::ICardClickReceiver, game::IGameLogicScript> {
  bool IsTrump(int card) const override { return (card & 0xF0) == trump; }
  int GetLocalSeatId(int seatId) override { return seatId; }
  int GetGlobalIdFromLocalSeatId(int localSeatId) override { return localSeatId; }
  bool GameStarted() const override { return started; }
  std::string GetPlayerNameFromSeatId(int seatId) override { return fmt::format("Seat {}", seatId); }
  std::vector<std::string> AllPlayersUid() const override { return {}; }
  Result<game::SeatedPlayer, ArgumentOutOfRangeException> GetPlayerInfoFromSeatId(int seatId) const override {
    return Result<game::SeatedPlayer, ArgumentOutOfRangeException>::Ok({.npcId = npcIds.at(seatId)});
  }
  void UIQuitClicked() override {}
  void UIQuitClicked(bool) override {}
  void ShowUIConfirmQuitPopup() override {}
  bool IsGameEnded() const override { return false; }
  void SetIsGameEnded(bool) override {}
  void UICardClicked(int cardId) override { clicked.push_back(cardId); }
  const protocol::GameType* GetGameVariant() const override { return variant; }

  int trump = 0;
  const protocol::GameType* variant = protocol::GameType::ZediviCoinche;
  bool started = false;
  std::array<std::string, 4> npcIds{"1", "2", "3", "4"};
  std::vector<int> clicked;
};

/// The table's views with no game behind them. The test plays the handlers' part.
class TableTest : public EngineTest {
 protected:
  /// `more` adds to the scene, once the table is in it.
  explicit TableTest(Function<void(TableViews&)> more = {});

  /// Holds the messages and starts the deal, as a deal's handler does.
  void Deal(std::vector<int> cards, int turnedCard = 0);
  void Play(int seat, int card);
  /// Runs until the messages are free, and a while longer. Nothing may be released that was not held.
  void ExpectHoldsReleased();
  static int Holds();

  FakeGame game;
  drive::Player player{host};
  Ref<TableViews> views;

 private:
  void Build(Node& root);
};

}  // namespace zedivi::table

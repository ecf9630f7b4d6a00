/*
 * Keeps the table in step with the room around the game: who sits where, the preparation of a
 * start, the reset afterwards and the errors the server sends. The handlers mostly pass a message
 * on to the controller, to the start and end machines and to the popups, and publish arrivals and
 * departures for others. The local player's own arrival fixes the seat and team on which the other
 * handlers rely. StartingGame clears the table, StartGame marks the game as started, and that mark
 * decides what a departure does to a panel.
 */
#include "engine/core/log.h"
#include "foundation/session/const.h"
#include "foundation/sound/sound_manager_script.h"
#include "game/connection/connection_lost_checker.h"
#include "game/end_game_sm_script.h"
#include "game/handlers/handlers.h"
#include "game/handlers/table_handler.h"
#include "game/start_game_sm_script.h"
#include "game/views/card_views.h"
#include "game/views/popup_views.h"
#include "game/views/score_views.h"
#include "game/views/seat_views.h"
#include "protocol/messages/common.h"
#include "users/avatars/sprite_repositories.h"

namespace zedivi::game {
namespace {

using namespace protocol;

// Passed to the start machine when the message carries no delay of its own.
constexpr int kNoDelay = -1;

// Lists the players already in the room. Each gets a panel and one published item, so an empty
// room publishes nothing.
class RoomStatusMessageActionHandlerScript final : public TableHandler<RoomStatus, IRoomStatusPlayerInStream> {
  void HandleTypedMessage(const RoomStatus& message) override {
    for (const auto& player : message.Players) {
      gameModel->AddOrUpdatePlayerPanel(player.PlayerIndex, player.UserId, "", "");
      Publish(player.UserId);
    }
  }
};

class PlayerInMessageActionScript final : public TableHandler<PlayerIn, IPlayerInStream, IMessageStream<PlayerIn>> {
  void HandleTypedMessage(const PlayerIn& message) override {
    // The local seat is settled before the panel is filled and the streams publish, so subscribers
    // to the player's own arrival already find CurrentPlayerId set.
    if (message.Uid == gameModel->Uid) SeatLocalPlayer(message.PlayerIndex);
    gameModel->AddOrUpdatePlayerPanel(message.PlayerIndex, message.Uid, "", "");
    Publish(message.Uid);
    Publish(message);
  }

  // Gives the new seat to everything that depends on it: the controller, the end machine and the
  // score panel. The team is the seat's parity, so seats 1 and 3 are both team 1, the same rule by
  // which the end of a round finds the winners.
  void SeatLocalPlayer(int seatId) {
    gameModel->CurrentPlayerId = seatId;
    endGameSM_->SetSeatId(seatId);
    scorePanel_->SetCurrentPlayerTeam(seatId % 2);
    startGameSM_->OnPlayerIn();
    gameModel->ShowAllOtherPanelIfHiddeFaces(seatId);
  }

  Inject<StartGameSMScript> startGameSM_;
  Inject<EndGameSMScript> endGameSM_;
  Inject<IScorePanel> scorePanel_;
};

class PlayerOutMessageActionScript final : public TableHandler<PlayerOut, IPlayerOutStream, IMessageStream<PlayerOut>> {
  void HandleTypedMessage(const PlayerOut& message) override {
    for (const auto& panel : gameModel->PlayerPanelList) {
      // Once the game has started, the leaver's panel stays as it is; the departure is still
      // published below.
      if (gameModel->GameStarted() || panel->UserId() != message.Uid) continue;
      // With hidden faces the panel stays in view, masked; otherwise it disappears. The setting
      // comes from the answer to the join request.
      inGameRoomConfigScript_->HiddenFaces ? panel->SetMasked(true) : panel->Hide();
    }
    Publish(message.Uid);
    Publish(message);
  }

  Inject<IInGameRoomConfigScript> inGameRoomConfigScript_;
};

class NewNpcMessageActionScript final : public TableHandler<NewNpcNotification, IMessageStream<NewNpcNotification>> {
  void HandleTypedMessage(const NewNpcNotification& message) override {
    // An NPC has no user id to look up, so its avatar's id gives both the picture and, through the
    // repository, the name.
    gameModel->AddOrUpdatePlayerPanel(message.PlayerId, "", std::to_string(message.AvatarId),
                                      npcRepo_->GetNPCName(message.AvatarId));
    Publish(message);
  }

  Inject<users::NPCRepoScript> npcRepo_;
};

/// The table shows no latencies: this only keeps the message from being logged as unhandled.
class RoomLatencyStatusActionScript final : public TableHandler<RoomLatencyStatus> {
  void HandleTypedMessage(const RoomLatencyStatus&) override {}
};

// Common ground of the three messages that precede a start. Prepare informs the start machine,
// then resets the bets to the jackpot; the subclasses choose only the arguments and whether the
// bets are checked afterwards.
template <class Message>
class StartPreparationHandler : public TableHandler<Message> {
 protected:
  void Prepare(bool withDelay, int delay) {
    startGameSM_->OnCanStartGame(withDelay, delay);
    betsToJackpot_->Reset();
  }

 private:
  Inject<StartGameSMScript> startGameSM_;
  Inject<IBetsToJackpot> betsToJackpot_;
};

// Asks for a delay without giving its length, and does not check the bets, as players are still
// awaited.
class WaitForPlayerActionScript final : public StartPreparationHandler<WaitForPlayerNotification> {
  void HandleTypedMessage(const WaitForPlayerNotification&) override { Prepare(true, kNoDelay); }
};

class CanStartGameNotificationMessageActionHandlerScript final
    : public StartPreparationHandler<CanStartGameNotification> {
  void HandleTypedMessage(const CanStartGameNotification&) override {
    Prepare(false, kNoDelay);
    // Must follow Prepare, whose reset of the bets would otherwise come after the check.
    gameModel->CheckAllShowBet();
  }
};

class CanStartGameDelayNotificationMessageActionHandlerScript final
    : public StartPreparationHandler<CanStartGameDelayNotification> {
  void HandleTypedMessage(const CanStartGameDelayNotification& message) override {
    // A StartDelay of 5 reaches the start machine as (true, 5), where the message without a delay
    // gives (false, -1).
    Prepare(true, message.StartDelay);
    gameModel->CheckAllShowBet();
  }
};

// Clears what is left on the table before play: popups, notices, the deck and the jackpot. It does
// not set GameStarted, which is left to StartGame.
class StartingGameActionScript final : public TableHandler<StartingGame, IStartingGameStream> {
 public:
  Event<> ResetDeck;

 private:
  void HandleTypedMessage(const StartingGame&) override {
    gameModel->TrickCount = 0;
    gameModel->CloseCurrentPopup();
    startGamePopup_->Hide();
    // Cleared before ResetDeck, so its listeners run while dealing is not allowed.
    distributionFSM_->CanDeal = false;
    ResetDeck.Invoke();
    // Set to zero before the panel is shown, so an old jackpot does not appear.
    ScorePanel->SetJackpot(0);
    ScorePanel->Show();
    gameModel->CleanAllNotifs();
    Publish();
  }

  Inject<IStartPopup> startGamePopup_;
  Inject<IDealing> distributionFSM_;
  Inject<IScorePanel> ScorePanel;
};

class StartGameActionScript final : public TableHandler<StartGame, IStartGameStream> {
  void HandleTypedMessage(const StartGame&) override {
    gameModel->SetGameStarted(true);
    // No trump is in force until a deal or the bidding names one; this also removes the colour of
    // the game before.
    gameModel->TrumpColor = CardColor::ColorNoTrump->Value;
    gameModel->UpdateMaskedPlayers();
    endPopup_->Hide();
    gameModel->UpdatePlayingUser(kNoSeat);
    Publish();
  }

  Inject<IRoundPopup> endPopup_;
};

class ResetGameActionScript final : public TableHandler<ResetGameNotification> {
  void HandleTypedMessage(const ResetGameNotification&) override {
    endGameSM_->Reset();
    endPopup_->Hide();
    // The NPCs go before the masks are updated below, so the masks are worked out for the seats as
    // they are left.
    gameModel->CleanNPCs();
    soundManager_->RefreshMusic();
    gameModel->UpdateMaskedPlayers();
  }

  Inject<EndGameSMScript> endGameSM_;
  Inject<IRoundPopup> endPopup_;
  Inject<SoundManagerScript> soundManager_;
};

// Both refusals carry an ErrorCode and end in the controller's error handler, which also receives
// the controller to act on.
template <class Refusal>
class GameRefusalHandler final : public TableHandler<Refusal> {
  void HandleTypedMessage(const Refusal& message) override {
    this->gameModel->ErrorHandler->HandleError(message.ErrorCode, *this->gameModel);
  }
};

using StartGameKOActionScript = GameRefusalHandler<StartGameKO>;
using ResetGameKOActionScript = GameRefusalHandler<ResetGameKONotification>;

class EndGameStatsErrorActionHandlerScript final : public TableHandler<EndGameStatsErrorNotification> {
 public:
  // Set while the handlers are wired, and used without a check when the error arrives.
  Ref<ui::PopupConfig> EndGameErrorPopup;
  ui::PopupConfig::PopupConfigEvent OnEndGameError;

 private:
  void HandleTypedMessage(const EndGameStatsErrorNotification&) override { OnEndGameError.Invoke(*EndGameErrorPopup); }
};

// Sorts the server's errors by code: a lack of chips is only noted in the debug log, the end of a
// game while the app was in the background opens a popup, and any other code is logged as an
// error.
class ErrorServerMessageActionScript final : public TableHandler<ErrorServerMessage> {
 public:
  Ref<ui::PopupConfig> InBackgroundDisconnectedErrorPopup;
  // The first event fires when the notice arrives, the second when the player closes its popup.
  ui::PopupConfig::PopupConfigEvent InBackgroundDisconnectedError, InBackgroundDisconnectedPopupClosed;

 private:
  void HandleTypedMessage(const ErrorServerMessage& message) override {
    if (message.ErrorCode == Const::NotEnoughChips) return LogDebug("Not enough chips");
    if (message.ErrorCode != Const::AppInBackEndGame)
      return LogError("Error code {} not handled yet", message.ErrorCode);
    // However often the notice comes, its popup has a single close listener: the table is left once.
    InBackgroundDisconnectedErrorPopup->AddOnCloseFunction(
        *this, [this](ui::PopupConfig& popup) { InBackgroundDisconnectedPopupClosed.Invoke(popup); }, true);
    // Comes after the close listener is in place, so that closing the popup, however soon, is
    // noticed.
    InBackgroundDisconnectedError.Invoke(*InBackgroundDisconnectedErrorPopup);
  }
};

// Creates the two error popups and connects the events to what must react. It needs the
// controller's messenger and connection checker to be set already.
void AddErrorNotices(Node& node, GameLogicScript& game, ui::PopupManager& popups) {
  constexpr auto kError = ui::TypePopup::Error;
  auto& noStats = AddHandler<EndGameStatsErrorActionHandlerScript>(node, *game.messenger);
  noStats.EndGameErrorPopup = ui::AddNotice(node, "POPUP_END_GAME_ERROR_TITLE", "POPUP_END_GAME_ERROR_DESC", kError);
  noStats.OnEndGameError.Connect(popups, &ui::PopupManager::ShowPopup);

  auto& error = AddHandler<ErrorServerMessageActionScript>(node, *game.messenger);
  error.InBackgroundDisconnectedErrorPopup =
      ui::AddNotice(node, "POPUP_BACKGROUND_TITLE", "POPUP_BACKGROUND_DESC", kError);
  error.InBackgroundDisconnectedError.Connect(popups, &ui::PopupManager::ShowPopup);
  // The checker is told of the exit and stopped as soon as the notice arrives, not when the popup
  // is closed.
  error.InBackgroundDisconnectedError.Connect(*game.connectionChecker, &ConnectionLostCheckerScript::PlayerExit);
  error.InBackgroundDisconnectedError.Connect(*game.connectionChecker, &ConnectionLostCheckerScript::StopChecking);
  // Leaving the table waits for the player to close the popup. The lambda keeps the controller by
  // reference, so the controller has to live as long as this connection can fire.
  error.InBackgroundDisconnectedPopupClosed.Connect(game, [&game] {
    game.ResetWithoutSceneLoading();
    game.UIQuitClicked(true);
  });
}

}  // namespace

Event<>& AddRoomHandlers(Node& node, GameLogicScript& game, ui::PopupManager& popups) {
  AddHandlers<RoomStatusMessageActionHandlerScript, PlayerInMessageActionScript, PlayerOutMessageActionScript,
              NewNpcMessageActionScript, RoomLatencyStatusActionScript, WaitForPlayerActionScript,
              CanStartGameNotificationMessageActionHandlerScript,
              CanStartGameDelayNotificationMessageActionHandlerScript, StartGameActionScript, ResetGameActionScript,
              StartGameKOActionScript, ResetGameKOActionScript>(node, *game.messenger);

  // Added on its own to keep hold of its event, which belongs to the handler and is valid only
  // while the handler exists.
  auto& starting = AddHandler<StartingGameActionScript>(node, *game.messenger);
  AddErrorNotices(node, game, popups);
  return starting.ResetDeck;
}

}  // namespace zedivi::game

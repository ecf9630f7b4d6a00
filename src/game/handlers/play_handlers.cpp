/*
 * Follows a game from the naming of the first player through the deals, the tricks and the end of
 * each round to the end of the game. Each handler first brings the shared controller and the views
 * up to date; most then publish on their streams. The seat to play is set by the request to play
 * and cleared with kNoSeat once a card, a trick, a round or the game is done. Longer sequences,
 * such as the end of a trick or a round, run as routines that the controller supplies.
 */
#include "engine/core/random.h"
#include "engine/io/preferences.h"
#include "foundation/sound/sound_manager_script.h"
#include "game/end_game_sm_script.h"
#include "game/handlers/handlers.h"
#include "game/handlers/table_handler.h"
#include "game/numbers.h"
#include "game/setting_keys.h"
#include "game/views/bidding_views.h"
#include "game/views/card_views.h"
#include "game/views/popup_views.h"
#include "game/views/score_views.h"
#include "game/views/seat_views.h"
#include "protocol/messages/coinche.h"
#include "protocol/messages/declaration.h"

namespace zedivi::game {
namespace {

using namespace protocol;

constexpr Seconds kAnnouncementTime{2};

class UpdateOpenPlayerActionScript final : public TableHandler<UpdateOpenPlayerNotification> {
  void HandleTypedMessage(const UpdateOpenPlayerNotification& message) override {
    gameModel->CloseCurrentPopup();
    const int localSeatId = gameModel->GetLocalSeatId(message.PlayerId);
    contractHistory_->Reset();
    contract_->ResetCoinche();
    gameModel->CleanAllNotifs();
    // Without a local seat for the player, the clean-up above still stands, but the first player
    // and the dealer's token keep their previous values.
    if (localSeatId < 0) return;
    distributionFSM_->CurrentFirstPlayer = localSeatId;
    gameModel->ShowDealerToken(true, localSeatId);
  }

  Inject<IContractPanels> contract_;
  Inject<IContractHistory> contractHistory_;
  Inject<IDealing> distributionFSM_;
};

template <class Deal, class Stream>
class DealHandler : public TableHandler<Deal, Stream> {
 protected:
  /// The dealing machine holds the messages while it deals. The order of the cards is only that of the animation.
  void Fill(const Bytes& dealt) {
    std::vector<int> cards(dealt.begin(), dealt.end());
    std::mt19937_64 generator(RandomBits());
    RandomExtensions::Shuffle(generator, cards);
    // The cards are handed to the dealing machine before the caller starts or finishes the deal,
    // which then has something to deal.
    distributionFSM->FillCardsToDeal(std::move(cards));
    this->gameModel->SetCardsDealt();
    this->gameModel->UpdatePlayingUser(kNoSeat);
  }

  Inject<IDealing> distributionFSM;
};

// The first part of a deal in two parts. It clears the old cards and sets the trump before filling
// the machine, so the subscribers to its stream already find the new trump in the controller.
class DistributeCards1ActionScript final : public DealHandler<DistributeCards1, IDistributeCards1Stream> {
 public:
  Event<> ShowDeck;

 private:
  void HandleTypedMessage(const DistributeCards1& message) override {
    gameModel->ResetCards();
    gameModel->TrumpCardId = distributionFSM->TrumpCard = message.Trump;
    // The colour is cut out of the card's own id, so TrumpColor and TrumpCardId cannot disagree
    // here.
    gameModel->TrumpColor = message.Trump & CardColor::kMask;
    Fill(message.Cards);
    Publish();
    distributionFSM->StartDeal();
    ShowDeck.Invoke();
  }
};

// The second part of the deal. Unlike the other two deals it does not call ResetCards or touch the
// trump, since it adds to the cards of the first part, and it ends the deal with FinishDeal
// instead of starting one.
class DistributeCards2ActionScript final : public DealHandler<DistributeCards2, IDistributeCards2Stream> {
  void HandleTypedMessage(const DistributeCards2& message) override {
    Fill(message.Cards);
    Publish();
    distributionFSM->FinishDeal();
  }
};

// A deal that comes in a single message and turns up no trump card. The machine is told that it is
// a coinche deal before it starts. The deck is shown through the controller's own event, not one
// of the handler's, and the stream publishes only after the deal has started.
class DistributeCardsActionScript final : public DealHandler<DistributeCards, IDistributeCardsStream> {
  void HandleTypedMessage(const DistributeCards& message) override {
    gameModel->ResetCards();
    Fill(message.Cards);
    distributionFSM->Coinche = true;
    distributionFSM->StartDeal();
    gameModel->ShowDeck.Invoke();
    Publish();
  }
};

class AskForPlayCardActionScript final : public TableHandler<AskForPlayCardRequest> {
 public:
  Ref<IHand> playerCardPanel;

 private:
  void HandleTypedMessage(const AskForPlayCardRequest& message) override {
    // Done for whichever player must play, so the table follows the turn of the other seats too;
    // only the rest is for the local player.
    gameModel->UpdatePlayingUser(message.PlayerId);
    if (message.PlayerId != gameModel->CurrentPlayerId) return;
    playerCardPanel->SetPlayableCards({message.Cards.begin(), message.Cards.end()});
    // The last card of the hand plays itself. The test counts the cards held, not the playable
    // ones: with two cards left of which one is playable, the player still has to choose.
    if (playerCardPanel->GetCardCount() == 1) gameModel->PlayCard(playerCardPanel->GetFirstCardId());
  }
};

class PlayedCardActionScript final : public TableHandler<PlayedCardNotification, IPlayedCardNotificationStream> {
  void HandleTypedMessage(const PlayedCardNotification& message) override {
    gameModel->UpdatePlayingUser(kNoSeat);
    const int localSeatId = gameModel->GetLocalSeatId(message.PlayerId);
    cardStack_->AddCard(message.Card, localSeatId, false);
    // The explicit `int` fixes which Subject publishes; otherwise the type of the message's field
    // would decide.
    Publish<int>(message.Card);
    if (message.PlayerId == gameModel->CurrentPlayerId) {
      gameModel->PlayerCardPanel->PlayCard(message.Card);
      // An empty list leaves no card playable until the next request names some.
      gameModel->PlayerCardPanel->SetPlayableCards({});
    }
    // The other hands only play a hidden card, without learning which one it was; its face is
    // given to the trick above.
    for (const auto& hand : gameModel->OthersCardPanel) {
      if (hand->SeatId == localSeatId) hand->PlayHiddenCard();
    }
    soundManager_->PlaySound(ESounds::FX_POSE);
  }

  Inject<ITrick> cardStack_;
  Inject<SoundManagerScript> soundManager_;
};

/// The king or the queen of trump, from the hand that held both.
template <class Message>
class AnnouncementHandler final : public TableHandler<Message> {
 public:
  // Set when the handler is added. The two announcements share this class and differ only in their
  // message and this text.
  std::string text;

 private:
  void HandleTypedMessage(const Message& message) override {
    this->gameModel->ShowPlayerNotif(message.PlayerId, text, GameLogicScript::kNoColor, kAnnouncementTime);
    soundManager_->PlaySound(ESounds::FX_REZEDIVI);
  }

  Inject<SoundManagerScript> soundManager_;
};

using ZediviActionScript = AnnouncementHandler<ZediviNotification>;
using RezediviActionScript = AnnouncementHandler<RezediviNotification>;

class TrickOverActionScript final : public TableHandler<TrickOverNotification, ITrickOverStream> {
  void HandleTypedMessage(const TrickOverNotification& message) override {
    gameModel->UpdatePlayingUser(kNoSeat);
    Publish();
    // The score and the player go to the controller's routine, which is started after the
    // subscribers have been told.
    StartRoutine(gameModel->TrickOver(message.Score, message.PlayerId));
  }
};

class NewRoundActionScript final : public TableHandler<NewRoundNotification> {
  void HandleTypedMessage(const NewRoundNotification&) override {
    gameModel->ResetCards();
    gameModel->UpdatePlayingUser(kNoSeat);
    gameModel->TrickCount = 0;
  }
};

// Index 0 of each pair is team 1 of the message, index 1 is team 2, which matches the parity of
// the seats used below.
struct RoundScores {
  TeamScores total, fromTricks, fromDeclarations;
};

// Without declarations the whole score comes from the tricks, and the declarations' share stays at
// its default.
RoundScores ScoresOf(const RoundOverNotification& round) { return {{round.T1, round.T2}, {round.T1, round.T2}, {}}; }

// The total is the server's own figure, not a sum of the two parts made here.
RoundScores ScoresOf(const RoundOverWithDeclarationNotification& round) {
  return {{round.ScoreTeam1, round.ScoreTeam2},
          {round.RoundPointsTeam1, round.RoundPointsTeam2},
          {round.DeclarationPointsTeam1, round.DeclarationPointsTeam2}};
}

template <class Round>
class RoundOverHandler final : public TableHandler<Round, IRoundoverNotificationStream, IMessageStream<Round>> {
  void HandleTypedMessage(const Round& message) override {
    GameLogicScript& game = *this->gameModel;
    // Seats of equal parity are partners, and Success speaks for the taking team. Local seat 1,
    // taker seat 2, Success false: ourTeam is 1, inTakingTeam is false, won is true since both are
    // false, and winners is 1, our own team. With Success true, won is false and winners is 0.
    const int ourTeam = game.CurrentPlayerId % 2;
    const bool inTakingTeam = ourTeam == game.TrumpPlayerId % 2;
    const bool won = message.Success == inTakingTeam;
    const int winners = won == (ourTeam == 0) ? 0 : 1;
    const RoundScores scores = ScoresOf(message);

    game.UpdatePlayingUser(kNoSeat);
    // The taker's team has been worked out above, so clearing the trump here cannot change the
    // result shown.
    game.CleanTrump();
    lastTrick_->Hide();
    contractHistory_->Reset();
    // Local seat 2 is the one opposite the local player, hence the partner.
    const std::string teammate = game.GetPlayerNameFromSeatId(game.GetGlobalIdFromLocalSeatId(2));
    if constexpr (std::is_same_v<Round, RoundOverNotification>) {
      endPopup_->ShowRoundOver(inTakingTeam, won, message.Capot, teammate, scores.total[winners]);
    } else {
      endPopup_->ShowRoundOverWithDeclarations(inTakingTeam, won, message.Capot, teammate, scores.total[winners],
                                               scores.fromDeclarations[winners], scores.fromTricks[winners]);
    }
    // Only the score panel gets rounded scores; the popup above shows them as they came.
    scorePanel_->AddRoundScore({MathUtils::Round10(scores.total[0]), MathUtils::Round10(scores.total[1])});

    // Two streams, two items: a bare signal that is the same for both kinds of round, then the
    // message itself for those who need its details.
    this->Publish();
    this->Publish(message);
    this->StartRoutine(game.SendReadyAfterRoundOver());
  }

  Inject<IScorePanel> scorePanel_;
  Inject<ILastTrick> lastTrick_;
  Inject<IContractHistory> contractHistory_;
  Inject<IRoundPopup> endPopup_;
};

using RoundOverActionScript = RoundOverHandler<RoundOverNotification>;
using RoundOverWithDeclarationNotificationActionScript = RoundOverHandler<RoundOverWithDeclarationNotification>;

// Closes the game. GameStarted becomes false before the end-game machine gets the message, and
// from then on a player who leaves loses their panel again. The streams publish last, when the
// preferences already count this game.
class GameOverActionScript final
    : public TableHandler<GameOverNotification, IGameOverStream, IMessageStream<GameOverNotification>> {
  void HandleTypedMessage(const GameOverNotification& message) override {
    gameModel->UpdatePlayingUser(kNoSeat);
    scorePanel_->Clean();
    gameModel->SetGameStarted(false);
    endGameSM_->OnGameOverMessage(message);
    scorePanel_->Hide();
    gameModel->ShowDealerToken(false);
    gameModel->CanChangeCanvas = true;
    Prefs().SetInt(game::kPlayedGamesKey, Prefs().GetInt(game::kPlayedGamesKey) + 1);
    // Keeps the latest result only: 1 for a win, 0 for a loss, overwritten at each game's end.
    Prefs().SetInt(game::kLastGameSuccessKey, message.Success ? 1 : 0);
    Publish();
    Publish(message);
  }

  Inject<IScorePanel> scorePanel_;
  Inject<EndGameSMScript> endGameSM_;
};

}  // namespace

Event<>& AddPlayHandlers(Node& node, net::AbstractMessengerSO& messenger, IHand& playerCardPanel) {
  AddHandler<AskForPlayCardActionScript>(node, messenger).playerCardPanel = playerCardPanel;
  AddHandlers<UpdateOpenPlayerActionScript, DistributeCards2ActionScript, DistributeCardsActionScript,
              PlayedCardActionScript, TrickOverActionScript, NewRoundActionScript, RoundOverActionScript,
              RoundOverWithDeclarationNotificationActionScript, GameOverActionScript>(node, messenger);
  // Added apart from the others because its event is returned. The reference points into the
  // handler, so it is valid only as long as the handler lives.
  auto& firstDeal = AddHandler<DistributeCards1ActionScript>(node, messenger);
  AddHandler<ZediviActionScript>(node, messenger).text = "Zedivi";
  AddHandler<RezediviActionScript>(node, messenger).text = "Rezedivi";
  return firstDeal.ShowDeck;
}

}  // namespace zedivi::game

/*
 * Each seat keeps a hand and its card on the table, and turns calls from the game into changes of
 * that state, messages and scheduled answers. CommonPlayer does this for both games, and the two
 * final classes add their deals and bids. A question goes first to the dispatcher, then to the
 * scheduler; a decision goes to the dispatcher alone. PlayerFactory gives a new seat its index and
 * AI, while the user and model must be set before they are read.
 */
#include "localserver/seats/players.h"

#include "localserver/model/models.h"

namespace zedivi::localserver {

namespace {

/// What the seats of both games share.
template <class Interface, class Dispatcher, class Scheduler>
class CommonPlayer : public Interface {
 public:
  using ModelType = typename Interface::ModelType;
  using AIType = typename Interface::AIType;

  // Keeps references, not copies. The factory passes its own scheduler member, so it must outlive
  // the seats it makes.
  CommonPlayer(const Dispatcher& dispatcher, const Scheduler& scheduler)
      : _dispatcher(dispatcher), _scheduler(scheduler) {}

  int PlayerIndex() const override { return _playerIndex; }
  void SetPlayerIndex(int playerIndex) override { _playerIndex = playerIndex; }
  bool IsAI() const override { return _isAI; }
  void SetIsAI(bool isAI) override { _isAI = isAI; }
  AUser& User() const override { return *_user; }
  void SetUser(AUser& user) override { _user = &user; }
  ModelType& Model() const override { return *_model; }
  void SetModel(ModelType& model) override { _model = &model; }
  const AIType& PlayerAI() const override { return *_playerAI; }
  void SetPlayerAI(const AIType& playerAI) override { _playerAI = &playerAI; }
  int FinalScore() const override { return _finalScore; }
  void SetFinalScore(int score) override { _finalScore = score; }
  CardList& Cards() override { return _cards; }
  const CardList& Cards() const override { return _cards; }
  const Card* PlayedCard() const override { return _playedCard; }
  bool HasQueenAndKing(const CardSuit* trumpSuit) const override {
    return ModelHelper::HasQueenAndKing(_cards, trumpSuit);
  }

  void ResetTrick() override { _playedCard = nullptr; }
  void ResetRound() override { _playedCard = nullptr; }

  // The hand stays until the next deal replaces it, and the index, user, model and AI are kept for
  // the next game.
  void ResetGame() override {
    _playedCard = nullptr;
    _finalScore = 0;
  }

  void AskForPlayCard(AGame& game) override {
    // The AI's rules give the playable cards for a human seat too, and PlayCard asks them again
    // when the answer comes.
    _dispatcher.AskForPlayCard(game, *this, _playerAI->GetPlayableCards(*this));
    _scheduler.ScheduleAskForPlayCard(game, *this);
  }

  const Card* PlayCard(AGame& game, const Card* card) override {
    // A card that is not playable now is replaced by the AI's choice, for a human seat too. With
    // the ace and ten of a suit playable, a request for the ten plays the ten, and one for the
    // king plays whatever the AI picks. The choice is made while the hand is still whole.
    _playedCard = Cards::Contains(_playerAI->GetPlayableCards(*this), card) ? card : _playerAI->GetPlayedCard(*this);
    std::erase(_cards, _playedCard);

    const CardSuit* trump = _model->ContractSuit();
    // The card has already left the hand that IsFirstZediviCard gets, so the erase must stay
    // above. The announcement goes out ahead of the card's own message, and just for the seat that
    // the model names.
    if (_model->ZediviAndRezediviPlayer() == this && ModelHelper::IsZediviCard(trump, _playedCard)) {
      if (ModelHelper::IsFirstZediviCard(trump, _cards, _playedCard)) {
        _dispatcher.Zedivi(game, *this);
      } else {
        _dispatcher.Rezedivi(game, *this);
      }
    }
    _dispatcher.PlayCard(game, *this, _playedCard);
    return _playedCard;
  }

 protected:
  const Dispatcher& _dispatcher;
  const Scheduler& _scheduler;
  CardList _cards;

 private:
  bool _isAI = false;
  int _playerIndex = 0;
  // Null until set, as are the model and the AI, and their getters dereference them without a
  // test.
  AUser* _user = nullptr;
  const Card* _playedCard = nullptr;
  ModelType* _model = nullptr;
  const AIType* _playerAI = nullptr;
  int _finalScore = 0;
};

class ZediviPlayer final : public CommonPlayer<IZediviPlayer, ZediviPlayerDispatcher, ZediviPlayerScheduler> {
 public:
  using CommonPlayer::CommonPlayer;

  void AddNewCardsAndTrump(AGame& game, const CardList& cards, const Card* trump) override {
    // Replaces whatever was left of the last hand. The trump card is only passed on to the
    // message, not added to the hand here.
    _cards = cards;
    _dispatcher.AddNewCardsAndTrump(game, *this, cards, trump);
  }

  void AddRestOfCards(AGame& game, const CardList& cards) override {
    // Adds to the first deal: five cards and then three make a hand of eight, while the message
    // carries just the three.
    _cards.insert(_cards.end(), cards.begin(), cards.end());
    _dispatcher.AddRestOfCards(game, *this, cards);
  }

  void AskForTrump(AGame& game) override {
    _dispatcher.AskForTrump(game, *this);
    _scheduler.ScheduleAskForTrump(game, *this);
  }

  void AskForSelectTrump(AGame& game) override {
    _dispatcher.AskForSelectTrump(game, *this);
    _scheduler.ScheduleAskForSelectTrump(game, *this);
  }

  // This and SelectTrump only announce: the seat keeps no record of the choice.
  void AcceptTrump(AGame& game, bool accepted) override { _dispatcher.AcceptTrump(game, *this, accepted); }
  void SelectTrump(AGame& game, const CardSuit* suit) override { _dispatcher.SelectTrump(game, *this, suit); }
};

class CoinchePlayer final : public CommonPlayer<ICoinchePlayer, CoinchePlayerDispatcher, CoinchePlayerScheduler> {
 public:
  using CommonPlayer::CommonPlayer;

  void AddNewCards(AGame& game, const CardList& cards) override {
    _cards = cards;
    _dispatcher.AddNewCards(game, *this, cards);
  }

  void AskForContract(AGame& game) override {
    _dispatcher.AskForContract(game, *this);
    _scheduler.ScheduleAskForContract(game, *this);
  }

  void AskForContractOrCoinche(AGame& game) override {
    _dispatcher.AskForContractOrCoinche(game, *this);
    _scheduler.ScheduleAskForContractOrCoinche(game, *this);
  }

  void AskForCoinche(AGame& game) override {
    _dispatcher.AskForCoinche(game, *this);
    _scheduler.ScheduleAskForCoinche(game, *this);
  }

  void AskForSurcoinche(AGame& game) override {
    _dispatcher.AskForSurcoinche(game, *this);
    _scheduler.ScheduleAskForSurcoinche(game, *this);
  }

  void SelectedContract(AGame& game, const CardSuit* suit, int points) override {
    _dispatcher.SelectedContract(game, *this, suit, points);
  }

  void Passed(AGame& game) override { _dispatcher.Passed(game, *this); }
  void Coinche(AGame& game) override { _dispatcher.Coinche(game, *this); }
  void Surcoinche(AGame& game) override { _dispatcher.Surcoinche(game, *this); }
};

}  // namespace

// Any T but IZediviPlayer gets a CoinchePlayer, so a further game needs its own case here.
template <class T, class Dispatcher, class Scheduler>
std::unique_ptr<T> PlayerFactory<T, Dispatcher, Scheduler>::CreatePlayer(int playerIndex) const {
  using Player = std::conditional_t<std::is_same_v<T, IZediviPlayer>, ZediviPlayer, CoinchePlayer>;
  auto player = std::make_unique<Player>(dispatcher_, scheduler_);
  player->SetPlayerIndex(playerIndex);
  player->SetPlayerAI(playerAI_);
  return player;
}

// The body of CreatePlayer is in this source file, so each game must be instantiated here for its
// factory to link.
template class PlayerFactory<IZediviPlayer, ZediviPlayerDispatcher, ZediviPlayerScheduler>;
template class PlayerFactory<ICoinchePlayer, CoinchePlayerDispatcher, CoinchePlayerScheduler>;

}  // namespace zedivi::localserver

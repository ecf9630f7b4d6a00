#pragma once

#include "engine/core/lifetime.h"
#include "localserver/model/user.h"
#include "localserver/rules/contract.h"

namespace zedivi::localserver {

class ACoincheModel;
class ACoinchePlayerAI;
class AGame;
class AZediviModel;
class AZediviPlayerAI;

/// One of the four seats. It lives from the moment a user sits down until the seat is emptied.
class IPlayer : public Lifetime {
 public:
  virtual int PlayerIndex() const = 0;
  virtual void SetPlayerIndex(int playerIndex) = 0;
  virtual bool IsAI() const = 0;
  virtual void SetIsAI(bool isAI) = 0;
  virtual AUser& User() const = 0;
  virtual void SetUser(AUser& user) = 0;
};

/// The states address a player only through its seat. A question (`AskFor...`) is sent to everyone, and a computer
/// seat answers it after a delay. An answer only tells everyone: the states change the model themselves.
class ICommonZediviPlayer : public IPlayer {
 public:
  virtual int FinalScore() const = 0;
  virtual void SetFinalScore(int score) = 0;
  /// The hand.
  virtual CardList& Cards() = 0;
  virtual const CardList& Cards() const = 0;
  /// Its card in the current trick, if it has played.
  virtual const Card* PlayedCard() const = 0;
  /// Plays the card, or its AI's choice when the rules forbid that one. Returns the card played.
  virtual const Card* PlayCard(AGame& game, const Card* card) = 0;
  virtual void ResetTrick() = 0;
  virtual void ResetRound() = 0;
  virtual void ResetGame() = 0;
  virtual void AskForPlayCard(AGame& game) = 0;
  virtual bool HasQueenAndKing(const CardSuit* trumpSuit) const = 0;
};

class IZediviPlayer : public ICommonZediviPlayer {
 public:
  using ModelType = AZediviModel;
  using AIType = AZediviPlayerAI;

  virtual AZediviModel& Model() const = 0;
  virtual void SetModel(AZediviModel& model) = 0;
  virtual const AZediviPlayerAI& PlayerAI() const = 0;
  virtual void SetPlayerAI(const AZediviPlayerAI& playerAI) = 0;
  virtual void AddNewCardsAndTrump(AGame& game, const CardList& cards, const Card* trump) = 0;
  virtual void AddRestOfCards(AGame& game, const CardList& cards) = 0;
  virtual void AskForTrump(AGame& game) = 0;
  virtual void AcceptTrump(AGame& game, bool accepted) = 0;
  virtual void AskForSelectTrump(AGame& game) = 0;
  virtual void SelectTrump(AGame& game, const CardSuit* suit) = 0;
};

class ICoinchePlayer : public ICommonZediviPlayer {
 public:
  using ModelType = ACoincheModel;
  using AIType = ACoinchePlayerAI;

  virtual ACoincheModel& Model() const = 0;
  virtual void SetModel(ACoincheModel& model) = 0;
  virtual const ACoinchePlayerAI& PlayerAI() const = 0;
  virtual void SetPlayerAI(const ACoinchePlayerAI& playerAI) = 0;
  virtual void AddNewCards(AGame& game, const CardList& cards) = 0;
  virtual void AskForContract(AGame& game) = 0;
  virtual void AskForContractOrCoinche(AGame& game) = 0;
  virtual void AskForCoinche(AGame& game) = 0;
  virtual void AskForSurcoinche(AGame& game) = 0;
  virtual void SelectedContract(AGame& game, const CardSuit* suit, int points) = 0;
  virtual void Passed(AGame& game) = 0;
  virtual void Coinche(AGame& game) = 0;
  virtual void Surcoinche(AGame& game) = 0;
};

/// Every seat has an AI, a human's too: it lists the playable cards and stands in for a forbidden one.
class AZediviPlayerAI {
 public:
  virtual ~AZediviPlayerAI() = default;

  virtual CardList GetPlayableCards(const IZediviPlayer& player) const = 0;
  virtual const Card* GetPlayedCard(const IZediviPlayer& player) const = 0;
  virtual bool GetAcceptTrump(const IZediviPlayer& player) const = 0;
  /// None to pass.
  virtual const CardSuit* GetSelectedTrumpSuit(const IZediviPlayer& player) const = 0;
};

class ACoinchePlayerAI {
 public:
  virtual ~ACoinchePlayerAI() = default;

  virtual CardList GetPlayableCards(const ICoinchePlayer& player) const = 0;
  virtual const Card* GetPlayedCard(const ICoinchePlayer& player) const = 0;
  virtual const Contract* GetAskForContract(const ICoinchePlayer& player) const = 0;
  virtual const Contract* GetAskForContractOrCoinche(const ICoinchePlayer& player) const = 0;
  virtual bool GetAskForCoinche(const ICoinchePlayer& player) const = 0;
  virtual bool GetAskForSurcoinche(const ICoinchePlayer& player) const = 0;
};

}  // namespace zedivi::localserver

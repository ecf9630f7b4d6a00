#pragma once

#include "localserver/cards/card_deque.h"
#include "localserver/model/player_list.h"
#include "localserver/model/team.h"

namespace zedivi::localserver {

/// The state of one game, as far as both variants share it. It checks nothing: the states call it in a fixed order,
/// and with all four seats taken from the first deal on.
class ABaseModel : public Lifetime {
 public:
  /// The tricks of a round after its first.
  static constexpr int totalNbTrick = 7;
  static constexpr int totalPlayer = kSeatCount;
  static constexpr int totalTeam = 2;
  static constexpr int teamIndex1 = 0;
  static constexpr int teamIndex2 = 1;
  static constexpr int defaultRoundNumber = 1;

  /// An empty table with a new deck, where seat 0 opens.
  virtual void Init();
  /// Gathers the cards and cuts. The deck is never shuffled within a game.
  virtual void NewRound();
  /// A new game for the same seats; the opener goes on round the table.
  virtual void ResetModel();

  ICommonZediviPlayer& AddUser(AUser& user) { return Add(user, false); }
  ICommonZediviPlayer& AddNPC(AUser& user) { return Add(user, true); }
  void RemoveAI() { PlayerList().RemoveAI(); }
  int TotalPlayerCount() const { return PlayerList().Count(); }
  Seats<> Players() const { return PlayerList().Players(); }

  static int TeamId(const IPlayer& player) { return player.PlayerIndex() % totalTeam; }
  IZediviTeam& Team(int teamId) { return _teams.at(teamId); }
  const IZediviTeam& Team(int teamId) const { return _teams.at(teamId); }
  IZediviTeam& Team(const IPlayer& player) { return Team(TeamId(player)); }
  const IZediviTeam& Team(const IPlayer& player) const { return Team(TeamId(player)); }
  const IZediviTeam& Team1() const { return Team(teamIndex1); }
  const IZediviTeam& Team2() const { return Team(teamIndex2); }
  std::array<ZediviTeam, totalTeam>& Teams() { return _teams; }

  ICommonZediviPlayer& Teammate(const IPlayer& player) const { return Seat(player.PlayerIndex() + 2); }
  ICommonZediviPlayer& GetNextPlayer(const IPlayer& player) const { return Seat(player.PlayerIndex() + 1); }

  /// The opener during the bidding, the leader during a trick.
  ICommonZediviPlayer& CurrentPlayer() const { return Seat(_currentPlayerIndex); }
  void SetCurrentPlayer(const IPlayer& player) { _currentPlayerIndex = player.PlayerIndex(); }
  void ResetPlayerIndexes() { _openPlayerIndex = _currentPlayerIndex = 0; }
  /// This round's opener. From then on the open player is the seat after it.
  ICommonZediviPlayer& GetAndUpdateOpenPlayer();
  Seats<> GetPlayersFromCurrentPlayer() const { return PlayerList().GetPlayersFromIndex(_currentPlayerIndex); }
  Seats<> GetPlayersFromOpenPlayer() const { return PlayerList().GetPlayersFromIndex(_openPlayerIndex); }

  /// The taker.
  ICommonZediviPlayer* ContractOwner() const { return _contractOwner; }
  void SetContractOwner(ICommonZediviPlayer* player) { _contractOwner = player; }
  const IZediviTeam& ContractOwnerTeam() const { return Team(*_contractOwner); }
  /// The trump suit.
  const CardSuit* ContractSuit() const { return _trumpSuit; }
  void SetContractSuit(const CardSuit* suit) { _trumpSuit = suit; }
  /// The seat that was dealt the king and queen of trumps, if any.
  ICommonZediviPlayer* ZediviAndRezediviPlayer() const { return _playerWhoHasZediviAndRezedivi; }
  void FindZediviAndRezediviPlayer();

  ICardDeque& Deque() const { return *_deque; }
  /// The cards on the table, from the leader's on.
  CardList GetPlayedCard() const;
  void NewTrick();
  /// Must come before the winner becomes the current player.
  void SaveTrick();
  bool HasNextTrick() const { return _nbTrickLeft >= 0; }
  const TrickHistory& GetTrickHistory() const { return _trickHistory; }

  int RoundNumber() const { return _roundNumber; }
  void IncrementRoundNumber() { ++_roundNumber; }
  void ResetRoundNumber() { _roundNumber = defaultRoundNumber; }

  /// The seats, which the concrete model holds.
  virtual APlayerList& PlayerList() const = 0;

 protected:
  /// The concrete model calls `Init` once it has its seats.
  explicit ABaseModel(IRandomSource& random) : random_(random) {}

 private:
  virtual void InitPlayer(ICommonZediviPlayer& player, bool npc) = 0;

  ICommonZediviPlayer& Add(AUser& user, bool npc);
  ICommonZediviPlayer& Seat(int index) const { return *PlayerList()[index % totalPlayer]; }
  std::unique_ptr<ICardDeque> NewCardDeque() const;

  IRandomSource& random_;
  TrickHistory _trickHistory;
  std::array<ZediviTeam, totalTeam> _teams{ZediviTeam(teamIndex1), ZediviTeam(teamIndex2)};
  std::unique_ptr<ICardDeque> _deque;
  ICommonZediviPlayer* _playerWhoHasZediviAndRezedivi = nullptr;
  int _nbTrickLeft = totalNbTrick;
  int _roundNumber = defaultRoundNumber;
  const CardSuit* _trumpSuit = nullptr;
  ICommonZediviPlayer* _contractOwner = nullptr;
  int _openPlayerIndex = 0;
  int _currentPlayerIndex = 0;
};

/// A model whose seats are all `T`, and which hands them out as such.
template <class T>
class ABaseModelOf : public ABaseModel {
 public:
  Seats<T> Players() const { return Typed(ABaseModel::Players()); }
  Seats<T> GetPlayersFromCurrentPlayer() const { return Typed(ABaseModel::GetPlayersFromCurrentPlayer()); }
  Seats<T> GetPlayersFromOpenPlayer() const { return Typed(ABaseModel::GetPlayersFromOpenPlayer()); }
  T& Teammate(const IPlayer& player) const { return static_cast<T&>(ABaseModel::Teammate(player)); }
  T& GetNextPlayer(const IPlayer& player) const { return static_cast<T&>(ABaseModel::GetNextPlayer(player)); }

 protected:
  using ABaseModel::ABaseModel;

 private:
  void InitPlayer(ICommonZediviPlayer& player, bool npc) final {
    player.SetIsAI(npc);
    static_cast<T&>(player).SetModel(static_cast<typename T::ModelType&>(*this));
  }

  static Seats<T> Typed(const Seats<>& seats) {
    Seats<T> typed;
    for (int i = 0; i < kSeatCount; ++i) typed[i] = static_cast<T*>(seats[i]);
    return typed;
  }
};

/// The king and queen of trumps, announced as Zedivi and Rezedivi.
namespace ModelHelper {

bool HasQueenAndKing(const CardList& cards, const CardSuit* suit);
bool IsZediviCard(const CardSuit* contractSuit, const Card* card);
/// For one of the pair that has just left the hand: the other is still there.
bool IsFirstZediviCard(const CardSuit* contractSuit, const CardList& playerCards, const Card* card);

}  // namespace ModelHelper

}  // namespace zedivi::localserver

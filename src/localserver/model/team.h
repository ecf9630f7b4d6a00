#pragma once

namespace zedivi::localserver {

/// Seats 0 and 2 are team 0; seats 1 and 3 are team 1.
class IZediviTeam {
 public:
  virtual ~IZediviTeam() = default;

  virtual int Id() const = 0;
  /// The points of the tricks won in this round.
  virtual int RoundScore() const = 0;
  virtual int GameScore() const = 0;
  /// Adds a round's result to the game score, rounded to the nearest ten with fives going up.
  virtual void AddToHandScore(int handScore) = 0;
  virtual int NumberOfWonTrick() const = 0;
  virtual void AddToCurrentScore(int score) = 0;
  virtual void AddWonTrick() = 0;
  virtual void ResetRound() = 0;
  virtual void ResetGame() = 0;
};

class ZediviTeam final : public IZediviTeam {
 public:
  explicit ZediviTeam(int id) : _id(id) {}

  int Id() const override { return _id; }
  int RoundScore() const override { return _roundScore; }
  int GameScore() const override { return _gameScore; }
  void AddToHandScore(int handScore) override { _gameScore += 10 * (handScore / 10 + (handScore % 10 + 5) / 10); }
  int NumberOfWonTrick() const override { return _numberOfWonTrick; }
  void AddToCurrentScore(int score) override { _roundScore += score; }
  void AddWonTrick() override { ++_numberOfWonTrick; }
  void ResetRound() override { _roundScore = _numberOfWonTrick = 0; }
  void ResetGame() override { _gameScore = _roundScore = _numberOfWonTrick = 0; }

 private:
  int _id;
  int _roundScore = 0;
  int _gameScore = 0;
  int _numberOfWonTrick = 0;
};

}  // namespace zedivi::localserver

#pragma once

namespace zedivi::localserver {

class ACoincheModel;
class AGame;
class AZediviModel;

// Every deal begins with the seat after the round's opener and ends with the opener.

namespace classic {

class ACardDispenser {
 public:
  virtual ~ACardDispenser() = default;

  /// Five cards each. The turned card stays on top of the deck.
  virtual void DistributeFirstCardAndTrump(AGame& game, AZediviModel& model) const = 0;
  /// Three more each; the last of the taker's is the turned card.
  virtual void DistributeRestOfCards(AGame& game, AZediviModel& model) const = 0;
};

}  // namespace classic

namespace coinche {

class ACardDispenser {
 public:
  virtual ~ACardDispenser() = default;

  virtual void DistributeAllCards(AGame& game, ACoincheModel& model) const = 0;
};

}  // namespace coinche

class ZediviCardDispenser final : public classic::ACardDispenser {
 public:
  void DistributeFirstCardAndTrump(AGame& game, AZediviModel& model) const override;
  void DistributeRestOfCards(AGame& game, AZediviModel& model) const override;
};

class CoincheCardDispenser final : public coinche::ACardDispenser {
 public:
  void DistributeAllCards(AGame& game, ACoincheModel& model) const override;
};

}  // namespace zedivi::localserver

#pragma once

#include "localserver/game/services.h"
#include "localserver/model/player.h"

namespace zedivi::localserver {

/// Makes a computer seat answer after a delay, with the very request that a human's client would send. For a human
/// seat it does nothing: the game waits.
template <class T>
class PlayerScheduler {
 public:
  PlayerScheduler(ATaskScheduler& taskScheduler, const AnswerDelays& delays)
      : delays_(delays), taskScheduler_(taskScheduler) {}

  void ScheduleAskForPlayCard(AGame& game, T& player) const;

 protected:
  using Decision = protocol::ToServerPtr (*)(const T& player);

  /// The decision is taken when the delay ends, and only if the seat is still there.
  void Schedule(AGame& game, T& player, Seconds delay, Decision decide) const;

  AnswerDelays delays_;

 private:
  ATaskScheduler& taskScheduler_;
};

class ZediviPlayerScheduler final : public PlayerScheduler<IZediviPlayer> {
 public:
  using PlayerScheduler::PlayerScheduler;

  void ScheduleAskForTrump(AGame& game, IZediviPlayer& player) const;
  void ScheduleAskForSelectTrump(AGame& game, IZediviPlayer& player) const;
};

class CoinchePlayerScheduler final : public PlayerScheduler<ICoinchePlayer> {
 public:
  using PlayerScheduler::PlayerScheduler;

  void ScheduleAskForContract(AGame& game, ICoinchePlayer& player) const;
  void ScheduleAskForContractOrCoinche(AGame& game, ICoinchePlayer& player) const;
  void ScheduleAskForCoinche(AGame& game, ICoinchePlayer& player) const;
  void ScheduleAskForSurcoinche(AGame& game, ICoinchePlayer& player) const;
};

}  // namespace zedivi::localserver

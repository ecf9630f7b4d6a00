#pragma once

#include "localserver/model/player_list.h"
#include "localserver/seats/schedulers.h"

namespace zedivi::localserver {

/// Makes the seats of one game, which all share one scheduler and one AI.
template <class T, class Scheduler>
class PlayerFactory final : public APlayerFactory<T> {
 public:
  PlayerFactory(Scheduler scheduler, const typename T::AIType& playerAI) : scheduler_(scheduler), playerAI_(playerAI) {}

  std::unique_ptr<T> CreatePlayer(int playerIndex) const override;

 private:
  Scheduler scheduler_;
  const typename T::AIType& playerAI_;
};

using ZediviPlayerFactory = PlayerFactory<IZediviPlayer, ZediviPlayerScheduler>;
using CoinchePlayerFactory = PlayerFactory<ICoinchePlayer, CoinchePlayerScheduler>;

}  // namespace zedivi::localserver

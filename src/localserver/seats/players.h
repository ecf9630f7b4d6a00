#pragma once

#include "localserver/model/player_list.h"
#include "localserver/seats/dispatchers.h"
#include "localserver/seats/schedulers.h"

namespace zedivi::localserver {

/// Makes the seats of one game, which all share one dispatcher, one scheduler and one AI.
template <class T, class Dispatcher, class Scheduler>
class PlayerFactory final : public APlayerFactory<T> {
 public:
  PlayerFactory(const Dispatcher& dispatcher, Scheduler scheduler, const typename T::AIType& playerAI)
      : dispatcher_(dispatcher), scheduler_(scheduler), playerAI_(playerAI) {}

  std::unique_ptr<T> CreatePlayer(int playerIndex) const override;

 private:
  const Dispatcher& dispatcher_;
  Scheduler scheduler_;
  const typename T::AIType& playerAI_;
};

using ZediviPlayerFactory = PlayerFactory<IZediviPlayer, ZediviPlayerDispatcher, ZediviPlayerScheduler>;
using CoinchePlayerFactory = PlayerFactory<ICoinchePlayer, CoinchePlayerDispatcher, CoinchePlayerScheduler>;

}  // namespace zedivi::localserver

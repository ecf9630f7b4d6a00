#pragma once

#include "lobby/menus/top_menu.h"
#include "progression/achievements/achievements.h"

namespace zedivi::lobby {

/// One item at each raise of the menu's `GoToAchievementsEvent`, shared: the first subscriber listens to the event and
/// the last to leave stops.
class WantToGoToAchievementsStream final
    : public AbstractBasicStream<Unit, progression::IWantToGoToAchievementsStream> {
  Observable<Unit> Describe() override { return goToAchievementsEvent_->GoToAchievementsEvent().Observe().Share(); }

  Inject<IGoToAchievementsEvent> goToAchievementsEvent_;
};

}  // namespace zedivi::lobby

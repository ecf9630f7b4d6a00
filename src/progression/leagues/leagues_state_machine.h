#pragma once

#include "foundation/helpers/generic_state_machine.h"

namespace zedivi::progression {

BOOST_DEFINE_ENUM_CLASS(LeaguesMenuState, Closed, OpeningMyGroup, OpeningFriends, OpeningTop100, OpeningResult,
                        MyGroupWaitService, FriendsWaitService, Top100WaitService, Top100SubWaitService,
                        MyGroupMenuAnimation, FriendsMenuAnimation, Top100MenuAnimation, Top100SubTransition, MyGroup,
                        Friends, Top100, Result, MyGroupToFriends, MyGroupToTop100, FriendsToMyGroup, FriendsToTop100,
                        Top100ToMyGroup, Top100ToFriends, ClosingAnimation)

/// `RequestFailed` leaves a wait whose leaderboard cannot be had: the screen closes.
BOOST_DEFINE_ENUM_CLASS(LeaguesMenuEvent, WantToOpenMyGroup, WantToOpenFriends, WantToOpenTop100, WantToOpenResult,
                        MyGroupClicked, FriendsClicked, Top100Clicked, Top100ChangeLeague, AnimationComplete,
                        DataReceived, SkipAnimation, WantToClose, RequestFailed)

/// The leagues screen's road: each opening, change of tab or league and closing is a slide, then a wait for the
/// leaderboard. Taps come in only in the settled states; any other event is dropped.
class LeagueStateMachine final : public GenericStateMachine<LeaguesMenuState, LeaguesMenuEvent> {
 public:
  LeagueStateMachine() : GenericStateMachine(LeaguesMenuState::Closed) {}

 private:
  void InitDictionaryTransition() override;
};

/// The tab that the marker points at in a state: 0 my group, 1 friends, 2 top 100; -1 leaves it where it is.
int GetTrianglePosState(LeaguesMenuState state);

}  // namespace zedivi::progression

/*
 * Sets the moves that the leagues screen may make, and says which tab the marker belongs under in
 * each state. A tab page opens with a slide, waits for its data, then runs a second animation into
 * its settled state; a change of tab joins that path at the wait. The result page has no wait, so
 * the end of its opening slide settles it.
 */
#include "progression/leagues/leagues_state_machine.h"

namespace zedivi::progression {

using enum LeaguesMenuState;
using enum LeaguesMenuEvent;

void LeagueStateMachine::InitDictionaryTransition() {
  AddLongTransition(Closed, WantToOpenFriends, OpeningFriends, AnimationComplete, FriendsWaitService);
  AddLongTransition(FriendsWaitService, DataReceived, FriendsMenuAnimation, AnimationComplete, Friends);
  // The shortcut past the second animation: the wait goes straight to the settled page.
  AddInstantTransition(FriendsWaitService, SkipAnimation, Friends);
  AddLongTransition(Closed, WantToOpenMyGroup, OpeningMyGroup, AnimationComplete, MyGroupWaitService);
  AddLongTransition(MyGroupWaitService, DataReceived, MyGroupMenuAnimation, AnimationComplete, MyGroup);
  AddInstantTransition(MyGroupWaitService, SkipAnimation, MyGroup);
  AddLongTransition(Closed, WantToOpenTop100, OpeningTop100, AnimationComplete, Top100WaitService);
  // Both waits of the top 100 lead into one animation, so its exit is entered once, apart from
  // them.
  AddInstantTransition(Top100WaitService, DataReceived, Top100MenuAnimation);
  AddInstantTransition(Top100SubWaitService, DataReceived, Top100MenuAnimation);
  AddInstantTransition(Top100MenuAnimation, AnimationComplete, Top100);
  AddInstantTransition(Top100WaitService, SkipAnimation, Top100);
  AddLongTransition(Top100, Top100ChangeLeague, Top100SubTransition, AnimationComplete, Top100SubWaitService);
  AddLongTransition(Closed, WantToOpenResult, OpeningResult, AnimationComplete, Result);
  AddLongTransition(Friends, MyGroupClicked, FriendsToMyGroup, AnimationComplete, MyGroupWaitService);
  AddLongTransition(Friends, Top100Clicked, FriendsToTop100, AnimationComplete, Top100WaitService);
  AddLongTransition(MyGroup, FriendsClicked, MyGroupToFriends, AnimationComplete, FriendsWaitService);
  AddLongTransition(MyGroup, Top100Clicked, MyGroupToTop100, AnimationComplete, Top100WaitService);
  AddLongTransition(Top100, FriendsClicked, Top100ToFriends, AnimationComplete, FriendsWaitService);
  AddLongTransition(Top100, MyGroupClicked, Top100ToMyGroup, AnimationComplete, MyGroupWaitService);
  // Closing starts from settled states; a slide or a wait has no entry for WantToClose.
  for (const LeaguesMenuState settled : {Friends, MyGroup, Top100, Result})
    AddInstantTransition(settled, WantToClose, ClosingAnimation);
  AddInstantTransition(ClosingAnimation, AnimationComplete, Closed);
  for (const LeaguesMenuState wait : {MyGroupWaitService, FriendsWaitService, Top100WaitService, Top100SubWaitService})
    AddInstantTransition(wait, RequestFailed, ClosingAnimation);
}

int GetTrianglePosState(LeaguesMenuState state) {
  switch (state) {
    case OpeningMyGroup:
    case MyGroupWaitService:
    case MyGroupMenuAnimation:
    case MyGroup:
    // A change of tab counts as its destination, so the marker can leave as the slide starts.
    case FriendsToMyGroup:
    case Top100ToMyGroup: return 0;
    case OpeningFriends:
    case FriendsWaitService:
    case FriendsMenuAnimation:
    case Friends:
    case MyGroupToFriends:
    case Top100ToFriends: return 1;
    case Closed:
    case OpeningResult:
    case Result:
    case ClosingAnimation: return -1;
    // What remains is the top 100: its opening, waits, animations, settled state and the two
    // slides towards it.
    default: return 2;
  }
}

}  // namespace zedivi::progression

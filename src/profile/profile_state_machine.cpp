/*
 * Fills the transition table of a profile screen and tells which tab a state belongs to. The
 * tables below are parallel: one index, from 0 to 4, stands for the same tab in each, and
 * `InitDictionaryTransition` walks them to register every road. `TabOf` gives the same numbers
 * back from a state.
 */
#include "profile/profile_state_machine.h"

#include <array>
#include <string>

#include "foundation/result/exception.h"

namespace zedivi::profile {
namespace {

using enum PlayerProfileState;
using enum PlayerProfileEvent;

// The order is Stats, Friends, Trophies, Transactions, Options. The five-entry tables, both sides
// of `kSlides` and `TabOf` all rely on it, so a tab has to move in all of them together.
constexpr std::array kClicks = {StatsMenuClicked, FriendsMenuClicked, TrophiesMenuClicked, TransactionMenuClicked,
                                OptionsMenuClicked};
/// Where each tab rests: the list tabs first wait for their list.
constexpr std::array kArrivals = {Stats, FriendsWaitService, TrophiesWaitService, TransactionsWaitService, Options};
// The states a tab is left from. They differ from `kArrivals` for the three list tabs, which are
// entered through their wait.
constexpr std::array kScreens = {Stats, Friends, Trophies, Transactions, Options};
constexpr std::array kLoads = {LoadStats, LoadFriends, LoadTrophies, LoadTransactions, LoadOptions};
constexpr std::array kOpenings = {LoadingToStats, LoadingToFriends, LoadingToTrophies, LoadingToTransactions,
                                  LoadingToOptions};
constexpr std::array kClosings = {StatsToClosed, FriendsToClosed, TrophiesToClosed, TransactionsToClosed,
                                  OptionsToClosed};
/// From one tab (row) to another (column).
constexpr PlayerProfileState kSlides[5][5] = {
    {Closed, StatsToFriends, StatsToTrophies, StatsToTransactions, StatsToOptions},
    {FriendsToStats, Closed, FriendToTrophies, FriendsToTransactions, FriendsToOptions},
    {TrophiesToStats, TrophiesToFriends, Closed, TrophiesToTransactions, TrophiesToOptions},
    {TransactionsToStats, TransactionsToFriends, TransactionsToTrophies, Closed, TransactionsToOptions},
    {OptionsToStats, OptionsToFriends, OptionsToTrophies, OptionsToTransactions, Closed},
};
// These three tables hold the list tabs only, so their index is the tab's number less one:
// Friends, tab 1, is at 0.
constexpr std::array kWaits = {FriendsWaitService, TrophiesWaitService, TransactionsWaitService};
constexpr std::array kListAnimations = {FriendsMenuAnimation, TrophiesMenuAnimation, TransactionsMenuAnimation};
constexpr std::array kLists = {Friends, Trophies, Transactions};

}  // namespace

// A long transition names its start, the event, the state held meanwhile, the event that ends it
// and the arrival. An instant one goes straight to its arrival.
void PlayerProfileStateMachine::InitDictionaryTransition() {
  AddInstantTransition(Closed, WantToOpen, Loading);
  for (int tab = 0; tab < 5; ++tab)
    AddLongTransition(Loading, kLoads[tab], kOpenings[tab], AnimationComplete, kArrivals[tab]);
  // A failed load ends on `ErrorHandled`, not on `AnimationComplete`.
  AddLongTransition(Loading, ErrorLoadingData, LoadingToClose, ErrorHandled, Closed);
  for (int from = 0; from < 5; ++from) {
    if (from >= 1 && from <= 3) {
      // For tab 1, `DataReceived` leads from `FriendsWaitService` to `FriendsMenuAnimation`, and
      // `AnimationComplete` then to `Friends`.
      AddLongTransition(kWaits[from - 1], DataReceived, kListAnimations[from - 1], AnimationComplete, kLists[from - 1]);
      AddInstantTransition(kWaits[from - 1], SkipAnimation, kLists[from - 1]);
    }
    // From Friends (1) to Trophies (2), `kSlides[1][2]` gives `FriendToTrophies`, which ends in
    // `TrophiesWaitService`. The diagonal's `Closed` only fills the table, as a tab never slides
    // to itself. Clicks and `WantToClose` are registered for `kScreens` alone, so they do nothing
    // during a slide or a wait.
    for (int to = 0; to < 5; ++to) {
      if (to != from)
        AddLongTransition(kScreens[from], kClicks[to], kSlides[from][to], AnimationComplete, kArrivals[to]);
    }
    AddLongTransition(kScreens[from], WantToClose, kClosings[from], AnimationComplete, Closed);
  }
}

// A slide counts for the tab it goes to: `TrophiesToFriends` gives 1. A closing state gives -1,
// whichever tab it leaves.
int TabOf(PlayerProfileState state) {
  switch (state) {
    case LoadingToStats:
    case Stats:
    case FriendsToStats:
    case TrophiesToStats:
    case TransactionsToStats:
    case OptionsToStats: return 0;
    case LoadingToFriends:
    case StatsToFriends:
    case Friends:
    case FriendsWaitService:
    case FriendsMenuAnimation:
    case TrophiesToFriends:
    case TransactionsToFriends:
    case OptionsToFriends: return 1;
    case LoadingToTrophies:
    case StatsToTrophies:
    case FriendToTrophies:
    case Trophies:
    case TrophiesWaitService:
    case TrophiesMenuAnimation:
    case TransactionsToTrophies:
    case OptionsToTrophies: return 2;
    case LoadingToTransactions:
    case StatsToTransactions:
    case FriendsToTransactions:
    case TrophiesToTransactions:
    case Transactions:
    case TransactionsWaitService:
    case TransactionsMenuAnimation:
    case OptionsToTransactions: return 3;
    case LoadingToOptions:
    case StatsToOptions:
    case FriendsToOptions:
    case TrophiesToOptions:
    case TransactionsToOptions:
    case Options: return 4;
    case Closed:
    case Loading:
    case LoadingToClose:
    case StatsToClosed:
    case FriendsToClosed:
    case TrophiesToClosed:
    case TransactionsToClosed:
    case OptionsToClosed: return -1;
  }
  // Each enumerator has its case above, so only a number cast from outside the enum gets here.
  throw ArgumentOutOfRangeException("state", std::to_string(static_cast<int>(state)),
                                    "Unknown PlayerProfileState for triangle pos !");
}

}  // namespace zedivi::profile

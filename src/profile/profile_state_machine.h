#pragma once

#include "foundation/helpers/generic_state_machine.h"

namespace zedivi::profile {

BOOST_DEFINE_ENUM_CLASS(PlayerProfileState, Closed, Loading, LoadingToClose, LoadingToStats, LoadingToFriends,
                        LoadingToTrophies, LoadingToTransactions, LoadingToOptions, Stats, StatsToFriends,
                        StatsToTrophies, StatsToTransactions, StatsToOptions, StatsToClosed, Friends,
                        FriendsWaitService, FriendsMenuAnimation, FriendsToStats, FriendToTrophies,
                        FriendsToTransactions, FriendsToOptions, FriendsToClosed, Trophies, TrophiesWaitService,
                        TrophiesMenuAnimation, TrophiesToStats, TrophiesToFriends, TrophiesToTransactions,
                        TrophiesToOptions, TrophiesToClosed, Transactions, TransactionsWaitService,
                        TransactionsMenuAnimation, TransactionsToStats, TransactionsToFriends, TransactionsToTrophies,
                        TransactionsToOptions, TransactionsToClosed, Options, OptionsToStats, OptionsToFriends,
                        OptionsToTrophies, OptionsToTransactions, OptionsToClosed)

BOOST_DEFINE_ENUM_CLASS(PlayerProfileEvent, WantToOpen, WantToClose, AnimationComplete, DataReceived, LoadStats,
                        LoadFriends, LoadTrophies, LoadTransactions, LoadOptions, SkipAnimation, StatsMenuClicked,
                        FriendsMenuClicked, TrophiesMenuClicked, TransactionMenuClicked, OptionsMenuClicked,
                        ErrorLoadingData, ErrorHandled)

/// A profile screen's road: closed, loading, its opening, its tabs and the slides between them, its closing. Each slide
/// lasts until `AnimationComplete`; a list's tab waits for `DataReceived` or `SkipAnimation`. An event that has no
/// transition in the current state is dropped.
class PlayerProfileStateMachine final : public GenericStateMachine<PlayerProfileState, PlayerProfileEvent> {
 public:
  PlayerProfileStateMachine() : GenericStateMachine(PlayerProfileState::Closed) {}

 private:
  void InitDictionaryTransition() override;
};

/// The tab that a state shows or slides to, from 0 (Stats) to 4 (Options); -1 for the states of no tab.
int TabOf(PlayerProfileState state);

}  // namespace zedivi::profile

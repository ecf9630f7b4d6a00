#pragma once

#include "lobby/lobby_parts.h"

namespace zedivi::app {

using lobby::LobbyParts;

/// The message center: the gifts to claim and the friend requests, from the top bar's gift button and the links.
void AddMessagesCenter(LobbyParts& parts);
/// The leagues: the screen of the player's group, the friends and each league's top, and a period's result.
void AddLeagues(LobbyParts& parts);
/// The timed events: the running one's leaderboard, a finished one's result and the gift of one that begins.
void AddEvents(LobbyParts& parts);
/// The Grand Slam: its information for the rooms and the strip, and the result that waits.
void AddGrandSlam(LobbyParts& parts);
/// The player's own profile: the top bar's portrait, the burger's player row and its "Options" row open it.
void AddProfile(LobbyParts& parts);

}  // namespace zedivi::app

#pragma once

#include <utility>

#include "engine/rx/observable.h"

// The clubs screen: the wishes to open and close it, its tabs, and the section that it shows. A section changes only
// while the screen rests in one.

namespace zedivi::clubs {

/// What the clubs screen shows: the first four are the player's club, with its tabs.
enum class ClubsMainSection { Chat = 0, EditClub = 1, Members = 2, Actions = 3, Search = 4, Top = 5 };

}  // namespace zedivi::clubs

namespace zedivi::clubs::main_menu {

struct IWantToOpenClubsCanvasStream : virtual IObservable<Unit> {};
/// Each opening of the player's club on the screen, heard from the lobby's start.
struct IMyClubSectionOpeningStream : virtual IObservable<Unit> {};
/// Each time that the screen becomes enabled, heard from the lobby's start.
struct IClubsScreenEnabledStream : virtual IObservable<Unit> {};
struct IWantToCloseClubsCanvasStream : virtual IObservable<Unit> {};
struct IWantToOpenSearchStream : virtual IObservable<Unit> {};
struct IWantToOpenLeaderboardStream : virtual IObservable<Unit> {};
/// A tab of the player's club asked for: `Chat` to `Actions`.
struct IWantToOpenMyClubStream : virtual IObservable<ClubsMainSection> {};
/// True while the screen rests in a section, false as it leaves one.
struct ICanChangeSectionStream : virtual IObservable<bool> {};
struct IOpenSearchStream : virtual IObservable<Unit> {};
struct IOpenLeaderBoardStream : virtual IObservable<Unit> {};
struct IOpenMyClubStream : virtual IObservable<ClubsMainSection> {};
/// The section to show, never the same twice in a row; nothing before the first.
struct ISectionChangeStream : virtual IObservable<ClubsMainSection> {};
/// Each section with whether the player is in a club; the first is `Chat`, once the first overview has come.
struct ISectionChangeAndInAClubClubStream : virtual IObservable<std::pair<ClubsMainSection, bool>> {};

}  // namespace zedivi::clubs::main_menu

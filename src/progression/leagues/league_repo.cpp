/*
 * Loads the leagues' pictures into tables indexed by league id, and builds their names from
 * localisation keys that end in that id. `LoadArt` has to run before the pictures are read, as
 * `InstallLeagues` does ahead of binding the repository.
 */
#include "progression/leagues/league_repo.h"

#include <fmt/format.h>

#include "engine/assets/sprite.h"
#include "foundation/localization/localize.h"
#include "foundation/streams/bindings.h"

namespace zedivi::progression {
namespace {

constexpr char kUnrankedKey[] = "LEAGUE_NAME_UNRANKED";

}  // namespace

std::string LeagueRepoScript::GetLeagueName(int id) const {
  if (id == 0) return Localize(kUnrankedKey);
  return Localize(fmt::format("LEAGUE_NAME_ID_{0}", id));
}

// The id goes into the key as it came, without being parsed, so "3" asks for "LEAGUE_NAME_ID_3".
std::string LeagueRepoScript::GetLeagueName(std::string_view id) const {
  if (id == "0") return Localize(kUnrankedKey);
  return Localize(fmt::format("LEAGUE_NAME_ID_{0}", id));
}

// The unranked name stands alone; other names are set into the full name's pattern.
std::string LeagueRepoScript::GetFullLeagueName(int id) const {
  if (id == 0) return Localize(kUnrankedKey);
  return Localize("LEAGUE_FULL_NAME", {{"%SHORT_NAME%", GetLeagueName(id)}});
}

void LeagueRepoScript::LoadArt() {
  // Id 0 is the unranked art, to which the getters fall back.
  for (int id = 0; id < kLeagueCount; ++id) {
    leagueIcons[id] = LoadSprite(fmt::format("leagues/badge_{0}", id));
    // Menus draw the standard badge, smaller: the art is as sharp at any size.
    menuLeagueIcons[id] = leagueIcons[id];
    bigLeagueIcons[id] = LoadSprite(fmt::format("leagues/big_{0}", id));
    borderlessLeagueIcons[id] = LoadSprite(fmt::format("leagues/borderless_{0}", id));
  }
  up = LoadSprite("leagues/up");
  down = LoadSprite("leagues/down");
  stay = LoadSprite("leagues/stay");
}

void LeagueInstaller::InstallBindings(Container& container) { BindStream<CurrentUserLeagueStream>(container); }

}  // namespace zedivi::progression

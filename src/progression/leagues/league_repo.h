#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/canvas/image.h"
#include "engine/di/container.h"
#include "foundation/streams/streams.h"
#include "users/league_id.h"

namespace zedivi::progression {

/// A league's pictures and names. Ids outside the table, which only a server can send, show the unranked pictures;
/// their names are asked of the texts as any other league's, so that a league added with its texts is named.
class LeagueRepoScript final : public Component {
 public:
  static constexpr int kLeagueCount = static_cast<int>(users::LeagueId::NbLeague);

  const Sprite& GetLeagueSprite(int id) const { return leagueIcons[Index(id)]; }
  const Sprite& GetLeagueSprite(users::LeagueId id) const { return GetLeagueSprite(static_cast<int>(id)); }
  const Sprite& GetMenuLeagueSprite(int id) const { return menuLeagueIcons[Index(id)]; }
  const Sprite& GetMenuLeagueSprite(users::LeagueId id) const { return GetMenuLeagueSprite(static_cast<int>(id)); }
  const Sprite& GetBigLeagueSprite(int id) const { return bigLeagueIcons[Index(id)]; }
  const Sprite& GetBigLeagueSprite(users::LeagueId id) const { return GetBigLeagueSprite(static_cast<int>(id)); }
  const Sprite& GetBorderlessLeagueSprite(int id) const { return borderlessLeagueIcons[Index(id)]; }
  const Sprite& GetBorderlessLeagueSprite(users::LeagueId id) const {
    return GetBorderlessLeagueSprite(static_cast<int>(id));
  }

  std::string GetLeagueName(int id) const;
  std::string GetLeagueName(users::LeagueId id) const { return GetLeagueName(static_cast<int>(id)); }
  /// The name of a league whose id came as text: only "0" is unranked.
  std::string GetLeagueName(std::string_view id) const;
  std::string GetFullLeagueName(int id) const;
  std::string GetFullLeagueName(users::LeagueId id) const { return GetFullLeagueName(static_cast<int>(id)); }

  const Sprite& Up() const { return up; }
  const Sprite& Down() const { return down; }
  const Sprite& Stay() const { return stay; }

  /// The pictures of the shipped art.
  void LoadArt();

  std::array<Sprite, kLeagueCount> leagueIcons, menuLeagueIcons, bigLeagueIcons, borderlessLeagueIcons;
  Sprite up, down, stay;

 private:
  static int Index(int id) { return id < 0 || id >= kLeagueCount ? 0 : id; }
};

/// The player's league, each time that the lobby learns it.
struct ICurrentUserLeagueStream : virtual IObservable<users::LeagueId> {};
struct ICurrentUserLeagueSetter {
  virtual ~ICurrentUserLeagueSetter() = default;
  virtual void SetCurrentLeagueId(users::LeagueId leagueId) = 0;
};

/// Without replay: a subscriber hears only the leagues published after it.
class CurrentUserLeagueStream final
    : public SubjectStream<users::LeagueId, ICurrentUserLeagueStream, ICurrentUserLeagueSetter> {
 public:
  void SetCurrentLeagueId(users::LeagueId leagueId) override { OnNext(leagueId); }
};

struct LeagueInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::progression

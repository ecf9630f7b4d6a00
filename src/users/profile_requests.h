#pragma once

#include <string>
#include <vector>

#include "engine/rx/observable.h"
#include "users/player_profile.h"

// How any screen, in the lobby or at the table, asks for a player's profile, and what the profile tells of itself.

namespace zedivi::users {

/// The tab that a profile opens on.
enum class ProfileScreenRequest { Stats = 0, Friends = 1, Trophies = 2, Transactions = 3, Options = 4 };

struct PlayerProfileShowParameters {
  PlayerProfileShowParameters(std::string uid, ProfileScreenRequest state) : Uid(std::move(uid)), WantedState(state) {}

  std::string Uid;
  ProfileScreenRequest WantedState;
};

struct PlayerProfilesSpinnerInfo {
  explicit PlayerProfilesSpinnerInfo(bool show) : Show(show) {}

  bool Show;
};

/// A request that no profile listens to is lost.
struct IWantToShowPlayerProfileStream : virtual IObservable<PlayerProfileShowParameters> {};
struct IWantToShowPlayerProfileSetter {
  virtual ~IWantToShowPlayerProfileSetter() = default;
  /// On its statistics.
  virtual void Show(const std::string& uid) = 0;
  /// The signed-in player's own profile, on that tab.
  virtual void ShowSpecificScreen(ProfileScreenRequest state) = 0;
};

/// Every profile that opens, the player's own too: listeners keep those of their player.
struct IPlayerProfileStream : virtual IObservable<PlayerProfile> {};
struct IPlayerProfileSetter {
  virtual ~IPlayerProfileSetter() = default;
  virtual void SetPlayerProfile(const PlayerProfile& profile) = 0;
};

struct IPlayerProfileShowSpinnerStream : virtual IObservable<PlayerProfilesSpinnerInfo> {};
struct IPlayerProfileShowSpinnerSetter {
  virtual ~IPlayerProfileShowSpinnerSetter() = default;
  virtual void ShowSpinnerProfile(bool show) = 0;
};

/// Reports a player after asking, once an hour at most for each player: from their profile and from the table.
struct IReportPlayerService {
  virtual ~IReportPlayerService() = default;
  virtual void ReportPlayerHandler(const std::string& userId) = 0;
};

/// The uid of the player whom the user asks to recruit into their club, at each tap.
struct IPlayerProfileRecruitPlayerStream : virtual IObservable<std::string> {};

/// Opens the menu of the player's avatar and frame; a request while it is open is dropped.
struct IWantToOpenCustomAvatarSetter {
  virtual ~IWantToOpenCustomAvatarSetter() = default;
  virtual void OpenCustomAvatar() = 0;
};

/// Whether any profile is open; a subscriber gets the latest value at once.
struct IPlayerProfilesVisibleStream : virtual IObservable<bool> {};

/// One achievement of the player, as the server sends it.
struct GetUserAchievementsItem {
  int Id = 0;
  int CategoryId = 0;
  int CounterValue = 0;
  int TriggerValue = 0;
  /// Within the category.
  int Order = 0;

  bool IsUnlocked() const { return TriggerValue <= 0 ? CounterValue > 0 : CounterValue >= TriggerValue; }
  int CompareTo(const GetUserAchievementsItem& other) const {
    if (CategoryId != other.CategoryId) return CategoryId < other.CategoryId ? -1 : 1;
    return Order == other.Order ? 0 : (Order < other.Order ? -1 : 1);
  }
  void Fields(auto& field) { field("id", Id)("cid", CategoryId)("cv", CounterValue)("tv", TriggerValue)("o", Order); }
};

struct IRequestUserAchievementsSetter {
  virtual ~IRequestUserAchievementsSetter() = default;
  virtual void RequestUserAchievements() = 0;
};

/// One list for each request, empty when the request failed.
struct IGetUserAchievementsAnswerStream : virtual IObservable<std::vector<GetUserAchievementsItem>> {};

}  // namespace zedivi::users

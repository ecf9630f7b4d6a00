#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "clubs/records/my_club.h"

// Other clubs: their descriptions, the searches, the ranking, and the clubs of the players at a table.

namespace zedivi::clubs {

struct ClubInfoRequest : RequestAboutClub {};

/// A club in short; also an entry of a cache.
struct ClubOverview {
  void InitWith(const ClubOverview& other);
  void UpdateWithMyOverview(const IGetMyClubOverviewAnswer& mine);
  void Invalidate() { IsInvalide = true; }

  /// The club that was asked for.
  int64_t ClubId = 0;
  CoatOfArmElems CoatOfArm;
  std::string Name;
  std::string Description;
  int PresidentId = 0;
  bool IsPrivate = false;
  /// To be fetched again.
  bool IsInvalide = false;

  void Fields(auto& field) {
    field("coa", CoatOfArm)("n", Name)("d", Description)("pid", PresidentId)("isp", IsPrivate);
  }
};

/// A club in full; also an entry of a cache.
struct ClubsInformations {
  void Update(const ClubsInformations& other);
  /// Another count of members makes the entry invalid.
  void UpdateFromMyOverview(const IGetMyClubOverviewAnswer& mine);
  void Invalidate() { IsInvalid = true; }

  /// The club that was asked for.
  int64_t ClubId = 0;
  std::string Name;
  std::string Description;
  CoatOfArmElems CoatOfArm;
  int64_t Points = 0;
  std::vector<ClubMember> AllMembers;
  bool IsPrivate = false;
  /// To be fetched again.
  bool IsInvalid = false;

  void Fields(auto& field) {
    field("n", Name)("d", Description)("coa", CoatOfArm)("s", Points)("m", AllMembers)("isp", IsPrivate);
  }
};

struct BuilderServiceSearchName : web::BuilderServiceUserToken {
  std::string Name;

  void Fields(auto& field) {
    BuilderServiceUserToken::Fields(field);
    field("name", Name);
  }
};

enum class SearchResultType { None = 0, FriendResultType = 1, MostRecentResultType = 2, NameResultType = 3 };

struct SearchClubInformationResult {
  std::string Name;
  int64_t Id = 0;
  /// Not read from the answer: the views fetch the coat of arms by the club's id.
  std::string CoatOfArm;
  int64_t Points = 0;
  int MemberCount = 0;
  int FriendCount = -1;
  int CreationDate = 0;

  void Fields(auto& field) {
    field("n", Name)("id", Id)("s", Points)("mc", MemberCount)("fc", FriendCount)("cd", CreationDate);
  }
};

struct SearchClubResult {
  explicit SearchClubResult(SearchResultType type) : SearchType(type) {}
  SearchClubResult() = default;

  int nbInstances = 0;
  std::vector<SearchClubInformationResult> List;
  int ResultCount = 0;
  SearchResultType SearchType = SearchResultType::None;

  void Fields(auto& field) { field("nbInstances", nbInstances)("l", List)("rc", ResultCount)("srt", SearchType); }
};

/// The answer of one kind of search, which the server need not name.
template <SearchResultType kType>
struct SearchResultOf : SearchClubResult {
  SearchResultOf() : SearchClubResult(kType) {}
};

using SearchFriendClubResult = SearchResultOf<SearchResultType::FriendResultType>;
using SearchCreationDateClubResult = SearchResultOf<SearchResultType::MostRecentResultType>;
using SearchNameClubResult = SearchResultOf<SearchResultType::NameResultType>;

struct ClubTopInfo {
  int Rank = 0;
  std::string Name;
  int Id = 0;
  int MemberCount = 0;
  /// Not read from the answer: the views fetch the coat of arms by the club's id.
  std::string CoatOfArm;
  int64_t Score = 0;

  void Fields(auto& field) { field("r", Rank)("n", Name)("id", Id)("mc", MemberCount)("s", Score); }
  bool operator==(const ClubTopInfo&) const = default;
};

struct GetClubsTopAnswer {
  /// Until the ranking period ends, from `TimeReceived` on the real-time clock; -1 for no timer.
  int RemainingSeconds = -1;
  std::vector<ClubTopInfo> ClubsTop;
  float TimeReceived = 0;

  void Fields(auto& field) { field("rs", RemainingSeconds)("l", ClubsTop); }
};

struct GetBestClubInfoRequest : web::BuilderServiceUserToken {
  std::vector<int> userIds;

  void Fields(auto& field) {
    BuilderServiceUserToken::Fields(field);
    field("userIds", userIds);
  }
};

enum class ClubRewardRankEnum { NoRank = 0, Gold = 1, Silver = 2, Bronze = 3 };

struct ClubReward {
  ClubRewardRankEnum Rank = ClubRewardRankEnum::NoRank;
  /// In Unix seconds.
  int64_t TimeStamp = 0;

  void Fields(auto& field) { field("r", Rank)("ts", TimeStamp); }
};

struct GetBestClubInfoAnswer {
  std::string ToString() const;

  int64_t ClubId = 0;
  clubs::CoatOfArmElems CoatOfArmElems;
  std::string Name;
  ClubReward BestReward;

  void Fields(auto& field) { field("cid", ClubId)("coa", CoatOfArmElems)("n", Name)("br", BestReward); }
};

struct GetUsersClubRequest : web::BuilderServiceUserToken {
  std::vector<int> uids;

  void Fields(auto& field) {
    BuilderServiceUserToken::Fields(field);
    field("uids", uids);
  }
};

struct UserClub {
  int Uid = 0;
  /// Negative for no club.
  int64_t ClubId = -1;

  void Fields(auto& field) { field("uid", Uid)("cid", ClubId); }
};

struct GetUsersClubAnswer {
  std::vector<UserClub> List;

  void Fields(auto& field) { field("l", List); }
};

}  // namespace zedivi::clubs

/*
 * Reads ranked users from JSON and orders them for a leaderboard. The constructor's type picks one
 * of three record shapes, and a shared key table says which member each key fills there. Sorting
 * takes its order from the comparison passed in.
 */
#include "progression/ranked_user.h"

#include <algorithm>
#include <tuple>

#include "engine/core/log.h"
#include "web/records/loose_json.h"

namespace zedivi::progression {
namespace {

struct NumberKey {
  std::string_view key;
  /// The member that the key fills in each shape, if any.
  int RankedUser::* members[3];
};

// `r` is the reward in the second shape, where `rnk` holds the rank; a null entry makes that shape
// ignore the key.
constexpr NumberKey kNumberKeys[] = {
    {"s", {&RankedUser::Score, &RankedUser::Score, &RankedUser::Score}},
    {"r", {&RankedUser::Rank, &RankedUser::Reward, &RankedUser::Rank}},
    {"rnk", {nullptr, &RankedUser::Rank, nullptr}},
    {"w", {nullptr, &RankedUser::Wins, &RankedUser::Wins}},
    {"l", {nullptr, &RankedUser::Loses, &RankedUser::Loses}},
    {"bws", {nullptr, &RankedUser::BestWinStreak, nullptr}},
    {"lid", {nullptr, nullptr, &RankedUser::LeagueId}},
    {"ra", {nullptr, nullptr, &RankedUser::Reward}},
    {"p", {nullptr, nullptr, &RankedUser::Position}},
};

}  // namespace

RankedUser::RankedUser(TypeInfos info, const Json& rankedUser) : TypeRankedUser(info) {
  const int shape = static_cast<int>(info);
  // The type indexes `members`, so a value out of range must leave before the loop.
  if (info < TypeInfos::EVENT_USER || info > TypeInfos::LEAGUE_USER) {
    LogError("Unknown Type Ranked User: {0}", shape);
    return;
  }
  // Stays if the record brings no rank.
  Rank = RANK_DEFAULT;
  for (const auto& [key, value] : web::MembersOf(rankedUser)) {
    if (key == "uid") UId = web::TextOf(value);
    for (const NumberKey& known : kNumberKeys) {
      if (known.key == key && known.members[shape]) this->*known.members[shape] = web::IntegerOf(value);
    }
  }
}

// Whole percent, fraction dropped: 2 wins in 3 plays give 66. The 64-bit product cannot overflow.
int RankedUser::WinRatio() const { return PlayCount() == 0 ? 0 : static_cast<int>(int64_t{Wins} * 100 / PlayCount()); }

int RankedUser::CompareTo(const RankedUser& other) const {
  const auto merits = [](const RankedUser& user) {
    // Negated, so that the lower position, then the lower rank, wins a tie.
    return std::tuple(user.LeagueId, user.Score, user.WinRatio(), user.Wins, user.PlayCount(), -int64_t{user.Position},
                      -int64_t{user.Rank});
  };
  // Negative when this user has the higher merits, which sorts the better first: in one league,
  // score 50 against 30 gives 0 - 1 = -1.
  return (merits(*this) < merits(other)) - (merits(*this) > merits(other));
}

std::string RankedUser::ToString() const {
  return fmt::format("Uid : {0}, Score: {1}, Loses: {2}, Wins: {3}, Rank: {4}, Position: {5}", UId, Score, Loses, Wins,
                     Rank, Position);
}

// Users that compare equal may end in either order, as `std::sort` is not stable.
void SortRankedUsers(std::vector<RankedUser>& users, RankedUser::Comparison compare) {
  std::sort(users.begin(), users.end(), [=](const RankedUser& a, const RankedUser& b) { return compare(a, b) < 0; });
}

}  // namespace zedivi::progression

/*
 * Refreshes cached club entries, either whole from another entry or in part from the player's own
 * club overview. A whole copy also clears the invalid mark, while a partial one never does.
 */
#include "clubs/records/discovery.h"

#include <fmt/format.h>

#include <utility>

namespace zedivi::clubs {
namespace {

void CopyIdentity(const IGetMyClubOverviewAnswer& mine, auto& entry) {
  entry.ClubId = mine.Id;
  entry.CoatOfArm = mine.CoatOfArm;
  entry.Name = mine.Name;
  entry.Description = mine.Description;
  entry.IsPrivate = mine.IsPrivate;
}

}  // namespace

void ClubOverview::InitWith(const ClubOverview& other) {
  *this = other;
  // Must follow the copy, which brings the other entry's flag along.
  IsInvalide = false;
}

void ClubOverview::UpdateWithMyOverview(const IGetMyClubOverviewAnswer& mine) { CopyIdentity(mine, *this); }

void ClubsInformations::Update(const ClubsInformations& other) {
  *this = other;
  IsInvalid = false;
}

void ClubsInformations::UpdateFromMyOverview(const IGetMyClubOverviewAnswer& mine) {
  CopyIdentity(mine, *this);
  Points = mine.Score;
  // Compares signed with unsigned by value, so a count of -1 equals no size.
  if (std::cmp_not_equal(mine.MemberCount, AllMembers.size())) Invalidate();
}

std::string GetBestClubInfoAnswer::ToString() const {
  return fmt::format("BestClubInfo: ClubId {0}, Name: {1}", ClubId, Name);
}

}  // namespace zedivi::clubs

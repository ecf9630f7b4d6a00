/*
 * Ranks club members for sorted lists and describes one as text.
 */
#include "clubs/records/members.h"

#include <fmt/format.h>

#include <tuple>

namespace zedivi::clubs {
namespace {

std::string NameOf(Role role) {
  switch (role) {
    case Role::None: return "None";
    case Role::President: return "President";
    case Role::Assistant: return "Assistant";
    case Role::Member: return "Member";
    case Role::NotAMember: return "NotAMember";
  }
  return std::to_string(static_cast<int>(role));
}

}  // namespace

int ClubMember::ClubsMembersComparer::Compare(const ClubMember* a, const ClubMember* b) const {
  if (!a) return 1;
  if (!b) return -1;
  // The sides are swapped to sort downwards: with scores a = 50 and b = 30, 30 <=> 50 is less, the
  // result is -1, and a comes first.
  const auto order = std::tie(b->Score, b->LastConnection) <=> std::tie(a->Score, a->LastConnection);
  return (order > 0) - (order < 0);
}

std::string ClubMember::ToString() const { return fmt::format("Uid: {0}, Role: {1}", Uid, NameOf(Role)); }

}  // namespace zedivi::clubs

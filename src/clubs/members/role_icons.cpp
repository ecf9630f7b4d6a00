/*
 * Turns a club role into its mark, colour and localized name, each by a lookup on the role alone.
 */
#include "clubs/members/role_icons.h"

#include "foundation/localization/localize.h"

namespace zedivi::clubs {

Sprite RoleIconResolver::GetRoleSprite(Role role) const {
  switch (role) {
    case Role::President: return *presidentSprite_;
    case Role::Assistant: return *assistantSprite_;
    case Role::NotAMember: return *notAMemberSprite_;
    default: return {};
  }
}

namespace RoleExtensions {

Color GetRoleColor(Role role) {
  switch (role) {
    // Both share one colour, so only mark and name tell them apart.
    case Role::President:
    case Role::Assistant: return {0.973f, 0.906f, 0.11f, 1};
    case Role::Member: return {0.408f, 0.675f, 0.871f, 1};
    // `NotAMember` lands here too.
    default: return {0.6f, 0.6f, 1.0f, 1};
  }
}

// The key ends in the enum's number: value 2 reads `CLUB_MEMBERS_2`, so renumbering `Role` shifts
// the names.
std::string GetRoleName(Role role) { return Localize("CLUB_MEMBERS_" + std::to_string(static_cast<int>(role))); }

}  // namespace RoleExtensions

}  // namespace zedivi::clubs

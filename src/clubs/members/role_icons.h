#pragma once

#include <string>

#include "clubs/records/members.h"
#include "engine/assets/sprite.h"
#include "engine/core/geometry.h"
#include "engine/core/lifetime.h"
#include "engine/di/inject.h"

// How a role looks wherever a member is shown: its mark, its colour and its name.

namespace zedivi::clubs {

inline constexpr char kPresidentSprite[] = "Clubs/Members/Roles/PresidentSprite";
inline constexpr char kAssistantSprite[] = "Clubs/Members/Roles/AssistantSprite";
inline constexpr char kNotAMemberSprite[] = "Clubs/Members/Roles/NotAMemberSprite";

struct IRoleIconResolver {
  virtual ~IRoleIconResolver() = default;
  /// The role's mark; empty for a plain member and for a role that has none.
  virtual Sprite GetRoleSprite(Role role) const = 0;
};

/// The three marks that the members' installer binds.
class RoleIconResolver final : public Lifetime, public Implements<IRoleIconResolver> {
 public:
  Sprite GetRoleSprite(Role role) const override;

 private:
  Inject<Sprite> presidentSprite_{kPresidentSprite};
  Inject<Sprite> assistantSprite_{kAssistantSprite};
  Inject<Sprite> notAMemberSprite_{kNotAMemberSprite};
};

namespace RoleExtensions {

/// The colour of the role's name and mark.
Color GetRoleColor(Role role);
/// The role's localized name.
std::string GetRoleName(Role role);

}  // namespace RoleExtensions

using RoleExtensions::GetRoleColor;
using RoleExtensions::GetRoleName;

}  // namespace zedivi::clubs

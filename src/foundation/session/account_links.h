#pragma once

// The partner accounts that a player's account is linked to, as the sign-in's answer and the settings hold them.

namespace zedivi::inline foundation {

/// The flags of a sign-in answer's "lt": the partner accounts linked to the player.
enum class UserAccountLinkType { None = 0, Facebook = 1, Google = 2, Apple = 4 };

struct UserAccountLinkTypeExtensions {
  static constexpr bool HasNoLinkTypes(UserAccountLinkType source) { return source == UserAccountLinkType::None; }
  /// All of `linkTypes`, and maybe more.
  static constexpr bool HasLinkTypes(UserAccountLinkType source, UserAccountLinkType linkTypes) {
    return (static_cast<int>(source) & static_cast<int>(linkTypes)) == static_cast<int>(linkTypes);
  }
  static constexpr bool IsLinkTypes(UserAccountLinkType source, UserAccountLinkType linkTypes) {
    return source == linkTypes;
  }
};

}  // namespace zedivi::inline foundation

#pragma once

// The keys of the settings and preferences that only the players' data reads or writes.

namespace zedivi::users {

inline constexpr char kAvatarResolutionRatioKey[] = "AvatarResolutionRatio";

}  // namespace zedivi::users

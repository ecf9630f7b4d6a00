#pragma once

// The keys of the settings and preferences that only the messengers reads or writes.

namespace zedivi::net {

inline constexpr char kGameServerHostKey[] = "GameServerHost";
inline constexpr char kGameServerPortKey[] = "GameServerPort";
inline constexpr char kInGameAnimationTimeMaxValueKey[] = "InGameAnimationTimeMaxValue";
inline constexpr char kInGameAnimationTimeNormalValueKey[] = "InGameAnimationTimeNormalValue";
inline constexpr char kRecordFileNameKey[] = "RecordFileName";
inline constexpr char kRecordSocketNetworkKey[] = "RecordSocketNetwork";

}  // namespace zedivi::net

#pragma once

// The keys of the settings and preferences that only the table reads or writes.

namespace zedivi::table {

inline constexpr char kDisconnectedNamePrependKey[] = "DisconnectedNamePrepend";

}  // namespace zedivi::table

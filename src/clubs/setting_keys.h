#pragma once

// The keys of the settings that only the clubs read.

namespace zedivi::clubs {

/// The key by which the client is let in by the club chat server.
inline constexpr char kChatServerApiKey[] = "ChatServerAPIKey";

}  // namespace zedivi::clubs

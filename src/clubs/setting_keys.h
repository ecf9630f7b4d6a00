#pragma once

// The keys of the settings that only the clubs read.

namespace zedivi::clubs {

/// The key by which the client is let in by the club chat server.
inline constexpr char kChatServerApiKey[] = "ChatServerAPIKey";
/// Whether the club chat may be reached by a ws address while the web service is reached over https.
inline constexpr char kAllowUnencryptedChatServer[] = "AllowUnencryptedChatServer";

}  // namespace zedivi::clubs

#pragma once

// The keys of the settings and preferences that only the analytics reads or writes.

namespace zedivi::analytics {

inline constexpr char kAdjustAppTokenAndroidKey[] = "Adjust_App_Token_Android";
inline constexpr char kAdjustCoinsEventAndroidKey[] = "Adjust_Coins_Event_Android";
inline constexpr char kAdjustEventFirstLoadAndroidKey[] = "adjust_event_First_Load_Android";
inline constexpr char kAnalyticsApiKeyKey[] = "AnalyticsApiKey";

}  // namespace zedivi::analytics

#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace zedivi::inline foundation {

/// Unix times as the device's clock on the wall would show them.
struct TimeStampsConverter {
  /// A time with the zone's offset already added, as `FormatDate` takes it.
  using LocalTime = std::chrono::sys_seconds;

  static constexpr std::chrono::sys_seconds Epoch{};

  /// Times outside the years 1 to 9999 are brought back to those bounds.
  static LocalTime GetDateTimeFromUnixTimeStamps(int64_t seconds);
  static LocalTime GetDateTimeFromUnixTimeStampsMiliseconds(int64_t milliseconds);
  static int HourOf(LocalTime date);

  /// "Monday 05 January", in the current language.
  static std::string GetLongDateFormatWithoutYearFromMiliseconds(int64_t milliseconds);
  static std::string GetDateFormatFromSeconds(int64_t seconds, std::string_view localizationKey);
  static std::string GetDateFormatFromMiliseconds(int64_t milliseconds, std::string_view localizationKey);
  /// The key's text with %DAY%, %MONTH%, %YEAR%, %HOUR% (1 to 12 in English), %MINUTES% and %AMPM% filled in.
  static std::string GetFormatedDate(LocalTime date, std::string_view localizationKey);
};

}  // namespace zedivi::inline foundation

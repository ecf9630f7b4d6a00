/*
 * Turns Unix times into the device's local time and writes them as localized text. Milliseconds
 * are first reduced to seconds, then clamped and shifted by the zone's offset. The formatting
 * methods take that shifted value as it is, so a caller must not add the offset again.
 */
#include "foundation/helpers/time_stamps_converter.h"

#include <algorithm>

#include "engine/core/application.h"
#include "foundation/localization/localization_manager.h"

namespace zedivi::inline foundation {
namespace {

constexpr int64_t kFirstSecond = -62'135'596'800;
constexpr int64_t kLastSecond = 253'402'300'799;

// Flooring to the day keeps the time positive before 1970: -1 second gives 23:59:59 of the day
// before.
std::chrono::hh_mm_ss<std::chrono::seconds> TimeOfDay(std::chrono::sys_seconds date) {
  return std::chrono::hh_mm_ss(date - std::chrono::floor<std::chrono::days>(date));
}

}  // namespace

auto TimeStampsConverter::GetDateTimeFromUnixTimeStamps(int64_t seconds) -> LocalTime {
  const auto utc = Epoch + std::chrono::seconds(std::clamp(seconds, kFirstSecond, kLastSecond));
  return utc + TheHost().UtcOffset(utc);
}

auto TimeStampsConverter::GetDateTimeFromUnixTimeStampsMiliseconds(int64_t milliseconds) -> LocalTime {
  // Division truncates toward zero, so a negative remainder takes off one more second: -1 ms gives
  // 0 - 1 = -1, while -1000 ms stays at -1.
  return GetDateTimeFromUnixTimeStamps(milliseconds / 1000 - (milliseconds % 1000 < 0));
}

int TimeStampsConverter::HourOf(LocalTime date) { return static_cast<int>(TimeOfDay(date).hours().count()); }

std::string TimeStampsConverter::GetLongDateFormatWithoutYearFromMiliseconds(int64_t milliseconds) {
  return FormatDate(GetDateTimeFromUnixTimeStampsMiliseconds(milliseconds), "dddd dd MMMM",
                    LocalizationManager::Instance().GetCulture());
}

std::string TimeStampsConverter::GetDateFormatFromSeconds(int64_t seconds, std::string_view localizationKey) {
  return GetFormatedDate(GetDateTimeFromUnixTimeStamps(seconds), localizationKey);
}

std::string TimeStampsConverter::GetDateFormatFromMiliseconds(int64_t milliseconds, std::string_view localizationKey) {
  return GetFormatedDate(GetDateTimeFromUnixTimeStampsMiliseconds(milliseconds), localizationKey);
}

std::string TimeStampsConverter::GetFormatedDate(LocalTime date, std::string_view localizationKey) {
  const std::chrono::year_month_day day(std::chrono::floor<std::chrono::days>(date));
  const int hour = HourOf(date);
  const bool twelveHours = LocalizationManager::Instance().LanguageIsEnglish();
  // On the twelve-hour clock, hour 0 gives 11 % 12 + 1 = 12, hour 12 gives 23 % 12 + 1 = 12 and
  // hour 13 gives 24 % 12 + 1 = 1.
  return Localize(localizationKey, {{"%DAY%", static_cast<unsigned>(day.day())},
                                    {"%MONTH%", static_cast<unsigned>(day.month())},
                                    {"%YEAR%", static_cast<int>(day.year())},
                                    {"%HOUR%", twelveHours ? (hour + 11) % 12 + 1 : hour},
                                    {"%MINUTES%", FormatDate(date, "mm")},
                                    {"%AMPM%", hour > 11 ? "PM" : "AM"}});
}

}  // namespace zedivi::inline foundation

/*
 * Keeps in the preferences which kind of sign-in comes next and, for each kind, the uid that last
 * used it. LoginTypePrefHelper handles the single "LoginType" entry and ActiveLoginsService the
 * entries per kind. Neither touches the other's, so whoever deletes a login must store the
 * returned fallback through the helper.
 */
#include "signin/active_logins.h"

#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "foundation/result/exception.h"
#include "sdk/kits.h"
#include "sdk/sign_in.h"

namespace zedivi::signin {
namespace {

// Indexed by the number of the LoginType, so the order must follow the enum. `kRecordKeys` needs
// the same length and order, because IsKnown measures only this table.
constexpr std::string_view kNames[] = {"Guest", "Facebook", "AppleGameCenter", "Google", "AppleSignIn"};

// The cast makes a negative number huge, so one comparison covers both ends: 0 to 4 pass, -1 and 5
// do not.
bool IsKnown(LoginType loginType) { return static_cast<size_t>(loginType) < std::size(kNames); }

/// A stored preference may hold any number.
std::string ForLog(LoginType loginType) {
  // The check comes first because NameOf throws for an unknown kind and calls ForLog for its
  // message; without it the two would call each other endlessly. An unknown 7 is logged as "7".
  return IsKnown(loginType) ? std::string(NameOf(loginType)) : std::to_string(static_cast<int>(loginType));
}

/// The preference of each kind, by `LoginType`: the uid that last signed in with it.
constexpr const char* kRecordKeys[] = {"HasLoggedInWithGuest", "HasLoggedInWithFacebook",
                                       "HasLoggedInWithAppleGameCenter", "HasLoggedInWithGoogle",
                                       "HasLoggedInWithAppleSignIn"};

std::string KeyOf(LoginType loginType) {
  NameOf(loginType);  // Throws for an unknown kind.
  return kRecordKeys[static_cast<size_t>(loginType)];
}

void DeleteRecord(LoginType loginType) {
  const std::string key = KeyOf(loginType);
  LogInfo("#ActiveLoginsService# Deleting {} player pref", key);
  Prefs().Delete(key);
}

}  // namespace

std::string_view NameOf(LoginType loginType) {
  if (!IsKnown(loginType)) throw ArgumentOutOfRangeException("loginType", ForLog(loginType), "Unknown kind of sign-in");
  return kNames[static_cast<size_t>(loginType)];
}

LoginType LoginTypePrefHelper::Get() {
  // The number is cast unchecked, so callers can receive a value for which NameOf throws.
  const auto loginType = static_cast<LoginType>(Prefs().GetInt(kKey));
  LogInfo("Getting {0} player pref: {1}", kKey, ForLog(loginType));
  return loginType;
}

void LoginTypePrefHelper::Set(LoginType loginType) {
  LogInfo("Setting {0} player pref: {1}", kKey, ForLog(loginType));
  Prefs().SetInt(kKey, static_cast<int>(loginType));
}

void LoginTypePrefHelper::Delete() {
  LogInfo("Deleting LoginType player pref");
  Prefs().Delete(kKey);
}

bool ActiveLoginsService::HasLoginType(LoginType loginType, const std::string& uid) const {
  const std::string key = KeyOf(loginType);
  const std::string value = Prefs().GetString(key);
  LogInfo("#ActiveLoginsService# Getting {} player pref: {}", key, value);
  return value == uid;
}

// Each kind holds one uid: after adding "7" and then "8" for Google, HasLoginType(Google, "7") is
// false.
void ActiveLoginsService::AddLoginType(LoginType loginType, const std::string& uid) {
  const std::string key = KeyOf(loginType);
  LogInfo("#ActiveLoginsService# Setting {} player pref: {}", key, uid);
  Prefs().SetString(key, uid);
}

// Only Google and Facebook stand in for each other. Deleting Google gives Facebook if Facebook's
// record holds the same uid, and otherwise Guest; deleting any other kind gives Guest.
LoginType ActiveLoginsService::DeleteLoginType(LoginType loginType, const std::string& uid) {
  using enum LoginType;
  const LoginType other = loginType == Google ? Facebook : loginType == Facebook ? Google : Guest;
  const LoginType fallback = other != Guest && HasLoginType(other, uid) ? other : Guest;
  LogInfo("#{0}# Getting login type after delete, deletedLoginType={1}, loginType={2}", "ActiveLoginsService",
          NameOf(loginType), NameOf(fallback));
  // The record goes whatever uid it holds; `uid` is compared only with the counterpart's record,
  // which stays.
  DeleteRecord(loginType);
  return fallback;
}

void ActiveLoginsService::DeleteAllLoginTypes() {
  using enum LoginType;
  // The kinds are listed by hand, so a new one must be added here or its record outlives the
  // clearing.
  for (const LoginType loginType : {Guest, Facebook, Google, AppleSignIn, AppleGameCenter}) DeleteRecord(loginType);
}

bool PartnerButtonVisibilityService::GoogleLoginVisible() const {
  return sdk::Kit<sdk::IGoogleSignInPlugin>().IsAvailable();
}

}  // namespace zedivi::signin

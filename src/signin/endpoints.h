/*
 * Pairs the name of each call with the service area that answers it, as compile-time constants
 * that callers use instead of repeating the text.
 */
#pragma once

#include "web/client.h"
#include "web/endpoints.h"

// The calls of the web services that this feature makes, by area and name.

namespace zedivi::signin {

inline constexpr web::Endpoint kApple{web::area::kLogin, "Apple"};
// Belongs to the security area, while the other two Apple calls belong to the login area.
inline constexpr web::Endpoint kAppleLogin{web::area::kSecurity, "AppleLogin"};
inline constexpr web::Endpoint kAppleQuick{web::area::kLogin, "AppleQuick"};
inline constexpr web::Endpoint kDeleteAccount{web::area::kLogin, "DeleteAccount"};
inline constexpr web::Endpoint kFacebook{web::area::kLogin, "Facebook"};
inline constexpr web::Endpoint kGoogle{web::area::kLogin, "Google"};
inline constexpr web::Endpoint kGuest{web::area::kLogin, "Guest"};
inline constexpr web::Endpoint kReactivateDeletedAccount{web::area::kLogin, "ReactivateDeletedAccount"};
inline constexpr web::Endpoint kRegisterDevice{web::area::kPush, "RegisterDevice"};
inline constexpr web::Endpoint kRegisterFirebaseDevice{web::area::kPush, "RegisterFirebaseDevice"};
// Also in the security area, unlike the account's deletion and reactivation.
inline constexpr web::Endpoint kSaveUserEmail{web::area::kSecurity, "SaveUserEmail"};

}  // namespace zedivi::signin

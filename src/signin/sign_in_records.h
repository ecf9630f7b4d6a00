#pragma once

#include <optional>
#include <string>

#include "engine/io/json_record.h"
#include "foundation/session/account_links.h"
#include "sdk/sign_in.h"

namespace zedivi::signin {

/// The flags of a sign-in answer's "ls".
enum class LoginStatusEnum {
  LoginKO = 1,
  LoginOK = 2,
  IsInstall = 4,
  IsFirstPartnerLogin = 8,
  MustRegenerateId = 16,
  InvalidLogin = 32,
  ErrorWhileLogin = 64,
  InvalidPartnerToken = 128,
  IsServerGuestId = 256,
  AccountWillBeSwitched = 512,
  AccountSwitched = 1024,
  AccountWillBeLost = 2048,
  AccountLost = 4096,
  AccountDeactivated = 8192,
  AccountToBeDeleted = 16384,
};

constexpr LoginStatusEnum operator|(LoginStatusEnum a, LoginStatusEnum b) {
  return static_cast<LoginStatusEnum>(static_cast<int>(a) | static_cast<int>(b));
}

/// Whether at least one of `wanted` is set.
constexpr bool HasAnyFlag(LoginStatusEnum flags, LoginStatusEnum wanted) {
  return (static_cast<int>(flags) & static_cast<int>(wanted)) != 0;
}

using foundation::UserAccountLinkType;

using sdk::AppleCredentialState;
using sdk::AppleUserInfo;

struct DeviceIdentifierAndAppleSignInInfo {
  std::string deviceIdentifier;
  /// The server's token from an earlier full sign-in, which the quick one presents.
  std::optional<std::string> appleTaveloSignInToken;
  AppleUserInfo userInfo;
  AppleCredentialState credentialState = AppleCredentialState::Revoked;
};

using AppleAuthenticationData = sdk::GameCenterIdentity;

/// The answer of every sign-in route.
struct LoginAnswer {
  /// The login status's flags.
  Keyed<int> ls;
  /// The welcome pack.
  std::optional<int> ir;
  /// The account's link types.
  std::optional<int> lt;
  /// The user token, null or missing when there is none.
  std::optional<std::string> ut;
  std::optional<std::string> gid;
  /// The token of a quick Apple sign-in.
  std::optional<std::string> ast;

  void Fields(auto& field) { field("ls", ls)("ir", ir)("lt", lt)("ut", ut)("gid", gid)("ast", ast); }
};

struct DeleteAccountAnswer {
  bool s = false;

  void Fields(auto& field) { field("s", s); }
};

struct ReactivateDeletedAccountAnswer {
  bool s = false;

  void Fields(auto& field) { field("s", s); }
};

}  // namespace zedivi::signin

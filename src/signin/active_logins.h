#pragma once

#include <string>
#include <string_view>

#include "engine/di/inject.h"
#include "foundation/streams/sign_in_contracts.h"
#include "signin/change_login.h"
#include "signin/sign_in_records.h"

namespace zedivi::signin {

using signin::UserAccountLinkType;

/// Throws for a value that is no kind.
std::string_view NameOf(LoginType loginType);

using foundation::UserAccountLinkTypeExtensions;

/// The kind of sign-in that the next start uses. None of these saves the preferences.
struct LoginTypePrefHelper {
  static constexpr char kKey[] = "LoginType";

  static LoginType Get();
  static void Set(LoginType loginType);
  static void Delete();
};

class ActiveLoginsService final : public Implements<IActiveLoginsService> {
 public:
  bool HasLoginType(LoginType loginType, const std::string& uid) const override;
  void AddLoginType(LoginType loginType, const std::string& uid) override;
  LoginType DeleteLoginType(LoginType loginType, const std::string& uid) override;
  void DeleteAllLoginTypes() override;
};

/// The game runs as its Android build, which has no Apple sign-in; Google's runs only where its Android plugin does.
class PartnerButtonVisibilityService final : public Implements<IPartnerButtonVisibilityService> {
 public:
  bool AppleLoginVisible() const override { return false; }
  bool GoogleLoginVisible() const override;
  bool FacebookLoginVisible() const override { return true; }
};

}  // namespace zedivi::signin

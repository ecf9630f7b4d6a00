/*
 * Supplies sign-in kits for a device without Google's, Apple's or Game Center's service. Google's
 * form answers through flags read after a call, Apple's through tasks, and Game Center's through
 * an empty optional.
 */
#include "sdk/sign_in.h"

namespace zedivi::sdk {

std::shared_ptr<IGoogleSignInPlugin> IGoogleSignInPlugin::Desktop() {
  struct Absent final : IGoogleSignInPlugin {
    bool IsAvailable() const override { return false; }
    void Call(std::string_view, std::string_view, const std::string&, int) override {}
    // True even without a call before it, so whoever waits for the end can stop at once; any other
    // flag reads false.
    bool ReadFlag(std::string_view field) override { return field == "operationOver"; }
    std::string ReadText(std::string_view) override { return {}; }
  };
  return std::make_shared<Absent>();
}

std::shared_ptr<IAppleSignIn> IAppleSignIn::Desktop() {
  struct Absent final : IAppleSignIn {
    bool IsAvailable() const override { return false; }
    Task<AppleSignInAnswer> SignIn() override {
      // credentialState keeps its default, NotFound, which agrees with GetCredentialState below.
      co_return {.userInfo = {.error = "Sign in with Apple is not available on this device"}};
    }
    Task<AppleCredentialState> GetCredentialState(std::string) override { co_return AppleCredentialState::NotFound; }
  };
  return std::make_shared<Absent>();
}

std::shared_ptr<IGameCenter> IGameCenter::Desktop() {
  struct Absent final : IGameCenter {
    std::optional<GameCenterIdentity> LocalPlayer() override { return std::nullopt; }
  };
  return std::make_shared<Absent>();
}

}  // namespace zedivi::sdk

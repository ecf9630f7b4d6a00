#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/task.h"

namespace zedivi::sdk {

/// The plugin that runs Google's sign-in. An operation is started by a call, and leaves its outcome in named fields.
class IGoogleSignInPlugin {
 public:
  /// Every operation ends at once, and fails.
  static std::shared_ptr<IGoogleSignInPlugin> Desktop();
  virtual ~IGoogleSignInPlugin() = default;

  virtual bool IsAvailable() const = 0;
  // These throw when the plugin has no such class, method or field.
  virtual void Call(std::string_view plugin, std::string_view method, const std::string& clientId, int operation) = 0;
  virtual bool ReadFlag(std::string_view field) = 0;
  virtual std::string ReadText(std::string_view field) = 0;
};

enum class AppleCredentialState { Revoked = 0, Authorized = 1, NotFound = 2 };

/// What Sign in with Apple tells of the player. It leaves out what it does not know.
struct AppleUserInfo {
  std::optional<std::string> userId;
  std::optional<std::string> email;
  std::optional<std::string> displayName;
  std::optional<std::string> idToken;
  std::optional<std::string> error;
  int userDetectionStatus = 0;
};

struct AppleSignInAnswer {
  AppleCredentialState credentialState = AppleCredentialState::NotFound;
  AppleUserInfo userInfo;
};

class IAppleSignIn {
 public:
  /// Knows no user.
  static std::shared_ptr<IAppleSignIn> Desktop();
  virtual ~IAppleSignIn() = default;

  virtual bool IsAvailable() const = 0;
  /// Shows Apple's sheet.
  virtual Task<AppleSignInAnswer> SignIn() = 0;
  virtual Task<AppleCredentialState> GetCredentialState(std::string userId) = 0;
};

/// Game Center's proof of the local player's identity.
struct GameCenterIdentity {
  std::string PublicKeyUrl;
  std::string Signature;
  std::string Salt;
  std::string Timestamp;
  std::string PlayerId;
  std::string BundleId;
};

class IGameCenter {
 public:
  /// Has no local player.
  static std::shared_ptr<IGameCenter> Desktop();
  virtual ~IGameCenter() = default;

  virtual std::optional<GameCenterIdentity> LocalPlayer() = 0;
};

}  // namespace zedivi::sdk

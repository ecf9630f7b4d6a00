/*
 * Holds three request bodies, each of which lists its members as pairs of name and value through
 * `Fields`, for whatever visitor is passed in. The quoted names are separate from the C++ ones, so
 * a member can be renamed without changing what goes out. A new member is sent only once it is
 * added to `Fields` as well.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the calls send, written in each server's own form.

namespace zedivi::signin {

struct RegisterFirebaseDeviceRequest {
  std::string userToken;
  int platform = 0;
  std::string registrationId;

  // Each call must return something callable with the next pair, as the list is one chained
  // expression.
  void Fields(auto& field) { field("userToken", userToken)("platform", platform)("registrationId", registrationId); }
};

struct AppleLoginRequest {
  std::string newDeviceId;
  std::string deviceId;
  std::string locale;
  int platform = 0;
  std::string publicKeyUrl;
  std::string signature;
  std::string salt;
  std::string timestamp;
  std::string playerId;
  std::string bundleId;
  bool isGenerated = false;

  void Fields(auto& field) {
    field("newDeviceId", newDeviceId)("deviceId", deviceId)("locale", locale)("platform", platform)(
        "publicKeyUrl", publicKeyUrl)("signature", signature)("salt", salt)("timestamp", timestamp)(
        "playerId", playerId)("bundleId", bundleId)("isGenerated", isGenerated);
  }
};

struct RegisterDeviceRequest {
  std::string userToken;
  std::string deviceId;
  int notificationType = 0;
  std::string notificationId;
  int platform = 0;

  void Fields(auto& field) {
    field("userToken", userToken)("deviceId", deviceId)("notificationType", notificationType)(
        "notificationId", notificationId)("platform", platform);
  }
};

}  // namespace zedivi::signin

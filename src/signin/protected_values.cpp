/*
 * Turns a secret into storable text and back, with the key and vector read from the settings at
 * each call; failures become an empty result rather than an exception.
 */
#include "signin/protected_values.h"

#include "engine/core/log.h"
#include "engine/io/encoding.h"
#include "engine/io/text.h"
#include "foundation/config/config_asset.h"
#include "signin/setting_keys.h"

namespace zedivi::signin {
namespace {

std::vector<uint8_t> Key() { return ToBytes(MainConfig().GetStringRaw(signin::kProtectedPreferencesKeyKey)); }
std::vector<uint8_t> Vector() { return ToBytes(MainConfig().GetStringRaw(signin::kProtectedPreferencesVectorKey)); }

}  // namespace

std::string Protect(std::string_view text) {
  try {
    return ToBase64(AesCbcEncrypt(AsBytes(text), Key(), Vector()));
  } catch (const std::runtime_error& error) {
    // The log line gives the error and not the text, which is a secret.
    LogWarning("{}: the value is not kept", error.what());
    return "";
  }
}

std::optional<std::string> Unprotect(std::string_view stored) {
  try {
    const auto cipher = FromBase64(stored);
    if (!cipher) return std::nullopt;
    // The settings are read inside the `try`, so a `std::exception` from them also comes out as
    // nothing.
    return ToText(AesCbcDecrypt(*cipher, Key(), Vector()));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace zedivi::signin

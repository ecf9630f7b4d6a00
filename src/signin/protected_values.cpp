#include "signin/protected_values.h"

#include "engine/io/encoding.h"
#include "engine/io/text.h"
#include "foundation/config/config_asset.h"

namespace zedivi::signin {
namespace {

std::vector<uint8_t> Key() { return ToBytes(MainConfig().GetStringRaw("ProtectedPreferencesKey")); }
std::vector<uint8_t> Vector() { return ToBytes(MainConfig().GetStringRaw("ProtectedPreferencesVector")); }

}  // namespace

std::string Protect(std::string_view text) { return ToBase64(AesCbcEncrypt(AsBytes(text), Key(), Vector())); }

std::optional<std::string> Unprotect(std::string_view stored) {
  const auto cipher = FromBase64(stored);
  if (!cipher) return std::nullopt;
  try {
    return ToText(AesCbcDecrypt(*cipher, Key(), Vector()));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace zedivi::signin

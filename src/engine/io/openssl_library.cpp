#include "engine/io/openssl_library.h"

#include <optional>

#include "engine/io/late_library.h"

namespace zedivi::inline engine {
namespace {

std::optional<OpenSslLibrary> Open() {
  // The TLS library brings the encryption library with it, and its functions are found through it as well.
  return OpenTable<OpenSslLibrary>("libssl.so.3", kOpenSslMissing, [](LateLibrary& resolve, OpenSslLibrary& library) {
#define ZEDIVI_OPENSSL_RESOLVE(name) resolve(library.name##_, #name);
    ZEDIVI_OPENSSL_FUNCTIONS(ZEDIVI_OPENSSL_RESOLVE)
#undef ZEDIVI_OPENSSL_RESOLVE
  });
}

}  // namespace

const OpenSslLibrary* OpenSsl() { return OpenedOnce<Open>(); }

}  // namespace zedivi::inline engine

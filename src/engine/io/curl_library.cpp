#include "engine/io/curl_library.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/io/late_library.h"

namespace zedivi::inline engine {
namespace {

std::optional<CurlLibrary> Open() {
  // Once open it stays so: handles and the library's own state live until the process ends.
  std::optional<CurlLibrary> opened =
      OpenTable<CurlLibrary>("libcurl.so.4", kCurlMissing, [](LateLibrary& resolve, CurlLibrary& library) {
#define ZEDIVI_CURL_RESOLVE(name) resolve(library.name, "curl_" #name);
        ZEDIVI_CURL_FUNCTIONS(ZEDIVI_CURL_RESOLVE)
#undef ZEDIVI_CURL_RESOLVE
      });
  if (!opened) return std::nullopt;
  if (const CURLcode code = opened->global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
    LogWarning("The network library did not start: code {}", static_cast<int>(code));
    return std::nullopt;
  }
  return opened;
}

}  // namespace

const CurlLibrary* Curl() { return OpenedOnce<Open>(); }

}  // namespace zedivi::inline engine

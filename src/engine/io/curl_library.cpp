#include "engine/io/curl_library.h"

#include <dlfcn.h>

#include <optional>

#include "engine/core/log.h"

namespace zedivi::inline engine {
namespace {

constexpr const char* kFile = "libcurl.so.4";

std::optional<CurlLibrary> Open() {
  // Once open it stays so: handles and the library's own state live until the process ends.
  void* const handle = dlopen(kFile, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    LogWarning("{}: {}", kCurlMissing, dlerror());
    return std::nullopt;
  }
  CurlLibrary library;
  bool complete = true;
  const auto resolve = [&](auto& function, const char* name) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
    if (!function) LogWarning("{}: {} lacks {}", kCurlMissing, kFile, name);
    complete = complete && function;
  };
#define ZEDIVI_CURL_RESOLVE(name) resolve(library.name, "curl_" #name);
  ZEDIVI_CURL_FUNCTIONS(ZEDIVI_CURL_RESOLVE)
#undef ZEDIVI_CURL_RESOLVE
  if (!complete) {
    dlclose(handle);
    return std::nullopt;
  }
  if (const CURLcode code = library.global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
    LogWarning("The network library did not start: code {}", static_cast<int>(code));
    return std::nullopt;
  }
  return library;
}

}  // namespace

const CurlLibrary* Curl() {
  static const std::optional<CurlLibrary> library = Open();
  return library ? &*library : nullptr;
}

}  // namespace zedivi::inline engine

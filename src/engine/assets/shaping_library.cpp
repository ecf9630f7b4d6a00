#include "engine/assets/shaping_library.h"

#include <dlfcn.h>

#include <optional>

#include "engine/core/log.h"

namespace zedivi::inline engine {
namespace {

constexpr const char* kFile = "libharfbuzz.so.0";
constexpr const char* kMissing = "The text-shaping library is missing; an emoji of several characters shows its first";

std::optional<ShapingLibrary> Open() {
  // Once open it stays so: the fonts made with it live until the process ends.
  void* const handle = dlopen(kFile, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    LogWarning("{}: {}", kMissing, dlerror());
    return std::nullopt;
  }
  ShapingLibrary library;
  bool complete = true;
  const auto resolve = [&](auto& function, const char* name) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
    if (!function) LogWarning("{}: {} lacks {}", kMissing, kFile, name);
    complete = complete && function;
  };
#define ZEDIVI_SHAPING_RESOLVE(name) resolve(library.name, "hb_" #name);
  ZEDIVI_SHAPING_FUNCTIONS(ZEDIVI_SHAPING_RESOLVE)
#undef ZEDIVI_SHAPING_RESOLVE
  if (!complete) {
    dlclose(handle);
    return std::nullopt;
  }
  return library;
}

}  // namespace

const ShapingLibrary* Shaping() {
  static const std::optional<ShapingLibrary> library = Open();
  return library ? &*library : nullptr;
}

}  // namespace zedivi::inline engine

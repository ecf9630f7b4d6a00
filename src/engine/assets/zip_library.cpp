#include "engine/assets/zip_library.h"

#include <optional>

#include "engine/io/late_library.h"

namespace zedivi::inline engine {
namespace {

std::optional<ZipLibrary> Open() {
  LateLibrary resolve("libzip.so.4", kZipMissing);
  ZipLibrary library;
#define ZEDIVI_ZIP_RESOLVE(name) resolve(library.name, "zip_" #name);
  ZEDIVI_ZIP_FUNCTIONS(ZEDIVI_ZIP_RESOLVE)
#undef ZEDIVI_ZIP_RESOLVE
  if (!resolve.IsComplete()) return std::nullopt;
  return library;
}

}  // namespace

const ZipLibrary* Zip() { return OpenedOnce<Open>(); }

}  // namespace zedivi::inline engine

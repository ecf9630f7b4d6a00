/*
 * Fills a table of function pointers from the shared library, and returns that one table to every
 * caller.
 */
#include "engine/assets/zip_library.h"

#include <optional>

#include "engine/io/late_library.h"

namespace zedivi::inline engine {
namespace {

std::optional<ZipLibrary> Open() {
  // The macro pastes each name behind the prefix, so the member `fread` is looked up as
  // `zip_fread`.
  return OpenTable<ZipLibrary>("libzip.so.4", kZipMissing, [](LateLibrary& resolve, ZipLibrary& library) {
#define ZEDIVI_ZIP_RESOLVE(name) resolve(library.name, "zip_" #name);
    ZEDIVI_ZIP_FUNCTIONS(ZEDIVI_ZIP_RESOLVE)
#undef ZEDIVI_ZIP_RESOLVE
  });
}

}  // namespace

const ZipLibrary* Zip() { return OpenedOnce<Open>(); }

}  // namespace zedivi::inline engine

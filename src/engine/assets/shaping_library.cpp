/*
 * Fills a table of function pointers from the HarfBuzz library at run time, so that the engine
 * need not link to it.
 */
#include "engine/assets/shaping_library.h"

#include <optional>

#include "engine/io/late_library.h"

namespace zedivi::inline engine {
namespace {

std::optional<ShapingLibrary> Open() {
  return OpenTable<ShapingLibrary>("libharfbuzz.so.0", kShapingMissing,
                                   [](LateLibrary& resolve, ShapingLibrary& library) {
// For shape this becomes resolve(library.shape, "hb_shape").
#define ZEDIVI_SHAPING_RESOLVE(name) resolve(library.name, "hb_" #name);
                                     ZEDIVI_SHAPING_FUNCTIONS(ZEDIVI_SHAPING_RESOLVE)
#undef ZEDIVI_SHAPING_RESOLVE
                                   });
}

}  // namespace

const ShapingLibrary* Shaping() { return OpenedOnce<Open>(); }

}  // namespace zedivi::inline engine

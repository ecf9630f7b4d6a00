#pragma once

// Only the files of this folder that read bundles include this header.
#include <zip.h>

namespace zedivi::inline engine {

/// Each function of the archive library that the engine calls, by its name less the "zip_".
// clang-format off
#define ZEDIVI_ZIP_FUNCTIONS(X)                                                                                    \
  X(source_buffer_create) X(source_free) X(open_from_source) X(discard) X(get_num_entries) X(fopen_index) X(fread) \
  X(fclose) X(stat_index)
// clang-format on

/// The archive library, which is opened on first use so that a game that never reads a bundle never loads it, nor the
/// encryption library that it needs.
struct ZipLibrary {
// The argument is a name, pasted and declared, which parentheses would break.
#define ZEDIVI_ZIP_MEMBER(name) decltype(&zip_##name) name;  // NOLINT(bugprone-macro-parentheses)
  ZEDIVI_ZIP_FUNCTIONS(ZEDIVI_ZIP_MEMBER)
#undef ZEDIVI_ZIP_MEMBER
};

/// What reading a bundle fails with when the library is not there.
inline constexpr const char* kZipMissing = "The archive library is missing";

/// Opens the library on the first call, from any thread; null when it cannot be, which is logged once.
const ZipLibrary* Zip();

}  // namespace zedivi::inline engine

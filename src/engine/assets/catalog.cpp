/*
 * Converts a catalog to and from JSON text, and refuses to read one with an unfit entry.
 */
#include "engine/assets/catalog.h"

#include <algorithm>

#include "engine/io/files.h"
#include "engine/io/json_record.h"

namespace zedivi::inline engine {

Catalog Catalog::Read(std::string_view text) {
  const auto sound = [](const Entry& entry) { return IsPlainName(entry.file) && entry.hash.IsValid(); };
  std::optional<Catalog> catalog = TryReadJson<Catalog>(text);
  // Emptiness is tested separately, because `all_of` is true of an empty list.
  if (!catalog || catalog->bundles.empty() || !std::ranges::all_of(catalog->bundles, sound)) {
    throw AssetError("The data is not a catalog");
  }
  return std::move(*catalog);
}

std::string Catalog::Write() const { return WriteJson(*this); }

}  // namespace zedivi::inline engine

/*
 * Builds the path of an asset from a folder, a slash-separated name and an extension, and returns
 * it only when that file exists.
 */
#include "engine/assets/asset_file.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/io/files.h"
#include "engine/io/text.h"

namespace zedivi::inline engine {

std::optional<std::filesystem::path> FindAssetFile(std::string_view folder, std::string_view name,
                                                   std::string_view extension) {
  if (!std::ranges::all_of(Split(name, '/'), IsPlainName)) return {};
  auto file = TheHost().Settings().assetFolder / folder / name;
  // Appended rather than replaced, so a dot within the name stays.
  file += extension;
  if (!FileExists(file)) return {};
  return file;
}

}  // namespace zedivi::inline engine

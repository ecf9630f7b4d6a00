#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace zedivi::inline engine {

/// The file `<folder>/<name><extension>` among the game's assets, if it exists. A name may come from a server, so only
/// plain names joined by slashes are looked up.
std::optional<std::filesystem::path> FindAssetFile(std::string_view folder, std::string_view name,
                                                   std::string_view extension);

}  // namespace zedivi::inline engine

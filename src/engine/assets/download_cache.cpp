#include "engine/assets/download_cache.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/io/text.h"

namespace zedivi::inline engine {
namespace {

std::filesystem::path FileOf(std::string_view url, std::string_view edition) {
  const auto digest = [](std::string_view text) { return ToHex(Sha256(AsBytes(text))).substr(0, 32); };
  return TheHost().Settings().dataFolder / "cache" / (digest(url) + "." + digest(edition));
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadCachedDownload(std::string_view url, std::string_view edition) {
  try {
    return ReadFile(FileOf(url, edition));
  } catch (const std::runtime_error&) {  // A file error, or a name that could not be digested.
    return std::nullopt;
  }
}

void CacheDownload(std::string_view url, std::string_view edition, std::span<const uint8_t> content) {
  try {
    const std::filesystem::path file = FileOf(url, edition);
    WriteFile(file, content);
    for (const std::filesystem::path& other : ListFiles(file.parent_path())) {
      if (other != file && other.stem() == file.stem()) RemoveFile(other);
    }
  } catch (const std::runtime_error& error) {
    LogWarning("{}; the download will not be kept", error.what());
  }
}

}  // namespace zedivi::inline engine

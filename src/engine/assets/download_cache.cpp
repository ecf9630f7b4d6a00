/*
 * Stores downloads as files, finds them again by address and edition, and bounds the folder that
 * holds them. A file's modification time stands for its last use: writing sets it, reading renews
 * it, and `KeepWithinBounds` deletes in its order. File errors end here, as an empty result or a
 * warning.
 */
#include "engine/assets/download_cache.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/io/text.h"

namespace zedivi::inline engine {
namespace {

// The digest of the address becomes the stem and that of the edition the extension, which lets
// `CacheDownload` find the other editions of an address.
std::filesystem::path FileOf(std::string_view url, std::string_view edition) {
  const auto digest = [](std::string_view text) { return ToHex(Sha256(AsBytes(text))).substr(0, 32); };
  return TheHost().Settings().dataFolder / "cache" / (digest(url) + "." + digest(edition));
}

/// Deletes the copies used longest ago until the folder is within the bounds, never the one just written.
void KeepWithinBounds(const std::filesystem::path& written) {
  struct Copy {
    std::filesystem::file_time_type used;
    uintmax_t size;
    std::filesystem::path file;
  };
  std::vector<Copy> copies;
  uintmax_t bytes = 0;
  for (std::filesystem::path& file : ListFiles(written.parent_path())) {
    std::error_code error;
    const auto used = std::filesystem::last_write_time(file, error);
    const uintmax_t size = error ? 0 : std::filesystem::file_size(file, error);
    // A file whose time or size cannot be read is neither counted nor deleted.
    if (error) continue;
    copies.push_back({used, size, std::move(file)});
    bytes += size;
  }
  std::ranges::sort(copies, {}, &Copy::used);
  size_t count = copies.size();
  for (const Copy& copy : copies) {
    // With 502 small files, the two oldest go and the third round returns.
    if (count <= kCachedFiles && bytes <= kCachedBytes) return;
    std::error_code error;
    // A copy that stays is still counted, so the next oldest goes in its place.
    if (copy.file == written || !std::filesystem::remove(copy.file, error)) continue;
    --count;
    bytes -= copy.size;
  }
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadCachedDownload(std::string_view url, std::string_view edition) {
  try {
    const std::filesystem::path file = FileOf(url, edition);
    std::vector<uint8_t> content = ReadFile(file);
    // A copy in use is the last that the bounds delete.
    std::error_code ignored;
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ignored);
    return content;
  } catch (const std::runtime_error&) {  // A file error, or a name that could not be digested.
    return std::nullopt;
  }
}

void CacheDownload(std::string_view url, std::string_view edition, std::span<const uint8_t> content) {
  try {
    const std::filesystem::path file = FileOf(url, edition);
    WriteFile(file, content);
    for (const std::filesystem::path& other : ListFiles(file.parent_path())) {
      // Older editions go only after the new one is written; a write that throws leaves them.
      if (other != file && other.stem() == file.stem()) RemoveFile(other);
    }
    KeepWithinBounds(file);
  } catch (const std::runtime_error& error) {
    LogWarning("{}; the download will not be kept", error.what());
  }
}

}  // namespace zedivi::inline engine

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// Copies of downloads in the data folder, one edition for each address. Files are named by digests, so nothing that a
// server says becomes a path. The cache is a convenience: none of its failures is an error.

namespace zedivi::inline engine {

/// What the cache holds at most. Addresses that name a version change with each one, so past either bound the copies
/// read or written longest ago are deleted.
inline constexpr size_t kCachedFiles = 500;
inline constexpr uint64_t kCachedBytes = uint64_t{256} << 20;

std::optional<std::vector<uint8_t>> ReadCachedDownload(std::string_view url, std::string_view edition);
void CacheDownload(std::string_view url, std::string_view edition, std::span<const uint8_t> content);

}  // namespace zedivi::inline engine

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/bundle.h"
#include "engine/async/task.h"
#include "engine/core/time.h"

namespace zedivi::inline engine {

struct BundleRequest {
  std::string url;
  /// With a hash, or else a version, the bundle is kept in the data folder and downloaded only once; a new hash or
  /// version of an address replaces the old one. A download must have the hash.
  BundleHash hash;
  std::optional<uint32_t> version;
  /// The CRC-32 that its bytes must have; 0 for no check.
  uint32_t crc = 0;
  /// Zero for no limit.
  Seconds timeout{0};
};

/// Gets a bundle from the disk or the network, and ends on a later frame. `onProgress` hears from 0 to 1 on each frame
/// of a download. Throws `AssetError`, whose message starts with the status code when the server refused.
Task<std::shared_ptr<Bundle>> DownloadBundle(BundleRequest request, CancellationToken token,
                                             Function<void(float)> onProgress = {});

}  // namespace zedivi::inline engine

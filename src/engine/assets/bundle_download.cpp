/*
 * Gets a bundle from the kept copy if there is one, and otherwise from the network. Both pass the
 * same checks in `OpenChecked`, but a bad copy only leads to a download, while a bad download
 * throws. Bytes are kept only after their bundle has opened.
 */
#include "engine/assets/bundle_download.h"

#include "engine/assets/download_cache.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/io/encoding.h"
#include "engine/io/http.h"

namespace zedivi::inline engine {
namespace {

constexpr size_t kMaxBundleSize = 128 << 20;

std::shared_ptr<Bundle> OpenChecked(const BundleRequest& request, std::span<const uint8_t> bytes) {
  // Both checks come before the archive is unpacked.
  if (request.crc != 0 && Crc32(bytes) != request.crc) throw AssetError("The bundle's checksum does not match");
  if (request.hash.IsValid() && BundleHash::Of(bytes) != request.hash) {
    throw AssetError("The bundle's hash does not match");
  }
  return std::make_shared<Bundle>(bytes);
}

std::shared_ptr<Bundle> OpenCached(const BundleRequest& request, const std::string& edition) {
  try {
    const auto bytes = edition.empty() ? std::nullopt : ReadCachedDownload(request.url, edition);
    return bytes ? OpenChecked(request, *bytes) : nullptr;
  } catch (const AssetError& error) {
    LogWarning("{}; the kept copy will be replaced", error.what());
    return nullptr;
  }
}

}  // namespace

Task<std::shared_ptr<Bundle>> DownloadBundle(BundleRequest request, CancellationToken token,
                                             Function<void(float)> onProgress) {
  // A hash goes before a version, and the leading word keeps the two apart: version 3 becomes
  // "version 3". With neither, the cache is not used at all.
  const std::string edition = request.hash.IsValid() ? "hash " + request.hash.digits
                              : request.version      ? fmt::format("version {}", *request.version)
                                                     : "";
  if (std::shared_ptr<Bundle> cached = OpenCached(request, edition)) {
    // Even a kept copy waits a frame, so callers see the same order of events either way.
    co_await NextFrame(token);
    co_return cached;
  }

  HttpCall call({.url = request.url, .timeout = request.timeout, .maxBodySize = kMaxBundleSize});
  while (!call.IsDone()) {
    co_await NextFrame(token);
    if (onProgress) onProgress(call.DownloadProgress());
  }
  if (!call.Result().IsSuccess()) throw AssetError(call.Result().Problem());
  // Refers into `call`, which lives until the coroutine ends.
  const std::vector<uint8_t>& bytes = call.Result().response->body;
  std::shared_ptr<Bundle> bundle = OpenChecked(request, bytes);
  if (!edition.empty()) CacheDownload(request.url, edition, bytes);
  co_return bundle;
}

}  // namespace zedivi::inline engine

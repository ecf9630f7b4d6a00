/*
 * Finds remote assets by key through catalogs, which give the URL and hash of the bundle that
 * holds each key. Start looks the key up once, shares or begins the bundle's download, and leaves
 * Finish to wait for it and decode the asset, so a catalog must be loaded before the assets it
 * names. The tables of loads hold weak pointers and keep no load alive.
 */
#include "engine/assets/remote_assets.h"

#include "engine/assets/bundle_download.h"
#include "engine/assets/catalog.h"
#include "engine/assets/download_cache.h"
#include "engine/async/waits.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/io/http.h"
#include "engine/io/text.h"

namespace zedivi::inline engine {

/// One load of a bundle, which the loads of its assets share.
struct asset_detail::BundleLoad {
  Task<> Run(BundleRequest request) {
    try {
      bundle = co_await DownloadBundle(std::move(request), {});
    } catch (...) {
      error = std::current_exception();
    }
  }

  std::shared_ptr<Bundle> bundle;
  std::exception_ptr error;
  // Declared last, so it is destroyed first, while the fields that Run writes still exist.
  Task<> work;
};

namespace {

using asset_detail::AssetLoad;
using asset_detail::BundleLoad;

constexpr Seconds kBundleTimeout = 120s;
constexpr std::string_view kCatalogEdition = "catalog";

/// The server's catalog, which is then kept; failing that, the one kept earlier.
Catalog ChooseCatalog(const std::string& url, const HttpResult& result) {
  try {
    // Thrown into the catch below, so a failed request falls back on the kept copy just as an
    // AssetError from Catalog::Read does.
    if (!result.IsSuccess()) throw AssetError("Could not load the catalog: " + result.Problem());
    Catalog catalog = Catalog::Read(result.response->Text());
    // Reached only once the answer has parsed, so one that cannot be read leaves the kept copy
    // alone.
    if (ReadCachedDownload(url, kCatalogEdition) != result.response->body) {
      CacheDownload(url, kCatalogEdition, result.response->body);
    }
    return catalog;
  } catch (const AssetError&) {
    const auto kept = ReadCachedDownload(url, kCatalogEdition);
    if (!kept) throw;
    return Catalog::Read(AsChars(*kept));
  }
}

}  // namespace

Task<> asset_detail::WaitFor(std::shared_ptr<AssetLoad> load, CancellationToken token) {
  return WaitUntil([load] { return !load || load->done; }, std::move(token));
}

Task<> RemoteAssets::LoadCatalog(std::string url, CancellationToken token) {
  const CancellationSource wanted{token, Token()};
  const HttpResult result = co_await SendHttp({.url = url}, wanted.Token());
  try {
    // Bundle files are named relative to the catalog: "a/b/list" gives "a/b/", and a URL without a
    // slash gives an empty folder, as npos + 1 wraps to 0.
    const std::string folder = url.substr(0, url.rfind('/') + 1);
    for (const Catalog::Entry& entry : ChooseCatalog(url, result).bundles) {
      for (const std::string& key : entry.keys) locations_[key] = {folder + entry.file, entry.hash};
    }
  } catch (const AssetError&) {
    Report(std::current_exception());
    throw;
  }
}

std::shared_ptr<AssetLoad> RemoteAssets::Start(std::string_view kind, std::string key, Decoder decode,
                                               OwnFinder findOwn) {
  std::erase_if(assets_, [](const auto& entry) { return entry.second.expired(); });
  const auto location = locations_.find(key);
  const bool known = location != locations_.end();
  // With the hash in the name, a key that a later catalog moves to another bundle gets a fresh
  // load instead of the old one.
  auto& shared = assets_[fmt::format("{} {} {}", known ? location->second.hash.digits : "", kind, key)];
  // A failed load is not shared: asking again replaces it.
  if (std::shared_ptr<AssetLoad> load = shared.lock(); load && !load->error) return load;

  const auto load = std::make_shared<AssetLoad>();
  shared = load;
  if (known) load->bundle = StartBundle(location->second);
  load->work = Finish(this, load.get(), std::string(kind), std::move(key), decode, known ? nullptr : findOwn);
  return load;
}

std::shared_ptr<BundleLoad> RemoteAssets::StartBundle(const Location& location) {
  auto& shared = bundles_[location.hash.digits];
  if (std::shared_ptr<BundleLoad> load = shared.lock(); load && !load->error) return load;
  const auto load = std::make_shared<BundleLoad>();
  shared = load;
  load->work = load->Run({.url = location.url, .hash = location.hash, .timeout = kBundleTimeout});
  return load;
}

// The load is a raw pointer because it owns this task, and a shared one would keep it alive
// through its own work.
Task<> RemoteAssets::Finish(Ref<RemoteAssets> assets, AssetLoad* load, std::string kind, std::string key,
                            Decoder decode, OwnFinder findOwn) {
  const BundleLoad* source = load->bundle.get();
  // Waits one frame even without a bundle, so that a load does not finish inside Start.
  do {
    co_await NextFrame();
  } while (source && source->work.IsPending());

  const std::vector<uint8_t>* bytes = source && source->bundle ? source->bundle->FindBytes(kind, key) : nullptr;
  if (bytes) decode(*load, *bytes, key);
  if (findOwn) findOwn(*load, key);
  load->done = true;
  if (load->asset) co_return;
  // A failed download passes on its own error; a missing key and bytes that do not decode share
  // one message.
  load->error = source && source->error
                    ? source->error
                    : std::make_exception_ptr(AssetError(fmt::format("No {} has the key \"{}\"", kind, key)));
  if (assets) assets->Report(std::exception_ptr(load->error));
}

void RemoteAssets::Report(const std::exception_ptr& error) const {
  if (onError) Guarded([&] { onError(error); });
}

RemoteAssets& TheRemoteAssets() { return Global<RemoteAssets>(); }

}  // namespace zedivi::inline engine

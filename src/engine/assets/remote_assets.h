#pragma once

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/async/task.h"
#include "engine/core/ref.h"

namespace zedivi::inline engine {

namespace asset_detail {

struct BundleLoad;

/// One load of an asset, which all its handles share.
struct AssetLoad {
  bool done = false;
  std::exception_ptr error;
  std::shared_ptr<void> asset;
  Subscription release;
  std::shared_ptr<BundleLoad> bundle;
  Task<> work;
};

Task<> WaitFor(std::shared_ptr<AssetLoad> load, CancellationToken token);

}  // namespace asset_detail

/// A share in a remote asset. When the last handle to an asset goes, its load stops or the asset is released, and with
/// the last asset of a bundle goes the bundle.
template <class T>
class AssetHandle {
 public:
  AssetHandle() = default;
  explicit AssetHandle(std::shared_ptr<asset_detail::AssetLoad> load) : load_(std::move(load)) {}

  /// False when it is empty or released.
  explicit operator bool() const { return load_ != nullptr; }
  bool IsDone() const { return load_ && load_->done; }
  bool Succeeded() const { return load_ && load_->asset; }
  /// Why it failed, once it has.
  std::exception_ptr Error() const { return load_ ? load_->error : nullptr; }

  /// Throws unless it has succeeded.
  const T& Value() const {
    if (Error()) std::rethrow_exception(Error());
    if (!Succeeded()) throw AssetError("The asset is not loaded");
    return *static_cast<const T*>(load_->asset.get());
  }

  /// Ends when the load has, in success or failure. Cancelling stops only the wait.
  Task<> Wait(CancellationToken token = {}) const { return asset_detail::WaitFor(load_, std::move(token)); }

  void Release() { load_.reset(); }

 private:
  friend class RemoteAssets;

  std::shared_ptr<asset_detail::AssetLoad> load_;
};

/// Assets on a server, found by key through the catalogs that have been loaded.
class RemoteAssets final : public Lifetime {
 public:
  /// Hears of every catalog or asset that fails to load.
  Function<void(const std::exception_ptr&)> onError;

  /// Adds a catalog's keys, which replace the same keys of earlier ones. When the server cannot give it, the copy kept
  /// from the last time serves; without one it throws `AssetError`.
  Task<> LoadCatalog(std::string url, CancellationToken token = {});

  /// Starts to load an asset, or shares the load that is under way or has succeeded. It ends on a later frame. The
  /// game's own assets are the catalog under all others: a key that no catalog names is the game's own asset of that
  /// name, when it has one.
  template <class T>
  AssetHandle<T> Load(std::string key);

  /// The asset of a load that has succeeded, for a holder that keeps only the asset: the load stays until `Release`
  /// has been given the asset once for each time that it was held. Throws unless the load has succeeded.
  template <class T>
  T Hold(const AssetHandle<T>& handle);
  /// Gives back one hold of the asset; with the last share in its load the asset is released. An asset that is not
  /// held is left alone.
  template <class T>
  void Release(const T& asset);

 private:
  struct Held {
    std::shared_ptr<asset_detail::AssetLoad> load;
    std::string_view kind;
  };

  struct Location {
    std::string url;
    BundleHash hash;
  };

  /// Fills in the load from the asset's bytes, if they make sense.
  using Decoder = void (*)(asset_detail::AssetLoad&, std::vector<uint8_t> bytes, std::string key);
  /// Fills in the load with the game's own asset of that key, if it has one.
  using OwnFinder = void (*)(asset_detail::AssetLoad&, const std::string& key);

  std::shared_ptr<asset_detail::AssetLoad> Start(std::string_view kind, std::string key, Decoder decode,
                                                 OwnFinder findOwn);
  std::shared_ptr<asset_detail::BundleLoad> StartBundle(const Location& location);
  static Task<> Finish(Ref<RemoteAssets> assets, asset_detail::AssetLoad* load, std::string kind, std::string key,
                       Decoder decode, OwnFinder findOwn);
  void Report(const std::exception_ptr& error) const;

  std::map<std::string, Location> locations_;
  std::map<std::string, std::weak_ptr<asset_detail::BundleLoad>> bundles_;
  std::map<std::string, std::weak_ptr<asset_detail::AssetLoad>> assets_;
  std::vector<Held> held_;
};

template <class T>
AssetHandle<T> RemoteAssets::Load(std::string key) {
  const Decoder decode = [](asset_detail::AssetLoad& load, std::vector<uint8_t> bytes, std::string name) {
    const std::optional<T> asset = AssetType<T>::Decode(std::move(bytes), std::move(name));
    if (!asset) return;
    load.asset = std::make_shared<T>(*asset);
    if constexpr (requires { AssetType<T>::Release(*asset); }) {
      load.release = Subscription([asset] { AssetType<T>::Release(*asset); });
    }
  };
  OwnFinder findOwn = nullptr;
  if constexpr (requires { AssetType<T>::FindOwn(key); }) {
    findOwn = [](asset_detail::AssetLoad& load, const std::string& name) {
      if (const std::optional<T> own = AssetType<T>::FindOwn(name)) load.asset = std::make_shared<T>(*own);
    };
  }
  return AssetHandle<T>(Start(AssetType<T>::kKind, std::move(key), decode, findOwn));
}

template <class T>
T RemoteAssets::Hold(const AssetHandle<T>& handle) {
  T asset = handle.Value();
  held_.push_back({handle.load_, AssetType<T>::kKind});
  return asset;
}

template <class T>
void RemoteAssets::Release(const T& asset) {
  const auto held = std::ranges::find_if(held_, [&asset](const Held& hold) {
    return hold.kind == AssetType<T>::kKind && *static_cast<const T*>(hold.load->asset.get()) == asset;
  });
  if (held == held_.end()) return;
  // The load may take the asset's release with it: it goes once it has left the list.
  const std::shared_ptr<asset_detail::AssetLoad> load = std::move(held->load);
  held_.erase(held);
}

/// The application's remote assets.
RemoteAssets& TheRemoteAssets();

}  // namespace zedivi::inline engine

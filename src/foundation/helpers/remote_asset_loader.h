#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/assets/remote_assets.h"
#include "engine/di/inject.h"
#include "foundation/result/result.h"

namespace zedivi::inline foundation {

/// Loads remote assets once for each address, and frees them all together.
template <class T>
class RemoteAssetLoader final : public IDisposable {
 public:
  /// A failure is remembered until the next `Release`. Cancelling, or a `Release`, ends the task cancelled.
  Task<Result<T>> LoadRemoteAsset(std::string address, CancellationToken token = {}) {
    const CancellationSource linked{token, cancellationTokenSource_.Token()};
    if (!loaded_.contains(address)) loaded_[address] = TheRemoteAssets().Load<T>(address);
    const AssetHandle<T> handle = loaded_[address];
    co_await handle.Wait(linked.Token());
    linked.Token().ThrowIfCancellationRequested();
    co_return Attempt([&] { return handle.Value(); });
  }

  void Release() {
    // Emptied first: a cancelled caller may ask again at once.
    const auto released = std::exchange(loaded_, {});
    cancellationTokenSource_.Renew();
  }

  void Dispose() override { Release(); }

 private:
  std::map<std::string, AssetHandle<T>> loaded_;
  CancellationSource cancellationTokenSource_;
};

}  // namespace zedivi::inline foundation

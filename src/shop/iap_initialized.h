#pragma once

namespace zedivi::shop {

/// The store has reported its start. Its stream is bound as `IObservable<IAPInitializedInfo>`.
struct IAPInitializedInfo {
  /// False when the store cannot be reached in time, or at all.
  bool Success = false;
};

}  // namespace zedivi::shop

#pragma once

namespace zedivi::shop {

/// The store has reported its start, whatever the outcome. Its stream is bound as `IObservable<IAPInitializedInfo>`.
struct IAPInitializedInfo {};

}  // namespace zedivi::shop

#pragma once

#include "engine/async/waits.h"
#include "engine/rx/observable.h"

namespace zedivi::inline foundation {

using engine::DelayUnscaled;

namespace stream_detail {
rx_detail::Source DoAfterSubscribeObservable(rx_detail::Source source, Action afterSubscribe);
Observable<Unit> AsQuickChainObservable(const Observable<Unit>& source, int chainLength, Seconds timeSpan);
rx_detail::Source WhereLatestFromObservable(rx_detail::Source left, Observable<bool> right, rx_detail::Boxer boxLeft);
}  // namespace stream_detail

/// Operators that the streams lack. The timed ones wait in unscaled time: slow motion and a replay's quickened time
/// leave them alone.
inline namespace UnscaledRxExtensions {

Observable<bool> WhereTrue(const IObservable<bool>& source);
Observable<bool> WhereFalse(const IObservable<bool>& source);

/// Runs an action once each subscription exists; what it throws becomes the stream's error.
template <class T>
Observable<T> DoAfterSubscribe(const IObservable<T>& source, Action afterSubscribe) {
  return Observable<T>(stream_detail::DoAfterSubscribeObservable(source.Untyped(), std::move(afterSubscribe)));
}

template <class T>
Observable<T> DelayUnscaled(const IObservable<T>& source, Seconds timeSpan) {
  return source.Delay(timeSpan, Clock::Unscaled);
}

template <class T>
Observable<T> ThrottleUnscaled(const IObservable<T>& source, Seconds timeSpan) {
  return source.Throttle(timeSpan, Clock::Unscaled);
}

template <class T>
Observable<T> ThrottleFirstUnscaled(const IObservable<T>& source, Seconds timeSpan) {
  return source.ThrottleFirst(timeSpan, Clock::Unscaled);
}

/// Emits for each item that ends a run of at least `chainLength`, each within `timeSpan` of the one before.
template <class T>
Observable<Unit> AsQuickChainObservable(const IObservable<T>& source, int chainLength, Seconds timeSpan) {
  return stream_detail::AsQuickChainObservable(source.AsUnit(), chainLength, timeSpan);
}

}  // namespace UnscaledRxExtensions

inline namespace ObservableExtensions {

/// The items of `left` that come while the latest item of `right` is true.
template <class T>
Observable<T> WhereLatestFrom(const IObservable<T>& left, const IObservable<bool>& right) {
  return Observable<T>(stream_detail::WhereLatestFromObservable(left.Untyped(), right, rx_detail::BoxOf<T>));
}

}  // namespace ObservableExtensions

}  // namespace zedivi::inline foundation

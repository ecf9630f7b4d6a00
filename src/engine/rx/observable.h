#pragma once

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/frame.h"
#include "engine/rx/source.h"

namespace zedivi::inline engine {

template <class T>
class Observable;

namespace rx_detail {

/// Calls a callback that may or may not want the item.
template <class T, class F>
decltype(auto) CallWith(F& callback, Value value) {
  if constexpr (std::is_invocable_v<F&, const T&>) {
    return callback(*static_cast<const T*>(value));
  } else {
    return callback();
  }
}

template <class T, class F>
using Mapped = std::decay_t<decltype(CallWith<T>(std::declval<F&>(), nullptr))>;

template <class T, class R, class F>
Function<R(Value)> Erase(F callback) {
  return [callback = std::move(callback)](Value value) mutable { return static_cast<R>(CallWith<T>(callback, value)); };
}

template <class T>
bool Equal(Value left, Value right) {
  return *static_cast<const T*>(left) == *static_cast<const T*>(right);
}

/// Applies `combine` to each row of boxes.
template <class... Ts, class F>
auto Combine(Source rows, F combine) {
  using R = std::decay_t<std::invoke_result_t<F&, const Ts&...>>;
  return Observable<R>(Transform(std::move(rows), [combine = std::move(combine)](Value row, Sink& out) mutable {
    const R result = [&]<size_t... Index>(std::index_sequence<Index...>) {
      return combine(*static_cast<const Ts*>(static_cast<const Box*>(row)[Index].get())...);
    }(std::index_sequence_for<Ts...>());
    out.Next(&result);
  }));
}

}  // namespace rx_detail

/// Anything that can be subscribed, with the operators as members. Delivery is synchronous and re-entrant.
/// A callback may ignore the item. What an operator's callback throws becomes the stream's error, what a subscriber
/// throws is logged, and an error that a subscriber does not handle is thrown into the emitter.
/// A stream's interface derives from it virtually: `struct IBusyStream : virtual IObservable<bool> {};`
template <class T>
class IObservable {
  using Value = rx_detail::Value;
  using Sink = rx_detail::Sink;

 public:
  using Item = T;
  using OnError = Function<void(std::exception_ptr)>;

  /// The stream without its item type.
  virtual rx_detail::Source Untyped() const = 0;

  Observable<T> AsObservable() const { return Observable<T>(Untyped()); }

  template <class F>
  void Subscribe(Lifetime& owner, F next, OnError error = {}, Action completed = {}) const {
    rx_detail::Subscribe(Untyped(), owner, rx_detail::Erase<T, void>(std::move(next)), error, completed);
  }

  template <class F>
    requires(!std::is_base_of_v<Lifetime, std::remove_reference_t<F>>)
  Subscription Subscribe(F&& next, OnError error = {}, Action completed = {}) const {
    return rx_detail::Subscribe(Untyped(), rx_detail::Erase<T, void>(std::forward<F>(next)), error, completed);
  }

  /// The first item from this call on.
  Task<T> FirstAsync(const CancellationToken& token = {}) const {
    return Task<T>(rx_detail::FirstAsync(Untyped(), rx_detail::BoxOf<T>, token));
  }

  template <class F>
  auto Map(F map) const {
    using R = rx_detail::Mapped<T, F>;
    return Observable<R>(rx_detail::Transform(Untyped(), [map = std::move(map)](Value value, Sink& out) mutable {
      const R& result = rx_detail::CallWith<T>(map, value);
      out.Next(&result);
    }));
  }

  /// Maps each item to an optional and passes on the values: an empty one is dropped. One step, where a map, a filter
  /// and a map made three.
  template <class F>
  auto MapSome(F map) const {
    using R = typename rx_detail::Mapped<T, F>::value_type;
    return Observable<R>(rx_detail::Transform(Untyped(), [map = std::move(map)](Value value, Sink& out) mutable {
      const std::optional<R>& result = rx_detail::CallWith<T>(map, value);
      if (result) out.Next(&*result);
    }));
  }

  template <class U>
  Observable<U> MapTo(U constant) const {
    return Map([constant = std::move(constant)] { return constant; });
  }

  Observable<Unit> AsUnit() const;

  /// Runs a side effect before passing each item on.
  template <class F>
  Observable<T> Do(F effect) const {
    return Filter([effect = rx_detail::Erase<T, void>(std::move(effect))](const T& item) {
      effect(&item);
      return true;
    });
  }

  /// Emits each new total.
  template <class Total, class F>
  Observable<Total> Scan(Total seed, F add) const {
    return Observable<Total>(rx_detail::Stateful(Untyped(), [seed, add]() -> rx_detail::Step {
      return [total = seed, add](Value value, Sink& out) mutable {
        const Total next = total = add(total, *static_cast<const T*>(value));
        out.Next(&next);
      };
    }));
  }

  /// Each item with the one before it, as (previous, current).
  Observable<std::pair<T, T>> Pairwise() const {
    return Observable<std::pair<T, T>>(rx_detail::Stateful(Untyped(), []() -> rx_detail::Step {
      return [last = std::optional<T>()](Value value, Sink& out) mutable {
        auto previous = std::exchange(last, *static_cast<const T*>(value));
        if (!previous) return;
        const std::pair<T, T> pair(std::move(*previous), *last);
        out.Next(&pair);
      };
    }));
  }

  template <class F>
  Observable<T> Filter(F keep) const {
    return Observable<T>(rx_detail::Filter(Untyped(), rx_detail::Erase<T, bool>(std::move(keep))));
  }

  template <class F>
  Observable<T> TakeWhile(F keep) const {
    return Observable<T>(rx_detail::TakeWhile(Untyped(), rx_detail::Erase<T, bool>(std::move(keep))));
  }

  template <class F>
  Observable<T> SkipWhile(F skip) const {
    return Observable<T>(rx_detail::SkipWhile(Untyped(), rx_detail::Erase<T, bool>(std::move(skip))));
  }

  template <class U>
  Observable<T> TakeUntil(const IObservable<U>& stop) const {
    return Observable<T>(rx_detail::TakeUntil(Untyped(), stop.Untyped()));
  }

  Observable<T> Take(int count) const { return Observable<T>(rx_detail::Take(Untyped(), count)); }
  Observable<T> First() const { return Take(1); }
  Observable<T> Skip(int count) const { return Observable<T>(rx_detail::Skip(Untyped(), count)); }

  Observable<T> StartWith(const T& first) const {
    return Observable<T>(rx_detail::Concat({rx_detail::Items({rx_detail::BoxOf<T>(&first)}), Untyped()}));
  }

  Observable<T> DistinctUntilChanged() const {
    return Observable<T>(rx_detail::DistinctUntilChanged(Untyped(), rx_detail::BoxOf<T>, rx_detail::Equal<T>));
  }

  Observable<T> Distinct() const {
    return Observable<T>(rx_detail::Distinct(Untyped(), rx_detail::BoxOf<T>, rx_detail::Equal<T>));
  }

  /// Goes on with the stream that `recover` makes of an error.
  Observable<T> Catch(Function<Observable<T>(std::exception_ptr)> recover) const {
    return Observable<T>(
        rx_detail::Catch(Untyped(), [recover](std::exception_ptr error) { return recover(error).Untyped(); }));
  }

  /// Runs when a subscription ends, whichever way.
  Observable<T> Finally(Action action) const { return Observable<T>(rx_detail::Finally(Untyped(), action)); }

  /// Merges the streams that `inner` makes of each item.
  template <class F>
  auto FlatMap(F inner) const {
    return Observable<typename rx_detail::Mapped<T, F>::Item>(rx_detail::FlatMap(Untyped(), Inner(std::move(inner))));
  }

  /// Follows the stream that `inner` makes of the latest item, ending the old one first.
  template <class F>
  auto SwitchMap(F inner) const {
    return Observable<typename rx_detail::Mapped<T, F>::Item>(rx_detail::SwitchMap(Untyped(), Inner(std::move(inner))));
  }

  Observable<T> Merge(const IObservable& other) const {
    return Observable<T>(rx_detail::Merge({Untyped(), other.Untyped()}));
  }

  Observable<T> Concat(const IObservable& other) const {
    return Observable<T>(rx_detail::Concat({Untyped(), other.Untyped()}));
  }

  /// Follows whichever emits first.
  Observable<T> Race(const IObservable& other) const {
    return Observable<T>(rx_detail::Race({Untyped(), other.Untyped()}));
  }

  template <class U, class F>
  auto CombineLatest(const IObservable<U>& other, F combine) const {
    return Pair(rx_detail::CombineLatest, other, std::move(combine));
  }

  template <class U, class F>
  auto WithLatestFrom(const IObservable<U>& other, F combine) const {
    return Pair(rx_detail::WithLatestFrom, other, std::move(combine));
  }

  template <class U, class F>
  auto Zip(const IObservable<U>& other, F combine) const {
    return Pair(rx_detail::Zip, other, std::move(combine));
  }

  Observable<T> Delay(Seconds time, Clock clock = Clock::Game) const { return Later(rx_detail::WaitTime(time, clock)); }
  Observable<T> DelayFrames(int frames) const { return Later(rx_detail::WaitFrames(frames)); }
  /// Always queues: each item arrives with the next posted work.
  Observable<T> ObserveOnMain() const { return Later(rx_detail::WaitPosted()); }

  /// Passes an item on once the time has gone by without a newer one.
  Observable<T> Throttle(Seconds time, Clock clock = Clock::Game) const {
    return Observable<T>(rx_detail::Throttle(Untyped(), rx_detail::BoxOf<T>, rx_detail::WaitTime(time, clock)));
  }

  Observable<T> ThrottleFrames(int frames) const {
    return Observable<T>(rx_detail::Throttle(Untyped(), rx_detail::BoxOf<T>, rx_detail::WaitFrames(frames)));
  }

  /// Passes an item on, then drops those of the time after it.
  Observable<T> ThrottleFirst(Seconds time, Clock clock = Clock::Game) const {
    return Observable<T>(rx_detail::ThrottleFirst(Untyped(), rx_detail::WaitTime(time, clock)));
  }

  /// At each item of `boundaries` (an `rx::Interval`, say), the items since the last; possibly none.
  template <class U>
  Observable<std::vector<T>> Buffer(const IObservable<U>& boundaries) const {
    const auto unbox = [](Value boxes, Sink& out) {
      std::vector<T> items;
      for (const auto& box : *static_cast<const std::vector<rx_detail::Box>*>(boxes)) {
        items.push_back(*static_cast<const T*>(box.get()));
      }
      out.Next(&items);
    };
    return Observable<std::vector<T>>(
        rx_detail::Transform(rx_detail::Buffer(Untyped(), rx_detail::BoxOf<T>, boundaries.Untyped()), unbox));
  }

  /// One subscription to the source while anybody listens; a newcomer first gets the last `replayed` items.
  Observable<T> Share(size_t replayed = 0) const {
    return Observable<T>(rx_detail::Share(Untyped(), rx_detail::BoxOf<T>, replayed));
  }

 protected:
  // Nothing is destroyed through a stream's interface, so no interface has a destructor in its table: each of them
  // made a deleting one and its thunks, for each interface of each stream class, in each file that builds one.
  IObservable() = default;
  IObservable(const IObservable&) = default;
  IObservable& operator=(const IObservable&) = default;
  ~IObservable() = default;

 private:
  template <class F>
  static Function<rx_detail::Source(Value)> Inner(F inner) {
    return [inner = std::move(inner)](Value value) mutable { return rx_detail::CallWith<T>(inner, value).Untyped(); };
  }

  template <class Join, class U, class F>
  auto Pair(Join join, const IObservable<U>& other, F combine) const {
    return rx_detail::Combine<T, U>(join({Untyped(), other.Untyped()}, {rx_detail::BoxOf<T>, rx_detail::BoxOf<U>}),
                                    std::move(combine));
  }

  Observable<T> Later(rx_detail::Wait wait) const {
    return Observable<T>(rx_detail::Delay(Untyped(), rx_detail::BoxOf<T>, std::move(wait)));
  }
};

/// A stream as a value. The default one never emits.
template <class T>
class Observable final : public IObservable<T> {
 public:
  Observable() : source_([](const rx_detail::SinkPtr&) {}) {}
  explicit Observable(rx_detail::Source source) : source_(std::move(source)) {}
  Observable(const IObservable<T>& stream) : source_(stream.Untyped()) {}

  rx_detail::Source Untyped() const override { return source_; }

 private:
  rx_detail::Source source_;
};

template <class T>
Observable<Unit> IObservable<T>::AsUnit() const {
  return MapTo(Unit());
}

/// The pushing end of one subscription; see `rx::Create`.
template <class T>
class Observer {
 public:
  explicit Observer(rx_detail::SinkPtr sink) : sink_(std::move(sink)) {}

  void OnNext(const T& item) const { sink_->Next(&item); }
  void OnError(std::exception_ptr error) const { sink_->Error(std::move(error)); }
  void OnCompleted() const { sink_->Complete(); }
  /// Ends with the subscription: the owner of whatever feeds it.
  Lifetime& Life() const { return *sink_; }

 private:
  rx_detail::SinkPtr sink_;
};

/// Streams made from scratch.
namespace rx {

/// `subscribe` gets an `Observer<T>` for each subscription.
template <class T, class F>
Observable<T> Create(F subscribe) {
  return Observable<T>([subscribe](const rx_detail::SinkPtr& sink) mutable { subscribe(Observer<T>(sink)); });
}

template <class T>
Observable<T> From(const std::vector<T>& items) {
  std::vector<rx_detail::Box> boxes;
  for (const T& item : items) boxes.push_back(rx_detail::BoxOf<T>(&item));
  return Observable<T>(rx_detail::Items(std::move(boxes)));
}

template <class T>
Observable<T> Return(T item) {
  return Observable<T>(rx_detail::Items({rx_detail::BoxOf<T>(&item)}));
}

template <class T>
Observable<T> Empty() {
  return Observable<T>(rx_detail::Items({}));
}

/// Makes the stream anew for each subscription.
template <class F>
auto Defer(F make) {
  using T = typename std::decay_t<std::invoke_result_t<F&>>::Item;
  return Observable<T>(rx_detail::Defer([make]() mutable { return make().Untyped(); }));
}

/// Starts a task for each subscription, with a token that ends with it, and emits the result (`Unit` for none).
template <class F>
auto FromTask(F start) {
  using T = typename std::invoke_result_t<F&, CancellationToken>::Value;
  return Observable<std::conditional_t<std::is_void_v<T>, Unit, T>>(rx_detail::FromTask(std::move(start)));
}

template <class T, class... Others>
Observable<T> Merge(const IObservable<T>& first, const Others&... others) {
  return Observable<T>(rx_detail::Merge({first.Untyped(), static_cast<const IObservable<T>&>(others).Untyped()...}));
}

template <class T>
Observable<T> Merge(const std::vector<Observable<T>>& streams) {
  rx_detail::Sources sources;
  for (const auto& stream : streams) sources.push_back(stream.Untyped());
  return Observable<T>(rx_detail::Merge(std::move(sources)));
}

template <class F, class... Ts>
auto CombineLatest(F combine, const IObservable<Ts>&... streams) {
  return rx_detail::Combine<Ts...>(rx_detail::CombineLatest({streams.Untyped()...}, {rx_detail::BoxOf<Ts>...}),
                                   std::move(combine));
}

// These count from 0, and emit at most once a frame.
Observable<int64_t> Timer(Seconds delay, Clock clock = Clock::Game);
Observable<int64_t> Timer(Seconds first, Seconds period, Clock clock = Clock::Game);
Observable<int64_t> Interval(Seconds period, Clock clock = Clock::Game);
Observable<int64_t> EveryFrame(Phase phase = Phase::Update);

}  // namespace rx
}  // namespace zedivi::inline engine

#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <tuple>
#include <type_traits>

#include "engine/async/task.h"
#include "engine/core/lifetime.h"
#include "engine/rx/observable.h"

namespace zedivi::inline engine {

/// The untyped half of `Event`.
class EventBase {
 public:
  EventBase() = default;
  EventBase(EventBase&& other) noexcept;
  EventBase& operator=(EventBase&& other) noexcept;
  ~EventBase();

  /// Drops the run-time listeners; the wired ones stay.
  void RemoveAllListeners();
  bool HasListeners() const;

 protected:
  using Arguments = const void* const*;
  using Call = Function<void(Arguments)>;
  /// Identifies an (object, method) pair; all zero for any other listener.
  using Key = std::array<uintptr_t, 3>;
  struct Listeners;

  template <class Method>
  static Key KeyOf(const Lifetime& object, Method method) {
    Key key{reinterpret_cast<uintptr_t>(&object)};
    std::memcpy(&key[1], &method, sizeof method);
    return key;
  }

  void Add(Lifetime& owner, Call call, bool wired, Key key = {});
  Subscription Add(Call call);
  void Remove(const Key& key);
  void Raise(Arguments arguments) const;
  /// Gives each raise's arguments as one item, and completes nothing when the event dies.
  rx_detail::Source Raises();

 private:
  Listeners& Storage();

  /// Made at the first listener, and given back when the last has left.
  std::shared_ptr<Listeners> listeners_;
};

/// Calls its listeners at once and in order. A listener may ignore the arguments; one that throws is logged and the
/// others still run. The list may change, and the event may die, during a raise.
template <class... Args>
class Event : public EventBase {
  template <class... All>
  struct ItemOf {
    using Type = std::conditional_t<sizeof...(All) == 0, Unit, std::tuple<std::decay_t<All>...>>;
  };
  template <class One>
  struct ItemOf<One> {
    using Type = std::decay_t<One>;
  };

 public:
  /// A raise as one value: `Unit`, the argument, or a tuple.
  using Item = typename ItemOf<Args...>::Type;

  /// Wires a callable, or a method of the owner, for as long as the owner lives. View builders use this.
  template <class Owner, class Listener>
  void Connect(Owner& owner, Listener listener) {
    Add(owner, Bind(owner, std::move(listener)), true);
  }

  /// As `Connect`, for a run-time listener: one that `RemoveListener` and `RemoveAllListeners` can drop.
  template <class Owner, class Listener>
  void AddListener(Owner& owner, Listener listener) {
    Key key{};
    if constexpr (std::is_member_function_pointer_v<Listener>) key = KeyOf(owner, listener);
    Add(owner, Bind(owner, std::move(listener)), false, key);
  }

  template <class Method>
  void RemoveListener(const Lifetime& owner, Method method) {
    Remove(KeyOf(owner, method));
  }

  /// Listens for as long as the handle is kept.
  template <class Listener>
  Subscription Listen(Listener listener) {
    return Add(Wrap(std::move(listener)));
  }

  void Invoke(const Args&... args) const {
    const void* const arguments[] = {&args..., nullptr};
    Raise(arguments);
  }

  Observable<Item> Observe() {
    return Observable<Item>(rx_detail::Transform(Raises(), [](rx_detail::Value raise, rx_detail::Sink& out) {
      auto pack = [&](const Args&... args) {
        if constexpr (sizeof...(Args) == 1) {
          // The one argument is the item itself.
          (out.Next(&args), ...);
        } else {
          const Item item{args...};
          out.Next(&item);
        }
      };
      Apply(pack, static_cast<Arguments>(raise), std::index_sequence_for<Args...>());
    }));
  }

  /// The next raise, counted from this call.
  Task<Item> NextAsync(CancellationToken token = {}) { return Observe().FirstAsync(std::move(token)); }

 private:
  template <class F, size_t... Index>
  static void Apply(F& listener, [[maybe_unused]] Arguments arguments, std::index_sequence<Index...>) {
    listener(*static_cast<std::remove_reference_t<const Args&>*>(const_cast<void*>(arguments[Index]))...);
  }

  template <class F>
  static Call Wrap(F listener) {
    return [listener = std::move(listener)](Arguments arguments) mutable {
      if constexpr (std::is_invocable_v<F&, const Args&...>) {
        Apply(listener, arguments, std::index_sequence_for<Args...>());
      } else {
        listener();
      }
    };
  }

  template <class Owner, class Listener>
  static Call Bind(Owner& owner, Listener listener) {
    if constexpr (!std::is_member_function_pointer_v<Listener>) {
      return Wrap(std::move(listener));
    } else if constexpr (std::is_invocable_v<Listener, Owner&, const Args&...>) {
      return Wrap([&owner, listener](const Args&... args) { (owner.*listener)(args...); });
    } else {
      return [&owner, listener](Arguments) { (owner.*listener)(); };
    }
  }
};

}  // namespace zedivi::inline engine

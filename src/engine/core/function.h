#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace zedivi::inline engine {

namespace core_detail {

/// The untyped half of `Function`: a counted reference to a callable.
class SharedCallable {
 public:
  SharedCallable() = default;
  SharedCallable(const SharedCallable& other) : block_(other.block_) {
    if (block_) block_->references.fetch_add(1, std::memory_order_relaxed);
  }
  // Moves and the end of an empty one, the most frequent by far, are inline.
  SharedCallable(SharedCallable&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
  SharedCallable& operator=(SharedCallable other) noexcept {
    std::swap(block_, other.block_);
    return *this;
  }
  ~SharedCallable() {
    if (block_) Release();
  }

  explicit operator bool() const { return block_ != nullptr; }

  struct Block {
    std::atomic<int> references;
    void (*destroy)(Block*);
    void (*call)();
  };

 protected:
  /// Takes over a block made elsewhere, and the reference that it was made with.
  explicit SharedCallable(Block* adopted) noexcept : block_(adopted) {}

  Block& Checked() const;
  void Release() noexcept;

  Block* block_ = nullptr;
};

}  // namespace core_detail

template <class Signature>
class Function;

/// The project's callback type. Unlike `std::function` it takes move-only callables, its copies share one callable,
/// it may be reassigned or destroyed while it runs, and it is cheap to compile. Calling an empty one throws.
template <class R, class... Args>
class Function<R(Args...)> : public core_detail::SharedCallable {
 public:
  Function() = default;
  Function(std::nullptr_t) {}
  /// A block of the engine's own, whose `call` takes the block and the arguments.
  explicit Function(Block* adopted) noexcept : SharedCallable(adopted) {}

  template <class F>
    requires(!std::is_same_v<F, Function> && std::is_invocable_r_v<R, F&, Args...>)
  Function(F callable) {
    if constexpr (std::is_base_of_v<SharedCallable, F> || requires { callable.target_type(); }) {
      if (!callable) return;
    }
    struct Holder : Block {
      F callable;
    };
    R (*call)(Block&, Args&&...) = [](Block& block, Args&&... args) -> R {
      return static_cast<R>(static_cast<Holder&>(block).callable(static_cast<Args&&>(args)...));
    };
    block_ =
        new Holder{{1, [](Block* block) { delete static_cast<Holder*>(block); }, reinterpret_cast<void (*)()>(call)},
                   static_cast<F&&>(callable)};
  }

  R operator()(Args... args) const {
    const SharedCallable keep = *this;
    return CallHeld(static_cast<Args&&>(args)...);
  }

  /// Calls without keeping a reference of its own for the call, for a Function that nothing can reassign or destroy
  /// meanwhile, such as a local that the caller has moved it into.
  R CallHeld(Args... args) const {
    Block& block = Checked();
    return reinterpret_cast<R (*)(Block&, Args&&...)>(block.call)(block, static_cast<Args&&>(args)...);
  }
};

using Action = Function<void()>;

/// The value of something that carries no data.
struct Unit {
  bool operator==(const Unit&) const = default;
};

}  // namespace zedivi::inline engine

#pragma once

#include <exception>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/function.h"
#include "engine/core/subscription.h"

namespace zedivi::inline engine {

namespace core_detail {
struct Scope;

/// A callback that a scope calls at its end, in the one block that the scope and the subscription for it share.
struct EndLink : SharedCallable::Block {
  /// Null once the callback has run or been dropped.
  Scope* scope = nullptr;
  /// Calls the callback when `run`, then destroys it.
  void (*finish)(EndLink& link, bool run) = nullptr;
  /// Whether the callback has not been destroyed yet.
  bool live = true;
  /// Among the holders of the scope's token, not among what the lifetime owns.
  bool token = false;
};

/// Lists the link at the end of the scope's callbacks, and gives the subscription that unlinks it; once the scope has
/// ended, runs the callback at once.
Subscription Enlist(const std::shared_ptr<Scope>& scope, EndLink* link, bool token = false);

template <class F>
EndLink* MakeEndLink(F&& callback) {
  using Callable = std::decay_t<F>;
  struct Link : EndLink {
    union {
      Callable callable;
    };
    explicit Link(F&& made) : callable(std::forward<F>(made)) {}
    ~Link() {
      if (live) callable.~Callable();
    }
  };
  auto* link = new Link(std::forward<F>(callback));
  link->references.store(1, std::memory_order_relaxed);
  link->destroy = [](SharedCallable::Block* block) { delete static_cast<Link*>(block); };
  link->finish = [](EndLink& self, bool run) {
    auto& made = static_cast<Link&>(self);
    self.live = false;
    // Destroyed even when the call throws, as a callback that has run.
    struct Destroy {
      Callable& callable;
      ~Destroy() { callable.~Callable(); }
    } destroy{made.callable};
    if (run) {
      if constexpr (std::is_base_of_v<SharedCallable, Callable>) {
        if (made.callable) made.callable.CallHeld();
      } else {
        made.callable();
      }
    }
  };
  return link;
}

}  // namespace core_detail

/// What a wait throws when its token is cancelled. An operation may say which of its waits it was.
struct OperationCanceled : std::exception {
  OperationCanceled() = default;
  explicit OperationCanceled(std::string message) : message_(std::move(message)) {}

  const char* what() const noexcept override {
    return message_.empty() ? "The operation was cancelled" : message_.c_str();
  }

 private:
  std::string message_;
};

bool IsCancellation(const std::exception_ptr& error);

/// Tells work that it is no longer wanted. The default token is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;

  bool IsCancellationRequested() const;
  void ThrowIfCancellationRequested() const;
  /// Calls back on cancellation, at once if that has already happened.
  Subscription Register(Action callback) const;

 private:
  friend class Lifetime;
  std::shared_ptr<core_detail::Scope> scope_;
};

/// The owner of subscriptions, listeners, timers, tweens and tasks: none is called or resumed after it has ended.
/// Derive from it, or keep one as the last member for work that stops sooner than its class.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  virtual ~Lifetime();

  /// Tells the holders of its token, then drops all that it owns. Safe from inside a callback.
  void End();
  bool HasEnded() const { return ended_; }
  /// Cancels its token and drops all that it owns, then goes on with a fresh one.
  void Renew();

  CancellationToken Token() const;
  /// Keeps a subscription until the end.
  void Hold(Subscription subscription);
  /// Calls back at the end (at once if it is past), unless the handle is dropped first.
  template <class F>
    requires std::is_invocable_v<F&>
  Subscription OnEnd(F&& callback) {
    // The callback is kept in the block of the handle's own.
    return core_detail::Enlist(TheScope(), core_detail::MakeEndLink(std::forward<F>(callback)));
  }
  /// Whether nothing has been given to it to keep or to call at its end (what its token's holders asked aside).
  bool OwnsNothing() const;

 private:
  friend class RefBase;
  const std::shared_ptr<core_detail::Scope>& TheScope() const;

  mutable std::shared_ptr<core_detail::Scope> scope_;
  mutable std::shared_ptr<bool> exists_;
  bool ended_ = false;
};

/// Cancels its token on demand, when destroyed, or when one of the tokens that it is linked to is cancelled.
class CancellationSource {
 public:
  CancellationSource() = default;
  explicit CancellationSource(const CancellationToken& linked) { Link(linked); }
  CancellationSource(std::initializer_list<CancellationToken> linked);

  CancellationToken Token() const { return life_.Token(); }
  bool IsCancellationRequested() const { return life_.HasEnded(); }
  void Cancel() { life_.End(); }
  /// Cancels the current token and gives a fresh, unlinked one.
  CancellationToken Renew();
  void Link(const CancellationToken& token);

 private:
  Lifetime life_;
};

}  // namespace zedivi::inline engine

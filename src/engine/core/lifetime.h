#pragma once

#include <exception>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/core/function.h"
#include "engine/core/subscription.h"

namespace zedivi::inline engine {

namespace core_detail {
struct Scope;
}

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

  /// Drops all that it owns, then tells the holders of its token. Safe from inside a callback.
  void End();
  bool HasEnded() const { return ended_; }
  /// Drops all that it owns and cancels its token, then goes on with a fresh one.
  void Renew();

  CancellationToken Token() const;
  /// Keeps a subscription until the end.
  void Hold(Subscription subscription);
  /// Calls back at the end (at once if it is past), unless the handle is dropped first.
  Subscription OnEnd(Action callback);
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

#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "foundation/result/exception.h"

namespace zedivi::inline foundation {

enum class ResultType : int32_t { Uninitialized = 0, Ok = 1, Err = 2 };

struct ResultDefaultConstructorUsedException : std::logic_error {
  ResultDefaultConstructorUsedException() : std::logic_error("A result was read before it was assigned") {}
};

struct TaveloResultShouldNeverHappenException : std::logic_error {
  using std::logic_error::logic_error;
};

/// What a service answers instead of throwing: a value, or the error that stopped it. `Result<void>` carries no value.
/// Every query on a default-built result throws `ResultDefaultConstructorUsedException`.
template <class T, class E = Exception>
class Result;

namespace result_detail {

/// The state and the error, which results with and without a value share.
template <class Self, class E>
class Outcome {
 public:
  bool IsOk() const {
    switch (type_) {
      case ResultType::Ok: return true;
      case ResultType::Err: return false;
      case ResultType::Uninitialized: throw ResultDefaultConstructorUsedException();
    }
    throw TaveloResultShouldNeverHappenException("A result is in an unknown state");
  }
  bool IsErr() const { return !IsOk(); }

  bool TryGetErr(E& error) const {
    const bool failed = IsErr();
    error = failed ? *e_ : E{};
    return failed;
  }

  /// The error of a failed result; asking a successful one throws.
  const E& Error() const {
    if (IsOk()) throw std::logic_error("A successful result has no error");
    return *e_;
  }

  template <class F>
  Self OrDo(F&& sideEffectAction) const {
    if (IsErr()) sideEffectAction(*e_);
    return static_cast<const Self&>(*this);
  }

  // Written on the result for the callers' sake; `ResultExceptionExtensions` does the work.
  Self LogIfException() const;
  template <class Condition>
  Self LogIfExceptionAndCondition(Condition&& condition) const;

 protected:
  Outcome() = default;
  Outcome(ResultType type, std::optional<E> e) : type_(type), e_(std::move(e)) {}

 private:
  ResultType type_ = ResultType::Uninitialized;
  std::optional<E> e_;
};

}  // namespace result_detail

template <class E>
class Result<void, E> : public result_detail::Outcome<Result<void, E>, E> {
 public:
  Result() = default;
  static Result Ok() { return Result(ResultType::Ok, std::nullopt); }
  static Result Err(E e) { return Result(ResultType::Err, std::move(e)); }

  template <class F>
  Result DoIf(bool condition, F&& action) const {
    if (this->IsOk() && condition) action();
    return *this;
  }

 private:
  Result(ResultType type, std::optional<E> e) : Result::Outcome(type, std::move(e)) {}
};

template <class T, class E>
class Result : public result_detail::Outcome<Result<T, E>, E> {
  static_assert(!std::is_same_v<T, Exception>, "A result without a value is written Result<void>");

  template <class F>
  using Mapped = std::remove_cvref_t<std::invoke_result_t<F, const T&>>;

 public:
  Result() = default;
  static Result Ok(T r) { return Result(ResultType::Ok, std::optional<T>(std::in_place, std::move(r)), std::nullopt); }
  static Result Err(E e) { return Result(ResultType::Err, std::nullopt, std::move(e)); }

  bool TryUnwrap(T& result) const {
    const bool ok = this->IsOk();
    result = ok ? *r_ : T{};
    return ok;
  }

  /// The value of a successful result; asking a failed one throws.
  const T& Value() const {
    if (this->IsErr()) throw std::logic_error("A failed result has no value");
    return *r_;
  }

  template <class F>
  T OrLazy(F&& defaultValueFactory) const {
    if (this->IsOk()) return *r_;
    return defaultValueFactory();
  }

  template <class F>
  Result<Mapped<F>, E> Map(F&& convertFunc) const {
    using Converted = Result<Mapped<F>, E>;
    return this->IsOk() ? Converted::Ok(convertFunc(*r_)) : Converted::Err(this->Error());
  }

  /// Like `Map`, but what the conversion throws becomes the error.
  template <class F>
  Result<Mapped<F>> MapSafe(F&& convertFunc) const;

  template <class F>
  Result DoIf(bool condition, F&& sideEffectAction) const {
    if (this->IsOk() && condition) sideEffectAction(*r_);
    return *this;
  }

  Result<void, E> ForgetResult() const {
    return this->IsOk() ? Result<void, E>::Ok() : Result<void, E>::Err(this->Error());
  }

 private:
  Result(ResultType type, std::optional<T> r, std::optional<E> e)
      : Result::Outcome(type, std::move(e)), r_(std::move(r)) {}

  std::optional<T> r_;
};

/// What applies to results whose error is an exception: a conversion that turns what it throws into the error, and the
/// logging of errors.
struct ResultExceptionExtensions {
  template <class T, class E, class F, class M = std::remove_cvref_t<std::invoke_result_t<F, const T&>>>
  static Result<M> MapSafe(const Result<T, E>& result, F&& convertFunc) {
    if (result.IsErr()) return Result<M>::Err(result.Error());
    try {
      return Result<M>::Ok(convertFunc(result.Value()));
    } catch (...) {
      return Result<M>::Err(Exception::Current());
    }
  }

  template <class T, class E>
  static Result<T, E> LogIfException(const Result<T, E>& result) {
    return LogIfExceptionAndCondition(result, true);
  }

  /// `condition` is a flag, or a predicate on the error.
  template <class T, class E, class Condition>
  static Result<T, E> LogIfExceptionAndCondition(const Result<T, E>& result, Condition&& condition) {
    return result.OrDo([&](const E& error) {
      if constexpr (std::is_invocable_v<Condition, const E&>) {
        if (condition(error)) Exception(error).Log();
      } else {
        if (condition) Exception(error).Log();
      }
    });
  }
};

template <class Self, class E>
Self result_detail::Outcome<Self, E>::LogIfException() const {
  return ResultExceptionExtensions::LogIfException(static_cast<const Self&>(*this));
}

template <class Self, class E>
template <class Condition>
Self result_detail::Outcome<Self, E>::LogIfExceptionAndCondition(Condition&& condition) const {
  return ResultExceptionExtensions::LogIfExceptionAndCondition(static_cast<const Self&>(*this),
                                                               std::forward<Condition>(condition));
}

template <class T, class E>
template <class F>
Result<typename Result<T, E>::template Mapped<F>> Result<T, E>::MapSafe(F&& convertFunc) const {
  return ResultExceptionExtensions::MapSafe(*this, std::forward<F>(convertFunc));
}

/// Runs something that may throw, and answers with its outcome.
template <class F, class T = std::remove_cvref_t<std::invoke_result_t<F>>>
Result<T> Attempt(F&& work) {
  try {
    if constexpr (std::is_void_v<T>) {
      work();
      return Result<T>::Ok();
    } else {
      return Result<T>::Ok(work());
    }
  } catch (...) {
    return Result<T>::Err(Exception::Current());
  }
}

}  // namespace zedivi::inline foundation

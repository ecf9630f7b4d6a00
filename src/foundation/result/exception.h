#pragma once

#include <concepts>
#include <exception>
#include <stdexcept>
#include <string>

namespace zedivi::inline foundation {

/// An error held as a value, whatever its type. Copies share one error; a default one holds none.
class Exception {
 public:
  Exception() = default;
  explicit Exception(const std::string& message);
  Exception(std::exception_ptr error) : error_(std::move(error)) {}
  template <std::derived_from<std::exception> Error>
  Exception(Error error) : error_(std::make_exception_ptr(std::move(error))) {}

  /// The error being handled, inside a `catch`.
  static Exception Current() { return std::current_exception(); }

  std::string Message() const;
  const std::exception_ptr& Pointer() const { return error_; }
  void Log() const;
  [[noreturn]] void Throw() const;

  /// The error as that type, or null. It lives as long as this does.
  template <class Error>
  const Error* As() const {
    try {
      if (error_) std::rethrow_exception(error_);
    } catch (const Error& error) {
      return &error;
    } catch (...) {
    }
    return nullptr;
  }

  template <class Error>
  bool Is() const {
    return As<Error>() != nullptr;
  }

  explicit operator bool() const { return static_cast<bool>(error_); }
  bool operator==(const Exception&) const = default;

 private:
  std::exception_ptr error_;
};

/// A lookup by key found nothing.
struct KeyNotFoundException : std::out_of_range {
  using std::out_of_range::out_of_range;
};

/// An argument outside the values that an operation accepts.
struct ArgumentOutOfRangeException : std::out_of_range {
  ArgumentOutOfRangeException(std::string paramName = {}, std::string actualValue = {}, const std::string& message = {})
      : std::out_of_range(message), ParamName(std::move(paramName)), ActualValue(std::move(actualValue)) {}

  std::string ParamName;
  std::string ActualValue;
};

/// An argument that an operation needs, and was not given.
struct ArgumentNullException : std::invalid_argument {
  explicit ArgumentNullException(std::string paramName, const std::string& message = "Value cannot be null.")
      : std::invalid_argument(message + " (Parameter '" + paramName + "')"), ParamName(std::move(paramName)) {}

  std::string ParamName;
};

/// An operation that a class inherits but does not offer.
struct NotImplementedException : std::logic_error {
  explicit NotImplementedException(const std::string& message = "The operation is not implemented")
      : std::logic_error(message) {}
};

}  // namespace zedivi::inline foundation

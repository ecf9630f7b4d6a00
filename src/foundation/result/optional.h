#pragma once

#include <fmt/format.h>

#include <boost/describe/enum_to_string.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "foundation/result/exception.h"

namespace zedivi::inline foundation {

template <class T>
struct Optional;

namespace optional_detail {

/// Pointers, references and callbacks: the types that can be null.
template <class T>
concept Nullable = !std::is_arithmetic_v<T> && !std::is_enum_v<T> && std::is_constructible_v<bool, const T&>;

std::size_t RandomIndex(std::size_t count);

}  // namespace optional_detail

template <class T>
struct EmptyOptional {
  static inline const Optional<T> Instance{};
};

namespace Optionals {

/// The one shared empty optional of `M`.
template <class M>
Optional<M> Empty() {
  return EmptyOptional<M>::Instance;
}

/// Always present; a null pointer is refused.
template <class M>
Optional<M> Of(M val) {
  if constexpr (optional_detail::Nullable<M>) {
    if (!val) throw ArgumentNullException("val");
  }
  return {std::move(val), true};
}

/// Empty for null, and also for false, 0 and an enumeration's zero member. Texts and records are always present.
template <class M>
Optional<M> OfNullable(M val) {
  if constexpr (std::is_scalar_v<M> || optional_detail::Nullable<M>) {
    if (!static_cast<bool>(val)) return Empty<M>();
  }
  return {std::move(val), true};
}

}  // namespace Optionals

/// A value whose absence is an ordinary answer. `Value` is the type's default while absent.
template <class T>
struct Optional {
  bool HasValue = false;
  T Value{};

  Optional() = default;
  Optional(std::nullopt_t) {}
  Optional(T value, bool hasValue) : HasValue(hasValue), Value(std::move(value)) {}

  template <class F>
  T GetValueOrElseGet(F&& valueSupplier) const {
    if (HasValue) return Value;
    return valueSupplier();
  }
  T GetValueOrElse(T value) const { return HasValue ? Value : value; }
  T GetValueOrDefault() const { return Value; }

  /// The converted value goes through `OfNullable`: false and 0 give an empty optional.
  template <class F, class M = std::remove_cvref_t<std::invoke_result_t<F, const T&>>>
  Optional<M> Select(F&& converter) const {
    return HasValue ? Optionals::OfNullable<M>(converter(Value)) : Optionals::Empty<M>();
  }

  template <class F>
  void IfPresent(F&& action) const {
    if (HasValue) action(Value);
  }

  template <class F, class G>
  void IfPresentOrElse(F&& actionIfPresent, G&& actionIfNotPresent) const {
    if (HasValue) {
      actionIfPresent(Value);
    } else {
      actionIfNotPresent();
    }
  }

  std::string ToString() const {
    if (!HasValue) return "Optional is Empty";
    if constexpr (std::is_same_v<T, bool>) {
      return Value ? "True" : "False";
    } else if constexpr (std::is_enum_v<T>) {
      std::string number = std::to_string(static_cast<long long>(Value));
      if constexpr (boost::describe::has_describe_enumerators<T>::value) {
        return boost::describe::enum_to_string(Value, number.c_str());
      }
      return number;
    } else if constexpr (requires { Value.ToString(); }) {
      return Value.ToString();
    } else {
      return fmt::to_string(Value);
    }
  }

  friend bool operator==(const Optional& a, const Optional& b)
    requires std::equality_comparable<T>
  {
    return a.HasValue == b.HasValue && (!a.HasValue || a.Value == b.Value);
  }
};

namespace OptionalEnumerableExtension {

/// `OfNullable` of the first element that passes: a first match of 0 reads as absent.
template <class Range, class Predicate>
Optional<typename Range::value_type> FirstOptional(const Range& source, Predicate&& selector) {
  for (const auto& element : source) {
    if (selector(element)) return Optionals::OfNullable<typename Range::value_type>(element);
  }
  return Optionals::Empty<typename Range::value_type>();
}

template <class Range>
Optional<typename Range::value_type> FirstOptional(const Range& source) {
  return OptionalEnumerableExtension::FirstOptional(source, [](const auto&) { return true; });
}

}  // namespace OptionalEnumerableExtension

namespace OptionalListExtension {

template <class List>
Optional<typename List::value_type> RandomOptional(const List& source) {
  if (source.empty()) return Optionals::Empty<typename List::value_type>();
  const std::size_t index = source.size() == 1 ? 0 : optional_detail::RandomIndex(source.size());
  return Optionals::OfNullable<typename List::value_type>(source[index]);
}

}  // namespace OptionalListExtension

}  // namespace zedivi::inline foundation

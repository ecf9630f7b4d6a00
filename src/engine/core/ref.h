#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/lifetime.h"

namespace zedivi::inline engine {

/// A type's readable name, with its namespaces.
std::string TypeName(const std::type_info& type);

/// The `Lifetime` that an object is, if it is one.
template <class T>
const Lifetime* LifetimeOf(T* object) {
  if constexpr (std::is_convertible_v<T*, const Lifetime*>) {
    return object;
  } else if constexpr (std::is_polymorphic_v<T>) {
    return dynamic_cast<const Lifetime*>(object);
  } else {
    return nullptr;
  }
}

/// The untyped half of `Ref`.
class RefBase {
 public:
  RefBase() = default;
  /// Without a lifetime to watch, the target is trusted to outlive the reference.
  RefBase(const void* target, const Lifetime* watched);

  explicit operator bool() const { return Address() != nullptr; }
  /// Whether it was given a target, or a lifetime to watch: living or not.
  bool IsSet() const { return target_ != nullptr || exists_ != nullptr; }
  void* Address() const { return !exists_ || *exists_ ? target_ : nullptr; }
  /// Whether it points at that living object; it reads whether its target still lives only when the address matches.
  bool PointsAt(const void* target) const { return target && target_ == target && Address(); }
  /// Another face of the same object.
  RefBase Retargeted(void* target) const {
    RefBase other = *this;
    other.target_ = target;
    return other;
  }

 protected:
  void* Checked(const std::type_info& type) const;

 private:
  void* target_ = nullptr;
  std::shared_ptr<bool> exists_;
};

/// Points at something that may die first, and reads as empty once it has; using an empty one throws.
/// The target is a `Lifetime` (nodes, components, controllers and streams are) or an interface of one.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U* target) : RefBase(static_cast<T*>(target), LifetimeOf(target)) {
    static_assert(std::is_polymorphic_v<U>, "a Ref can only watch a Lifetime");
  }

  template <class U>
    requires(!std::is_base_of_v<RefBase, U> && std::is_convertible_v<U*, T*>)
  Ref(U& target) : Ref(&target) {}

  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// The target, or null.
  T* Get() const { return static_cast<T*>(Address()); }
  T* operator->() const { return static_cast<T*>(Checked(typeid(T*))); }
  T& operator*() const { return *operator->(); }

  friend bool operator==(const Ref& left, const Ref& right) { return left.Address() == right.Address(); }
};

}  // namespace zedivi::inline engine

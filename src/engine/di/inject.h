#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace zedivi::inline engine {

/// Started by its container, in binding order, once everything is injected.
struct IInitializable {
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

/// Told by its container that the context ends, before anything is freed.
struct IDisposable {
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

template <class... Types>
struct TypeList {};

/// Derives from interfaces and declares them, so that a container binds the class under each.
template <class... Interfaces>
struct Implements : Interfaces... {
  using DeclaredInterfaces = TypeList<Interfaces...>;
};

/// What a lookup found, nearest context first. Nearly every lookup finds one, which is kept without a block of its own;
/// the rest, which only a lookup of every binding can find, take one.
class Targets {
 public:
  bool empty() const { return !first_.IsSet(); }
  /// Null when empty.
  const RefBase& front() const { return first_; }
  void push_back(RefBase target) {
    if (empty()) {
      first_ = std::move(target);
      return;
    }
    if (!more_) more_ = std::make_unique<std::vector<RefBase>>();
    more_->push_back(std::move(target));
  }
  template <class F>
  void ForEach(F&& each) const {
    if (empty()) return;
    each(first_);
    if (more_) {
      for (const RefBase& target : *more_) each(target);
    }
  }

 private:
  RefBase first_;
  std::unique_ptr<std::vector<RefBase>> more_;
};

/// A dependency's id. Most have none, and an empty one takes no block.
class DependencyId {
 public:
  DependencyId() = default;
  DependencyId(std::string_view id) : id_(id.empty() ? nullptr : std::make_unique<const std::string>(id)) {}

  bool empty() const { return !id_; }
  operator const std::string&() const { return id_ ? *id_ : None(); }

 private:
  static const std::string& None() {
    static const std::string none;
    return none;
  }

  std::unique_ptr<const std::string> id_;
};

/// A member that a container fills. It signs up with whoever is constructing its object: a container, or a node.
class Dependency {
 public:
  enum class Need { One, Optional, All };

  /// The id is read, not taken: a member's constructor then passes its text as it stands, with no string of its own
  /// to make and free at each member.
  Dependency(const std::type_info& type, std::string_view id, Need need);
  /// Without an id: a member's constructor is then this call alone, made where the member is, in place of a function
  /// of its own for each type (a scene's build ran some 900 of them).
  Dependency(const std::type_info& type, Need need);
  Dependency(const Dependency&) = delete;
  ~Dependency();

 protected:
  void* Target() const { return targets_.empty() ? nullptr : targets_.front().Address(); }
  void* CheckedTarget() const;

  Targets targets_;

 private:
  friend class Container;
  const std::type_info& type_;
  DependencyId id_;
  Need need_;
};

/// Gathers the `Inject` members constructed while it exists.
class DependencyCollector {
 public:
  DependencyCollector();
  DependencyCollector(const DependencyCollector&) = delete;
  ~DependencyCollector();

  std::vector<Dependency*> found;

 private:
  DependencyCollector* outer_;
};

/// One required dependency, optionally by id. It is not filled yet in the constructor. `T` may be incomplete.
template <class T>
class Inject : public Dependency {
 public:
  [[gnu::always_inline]] Inject() : Dependency(typeid(T*), Need::One) {}
  Inject(std::string_view id) : Dependency(typeid(T*), id, Need::One) {}

  T* operator->() const { return static_cast<T*>(CheckedTarget()); }
  T& operator*() const { return *operator->(); }
  T* Get() const { return static_cast<T*>(Target()); }
  explicit operator bool() const { return Target() != nullptr; }

 protected:
  [[gnu::always_inline]] explicit Inject(Need need) : Dependency(typeid(T*), need) {}
  Inject(std::string_view id, Need need) : Dependency(typeid(T*), id, need) {}
};

/// Stays empty when nothing is bound.
template <class T>
class InjectOptional : public Inject<T> {
 public:
  [[gnu::always_inline]] InjectOptional() : Inject<T>(Dependency::Need::Optional) {}
  InjectOptional(std::string_view id) : Inject<T>(id, Dependency::Need::Optional) {}
};

/// Every binding of a type, in binding order, the nearest context's first.
template <class T>
class InjectAll : public Dependency {
 public:
  [[gnu::always_inline]] InjectAll() : Dependency(typeid(T*), Need::All) {}
  InjectAll(std::string_view id) : Dependency(typeid(T*), id, Need::All) {}

  std::vector<T*> Get() const {
    std::vector<T*> alive;
    targets_.ForEach([&alive](const RefBase& target) {
      if (target) alive.push_back(static_cast<T*>(target.Address()));
    });
    return alive;
  }
};

}  // namespace zedivi::inline engine

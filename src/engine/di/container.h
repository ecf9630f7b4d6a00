#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/di/inject.h"

namespace zedivi::inline engine {

class Container;

namespace di_detail {

/// One bound object, made or still to make.
struct Binding {
  struct Contract {
    const std::type_info* type;
    void* (*convert)(void*);
  };

  const std::type_info* concrete = nullptr;
  std::vector<Contract> contracts;
  std::string id;
  const std::type_info* consumer = nullptr;
  bool lazy = false;
  /// The object is the container's own, so its lifetime (`watched`) ends with the container's.
  bool owned = false;
  Function<void(Binding&, Container&)> construct;

  RefBase object;
  /// What the object is, when it is a lifetime: the node or component that an id names.
  const Lifetime* watched = nullptr;
  std::shared_ptr<void> storage;
  std::vector<Dependency*> dependencies;
  void (*injected)(void*) = nullptr;
  IInitializable* initializable = nullptr;
  IDisposable* disposable = nullptr;

  // Out of line, so that each bound type's binder stays a few calls.
  void AddContract(const std::type_info& type, void* (*convert)(void*));
  void DropContract(const std::type_info& type);

  template <class T>
  void Own(std::shared_ptr<T> made) {
    Note(made.get());
    storage = std::move(made);
  }

  /// Takes a new object. Every type shares one kind of owner, where a `shared_ptr<T>` made a control block's
  /// functions for each bound type, in each file that binds it.
  template <class T>
  [[gnu::always_inline]] void Own(T* made) {
    if constexpr (requires { made->weak_from_this(); }) {
      Own(std::shared_ptr<T>(made));
    } else {
      storage = std::shared_ptr<void>(static_cast<void*>(made), &Delete<T>);
      Note(made);
    }
  }

 private:
  template <class T>
  [[gnu::always_inline]] void Note(T* made) {
    watched = LifetimeOf(made);
    object = RefBase(made, watched);
    owned = true;
    if constexpr (std::is_convertible_v<T*, IInitializable*>) initializable = made;
    if constexpr (std::is_convertible_v<T*, IDisposable*>) disposable = made;
    if constexpr (requires { made->MyInitialize(); }) injected = [](void* it) { static_cast<T*>(it)->MyInitialize(); };
  }

  template <class T>
  static void Delete(void* object) {
    delete static_cast<T*>(object);
  }
};

using Match = std::pair<Binding*, void* (*)(void*)>;

/// Bindings in the order given: those that a type is bound to, or that one lookup matched. Nearly every type and
/// lookup has one, which needs no block of its own.
class Matches {
 public:
  bool empty() const { return count_ == 0; }
  size_t size() const { return count_; }
  Binding* LastBinding() const { return count_ > 1 ? more_.back().first : first_.first; }
  void Add(const Match& match) {
    if (count_++ == 0) {
      first_ = match;
    } else {
      more_.push_back(match);
    }
  }
  template <class Visit>
  void ForEach(const Visit& visit) const {
    if (count_ == 0) return;
    visit(first_);
    for (const Match& match : more_) visit(match);
  }

 private:
  size_t count_ = 0;
  Match first_{};
  std::vector<Match> more_;
};

}  // namespace di_detail

/// Notes, while it exists, what each member asked for by an id found when its context filled it, so that a check of
/// the wiring can read every lookup by id of a whole build.
class IdLookups {
 public:
  struct Lookup {
    const std::type_info* consumer;
    const std::type_info* type;
    std::string id;
    Dependency::Need need;
    /// Each bound object that it found, nearest context first: null for one that is not a lifetime.
    std::vector<const Lifetime*> found;
  };

  IdLookups();
  IdLookups(const IdLookups&) = delete;
  ~IdLookups();

  std::vector<Lookup> lookups;

 private:
  IdLookups* outer_;
};

/// A binding that has an id.
struct IdBinding {
  std::string id;
  const std::type_info* concrete;
  /// Null when the object is not a lifetime, or is still to make.
  const Lifetime* object;
};

/// The options of a binding. It starts bound as `T` and as each interface that `T` declares through `Implements`.
template <class T>
class Binder {
 public:
  // The binder's steps are made where they are called: as functions of their own they were some 3,000 copies, one for
  // each bound type and step, that a scene's build ran once each.
  [[gnu::always_inline]] explicit Binder(di_detail::Binding& binding) : binding_(binding) {
    binding.concrete = &typeid(T);
    As<T>();
    if constexpr (requires { typename T::DeclaredInterfaces; }) AsAll(typename T::DeclaredInterfaces());
  }

  template <class... Contracts>
  [[gnu::always_inline]] Binder& As() {
    (binding_.AddContract(typeid(Contracts*), Convert<Contracts>), ...);
    return *this;
  }

  /// Bound as these contracts alone: neither as `T` nor as what it declares, unless they are among them.
  template <class... Contracts>
  [[gnu::always_inline]] Binder& AsOnly() {
    binding_.contracts.clear();
    return As<Contracts...>();
  }

  [[gnu::always_inline]] Binder& WithoutSelf() {
    binding_.DropContract(typeid(T*));
    return *this;
  }

  [[gnu::always_inline]] Binder& WithId(std::string id) {
    binding_.id = std::move(id);
    return *this;
  }

  /// Made when first asked for, not when the context starts.
  [[gnu::always_inline]] Binder& Lazy() {
    binding_.lazy = true;
    return *this;
  }

  /// Seen by that class alone, which prefers it to any other.
  template <class Consumer>
  [[gnu::always_inline]] Binder& For() {
    binding_.consumer = &typeid(Consumer);
    return *this;
  }

 private:
  template <class Contract>
  static void* Convert(void* object) {
    return const_cast<std::remove_const_t<Contract>*>(static_cast<Contract*>(static_cast<T*>(object)));
  }

  template <class... Contracts>
  [[gnu::always_inline]] void AsAll(TypeList<Contracts...>) {
    As<Contracts...>();
  }

  di_detail::Binding& binding_;
};

/// A context's services. It constructs all, fills every `Inject` member (so cycles work), calls each public
/// `MyInitialize`, then initialises in binding order. What it lacks it asks of its parent.
class Container : public Lifetime {
 public:
  explicit Container(Container* parent = nullptr);
  ~Container() override;

  /// One `T`, owned by the container and built from copies of the arguments (`std::ref` passes a reference).
  template <class T, class... Args>
  Binder<T> Bind(Args... args) {
    auto& binding = Add();
    if constexpr (sizeof...(Args) == 0) {
      // A plain function: a closure would add its own call and destruction functions for each bound type.
      binding.construct = &Make<T>;
    } else {
      binding.construct = [... args = std::move(args)](di_detail::Binding& self, Container&) mutable {
        self.Own(new T(std::move(args)...));
      };
    }
    return Binder<T>(binding);
  }

  /// One `T`, made by a function that takes the container and returns a smart pointer.
  template <class T, class Factory>
  Binder<T> BindFactory(Factory make) {
    auto& binding = Add();
    binding.construct = [make = std::move(make)](di_detail::Binding& self, Container& container) mutable {
      self.Own(std::shared_ptr<T>(make(container)));
    };
    return Binder<T>(binding);
  }

  /// An object owned elsewhere, such as a component. The container neither injects, starts nor disposes it.
  template <class T>
  Binder<T> BindInstance(T& object) {
    auto& binding = Add();
    binding.watched = LifetimeOf(&object);
    binding.object = RefBase(&object, binding.watched);
    return Binder<T>(binding);
  }

  template <class T>
  T& Resolve(const std::string& id = {}) {
    return *static_cast<T*>(One(typeid(T*), id, Dependency::Need::One));
  }

  template <class T>
  T* TryResolve(const std::string& id = {}) {
    return static_cast<T*>(One(typeid(T*), id, Dependency::Need::Optional));
  }

  /// A new, injected `T` that is bound to nothing and belongs to the caller.
  template <class T, class... Args>
  std::unique_ptr<T> Create(Args&&... args) {
    std::unique_ptr<T> object;
    Fill(Collect([&] { object.reset(new T(std::forward<Args>(args)...)); }), typeid(T));
    if constexpr (requires { object->MyInitialize(); }) object->MyInitialize();
    return object;
  }

  /// Runs the steps below. A scene runs them one by one, with its components' own in between.
  void Start();
  void ConstructAndInject();
  void NotifyInjected();
  void Initialize();

  /// Ends every service's lifetime.
  void Cancel();
  /// Cancels, then disposes in reverse order. Memory is kept until the container is destroyed.
  void Dispose();

  /// Fills gathered members; a missing binding throws, naming the class, the type and the id.
  void Fill(const std::vector<Dependency*>& dependencies, const std::type_info& consumer);

  /// Its own bindings that have an id, in binding order; not its parent's.
  std::vector<IdBinding> IdBindings() const;

 private:
  using Binding = di_detail::Binding;

  template <class T>
  static void Make(Binding& binding, Container&) {
    binding.Own(new T());
  }

  static std::vector<Dependency*> Collect(const Action& construct);
  Binding& Add();
  void Construct(Binding& binding);
  void InjectConstructed();
  void* One(const std::type_info& type, const std::string& id, Dependency::Need need);
  Targets Find(const std::type_info& type, const std::string& id, Dependency::Need need, const std::type_info* consumer,
               std::vector<const Lifetime*>* matched = nullptr);

  Ref<Container> parent_;
  std::vector<std::unique_ptr<Binding>> bindings_;
  /// Each type's contracts, in binding order: an open table, since a build looks up thousands of types. A type is
  /// hashed by its name, remembered by its address since names are long to hash, and compared by the name, since a
  /// type may have more than one address.
  class TypeIndex {
   public:
    using Contracts = di_detail::Matches;
    Contracts& operator[](const std::type_info& type);
    const Contracts* Find(const std::type_info& type) const;
    /// Makes room for `more` types at once.
    void Reserve(size_t more);

   private:
    struct Slot {
      const std::type_info* type = nullptr;
      uint32_t hash = 0;
      /// In `lists_`.
      uint32_t list = 0;
    };
    size_t Position(const std::type_info& type, uint32_t hash) const;
    std::vector<Slot> slots_;
    std::vector<Contracts> lists_;
  };
  TypeIndex index_;
  size_t indexed_ = 0;
  std::vector<Binding*> toInject_;
  std::vector<Binding*> toNotify_;
  int constructing_ = 0;
  bool notified_ = false;
  bool initialized_ = false;
};

}  // namespace zedivi::inline engine

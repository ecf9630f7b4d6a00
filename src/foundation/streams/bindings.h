#pragma once

#include "engine/di/container.h"

// The binding shapes that installers use. An installer is a struct named after what it binds, whose
// `static void InstallBindings(Container&)` binds it in the order in which it starts: `MainChatInstaller`.

namespace zedivi::inline foundation {

/// Every binding is one instance, made when the container starts.
inline namespace ContainerExtensions {

/// Bound as itself and as its interfaces.
template <class T, class... Args>
Binder<T> BindController(Container& container, Args... args) {
  return container.Bind<T>(std::move(args)...);
}

/// Bound as its interfaces only.
template <class T, class... Args>
Binder<T> BindStream(Container& container, Args... args) {
  return container.Bind<T>(std::move(args)...).WithoutSelf();
}

/// A view component that the scene already holds.
template <class T>
Binder<T> BindExposer(Container& container, T& exposer) {
  return container.BindInstance(exposer);
}

namespace bindings_detail {
/// Whether the binding already holds that contract: `T` itself, or an interface that it declares.
template <class T, class Contract>
constexpr bool BoundAlready() {
  if constexpr (std::is_same_v<T, Contract>) {
    return true;
  } else if constexpr (requires { typename T::DeclaredInterfaces; }) {
    return []<class... Declared>(TypeList<Declared...>) {
      return (std::is_same_v<Contract, Declared> || ...);
    }(typename T::DeclaredInterfaces());
  } else {
    return false;
  }
}
}  // namespace bindings_detail

/// Every contract of the list bound to one shared `TConcrete`, and `TConcrete` itself only when listed.
template <class TConcrete, class... TContracts>
Binder<TConcrete> Bind(Container& container, TypeList<TContracts...>) {
  Binder<TConcrete> binder = container.Bind<TConcrete>();
  if constexpr (!(std::is_same_v<TConcrete, TContracts> || ...)) binder.WithoutSelf();
  (
      [&] {
        if constexpr (!bindings_detail::BoundAlready<TConcrete, TContracts>()) binder.template As<TContracts>();
      }(),
      ...);
  return binder;
}

template <class TContract, class TConcrete>
Binder<TConcrete> Bind(Container& container) {
  return Bind<TConcrete>(container, TypeList<TContract>());
}

template <class TContract1, class TContract2, class TConcrete>
Binder<TConcrete> Bind(Container& container) {
  return Bind<TConcrete>(container, TypeList<TContract1, TContract2>());
}

template <class TContract1, class TContract2, class TContract3, class TConcrete>
Binder<TConcrete> Bind(Container& container) {
  return Bind<TConcrete>(container, TypeList<TContract1, TContract2, TContract3>());
}

template <class TContract1, class TContract2, class TContract3, class TContract4, class TConcrete>
Binder<TConcrete> Bind(Container& container) {
  return Bind<TConcrete>(container, TypeList<TContract1, TContract2, TContract3, TContract4>());
}

}  // namespace ContainerExtensions

}  // namespace zedivi::inline foundation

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
  return container.BindInstance(exposer).template AsOnly<T>();
}

/// Every contract of the list, and nothing else, bound to one shared `TConcrete`.
template <class TConcrete, class... TContracts>
Binder<TConcrete> Bind(Container& container, TypeList<TContracts...>) {
  Binder<TConcrete> binder = container.Bind<TConcrete>();
  binder.template AsOnly<TContracts...>();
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

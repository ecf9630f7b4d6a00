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

}  // namespace ContainerExtensions

}  // namespace zedivi::inline foundation

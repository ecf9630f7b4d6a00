#pragma once

#include <memory>

#include "engine/core/ref.h"

namespace zedivi::inline engine {

namespace core_detail {
/// Takes over a global, and nulls its slot when the application ends.
void AdoptGlobal(void*& slot, void* object, const Lifetime* lifetime, void (*destroy)(void*));

template <class T>
inline void* globalSlot = nullptr;
}  // namespace core_detail

/// The application's one `T`, made on first use. Globals are ended, then destroyed, newest first.
template <class T>
T& Global() {
  void*& slot = core_detail::globalSlot<T>;
  if (!slot) {
    T* object = new T();
    core_detail::AdoptGlobal(slot, object, LifetimeOf(object), [](void* old) { delete static_cast<T*>(old); });
  }
  return *static_cast<T*>(slot);
}

/// The application's `T` if it has been made and not yet destroyed: what a destructor should ask.
template <class T>
T* ExistingGlobal() {
  return static_cast<T*>(core_detail::globalSlot<T>);
}

}  // namespace zedivi::inline engine

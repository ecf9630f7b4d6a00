#pragma once

#include <string>

#include "engine/core/global.h"
#include "engine/di/inject.h"

namespace zedivi::inline foundation {

/// Acts on streams from its context's start to its end. It owns its subscriptions and tasks, and `Token()` is
/// cancelled when it is disposed.
class AbstractController : public Lifetime, public IInitializable, public IDisposable {
 public:
  void Initialize() override { InitializeController(); }
  void Dispose() override { End(); }

 protected:
  virtual void InitializeController() = 0;
};

/// A controller that can be reached by its class `T`, for the debug options.
template <class T>
class AbstractControllerOf : public AbstractController {
 public:
  /// The latest initialised instance; null once one has been disposed.
  static T* OptionsInstance() { return Global<Latest>().instance.Get(); }

  static std::string Tag() {
    const std::string name = TypeName(typeid(T));
    return '[' + name.substr(name.rfind(':') + 1) + ']';
  }

  void Initialize() override {
    AbstractController::Initialize();
    Global<Latest>().instance = static_cast<T*>(this);
  }

  void Dispose() override {
    AbstractController::Dispose();
    Global<Latest>().instance = nullptr;
  }

 private:
  struct Latest {
    Ref<T> instance;
  };
};

}  // namespace zedivi::inline foundation

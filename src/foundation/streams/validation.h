#pragma once

#include "engine/di/container.h"
#include "engine/di/inject.h"
#include "engine/scene/component.h"

// What a container's validation works with. No scene or installer of the game uses them yet.

namespace zedivi::inline foundation {

/// What a container's validation asks of what it checks.
struct IValidatable {
  virtual ~IValidatable() = default;
  virtual void Validate() = 0;
};

/// A scene component that a validation may check. It does nothing of its own.
class ValidatableComponent : public Component {};

/// The validation of the scene's validatable components, which finds nothing to check.
class ValidatableComponentValidator final : public Implements<IValidatable> {
 public:
  void Validate() override {}
};

/// Binds one validator, made as the container starts.
struct ValidatableComponentInstaller {
  static void InstallBindings(Container& container) { container.Bind<ValidatableComponentValidator>(); }
};

/// Marks a class that a container's validation leaves out.
struct IgnoreContainerValidation {};

}  // namespace zedivi::inline foundation

#pragma once

#include <memory>
#include <optional>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "foundation/streams/controller.h"

namespace zedivi::inline engine {
class Canvas;
class RectMask;
class Screen;
}  // namespace zedivi::inline engine

namespace zedivi::inline foundation {

struct ISafeAreaProvider {
  virtual ~ISafeAreaProvider() = default;
  /// The part of the screen that no notch or bar covers, in pixels from the lower left.
  virtual Rect SafeArea() const = 0;
};

class SafeAreaProviderController final : public AbstractController, public Implements<ISafeAreaProvider> {
 public:
  Rect SafeArea() const override;

 private:
  void InitializeController() override {}
};

/// Watches the safe area every frame.
class SafeAreaComponent : public Component {
 public:
  /// Set it in a scene that binds no `ISafeAreaProvider`.
  bool noContainerVersion = false;

 protected:
  void OnCreated() override;
  void OnUpdate() override;
  Rect SafeArea() const;
  /// Called at first and after each change, with the safe area in fractions of the screen.
  virtual void Apply(const Rect& safe) = 0;

 private:
  InjectOptional<ISafeAreaProvider> safeAreaProvider_;
  std::unique_ptr<ISafeAreaProvider> ownProvider_;
  Rect lastSafeArea_;
  Vec2 lastScreenSize_;
};

/// Fits content into the safe area, and rescales the canvas so that the whole design still shows. Each setting is
/// optional.
class SafeZoneScript final : public SafeAreaComponent {
 public:
  Ref<Node> rectTransform;
  /// Enabled only while some of the screen is unsafe.
  Ref<RectMask> rectMask2D;
  /// `&TheScreen()`, for one component of a scene at most. It gets its scale back when the component goes.
  Screen* canvasScaler = nullptr;

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroyed() override;
  void Apply(const Rect& safe) override;

  Ref<Canvas> rootCanvas_;
  std::optional<Vec2> originalReferenceResolution_;
};

/// Stretches four nodes over the unsafe bands around the safe area.
class SafeZoneMarginsScript final : public SafeAreaComponent {
 public:
  Ref<Node> topRectTransform;
  Ref<Node> bottomRectTransform;
  Ref<Node> leftRectTransform;
  Ref<Node> rightRectTransform;

 private:
  void Apply(const Rect& safe) override;
};

}  // namespace zedivi::inline foundation

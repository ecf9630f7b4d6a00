#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/config/config_asset.h"

namespace zedivi::shell {

/// Draws at full speed while the game is in front, and barely behind other windows.
class SetTargetFPSScript final : public Component {
 public:
  static constexpr int FRONT_FRAMERATE = 60;
  static constexpr int BACK_FRAMERATE = 5;

 private:
  void OnStart() override;
  void OnFocus(bool focused) override;
};

/// Chooses the quality level by the size of the screen.
class QualityManagerScript final : public Component {
 public:
  /// The chosen level's name.
  const std::string& Quality() const { return quality_; }

 private:
  void OnCreated() override;
  void SetQuality(std::string_view name);

  std::string quality_;
};

/// The game goes on behind other windows, so that a table is not kept waiting.
class RunInBackgroundScript final : public Component {
  void OnStart() override;
};

/// Its node outlives the scene, so it must depend on nothing of it.
class DontDestroyOnLoadScript final : public Component {
  void OnStart() override;
};

/// Hides its node when a setting is true, or with `invert` when it is false.
class DeActivateOnConfigParameterScript final : public Component {
 public:
  explicit DeActivateOnConfigParameterScript(std::string key, bool invert = false)
      : configParameter(std::move(key)), invert(invert) {}

  AbstractConfigAsset* config = &MainConfig();
  std::string configParameter;
  bool invert;

 private:
  void OnStart() override;
};

class DesactivateIfOfflineScript final : public Component {
 public:
  AbstractConfigAsset* config = &MainConfig();

 private:
  void OnStart() override;
};

/// For finding out when a node is switched on and off.
class DebugLogOnEnableDisableScript final : public Component {
 public:
  /// Wired by the scene.
  void Disable() const;

 private:
  void OnEnabled() override;
};

class ApplicationQuitExposerScript final : public Component {
 public:
  void ApplicationQuit() const;
};

/// A mark on a node.
class EmptyBehaviour final : public Component {};

}  // namespace zedivi::shell

/*
 * Small components that apply application-wide settings or act on their own node. The quality
 * choice matches the screen against a table and writes to the run settings, which the background
 * script also changes, while the frame rate follows the focus. Both config-driven scripts look
 * once, at their start, so a later change of the setting does not move the node.
 */
#include "shell/application_scripts.h"

#include <algorithm>
#include <limits>

#include "engine/canvas/screen.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/run_settings.h"
#include "engine/scene/scenes.h"
#include "foundation/config/config_asset.h"
#include "foundation/config/setting_keys.h"

namespace zedivi::shell {
namespace {

/// Pictures are always drawn at the detail that their size calls for, so a small screen needs less memory for them.
struct QualityLevel {
  std::string_view name;
  // Inclusive in both directions.
  PictureSize largestScreen;
  float keptPictures;
};

constexpr int kAnySize = std::numeric_limits<int>::max();
// Smallest first, since the first level that holds the screen wins; the unbounded last one
// guarantees a match. A screen of 800 by 600 gets Fastest-half and 0.5, while 768 by 1024 is too
// tall for that and gets Fastest-full.
constexpr QualityLevel kQualityLevels[] = {{"Fastest-eighth", {256, 192}, 0.125f},
                                           {"Fastest-quarter", {512, 384}, 0.25f},
                                           {"Fastest-half", {1024, 768}, 0.5f},
                                           {"Fastest-full", {kAnySize, kAnySize}, 1}};

}  // namespace

void QualityManagerScript::OnCreated() {
  const auto holdsScreen = [screen = TheScreen().Pixels()](const QualityLevel& level) {
    return screen.width <= level.largestScreen.width && screen.height <= level.largestScreen.height;
  };
  SetQuality(std::ranges::find_if(kQualityLevels, holdsScreen)->name);
}

void QualityManagerScript::SetQuality(std::string_view name) {
  quality_ = name;
  // The name must be one from the table, as the one from OnCreated is.
  TheRunSettings().keptPictures = std::ranges::find(kQualityLevels, name, &QualityLevel::name)->keptPictures;
}

void SetTargetFPSScript::OnStart() { Application::Current().targetFrameRate = FRONT_FRAMERATE; }

void SetTargetFPSScript::OnFocus(bool focused) {
  Application::Current().targetFrameRate = focused ? FRONT_FRAMERATE : BACK_FRAMERATE;
}

void RunInBackgroundScript::OnStart() { TheRunSettings().runInBackground = true; }

void DontDestroyOnLoadScript::OnStart() { GetNode().SetParent(Scenes().PersistentRoot()); }

void DeActivateOnConfigParameterScript::OnStart() {
  if (config->GetBoolean(configParameter) != invert) GetNode().SetActive(false);
}

void DesactivateIfOfflineScript::OnStart() {
  // A missing key leaves the node as it is; only a setting that is present and false hides it.
  if (config->HasKey(kOnlineModeKey) && !config->GetBoolean(kOnlineModeKey)) GetNode().SetActive(false);
}

void DebugLogOnEnableDisableScript::OnEnabled() { LogDebug("{}+++++++++++ I'm ENABLED !", GetNode().Name()); }

// Whoever switches the node off calls this first, as the debug panel's close does; the class
// itself overrides only the enabling side.
void DebugLogOnEnableDisableScript::Disable() const { LogDebug("{}----------- I'm DISABLED !", GetNode().Name()); }

void ApplicationQuitExposerScript::ApplicationQuit() const { Application::Current().Quit(); }

}  // namespace zedivi::shell

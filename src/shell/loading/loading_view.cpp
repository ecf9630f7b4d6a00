/*
 * Builds the loading scene: the screen with its logos, progress line and timelines, then the
 * popups for an old version and for a loading that hangs. The parts are bound in the root's
 * context, from which the loading controller takes them by type or by id. The time-out script
 * knows nothing of the popup manager; its two events are connected to it here. The controller is
 * installed at the end, after the components that it injects.
 */
#include "animbind/loading_clips.h"
#include "engine/di/container.h"
#include "sdk/attribution.h"
#include "shell/loading/loading_scripts.h"
#include "shell/skin/skinnable.h"
#include "ui/back_button.h"
#include "ui/kit.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/spinner.h"

namespace zedivi::shell {
namespace {

namespace theme = ui::theme;

// Starts hidden. LoadTexts shows one of the two logos once the language is known, so neither
// appears in the wrong language.
Node& AddLogo(Node& parent, const char* sprite) {
  Node& logo = ui::Picture(parent, "Logo", sprite).GetNode();
  logo.SetActive(false);
  return logo;
}

void BuildScreen(Node& root) {
  auto& view = root.Add<LoadingRootControllerScript>();
  root.Context().BindInstance(view);
  ui::Decoration(root, "Ground", {.fill = theme::kNight});
  Node& hall = root.AddChild("Hall");
  // The picture starts as the game's own "lobby/hall" and is handed to the skinning component
  // under the same name.
  hall.Add<SkinnableImageComponent>("lobby/hall").imageToSkin = hall.Add<Image>(LoadSprite("lobby/hall"));

  Node& title = root.AddChild("Title", Centered({0, 60}, {450, 330}));
  view.LogoEN = AddLogo(title, "logo/splash_en");
  view.LogoFR = AddLogo(title, "logo/splash_fr");
  ui::Picture(root, "Maker", "logo/maker", BottomCenter({0, 20}, {164, 48}));

  Node& line = root.AddChild("Progress", BottomBand(90, 96));
  // Bound with an id because a bare Node says nothing about which one is meant. The controller
  // hides and shows the ring and the text together through it.
  root.Context().BindInstance(line).WithId(kLoadingTextAndSpinner);
  ui::BuildTurningRing(line, TopCenter({}, {44, 44}));
  view.LoadingText = ui::Label(line, "LoadingText", "", theme::kBody.In(theme::kMist), BottomBand(32));

  view.defaultLoading = AddTimeline<animbind::LoadingClips>(root, "Open");
  view.showSkin = AddTimeline<animbind::LoadingClips>(root, "ShowSkin");
  view.loadLobby = AddTimeline<animbind::LoadingClips>(root, "LoadLobby");
  view.goToLobby = AddTimeline<animbind::LoadingClips>(root, "GoToLobby");
}

}  // namespace

void BuildLoadingScene(Node& root) {
  BuildScreen(root);
  auto& popups = ui::BuildPopups(root);
  // Back acts on an open popup; with none open the press does nothing, so the loading cannot be
  // left this way.
  root.Add<ui::AndroidBackButtonPressedEventScript>().OnBackButtonPressed.Connect(popups, [&popups] {
    if (popups.PopupOpen()) popups.BackFromCurrentPopup();
  });

  auto& version = root.Add<CheckVersionScript>();
  root.Context().BindInstance(version);
  version.warningPopupConfig =
      ui::AddQuestion(root, "GAME_VERSION_WARNING", "GAME_VERSION_UPDATE", "GAME_VERSION_LATER");
  version.blacklistedPopupConfig =
      ui::AddNotice(root, "GAME_VERSION_BLACKLISTED_TITLE", "GAME_VERSION_BLACKLISTED_DESC");

  auto& timeout = root.Add<LoadingTimeoutScript>();
  root.Context().BindInstance(timeout);
  timeout.popupConfig = ui::AddNotice(root, "LOADING_TIMEOUT_TITLE", "LOADING_TIMEOUT_DESC", ui::TypePopup::Error);
  // Withdrawn, the popup hides without its close action.
  timeout.EShowPopup.Connect(popups, [&popups](ui::PopupConfig& popup) {
    // A popup that already waits or shows is not queued a second time.
    if (!popups.IsPopupWaitingOrShowing(popup)) popups.ShowPopup(popup);
  });
  timeout.EHidePopup.Connect(popups, &ui::PopupManager::CancelPopup);

  // The attribution kit's object, which waits for the game to start the kit.
  root.AddChild("Adjust").Add<sdk::AttributionObject>();
  LoadingInstallerScript::InstallBindings(root.Context());
}

}  // namespace zedivi::shell

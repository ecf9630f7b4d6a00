/*
 * Switches the lobby between its screens and remembers the two that the back key can return to.
 * Each switch ends in one method, which hides the old node, shows the new one, and brings the home
 * button, the burger menu and the ad banner in line. The history stores a method to call rather
 * than a node, so going back runs the same path as going there.
 */
#include "lobby/menus/navigation.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "foundation/diagnostics/application_observer.h"
#include "lobby/menus/burger_panel.h"
#include "progression/events/event_screens.h"

namespace zedivi::lobby {

void NavigationHistoryScript::AddHistoryItem(const ScreenAction& action) {
  // Opening the current screen again adds nothing. From the game modes to the rooms, the modes are
  // pushed and the rooms become current.
  if (toCurrentScreen_.open && toCurrentScreen_ != action) history_.push_back(toCurrentScreen_);
  toCurrentScreen_ = action;
}

void NavigationHistoryScript::GoBack() {
  ApplicationObserver::LogBreadcrumb("Lobby - History - Back");
  if (!CanGoBack()) return;
  const ScreenAction action = history_.back();
  history_.pop_back();
  // Reopening calls `AddHistoryItem`. Were the screen being left still current, it would be
  // pushed, and the back key would swing between two screens forever.
  toCurrentScreen_ = {};
  (*action.navigation.*action.open)();
}

void NavigationScript::OnStart() {
  if (eventGift_) EventGiftCanvas = eventGift_->screen;
  HideAllMenu();
}

void NavigationScript::ToGameMode() {
  SwitchActiveScreen(GameModeCanvas);
  navigationHistory->AddHistoryItem({this, &NavigationScript::ToGameMode});
}

void NavigationScript::ToGameRooms() {
  SwitchActiveScreen(GameRoomsCanvas);
  navigationHistory->AddHistoryItem({this, &NavigationScript::ToGameRooms});
}

void NavigationScript::ToFacebookLogin() {
  SwitchActiveScreen(FacebookLoginCanvas);
  navigationToFacebookLogin_.OnNext({});
}

void NavigationScript::SwitchActiveScreen(const ui::Screen& newScreen) {
  // Building comes first, because the canvas is read right after it.
  newScreen.Build();
  SwitchActiveScreen(newScreen.Canvas());
}

void NavigationScript::SwitchActiveScreen(const Ref<Node>& newScreen) {
  ApplicationObserver::LogBreadcrumb(fmt::format("Lobby - {0}", newScreen ? newScreen->Name() : ""));
  if (newScreen != currentScreen_) {
    if (currentScreen_) currentScreen_->SetActive(false);
    cleanCriticalAnimationCount.Invoke();
    currentScreen_ = newScreen;
    if (currentScreen_) currentScreen_->SetActive(true);
    // Comes after `currentScreen_` is set, since the banner's condition reads it.
    BurgerMenuVisibilityChanged();
  }
  if (HomeButton) {
    HomeButton->SetActive(!IsGameModeActive());
  } else {
    LogError("Home Button not assigned in NavigationScript");
  }
  if (BurgerPanel) BurgerPanel->CloseMenu();
}

void NavigationScript::HideAllMenu() {
  ApplicationObserver::LogBreadcrumb("Lobby - HideAllMenu");
  host_->HideScreens();
  if (BurgerPanel) BurgerPanel->CloseMenu();
  // Forgets the screen, so that the next switch activates its node even if it is the same one.
  currentScreen_ = {};
}

void NavigationScript::ShowMenuTop(bool show) {
  LobbyMenuTop->GetNode().SetActive(true);
  nextMenuVisibleValue_ = show;
  // One task per frame is enough: with true and then false in the same frame, the task reads
  // false.
  if (routineShowMenu_) return;
  routineShowMenu_ = AtNext(Phase::EndOfFrame, [this] {
    routineShowMenu_.Dispose();
    if (LobbyMenuTop) LobbyMenuTop->visibleSet(nextMenuVisibleValue_);
  });
}

void NavigationScript::BurgerMenuVisibilityChanged() const {
  adBannerGameModeScript_->ContextVisibilityChangedHandler(IsGameModeActive() && !(BurgerPanel && BurgerPanel->Open()));
}

}  // namespace zedivi::lobby

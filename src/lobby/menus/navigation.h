#pragma once

#include <vector>

#include "animbind/menu_top_panel_controller.h"
#include "engine/rx/subject.h"
#include "engine/scene/node.h"
#include "signin/screens/partner_login.h"

namespace zedivi::lobby {

class BurgerPanelScript;
class NavigationScript;

/// The main screens that the player has been through, for the back key.
class NavigationHistoryScript final : public Component {
 public:
  /// Reopens a screen.
  struct ScreenAction {
    Ref<NavigationScript> navigation;
    void (NavigationScript::*open)() = nullptr;

    bool operator==(const ScreenAction&) const = default;
  };

  void AddHistoryItem(const ScreenAction& action);
  bool CanGoBack() const { return !history_.empty(); }
  void GoBack();

 private:
  std::vector<ScreenAction> history_;
  ScreenAction toCurrentScreen_;
};

/// Keeps one of the lobby's screens active at a time. A screen that the scene does not have is left empty.
class NavigationScript final : public Component, public Implements<IObservable<signin::NavigationToFacebookLogin>> {
 public:
  // The history records these two.
  void ToGameMode();
  void ToGameRooms();

  void ToEventGift() { SwitchActiveScreen(EventGiftCanvas); }
  void ToFacebookLogin();
  void ToLoginEducationalPopup() { SwitchActiveScreen(LoginEducationalPopup); }
  void ToFirstLoginPopup() { SwitchActiveScreen(FirstLoginPopup); }
  void ToLoginChangeAccountConfirmationPopup() { SwitchActiveScreen(LoginChangeAccountConfirmationPopup); }
  void ToLoginRecommendationPopup() { SwitchActiveScreen(LoginRecommendationPopup); }
  void ToLoginExtraRecommendationPopup() { SwitchActiveScreen(LoginExtraRecommendationPopup); }
  void ToLoginRecommendationAfterPurchasePopup() { SwitchActiveScreen(LoginRecommendationAfterPurchasePopup); }
  void ToAdminMessage() { SwitchActiveScreen(AdminMessageCanvas); }
  void ToNoFriendPopup() { SwitchActiveScreen(NoFriendPopup); }
  void CloseLoginConfirmationPopup() { SwitchActiveScreen({}); }
  void CloseLoginRecommendationAfterPurchasePopup() { SwitchActiveScreen(GameModeCanvas); }
  void HideAllMenu();
  bool IsGameModeActive() const { return currentScreen_ == GameModeCanvas; }

  /// At the end of the frame, with the last value given.
  void ShowMenuTop(bool show);
  void BurgerMenuVisibilityChanged() const;

  rx_detail::Source Untyped() const override { return navigationToFacebookLogin_.Untyped(); }

  Ref<Node> GameModeCanvas, GameRoomsCanvas, EventGiftCanvas, AdminMessageCanvas, NoFriendPopup;
  Ref<Node> FacebookLoginCanvas, LoginEducationalPopup, FirstLoginPopup, LoginChangeAccountConfirmationPopup;
  Ref<Node> LoginRecommendationPopup, LoginExtraRecommendationPopup, LoginRecommendationAfterPurchasePopup;
  Ref<Node> HomeButton;
  Ref<BurgerPanelScript> BurgerPanel;
  Ref<NavigationHistoryScript> navigationHistory;
  Ref<animbind::MenuTopPanelControllerReceiver> LobbyMenuTop;
  Event<> cleanCriticalAnimationCount;
  /// For the banner's gate: whether the variant chooser is in plain view.
  Event<bool> bannerContextChanged;

 private:
  void OnStart() override { HideAllMenu(); }
  void SwitchActiveScreen(const Ref<Node>& newScreen);

  Ref<Node> currentScreen_;
  Subscription routineShowMenu_;
  Subject<signin::NavigationToFacebookLogin> navigationToFacebookLogin_;
};

}  // namespace zedivi::lobby

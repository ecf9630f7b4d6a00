#pragma once

#include <vector>

#include "ads/banner_gate.h"
#include "animbind/menu_top_panel_controller.h"
#include "engine/rx/subject.h"
#include "engine/scene/node.h"
#include "signin/screens/partner_login.h"
#include "ui/back_button.h"
#include "ui/screen_host.h"

namespace zedivi::progression {
class GiftEventEntryScript;
}

namespace zedivi::lobby {

class BurgerPanelScript;
class NavigationScript;

/// The main screens that the player has been through, for the back key.
class NavigationHistoryScript final : public Component, public ui::INavigationHistory {
 public:
  /// Reopens a screen.
  struct ScreenAction {
    Ref<NavigationScript> navigation;
    void (NavigationScript::*open)() = nullptr;

    bool operator==(const ScreenAction&) const = default;
  };

  void AddHistoryItem(const ScreenAction& action);
  bool CanGoBack() const override { return !history_.empty(); }
  void GoBack() override;

 private:
  std::vector<ScreenAction> history_;
  ScreenAction toCurrentScreen_;
};

/// Keeps one of the lobby's screens active at a time: the face of the scene's `ui::ScreenHost`, which switches every
/// screen registered there. A screen of the fields below that the scene does not have is left empty.
class NavigationScript final : public Component,
                               public ui::IScreenSwitch,
                               public Implements<IObservable<signin::NavigationToFacebookLogin>> {
 public:
  // The history records these two.
  void ToGameMode();
  void ToGameRooms();

  void ToFacebookLogin();
  void ToLoginEducationalPopup() { SwitchActiveScreen(LoginEducationalPopup); }
  void ToFirstLoginPopup() { SwitchActiveScreen(FirstLoginPopup); }
  void ToLoginChangeAccountConfirmationPopup() { SwitchActiveScreen(LoginChangeAccountConfirmationPopup); }
  void ToLoginRecommendationPopup() { SwitchActiveScreen(LoginRecommendationPopup); }
  void ToLoginExtraRecommendationPopup() { SwitchActiveScreen(LoginExtraRecommendationPopup); }
  void ToLoginRecommendationAfterPurchasePopup() { SwitchActiveScreen(LoginRecommendationAfterPurchasePopup); }
  void ToEventGift() { SwitchActiveScreen(EventGiftCanvas); }
  void ToAdminMessage() { SwitchActiveScreen(AdminMessageCanvas); }
  void ToNoFriendPopup() { SwitchActiveScreen(NoFriendPopup); }
  void CloseLoginConfirmationPopup() { SwitchActiveScreen(Ref<Node>{}); }
  void CloseLoginRecommendationAfterPurchasePopup() { SwitchActiveScreen(GameModeCanvas); }
  /// Hides the host's screens but those that start as built.
  void HideAllMenu();
  bool IsGameModeActive() const { return IsCurrent(GameModeCanvas.Canvas()); }

  void SwitchTo(const Ref<Node>& screen) override { SwitchActiveScreen(screen); }
  bool IsCurrent(const Ref<Node>& screen) const override { return screen && screen == currentScreen_; }
  void ShowTopBar(bool shown) override { ShowMenuTop(shown); }

  /// At the end of the frame, with the last value given.
  void ShowMenuTop(bool show);
  void BurgerMenuVisibilityChanged() const;

  rx_detail::Source Untyped() const override { return navigationToFacebookLogin_.Untyped(); }

  // The screens that the operations above name, each set by its own folder from `ui::ScreenHost::AddScreen`.
  ui::Screen GameModeCanvas, GameRoomsCanvas, EventGiftCanvas, AdminMessageCanvas, NoFriendPopup;
  ui::Screen FacebookLoginCanvas, LoginEducationalPopup, FirstLoginPopup, LoginChangeAccountConfirmationPopup;
  ui::Screen LoginRecommendationPopup, LoginExtraRecommendationPopup, LoginRecommendationAfterPurchasePopup;
  Ref<Node> HomeButton;
  Ref<BurgerPanelScript> BurgerPanel;
  Ref<NavigationHistoryScript> navigationHistory;
  Ref<animbind::MenuTopPanelControllerReceiver> LobbyMenuTop;
  Event<> cleanCriticalAnimationCount;

 private:
  void OnStart() override;
  /// Builds a screen added late first.
  void SwitchActiveScreen(const ui::Screen& newScreen);
  void SwitchActiveScreen(const Ref<Node>& newScreen);

  Inject<ui::ScreenHost> host_;
  /// Told whether the variant chooser is in plain view.
  Inject<ads::AdBannerGameModeScript> adBannerGameModeScript_;
  /// The events' gift, which installs itself.
  InjectOptional<progression::GiftEventEntryScript> eventGift_;
  Ref<Node> currentScreen_;
  /// What the top menu shows at the end of the frame: the last value asked in it.
  bool nextMenuVisibleValue_ = false;
  Subscription routineShowMenu_;
  Subject<signin::NavigationToFacebookLogin> navigationToFacebookLogin_;
};

}  // namespace zedivi::lobby

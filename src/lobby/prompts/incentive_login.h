#pragma once

#include "animbind/canvas_login_screen_controller.h"
#include "foundation/config/config_asset.h"
#include "foundation/config/setting_keys.h"
#include "foundation/streams/controller.h"
#include "lobby/start/launch_prompts.h"
#include "lobby/start/lobby_streams.h"
#include "shell/scene_hooks.h"
#include "shop/popup_ids.h"
#include "signin/active_logins.h"
#include "ui/back_button.h"
#include "ui/kit.h"
#include "ui/popups/popup_manager.h"
#include "ui/screen_host.h"

namespace zedivi::lobby {

class LobbyLogicScript;
class NavigationScript;

/// A panel that offers chips for linking an account.
class CanvasIncentiveLoginScript final : public Component {
 public:
  void HandleCloseIncentiveLogin();

  Ref<Button> buttonAppleLogin, buttonGoogleLogin, backgroundButton;
  Ref<ui::FullscreenPopupScript> fullscreenPopupScript;
  Ref<Text> confirmationText;
  Ref<animbind::CanvasLoginScreenControllerReceiver> animatorReceiver;
  Event<> HandleCloseIncentiveLoginEvent;

 private:
  void OnEnabled() override { animatorReceiver->OpenSetTrue(); }
};

/// Invites a player without a Google account to link one: after some games, and after a purchase.
class IncentiveLoginController final : public AbstractController, public Implements<IShowIncentiveLoginController> {
 public:
  static constexpr const char* UserAccountLinkTypesKey = kUserAccountLinkTypesKey;
  static constexpr const char* GoogleIncentiveKey = kGoogleIncentiveChipsAmountKey;
  static constexpr char LastNbGamesRecommendedLoginShown[] = "LastNbGamesRecommendedLoginShown";
  static constexpr char kFirstPanel[] = "CanvasLoginIncentiveConnectionAfterGamePopup";
  static constexpr char kExtraPanel[] = "CanvasLoginExtraIncentiveConnectionAfterGamePopup";
  static constexpr char kPurchasePanel[] = "CanvasIncentiveLoginAfterPurchasePopup";

  /// The panels, in the order of their ids.
  enum Panel { First, Extra, Purchase, PanelCount };
  static constexpr const char* kPanelIds[PanelCount] = {kFirstPanel, kExtraPanel, kPurchasePanel};

  /// When true, the panels' texts are ready too.
  bool ShouldShowRecommendedLogin() override;
  bool ShouldShowExtraRecommendedLogin() override;
  void ShowRecommendedLoginAfterPurchase();
  /// A panel just built at its first showing: it is wired, and given the text that it was meant to show.
  void Attach(Panel which, CanvasIncentiveLoginScript& panel);

 private:
  void InitializeController() override;
  bool CanOfferGoogle() const;
  bool IsSkipped() const;
  /// The after-game panels' texts, for a player of these accounts.
  void SetupRecommendedLoginPopups(signin::UserAccountLinkType linkTypes);
  void Fill(Panel which, std::string_view key);
  Ref<CanvasIncentiveLoginScript>& PanelScript(Panel which);

  Inject<signin::IChangeLoginController> changeLoginController_;
  Inject<AbstractConfigAsset> config_;
  Inject<shell::ISceneUnloadedController> sceneUnloadedController_;
  Inject<IInitLobbyAnswerStream> initLobbyAnswerStream_;
  /// Absent from a lobby without a shop.
  InjectOptional<ui::PopupConfig> popupBuyShopConfirmed_{shop::kPopupBuyShopConfirmed};
  Inject<LobbyLogicScript> lobbyLogicScript_;
  Inject<NavigationScript> navigationScript_;
  Inject<signin::IPartnerButtonVisibilityService> partnerButtonVisibilityService_;
  Inject<ui::IPopupManager> popupManager_;
  int incentiveLoginFrequency_ = -1;
  /// Each panel's text, kept until the panel is built; and the panels built.
  std::string texts_[PanelCount];
  Ref<CanvasIncentiveLoginScript> firstCanvasIncentiveLoginAfterGameScript_, extraCanvasIncentiveLoginAfterGameScript_,
      canvasIncentiveLoginAfterPurchaseScript_;
};

/// Binds the panels' controller, which answers the lobby's wish to show one.
struct IncentiveLoginInstaller {
  static void InstallBindings(Container& container);
};

/// Adds the three panels ("Google", "No") as screens of the navigation, each built at its first showing, and binds
/// their controller.
void InstallIncentiveLogin(ui::ScreenHost& host, NavigationScript& navigation);

}  // namespace zedivi::lobby

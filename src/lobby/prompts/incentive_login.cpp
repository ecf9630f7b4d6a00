/*
 * Recommends linking the account to Google, after a game or after a purchase, through three panels
 * built at their first showing. The controller decides whether the offer applies, and Fill
 * prepares its text even when the panel does not exist yet; Attach later wires the built panel and
 * gives it the text kept in texts_. Closing the first or the extra panel moves the lobby logic to
 * its next state, while closing the purchase one goes through the navigation.
 */
#include "lobby/prompts/incentive_login.h"

#include "engine/io/preferences.h"
#include "foundation/session/const.h"
#include "foundation/streams/bindings.h"
#include "lobby/menus/navigation.h"
#include "lobby/setting_keys.h"
#include "lobby/start/lobby_logic_script.h"

namespace zedivi::lobby {
namespace {

using signin::UserAccountLinkType;

CanvasIncentiveLoginScript& BuildPanel(Node& node) {
  using namespace ui;
  node.Add<Canvas>(kPanelOrder);
  const auto [receiver, events] = animbind::AddAnimator<animbind::CanvasLoginScreenController>(node);
  auto& script = node.Add<CanvasIncentiveLoginScript>();
  script.animatorReceiver = receiver;
  script.fullscreenPopupScript = node.Add<FullscreenPopupScript>();
  script.fullscreenPopupScript->onCloseFullscreenPopup.Connect(script,
                                                               &CanvasIncentiveLoginScript::HandleCloseIncentiveLogin);
  // The node is switched off only at the end of the closing animation, which would otherwise be
  // cut short.
  events->OnBaseLayerCloseExit.Connect(node, [&node] { node.SetActive(false); });

  script.backgroundButton = Veil(node).GetNode().Add<Button>();
  Node& panel = DialogPanel(node, 640);
  Picture(panel, "Chips", "chips/pile_2", Centered({0, 120}));
  Paragraph(panel, "Title", Localize("LOGIN_RECOMMEND_TITLE"), theme::kTitle);
  script.confirmationText = Paragraph(panel, "Message", "");
  Node& buttons = Row(panel, "Buttons", Centered({0, theme::kTouchTarget + 4}));
  TextButton(buttons, "No", Localize("COMMON_LATER"), ButtonLook::Secondary, Centered(kButtonSize))
      .Clicked()
      .Connect(script, &CanvasIncentiveLoginScript::HandleCloseIncentiveLogin);
  const auto partner = [&](const char* name, const char* key) {
    return TextButton(buttons, name, Localize(key), ButtonLook::Primary, Centered({340, theme::kTouchTarget})).button;
  };
  script.buttonGoogleLogin = partner("Google", "LOGIN_WITH_GOOGLE");
  script.buttonAppleLogin = partner("Apple", "LOGIN_WITH_APPLE");
  return script;
}

}  // namespace

void CanvasIncentiveLoginScript::HandleCloseIncentiveLogin() {
  // A second tap while it fades would end the next panel's wait too.
  if (!animatorReceiver->OpenGet()) return;
  animatorReceiver->OpenSetFalse();
  HandleCloseIncentiveLoginEvent.Invoke();
}

void IncentiveLoginController::InitializeController() {
  initLobbyAnswerStream_->Subscribe(*this, [this](const LobbyStartAnswer& answer) {
    incentiveLoginFrequency_ = answer.Read<lobby::InitLobby>().lipf;
  });
  if (popupBuyShopConfirmed_) {
    popupBuyShopConfirmed_->AddOnCloseFunction(*this, [this] { ShowRecommendedLoginAfterPurchase(); }, true);
  }
}

void IncentiveLoginController::Attach(Panel which, CanvasIncentiveLoginScript& panel) {
  PanelScript(which) = panel;
  if (which == First) {
    // Only the first panel records the game count at which it was shown, and IsSkipped compares
    // against it. Saving at once keeps the count if the app is stopped soon after.
    panel.BecameEnabled().Subscribe(*this, [this] {
      Prefs().SetInt(LastNbGamesRecommendedLoginShown, config_->GetInt(lobby::kNbGamesKey));
      Prefs().Save();
    });
  }
  ui::Show(*panel.buttonAppleLogin, false);
  ui::Show(*panel.buttonGoogleLogin, partnerButtonVisibilityService_->GoogleLoginVisible());
  panel.buttonGoogleLogin->onClick.Connect(*this, [this] { changeLoginController_->TryToConnectWithGoogle(); });
  // Goes through the popup's close event, so that a tap on the background ends in
  // HandleCloseIncentiveLogin like the "No" button and meets the same guard against a second tap.
  panel.backgroundButton->onClick.Connect(*this, [&panel] { panel.fullscreenPopupScript->CloseFullscreenPopup(); });
  panel.HandleCloseIncentiveLoginEvent.Connect(*this, [this, afterPurchase = which == Purchase] {
    afterPurchase ? navigationScript_->CloseLoginRecommendationAfterPurchasePopup()
                  : lobbyLogicScript_->NextState(false);
  });
  panel.confirmationText->SetText(texts_[which]);
}

bool IncentiveLoginController::CanOfferGoogle() const {
  const auto linkTypes = static_cast<UserAccountLinkType>(config_->GetInt(UserAccountLinkTypesKey));
  return !signin::UserAccountLinkTypeExtensions::HasLinkTypes(linkTypes, UserAccountLinkType::Google) &&
         partnerButtonVisibilityService_->GoogleLoginVisible();
}

bool IncentiveLoginController::IsSkipped() const {
  const int lastShown = Prefs().GetInt(LastNbGamesRecommendedLoginShown, -1);
  // -1 is the default when no showing is stored: the first offer does not wait for the frequency.
  if (lastShown == -1) return false;
  const int64_t games = config_->GetInt(lobby::kNbGamesKey);
  // With a frequency of 5 and a last showing at 10 games, 10 is skipped as already shown, 12
  // because 12 % 5 is 2, and 15 is let through. A frequency of 0 bypasses the modulo, which would
  // divide by zero, and skips any count above 0.
  return games == lastShown || (incentiveLoginFrequency_ == 0 ? games : games % incentiveLoginFrequency_) != 0;
}

// The offer needs the scene just left to be the game's, Google still to be linkable, a due game
// count and an incentive of at least 1. A true result has a side effect: the texts of the first
// and extra panels are filled, ready for their showing.
bool IncentiveLoginController::ShouldShowRecommendedLogin() {
  if (sceneUnloadedController_->LastSceneUnloaded() != Const::LevelInGame) return false;
  if (!CanOfferGoogle() || IsSkipped() || config_->GetInt(GoogleIncentiveKey) < 1) return false;
  SetupRecommendedLoginPopups(static_cast<UserAccountLinkType>(config_->GetInt(UserAccountLinkTypesKey)));
  return true;
}

void IncentiveLoginController::SetupRecommendedLoginPopups(UserAccountLinkType linkTypes) {
  // An exact comparison, not a flag test: an account linked to Facebook and something else gets
  // the guest text. ShouldShowExtraRecommendedLogin compares the same way, so the two agree on who
  // gets the second panel.
  Fill(First, linkTypes == UserAccountLinkType::Facebook ? "LOGIN_RECOMMEND_PARTNER_CONNECTION_FACEBOOK_1"
                                                         : "LOGIN_RECOMMEND_PARTNER_CONNECTION_GUEST");
  Fill(Extra, "LOGIN_RECOMMEND_PARTNER_CONNECTION_FACEBOOK_2");
}

bool IncentiveLoginController::ShouldShowExtraRecommendedLogin() {
  return config_->GetInt(UserAccountLinkTypesKey) == static_cast<int>(UserAccountLinkType::Facebook);
}

void IncentiveLoginController::ShowRecommendedLoginAfterPurchase() {
  // While the purchase confirmation is queued or on screen this call does nothing, so that the
  // offer does not open over it. Neither the game count nor the last scene matters after a
  // purchase.
  if (popupBuyShopConfirmed_ && popupManager_->IsPopupWaitingOrShowing(*popupBuyShopConfirmed_)) return;
  if (!CanOfferGoogle()) return;
  Fill(Purchase, "LOGIN_RECOMMEND_PARTNER_CONNECTION_GUEST_AFTER_PURCHASE");
  navigationScript_->ToLoginRecommendationAfterPurchasePopup();
}

void IncentiveLoginController::Fill(Panel which, std::string_view key) {
  texts_[which] = Localize(key, {{"%PARTNER_NAME%", Localize("LOGIN_RECOMMEND_PARTNER_GOOGLE")},
                                 {"%NB_CHIPS%", LocalizeNumber(config_->GetInt(GoogleIncentiveKey))}});
  // A panel not yet built has an empty reference and gets its text in Attach; one already built
  // must be updated here.
  if (const auto& panel = PanelScript(which)) panel->confirmationText->SetText(texts_[which]);
}

// Returned by reference because Attach stores the built panel through it.
Ref<CanvasIncentiveLoginScript>& IncentiveLoginController::PanelScript(Panel which) {
  switch (which) {
    case First: return firstCanvasIncentiveLoginAfterGameScript_;
    case Extra: return extraCanvasIncentiveLoginAfterGameScript_;
    default: return canvasIncentiveLoginAfterPurchaseScript_;
  }
}

void InstallIncentiveLogin(ui::ScreenHost& host, NavigationScript& navigation) {
  Node& root = host.Root();
  const auto lazy = [&host, &root](IncentiveLoginController::Panel which) {
    Node& node = root.AddChild(IncentiveLoginController::kPanelIds[which]);
    // The nodes exist at once, but their content is built later. The controller is resolved only
    // then, so it must be bound in the root's context before the first showing.
    return host.AddLazyScreen(node, [which, &root](Node& canvas) {
      root.Context().Resolve<IncentiveLoginController>().Attach(which, BuildPanel(canvas));
    });
  };
  navigation.LoginRecommendationPopup = lazy(IncentiveLoginController::First);
  navigation.LoginExtraRecommendationPopup = lazy(IncentiveLoginController::Extra);
  navigation.LoginRecommendationAfterPurchasePopup = lazy(IncentiveLoginController::Purchase);
}

void IncentiveLoginInstaller::InstallBindings(Container& container) {
  BindController<IncentiveLoginController>(container);
}

}  // namespace zedivi::lobby

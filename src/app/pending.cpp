#include "app/pending.h"

#include "app/lobby_parts.h"
#include "engine/io/text.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/controller.h"
#include "lobby/menus/menu_rows.h"
#include "signin/account/delete_account.h"
#include "signin/account/support.h"
#include "signin/active_logins.h"
#include "ui/kit.h"
#include "web/services.h"

namespace zedivi::app {
namespace {

using namespace lobby;

/// There is no store, which is a report too.
class NoStoreStream final : public AbstractBasicStream<shop::IAPInitializedInfo> {
  Observable<shop::IAPInitializedInfo> Describe() override { return rx::Return(shop::IAPInitializedInfo()); }
};

/// With no video to offer, a validated room is entered at once. The tutorial needs the room information all the same.
class NoVideoController final : public AbstractController {
  void InitializeController() override {
    logic_->OnRoomSelectedAndValidated().Subscribe(*this, [this] { logic_->CallConfirmRoom(); });
    logic_->OnBoostVideoConfigNeeded().Subscribe(*this, [this] {
      service_->GetUserRoomInfo({*this, [this](const std::optional<web::UserRoomInfo>& info) {
                                   if (info) roomInfo_->SetAnswer(*info);
                                 }});
    });
  }

  Inject<LobbyLogicScript> logic_;
  Inject<web::IGetUserRoomInfoService> service_;
  Inject<IUserRoomInfoStream> roomInfo_;
};

/// In place of the player's profile: the operations on the account, behind an entry of the burger menu.
void AddAccountDialog(LobbyParts& parts) {
  using namespace signin;
  using enum ui::ButtonLook;
  Container& context = parts.root.Context();
  Node& dialog = parts.root.AddChild("AccountDialog");
  dialog.SetActive(false);
  dialog.Add<Canvas>(ui::kPanelOrder);
  const auto close = [&dialog] { dialog.SetActive(false); };
  dialog.Add<ui::FullscreenPopupScript>().onCloseFullscreenPopup.Connect(dialog, close);
  Node& panel = ui::Dialog(dialog, 460);
  ui::Paragraph(panel, "Title", Localize("ACCOUNT_TITLE"), ui::theme::kTitle);
  ui::CloseButton(panel).Clicked().Connect(dialog, close);
  const auto button = [&](std::string name, std::string_view key, ui::ButtonLook look) -> ui::KitButton& {
    return ui::TextButton(panel, std::move(name), Localize(key), look, Centered(ui::kButtonSize));
  };

  Button& entry = AddMenuEntry(*parts.top.onlineEntries, "Account", ui::icons::kWebAccount, "ACCOUNT_TITLE");
  entry.onClick.Connect(*parts.top.burger, &BurgerPanelScript::CloseMenu);
  entry.onClick.Connect(dialog, [&dialog] { dialog.SetActive(true); });

  for (const LoginType partner : {LoginType::Google, LoginType::Facebook}) {
    const std::string name(NameOf(partner));
    auto& link = button(name, "LOGIN_WITH_" + ToUpper(name), Paper);
    const auto inUse = [partner] { return LoginTypePrefHelper::Get() == partner; };
    entry.onClick.Connect(link, [&link, inUse, name] {
      if (inUse()) link.SetLabel(Localize("ACCOUNT_SIGN_OUT", {{"%PARTNER_NAME%", name}}));
    });
    link.Clicked().Connect(link, [&context, inUse, partner] {
      auto& changeLogin = context.Resolve<IChangeLoginController>();
      if (inUse()) return changeLogin.TryToConnectWithPreviousLogin(partner);
      partner == LoginType::Google ? changeLogin.TryToConnectWithGoogle() : changeLogin.TryToConnectWithFacebook();
    });
  }
  context.BindInstance<ui::BaseButtonScale>(button("Privacy", "PRIVACY_POLICY", Secondary))
      .WithId(WebPrivacyPolicyController::kButtonId);
  button("Mail", "ACCOUNT_MAIL_SUPPORT", Secondary).Clicked().Connect(dialog, [&context] {
    context.Resolve<MailToSupport>().SendMailToSupport();
  });
  button("DeleteAccount", "ACCOUNT_DELETE", Danger).Clicked().Connect(dialog, [&context, close] {
    close();
    context.Resolve<IDeleteAccountController>().RequestDeleteAccount();
  });
}

void SkipUnattendedWaits(LobbyParts& parts) {
  auto& logic = *parts.logic;
  auto& states = *parts.start.events;
  const auto skip = [&](auto& wait, const char* trigger = "Next") {
    if (wait.HasListeners()) return;
    wait.Connect(logic, [graph = parts.start.receiver->animator, trigger] { graph->SetTrigger(trigger); });
  };
  skip(states.OnBaseLayer_OnGoingGameManagementCheckForOnGoingGameActivationEnter,
       "OnGoingGameReconnectionDesactivated");
  skip(logic.ShowAdminMessage);
  skip(logic.OnEventResult);
  skip(logic.GoToEventGiftEvt);
  skip(logic.RequestLeagueResultEvent);
  skip(logic.OnGrandSlamResult);
}

}  // namespace

void AddPendingLobbySteps(LobbyParts& parts) {
  Container& context = parts.root.Context();
  BindStream<NoStoreStream>(context).As<IObservable<shop::IAPInitializedInfo>>();
  BindStream<UserRoomInfoStream>(context);
  BindController<NoVideoController>(context);
  AddAccountDialog(parts);
  SkipUnattendedWaits(parts);
}

}  // namespace zedivi::app

#include "app/pending.h"

#include "app/lobby_parts.h"
#include "engine/io/text.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/controller.h"
#include "lobby/game_services.h"
#include "shell/application_scripts.h"
#include "shell/tutorial/tutorial.h"
#include "signin/account/delete_account.h"
#include "signin/account/support.h"
#include "signin/active_logins.h"
#include "ui/kit.h"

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
      service_->GetUserRoomInfo({*this, [this](const std::optional<lobby::UserRoomInfo>& info) {
                                   if (info) roomInfo_->SetAnswer(*info);
                                 }});
    });
  }

  Inject<LobbyLogicScript> logic_;
  Inject<lobby::IGetUserRoomInfoService> service_;
  Inject<IUserRoomInfoStream> roomInfo_;
};

struct MenuDialog {
  Button& entry;
  Node& panel;
};

/// A row of the burger menu, and the dialog that it opens.
MenuDialog AddMenuDialog(ui::ScreenHost& host, const ui::MenuRowEntry& row, std::string_view titleKey) {
  Button& entry = host.AddMenuRow(row).button;
  auto& fullscreen = host.AddPanel({.name = row.name + "Dialog"});
  Node& dialog = fullscreen.GetNode();
  const auto close = [&dialog] { dialog.SetActive(false); };
  fullscreen.onCloseFullscreenPopup.Connect(dialog, close);
  Node& panel = ui::Dialog(dialog, 460);
  ui::Paragraph(panel, "Title", Localize(titleKey), ui::theme::kTitle);
  ui::CloseButton(panel).Clicked().Connect(dialog, close);
  entry.onClick.Connect(dialog, [&dialog] { dialog.SetActive(true); });
  return {entry, panel};
}

/// In place of the player's profile: the tutorials, for an offline player, to whom nothing else shows them.
void AddTutorialDialog(LobbyParts& parts) {
  Node& panel = AddMenuDialog(*parts.host, {"Rules", ui::icons::kTutorial, "BURGER_MENU_RULES", ui::RowShown::Offline},
                              "BURGER_MENU_RULES")
                    .panel;
  for (const auto& [id, key] : {std::pair{shell::kTutorialZediviButton, "INGAME_ZEDIVI"},
                                std::pair{shell::kTutorialCoincheButton, "INGAME_COINCHE"}}) {
    auto& button = ui::TextButton(panel, id, Localize(key), ui::ButtonLook::Secondary, Centered(ui::kButtonSize));
    parts.root.Context().BindInstance(button).As<ui::IBaseButton>().WithId(id);
    button.button->onClick.Connect(panel, [&panel] { panel.Parent()->SetActive(false); });
  }
}

/// In place of the player's profile: the operations on the account.
void AddAccountDialog(LobbyParts& parts) {
  using namespace signin;
  using enum ui::ButtonLook;
  Container& context = parts.root.Context();
  auto [entry, panel] = AddMenuDialog(
      *parts.host, {"Account", ui::icons::kWebAccount, "ACCOUNT_TITLE", ui::RowShown::Online}, "ACCOUNT_TITLE");
  Node& dialog = *panel.Parent();
  const auto button = [&](std::string name, std::string_view key, const char* glyph,
                          ui::ButtonLook look) -> ui::KitButton& {
    auto& made = ui::TextButton(panel, std::move(name), Localize(key), look, Centered(ui::kButtonSize));
    ui::AddLeadingIcon(made, glyph);
    return made;
  };

  for (const LoginType partner : {LoginType::Google, LoginType::Facebook}) {
    const std::string name(NameOf(partner));
    const char* glyph = partner == LoginType::Google ? ui::icons::kWebAccount : ui::icons::kSocialAccount;
    auto& link = button(name, "LOGIN_WITH_" + ToUpper(name), glyph, Paper);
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
  context.BindInstance<ui::BaseButtonScale>(button("Privacy", "PRIVACY_POLICY", ui::icons::kPrivacy, Secondary))
      .WithId(WebPrivacyPolicyController::kButtonId);
  button("Mail", "ACCOUNT_MAIL_SUPPORT", ui::icons::kMail, Secondary).Clicked().Connect(dialog, [&context] {
    context.Resolve<MailToSupport>().SendMailToSupport();
  });
  button("DeleteAccount", "ACCOUNT_DELETE", ui::icons::kDelete, Danger).Clicked().Connect(dialog, [&context, &dialog] {
    dialog.SetActive(false);
    context.Resolve<IDeleteAccountController>().RequestDeleteAccount();
  });
}

void SkipUnattendedWaits(LobbyParts& parts) {
  auto& logic = *parts.logic;
  const auto skip = [&](auto& wait) {
    if (!wait.HasListeners()) wait.Connect(logic, [&logic] { logic.NextState(false); });
  };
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
  AddTutorialDialog(parts);
  SkipUnattendedWaits(parts);
}

}  // namespace zedivi::app

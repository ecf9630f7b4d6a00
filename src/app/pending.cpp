/*
 * Adds the last steps of the lobby: the ways into the player's profile, the spinner signals for
 * its waits, and a dialog with the tutorials for offline play. The small stream classes reduce
 * typed requests and answers to bare signals, which are bound under the spinner's show or hide id,
 * so whoever drives the spinner needs no knowledge of profiles. Taps and links do not open the
 * profile directly: they resolve a setter from the context and send the request through it.
 */
#include "app/pending.h"

#include "app/lobby_parts.h"
#include "clubs/chat/chat_streams.h"
#include "clubs/club_chat/unread_counts.h"
#include "clubs/clubs_screen.h"
#include "clubs/my_club/contracts.h"
#include "engine/core/log.h"
#include "engine/io/json_record.h"
#include "engine/io/text.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/controller.h"
#include "lobby/game_services.h"
#include "lobby/links/deeplink_manager.h"
#include "lobby/menus/spinner_top_most.h"
#include "profile/other_profile.h"
#include "profile/profile_installer.h"
#include "shell/application_scripts.h"
#include "shell/tutorial/tutorial.h"
#include "shop/chips/transaction_history.h"
#include "signin/account/delete_account.h"
#include "signin/account/support.h"
#include "signin/active_logins.h"
#include "ui/kit.h"
#include "users/friends_service.h"
#include "users/profile_requests.h"
#include "users/profile_services.h"
#include "web/transport/http_exchange.h"

namespace zedivi::app {
namespace {

using namespace lobby;

// Both members refer to nodes built on the host, so the record itself can be dropped, as
// AddTutorialDialog does after taking the panel.
struct MenuDialog {
  Button& entry;
  Node& panel;
};

/// A row of the burger menu, and the dialog that it opens.
MenuDialog AddMenuDialog(ui::ScreenHost& host, const ui::MenuRowEntry& row, std::string_view titleKey) {
  Button& entry = host.AddMenuRow(row).button;
  // The dialog's name comes from the row: "Rules" gives "RulesDialog".
  auto& fullscreen = host.AddPanel({.name = row.name + "Dialog"});
  Node& dialog = fullscreen.GetNode();
  // Shared by the popup's own close event and the close button. The dialog is a reference to a
  // node, so the callback stays valid after this function returns, as long as the node lives.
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
  // The id serves twice: as the button's name under the panel and as the key under which it is
  // bound.
  for (const auto& [id, key] : {std::pair{shell::kTutorialZediviButton, "INGAME_ZEDIVI"},
                                std::pair{shell::kTutorialCoincheButton, "INGAME_COINCHE"}}) {
    auto& button = ui::TextButton(panel, id, Localize(key), ui::ButtonLook::Secondary, Centered(ui::kButtonSize));
    // The click handler below only closes the dialog. Binding the button by its id lets other code
    // resolve it and react to the same click.
    parts.root.Context().BindInstance(button).As<ui::IBaseButton>().WithId(id);
    // Hides the panel's parent and not the panel, so this relies on the panel lying directly under
    // the node that the menu row shows.
    button.button->onClick.Connect(panel, [&panel] { panel.Parent()->SetActive(false); });
  }
}

/// The profile's requests to show, or to hide, the spinner.
template <bool Shown>
class ProfileSpinnerRequests final : public AbstractBasicStream<Unit> {
  // The two instances split one stream: with Shown true, an info whose Show is false is dropped
  // here and passes in the other instance.
  Observable<Unit> Describe() override {
    return requests_->Filter([](const users::PlayerProfilesSpinnerInfo& info) { return info.Show == Shown; }).AsUnit();
  }

  Inject<users::IPlayerProfileShowSpinnerStream> requests_;
};

/// A recruitment waits from its intent to its answer.
class RecruitSpinnerRequests final : public AbstractBasicStream<Unit> {
  // The intent's content is dropped, as the spinner only needs to know that a wait has begun.
  Observable<Unit> Describe() override { return intents_->AsUnit(); }

  Inject<users::IPlayerProfileRecruitPlayerStream> intents_;
};
class RecruitSpinnerAnswers final : public AbstractBasicStream<Unit> {
  Observable<Unit> Describe() override { return answers_->AsUnit(); }

  Inject<profile::ISendRecruitUserAnswerStream> answers_;
};
/// The lists' answers end their waits too, whether the profile still waits for them or not.
class ProfileListAnswers final : public AbstractBasicStream<Unit> {
  // AsUnit brings two different answer types to one, which is what lets them merge. Either answer
  // alone sends a signal.
  Observable<Unit> Describe() override { return transactions_->AsUnit().Merge(achievements_->AsUnit()); }

  Inject<shop::IGetTransactionHistoryAnswerStream> transactions_;
  Inject<users::IGetUserAchievementsAnswerStream> achievements_;
};

/// The player's own profile: the top bar's portrait, the burger's player row and its "Options" row open it.
void AddProfile(LobbyParts& parts) {
  Container& context = parts.root.Context();
  // The transaction history and the friends service are bound first, so that they are in the
  // context when the profile is installed.
  shop::TransactionHistoryInstaller::InstallBindings(context);
  users::FriendsServiceInstaller::InstallBindings(context);
  profile::InstallPlayerProfile(*parts.host);
  // Captures the context, not parts, and looks the setter up at each call. The handlers below take
  // copies of this callback, so they do not depend on a local of this function.
  const auto show = [&context](users::ProfileScreenRequest tab) {
    context.Resolve<users::IWantToShowPlayerProfileSetter>().ShowSpecificScreen(tab);
  };
  // Makes a node clickable by adding a hit area and a button to it. The button returned belongs to
  // the node.
  const auto tappable = [](Node& node) -> Button& {
    node.Add<HitArea>();
    return node.Add<Button>();
  };
  // The avatar's parent takes the tap, not the picture itself. In the burger menu it is the node
  // two levels up, so a change to the nesting there moves the area that reacts.
  tappable(*parts.top.menu->playerAvatar->GetNode().Parent()).onClick.Connect(parts.root, [show] {
    show(users::ProfileScreenRequest::Stats);
  });
  auto& burger = *parts.top.burger;
  tappable(*burger.profilAvatar->GetNode().Parent()->Parent()).onClick.Connect(parts.root, [show, &burger] {
    // The menu closes before the request goes out, so that it is not left open with the profile.
    burger.CloseMenu();
    show(users::ProfileScreenRequest::Stats);
  });
  parts.host->AddMenuRow({"Options", ui::icons::kSettings, "PROFILE_TAB_OPTIONS", ui::RowShown::Online})
      .button.onClick.Connect(parts.root, [show] { show(users::ProfileScreenRequest::Options); });
  parts.host->AddMenuRow({"Mail", ui::icons::kMail, "ACCOUNT_MAIL_SUPPORT", ui::RowShown::Online})
      .button.onClick.Connect(parts.root, [&context] { context.Resolve<signin::MailToSupport>().SendMailToSupport(); });

  // The profile's waits show the spinner over everything.
  context.Bind<ProfileSpinnerRequests<true>>().WithoutSelf().As<IObservable<Unit>>().WithId(kShowSpinnerSource);
  // Several sources share one id: in all, two are bound to show the spinner and three to hide it.
  // A new kind of wait needs a source on both sides.
  context.Bind<ProfileSpinnerRequests<false>>().WithoutSelf().As<IObservable<Unit>>().WithId(kHideSpinnerSource);
  context.Bind<RecruitSpinnerRequests>().WithoutSelf().As<IObservable<Unit>>().WithId(kShowSpinnerSource);
  context.Bind<RecruitSpinnerAnswers>().WithoutSelf().As<IObservable<Unit>>().WithId(kHideSpinnerSource);
  context.Bind<ProfileListAnswers>().WithoutSelf().As<IObservable<Unit>>().WithId(kHideSpinnerSource);

  auto& links = context.Resolve<DeeplinkManagerScript>();
  // The link's event passes its own tab to the callback, so a link can ask for a screen other than
  // Stats.
  links.showProfile.Connect(links, show);
  links.showCustomAvatar.Connect(
      links, [&context] { context.Resolve<users::IWantToOpenCustomAvatarSetter>().OpenCustomAvatar(); });
}

}  // namespace

void AddPendingLobbySteps(LobbyParts& parts) {
  // The profile goes first, so its Options and Mail rows are added to the burger menu before
  // Rules.
  AddProfile(parts);
  AddTutorialDialog(parts);
}

}  // namespace zedivi::app

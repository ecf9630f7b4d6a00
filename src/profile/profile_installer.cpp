/*
 * Connects the profiles to the container: popups, controllers, streams, the services they share
 * and the functions that fill two lists. `AddPlayerProfiles` comes first, as it adds the panels
 * and popups to the scene and returns the installer that refers to those popups. `InstallBindings`
 * then binds the rest. A friend's row is filled by `PlayerProfileFriendsUpdateItemView`, whose
 * tasks live until the row's token is cancelled or, for the name, until the answer has come.
 */
#include "profile/profile_installer.h"

#include "foundation/localization/localize.h"
#include "foundation/sound/sound_manager_script.h"
#include "foundation/streams/bindings.h"
#include "profile/avatar_menu.h"
#include "profile/friends_notification.h"
#include "profile/options_language.h"
#include "profile/other_profile.h"
#include "profile/profile_streams.h"
#include "shop/chips/transaction_history.h"
#include "ui/screen_host.h"
#include "ui/widgets/language_option.h"
#include "users/friends_service.h"
#include "users/settings.h"

namespace zedivi::profile {
namespace {

/// Makes the function that fills a row of the player's friends: its two buttons, and its name and avatar while it
/// shows that friend. The list cancels a row's token as it gives the row to another friend, which ends the four.
class PlayerProfileFriendsUpdateItemView final : public Lifetime {
 public:
  // The function keeps a bare pointer to this object, so the object has to outlive the list that
  // calls it. The row's index and the optional number are not used.
  PlayerProfileFriendsList::UpdateFunc Create() {
    return [this](int, Ref<PlayerProfileFriendExposer> row, users::UserInformationPtr friendInfo, std::optional<int>,
                  CancellationToken token) { return Update(std::move(row), std::move(friendInfo), std::move(token)); };
  }

 private:
  // Starts the four tasks and returns at once, so awaiting it does not wait for the name or the
  // avatar. An avatar already cached is shown straight away, and the stream brings the later ones.
  Task<> Update(Ref<PlayerProfileFriendExposer> row, users::UserInformationPtr friendInfo, CancellationToken token) {
    ShowProfile(friendInfo->UId, row, token).Forget(*this);
    RemoveFriend(friendInfo, row, token).Forget(*this);
    if (const auto cached = usersAvatarService_->GetUserAvatarInfo(friendInfo->UId)) row->UserAvatarUpdated(*cached);
    UserInformationUpdateAsync(friendInfo, row, token).Forget(*this);
    UserAvatarUpdateAsync(friendInfo->UId, row, token).Forget(*this);
    co_return;
  }

  // The loop has no exit of its own: cancelling the token ends the wait, and the task with it. The
  // id and the row are taken by value because the coroutine goes on after `Update` has returned.
  Task<> ShowProfile(std::string uid, Ref<PlayerProfileFriendExposer> row, CancellationToken token) {
    while (true) {
      co_await row->buttonShowProfile->button->onClick.NextAsync(token);
      soundManagerScript_->PlaySound(ESounds::FX_CLICK);
      wantToShowPlayerProfileSetter_->Show(uid);
    }
  }

  Task<> RemoveFriend(users::UserInformationPtr friendInfo, Ref<PlayerProfileFriendExposer> row,
                      CancellationToken token) {
    // This button is given the sound manager, whereas `ShowProfile` plays the click itself.
    row->buttonRemoveFriend->SetSoundManager(soundManagerScript_.Get());
    while (true) {
      // The removal's question comes once the button's squeeze has run.
      co_await row->buttonRemoveFriend->OnClickAsync(token);
      // The request belongs to the controller and does not get the row's token, so giving the row
      // to another friend while the question is open does not cancel it. It is not awaited either,
      // and the loop listens for the next click at once.
      playerProfileCurrentPlayerController_->RequestRemoveFriend(friendInfo)
          .Forget(*playerProfileCurrentPlayerController_);
    }
  }

  Task<> UserInformationUpdateAsync(users::UserInformationPtr friendInfo, Ref<PlayerProfileFriendExposer> row,
                                    CancellationToken token) {
    // Until the friend's information comes, the row says that it loads rather than show the name of its former friend.
    row->UserInformationUpdated(friendInfo->InfoReceive ? friendInfo->Name : Localize("PROFILE_FRIEND_LOADING"));
    const users::UserInformationPtr known =
        co_await usersInformationService_->GetUserInformationTask(friendInfo->UId, token);
    // A null answer leaves the text as it is. A friend whose `InfoReceive` is false thus goes from
    // the loading text to the name only when the information comes.
    if (known) row->UserInformationUpdated(known->Name);
  }

  Task<> UserAvatarUpdateAsync(std::string uid, Ref<PlayerProfileFriendExposer> row, CancellationToken token) {
    // The stream carries the avatars of other users too. The filter lets through this friend's
    // alone and drops null entries, so the result can be dereferenced below.
    const auto ofThisFriend = [uid](const users::AvatarSpriteInfoPtr& info) { return info && info->Uid == uid; };
    while (true) {
      // `FirstAsync` ends after one avatar, so each turn of the loop waits for the next.
      const users::AvatarSpriteInfoPtr info = co_await avatarUpdateStream_->Filter(ofThisFriend).FirstAsync(token);
      row->UserAvatarUpdated(*info);
    }
  }

  Inject<users::IWantToShowPlayerProfileSetter> wantToShowPlayerProfileSetter_;
  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<users::IUsersAvatarService> usersAvatarService_;
  Inject<users::IAvatarSpriteInfoStream> avatarUpdateStream_;
  Inject<PlayerProfileCurrentPlayerController> playerProfileCurrentPlayerController_;
  Inject<SoundManagerScript> soundManagerScript_;
};

/// Every row of a list can show every item.
template <class List>
const typename List::RepresentationFunc& AnyRow() {
  // Static because the function returns a reference to it; there is one for each type of list.
  static const typename List::RepresentationFunc any = [](const auto&, const auto&) { return true; };
  return any;
}

/// A list's functions, for that list only: its rows from its own template, filled by the update function that
/// `update` makes.
template <class List>
void BindListFunctions(Container& context, Function<typename List::UpdateFunc(Container&)> update) {
  context.Bind<typename List::RepresentationFunc>(AnyRow<List>()).template For<List>();
  context.Bind<typename List::TemplateFunc>([](const auto&) { return lists::ViewTemplate(&List::ItemTemplate); })
      .template For<List>();
  // A factory, because `update` needs the container it is resolved from: the friends' list takes
  // its view, with the services injected there, out of it.
  context
      .BindFactory<typename List::UpdateFunc>(
          [update](Container& from) { return std::make_shared<typename List::UpdateFunc>(update(from)); })
      .template For<List>()
      .Lazy();
}

}  // namespace

// Binds what the popups, controllers and lists need. The popups are bound by reference, so they
// must live as long as the container hands them out.
void PlayerProfileInstallerSO::InstallBindings(Container& context) const {
  // The language question and the frame purchase question have the same type, `PopupModalConfig`,
  // so only their ids tell them apart.
  context.BindInstance(popupConfirmChangeLanguage).WithId(kPopupConfirmChangeLanguage);
  context.BindInstance(popupRecruitClubAnswerFailed).WithId(kPopupRecruitClubAnswerFailed);
  context.BindInstance(popupPurchaseFrameConfig).WithId(kPopupPurchaseFrameConfig);
  // Both profile controllers are bound as `IPlayerProfileStateStream`, one for the player's own
  // profile and one for another player's.
  BindController<PlayerProfileCurrentPlayerController>(context).As<IPlayerProfileStateStream>();
  BindController<PlayerProfileOtherPlayerController>(context)
      .As<IPlayerProfileStateStream>()
      .As<users::IPlayerProfileRecruitPlayerStream>()
      .As<users::IReportPlayerService>();
  BindController<PlayerProfileRecruitController>(context);
  BindController<CanvasOptionsLanguageController>(context);
  BindStream<WantToShowPlayerProfileStream>(context);
  BindStream<RequestedClubOverviewStream>(context);
  BindStream<PlayerProfileStream>(context);
  BindStream<SendRecruitUserAnswerStream>(context);
  BindStream<PlayerProfilesShowSpinnerStream>(context);
  BindStream<PlayerProfilesVisibleStream>(context);
  BindStream<GetUserAchievementsAnswerStream>(context);
  users::FriendsServiceInstaller::InstallBindings(context);
  shop::TransactionHistoryInstaller::InstallBindings(context);
  users::MusicAndSoundInstaller::InstallBindings(context);
  FriendsNotificationCommonInstaller::InstallBindings(context);
  MenuCustomAvatarInstaller::InstallBindings(context);
  BindListFunctions<PlayerProfileTransactionList>(
      context, [](Container&) { return PlayerProfileTransactionUpdateItemView::Create(); });
  // The friends' factory below resolves this view, so the two bindings go together.
  context.Bind<PlayerProfileFriendsUpdateItemView>();
  BindListFunctions<PlayerProfileFriendsList>(
      context, [](Container& from) { return from.Resolve<PlayerProfileFriendsUpdateItemView>().Create(); });
}

// The panels are bound in the root's context here, before the caller can have the installer on
// which to call `InstallBindings`.
PlayerProfileInstallerSO AddPlayerProfiles(ui::ScreenHost& host) {
  Node& root = host.Root();
  Container& context = root.Context();
  context.Bind<OwnProfilePanel>(AddCurrentProfile(host));
  // `Late` because the replay buttons belong to the own profile and exist only once that panel is
  // built.
  context.Bind<Late<shell::ReplayTutorialButtons>>();
  context.Bind<Late<PlayerProfileTransactionList>>();
  context.Bind<OtherProfilePanel>(AddOtherProfile(host)).WithId(kPlayerProfileOther);
  context.Bind<ProfileHistoryPanel>(AddProfileHistory(host));
  AddCustomAvatarMenu(host);
  // The installer holds references, not copies, so the popups made here under the root must
  // outlive it.
  return {.popupRecruitClubAnswerFailed = AddRecruitFailedPopup(root),
          .popupConfirmChangeLanguage = ui::AddChangeLanguageQuestion(root),
          .popupPurchaseFrameConfig = ui::AddQuestion(root, "AVATAR_MENU_PURCHASE_QUESTION", "COMMON_NO", "COMMON_YES",
                                                      ui::TypePopup::RequestPurchaseFrame)};
}

}  // namespace zedivi::profile

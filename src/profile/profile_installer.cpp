#include "profile/profile_installer.h"

#include "engine/async/waits.h"
#include "foundation/localization/localize.h"
#include "foundation/streams/bindings.h"
#include "profile/avatar_menu.h"
#include "profile/other_profile.h"
#include "profile/profile_streams.h"
#include "ui/screen_host.h"

namespace zedivi::profile {
namespace {

/// Fills a friend's row, and keeps its name and avatar while it shows that friend.
Task<> UpdateFriendRow(Ref<Container> context, Ref<PlayerProfileFriendExposer> row,
                       users::UserInformationPtr friendInfo, CancellationToken token) {
  auto& setter = context->Resolve<users::IWantToShowPlayerProfileSetter>();
  auto& controller = context->Resolve<PlayerProfileCurrentPlayerController>();
  auto& informations = context->Resolve<users::IUsersInformationService>();
  const std::string uid = friendInfo->UId;
  // A row that is given to another friend drops these listeners at once.
  Lifetime listeners;
  const Subscription ending = token.Register([&listeners] { listeners.End(); });
  row->buttonShowProfile->Clicked().Connect(listeners, [&setter, uid] { setter.Show(uid); });
  row->buttonRemoveFriend->Clicked().Connect(
      listeners, [&controller, friendInfo] { controller.RequestRemoveFriend(friendInfo).Forget(controller); });
  context->Resolve<users::IAvatarSpriteInfoStream>()
      .Filter([uid](const users::AvatarSpriteInfoPtr& info) { return info && info->Uid == uid; })
      .Subscribe(listeners, [row](const users::AvatarSpriteInfoPtr& info) { row->UserAvatarUpdated(*info); });
  if (const auto cached = context->Resolve<users::IUsersAvatarService>().GetUserAvatarInfo(uid)) {
    row->UserAvatarUpdated(*cached);
  }
  // Until the friend's information comes, the row says that it loads rather than show the stand-in name.
  row->UserInformationUpdated(friendInfo->InfoReceive ? friendInfo->Name : Localize("PROFILE_FRIEND_LOADING"));
  const users::UserInformationPtr known = co_await informations.GetUserInformationTask(uid, token);
  if (known) row->UserInformationUpdated(known->Name);
  co_await WaitUntilCanceled(token);
}

struct PlayerProfileFriendsUpdateItemView {
  static PlayerProfileFriendsList::UpdateFunc Create(Container& context) {
    return [&context](int, Ref<PlayerProfileFriendExposer> row, users::UserInformationPtr friendInfo,
                      std::optional<int>, CancellationToken token) {
      return UpdateFriendRow(context, std::move(row), std::move(friendInfo), std::move(token));
    };
  }
};

}  // namespace

void InstallPlayerProfile(ui::ScreenHost& host) {
  Container& context = host.Root().Context();
  context.Bind<OwnProfilePanel>(AddCurrentProfile(host, PlayerProfileFriendsUpdateItemView::Create(context)));
  context.Bind<OptionsReplayChoiceStream>();
  context.Bind<FriendsOnlineOptionStream>();
  context.Bind<OtherProfilePanel>(AddOtherProfile(host));
  context.BindInstance(AddRecruitFailedPopup(host.Root())).WithId(kPopupRecruitClubAnswerFailed);
  context.Bind<ProfileHistoryPanel>(AddProfileHistory(host));
  BindController<PlayerProfileCurrentPlayerController>(context).As<IPlayerProfileStateStream>();
  BindController<PlayerProfileOtherPlayerController>(context)
      .As<IPlayerProfileStateStream>()
      .As<users::IReportPlayerService>();
  BindController<PlayerProfileRecruitController>(context);
  context.Bind<PlayerProfileRecruitPlayerSubject>();
  BindStream<WantToShowPlayerProfileStream>(context);
  BindStream<RequestedClubOverviewStream>(context);
  BindStream<PlayerProfileStream>(context);
  BindStream<SendRecruitUserAnswerStream>(context);
  BindStream<PlayerProfilesShowSpinnerStream>(context);
  BindStream<PlayerProfilesVisibleStream>(context);
  BindStream<GetUserAchievementsAnswerStream>(context);
  BuildCustomAvatarMenu(host);
}

}  // namespace zedivi::profile

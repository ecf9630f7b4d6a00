#pragma once

#include <optional>

#include "animbind/gift_league_controller.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "foundation/components/component_disposable.h"
#include "foundation/config/config_asset.h"
#include "lists/infinite_scroll.h"
#include "lists/item_async_list.h"
#include "lists/simple_list.h"
#include "progression/league.h"
#include "progression/leagues/league_history.h"
#include "progression/leagues/league_records.h"
#include "ui/back_button.h"
#include "ui/kit.h"
#include "ui/screen_host.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/timer.h"
#include "ui/widgets/user_avatar.h"
#include "users/avatars/users_avatar_service.h"
#include "users/profile_requests.h"
#include "users/users_information_service.h"

namespace zedivi::ui {
class ScreenHost;
}

namespace zedivi::progression {

class LeagueRepoScript;

/// One line of a leaderboard: rank, avatar, name and score. It follows its player's name and avatar by itself.
/// The list moves it through `ExposedTransform`, the place that holds it.
class LeaguesRankedUserItemExposer : public ComponentDisposable,
                                     public lists::IExposeTransform,
                                     public lists::IGetRootRectTransform {
 public:
  static constexpr Color ColorNormal = Color::Hex(0x1D213A);
  static constexpr Color ColorCurrentUser = Color::Hex(0x163666);

  Node& RootRectTransform() const override { return *exposedTransform; }
  virtual void SetRankedUser(const RankedUser& user);
  void SetLeague(const League& league) { CurrentLeague = league; }
  void UpdateInformation(const users::UserInformationPtr& info);
  void UpdateAvatar(const users::AvatarSpriteInfoPtr& info);

  std::optional<League> CurrentLeague;
  std::optional<RankedUser> CurrentUser;
  users::UserInformationPtr UserInformation;
  AbstractConfigAsset* config = &MainConfig();
  Ref<Node> exposedTransform;
  Ref<Text> textPosition, textName, textScore;
  Ref<Shape> imageBack;
  Ref<ui::UserAvatarExposer> imageAvatar;
  /// The whole line, which opens its player's profile.
  Ref<Button> buttonShowProfile;

 protected:
  Inject<LeagueRepoScript> leagueRepoScript_;

 private:
  void MyInitialize() override;
  void OnDestroyed() override;

  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<users::IUsersAvatarService> usersAvatarService_;
  Inject<users::ISingleUserUpdatedStream> singleUserUpdatedStream_;
  Inject<users::IAvatarSpriteInfoStream> avatarSpriteUpdatedStream_;
  Inject<users::IWantToShowPlayerProfileSetter> wantToShowPlayerProfileSetter_;
};

/// A friend's line, with the friend's own league.
class LeaguesFriendsItemExposer final : public LeaguesRankedUserItemExposer {
 public:
  void SetRankedUser(const RankedUser& user) override;

  Ref<Image> leagueIcon;
  Ref<Text> leagueName;
};

/// A line of the player's group, with its reward and whether its place goes up, stays or goes down.
class LeaguesMyGroupItemExposer final : public LeaguesRankedUserItemExposer {
 public:
  enum class Move { Up, Stay, Down };
  /// Which mark a place of this leaderboard gets.
  static Move MoveOf(const League& league, int rank);
  void SetRankedUser(const RankedUser& user) override;

  Ref<Text> textReward;
  Ref<Image> leagueMove;
  Ref<Node> gameObjectReward;
};

using LeagueRankedUserItemExposerEvent = lists::RowEvent<LeaguesRankedUserItemExposer>;
using LeagueRankedUserItemExposersEvent = lists::RowsEvent<LeaguesRankedUserItemExposer>;

/// A page's lines, which it moves from one end to the other as the page scrolls.
class LeaguesRankedUserListItemScroll final : public lists::AInfiniteScrollScript<LeaguesRankedUserItemExposer> {
 public:
  /// Group lines need their leaderboard for their marks.
  void SetLeagueInfo(const League& league) {
    for (const Ref<LeaguesRankedUserItemExposer>& row : items) row->SetLeague(league);
  }
  void SetIgnoreRepositionning(bool ignore) { ignoreRepositionning = ignore; }

  /// While true, the lines stay where they are.
  bool ignoreRepositionning = false;

 protected:
  bool IgnoreRepositionningTest(int) const override { return ignoreRepositionning; }
};

/// A page's leaderboard, one line a participant, in the leaderboard's order.
class LeaguesRankedUserListManager final
    : public lists::SimpleInfiniteScrollListBase<LeaguesRankedUserItemExposer, RankedUser,
                                                 LeagueRankedUserItemExposerEvent> {
 public:
  /// The leaderboard that the lines belong to.
  void SetLeagueInfo(const League& league) { league_ = league; }
  const std::optional<League>& LeagueInfo() const { return league_; }

 protected:
  void SetExposerData(LeaguesRankedUserItemExposer& exposer, const RankedUser& itemModel) override {
    if (league_) exposer.SetLeague(*league_);
    exposer.SetRankedUser(itemModel);
  }

 private:
  std::optional<League> league_;
};

/// The player's own line, pinned at the edge of the page that its place in the list has left by.
using LeaguesRankedUserPermanentExposer = lists::PermanentExposerScript<LeaguesRankedUserItemExposer, RankedUser>;

/// One league of the top 100's choice. The league shown cannot be chosen again, and shows as selected.
class LeagueButtonScript final : public ui::BaseButtonSound, public ui::IBaseButton {
 public:
  /// Each click, after its sound.
  Task<> OnClickAsync(CancellationToken cancellationToken) override;
  Observable<Unit> OnClickAsObservable() override;
  void SetActive(bool active) override { GetNode().SetActive(active); }
  bool Interactable() const override { return button->IsInteractable(); }
  void SetInteractable(bool interactable) override;
  /// Shown or not; shown, it names its league and wears its badge.
  void Init(bool active);

  users::LeagueId leagueId = users::LeagueId::Bronze;
  Ref<Button> button;
  /// The kit's face of `button`, whose look says which league is on show.
  Ref<ui::KitButton> face;
  Ref<Text> text;
  Ref<Image> leagueImage;
  Ref<Node> selectedImage;

 private:
  Inject<LeagueRepoScript> leagueRepoScript_;
};

/// What the leagues screen shows, for its controller to drive.
class CanvasLeaguesScript final : public Component {
 public:
  Ref<ui::FullscreenPopupScript> fullscreenPopupScript;
  /// The room that a banner would take below the pages; the panel takes none, so it is empty.
  Ref<Node> top, content, bannerArea;
  Ref<Node> screenMyGroup, screenFriends, screenTop100, screenResult;
  Ref<Node> subScreenMyGroup, subScreenFriends, subScreenTop100, subScreenResult;
  /// The mark under the tab shown.
  Ref<ui::TriangleManager> triangleManager;
  Ref<Node> actionsContainer;
  Ref<ui::KitButton> buttonMyGroup, buttonFriends, buttonTop100;
  Ref<ui::KitButton> buttonClose;
  Ref<CanvasGroup> canvasGroupTitleAndSubTitle;
  Ref<Text> title, subTitle;

  Ref<ui::TimerV3Script> timerMyGroup, timerFriends;
  Ref<Node> containerEmptyMyGroup, listContainerMyGroup;
  Ref<Image> imageLeagueEmptyMyGroup, imageLeagueMyGroup;
  Ref<ui::KitButton> buttonEmptyMyGroup;
  Ref<Node> containerEmptyFriends, listContainerFriends;
  Ref<Node> containerEmptyTop100, listContainerTop100;
  Ref<LeagueButtonScript> buttonTop100Bronze, buttonTop100Silver, buttonTop100Gold, buttonTop100Platinum,
      buttonTop100Diamond, buttonTop100Elite;
  /// The six, from the lowest league.
  std::array<Ref<LeagueButtonScript>, 6> ButtonsTop100() const {
    return {buttonTop100Bronze,   buttonTop100Silver,  buttonTop100Gold,
            buttonTop100Platinum, buttonTop100Diamond, buttonTop100Elite};
  }

  Ref<Image> imageLeagueEmptyResult, imageLeagueResult;
  Ref<Node> containerEmptyResult, listContainerResult;
  Ref<Text> textSubTitleResult, textSubDescResult, textEmptyResult;
  /// The ranked result's sheets: the player's figures, and the league left and the one to come.
  Ref<Text> textResultRank, textResultScore, textResultWins, textResultLosses, textResultFrom, textResultTo;
  Ref<Image> imageResultFrom, imageResultTo;
  /// The period's outcome, which leaves as the screen closes.
  Ref<animbind::GiftLeagueControllerReceiver> outcome;
  /// The result's other side, the season's periods.
  Ref<LeagueSeasonHistoryScript> seasonHistory;

  Ref<LeaguesRankedUserListManager> listMyGroupManager, listFriendsManager, listTop100Manager, listResultManager;
  Ref<LeaguesRankedUserListItemScroll> listGroupScroll, listFriendsScroll, listTop100Scroll, listResultScroll;
  /// Each page's pinned line, and what pins it.
  Ref<LeaguesRankedUserItemExposer> rankedUserMyGroup, rankedUserFriends, rankedUserTop100, rankedUserResult;
  Ref<LeaguesRankedUserPermanentExposer> rankedExposerPermanentMyGroup, rankedExposerPermanentFriends,
      rankedExposerPermanentTop100, rankedPermanentExposerResult;
};

/// The screen as the lobby holds it, built at its first opening.
struct LeaguesCanvas {
  bool IsBuilt() const { return panel.IsBuilt(); }
  /// Builds it if need be.
  CanvasLeaguesScript& Canvas() const { return *panel.Built().GetNode().Get<CanvasLeaguesScript>(); }

  ui::LazyPanel panel;
};

/// Adds "Leagues", a full-size panel of the host built at its first opening, and binds it in the host's context.
void BuildLeaguesScreen(ui::ScreenHost& host);

}  // namespace zedivi::progression

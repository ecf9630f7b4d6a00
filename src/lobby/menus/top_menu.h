#pragma once

#include "animbind/burger_menu_controller.h"
#include "animbind/menu_top_panel_controller.h"
#include "clubs/launch/launch.h"
#include "foundation/config/config_asset.h"
#include "lobby/menus/burger_panel.h"
#include "lobby/menus/home_panel.h"
#include "progression/leagues/leagues_controller.h"
#include "shop/chips/buy_product.h"
#include "shop/incentive/shop_incentive.h"
#include "ui/screen_host.h"
#include "ui/widgets/badge.h"
#include "ui/widgets/timer.h"
#include "users/avatars/users_avatar_service.h"
#include "users/profile_requests.h"
#include "users/users_information_service.h"

namespace zedivi::progression {
class EventLeaderboardEntryScript;
struct GrandSlamLeaderboardPanel;
}  // namespace zedivi::progression

namespace zedivi::lobby {

/// The menu's wish to see the achievements, as listeners of an event.
class IGoToAchievementsEvent {
 public:
  virtual Event<>& GoToAchievementsEvent() = 0;

 protected:
  ~IGoToAchievementsEvent() = default;
};

/// The menu's wish to see the chips shop, as listeners of an event.
class IGoToShopEvent {
 public:
  virtual Event<>& GoToShopEvent() = 0;

 protected:
  ~IGoToShopEvent() = default;
};

/// The player's name in the top bar: hidden where the buttons leave it too little room; on one line, smaller, where it
/// fits so at its least size; on two lines only where it does not.
class NameNeedsRoom final : public Component {
 public:
  explicit NameNeedsRoom(Text& name) : name_(name) {}
  /// After the name or the room changed.
  void Refit();

 private:
  static constexpr float kMinRoom = 64;
  void OnResized() override { Refit(); }

  Ref<Text> name_;
};

/// The bar over the lobby: who is playing, and the ways to the other screens. Its wishes to see the clubs are its
/// stream.
class CanvasLobbyMenuTopScript final
    : public ComponentDisposable,
      public Implements<IGoToAchievementsEvent, IGoToShopEvent, clubs::IWantToGoToClubFromMenuStream,
                        shop::ICanvasLobbyMenuTop>,
      public ui::ITopBar {
 public:
  Node& ShopButtonContainer() const override { return *shopButtonContainer; }
  /// Shows the signed-in player, and follows that player's changes from then on.
  void SetUserInfo();
  void GoToHome() const { goToHome.Invoke(); }
  void OpenHelpShift() const;
  void GoToGift() const { goToGift.Invoke(); }
  void GoToShop() const { goToShop.Invoke(); }
  void GoToDiary() const { goToDiary.Invoke(); }
  void GoToFriend() const { goToFriend.Invoke(); }
  void Play() const { play.Invoke(); }
  void ShareApplication() const { shareApplication.Invoke(); }
  void ResetIconsAnimation() const { resetIconsAnimation.Invoke(); }
  /// The count of messages on the gifts button, hidden unless above 0.
  void SetGiftsNumber(int n) override;
  void DecreaseMessagesNumber(int d) { SetGiftsNumber(nbMessages_ - d); }
  /// The count of unread news on the news button, hidden unless above 0.
  void ReceiveNumberDiaryNotif(int n) override;
  void IncreaseCriticalAnimationCount() const { increaseCriticalAnimationCount.Invoke(); }
  void DecreaseCriticalAnimationCount() const { decreaseCriticalAnimationCount.Invoke(); }
  /// Tells the listeners of `GoToAchievementsEvent`; the menu itself no longer has an entry for them.
  void GoToAchievements() const;
  Event<>& GoToAchievementsEvent() override { return goToAchievementsEvent_; }
  /// The player's own profile.
  void ShowProfile() const;
  void GoToClubs() { wantToGoToClubSubject_.OnNext({}); }
  /// The running event's leaderboard, and the Zedivi Grand Slam's.
  void GoToZediviTour() const;
  void GoToGrandSlam() const;
  void GoToGeneralLeague() const {
    requestShowLeagueUISetter_->RequestLeagueUI(progression::LeagueUIDisplayRequest::Top100);
  }
  rx_detail::Source Untyped() const override { return wantToGoToClubSubject_.Untyped(); }
  Event<>& GoToShopEvent() override { return goToShop; }
  /// A feature's button, before the gifts' one.
  ui::KitButton& AddButton(const ui::TopBarEntry& entry) override;
  Event<>& GiftsClicked() override { return goToGift; }
  Event<>& DiaryClicked() override { return goToDiary; }
  Event<>& FriendClicked() override { return goToFriend; }

  AbstractConfigAsset* config = &MainConfig();
  Ref<ui::UserAvatarExposer> playerAvatar;
  Ref<Text> playerName;
  Ref<BurgerPanelScript> burgerPanelScript;
  Ref<ui::BadgeScript> giftsNotification, diaryRedPastille;
  /// The two badges' counts.
  Ref<Text> giftsNumber, diaryUnreadNumber;
  /// The row of the buttons.
  Ref<Node> buttons;
  /// The shop's, the gifts' (before which the features' buttons go) and the news' buttons.
  Ref<ui::KitButton> shopButton, giftButton, diaryButton;
  /// Where the chips of a purchase fly to.
  Ref<Node> shopButtonContainer;
  /// The special offer's button, hidden while none runs, and the time that the offer has left under it.
  Ref<ui::KitButton> shopIncentiveButton;
  /// The portrait, which opens the player's own profile, and the way home.
  Ref<Button> openProfile;
  Ref<ui::KitButton> openHome;
  Ref<ui::TimerV3Script> shopIncentiveTimer;
  Event<> goToShop;
  Event<> goToGift, goToDiary, goToFriend, goToHome, play, shareApplication, resetIconsAnimation, requestHelpShiftFAQ,
      increaseCriticalAnimationCount, decreaseCriticalAnimationCount;

 private:
  void MyInitialize() override;
  bool IsCurrentUser(const std::string& uid) const { return currentUsersInfo_ && currentUsersInfo_->UId == uid; }
  void InfoUpdated(const users::UserInformation& user);
  void AvatarUpdated(const users::AvatarSpriteInfo& info);

  Inject<users::IWantToShowPlayerProfileSetter> wantToShowPlayerProfileSetter_;
  Inject<progression::IRequestShowLeagueUISetter> requestShowLeagueUISetter_;
  /// The two leaderboards, built at their first opening.
  Inject<progression::GrandSlamLeaderboardPanel> canvasGrandSlamLeaderboard_;
  Inject<progression::EventLeaderboardEntryScript> canvasEventInfosScript_;
  Inject<shop::IWantToShowShopIncentiveSetter> wantToShowShopIncentiveSetter_;
  Inject<shop::IShopIncentiveTimeLeftStream> shopIncentiveTimeLeftStream_;
  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<users::IUsersAvatarService> usersAvatarService_;
  Inject<users::ISingleUserUpdatedStream> singleUserUpdatedStream_;
  Inject<users::IAvatarSpriteInfoStream> avatarSpriteInfoUpdatedStream_;
  users::UserInformationPtr currentUsersInfo_;
  int nbMessages_ = 0;
  Event<> goToAchievementsEvent_;
  Subject<clubs::WantToGoToClubFromMenu> wantToGoToClubSubject_;
};

/// A count on a panel's button, hidden at 0.
class MenuNotificationScript final : public Component {
 public:
  void SetNumber(int nb);

  Ref<Text> notificationText;
};

struct TopMenuView {
  Ref<CanvasLobbyMenuTopScript> menu;
  animbind::AnimatorBinding<animbind::MenuTopPanelController> bar;
  Ref<Node> homeButton;
  Ref<BurgerPanelScript> burger;
  Ref<animbind::BurgerMenuControllerDispatcher> burgerEvents;
  /// The burger menu's switches, and its entry "Quit".
  Ref<HomePanelScript> settings;
  /// The column for the entries that need the server, hidden offline.
  Ref<Node> onlineEntries;
};

/// "TopMenu", inactive at first, with "Chips", "Home" and "Burger"; and under it the "BurgerMenu", which is the host's
/// menu and which the back key folds.
TopMenuView BuildTopMenu(Node& parent, ui::ScreenHost& host);

}  // namespace zedivi::lobby

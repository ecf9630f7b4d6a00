#pragma once

#include <vector>

#include "animbind/canvas_gdpr_option_controller.h"
#include "animbind/canvas_options_controller.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "foundation/components/component_disposable.h"
#include "lists/item_async_list.h"
#include "lists/row_events.h"
#include "shell/tutorial/tutorial_streams.h"
#include "shop/transaction_history.h"
#include "signin/account/support.h"
#include "ui/back_button.h"
#include "ui/buttons/radio_button.h"
#include "ui/kit.h"
#include "ui/popups/popup_config.h"
#include "ui/screen_host.h"
#include "ui/widgets/input_field.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/user_avatar.h"
#include "users/profile_requests.h"
#include "users/user_information.h"

namespace zedivi::ui {
class ScreenHost;
}

namespace zedivi::progression {
class AchievementRepositoryScript;
class LeagueRepoScript;
}  // namespace zedivi::progression

namespace zedivi::signin {
class CheckFacebookFriendsPermissionScript;
}

namespace zedivi::animbind {
class TransactionHistoryControllerReceiver;
}

namespace zedivi::profile {

/// One block of statistics: the season's or all time's.
class StatsExposer final : public Component {
 public:
  Ref<Text> title, end, gamesCount, victoriesCount, victoriesPercent, victoriesStreak, capotsCount;
};

/// A friend's row: avatar, name, and the ways to their profile and to remove them.
class PlayerProfileFriendExposer final : public ComponentDisposable, public lists::IGetRootRectTransform {
 public:
  Node& RootRectTransform() const override { return *exposedTransform; }
  void UserInformationUpdated(const std::string& userName) { playerName->SetText(userName); }
  void UserAvatarUpdated(const users::AvatarSpriteInfo& spriteInfo) { playerAvatar->SetAvatarInfo(spriteInfo); }

  Ref<ui::UserAvatarExposer> playerAvatar;
  Ref<Text> playerName;
  Ref<ui::KitButton> buttonShowProfile;
  Ref<ui::KitButton> buttonRemoveFriend;
  Ref<Node> exposedTransform;
};

/// A line of the chips history: a gain in one colour, a loss in the other.
class PlayerProfileTransactionExposer final : public Component, public lists::IGetRootRectTransform {
 public:
  Node& RootRectTransform() const override { return *exposedTransform; }
  void SetTransactionItem(const shop::TransactionHistoryItem& item);

  Color colorGain{126 / 255.f, 211 / 255.f, 33 / 255.f, 1};
  Color colorLoss{1, 60 / 255.f, 0, 1};
  Ref<Text> date, description, value;
  Ref<Node> exposedTransform;
  shop::TransactionHistoryItem transactionItem;
};

/// A trophy of the trophies tab.
class PlayerProfileTrophyExposer final : public Component {
 public:
  /// Throws `std::invalid_argument` for a category other than 1 to 4, once the rest is filled.
  void SetAchievement(const users::GetUserAchievementsItem& item);

  Color colorComplete{126 / 255.f, 211 / 255.f, 33 / 255.f, 1};
  Color colorIncomplete = kWhite;
  Color colorProgression{24 / 255.f, 177 / 255.f, 252 / 255.f, 1};
  Color colorZediviTour{0, 216 / 255.f, 212 / 255.f, 1};
  Color colorLeague{189 / 255.f, 121 / 255.f, 1, 1};
  Ref<Image> trophyImage;
  Ref<Text> trophyName, trophyDescription, trophyProgression;
  users::GetUserAchievementsItem achievementsItem;

 private:
  Inject<progression::AchievementRepositoryScript> achievementRepository_;
};

// For a scene's wiring of the rows; nothing raises them.
using PlayerProfileFriendsItemExposerEvent = lists::RowEvent<PlayerProfileFriendExposer>;
using PlayerProfileFriendsItemExposersEvent = lists::RowsEvent<PlayerProfileFriendExposer>;
using PlayerProfileTransactionsItemExposerEvent = lists::RowEvent<PlayerProfileTransactionExposer>;
using PlayerProfileTransactionsItemExposersEvent = lists::RowsEvent<PlayerProfileTransactionExposer>;

class PlayerProfileFriendsList final
    : public lists::ItemAsyncList<PlayerProfileFriendExposer, users::UserInformationPtr, std::optional<int>,
                                  std::optional<int>> {
 public:
  /// Its rows' template.
  static Node& ItemTemplate(Node& parent);

 private:
  void PrepareRepopulateListConfig(const std::optional<int>&, const std::vector<users::UserInformationPtr>&) override {}
  void CallUpdateViewFunction(Holder& view, CancellationToken token) override {
    StartUpdate(view.ItemIndex, *view.Exposer, 0, token);
  }
};

class PlayerProfileTransactionList final
    : public lists::ItemAsyncList<PlayerProfileTransactionExposer, shop::TransactionHistoryItem, std::optional<int>,
                                  std::optional<int>> {
 public:
  /// Its rows' template.
  static Node& ItemTemplate(Node& parent);

 private:
  void PrepareRepopulateListConfig(const std::optional<int>&,
                                   const std::vector<shop::TransactionHistoryItem>&) override {}
  void CallUpdateViewFunction(Holder& view, CancellationToken token) override {
    StartUpdate(view.ItemIndex, *view.Exposer, 0, token);
  }
};

/// Fills a row of the chips history from its item.
struct PlayerProfileTransactionUpdateItemView {
  /// One function for every list, made at the first call.
  static const PlayerProfileTransactionList::UpdateFunc& Create();
};

/// The options tab's graph: it opens each time the tab comes into view, and the profile closes it as it leaves the
/// tab.
class CanvasOptionsScript final : public Component {
 public:
  void Close() { receiver->OpenSetFalse(); }

  Ref<animbind::CanvasOptionsControllerReceiver> receiver;

 private:
  void OnEnabled() override { receiver->OpenSetTrue(); }
};

/// The consent option, which is in the column only where the ad network's consent applies: its graph brings it in
/// and takes it out, and it leaves the column once it has gone.
class CanvasGdprOptionScript final : public Component {
 public:
  void SetShown(bool shown);
  bool Shown() const { return shown_; }
  /// The end of the graph's closing.
  void Closed();

  Ref<animbind::CanvasGDPROptionControllerReceiver> receiver;

 private:
  void OnEnabled() override { receiver->OpenSet(shown_); }

  bool shown_ = false;
};

/// The profile sheet that every profile shares: the header, the statistics, and the ways out.
class PlayerProfileScript final : public Component {
 public:
  // A profile opens through `users::IWantToShowPlayerProfileSetter`: a scene's event wired to one of these is an
  // error, which they log.
  void ShowCurrentPlayerProfile();
  void ShowCurrentPlayerWithHistoryDefault();
  void Show(const std::string& uidToShow);

  Ref<ui::UserAvatarExposer> imageUser;
  Ref<Node> inputFieldRoot;
  Ref<ui::RichTextInputFieldManager> inputFieldManager;
  Ref<Text> textIdUser;
  Ref<Node> editNicknameTextRoot;
  /// The league's picture on its button, and its name.
  Ref<Image> imageLeague;
  Ref<Text> leagueName;
  Ref<Node> imageEditNickname;
  Ref<ui::KitButton> buttonEditNickname;
  Ref<ui::KitButton> buttonLeagueHistory;
  /// Opens the past seasons' leagues, in the all-time block.
  Ref<ui::KitButton> buttonPastSeasons;
  /// The club's areas: only another player's profile shows them.
  Ref<Node> clubsArea, noClubArea;
  Ref<StatsExposer> seasonStatsExposer, historicalStatsExposer;
  /// The leagues' pictures and names.
  Ref<progression::LeagueRepoScript> spritesAllLeague;
  Ref<Node> content, top;
  /// The strip at the sheet's foot where a banner would lie; nothing reads it.
  Ref<Node> bannerArea;
  Ref<Node> screenStats, screenFriends, screenTrophy, screenTransaction, screenOptions;
  Ref<ui::FullscreenPopupScript> fullscreenPopupScript;
  Ref<ui::PopupModalConfig> confirmRemoveFriendPopupConfig;
  Ref<Node> navigationContainer;
  /// The player's own profile only: its five tabs, the one shown gold over the mark that glides under it.
  Ref<ui::KitButton> buttonStats, buttonFriends, buttonTrophies, buttonTransactions, buttonOptions;
  Ref<ui::TriangleManager> triangleManager;
  Ref<ui::KitButton> buttonClose;
  Ref<Node> actionsContainer;
  Ref<Node> buttonInvitationSent;

  // Another player's profile only: the ways to befriend, report and recruit them, and their club.
  Ref<ui::KitButton> buttonHandleFriend, buttonReportPlayer, buttonRecruit;
  Ref<Text> imageFriend, textFriend;
  const char* spriteAddFriend = nullptr;
  const char* spriteRemoveFriend = nullptr;
  Ref<Node> recruitSent;
  Ref<Text> clubName;
  /// The club's coat of arms, over a neutral plate that shows where the scene draws none.
  Ref<Image> clubIcon;
  Ref<Node> clubIconPlate;
  Ref<ui::PopupModalConfig> confirmReportPlayerPopupConfig;
  Ref<ui::PopupConfig> reportPlayerSuccessPopupConfig, reportPlayerAlreadyDonePopupConfig,
      reportPlayerTechnicalErrorPopupConfig, maxBuddiesErrorPopupConfig;
};

/// What only the player's own profile has: the lists, the nickname's popups and the options.
class PlayerCurrentProfileScript final : public Component, public shell::ReplayTutorialButtons {
 public:
  Ref<PlayerProfileScript> playerProfileScript;
  Ref<ui::KitButton> loginAppleButton, logoutAppleButton;
  Ref<ui::KitButton> loginGoogleButton, logoutGoogleButton, loginFacebookButton, logoutFacebookButton;
  Ref<Node> friendListContainer;
  Ref<PlayerProfileFriendsList> playerProfileFriendsList;
  Ref<ui::KitButton> buttonInviteFriends;
  /// Asked before the friends list is read, where the scene has it.
  Ref<signin::CheckFacebookFriendsPermissionScript> checkFacebookFriendsPermissionScript;
  Ref<Node> trophiesListContainer;
  /// Makes one trophy row under `trophiesListContent`.
  Function<PlayerProfileTrophyExposer&(Node& parent)> playerProfileTrophyExposer;
  Ref<Node> trophiesListContent;
  Ref<Node> transactionsListContainer;
  /// The graph of `transactionsListContainer`: the history fades in as it arrives, and out as its tab is left.
  Ref<animbind::TransactionHistoryControllerReceiver> transactionHistory;
  Ref<PlayerProfileTransactionList> transactionList;
  Ref<Node> transactionEmpty;
  /// The language row, and the marks of its two languages.
  Ref<Button> optionsLanguage;
  Ref<CanvasGroup> canvasFR, canvasEN;
  Ref<ui::RadioButtonScript> radioButtonMusicScript, radioButtonSoundScript, radioButtonFriendsNotificationScript;
  Ref<Node> friendNotificationContainer;
  /// Each replays the tutorial of its variant.
  Ref<ui::KitButton> otherGames, deleteAccount, yourConsent;
  /// The privacy policy.
  Ref<ui::KitButton> confidentiality;
  Ref<CanvasOptionsScript> optionsCanvas;
  /// The row of `yourConsent`.
  Ref<CanvasGdprOptionScript> gdprOption;
  Ref<Node> optionsLoginFacebook, optionsLogoutFacebook;
  Ref<ui::PopupConfig> editNicknameSuccessPopupConfig, editNicknameTooShortPopupConfig, editNicknameTooLongPopupConfig,
      editNicknameInsultPopupConfig, editNicknameUnknownPopupConfig, editNicknameInfoPopupConfig;
  /// The portrait, which opens the menu of the avatar and frame.
  Ref<ui::BaseButtonScale> editAvatarScreenButton;
};

/// The player's own profile as the scene holds it, built at its first opening.
struct OwnProfilePanel final : Implements<signin::IPlayerCurrentProfile> {
  using Built = std::shared_ptr<ReplaySubject<Ref<PlayerCurrentProfileScript>>>;

  OwnProfilePanel(ui::LazyPanel panel, Built built) : panel(std::move(panel)), built(std::move(built)) {}

  /// Builds it if need be.
  PlayerCurrentProfileScript& View() const { return *panel.Built().GetNode().Get<PlayerCurrentProfileScript>(); }
  /// Null until it is built.
  PlayerCurrentProfileScript* IfBuilt() const { return panel.IsBuilt() ? &View() : nullptr; }
  /// Its view as it is built, and at once to those who ask later.
  Observable<Ref<PlayerCurrentProfileScript>> WhenBuilt() const { return built->AsObservable(); }
  Observable<Ref<ui::BaseButtonScale>> Confidentiality() const override;

  ui::LazyPanel panel;
  Built built;
};

/// Adds the player's own profile, a full-size panel of the host built at its first opening, whose lists take their
/// rows' functions from the scene. Its options' replay buttons reach the scene's tutorial through a
/// late view; its privacy button is the one that the scene's `signin::WebPrivacyPolicyController`
/// listens to.
OwnProfilePanel AddCurrentProfile(ui::ScreenHost& host);

/// Another player's profile as the scene holds it, built at its first opening.
struct OtherProfilePanel {
  /// Builds it if need be.
  PlayerProfileScript& View() const { return *panel.Built().GetNode().Get<PlayerProfileScript>(); }
  /// Null until it is built.
  PlayerProfileScript* IfBuilt() const { return panel.IsBuilt() ? &View() : nullptr; }

  ui::LazyPanel panel;
};

/// Adds another player's profile, a full-size panel of the host over the player's own, built at its first opening:
/// the statistics only, with the actions about that player where the own profile has its tabs.
OtherProfilePanel AddOtherProfile(ui::ScreenHost& host);

/// The popup of a refused recruitment, which names the player.
ui::PopupConfig& AddRecruitFailedPopup(Node& owner);

}  // namespace zedivi::profile

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "animbind/grand_slam_leaderboard_main_controller.h"
#include "animbind/grand_slam_leaderboard_menu_zedivi_coinche.h"
#include "animbind/grand_slam_leaderboard_user_status_popup_controller.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout/line_layout.h"
#include "engine/canvas/shape.h"
#include "engine/canvas/text.h"
#include "foundation/components/component_disposable.h"
#include "foundation/config/config_asset.h"
#include "foundation/config/setting_keys.h"
#include "lists/item_async_list.h"
#include "progression/grand_slam.h"
#include "progression/grand_slam/grand_slam_services.h"
#include "progression/grand_slam/grand_slam_streams.h"
#include "progression/grand_slam_repositories.h"
#include "protocol/messages/room_config.h"
#include "ui/buttons/base_buttons.h"
#include "ui/popups/popup_config.h"
#include "ui/screen_host.h"
#include "ui/widgets/timer.h"
#include "ui/widgets/user_avatar.h"
#include "users/avatars/users_avatar_service.h"
#include "users/profile_requests.h"
#include "users/users_information_service.h"

namespace zedivi::ui {
struct IChipsAmountAnimator;
struct IPopupManager;
}  // namespace zedivi::ui
namespace zedivi::web {
struct IWebserviceErrorPopup;
}

namespace zedivi::progression {

class LeaderboardScript;
using RewardedSlot = GrandSlamLeaderboardSlots::RewardedSlot;

/// One line of a Grand Slam leaderboard: rank, reward, score, the player's picture and name.
class SlamElemAsyncExposer final : public Component, public lists::IGetRootRectTransform {
 public:
  Node& RootRectTransform() const override { return *root; }
  void SetRankedUser(int index, const RewardedSlot& slot, bool isSticky);
  void SetColors(bool isSticky, int index);
  void SetEmpty();
  void UserInfoReceived(const users::UserInformationPtr& info);
  void AvatarReceived(const users::AvatarSpriteInfo& info) { SetUserAvatar(info); }
  void SetUserName(const std::string& name) { textUserName->SetText(name); }
  void SetUserAvatar(const users::AvatarSpriteInfo& info) { imageUserAvatar->SetAvatarInfo(info); }
  Task<> OnClickAsync(CancellationToken token) { return button->OnClickAsync(std::move(token)); }

  Ref<Node> root;
  Color colorBackEven = Color::Hex(0x12402F), colorBackOdd = Color::Hex(0x0F342B),
        colorBackCurrentUser = Color::Hex(0x1E5445);
  Sprite defaultSpriteAvatar;
  Ref<ui::BaseButtonScale> button;
  Ref<Text> textRank, textUserName, textReward, textScore;
  Ref<ui::UserAvatarExposer> imageUserAvatar;
  Ref<Graphic> imageBackground;
  std::vector<Ref<Node>> rewardsContainer;

 private:
  void OnDisabled() override;

  std::optional<RewardedSlot> currentGrandSlamUser_;
  users::UserInformationPtr userInformation_;
};

/// The leaderboard's lines, the player's own pinned at the edge while it is scrolled away.
class GrandSlamListItemAsync final : public lists::StickyItemAsyncList<SlamElemAsyncExposer, RewardedSlot> {};

inline constexpr char kGrandSlamItemList[] = "GrandSlamItemList";

namespace grand_slam {

/// Makes the function that fills a line of the leaderboard: its name and avatar once known, the avatar's later news,
/// and the player's profile at each tap, until the list gives the line another slot.
class UpdateItemViewFromItemModelAsyncFuncFactory final {
 public:
  lists::UpdateItemViewFromItemModelAsyncFunc<SlamElemAsyncExposer, RewardedSlot, bool> Create();

 private:
  Task<> UpdateView(int index, Ref<SlamElemAsyncExposer> row, RewardedSlot slot, bool isSticky,
                    CancellationToken token);
  Task<> FillName(Ref<SlamElemAsyncExposer> row, std::string uid, CancellationToken token);
  Task<> FillAvatar(Ref<SlamElemAsyncExposer> row, std::string uid, CancellationToken token);

  Inject<users::IWantToShowPlayerProfileSetter> wantToShowPlayerProfileSetter_;
  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<users::IUsersAvatarService> usersAvatarService_;
  Inject<users::IAvatarSpriteInfoStream> avatarUpdateStream_;
};

}  // namespace grand_slam

/// The variant's header: its colours, its picture, its name and how many places are paid.
class GrandSlamLeaderboardDescription final : public Component {
 public:
  static constexpr char TitleKey[] = "GRAND_SLAM_LEADERBOARD_DESC_";
  static constexpr char TopKey[] = "GRAND_SLAM_LEADERBOARD_DESC_TOP";

  void Init(int variantId, int slots);

  Ref<Graphic> imageBaground;
  Ref<Image> imageVariant;
  Ref<Text> textVariant, textTop;

 private:
  Inject<GrandSlamIconRepositoryScript> grandSlamIconRepositoryScript_;
  Inject<GrandSlamLeaderboardRepositoryScript> grandSlamLeaderboardRepositoryScript_;
};

/// In place of the list for a player without a ticket: the ticket's offer.
class GrandSlamLeaderboardNotParticipate final : public Component {
 public:
  void SetVariant(int variantId, const GrandSlamInformation& information);

  Ref<Graphic> imageBackLeft, imageBackRight;
  Ref<Image> imageVariante;
  Ref<Text> textPriceParticipate;

 private:
  Inject<GrandSlamIconRepositoryScript> grandSlamIconRepositoryScript_;
  Inject<GrandSlamLeaderboardRepositoryScript> grandSlamLeaderboardRepositoryScript_;
};

/// The player's result in each variant. Nothing opens it yet; its owner gives it the player's status.
class GrandSlamUserStatusPopup final : public Component {
 public:
  static constexpr char GrandSlamResultRankingWithReward[] = "GRAND_SLAM_LEADERBOARD_RESULT_RANKING_WITH_REWARD";
  static constexpr char GrandSlamResultRankingNoReward[] = "GRAND_SLAM_LEADERBOARD_RESULT_RANKING_NO_REWARD";
  static constexpr char GrandSlamResultNotParticipate[] = "GRAND_SLAM_LEADERBOARD_RESULT_DID_NOT_PARTICIPATE";

  void ShowUserStatus(const GrandSlamUserStatus& status);
  void RequestExitResultPopup() { animatorReceiver->VisibleSet(false); }
  static std::string RankText(const GrandSlamUserStatus& status, int variantId);
  /// The Coinche section's column, with that room on its right.
  static LineStyle CoincheStyle(float rightPadding);

  Ref<animbind::GrandSlamLeaderboardUserStatusPopupControllerReceiver> animatorReceiver;
  Ref<Text> textRankZedivi, textRankCoinche, textRankAtnt;
  Ref<Node> atntSection, coincheSection;
  /// The Coinche section's name over its rank.
  Ref<ColumnLayout> coincheVerticalLayoutGroup;
  /// The room on the Coinche section's right, beside the all-trump section and alone.
  float normalRightPadding = 0, wideRightPadding = 0;
};

/// The Grand Slam's leaderboards: the running one of a variant with its end, or a past result, behind variant tabs.
class CanvasGrandSlamLeaderboard final : public ComponentDisposable {
 public:
  static constexpr int CurrentGrandSlamId = -1;
  static constexpr char GrandSlamLeaderboardTitleRunningKey[] = "GRAND_SLAM_LEADERBOARD_TITLE_RUNNING";
  static constexpr char GrandSlamLeaderboardTitleResultKey[] = "GRAND_SLAM_LEADERBOARD_TITLE_RESULT";
  /// The setting that names the Grand Slam's section of the help.
  static constexpr const char* GrandSlamFaqId = kGrandSlamFAQIdKey;

  void RequestGrandSlamStatus(int variantId);
  void RequestGrandSlamResult(int grandSlamId, int variantId);
  void SetVariant(int variantId);
  void SetLeaderboardHidden(bool hidden);
  void ReceiveGrandSlamCurrent(int variantId, const GrandSlamLeaderboardSlots& slots);
  void ReceiveGrandSlamResult(int grandSlamId, int variantId, const GrandSlamLeaderboardSlots& slots);
  /// A leaderboard that was asked for cannot be had: the screen closes, with the error popup.
  void GrandSlamLeaderboardFailed();
  void ReceiveGrandSlamInfo(std::shared_ptr<GrandSlamInformation> info) {
    grandSlamInformation_ = std::move(info);
    grandSlamInfoReceived_ = grandSlamInformation_ != nullptr;
  }
  void ReceiveGameRoomConfig(std::vector<protocol::GameRoomConfig5> rooms) { roomsConfig_ = std::move(rooms); }
  void RequestQuitLeaderboard();
  void ExitLeaderboardComplete();
  void TimerGrandSlamOver();
  void RequestGoToGrandSlam();
  void RequestGrandSlamSubscribe();
  void ShowGrandSlamFaq();
  void RequestUserProfile(const std::string& userId) { wantToShowPlayerProfile_->Show(userId); }
  bool IsLeaderboardResult() const { return currentIdSlamLeaderboard_ != CurrentGrandSlamId; }
  int CurrentVariantId() const { return currentVariantId_; }

  AbstractConfigAsset* config = &MainConfig();
  Ref<GrandSlamLeaderboardDescription> description;
  Ref<GrandSlamLeaderboardNotParticipate> notParticipate;
  Ref<GrandSlamUserStatusPopup> userStatusPopup;
  Ref<animbind::GrandSlamLeaderboardMainControllerReceiver> animatorReceiver;
  Ref<animbind::GrandSlamLeaderboardMenuZediviCoincheReceiver> animatorMenuZediviCoinche;
  Ref<ui::PopupConfig> notEnoughChipsPopup, roomUnavailablePopup;
  Ref<Node> timerContainer;
  Ref<ui::TimerScript> timerEnd;
  Ref<Text> textTitle;
  Ref<ui::BaseButtonScale> quitButton, infoButton, playButton;

  /// The screen's own spinner, under its header: the tabs and the quit button stay usable.
  Event<bool> showSpinner;
  Event<std::string> showFaq;
  Event<int> goToGrandSlam;
  Event<> goToShop;
  /// The room of the ticket bought here becomes the lobby's selected room.
  Event<protocol::GameRoomConfig5> selectRoom;
  /// A result was seen: the lobby's start goes on.
  Event<> nextState;
  Event<> reinitLobby;

 private:
  void MyInitialize() override;
  void OnDestroyed() override;
  void Init();
  void Show();
  void ReceiveUserStatus(const GrandSlamUserStatus& status);
  const protocol::GameRoomConfig5* FindGrandSlamRoom() const;
  bool HasVariantInfo() const;
  void ShowRoomLocked(const protocol::GameRoomConfig5& room);
  void ShowNotEnoughChips();
  /// Once the popup has gone, the leaderboard leaves for the shop.
  Task<> AskNotEnoughChips();
  Task<> RequestGrandSlamUserStatus(CancellationToken token);
  Task<> RequestGrandSlamUserResult(int grandSlamId, CancellationToken token);
  Task<> RequestGrandSlamVariantsInfos(int variantId);
  Task<> SetRankedList(std::vector<RewardedSlot> slots, std::optional<int> sticky, CancellationToken token);
  Task<> CallSubscribe(int variantId, CancellationToken token);

  Inject<IGrandSlamResultActiveVariantsSetter> grandSlamResultActiveVariantsSetter_;
  Inject<IWantToDisplayGrandSlamLeaderboardSetter> wantToDisplayGrandSlamLeaderboardSetter_;
  Inject<IGrandSlamService> webservice_;
  Inject<users::IWantToShowPlayerProfileSetter> wantToShowPlayerProfile_;
  Inject<LeaderboardScript> leaderboardScript_;
  Inject<ui::IPopupManager> popupManager_;
  Inject<GrandSlamListItemAsync> grandSlamListItemAsync_{kGrandSlamItemList};
  Inject<ui::IChipsAmountAnimator> chips_;
  Inject<web::IWebserviceErrorPopup> errorPopup_;

  std::vector<protocol::GameRoomConfig5> roomsConfig_;
  GrandSlamLeaderboardSlots grandSlamSlots_;
  GrandSlamUserStatus userStatus_;
  std::shared_ptr<GrandSlamInformation> grandSlamInformation_;
  int currentIdSlamLeaderboard_ = CurrentGrandSlamId;
  int currentVariantId_ = 1;
  bool leaderboardHidden_ = false, grandSlamReceived_ = false, userStatusReceived_ = false;
  bool grandSlamInfoReceived_ = false;
  CancellationSource cancellation_;
};

/// The row fill of the leaderboard's list.
struct GrandSlamLeaderboardListInstaller {
  static void InstallBindings(Container& context);
};

/// The leaderboards' screen as the lobby holds it, built at its first opening.
struct GrandSlamLeaderboardPanel {
  /// Builds it if need be.
  CanvasGrandSlamLeaderboard& Board() const { return *panel.Built().GetNode().Get<CanvasGrandSlamLeaderboard>(); }
  /// Null until it is built.
  CanvasGrandSlamLeaderboard* IfBuilt() const { return panel.IsBuilt() ? &Board() : nullptr; }

  ui::LazyPanel panel;
};

/// Adds the screen "GrandSlamLeaderboard" as a panel of `host` built at its first opening, and binds the panel in the
/// host's context; the screen, its list and its tabs' controller are bound in the panel's own. `wire` connects the
/// built screen to the scene, before it wakes.
GrandSlamLeaderboardPanel AddGrandSlamLeaderboard(ui::ScreenHost& host,
                                                  Function<void(CanvasGrandSlamLeaderboard&)> wire);

}  // namespace zedivi::progression

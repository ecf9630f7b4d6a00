#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "animbind/canvas_messages_center_controller.h"
#include "animbind/gifts_panel_controller.h"
#include "engine/anim/tween.h"
#include "engine/assets/sprite.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll/scroll_view.h"
#include "engine/di/late.h"
#include "foundation/components/component_disposable.h"
#include "foundation/config/config_asset.h"
#include "foundation/config/setting_keys.h"
#include "foundation/session/persistent_data.h"
#include "foundation/streams/lobby_contracts.h"
#include "foundation/streams/sign_in_contracts.h"
#include "foundation/streams/streams.h"
#include "lists/collection_managers.h"
#include "lists/dismiss_scroll.h"
#include "social/gift_services.h"
#include "social/message_center/message_center_contracts.h"
#include "social/records/gifts.h"
#include "ui/back_button.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/popups/popup_manager.h"
#include "ui/screen_host.h"
#include "ui/widgets/spinner.h"
#include "ui/widgets/timer.h"
#include "ui/widgets/user_avatar.h"
#include "users/avatars/users_avatar_service.h"
#include "users/friends_records.h"
#include "users/profile_requests.h"
#include "users/users_information_service.h"
#include "web/web_callback.h"

namespace zedivi::analytics {
struct IEventLogger;
}
namespace zedivi::shop {
struct IIAPManager;
struct IIAPHelper;
class ChipsShopEntryScript;
}  // namespace zedivi::shop
namespace zedivi::ui {
struct IChipsAmountAnimator;
}
namespace zedivi::users {
struct IFriendInvitationReplyService;
struct IFriendsService;
}  // namespace zedivi::users

namespace zedivi::lobby {
class NavigationScript;
}

namespace zedivi::social {

struct FriendInvitation;
class CanvasMessagesCenterScript;
class MessagesCenterEntryScript;
class FriendInvitationsPanelScript;
class FacebookGiftManagerScript;
class SendGiftsEntryScript;

/// The tab that the message center shows.
enum class MessagesCenterState { None = 0, Gifts = 1, FriendsRequests = 2 };
/// Where the lobby goes once the message center has closed.
enum class GoToOnClose { None = 0, Shop = 1 };

class GiftsExposer;
/// A gift's row, as the lists tell of it.
using GiftsExposerEvent = Event<GiftsExposer&>;
/// A row and its place among the rows.
using GiftsExposerIntEvent = Event<GiftsExposer&, int>;

/// The colours of a gift row: its back, its middle band, its title and its text.
struct GiftRowColors {
  Color back, middle, title, text;
};

/// One row of the gifts tab, bound again to whichever gift the list gives it.
class GiftsExposer final : public ComponentDisposable, public lists::IExposeTransform {
 public:
  static constexpr char FacebookIncentiveKey[] = "FB_IncentiveChipsAmount";
  static constexpr char GoogleIncentiveKey[] = "Google_IncentiveChipsAmount";
  static constexpr char AppleIncentiveKey[] = "Apple_IncentiveChipsAmount";
  static constexpr Color backColorGoogleConnect = kWhite;
  static constexpr Color middleColorGoogleConnect = kBlack;
  static constexpr Color titleColorGoogleConnect{0.11373f, 0.12941f, 0.22745f, 1};
  static constexpr Color textColorGoogleConnect = kBlack;
  static constexpr Color backColorAppleConnect = kWhite;
  static constexpr Color middleColorAppleConnect = kBlack;
  static constexpr Color titleColorAppleConnect = kBlack;
  static constexpr Color textColorAppleConnect = kBlack;
  static constexpr Color backColorEven{0.08627f, 0.21176f, 0.4f, 1};
  static constexpr Color middleColorEven{0.11373f, 0.12941f, 0.22745f, 1};
  static constexpr Color titleColorEven = kWhite;
  static constexpr Color textColorEven = kWhite;
  static constexpr Color backColorOdd{0.054902f, 0.16863f, 0.34118f, 1};
  static constexpr Color middleColorOdd{0.11373f, 0.12941f, 0.22745f, 1};
  static constexpr Color titleColorOdd = kWhite;
  static constexpr Color textColorOdd = kWhite;
  static constexpr GiftRowColors GoogleConnectColors{backColorGoogleConnect, middleColorGoogleConnect,
                                                     titleColorGoogleConnect, textColorGoogleConnect};
  static constexpr GiftRowColors AppleConnectColors{backColorAppleConnect, middleColorAppleConnect,
                                                    titleColorAppleConnect, textColorAppleConnect};
  static constexpr GiftRowColors EvenColors{backColorEven, middleColorEven, titleColorEven, textColorEven};
  static constexpr GiftRowColors OddColors{backColorOdd, middleColorOdd, titleColorOdd, textColorOdd};

  /// The colours of a row of this kind at this place in the list.
  static const GiftRowColors& ColorsFor(Gift::GiftEnum kind, int index);

  void SetExposedGift(std::shared_ptr<Gift> exposed, int index);
  const std::shared_ptr<Gift>& GetExposedGift() const { return currentExposedGift_; }
  /// This row's taps, also while its claim button is hidden.
  GiftsExposerEvent& SendGiftClicked() { return sendGiftClicked_; }
  bool IsActiveAndNotDestroyed() const { return !isDestroyed && GetNode().IsActiveInHierarchy() && IsEnabled(); }

  void GiftClickedHandler();
  void EndTimerDailyGiftHandler() { timerDailyGiftOverEvent.Invoke(); }
  void EndAnimationHandler();
  /// Shows the chips that the claimed gift gave; a wheel that can still spin only shows itself again.
  Task<> LaunchAnimationClicked(CancellationToken token);

  bool IsAnimationOver = false;
  /// Whether a wheel row offers its spin: only while something in the lobby opens the wheel.
  bool wheelReachable = false;
  AbstractConfigAsset* config = &MainConfig();
  Ref<Node> btn, iconChips, iconGift, iconVideo, nbChips, dailyGiftTimer, apple, google, facebook, giver, vavuReminder,
      multiPass, video, timerContainer, wheelFree, wheelPremium;
  Ref<Shape> backgroundGift, middleGift;
  Ref<Text> textTitle, textTimer, textNbChips, textName;
  Ref<ui::UserAvatarExposer> imageGiver;
  /// The sender's picture of the gifts that the game itself gives.
  Sprite spriteVavu;
  Ref<ui::TimerScript> timer;
  /// The nodes that a gift shows or hides, in the order of `GiftNodes`.
  enum RowNode : uint8_t {
    kButton,
    kChips,
    kGiftIcon,
    kVideoIcon,
    kGain,
    kApple,
    kGoogle,
    kFacebook,
    kGiver,
    kReminder,
    kMultipass,
    kVideo,
    kWheelFree,
    kWheelPremium,
    kCountdown,
    kDailyGiftTimer,
    kRowNodes
  };
  /// Makes or fills one of those nodes: a badge over the sender's place, under `badges`, or the content of
  /// `iconVideo`, `nbChips` (`textNbChips`) or `timerContainer` (`textTimer` and `timer`).
  using RowNodeBuilder = void (*)(GiftsExposer& row, RowNode node);
  /// Leaves that node to `buildRowNode`, which makes it the first time that a gift of the row shows it: most rows
  /// never show most of them. Until then a badge's node does not exist.
  void BuildWhenShown(RowNode node) { pending_[node] = true; }
  RowNodeBuilder buildRowNode = nullptr;
  /// Where the badges over the sender's place go.
  Ref<Node> badges;
  Ref<ui::KitButton> button;
  Ref<Node> exposedTransform, transformNbChips;
  Ref<CanvasGroup> canvasGroupNbChips, canvasGroupIconGift, canvasGroupIconVideo, canvasGroupIconChips;
  Event<> timerDailyGiftOverEvent;

 private:
  void MyInitialize() override;
  /// Follows the sender of the gift bound, whose name and avatar may come later.
  void MyInitialized(const users::IAvatarSpriteInfoStream& avatarUpdates,
                     const users::ISingleUserUpdatedStream& singleUserUpdatedStream);
  void OnDisabled() override;
  void OnDestroyed() override;
  /// Ends a claim's animation under way, without drawing the row again.
  void EndAnimation();
  /// Hides every node that a gift may show. While the row is drawn again, `SetGiftView` then chooses those that show,
  /// and each is switched only when it changes, so that a view moved to an end of the strip costs what its new gift
  /// changes.
  void Reset();
  /// Shows or hides one of the nodes that the gift chooses: while the row is drawn, only noted.
  void Show(RowNode node, bool shown = true);
  /// The nodes that the gift shows or hides, all hidden but those that it shows; null where not made yet.
  std::array<Node*, kRowNodes> GiftNodes() const;
  void SetGiftView();
  /// The title, the texts and the nodes of the gift's kind.
  void SetKindView(const Gift& gift);
  void SetWheelOfFortune();
  void SetColors();
  /// Fades the row into those colours; ending `token` stops the fade where it is.
  void ColorChangeTask(const GiftRowColors& colors, Lifetime& token);
  void ShowCountdown(std::string_view textKey, int seconds);
  /// The title in capitals, made again only when its text changes.
  void SetTitle(std::string text);
  /// Builds what the node waits for, if anything.
  void Build(RowNode node);
  void SetGiverInfos(const users::UserInformationPtr& user);
  void SetGiverImage(const users::AvatarSpriteInfoPtr& info);
  void SetGameAsGiver(std::string_view nameKey);
  bool ShowsSender() const;
  Task<> GainChipsAnimation(CancellationToken token);

  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<users::IUsersAvatarService> usersAvatarService_;
  Inject<users::ISingleUserUpdatedStream> singleUserUpdatedStream_;
  Inject<users::IAvatarSpriteInfoStream> avatarSpriteInfoUpdatedStream_;
  InjectOptional<IWheelOfFortuneService> wheelOfFortuneService_;
  GiftsExposerEvent sendGiftClicked_;
  std::shared_ptr<Gift> currentExposedGift_;
  int currentGiftIndex_ = 0;
  Lifetime colorAnimationToken_;
  /// The fade to the row's colours, where it goes, and where it came from once begun: a view moved again before it
  /// began only sends it elsewhere.
  Tween colorFade_;
  const GiftRowColors* fadeTo_ = nullptr;
  GiftRowColors fadeFrom_{};
  bool fadeBegun_ = false;
  /// While the row is drawn: whether each of its gift's nodes is to show.
  std::array<bool, kRowNodes> shown_{};
  std::array<Node*, kRowNodes> drawnNodes_{};
  /// Which of those nodes still wait for `buildRowNode` before they first show.
  std::array<bool, kRowNodes> pending_{};
  bool drawing_ = false;
  /// The title as localized, before its capitals.
  std::string titleSource_;
};

/// The gifts' strip: a scroll view across that eases its rows back inside their bounds once a drag, a fling or the
/// wheel has left them beyond: to its start while all the rows fit in the window, short of `RightOffset`, else to its
/// nearer end.
class GiftsScrollScript final : public ScrollView {
 public:
  /// The rows' count, after each change.
  void UpdateNbItems(int items) { nbItems_ = items; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;
  void AdjustPosition();
  /// Back at the first row, still.
  void ToStart();
  /// Whether an easing is under way, and where to.
  bool IsEasing() const { return lerpH_; }
  float Target() const { return targetH_; }

  /// How near its target an easing ends.
  float RepositionTolerance = 0.5f;
  /// A row, whose width every row has.
  Ref<Node> ItemTransform;
  /// The window.
  Ref<Node> ScrollTransform;
  /// Room kept free after the last row.
  float RightOffset = 0;

 private:
  void OnEnabled() override;
  void OnUpdate() override;
  float RowsWidth() const;

  int nbItems_ = 0;
  bool dragging_ = false, lerpH_ = false;
  /// A fling was under way in the frame before.
  bool coasting_ = false;
  float targetH_ = 0;
};

/// The views of the gifts' rows, all of them, in the order in which they stand: the type of the strip's events of its
/// views (`OnInitialized`, `OnFilled`).
using GiftsTabExposerEvent = Event<std::vector<Ref<GiftsExposer>>&>;

/// The gifts behind the strip's few row views: each view that a scroll moves to an end is given the gift of its new
/// place, and the content is as wide as all the rows.
class GiftsManagerList final
    : public lists::ARefillableDismissibleCollectionManagerScript<GiftsExposer, Gift, GiftsScrollScript> {
 public:
  /// Also tells the count of rows.
  void CheckScrollSize() override;

  /// The count of rows, after each change.
  Event<int> rowsCounted;

 private:
  void ApplyConversion(GiftsExposer& view, int index) override;
};

/// Takes claimed rows out of the strip, one at a time: the row rises out of it, and the rows after it glide one after
/// the other into the gap. Those that come meanwhile wait, the latest first.
class GiftsDismissableList final
    : public lists::AQueuedDismissScript<GiftsExposer, std::shared_ptr<Gift>, GiftsManagerList> {
 private:
  std::shared_ptr<Gift> ModelOf(const GiftsExposer& row) const override { return row.GetExposedGift(); }
  void RewindScroll() override;
};

/// The rows' taps, at most one every half second across all of them.
struct IGiftClickedStream : virtual IObservable<Ref<GiftsExposer>> {};

/// Where the gifts' rows are held, all of them.
inline constexpr char kGiftExposerId[] = "Gift/GiftExposer";

/// Listens from the lobby's start; the rows are there once the message center is built, at its first opening.
class GiftClickedStream final : public AbstractHotStream<Ref<GiftsExposer>, IGiftClickedStream> {
  Observable<Ref<GiftsExposer>> Describe() override;

  /// The strip that holds every row.
  Inject<Late<GiftsDismissableList>> giftsExposer_{kGiftExposerId};
  Subject<Ref<GiftsExposer>> clicked_;
};

/// The gift rows' taps, in the lobby's context.
struct MessagesCenterInstaller {
  static void InstallBindings(Container& container);
};

/// The buttons under the gifts: collect them all, or send some.
class GiftsActionsScript final : public Component {
 public:
  void EnableAcceptAllButton();
  void EnableSendGiftsButton();
  void DisableAllButtons() { buttonPanel->SetActive(false); }

  Ref<ui::KitButton> acceptAllButton, sendGiftsButton;
  Ref<Node> buttonPanel;
};

/// The gifts that a fetch shows, in the order of their rows: the wheel, the daily gift, the multipass, then the
/// reminders, the friends' gifts, the refunds and the invitations' gifts, then the videos and the shares.
std::vector<std::shared_ptr<Gift>> OrderGifts(const GiftsCollection& collection, float receivedTime, int videos,
                                              int shares);
/// The rows of an answer: those of `OrderGifts`, after the Google sign-in's incentive when it is offered.
std::vector<std::shared_ptr<Gift>> GiftsOfAnswer(const GiftsCollection& collection, float receivedTime, int videos,
                                                 int shares, bool googleRow);
/// Whether the Google sign-in's incentive comes first: the lobby offers that sign-in, the incentive is set, and the
/// account is not linked to it yet.
bool OffersGoogleRow(const signin::IPartnerButtonVisibilityService& partnerButtons, const AbstractConfigAsset& config);
/// Makes the movie tickets `count`, then sorts the rows by kind, as each new count of videos does.
void SetMovieTickets(std::vector<std::shared_ptr<Gift>>& gifts, int count);
/// The gifts that can be claimed now.
int CountAvailable(const std::vector<std::shared_ptr<Gift>>& gifts);

/// What the gifts tab shows first, as the scene kept it from its fetches before the center was built.
struct KeptGifts {
  std::vector<std::shared_ptr<Gift>> gifts;
  bool acceptAllEnabled = false;
  /// The piggy bank of the latest answer, if one came.
  bool piggyBankKnown = false;
  int piggyTaken = 0, piggyQuota = 0, piggyWaiting = 0, piggyTimeLeft = 0;
  Seconds piggyStart{0};
  int videos = 0;
  int shareRemaining = 0, shareReward = 0;
};

class GiftsScript;

/// The piggy bank: the share of friends' gifts that may be taken in a period, how many wait for the next one, and the
/// time until it starts.
class GiftsPiggyBankDesc final : public ComponentDisposable {
 public:
  /// How full the bar is drawn, from 0 to 1; empty when there is no quota.
  static float PiggyBankFill(int taken, int quota);

  void InitPiggyBank(int currentTaken, int maxToTake, int waiting, int timeLeft, Seconds start);
  void SetPiggyBank(int n);
  void UpdatePiggyBank(int increase);

  Ref<ui::PopupConfig> popupPiggyBankFull;
  Ref<ui::TimerV3Script> timer;
  Ref<Text> nbGiftsToTake;
  Ref<GiftsScript> giftsMain;
  Ref<Node> progressBarTransform;

 private:
  /// Tells once a filling that the piggy bank is full, while the strip is in sight.
  void CheckIsFull();

  int maxPiggyBank_ = 0, currentPiggyBank_ = 0, nbWaitingGifts_ = 0;
  bool fullAlreadyShown_ = false;
};

/// The gifts tab: its list and the piggy bank, the share of friends' gifts that may be taken in a period; and the
/// claims, each kind on its own road, whose answers are gathered into one batch before the rows show their chips.
class GiftsScript final : public ComponentDisposable {
 public:
  static constexpr int NoChipsMenuUpdate = -1;
  static constexpr const char* FacebookUserKey = kFacebookUserKey;
  static constexpr const char* NbChipsKey = PersistentData::NbChipsKey;
  static constexpr const char* UserAccountLinkTypesKey = kUserAccountLinkTypesKey;
  static constexpr const char* GoogleIncentiveKey = kGoogleIncentiveChipsAmountKey;
  static constexpr int MaskAcceptAll = 1992;
  static constexpr int MaskDismiss = -89;
  static constexpr int MaskSendGift = 1920;

  static bool IsKindIn(const Gift& gift, int mask) { return (static_cast<int>(gift.GiftType) & mask) != 0; }
  static bool FuncAcceptAll(const Gift& gift);
  static bool FuncIsGiftAvailable(const Gift& gift) { return gift.IsAvailable; }
  static bool PredicateIsGiftComplete(const Gift& gift) { return !gift.IsAvailable; }
  /// A row whose gain has played out; the batch's end awaits all of them.
  static bool PredicateGiftAnimationComplete(const GiftsExposer& row) { return row.IsAnimationOver; }
  static bool PredicateToSendGift(const Gift& gift);
  static std::shared_ptr<Gift> FoundGiftId(const std::vector<std::shared_ptr<Gift>>& gifts, std::string_view id);
  /// The text of a refused multipass claim, or none when it says nothing.
  static std::optional<std::string_view> MultipassErrorKey(int claimResult);
  static bool FuncGiftVideo(const Gift& gift) { return gift.GiftType == Gift::GiftEnum::MovieTicket; }
  static bool FuncMysteryGift(const Gift& gift) { return gift.GiftType == Gift::GiftEnum::MysteryGift; }
  static bool FuncDailyGift(const Gift& gift) { return gift.GiftType == Gift::GiftEnum::DailyGift; }
  static bool FuncMultipassGift(const Gift& gift) { return gift.GiftType == Gift::GiftEnum::MultipassGift; }
  static bool FuncReminderGift(const Gift& gift) { return gift.GiftType == Gift::GiftEnum::ReminderGift; }
  static bool FuncFacebookShareGift(const Gift& gift) { return gift.GiftType == Gift::GiftEnum::FacebookShareGift; }
  static bool FuncInviteFriendGift(const Gift& gift) { return gift.GiftType == Gift::GiftEnum::InviteFriendGift; }
  static bool FuncRefundGift(const Gift& gift) { return gift.GiftType == Gift::GiftEnum::RefundGift; }
  /// By kind.
  static bool SortGiftFunction(const std::shared_ptr<Gift>& a, const std::shared_ptr<Gift>& b) {
    return static_cast<int>(a->GiftType) < static_cast<int>(b->GiftType);
  }

  void GetMessages();
  /// Shows a fetch's answer once its premium spin has been asked of the store, or keeps the rows after an error.
  Task<> Receive(Result<GiftsCollection> answer);
  /// Takes what the scene kept before the center was built: the gifts' records are the center's from then on.
  void Adopt(KeptGifts kept);
  /// Once the next fetch has come, claims the first gift of that kind that can be claimed, as its row's tap would.
  void OpenOnceFetched(Gift::GiftEnum kind) { toOpen_ = kind; }
  void SendGiftPossible(bool possible);
  void SetNbAvailableAdsVideo(int nbVideo);
  int AvailableCount() const;
  void ShowPopup(ui::PopupConfig& popup);
  /// The gifts claimed and not yet answered.
  const std::vector<std::shared_ptr<Gift>>& Batch() const { return allAcceptedGift_; }

  void ReceiveClickedGift(GiftsExposer& row);
  void AcceptAllHandler();
  void HandleSendRequestGifts(std::vector<std::shared_ptr<Gift>> gifts);
  void OnMovieTicketChipsEarned(int nbChipsGain);
  void OnMovieTicketValidationFailed();
  void OnMovieTicketSkippedOrFailedToLoadOnClick();
  /// The end of a share: the shares left after a success, nothing after a failure.
  void FacebookGiftHandler(std::optional<int> remainingShare);
  /// Fills the list again once it has hidden.
  void ResetGiftsList();
  void UpdateActionsMenu();

  Ref<CanvasMessagesCenterScript> canvasMessagesCenter;
  Ref<GiftsManagerList> managerGiftList;
  Ref<GiftsDismissableList> giftDismissList;
  /// The rows' strip, back at its first row whenever the tab goes.
  Ref<GiftsScrollScript> scrollRect;
  Ref<GiftsActionsScript> giftsActionsScript;
  Ref<ui::KitButton> acceptAllButton;
  /// The list's graph, which hides it while it is filled again.
  Ref<animbind::GiftsPanelControllerReceiver> giftsAnimator;
  Ref<GiftsPiggyBankDesc> piggyBank;
  Ref<ui::PopupConfig> popupMultipassError;
  Ref<FacebookGiftManagerScript> facebookGiftManager;
  /// Where the claimed chips go, the header's chips button; held, not used.
  Ref<Node> coinsDestination;
  AbstractConfigAsset* config = &MainConfig();
  /// The number of gifts that can be claimed, after each change.
  Event<int> nbGiftsChanged;
  /// Shows or hides the spinner while the gifts are fetched.
  Event<bool> showSpinner;
  /// Asked whether the player wants notifications once a gift that a push tells of has been claimed.
  Ref<IPushNotificationPermission> giftPermissionCheck;

 private:
  /// One fetch at a time, with the spinner.
  Task<> GetMessagesTask(CancellationToken token);
  Task<> GetMessagesSubTask(CancellationToken token);
  /// A premium spin that the store cannot sell is unavailable.
  Task<> CheckWheelPremium(const GiftsCollection& c, CancellationToken token);
  /// A premium spin whose product the store does not know is asked of the store; it is sold only once it is known.
  Task<bool> IsWheelPremiumProductAvailable(int productId, CancellationToken token);
  void InitWheelPremiumProduct(const std::string& storeId);
  /// The rows of an answer, in the order of their kinds' roads, then the videos and the shares.
  void InitAllGifts(const GiftsCollection& c, float receivedTime);
  /// As many movie tickets as there are videos to see.
  void UpdateVideoAds(int nbVideo);
  /// The count, and the center told that the fetch is over.
  void EndGiftReceived();
  /// The wheel's screen, beside the batch: its row shows what the visit left.
  Task<> AcceptWheelOfFortuneTask(std::shared_ptr<Gift> gift);
  void MyInitialize() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void SetNbGifts();

  /// The gifts of the batch that a call claims, in the batch's order.
  std::shared_ptr<Gift> FirstInBatch(Gift::GiftEnum kind) const;
  /// Takes gifts out of the batch unclaimed: they keep their rows and can be claimed again.
  void LeaveBatch(const std::vector<std::shared_ptr<Gift>>& gifts);
  /// Once a call has been answered, what it left unclaimed leaves the batch, so that the batch can end.
  void LeaveBatchIfIncomplete(const std::vector<std::shared_ptr<Gift>>& gifts);
  /// Whether a batch has ended since: its answers leave the rows alone, and bring only their balance.
  bool Stale(int run) const { return run != batchRun_; }
  Task<> DailyGiftTask(std::shared_ptr<Gift> gift, int run);
  Task<> MysteryGiftTask(std::vector<std::shared_ptr<Gift>> gifts, int run);
  Task<> ReminderGiftTask(std::vector<std::shared_ptr<Gift>> gifts, int run);
  /// The selection tells an invitation's gift from a refund's.
  using GiftSelection = bool (*)(const Gift&);
  Task<> RefundOrInviteAnswerTask(std::string id, GiftSelection selection, int run);
  Task<> MultipassGiftTask(std::shared_ptr<Gift> gift, int run);
  void CheckAllGiftAnswer(int newChipsAmount);
  Task<> PlayGiftsAnimation(int newChipsAmount);
  /// A balance that an answer gave, unless it is `NoChipsMenuUpdate`, into the settings, the analytics and the counter.
  void SetChipsAmount(int newChipsAmount);
  void AnimationGiftExposerOver();
  void EndBatch();

  Inject<IGiftsService> webservice_;
  InjectOptional<IWheelOfFortuneService> wheelOfFortuneService_;
  Inject<shop::IIAPManager> iapManager_;
  Inject<shop::IIAPHelper> iapHelper_;
  Inject<signin::IChangeLoginController> changeLoginController_;
  Inject<signin::IPartnerButtonVisibilityService> partnerButtonVisibilityService_;
  Inject<ui::IPopupManager> popupManager_;
  Inject<IGiftClickedStream> giftClickedStream_;
  Inject<analytics::IEventLogger> eventLogger_;
  std::vector<std::shared_ptr<Gift>> allGifts_;
  std::vector<std::shared_ptr<Gift>> allAcceptedGift_;
  bool sendGiftsPossible_ = false;
  bool acceptAllEnabled_ = false;
  /// A fetch under way, during which another is dropped.
  bool getMessageOnGoing_ = false;
  /// How the store took the premium spin's product.
  Subject<bool> initShopStream_;
  int nbVideosAds_ = 0;
  int facebookGiftRemaining_ = 0, facebookGiftRewardAmount_ = 0;
  /// The batch holds the input and the spinner from its first gift to its end.
  bool batchHeld_ = false, batchAnimating_ = false;
  /// The latest balance that the batch's answers gave.
  int batchBalance_ = NoChipsMenuUpdate;
  int batchRun_ = 0;
  std::optional<Gift::GiftEnum> toOpen_;
};

/// The message center: the gifts to claim and the friend requests, under one header, with the count of each tab.
class CanvasMessagesCenterScript final : public ComponentDisposable {
 public:
  static constexpr char PopupTitleGiftsKey[] = "MC_POPUP_TITLE_GIFTS";
  static constexpr char PopupTitleFriendRequestsKey[] = "MC_POPUP_TITLE_FRIEND_REQUESTS";
  /// The setting that names the help's section on chips and gifts.
  static constexpr char ChipsFAQIdKey[] = "chipsFAQId";
  static constexpr const char* OnlineModeKey = kOnlineModeKey;

  MessagesCenterState State() const { return state_; }
  bool IsOpen() const { return GetNode().IsActiveSelf(); }
  /// Opens on the tab set as the start one, then the gifts again.
  void Open() { GetNode().SetActive(true); }

  void SetStartState(MessagesCenterState start) { startState_ = start; }
  void SetStartStateToFriendsRequest() { startState_ = MessagesCenterState::FriendsRequests; }
  void ToGifts() { SetState(MessagesCenterState::Gifts); }
  void ToFriendsRequests() { SetState(MessagesCenterState::FriendsRequests); }
  /// Fetches both tabs while the panel is closed, for the counts.
  void GetMessages();
  void SetNbGifts(int nb);
  void SetNbFriendInvitations(int nb);
  void SetNbSuggestions(int nb);
  /// The friend requests' tab has had the suggestions that follow its fetch.
  void FriendInvitationsReceived();
  /// The gifts' tab has taken in a fetch, whether it succeeded or failed.
  void GiftsReceived();
  /// The counts that the scene kept before the center was built, told to the tabs and the top menu.
  void SeedCounts(int gifts, int requests, int suggestions);
  void OnAnswerSendGiftPossible(bool possible);
  void RequestExitMessageCenter();
  void RequestExitAndGoToShop();
  /// The end of the closing's movement.
  void ExitMessageCenterComplete() { GetNode().SetActive(false); }
  void ShowSpinnerhandler(bool show) { spinnerTopMost_->ShowSpinner(show); }
  void ShowPopup(ui::PopupConfig& popup) { popupManager_->ShowPopup(popup); }
  /// For the lobby's count of the animations during which its input is held.
  void IncreaseCriticalAnimation();
  void DecreaseCriticalAnimation();
  void UpdateChipsAmount(int newNbChips);
  void FacebookConnect() { facebookConnect.Invoke(); }
  void ShowVideoAds() { showVideoAds.Invoke(); }
  /// The videos that the ads network has ready, and the answers of one that was played, for the gifts' tab.
  void SetNbAvailableAdsVideo(int nbVideo);
  void OnMovieTicketChipsEarned(int nbChipsGain);
  void OnMovieTicketValidationFailed();
  void OnMovieTicketSkippedOrFailedToLoadOnClick();
  /// Opens the send-gifts screen over the center.
  void RequestGoToSendGifts();
  void OnInviteFriendsClicked() { InviteFriends.Invoke(); }
  void OnShowMessagesCenterGiftsInfo() { ShowInfosGiftsMessageCenter.Invoke(config->GetString(ChipsFAQIdKey)); }
  void ReplyFriendInvitation(users::FriendInvitationReplyCallback callback, const std::string& id, bool accept);
  void RequestFriendInvitations(web::RequestCallback callback);
  users::UserInformationPtr RequestUserInformation(const users::UserInformation& user);
  Sprite RequestUserAvatar(const users::UserInformation& user);
  void ShowProfile(const std::string& uid);

  AbstractConfigAsset* config = &MainConfig();
  Ref<Text> titleText, titleIcon;
  /// The header's picture on each tab: a glyph of the icons' font.
  const char* titleGiftSprite = ui::icons::kGift;
  const char* titleInviteSprite = ui::icons::kAddFriend;
  Ref<GiftsScript> giftsScript;
  Ref<FriendInvitationsPanelScript> friendInvitationsPanelScript;
  Ref<Node> giftsPanel, friendsRequestsPanel;
  Ref<ui::KitButton> quitButton, giftsButton, friendsRequestsButton, friendInviteButton, sendGiftsButton, infoButton;
  Ref<ui::BaseButtonBackground> shopButton;
  Ref<ui::FullscreenPopupScript> fullscreenPopupScript;
  /// The canvas's graph: its tab, its opening and closing, and what has arrived.
  Ref<animbind::CanvasMessagesCenterControllerReceiver> messagesCenterReceiver;
  Event<> askSendGiftsPossible, increaseCriticalAnimationEvent, decreaseCriticalAnimationEvent;
  Event<int> sendNbMessages, sendNbGifts, sendNbFriendsRequest;
  Event<> facebookConnect, showVideoAds;
  /// The invitation to play that the player's friends are sent.
  Event<> InviteFriends;
  /// The help's section on chips and gifts, by its id.
  Event<std::string> ShowInfosGiftsMessageCenter;

 private:
  void MyInitialize() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void SetState(MessagesCenterState state);
  void SetHeader(MessagesCenterState state);
  void UpdateNbMessages();
  /// Turns each quit, by the back key, the quit button or the shop's, into the panel's closing, until cancelled.
  Task<> WaitForQuit(CancellationToken token);
  void CancelQuit();

  Inject<ui::SpinnerScript> spinnerTopMost_{ui::kSpinnerTopMost};
  Inject<ui::IPopupManager> popupManager_;
  Inject<users::IFriendInvitationReplyService> replyService_;
  Inject<users::IFriendsService> webservice_;
  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<users::IUsersAvatarService> usersAvatarService_;
  Inject<users::IWantToShowPlayerProfileSetter> wantToShowPlayerProfileSetter_;
  /// The chips shop, where the shop button leads once the panel has closed.
  Inject<shop::ChipsShopEntryScript> canvasShopScript_;
  /// The lobby's navigation, which the center holds.
  Inject<lobby::NavigationScript> navigationScript_;
  InjectOptional<ICheckInterstitialAdsMessageCenter> checkInterstitialAdsMessageCenter_;
  Inject<SendGiftsEntryScript> sendGiftsScript_;
  Inject<ui::IChipsAmountAnimator> chipsAmountController_;
  int nbGifts_ = 0, nbFriendsRequest_ = 0, nbFriendsSuggestions_ = 0;
  bool sendGiftsPossible_ = false;
  GoToOnClose destination_ = GoToOnClose::None;
  MessagesCenterState startState_ = MessagesCenterState::Gifts;
  MessagesCenterState state_ = MessagesCenterState::None;
  std::unique_ptr<CancellationSource> quitToken_;
};

/// The message center's face in the scene from its start, bound there. Until the center is first opened it fetches the
/// gifts and the friend requests itself, for the top menu's count, and keeps what the center shows first; then the
/// center does, and its events come out here.
class MessagesCenterEntryScript final : public ComponentDisposable {
 public:
  /// Fetches both tabs, for the counts; offline, nothing.
  void GetMessages();
  /// Opens on that tab, building the center at its first opening.
  void Open(MessagesCenterState start);
  /// For the center once built; it asks again at each opening.
  void OnAnswerSendGiftPossible(bool possible);
  void SetNbAvailableAdsVideo(int nbVideo);
  void OnMovieTicketChipsEarned(int nbChipsGain);
  void OnMovieTicketValidationFailed();
  void OnMovieTicketSkippedOrFailedToLoadOnClick();
  /// Takes the center just built: hands it what was kept, and passes its events on.
  void Attach(CanvasMessagesCenterScript& center);

  /// Whether a fetch of the gifts for the count is under way: another is not asked meanwhile.
  bool FetchingGifts() const { return fetchingGifts_; }
  /// The gifts' fetch, its answer as it comes.
  Task<Result<GiftsCollection>> GetGifts(CancellationToken token);

  AbstractConfigAsset* config = &MainConfig();
  ui::LazyPanel panel;
  /// Set as the center is built.
  Ref<CanvasMessagesCenterScript> screen;
  /// The count of the top menu's badge: the gifts to claim and the friend requests.
  Event<int> sendNbMessages;
  Event<> InviteFriends;
  Event<std::string> ShowInfosGiftsMessageCenter;
  Event<> askSendGiftsPossible, increaseCriticalAnimationEvent, decreaseCriticalAnimationEvent;
  Event<> facebookConnect, showVideoAds;

 private:
  Task<> FetchGiftsForCount();
  Task<> FetchRequestsForCount();
  void KeepGifts(const Result<GiftsCollection>& answer);
  void UpdateCount() const;

  Inject<IGiftsService> giftsService_;
  Inject<users::IFriendsService> friendsService_;
  Inject<signin::IPartnerButtonVisibilityService> partnerButtonVisibilityService_;
  bool fetchingGifts_ = false;
  KeptGifts kept_;
  std::vector<std::shared_ptr<FriendInvitation>> invitations_;
  bool requestsAnswered_ = false;
  int nbGifts_ = 0, nbFriendsRequest_ = 0, nbFriendsSuggestions_ = 0;
};

/// Adds "MessagesCenter", a full-size panel of the host, closed at first and built at its first opening, and binds
/// its part in the scene.
MessagesCenterEntryScript& InstallMessagesCenter(ui::ScreenHost& host);

}  // namespace zedivi::social

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/particles.h"
#include "engine/anim/timeline.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/rx/subject.h"
#include "foundation/config/config_asset.h"
#include "foundation/streams/controller.h"
#include "shop/chest/canvas_animation.h"
#include "shop/iap/confirm_purchase.h"
#include "shop/iap/iap_records.h"
#include "shop/iap/purchase_start.h"
#include "shop/popup_ids.h"
#include "shop/products.h"
#include "shop/shop_records.h"
#include "social/gift_services.h"
#include "ui/back_button.h"
#include "ui/buttons/base_buttons.h"
#include "ui/popups/popup_config.h"
#include "ui/screen_host.h"
#include "ui/widgets/spinner.h"

namespace zedivi::analytics {
struct IEventLogger;
}
namespace zedivi::social {
class MessagesCenterEntryScript;
struct IGiftsService;
struct IWheelOfFortuneGiftService;
}  // namespace zedivi::social
namespace zedivi::ui {
struct IChipsAmountAnimator;
struct IPopupManager;
class PopupManager;
}  // namespace zedivi::ui

namespace zedivi::progression {

/// `CreditedBefore`: the store's purchase had been credited by a confirmation whose answer was lost; its balance holds
/// the prize, which the answer does not tell.
enum class WheelPremiumPurchaseStatus { Success = 0, AlreadyTaken = 1, Failed = 2, CreditedBefore = 3 };

/// One premium purchase: the chips that the store's purchase credited are the prize.
struct WheelPremiumPurchaseResult {
  WheelPremiumPurchaseStatus Status = WheelPremiumPurchaseStatus::Failed;
  int ChipsAmount = 0;
  int ChipsBalance = 0;
};

/// One segment: its chips, and the grey that covers it when another one won.
class WheelOfFortuneQuarterExposer final : public Component {
 public:
  void Reset() { grayQuarter->SetAlpha(0); }
  void SetText(std::string value) { text->SetText(std::move(value)); }
  Task<> ShowGrayQuarterAsync(Seconds duration, CancellationToken token);
  CanvasGroup& GrayQuarter() const { return *grayQuarter; }
  zedivi::Text& Text() const { return *text; }

  Ref<zedivi::Text> text;
  Ref<CanvasGroup> grayQuarter;
};

/// One wheel. Segment i stands at the pointer when the turning part is at `wheelFirstPosition` + 36 × i degrees.
class WheelSingleExposer final : public Component {
 public:
  float WheelFirstPosition() const { return wheelFirstPosition; }
  Node& Root() const { return *root; }
  zedivi::CanvasGroup& CanvasGroup() const { return *canvasGroup; }
  Timeline& ShowWheelTimeline() const { return *showWheelTimeline; }
  Node& PivotCentreRoue() const { return *pivotCentreRoue; }
  const std::vector<Ref<WheelOfFortuneQuarterExposer>>& QuarterExposers() const { return quarterExposers; }

  float wheelFirstPosition = 0;
  Ref<Node> root;
  Ref<zedivi::CanvasGroup> canvasGroup;
  /// The wheel's entrance.
  Ref<Timeline> showWheelTimeline;
  Ref<Node> pivotCentreRoue;
  std::vector<Ref<WheelOfFortuneQuarterExposer>> quarterExposers;
};

/// The wheel area: both wheels, the texts beside them and the spin button.
class WheelOfFortuneExposer final : public Component {
 public:
  Seconds WaitBeforeDecalWheel() const { return waitBeforeDecalWheel; }
  Vec2 PosAnchorMinWheelStart() const { return posAnchorMinWheelStart; }
  Vec2 PosAnchorMaxWheelStart() const { return posAnchorMaxWheelStart; }
  Vec2 PosAnchorMinWheelEnd() const { return posAnchorMinWheelEnd; }
  Vec2 PosAnchorMaxWheelEnd() const { return posAnchorMaxWheelEnd; }
  Node& MainContainer() const { return *mainContainer; }
  Node& SizeContainer() const { return *sizeContainer; }
  CanvasGroup& WheelCanvasGroup() const { return *wheelCanvasGroup; }
  CanvasGroup& TextAndButtonCanvasGroup() const { return *textAndButtonsCanvasGroup; }
  Node& WheelContainer() const { return *wheelContainer; }
  WheelSingleExposer& FreeWheelSingleExposer() const { return *freeWheelSingleExposer; }
  WheelSingleExposer& PremiumWheelSingleExposer() const { return *premiumWheelSingleExposer; }
  Text& DescText() const { return *descText; }
  Text& GainText() const { return *gainText; }
  Text& SpinButtonText() const { return *spinButtonText; }
  Node& Coins() const { return *coins; }
  ui::BaseButtonScale& SpinButton() const { return *spinButton; }
  shop::ParticleEnterTrigger& ParticleEnterTrigger() const { return *particleEnterTrigger; }
  ParticleBurst& ParticleCoins() const { return *particleCoins; }

  Seconds waitBeforeDecalWheel{4};
  /// Where the wheel stands while alone, and once moved aside for the texts.
  Vec2 posAnchorMinWheelStart{0.25f, 0}, posAnchorMaxWheelStart{0.75f, 1};
  Vec2 posAnchorMinWheelEnd{0, 0}, posAnchorMaxWheelEnd{0.5f, 1};
  Ref<Node> mainContainer;
  Ref<Node> sizeContainer;
  Ref<CanvasGroup> wheelCanvasGroup;
  Ref<CanvasGroup> textAndButtonsCanvasGroup;
  Ref<Node> wheelContainer;
  Ref<WheelSingleExposer> freeWheelSingleExposer, premiumWheelSingleExposer;
  Ref<Text> descText, gainText, spinButtonText;
  Ref<Node> coins;
  Ref<ui::BaseButtonScale> spinButton;
  /// Where the coins fly to, which tells of their arrival.
  Ref<shop::ParticleEnterTrigger> particleEnterTrigger;
  Ref<ParticleBurst> particleCoins;
};

/// The screen of the wheel of fortune.
class CanvasWheelOfFortuneExposer final : public Component {
 public:
  Node& Root() const { return *root; }
  Node& Top() const { return *top; }
  Node& Content() const { return *content; }
  ui::BaseButtonScale& CloseButton() const { return *closeButton; }
  ui::FullscreenPopupScript& FullscreenPopupScript() const { return *fullscreenPopupScript; }
  progression::WheelOfFortuneExposer& WheelOfFortuneExposer() const { return *wheelOfFortuneExposer; }
  Node& ParticleForceField() const { return *particleForceField; }
  ui::PopupConfig& DropRatePopupConfig() const { return *dropRatePopupConfig; }
  ui::BaseButtonScale& DropRateButton() const { return *dropRateButton; }
  CanvasGroup& DropRateButtonCanvasGroup() const { return *dropRateButtonCanvasGroup; }

  Ref<Node> root;
  /// The felt behind the wheel. It goes as the wheel starts to close, so that what it covered shows as the wheel slides
  /// away.
  Ref<Node> backdrop;
  Ref<Node> top, content;
  Ref<ui::BaseButtonScale> closeButton;
  Ref<ui::FullscreenPopupScript> fullscreenPopupScript;
  Ref<progression::WheelOfFortuneExposer> wheelOfFortuneExposer;
  Ref<Node> particleForceField;
  Ref<ui::PopupConfig> dropRatePopupConfig;
  Ref<ui::BaseButtonScale> dropRateButton;
  Ref<CanvasGroup> dropRateButtonCanvasGroup;
};

/// The screen as the lobby holds it, built at its first opening.
struct WheelOfFortuneCanvas {
  /// Builds it if need be.
  CanvasWheelOfFortuneExposer& Canvas() const { return *panel.Built().GetNode().Get<CanvasWheelOfFortuneExposer>(); }

  ui::LazyPanel panel;
};

/// Shows the wheel of a gift: the free spin, then the premium spins that the store sells, each stopping on its prize.
class WheelOfFortuneController final : public AbstractController, public Implements<social::IWheelOfFortuneService> {
 public:
  static constexpr float WheelCamembertRotation = 36;
  static constexpr float WheelTurnsBeforeStops = -5;
  static constexpr Seconds MoveDuration{0.3};
  static constexpr Seconds OpenDuration{0.5};
  static constexpr Seconds SpinDuration{2};
  /// The coins' flight ends here at the latest.
  static constexpr Seconds ParticlesFallback{5};

  Task<Result<social::WheelOfFortuneResult>> ShowWheelOfFortune(social::WheelOfFortuneGift gift,
                                                                CancellationToken token) override;

 private:
  using Outcome = Result<social::WheelOfFortuneResult>;

  /// Writes a line under the controller's prefix: a debug line, or an error line when `error` is set.
  static void Log(std::string_view message, bool error = false);

  void InitializeController() override;
  /// Builds the screen at the first spin.
  CanvasWheelOfFortuneExposer& Canvas();

  // The flow.
  Task<Result<social::WheelOfFortuneAnswer>> SpinFreeWheelService(std::string giftId, CancellationToken token);
  Task<WheelPremiumPurchaseResult> SpinPremiumWheelService(int productId, CancellationToken token);
  Task<> CancelPurchase(std::string purchaseId);
  void OnConfirmedTransaction(const shop::TransactionParameters& transaction);

  // What the player sees.
  Task<> Open(CancellationToken token);
  Task<Outcome> Close(Outcome result, CancellationToken token);
  void Reset();
  void CancelScreenToken();
  Task<> RequestCloseMenu(CancellationToken token);
  Task<> ShowGivenWheel(Ref<WheelSingleExposer> wheel, std::vector<int> values, std::string description,
                        std::string spinText, bool dropRate, CancellationToken token);
  /// Scales the wheel to the room that its place gives, at set-up and after a new window size.
  void FitWheel();
  void SetUp(WheelSingleExposer& wheel, const std::vector<int>& values, bool dropRate);
  Task<> MoveWheelAndShowText(CancellationToken token);
  Task<> WheelOfFortuneSpinAnimation(int index, int amount, std::string description, Ref<WheelSingleExposer> wheel,
                                     CancellationToken token);
  Task<> EndWheelAnimation(int balance, CancellationToken token);
  Task<> FadeWheel(Ref<WheelSingleExposer> wheel, CancellationToken token);
  Task<> OpenDropRatePopupTask(CancellationToken token);
  /// Moves `sizeContainer` to the start or the end anchors.
  Task<> MoveWheel(bool aside, CancellationToken token);
  Task<> Fade(CanvasGroup& group, float alpha, CancellationToken token);

  Inject<WheelOfFortuneCanvas> canvas_;
  Inject<AbstractConfigAsset> config_;
  Inject<social::IWheelOfFortuneGiftService> wheelGift_;
  Inject<shop::IPurchaseRecordService> purchases_;
  Inject<social::IGiftsService> giftsService_;
  Inject<ui::IChipsAmountAnimator> chipsAmountController_;
  Inject<shop::IIAPManager> iapManager_;
  Inject<shop::IIAPHelper> iapHelper_;
  Inject<shop::IStartPurchase> startPurchase_;
  Inject<ui::IPopupManager> popupManager_;
  Inject<ui::PopupConfig> popupErrorPurchaseConfig_{shop::kPopupErrorValidationShop};
  Inject<ui::PopupConfig> popupErrorShopWheelAlreadyTakenConfig_{shop::kPopupShopWheelAlreadyTaken};
  Inject<ui::PopupConfig> popupConfigBuyWheelPremiumRestoreConfirmed_{shop::kPopupWheelPremiumRestoreConfirmed};
  Inject<shop::IConfirmedTransactionParametersStream> confirmedTransactionParametersStream_;
  Inject<IObservable<shop::PurchaseFailedProduct>> purchaseFailedProductStream_;
  InjectOptional<social::MessagesCenterEntryScript> messagesCenter_;
  Inject<ui::PopupManager> popups_;
  Inject<analytics::IEventLogger> eventLogger_;
  InjectOptional<ui::SpinnerScript> spinnerTopMost_{ui::kSpinnerTopMost};

  Ref<WheelOfFortuneExposer> wheelOfFortuneExposer_;
  bool purchaseFlowInProgress_ = false;
  Subject<WheelPremiumPurchaseResult> purchaseInfo_;
  std::unique_ptr<CancellationSource> screenToken_;
};

struct WheelOfFortuneInstaller {
  static void InstallBindings(Container& container);
};

/// Adds the screen "WheelOfFortune" as a panel of `host`, built at its first opening, and binds it, with the wheel's
/// streams and controllers, in the host's context.
void InstallWheelOfFortune(ui::ScreenHost& host);

}  // namespace zedivi::progression

#pragma once

#include <vector>

#include "animbind/canvas_rate_popup_controller.h"
#include "foundation/config/config_asset.h"
#include "foundation/session/game_rating_share.h"
#include "foundation/streams/controller.h"
#include "lobby/game_records.h"
#include "lobby/menus/chips_amount_controller.h"
#include "lobby/start/launch_prompts.h"
#include "lobby/start/lobby_streams.h"
#include "sdk/kits.h"
#include "sdk/prompts.h"
#include "ui/back_button.h"
#include "ui/kit.h"
#include "ui/screen_host.h"
#include "ui/widgets/spinner.h"

namespace zedivi::ui {
class ScreenHost;
}

namespace zedivi::lobby {

struct IGameRatingService;

class CanvasRatePopupScript final : public Component {
 public:
  Ref<animbind::CanvasRatePopupControllerReceiver> canvasRatePopupControllerReceiver;
  Ref<animbind::CanvasRatePopupControllerDispatcher> canvasRatePopupControllerDispatcher;
  Ref<ui::FullscreenPopupScript> fullscreenPopupScript;
  Ref<ui::KitButton> topCloseButton;
  Color colorEmptyStar = kWhite;
  Color colorFullStar{0.5f, 0.5f, 0.5f, 1};
  /// The star's picture, and the panel's fixed text: neither changes once built.
  Sprite spriteFullStar;
  Ref<Text> contentText;
  std::vector<Ref<Image>> starsImages;
  std::vector<Ref<Button>> starsButtons;
  /// The rate button's label, in the first colour until a star is chosen, then in the second.
  Color bottomColorInactive = kBlack;
  Color bottomColorActive = kBlack;
  Ref<Text> bottomButtonText;
  Ref<ui::KitButton> bottomRateButton;
};

/// The rating's panel, built the first time that the server proposes a rating.
struct RatePopupPanel {
  ui::LazyPanel panel;
};

/// Asks for stars when the server proposes it. Enough of them lead to the store's review; any number earns the reward.
/// Its `SetMinStarToShare`, which the loading scene calls with the start-up answer, is the holder's.
class GameRatingController final : public AbstractController,
                                   public GameRatingShare,
                                   public Implements<IRequestRateGameService> {
 public:
  Task<bool> RequestRateGame(CancellationToken token) override;

 private:
  void InitializeController() override;
  void Dispose() override;
  /// Builds the panel if need be.
  CanvasRatePopupScript& View() const;
  void SetUp(const CanUserRateGameAnswer& answer);
  Task<> LifeTask(CancellationToken token);
  Task<> StarsTask(CancellationToken token);
  std::string GetStoreUrl() const;
  Task<> InAppReviewFlow(std::string url, CancellationToken token);
  Task<sdk::IInAppReview::Outcome> RequestInAppReview(CancellationToken token);
  Task<sdk::IInAppReview::Outcome> PlayInAppReview(std::string reviewInfo, CancellationToken token);
  Task<> ValidateGameRating(CancellationToken token);
  void AnimateChipBalance(int chipBalance);

  Inject<AbstractConfigAsset> config_;
  Inject<IGameRatingService> gameRatingService_;
  Inject<ui::SpinnerScript> spinnerScript_{ui::kSpinnerTopMost};
  Inject<ChipsAmountController> chipsAmountController_;
  Inject<RatePopupPanel> panel_;
  /// Held and not read.
  Inject<IInitLobbyAnswerStream> initLobbyStream_;
  Subject<CanUserRateGameAnswer> requestRateSubject_;
  int nbStarGiven_ = 0;
  sdk::IInAppReview& reviewManager_ = sdk::Kit<sdk::IInAppReview>();
};

/// Binds the rating's controller, which the lobby's return from a won game asks.
struct GameRatingInstaller {
  static void InstallBindings(Container& container);
};

/// Adds "RatePopup" ("Star1" to "Star5", "Rate", "Close"), a full-size panel of the host built at its first showing,
/// and binds its controller.
void InstallGameRating(ui::ScreenHost& host);

}  // namespace zedivi::lobby

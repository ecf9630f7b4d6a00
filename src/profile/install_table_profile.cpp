#include "ads/banner_gate.h"
#include "app/game_scene_wiring.h"
#include "foundation/streams/bindings.h"
#include "profile/in_game_spinner.h"
#include "profile/profile_installer.h"
#include "shop/chips/transaction_history.h"
#include "signin/sign_in.h"
#include "ui/popups/popup_manager.h"
#include "ui/screen_host.h"
#include "ui/widgets/spinner.h"
#include "users/friends_service.h"

namespace zedivi::app {
namespace {

/// The profile's own waits show the spinner over everything at the table too.
class ProfileSpinnerAtTable final : public AbstractController {
  void InitializeController() override {
    requests_->Subscribe(*this,
                         [this](const users::PlayerProfilesSpinnerInfo& info) { spinner_->ShowSpinner(info.Show); });
  }

  Inject<ui::SpinnerScript> spinner_{ui::kSpinnerTopMost};
  Inject<users::IPlayerProfileShowSpinnerStream> requests_;
};

}  // namespace

void WireProfile(const GameScene& scene, ui::ScreenHost& host) {
  Node& root = host.Root();
  Container& context = root.Context();
  shop::TransactionHistoryInstaller::InstallBindings(context);
  users::FriendsServiceInstaller::InstallBindings(context);
  signin::AddAccountServices(root, scene.popups);
  profile::InstallPlayerProfile(host);
  context.BindInstance(ui::BuildSpinner(root, ui::kSpinnerTopMost)).WithId(ui::kSpinnerTopMost);
  BindStream<profile::ShowInGameSpinnerTopMostStream>(context);
  BindController<profile::SpinnerInGameTopMostController>(context);
  BindController<ProfileSpinnerAtTable>(context);

  // The table's banner gate, which the game's controller feeds.
  auto& banner = root.Add<ads::AdBannerGameModeScript>();
  banner.canvasRect = scene.view.GetNode();
  context.BindInstance(banner);
  host.backKey->fullscreenPopupVisible.Connect(banner, &ads::AdBannerGameModeScript::FullscreenPopupVisible);
}

}  // namespace zedivi::app

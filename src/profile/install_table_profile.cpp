#include "profile/install_table_profile.h"

#include "foundation/streams/bindings.h"
#include "foundation/streams/controller.h"
#include "profile/profile_installer.h"
#include "progression/achievement_repository.h"
#include "signin/account/support.h"
#include "signin/sign_in.h"
#include "ui/popups/popup_manager.h"
#include "ui/screen_host.h"
#include "ui/widgets/spinner.h"
#include "users/profile_requests.h"

namespace zedivi::profile {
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

void InstallTableProfiles(ui::ScreenHost& host) {
  Node& root = host.Root();
  Container& context = root.Context();
  signin::AddAccountServices(root, context.Resolve<ui::PopupManager>());
  AddPlayerProfiles(host).InstallBindings(context);
  // The pictures of the own profile's trophies.
  auto& achievements = root.Add<progression::AchievementRepositoryScript>();
  achievements.LoadArt();
  context.BindInstance(achievements);
  // The own profile is at the table too, with its privacy button.
  signin::WebPrivacyPolicyInstaller::InstallBindings(context);
  context.BindInstance(ui::BuildSpinner(root, ui::kSpinnerTopMost)).WithId(ui::kSpinnerTopMost);
  BindController<ProfileSpinnerAtTable>(context);
}

}  // namespace zedivi::profile

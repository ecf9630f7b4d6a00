#pragma once

#include "engine/rx/subject.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/lobby_contracts.h"
#include "signin/change_login.h"

namespace zedivi::inline engine {
class Container;
}
namespace zedivi::inline foundation {
class AbstractConfigAsset;
struct PersistentData;
}  // namespace zedivi::inline foundation

namespace zedivi::signin {

class FacebookWrapperAPI;
class GoogleWrapperAPI;
struct IActiveLoginsService;
struct IPartnerButtonVisibilityService;

/// One announcement of the controller: its subject, heard through the signal's observable.
template <class Signal>
class SignalSubject : public virtual IObservable<Signal> {
 public:
  rx_detail::Source Untyped() const override { return subject_.Untyped(); }

 protected:
  void Publish() { subject_.OnNext({}); }

 private:
  Subject<Signal> subject_;
};

/// Also the observable of its three announcements, bound under each.
class ChangeLoginController final : public AbstractController,
                                    public SignalSubject<Logout>,
                                    public SignalSubject<BeforeRestart>,
                                    public SignalSubject<BeforeRestartWithoutUserCleaning>,
                                    public Implements<IChangeLoginController, IPartnerSignIn> {
 public:
  void TryToConnectWithFacebook() override { SwitchTo(LoginType::Facebook); }
  void TryToConnectWithApple() override { SwitchTo(LoginType::AppleSignIn); }
  void TryToConnectWithGoogle() override { SwitchTo(LoginType::Google); }
  void TryToConnectWithGuestOnly() override { SwitchTo(LoginType::Guest); }
  void TryToConnectWithPreviousLogin(LoginType loginType) override;
  void UIRestartClickedWithoutUserCleaning() override;
  void Disconnect() override;
  bool IsOffered(SignInPartner partner) const override;
  void ConnectWith(SignInPartner partner) override;

 private:
  void InitializeController() override {}
  void SwitchTo(LoginType loginType);
  void CleanAndRestart();
  template <class Signal>
  void Publish() {
    SignalSubject<Signal>::Publish();
  }

  Inject<IActiveLoginsService> activeLoginsService_;
  Inject<IPartnerButtonVisibilityService> partnerButtons_;
  Inject<FacebookWrapperAPI> facebookWrapper_;
  Inject<GoogleWrapperAPI> googleWrapper_;
  Inject<AbstractConfigAsset> config_;
  Inject<PersistentData> data_;
};

/// Notes on the device that the player is leaving on purpose, and saves the preferences.
void MarkIntentionalDisconnection();
/// Goes back to the loading scene, after which the lobby signs in again.
void RestartSignIn(PersistentData& data);

struct ActiveLoginsInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::signin

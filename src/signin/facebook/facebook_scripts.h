#pragma once

#include "engine/scene/component.h"
#include "foundation/streams/streams.h"
#include "signin/facebook/facebook_wrapper.h"
#include "ui/popups/popup_manager.h"

namespace zedivi::signin {

/// Makes sure that a Facebook player has granted the friend list, and asks again now and then when not.
class CheckFacebookFriendsPermissionScript final : public Component {
 public:
  /// Replaces an earlier caller, who then hears nothing.
  void CheckFacebookFriendsPermissionWithCallback(web::WebCallback<bool> callback);
  void CheckFacebookFriendsPermission();

  AbstractConfigAsset* config = &MainConfig();
  Ref<FacebookWrapperAPI> fapi;
  Ref<ui::IPopupManager> popupManager;
  Ref<ui::PopupModalConfig> popupModalConfig;
  bool onEnableCheck = true;

 private:
  void OnEnabled() override;
  void OnPermissions(const FacebookWrapperAPI::Permissions& permissions);
  Task<> AskForPermission();
  void OnPopupAnswer(bool accepted);
  std::string CountKey() const;
  void CountOneMore() const;
  void Answer(bool granted) { std::exchange(checkCallback_, {})(granted); }

  int askCount_ = 0;
  web::WebCallback<bool> checkCallback_;
};

/// Tells Facebook of each activation of the game. The first one made outlives the scenes; later ones go at once.
class ActivateApplicationScript final : public Component {
 public:
  Ref<FacebookWrapperAPI> _facebookWrapper;

 private:
  struct Live {
    Ref<ActivateApplicationScript> instance;
  };

  void OnCreated() override;
  void OnFocus(bool focused) override;
  void OnInitCompleted(const FacebookStatus& status);
};

/// The profile's entry for telling friends of the game.
class ShareApplicationOnFacebookScript final : public Component {
 public:
  /// Sends nothing: it is always skipped.
  void ShareApplication() const;
  void InviteFriendsCallback(const FacebookAPIResult& facebookApiResult, const FacebookStatus& facebookStatus);

  FacebookSharingFinishedEvent FacebookSharingCompleted;
  FacebookSharingFinishedEvent FacebookSharingCancelled;
  FacebookSharingFinishedEvent FacebookSharingError;
  Event<> FacebookSharingSkipped;
};

struct IWantToRetrieveFacebookProductsStream : virtual IObservable<Unit> {};

struct IWantToRetrieveFacebookProductsSetter {
  virtual ~IWantToRetrieveFacebookProductsSetter() = default;
  virtual void Dispatch() = 0;
};

class WantToRetrieveFacebookProductsStream final
    : public SubjectStream<Unit, IWantToRetrieveFacebookProductsStream, IWantToRetrieveFacebookProductsSetter> {
 public:
  void Dispatch() override { OnNext(); }
};

/// Before the send-gifts screen lists whom gifts may go to, it makes sure that the social network's friends may be
/// read, as the own profile's friends tab does. Installed on the lobby's screens once its social screens are.
void InstallSendGiftsFriendsQuestion(Node& screens);

}  // namespace zedivi::signin

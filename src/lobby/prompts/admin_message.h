#pragma once

#include "animbind/canvas_admin_message_controller.h"
#include "ui/kit.h"
#include "web/records/init_lobby.h"

namespace zedivi::web {
class Webservice;
}

namespace zedivi::lobby {

/// Shows the administrators' message, and tells the server once it has been read.
class AdminMessageScript final : public Component {
 public:
  void HandleAdminMessage(const web::InitLobby::AdminMessage& adminMessage);
  void CanQuitBeClicked(bool clickable) { quitButton->SetInteractable(clickable); }
  void AnimationQuitOver() const { AdminMessageClose.Invoke(); }
  bool MessageUpdated() const { return messageUpdated_; }

  Ref<Text> message;
  Ref<ui::BaseButtonScale> quitButton;
  Ref<animbind::CanvasAdminMessageControllerReceiver> animatorReceiver;
  Event<> AdminMessageClose;
  Event<bool> SetMenuButtonsActive;

 private:
  void OnEnabled() override;
  void OnDisabled() override { SetMenuButtonsActive.Invoke(true); }
  Task<> WaitForQuit();
  void HandlePassButtonClicked();

  Inject<web::Webservice> webservice_;
  int messageId_ = 0;
  bool messageUpdated_ = false;
};

/// "AdminMessage", inactive until it is given a message, with its button "Ok".
AdminMessageScript& BuildAdminMessage(Node& parent);

}  // namespace zedivi::lobby

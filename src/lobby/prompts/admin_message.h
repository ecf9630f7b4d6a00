#pragma once

#include "animbind/canvas_admin_message_controller.h"
#include "lobby/start/init_lobby.h"
#include "ui/kit.h"

namespace zedivi::webservice {
class Webservice;
}

namespace zedivi::lobby {

/// Shows the administrators' message, and tells the server once it has been read.
class AdminMessageScript final : public Component {
 public:
  void HandleAdminMessage(const lobby::InitLobby::AdminMessage& adminMessage);
  void CanQuitBeClicked(bool clickable) { quitButton->SetInteractable(clickable); }
  void AnimationQuitOver() const { AdminMessageClose.Invoke(); }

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

  Inject<webservice::Webservice> webservice_;
  int messageId_ = 0;
};

/// "AdminMessage", inactive until it is given a message, with its button "Ok".
AdminMessageScript& BuildAdminMessage(Node& parent);

}  // namespace zedivi::lobby

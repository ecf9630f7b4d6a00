#pragma once

#include <optional>

#include "animbind/canvas_admin_message_controller.h"
#include "lobby/lobby_services.h"
#include "lobby/start/init_lobby.h"
#include "ui/kit.h"

namespace zedivi::lobby {

/// Shows the administrators' message, and tells the server once it has been read.
class AdminMessageScript final : public Component {
 public:
  void HandleAdminMessage(const lobby::InitLobby::AdminMessage& adminMessage);
  void CanQuitBeClicked(bool clickable) { quitButton->SetInteractable(clickable); }
  void AnimationQuitOver() const { AdminMessageClose.Invoke(); }
  /// What the server answered to the acknowledgement.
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

  Inject<lobby::IAdminMessageService> webservice_;
  int messageId_ = 0;
  /// The message on screen.
  std::string messageContent_;
  bool messageUpdated_ = false;
};

/// In the scene, while the message's screen waits for its first showing: it tells the start at once that there is no
/// message, keeps the one there is, and gives it to the screen's script once that is built.
class AdminMessageEntryScript final : public Component {
 public:
  void HandleAdminMessage(const lobby::InitLobby::AdminMessage& adminMessage);
  /// The screen's script, just built: it gets the message kept, and each later one.
  void Attach(AdminMessageScript& panel);

  /// As `AdminMessageScript::AdminMessageClose`.
  Event<> AdminMessageClose;

 private:
  std::optional<lobby::InitLobby::AdminMessage> latest_;
  Ref<AdminMessageScript> panel_;
};

/// "AdminMessage", inactive until it is given a message, with its button "Ok".
AdminMessageScript& BuildAdminMessage(Node& parent);

}  // namespace zedivi::lobby

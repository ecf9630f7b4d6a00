/*
 * Shows an administrators' message and reports when the player is done with it. A message with an
 * id of 1 or more activates the node, which plays the opening animation and waits for the button;
 * the press tells the server and starts the closing animation, whose end raises AdminMessageClose.
 * AdminMessageEntryScript takes messages before the panel exists, then passes them on and forwards
 * the panel's close event.
 */
#include "lobby/prompts/admin_message.h"

#include "engine/io/json.h"
#include "ui/back_button.h"
#include "web/transport/http_exchange.h"

namespace zedivi::lobby {

void AdminMessageScript::HandleAdminMessage(const lobby::InitLobby::AdminMessage& adminMessage) {
  messageId_ = adminMessage.id;
  // An id below 1 stands for no message: the close event is raised at once, so that a listener
  // waiting for it can go on, and the node is not activated.
  if (messageId_ < 1) return AdminMessageClose.Invoke();
  messageContent_ = adminMessage.m;
  message->SetText(messageContent_);
  GetNode().SetActive(true);
}

void AdminMessageScript::OnEnabled() {
  SetMenuButtonsActive.Invoke(false);
  animatorReceiver->OpenSetTrue();
  StartRoutine(WaitForQuit());
}

Task<> AdminMessageScript::WaitForQuit() {
  co_await quitButton->OnClickAsync(Routines().Token());
  HandlePassButtonClicked();
}

void AdminMessageScript::HandlePassButtonClicked() {
  // What the server answers is kept, and changes nothing on screen.
  webservice_->UpdateAdminMessage({*this,
                                   [this](const web::HttpExchange& request) {
                                     messageUpdated_ =
                                         request.IsSuccess() &&
                                         Json::TryParse(request.Text()).value_or(Json()).ToBool().value_or(false);
                                   }},
                                  messageId_);
  // The request is not awaited, so the panel starts closing whatever the server answers later.
  animatorReceiver->OpenSetFalse();
}

void AdminMessageEntryScript::HandleAdminMessage(const lobby::InitLobby::AdminMessage& adminMessage) {
  if (panel_) return panel_->HandleAdminMessage(adminMessage);
  latest_ = adminMessage;
  if (adminMessage.id < 1) AdminMessageClose.Invoke();
}

void AdminMessageEntryScript::Attach(AdminMessageScript& panel) {
  panel_ = panel;
  // Connected before the kept message is handed over, so that no close event of the panel is
  // missed. A kept id below 1 is not handed over: its close was already raised on arrival and
  // would be raised twice.
  panel.AdminMessageClose.Connect(panel, [this] { AdminMessageClose.Invoke(); });
  if (latest_ && latest_->id >= 1) panel.HandleAdminMessage(*latest_);
  latest_.reset();
}

AdminMessageScript& BuildAdminMessage(Node& parent) {
  using namespace ui;
  Node& root = parent.AddChild("AdminMessage");
  // Switched off before the script is added, so that OnEnabled can't run while its references are
  // still unset.
  root.SetActive(false);
  root.Add<Canvas>(kPanelOrder);
  const auto [receiver, events] = animbind::AddAnimator<animbind::CanvasAdminMessageController>(root);
  auto& script = root.Add<AdminMessageScript>();
  script.animatorReceiver = receiver;
  events->OnBaseLayerClosedTransitionExit.Connect(script, &AdminMessageScript::AnimationQuitOver);
  // The button takes a press only while the message stands still.
  events->OnBaseLayerOpenEnter.Connect(script, [&script] { script.CanQuitBeClicked(true); });
  events->OnBaseLayerOpenExit.Connect(script, [&script] { script.CanQuitBeClicked(false); });

  Node& panel = Dialog(root, 680);
  Icon(panel, icons::kMail, Centered({56, 56}), theme::kGold).SetStyle({.font = Font::Icons, .size = 56});
  Paragraph(panel, "Title", Localize("ADMIN_MESSAGE_TITLE"), theme::kTitle);
  // Of a fixed height, so that no message can push the button off the screen.
  script.message = Label(panel, "Message", "", theme::kBody.Sized(22), Centered({0, 200}));
  script.quitButton = TextButton(Row(panel, "Buttons", Centered({0, theme::kTouchTarget + 4})), "Ok",
                                 Localize("COMMON_OK"), ButtonLook::Primary, Centered(kButtonSize));
  script.CanQuitBeClicked(false);
  root.Add<FullscreenPopupScript>().onCloseFullscreenPopup.Connect(*script.quitButton->button, &Button::Submit);
  return script;
}

}  // namespace zedivi::lobby

/*
 * Fills two sign-in popups, the welcome of a first login and the question before an account
 * switch. An Add function makes an inactive canvas, and a Build function later puts the widgets
 * and scripts on it, once per node, since it does not look for earlier content. The welcome
 * rearranges a ready-made modal; the question is joined to `LoginManager` both ways, its text
 * refreshed by the manager's event and its answer returned as an accept or a cancel.
 */
#include "animbind/canvas_login_screen_controller.h"
#include "signin/login_manager.h"
#include "signin/screens/sign_in_panels.h"
#include "ui/back_button.h"
#include "ui/popups/popup_views.h"

namespace zedivi::signin {

using namespace ui;

Node& AddFirstLoginCanvas(Node& parent) {
  Node& root = parent.AddChild("FirstLogin");
  root.Add<Canvas>(kPanelOrder);
  root.SetActive(false);
  return root;
}

CanvasFirstLoginScript& BuildFirstLogin(Node& root) {
  auto& script = root.Add<CanvasFirstLoginScript>();
  auto& modal = BuildPopupModalV2(root, "Welcome");
  modal.noPopupConfig = true;
  modal.GetNode().Add<FullscreenPopupScript>().onCloseFullscreenPopup.Connect(modal, &PopupModalV2::Hide);

  // The panel is found as the parent of the modal's main text, so it depends on how
  // `BuildPopupModalV2` nests its nodes.
  Node& panel = *modal.textMain->GetNode().Parent();
  // Lower than usual, as the panel is tall.
  for (Node* part : {&panel, modal.acceptButtonContainer->Parent()}) {
    part->SetAnchoredPosition(part->AnchoredPosition() - Vec2{0, 40});
  }
  Node& picture = modal.imageMain->GetNode();
  picture.SetSize({180, 136});
  // At 200 by 200 around a picture of 180 by 136, the rays reach 10 units past its sides and 32
  // past its top and bottom.
  Picture(picture, "Rays", "effects/rays", Centered({200, 200})).SetColor(theme::kGold.WithAlpha(0.25f));
  Picture(picture, "Chips", "chips/pile_3");
  Paragraph(panel, "Title", Localize("FIRST_LOGIN_TITLE"), theme::kTitle).GetNode().SetSiblingIndex(1);
  modal.rejectButtonContainer->SetActive(false);
  modal.acceptButton->SetLabel(Localize("FIRST_LOGIN_COLLECT"));
  modal.acceptButton->GetNode().SetName("Collect");

  script.popupModalV2 = modal;
  script.textMain = modal.textMain;
  // `textButton` holds the chips amount in the panel, not the label of the collect button.
  script.textButton = ChipsAmount(panel, "WelcomePack", Centered({300, 52}), {theme::kScore.text, theme::kGold});
  script.closeButton = modal.acceptButton;
  return script;
}

Node& AddSwitchAccountCanvas(Node& parent) {
  Node& root = parent.AddChild("SwitchAccount");
  root.Add<Canvas>(kPanelOrder);
  root.SetActive(false);
  return root;
}

CanvasLoginConfirmSwitchAccountScript& BuildSwitchAccountConfirmation(Node& root, LoginManager& loginManager) {
  auto [receiver, events] = animbind::AddAnimator<animbind::CanvasLoginScreenController>(root);
  auto& script = root.Add<CanvasLoginConfirmSwitchAccountScript>();
  script.animatorReceiver = receiver;
  events->OnBaseLayerCloseExit.Connect(script, &CanvasLoginConfirmSwitchAccountScript::OnClosed);
  // Closing the popup counts as a refusal, so the manager is answered this way too.
  root.Add<FullscreenPopupScript>().onCloseFullscreenPopup.Connect(script, [&script] { script.Answer(false); });

  Node& panel = Dialog(root, 600);
  Icon(panel, icons::kWebAccount, Centered({56, 56}), theme::kGold).SetStyle({.font = Font::Icons, .size = 56});
  Paragraph(panel, "Title", Localize("LOGIN_SWITCH_TITLE"), theme::kTitle);
  auto& message = Paragraph(panel, "Message", "");
  Node& buttons = Row(panel, "Buttons", Centered({0, theme::kTouchTarget + 8}));
  TextButton(buttons, "No", Localize("COMMON_CANCEL"), ButtonLook::Secondary, Centered({260, 64}))
      .Clicked()
      .Connect(script, [&script] { script.Answer(false); });
  auto& yes = TextButton(buttons, "Yes", Localize("LOGIN_SWITCH_YES"), ButtonLook::Primary, Centered({260, 64}));
  yes.Clicked().Connect(script, [&script] { script.Answer(true); });

  // Sets the look both ways, because the screen is reused: a Danger button from one question would
  // otherwise stay for a later one that loses nothing.
  const auto ask = [&loginManager, &message, &yes] {
    const bool lost = loginManager.flow->WillDestroyStoredAccountGet();
    message.SetText(Localize(lost ? "LOGIN_SWITCH_LOST_DESC" : "LOGIN_SWITCH_DESC"));
    yes.SetLook(lost ? ButtonLook::Danger : ButtonLook::Primary);
  };
  // Built at the first question, which it shows; the later ones fill it again.
  ask();
  loginManager.ShowLoginChangeAccountConfirmationPopupEvent.Connect(script, ask);
  script.answered.Connect(loginManager, [&loginManager](bool accepted) {
    accepted ? loginManager.AcceptLoginConfirmAccountChangePopup()
             : loginManager.CancelLoginConfirmAccountChangePopup();
  });
  return script;
}

}  // namespace zedivi::signin

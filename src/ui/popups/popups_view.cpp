#include "animbind/popup_left_right_ac.h"
#include "animbind/popup_modal_main.h"
#include "animbind/popup_notification_main.h"
#include "engine/di/container.h"
#include "ui/popups/popup_views.h"

namespace zedivi::ui {
namespace {

template <class View, class Controller>
View& AddAnimatedPopup(Node& parent, const char* name) {
  Node& node = parent.AddChild(name);
  auto& view = node.Add<View>();
  node.Add<CanvasGroup>();
  view.animator = animbind::AddAnimator<Controller>(node).receiver->animator;
  view.animator->clock = Clock::Unscaled;
  view.animator->ClipEvent("HideOver").Connect(view, &PopupView::HideOver);
  node.SetActive(false);
  return view;
}

Node& ButtonRow(Node& panel) { return Row(panel, "Buttons", Centered({0, theme::kTouchTarget + 8})); }

KitButton& AnswerButton(Node& row, PopupView& view, const char* name, bool answer) {
  auto& button = TextButton(row, name, "", answer ? ButtonLook::Primary : ButtonLook::Secondary, Centered({240, 64}));
  button.Clicked().Connect(view, [&view, answer] { view.OnModalBtnClick(answer); });
  return button;
}

PopupNotification& BuildNotification(Node& parent) {
  auto& view = AddAnimatedPopup<PopupNotification, animbind::PopupNotificationMain>(parent, "PopupNotification");
  view.GetNode().Add<Button>().onClick.Connect(view, &PopupView::ClickHide);
  Node& panel = Dialog(view.GetNode());
  view.topBackground = panel.Get<Shape>();
  view.iconTop = Picture(panel, "Picture", "", Centered({96, 96}));
  view.topText0 = Paragraph(panel, "Title", "", theme::kTitle);
  view.topText1 = Paragraph(panel, "Message", "");
  view.topText2 = Paragraph(panel, "Detail", "", theme::kCaption);
  view.bottom = TextButton(ButtonRow(panel), "Ok", "", ButtonLook::Primary, Centered(kButtonSize));
  view.bottom->Clicked().Connect(view, &PopupView::ClickHide);
  return view;
}

PopupModal& BuildModal(Node& parent) {
  auto& view = AddAnimatedPopup<PopupModal, animbind::PopupModalMain>(parent, "PopupModal");
  Node& panel = Dialog(view.GetNode());
  view.ImageLogo = Picture(panel, "Picture", "", Centered({96, 96}));
  view.TextMain = Paragraph(panel, "Message", "", theme::kName);
  Node& buttons = ButtonRow(panel);
  view.buttonLeft = AnswerButton(buttons, view, "No", false);
  view.buttonRight = AnswerButton(buttons, view, "Yes", true);
  return view;
}

PopupLeftRight& BuildLeftRight(Node& parent) {
  auto& view = AddAnimatedPopup<PopupLeftRight, animbind::PopupLeftRightAC>(parent, "PopupLeftRight");
  view.showTrigger = "Show";
  view.hideTrigger = "Hide";
  Node& panel = Dialog(view.GetNode(), 580);
  view.titleText = Paragraph(panel, "Title", "", theme::kTitle);
  view.descText = Paragraph(panel, "Message", "");
  view.subDescText = Paragraph(panel, "Detail", "", theme::kCaption);
  Node& buttons = ButtonRow(panel);
  view.btnLeftBtn = AnswerButton(buttons, view, "No", false);
  view.btnRightBtn = AnswerButton(buttons, view, "Yes", true);
  view.btnOkBtn = AnswerButton(buttons, view, "Ok", true);
  view.btnClose = CloseButton(panel);
  view.btnClose->Clicked().Connect(view, [&view] { view.OnModalBtnClick(false); });
  return view;
}

}  // namespace

PopupModalV2& BuildPopupModalV2(Node& parent, std::string name) {
  Node& node = parent.AddChild(std::move(name));
  auto& view = node.Add<PopupModalV2>();
  node.Add<CanvasGroup>();
  view.top = node.AddChild("Top");
  Node& panel = Dialog(*view.top, 600);
  view.top->Find("Veil")->SetParent(node);
  view.top->SetAsLastSibling();
  panel.SetPlacement(At({0.5f, 0.5f}, {0, -90}, {600, 200}, {0.5f, 0}));
  view.imageMain = Picture(panel, "Picture", "", Centered({96, 96}));
  view.textMain = Paragraph(panel, "Message", "", theme::kName);

  view.bottom = node.AddChild("Bottom");
  Node& buttons = Row(*view.bottom, "Buttons", Centered({0, -144}, {600, 72}));
  for (const bool answer : {false, true}) {
    auto& button = TextButton(buttons, answer ? "Yes" : "No", "", answer ? ButtonLook::Primary : ButtonLook::Secondary,
                              Centered({294, 64}));
    button.Clicked().Connect(view, [&view, answer] { view.Answer(answer); });
    (answer ? view.acceptButton : view.rejectButton) = button;
  }
  node.SetActive(false);
  return view;
}

PopupManager& BuildPopups(Node& root) {
  using enum TypePopup;
  Node& layer = root.AddChild("Popups");
  layer.Add<Canvas>(kPopupOrder);
  // The views lie beside the manager, so that a cancelled one can finish hiding while the manager rests.
  auto& manager = layer.AddChild("PopupManager").Add<PopupManager>();
  auto& notification = BuildNotification(layer);
  auto& sliding = BuildPopupModalV2(layer, "PopupModalV2");
  manager.views = {{Error, notification},      {Notification, notification},       {Transaction, notification},
                   {Modal, BuildModal(layer)}, {LeftRight, BuildLeftRight(layer)}, {ModalV2, sliding},
                   {NotificationV2, sliding}};
  root.Context().BindInstance(manager);
  return manager;
}

}  // namespace zedivi::ui

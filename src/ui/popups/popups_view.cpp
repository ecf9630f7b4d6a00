/*
 * Builds the nodes of the popup views and gives the popup manager one build function for each
 * view, instead of a finished view. A builder makes an inactive node under the popups' canvas,
 * fills it with empty labels, pictures and buttons, stores references to them in the view's public
 * fields and wires its clicks. The notification, the modal and the left-right popup share
 * `AddAnimatedPopup`, which ties the ends of their clips to the view; `PopupModalV2` slides its
 * parts instead and has no animator. `BuildPopups` joins it all and binds the manager, the
 * purchase frame and the web error notice in the root's context, so it must run before anything
 * resolves them there.
 */
#include "animbind/popup_left_right_ac.h"
#include "animbind/popup_modal_btn_left.h"
#include "animbind/popup_modal_btn_right.h"
#include "animbind/popup_modal_main.h"
#include "animbind/popup_notification_main.h"
#include "engine/di/container.h"
#include "ui/animator_helpers.h"
#include "ui/popups/popup_drop_rate.h"
#include "ui/popups/popup_purchase_frame.h"
#include "ui/popups/popup_save_email.h"
#include "ui/popups/popup_views.h"
#include "web/collaborators.h"

namespace zedivi::ui {
namespace {

constexpr theme::LabelStyle kQuestion = theme::kName.Sized(26);

// Lets the web code raise its error notice through an interface, without knowing the popup
// manager. `Show` dereferences `config`, so the configuration must be set right after the
// component is added, as `BuildPopups` does.
class WebserviceErrorPopup final : public Component, public Implements<web::IWebserviceErrorPopup> {
 public:
  void Show() override { popupManager_->ShowPopup(*config); }
  void SetCloseHandler(Lifetime& owner, Action handler) override { config->AddOnCloseFunction(owner, handler, true); }

  Ref<PopupConfig> config;

 private:
  Inject<IPopupManager> popupManager_;
};

/// The view, and the receiver of its graph.
template <class View, class Controller>
std::pair<View&, typename Controller::Receiver&> AddAnimatedPopup(Node& parent, const char* name) {
  Node& node = parent.AddChild(name);
  auto& view = node.Add<View>();
  node.Add<CanvasGroup>();
  auto& receiver = *animbind::AddAnimator<Controller>(node).receiver;
  Animator& animator = *receiver.animator;
  // Unscaled time keeps the clips running while the game's time is slowed or stopped; otherwise a
  // popup hidden during a pause would not reach the end of its hide.
  animator.clock = Clock::Unscaled;
  animator.ClipEvent("ShowOver").Connect(view, &AnimatedPopup::ShowOver);
  // This is how the end of the hiding clip reaches the view. An answer that waits for the end of
  // the hide depends on it.
  animator.ClipEvent("HideOver").Connect(view, &PopupView::HideOver);
  // The callers go on filling the node after this, so a half-built popup is not drawn.
  node.SetActive(false);
  return {view, receiver};
}

Node& ButtonRow(Node& panel) { return Row(panel, "Buttons", Centered({0, theme::kTouchTarget + 8})); }

KitButton& AnswerButton(Node& row, const char* name, ButtonLook look) {
  auto& button = TextButton(row, name, "", look, Centered(kButtonSize));
  // Equal weights make the buttons of a row share its spare width evenly.
  button.GetNode().Add<LayoutElement>(LayoutWish{.flexible = 1});
  return button;
}

PopupNotification& BuildNotification(Node& parent) {
  auto [view, receiver] =
      AddAnimatedPopup<PopupNotification, animbind::PopupNotificationMain>(parent, "PopupNotification");
  view._animator = receiver;
  // The button sits on the view's own node, not on the panel, so the view as a whole takes the
  // tap. `ClickHide` then decides from the configuration whether the tap closes it.
  view.GetNode().Add<Button>().onClick.Connect(view, &PopupView::ClickHide);
  Node& panel = Dialog(view.GetNode());
  // The dialog's own shape serves as the upper background, so the panel node must carry a `Shape`.
  view.topBackground = panel.Get<Shape>();
  view._iconTop = Picture(panel, "Picture", "", Centered({96, 96}));
  // A notice without a picture, or without a lower text, leaves no room for them.
  view._iconTop->GetNode().Add<LayoutElement>().SetCollapsesWhenEmpty(true);
  view._topText0 = Paragraph(panel, "Title", "", theme::kTitle);
  view._topText1 = Paragraph(panel, "Message", "");
  view._topText2 = Paragraph(panel, "Detail", "", theme::kCaption);
  Shape& lower = Decoration(panel, "Bottom", theme::kPlateShape, Centered({0, 0}));
  lower.GetNode().Add<ColumnLayout>(LineStyle{.padding = {16, 16, 12, 12}, .stretch = true});
  // The plate starts with no size and takes its height from its text and padding.
  lower.GetNode().Add<SizeToContent>(ContentFit::Height);
  lower.GetNode().Add<LayoutElement>().SetCollapsesWhenEmpty(true);
  view.bottomBackground = lower;
  view._bottomText = Paragraph(lower.GetNode(), "BottomText", "");
  return view;
}

PopupModal& BuildModal(Node& parent) {
  auto [view, receiver] = AddAnimatedPopup<PopupModal, animbind::PopupModalMain>(parent, "PopupModal");
  view.animator = receiver;
  Node& panel = Dialog(view.GetNode());
  view.ImageLogo = Picture(panel, "Picture", "", Centered({96, 96}));
  // A question without a picture leaves no room for it.
  view.ImageLogo->GetNode().Add<LayoutElement>(LayoutWish{}, LayoutWish{.preferred = 96}).SetCollapsesWhenEmpty(true);
  view.TextMain = Paragraph(panel, "Message", "", kQuestion);
  panel.AddChild("Gap", Centered({0, 0}));
  Node& buttons = ButtonRow(panel);
  // The refusal is made first, so it comes first in the row: `false` gives "No", the secondary
  // look and `buttonLeft`, and `true` gives "Yes", the primary look and `buttonRight`. The view
  // answers true from `buttonRight`, so the pairs must not be crossed.
  for (const bool answer : {false, true}) {
    const TintingButton made =
        AddTintingButton(buttons, answer ? "Yes" : "No", "", answer ? ButtonLook::Primary : ButtonLook::Secondary,
                         Centered(kButtonSize));
    made.button.GetNode().Add<LayoutElement>(LayoutWish{.flexible = 1});
    (answer ? view.buttonRight : view.buttonLeft) = made.button;
    (answer ? view.TextBtnRight : view.TextBtnLeft) = made.label;
  }
  // Each button gets an animator of its own for its tint, apart from the one that shows and hides
  // the view. The loop above must have set both buttons, which are dereferenced here.
  const auto left = animbind::AddAnimator<animbind::PopupModalBtnLeft>(view.buttonLeft->GetNode());
  const auto right = animbind::AddAnimator<animbind::PopupModalBtnRight>(view.buttonRight->GetNode());
  AnimateButton(*view.buttonLeft->button, *left.receiver->animator);
  AnimateButton(*view.buttonRight->button, *right.receiver->animator);
  return view;
}

PopupLeftRight& BuildLeftRight(Node& parent) {
  auto [view, receiver] = AddAnimatedPopup<PopupLeftRight, animbind::PopupLeftRightAC>(parent, "PopupLeftRight");
  // This view injects its receiver, where the other two animated ones have a field set. Binding it
  // in a context on the view's own node keeps it out of the scene's bindings, and it must be there
  // before the view resolves it.
  view.GetNode().AddContext().BindInstance(receiver);
  Node& panel = Dialog(view.GetNode(), 580);
  // The heading stays when the title is empty: it keeps the room of the cross.
  Node& heading = panel.AddChild("Heading", Centered({0, 36}));
  // A long title stops 48 short of the right edge, so that it does not run under the cross.
  view.titleText = Label(heading, "Title", "", theme::kTitle, Stretch({.right = 48}), TextAlign::Left);
  view.descText = Paragraph(panel, "Message", "");
  view.subDescText = Paragraph(panel, "Detail", "", theme::kCaption);
  for (const auto& line : {view.descText, view.subDescText}) line->SetAlign(TextAlign::Left);
  Node& buttons = ButtonRow(panel);
  // All three answers are built, whatever the question; the base view's `Fill` can hide those
  // whose text is empty.
  view.btnLeftBtn = AnswerButton(buttons, "No", ButtonLook::Secondary);
  view.btnRightBtn = AnswerButton(buttons, "Yes", ButtonLook::Primary);
  view.btnOkBtn = AnswerButton(buttons, "Ok", ButtonLook::Primary);
  view.btnLeftText = view.btnLeftBtn->label;
  view.btnRightText = view.btnRightBtn->label;
  view.btnOkText = view.btnOkBtn->label;
  view.btnClose = CloseButton(panel);
  // Every answer closes it where its configuration says that a click does.
  for (const auto& button : {view.btnOkBtn, view.btnLeftBtn, view.btnRightBtn, view.btnClose}) {
    button->Clicked().Connect(view, &PopupView::ClickHide);
  }
  return view;
}

}  // namespace

// The view has two halves, `top` with the picture and the message and `bottom` with the buttons,
// so that each can slide in from its own side. The texts stay empty here: the configuration fills
// them, or the owner does when it sets `noPopupConfig`.
PopupModalV2& BuildPopupModalV2(Node& parent, std::string name) {
  Node& node = parent.AddChild(std::move(name));
  auto& view = node.Add<PopupModalV2>();
  node.Add<CanvasGroup>();
  // It stops the taps meant for what lies below, as every popup's does.
  Veil(node);
  Node& panel = DialogPanel(node, 600);
  view.top = node.AddChild("Top");
  // The panel is made under the view and then moved into `top`, the part that slides; left where
  // it was, it would stay still during the slide.
  panel.SetParent(*view.top);
  // Placed after the move, since a placement is relative to the parent. The panel's lower edge is
  // held at -90, so a longer message grows upwards, away from the buttons: their row is centred at
  // -144 and 72 high, so its top is at -108, 18 below the panel.
  panel.SetPlacement(At({0.5f, 0.5f}, {0, -90}, {600, 200}, {0.5f, 0}));
  view.imageMain = Picture(panel, "Picture", "", Centered({96, 96}));
  view.imageMain->GetNode().Add<LayoutElement>(LayoutWish{}, LayoutWish{.preferred = 96}).SetCollapsesWhenEmpty(true);
  view.textMain = Paragraph(panel, "Message", "", kQuestion);

  view.bottom = node.AddChild("Bottom");
  Node& buttons = Row(*view.bottom, "Buttons", Centered({0, -144}, {600, 72}));
  for (const bool answer : {false, true}) {
    // Two containers of 294 take 588 of the row's 600 and leave 12 between them. Hiding a
    // container removes its button together with its frame.
    Node& container = buttons.AddChild(answer ? "Accept" : "Reject", Centered({294, 64}));
    // The refusal stands first in the row, yet its label is `textBtnRight`: in this view
    // `textBtnLeft` is the accept label and `textBtnRight` the reject label, whatever their
    // places.
    auto& button = TextButton(container, answer ? "Yes" : "No", "",
                              answer ? ButtonLook::Primary : ButtonLook::Secondary, Stretch());
    (answer ? view.acceptButton : view.rejectButton) = button;
    (answer ? view.textBtnLeft : view.textBtnRight) = button.label;
    (answer ? view.acceptButtonContainer : view.rejectButtonContainer) = container;
  }
  // The slide moves just the nodes in these two lists, so a part added to the view later must be
  // put in one of them or under `top` or `bottom`.
  view.fromRight = {view.top};
  view.fromLeft = {view.bottom};
  node.SetActive(false);
  return view;
}

PopupManager& BuildPopups(Node& root) {
  using enum TypePopup;
  Node& layer = root.AddChild("Popups");
  layer.Add<Canvas>(kPopupOrder);
  // The views lie beside the manager, so that a cancelled one can finish hiding while the manager rests.
  auto& manager = layer.AddChild("PopupManager").Add<PopupManager>();
  // The build functions can run after this function has returned, so they capture this `Ref` and
  // the function pointer by value, not the locals by reference.
  const Ref<Node> views = layer;
  // The view's type is deduced from the builder's return type, so a builder must be a plain
  // function that takes only the parent.
  const auto built = [views]<class View>(View& (*build)(Node&)) {
    return PopupManager::LateView<View>{.build = [views, build]() -> View& { return build(*views); }};
  };
  manager._popupNotification = built(BuildNotification);
  manager._popupModal = built(BuildModal);
  // `BuildPopupModalV2` also takes a name, so a lambda supplies it. The unary plus turns that
  // lambda into a function pointer, without which `View` could not be deduced.
  manager.popupModalV2 =
      built(+[](Node& parent) -> PopupModalV2& { return BuildPopupModalV2(parent, "PopupModalV2"); });
  manager.popupLeftRight = built(BuildLeftRight);
  manager.popupSaveEmail = built(BuildPopupSaveEmail);
  manager.popupDropRate = built(BuildPopupDropRate);
  manager.popupPurchaseFrame = built(BuildPopupPurchaseFrame);

  auto& webError = layer.Add<WebserviceErrorPopup>();
  // One configuration serves every web error, so a close handler is added to this same notice.
  webError.config = AddNotice(layer, "POPUP_WEBSERVICE_ERROR_TITLE", "POPUP_WEBSERVICE_ERROR_TEXT", Error);

  root.Context().BindInstance(manager);
  root.Context().BindInstance(manager.popupPurchaseFrame);
  root.Context().BindInstance(webError);
  return manager;
}

}  // namespace zedivi::ui

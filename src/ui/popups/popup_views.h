#pragma once

#include "animbind/popup_left_right_ac.h"
#include "animbind/popup_modal_main.h"
#include "animbind/popup_notification_main.h"
#include "engine/anim/animator.h"
#include "foundation/components/component_disposable.h"
#include "ui/kit.h"
#include "ui/popups/popup_manager.h"

namespace zedivi::ui {

/// What the views share: the configuration, the end of a hide, and an answer that waits for it. Their subscriptions
/// end with them.
class PopupView : public ComponentDisposable, public IPopupBase {
 public:
  void SetPopupConfig(PopupConfig& config) override { popupConfig_ = config; }
  PopupConfig* GetPopupConfig() const override { return popupConfig_.Get(); }
  void Show() override;
  void Hide() override;
  void CleanHideEvent() override { endHidePopup_.RemoveAllListeners(); }
  void SetHideEvent(Lifetime& owner, Action toCallWhenHideOver) override;
  bool IsClosing() const override { return isClosing_; }

  /// Called when the hide's animation ends.
  void HideOver();
  /// Hides it if its configuration says that a click does.
  void ClickHide();
  void OnModalBtnClick(bool answer);

 protected:
  static constexpr char kWrongType[] = "Error trying to open popup modal with incorrect config type: {0}";

  virtual void PlayShow() = 0;
  /// Must end in `HideOver`.
  virtual void PlayHide() = 0;
  /// Takes the configuration if `accepted`; otherwise logs and hides.
  bool Accept(PopupConfig& config, bool accepted, std::string_view complaint = kWrongType);
  /// Hides a label whose text is empty. Only the notification keeps quiet about a missing key.
  void Fill(Text& label, const std::string& text, bool warnMissing = true) const;
  /// Hides a button whose text is empty.
  void Fill(KitButton& button, Text& label, const std::string& text) const;

  Ref<PopupConfig> popupConfig_;

 private:
  Event<> endHidePopup_;
  bool isClosing_ = false;
  /// An answer waits to be given at the end of the hide.
  bool pendingAnswer_ = false;
  bool lastAnswer_ = false;
  /// The configuration that was answered: the next popup may take this view before the hide ends.
  Ref<PopupQuestionConfig> answeredConfig_;
};

/// A view played by an animator, whose hiding clip raises "HideOver".
class AnimatedPopup : public PopupView {
 public:
  /// Called when the showing clip ends; nothing waits for it.
  void ShowOver() {}

 protected:
  virtual void SetShowTrigger() = 0;
  virtual void SetHideTrigger() = 0;
  /// The show's trigger is set and the animator has not taken it yet.
  virtual bool ShowWaits() const = 0;

 private:
  void PlayShow() override { SetShowTrigger(); }
  void PlayHide() override;
};

/// One "ChangeState" trigger alternates between the show and the hide.
template <class Receiver>
class ChangeStatePopup : public AnimatedPopup {
 protected:
  /// The receiver of its graph.
  virtual Receiver& Graph() const = 0;

 private:
  void SetShowTrigger() override { Graph().ChangeStateSet(); }
  void SetHideTrigger() override { Graph().ChangeStateSet(); }
  bool ShowWaits() const override { return Graph().ChangeStateGet(); }
};

/// Errors, notices and receipts: nothing to answer. A tap closes it where its configuration says so.
class PopupNotification final : public ChangeStatePopup<animbind::PopupNotificationMainReceiver> {
 public:
  void SetPopupConfig(PopupConfig& config) override;

  Ref<Graphic> topBackground, bottomBackground;
  Ref<Image> _iconTop;
  Ref<Text> _topText0, _topText1, _topText2;
  /// The lower text, on `bottomBackground`.
  Ref<Text> _bottomText;
  Ref<animbind::PopupNotificationMainReceiver> _animator;

 private:
  animbind::PopupNotificationMainReceiver& Graph() const override { return *_animator; }
};

/// A question with two buttons, which tint while pressed.
class PopupModal final : public ChangeStatePopup<animbind::PopupModalMainReceiver> {
 public:
  void SetPopupConfig(PopupConfig& config) override;

  Ref<Image> ImageLogo;
  Ref<Text> TextMain;
  Ref<Text> TextBtnLeft, TextBtnRight;
  /// Answer true and false.
  Ref<BaseButtonColor> buttonRight, buttonLeft;
  Ref<animbind::PopupModalMainReceiver> animator;

 private:
  /// Wires the buttons, once they are set: each answers, then hides it where its configuration says so.
  void MyInitialize() override;
  animbind::PopupModalMainReceiver& Graph() const override { return *animator; }
};

/// A title, two lines, up to three buttons and a cross. Its buttons only answer: the scene wires the clicks that
/// hide it.
class PopupLeftRight final : public AnimatedPopup {
 public:
  void SetPopupConfig(PopupConfig& config) override;

  Ref<Text> titleText, descText, subDescText;
  Ref<Text> btnLeftText, btnRightText, btnOkText;
  Ref<KitButton> btnOkBtn, btnLeftBtn, btnRightBtn, btnClose;
  /// Its graph's "Show" and "Hide", from its own context.
  Inject<animbind::PopupLeftRightACReceiver> popupLeftRightAcReceiver;

 private:
  /// Wires the buttons, once they are set.
  void MyInitialize() override;
  void SetShowTrigger() override { popupLeftRightAcReceiver->ShowSet(); }
  void SetHideTrigger() override { popupLeftRightAcReceiver->HideSet(); }
  bool ShowWaits() const override { return popupLeftRightAcReceiver->ShowGet(); }
};

/// A view whose parts slide in from the two sides, and back out, while its veil, if it has one, fades.
class SlidingPopup : public PopupView {
 public:
  /// Each is as wide as the view.
  std::vector<Ref<Node>> fromRight, fromLeft;
  Ref<Graphic> veil;

 protected:
  Tween SlideIn();

 private:
  void PlayShow() override { SlideIn(); }
  void PlayHide() override;
  Tween Slide(float away);
};

/// A picture and a text that slide in from one side, and the buttons from the other.
class PopupModalV2 final : public SlidingPopup {
 public:
  void SetPopupConfig(PopupConfig& config) override;
  void Answer(bool answer);

  Ref<Image> imageMain;
  Ref<Text> textMain;
  /// The labels of the accept and of the reject button.
  Ref<Text> textBtnLeft, textBtnRight;
  Ref<KitButton> acceptButton, rejectButton;
  /// The buttons' frames; the refusal's is hidden for a notice.
  Ref<Node> acceptButtonContainer, rejectButtonContainer;
  Ref<Node> top, bottom;
  /// For a panel outside the manager, whose owner sets the texts and wires the buttons.
  bool noPopupConfig = false;

 private:
  void OnStart() override;
};

/// A view whose panel grows from nothing and shrinks back, while its veil fades.
class ScalingPopup : public PopupView {
 public:
  Ref<Node> root;
  Ref<Graphic> veil;

 protected:
  Tween ScaleIn();

 private:
  void PlayHide() override;
};

/// Also for a screen that shows one itself, outside the manager. Hidden at first.
PopupModalV2& BuildPopupModalV2(Node& parent, std::string name);

}  // namespace zedivi::ui

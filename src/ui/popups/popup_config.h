#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/event.h"

namespace zedivi::ui {

enum class TypePopup : int32_t {
  Error = 0,
  Notification = 1,
  Transaction = 2,
  Modal = 3,
  LeftRight = 4,
  ForgottenType = 5,
  ModalV2 = 6,
  NotificationV2 = 7,
  SaveEmail = 8,
  ShopPromotion = 9,
  WheelPremiumDropRate = 10,
  RequestPurchaseFrame = 11,
};

/// Its name, or its number if it has none.
std::string NameOf(TypePopup type);

/// Describes one popup, and is its identity: the manager compares configurations by address. Each text is a
/// localization key or a ready text.
struct PopupConfig : Lifetime {
  using PopupConfigEvent = Event<PopupConfig&>;
  using Replacements = std::vector<std::pair<std::string, std::string>>;

  /// What it is made with, and keeps.
  struct Made {
    Color colorTop = kWhite;
    Color colorBottom = kWhite;
    Vec2 sizeImage{96, 96};
    /// It closes by itself after this long, if above zero.
    Seconds timeBeforeClose{};
    TypePopup type = TypePopup::Notification;
    /// A request to show it while it is showing or waiting is dropped.
    bool isUnique = true;
  };

  PopupConfig() = default;
  explicit PopupConfig(Made made) : made_(made) {}

  TypePopup PopupType() const { return made_.type; }
  Vec2 SizeImage() const { return made_.sizeImage; }
  Color ColorTop() const { return made_.colorTop; }
  Color ColorBottom() const { return made_.colorBottom; }
  Seconds TimeBeforeClose() const { return made_.timeBeforeClose; }
  bool IsUnique() const { return made_.isUnique; }

  /// With `clean`, the listener replaces the earlier ones. It is given the configuration, if it takes one.
  template <class Owner, class Call>
  void AddOnCloseFunction(Owner& owner, Call call, bool clean) {
    if (clean) RemoveCloseFunction();
    onClose.AddListener(owner, std::move(call));
  }
  void RemoveCloseFunction() { onClose.RemoveAllListeners(); }
  void CallOnCloseEvent() { onClose.Invoke(*this); }
  void AddOnBackFunction(Lifetime& owner, Action call, bool clean);
  void RemoveBackFunction() { onBack.RemoveAllListeners(); }
  void CallOnBackEvent() const { onBack.Invoke(); }
  const Replacements& GetKeyValueToReplace() const { return keyValueToReplace_; }
  void SetKeyValueToReplace(Replacements keyValueList) { keyValueToReplace_ = std::move(keyValueList); }

  /// One of its texts as the player reads it, its placeholders replaced. A missing key is shown as itself and warned
  /// of, unless `warnMissing` is false.
  std::string Shown(const std::string& text, bool warnMissing = true) const;

 private:
  Made made_;

 public:
  /// When it last began to show.
  Seconds StartTime{};
  Sprite ImgPopup;
  std::string UpText0;
  std::string UpText1;
  std::string UpText2;
  std::string BottomText;
  bool HideOnclick = true;

 private:
  /// Each key is replaced by its value in every text shown, pair by pair.
  Replacements keyValueToReplace_;

 public:
  /// Once it has gone, unless it was cancelled.
  PopupConfigEvent onClose;
  Event<> onBack;
};

/// A popup that asks something. Without `HideOnclick`, an answer comes at the click and again once it has gone.
struct PopupQuestionConfig : PopupConfig {
  using AnswerEvent = Event<bool>;
  using PopupConfig::PopupConfig;

  /// Replaces the earlier listener: a callable, or a method of the owner.
  template <class Owner, class Listener>
  void AddOnAnswer(Owner& owner, Listener callback) {
    RemoveOnAnswer();
    onAnswer.AddListener(owner, std::move(callback));
  }
  void RemoveOnAnswer() { onAnswer.RemoveAllListeners(); }
  /// Removes that one listener, a method of its owner.
  template <class Method>
  void RemoveOnAnswer(const Lifetime& owner, Method callback) {
    onAnswer.RemoveListener(owner, callback);
  }
  void OnAnswer(bool answer) const { onAnswer.Invoke(answer); }

  AnswerEvent onAnswer;
};

/// In a modal popup the left button answers false; in the sliding one, true.
struct PopupModalConfig : PopupQuestionConfig {
  using PopupQuestionConfig::PopupQuestionConfig;

  std::string BtnLeftText;
  std::string BtnRightText;
};

/// A button whose text is empty is hidden.
struct PopupLeftRightConfig : PopupQuestionConfig {
  using PopupQuestionConfig::PopupQuestionConfig;

  bool CloseButton = false;
  std::string BtnNoText;
  std::string BtnYesText;
  std::string BtnOkText;
};

}  // namespace zedivi::ui

namespace zedivi::inline engine {
class Node;
}

namespace zedivi::ui {

// Configurations of the usual kinds, which live as long as the node that they are given.

/// A title and a message, which a tap closes.
PopupConfig& AddNotice(Node& owner, std::string title, std::string message, PopupConfig::Made made = {});
PopupConfig& AddNotice(Node& owner, std::string title, std::string message, TypePopup type);
PopupModalConfig& AddQuestion(Node& owner, std::string question, std::string no, std::string yes,
                              PopupConfig::Made made = {.type = TypePopup::Modal});
PopupModalConfig& AddQuestion(Node& owner, std::string question, std::string no, std::string yes, TypePopup type);
/// With a title and a cross.
PopupLeftRightConfig& AddChoice(Node& owner, std::string title, std::string message, std::string no, std::string yes);

}  // namespace zedivi::ui

/*
 * Creates popup configurations inside components of a caller's node and fills in their texts. The
 * node owns the configuration, so the returned reference, which also serves as the popup's
 * identity, must not be used after the node is gone. When a text is to be shown, it is first
 * looked up as a localization key and then has its placeholders replaced.
 */
#include "ui/popups/popup_config.h"

#include "engine/scene/node.h"
#include "foundation/localization/localization_manager.h"

namespace zedivi::ui {
namespace {

// Wraps a configuration as a component, which ties its lifetime to the node. Each Add makes
// another one with an address of its own.
template <class Config>
struct ConfigHolder final : Component {
  explicit ConfigHolder(PopupConfig::Made made) : config(made) {}

  Config config;
};

}  // namespace

std::string NameOf(TypePopup type) {
  // Indexed by the enumerator's value, so the order must match TypePopup. Value 6 gives "ModalV2";
  // 12, past the end, gives "12".
  static constexpr const char* kNames[] = {"Error",
                                           "Notification",
                                           "Transaction",
                                           "Modal",
                                           "LeftRight",
                                           "ForgottenType",
                                           "ModalV2",
                                           "NotificationV2",
                                           "SaveEmail",
                                           "ShopPromotion",
                                           "WheelPremiumDropRate",
                                           "RequestPurchaseFrame"};
  const int number = static_cast<int>(type);
  return number >= 0 && number < std::ssize(kNames) ? kNames[number] : std::to_string(number);
}

void PopupConfig::AddOnBackFunction(Lifetime& owner, Action call, bool clean) {
  if (clean) RemoveBackFunction();
  onBack.AddListener(owner, std::move(call));
}

std::string PopupConfig::Shown(const std::string& text, bool warnMissing) const {
  // Without a fallback a missing key, the empty one too, is shown as itself and warned of.
  std::string shown = LocalizationManager::Instance().Get(text, warnMissing ? "" : text);
  for (const auto& [key, value] : GetKeyValueToReplace()) {
    // The search resumes behind the inserted value, so a value that contains its own key is not
    // expanded again: "{n}" replaced by "<{n}>" ends after one pass. An empty key is skipped, as
    // it would match at every position. Later pairs do see what earlier ones inserted.
    for (size_t at = 0; !key.empty() && (at = shown.find(key, at)) != shown.npos; at += value.size()) {
      shown.replace(at, key.size(), value);
    }
  }
  return shown;
}

PopupConfig& AddNotice(Node& owner, std::string title, std::string message, TypePopup type) {
  return AddNotice(owner, std::move(title), std::move(message), {.type = type});
}

PopupConfig& AddNotice(Node& owner, std::string title, std::string message, PopupConfig::Made made) {
  auto& config = owner.Add<ConfigHolder<PopupConfig>>(made).config;
  config.UpText0 = std::move(title);
  config.UpText1 = std::move(message);
  return config;
}

PopupModalConfig& AddQuestion(Node& owner, std::string question, std::string no, std::string yes, TypePopup type) {
  return AddQuestion(owner, std::move(question), std::move(no), std::move(yes), {.type = type});
}

PopupModalConfig& AddQuestion(Node& owner, std::string question, std::string no, std::string yes,
                              PopupConfig::Made made) {
  auto& config = owner.Add<ConfigHolder<PopupModalConfig>>(made).config;
  config.UpText0 = std::move(question);
  // In this kind the left button answers true, so the texts trade places to stay with their
  // answers: "No" and "Yes" go left and right in Modal, but right and left here.
  if (made.type == TypePopup::ModalV2) std::swap(no, yes);
  config.BtnLeftText = std::move(no);
  config.BtnRightText = std::move(yes);
  return config;
}

// `BtnOkText` stays empty, which hides that button and leaves the two answers and the cross.
PopupLeftRightConfig& AddChoice(Node& owner, std::string title, std::string message, std::string no, std::string yes) {
  auto& config = owner.Add<ConfigHolder<PopupLeftRightConfig>>(PopupConfig::Made{.type = TypePopup::LeftRight}).config;
  config.UpText0 = std::move(title);
  config.UpText1 = std::move(message);
  config.BtnNoText = std::move(no);
  config.BtnYesText = std::move(yes);
  config.CloseButton = true;
  return config;
}

}  // namespace zedivi::ui

#pragma once

#include <string>

#include "engine/io/regex.h"
#include "ui/popups/popup_views.h"
#include "web/web_callback.h"

namespace zedivi::inline engine {
class TextField;
}
namespace zedivi::ui {

/// Whether the server kept the address.
struct SaveAnswer {
  bool saved = false;

  void Fields(auto& field) { field("s", saved); }
};

/// The web call that keeps the player's e-mail address. It hands on the finished request, which the popup reads,
/// showing its own error for an answer that does not read.
struct ISaveUserEmailService {
  virtual ~ISaveUserEmailService() = default;
  virtual void SaveUserEmail(const std::string& email, web::RequestCallback callback) = 0;
};

/// Asks for an e-mail address, stores it on the server, and has the outcome shown as the next popup.
class PopupSaveEmail final : public SlidingPopup {
 public:
  /// Heard only while it waits for the player: not as it slides, nor during the call.
  void Hide() override { hide_.Invoke(); }

  Ref<Node> error;
  /// The prompt, the accept button's label, the input's placeholder and the error message.
  Ref<Text> topText, acceptText, emailPlaceHolderText, errorText;
  Ref<KitButton> acceptButton, notNowButton;
  Ref<TextField> emailInputField;
  /// An outcome that has no popup shows nothing.
  Ref<PopupConfig> errorServicePopup, errorGeneric, success;

 private:
  void PlayShow() override;
  Task<> Live();
  Task<Ref<PopupConfig>> Send(std::string email);
  /// The call's callback: publishes the popup that the answer chooses.
  void AnswerEmail(const web::HttpExchange& request);

  InjectOptional<ISaveUserEmailService> webservice_;
  Inject<IPopupManager> popupManager_;
  Event<> hide_;
  /// The popup that the call's answer chose.
  Event<Ref<PopupConfig>> popupToOpenAnswer_;
  /// What an address looks like.
  const Regex emailCheck_{R"((.+)@(.+)\.(.+))"};
};

PopupSaveEmail& BuildPopupSaveEmail(Node& parent);

}  // namespace zedivi::ui

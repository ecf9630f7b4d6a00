/*
 * Collects an e-mail address, has it stored through a web service and passes the outcome on as
 * another popup. `PlayShow` resets the fields and starts `Live`, a loop that waits for a way out
 * or an address. `Send` turns the callback-style call into a task through the `popupToOpenAnswer_`
 * event, which `AnswerEmail` raises.
 */
#include "ui/popups/popup_save_email.h"

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/io/json_record.h"
#include "foundation/localization/localized_components.h"
#include "ui/widgets/input_field.h"
#include "web/reading.h"
#include "web/transport/http_exchange.h"

namespace zedivi::ui {
void PopupSaveEmail::PlayShow() {
  topText->SetText(Localize("POPUP_SAVE_EMAIL_TEXT"));
  acceptText->SetText(Localize("POPUP_SAVE_EMAIL_ACCEPT"));
  emailPlaceHolderText->SetText(Localize("POPUP_SAVE_EMAIL_PLACEHOLDER"));
  emailInputField->SetText("");
  error->SetActive(false);
  StartRoutine(Live());
}

Task<> PopupSaveEmail::Live() {
  co_await SlideIn().Wait();
  constexpr int kWaysOut = 2;
  // The order of the arguments matters: hide is 0 and "not now" 1, both below `kWaysOut`, so they
  // end the loop. Accept is 2 and submit 3, and both go on to the check.
  while (co_await WhenAny(hide_.NextAsync(), notNowButton->Clicked().NextAsync(), acceptButton->OnClickAsync({}),
                          emailInputField->onSubmit.NextAsync()) >= kWaysOut) {
    if (emailCheck_.IsMatch(emailInputField->GetText())) {
      // This popup still holds the manager's slot, so the outcome joins the list and shows after
      // the slide-out. A null outcome is skipped.
      if (const auto outcome = co_await Send(emailInputField->GetText())) popupManager_->ShowPopup(*outcome);
      break;
    }
    errorText->SetText(Localize("POPUP_SAVE_EMAIL_ERROR_EMAIL"));
    error->SetActive(true);
  }
  // Calls the base directly, because this class's own `Hide` only raises `hide_`, which nobody
  // awaits once the loop has ended.
  PopupView::Hide();
}

Task<Ref<PopupConfig>> PopupSaveEmail::Send(std::string email) {
  // The service is an optional injection; without it the player gets the generic error and no call
  // is made.
  if (!webservice_) return TaskFromResult(errorGeneric);
  // Starts listening before the call, so that an answer given during `SaveUserEmail` itself is not
  // missed.
  auto answer = popupToOpenAnswer_.NextAsync();
  webservice_->SaveUserEmail(email, {*this, &PopupSaveEmail::AnswerEmail});
  return answer;
}

void PopupSaveEmail::AnswerEmail(const web::HttpExchange& request) {
  const auto answer = web::ReadAnswer<SaveAnswer>(request);
  if (!answer.text.empty()) LogDebug("#SaveEmail# - {}", answer.text);
  // An answer that does not read gives the generic error. One that reads gives `success` if
  // `saved` is true and the service's error if not.
  if (!answer.record) {
    popupToOpenAnswer_.Invoke(errorGeneric);
    return;
  }
  popupToOpenAnswer_.Invoke(answer.record->saved ? success : errorServicePopup);
}

PopupSaveEmail& BuildPopupSaveEmail(Node& parent) {
  Node& node = parent.AddChild("PopupSaveEmail");
  auto& view = node.Add<PopupSaveEmail>();
  node.Add<CanvasGroup>();
  view.veil = Veil(node);
  Node& panel = DialogPanel(node, 600);

  Node& top = node.AddChild("Top");
  // The dialog panel was made under the view's node; moved under "Top", it slides with that part.
  panel.SetParent(top);
  panel.SetPlacement(At({0.5f, 0.5f}, {0, -40}, {600, 200}, {0.5f, 0}));
  Icon(panel, icons::kMail, Centered({56, 56}), theme::kGold).SetFontSize(56);
  view.topText = Paragraph(panel, "Message", "", theme::kName);
  view.emailInputField =
      BuildInputField(panel, "Email", "", Centered({0, theme::kTouchTarget}), icons::kEdit).InputField();
  view.emailPlaceHolderText = view.emailInputField->Placeholder();

  view.error = node.AddChild("Error");
  Node& warning =
      Decoration(*view.error, "Line", {kFullyRound, theme::kRubyFill}, Centered({0, -40}, {480, 36})).GetNode();
  view.errorText = Label(warning, "Text", "", theme::kSmallName, Stretch({12, 0, 12, 0}));

  Node& bottom = node.AddChild("Bottom");
  view.acceptButton = TextButton(bottom, "Accept", "", ButtonLook::Primary, Centered({153, -104}, {294, 64}));
  view.acceptText = view.acceptButton->label;

  Node& notNow = node.AddChild("Decline");
  auto& decline = TextButton(notNow, "NotNow", "", ButtonLook::Secondary, Centered({-153, -104}, {294, 64}));
  decline.label->GetNode().Add<TextLocalizationScript>("POPUP_SAVE_EMAIL_NOT_NOW");
  view.notNowButton = decline;

  // The accept button and the error line come from the left, the dialog and the "not now" button
  // from the right. A part in neither list would not slide.
  view.fromRight = {top, notNow};
  view.fromLeft = {bottom, view.error};
  view.success = AddNotice(node, "POPUP_SAVE_EMAIL_SUCCESS_TITLE", "POPUP_SAVE_EMAIL_SUCCESS_TEXT");
  view.errorServicePopup =
      AddNotice(node, "POPUP_SAVE_EMAIL_FAILED_TITLE", "POPUP_SAVE_EMAIL_REFUSED_TEXT", TypePopup::Error);
  view.errorGeneric =
      AddNotice(node, "POPUP_SAVE_EMAIL_FAILED_TITLE", "POPUP_SAVE_EMAIL_FAILED_TEXT", TypePopup::Error);
  node.SetActive(false);
  return view;
}

}  // namespace zedivi::ui

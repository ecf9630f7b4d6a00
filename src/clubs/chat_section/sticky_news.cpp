#include "clubs/chat_section/sticky_news.h"

#include "clubs/chat_section/chat_times.h"
#include "clubs/records/my_club.h"
#include "engine/io/text.h"
#include "foundation/streams/bindings.h"

namespace zedivi::clubs::chat_section {

void StickyNewsBubbleController::InitializeController() {
  const auto show = [this](bool shown) {
    bubble_->SetActive(shown);
    fake_->SetActive(shown);
  };
  rx::Merge(deleted_->MapTo(false), left_->MapTo(false)).Subscribe(*this, show);
  updated_->Subscribe(*this, [this, show](const chat::StickyNewsUpdated& news) {
    show(true);
    label_->SetText(news.Content);
  });
}

void StickyNewsButtonsVisibilityController::InitializeController() {
  role_->Subscribe(*this, [this](Role role) {
    const bool staff = role == Role::President || role == Role::Assistant;
    for (Node* node : {&*submit_, &*separator_, &*delete_, &field_->GetNode()}) node->SetActive(staff);
  });
}

std::string StickyNewsToSend(std::string_view text, int minimum, int maximum) {
  std::string cut = CutToLength(text, maximum);
  if (static_cast<int>(Utf16Length(cut)) < minimum) return {};
  return cut;
}

void StickyNewsSubmitSenderController::InitializeController() {
  field_->OnValidate.Subscribe(*this, [this](const std::string& text) {
    if (text.empty()) return;
    const std::string news = StickyNewsToSend(text, minimum_->MinimumStickyNewsLength().Value(),
                                              maximum_->MaximumStickyNewsLength().Value());
    if (!news.empty()) service_->UpdateStickyNews(news, {});
    field_->InputField().SetText("");
  });
}

void WantToShowDeleteStickyNewsConfirmationPopupController::InitializeController() {
  wishes_->Subscribe(*this, [this](Unit) {
    if (!std::exchange(asking_, true)) Ask(Token()).Forget(*this);
  });
}

Task<> WantToShowDeleteStickyNewsConfirmationPopupController::Ask(CancellationToken token) {
  const ui::PopupAnswer answer = co_await popups_->Ask(*popup_, token);
  asking_ = false;
  BoolEvent.Invoke(answer == ui::PopupAnswer::Yes);
}

void StickyNewsDeleteSenderController::InitializeController() {
  wishes_->Subscribe(*this, [this](Unit) { service_->DeleteStickyNews({}); });
}

void InstallStickyNews(Container& context) {
  BindController<WantToShowDeleteStickyNewsConfirmationPopupController>(context);
  BindStream<WantToShowDeleteStickyNewsConfirmationPopupStream>(context);
  BindStream<UserAcceptedOnDeleteStickyConfirmationPopupStream>(context);
  BindStream<WantToDeleteStickyNewStream>(context);
  BindController<StickyNewsBubbleController>(context);
  BindController<StickyNewsButtonsVisibilityController>(context);
  BindController<StickyNewsSubmitSenderController>(context);
  BindController<StickyNewsDeleteSenderController>(context);
}

}  // namespace zedivi::clubs::chat_section

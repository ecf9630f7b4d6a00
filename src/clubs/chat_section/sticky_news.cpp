#include "clubs/chat_section/sticky_news.h"

#include "clubs/chat_section/chat_times.h"
#include "clubs/records/my_club.h"
#include "engine/io/text.h"
#include "foundation/streams/bindings.h"

namespace zedivi::clubs::chat_section {

Observable<std::optional<std::string>> StickyNewsShownStream::Describe() {
  using Shown = std::optional<std::string>;
  return rx::Merge(deleted_->Map([](const chat::StickyNewsDeleted&) { return Shown(); }),
                   left_->Map([](Unit) { return Shown(); }),
                   updated_->Map([](const chat::StickyNewsUpdated& news) { return Shown(news.Content); }));
}

void StickyNewsBubbleController::InitializeController() {
  shown_->Subscribe(*this, [this](const std::optional<std::string>& news) {
    bubble_->SetActive(news.has_value());
    fake_->SetActive(news.has_value());
    if (news) label_->SetText(*news);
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
  field_->OnValidate().Subscribe(*this, [this](const std::string& text) {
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

Observable<Unit> WantToShowDeleteStickyNewsConfirmationPopupStream::Describe() {
  auto clicks = std::make_shared<Subject<Unit>>();
  button_->Use(*this, [this, clicks](ui::IBaseButton& button) {
    button.OnClickAsObservable().Subscribe(*this, [clicks](Unit) { clicks->OnNext(); });
  });
  return clicks->AsObservable();
}

void BindStickyNewsLateViews(Container& scene) { scene.Bind<Late<ui::IBaseButton>>().WithId(kStickyNewsDeleteButton); }

}  // namespace zedivi::clubs::chat_section

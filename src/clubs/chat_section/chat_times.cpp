#include "clubs/chat_section/chat_times.h"

#include <algorithm>
#include <optional>

#include "engine/io/text.h"
#include "foundation/localization/localize.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/panel_streams.h"

namespace zedivi::clubs::chat_section {
namespace {

int64_t Newest(const TimeList& times) { return std::ranges::max(*times); }

}  // namespace

Observable<TimeList> ChatAllTimesStream::Describe() {
  return messages_->Map([this](const chat::ChatMessage& message) -> TimeList {
    times_->push_back(message.Timestamp);
    return times_;
  });
}

Observable<int64_t> ChatLastTimeSeeStream::Describe() {
  using animbind::ClubsMainAnimatorDispatcher;
  using animbind::MyClubAnimatorDispatcher;
  const Observable<TimeList> times = times_->AsObservable();
  const Observable<Unit> closings =
      LateEvent(*this, *panel_, &MyClubAnimatorDispatcher::OnSectionsChatOpenedExit)
          .Merge(LateEvent(*this, *screen_, &ClubsMainAnimatorDispatcher::OnSectionsMyClubOpenedExit));
  // The list replays its latest value, so each opening starts with the newest time of that moment. A chat opened
  // before its first line still follows the lines that come while it is open: they are read as they show, the
  // player's own included.
  return LateEvent(*this, *panel_, &MyClubAnimatorDispatcher::OnSectionsChatOpenedEnter)
      .SwitchMap([times, closings](Unit) { return times.TakeUntil(closings).Map(&Newest); });
}

void InsertNewMessagesSeparatorStream::MyInitialize() {
  openings_ = LateEvent(*this, *panel_, &animbind::MyClubAnimatorDispatcher::OnSectionsChatOpenedEnter);
}

int UnreadAfter(const std::vector<int64_t>& times, int64_t reference) {
  return static_cast<int>(std::ranges::count_if(times, [reference](int64_t time) { return time > reference; }));
}

Observable<int> ChatNbUnreadStream::Describe() {
  return times_
      ->CombineLatest(*reference_,
                      [](const TimeList& times, int64_t reference) { return UnreadAfter(*times, reference); })
      .StartWith(0);
}

Observable<int64_t> InsertNewMessagesSeparatorStream::Describe() {
  // The opening is heard before the newest seen time moves the reference: the lobby's badges may start the seen time
  // before this stream starts, but not before the scene has injected it.
  struct Step {
    std::optional<int64_t> reference;
    bool opening = false;
  };
  const Observable<Step> openings = openings_.MapTo(Step{.opening = true});
  const Observable<Step> references = reference_->Map([](int64_t time) { return Step{.reference = time}; });
  return openings.Merge(references)
      .Scan(Step{},
            [](Step state, const Step& step) {
              if (step.opening) return Step{state.reference, true};
              return Step{step.reference, false};
            })
      .Filter([](const Step& state) { return state.opening && state.reference.has_value(); })
      .Map([](const Step& state) { return *state.reference; });
}

std::string CutToLength(std::string_view text, int maximum) {
  return Utf16Prefix(text, static_cast<size_t>(std::max(maximum, 0)));
}

Observable<std::string> ClientGroupMessageToSendStream::Describe() {
  // The field comes with the chat's section; the lengths are heard from the start.
  auto validated = std::make_shared<Subject<std::string>>();
  field_->Use(*this, [this, validated](ui::InputFieldManager& field) {
    field.OnValidate().Subscribe(*this, [validated](const std::string& text) { validated->OnNext(text); });
  });
  return validated->AsObservable().WithLatestFrom(*maximum_, &CutToLength);
}

void ClubsChatBadgeController::InitializeController() {
  unread_->Subscribe(*this, [this](int count) {
    root_->Use(*this, [count](Node& root) { root.SetActive(count > 0); });
    count_->Use(*this, [text = count > 99 ? "99" : LocalizeNumber(count)](Text& label) { label.SetText(text); });
  });
  const auto write = [this](int64_t time) {
    preferences_->UpdatePreferences({{chat::kLastReadChatMessageTimestamp, std::to_string(time)}});
  };
  Observable<int64_t> seen = seen_->AsObservable();
  separator_->SwitchMap([seen](int64_t reference) { return seen.StartWith(reference); }).Subscribe(*this, write);
}

void ClubChatInputFieldsController::InitializeController() {
  for (Late<ui::InputFieldManager>* field : {&*message_, &*sticky_}) {
    field->Use(*this, [this](ui::InputFieldManager& manager) {
      // Each listener of an edit's end gets its own copy of the text, so emptying the field here changes none of them.
      manager.InputField().onEndEdit.Connect(*this, [&manager](const std::string&) {
        manager.InputField().SetText("");
        manager.InputField().Placeholder().GetNode().SetActive(true);
      });
    });
  }
}

void BindChatLateViews(Container& scene) {
  scene.Bind<Late<Node>>().WithId(kNewChatMessagesRoot);
  scene.Bind<Late<Text>>().WithId(kNewChatMessagesCount);
  scene.Bind<Late<ui::InputFieldManager>>().WithId(kMessageSubmitInputFieldManager);
  scene.Bind<Late<ui::InputFieldManager>>().WithId(kStickyNewsSubmitInputFieldManager);
}

}  // namespace zedivi::clubs::chat_section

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
  auto& panel = *panel_;
  auto& screen = *screen_;
  const Observable<TimeList> times = times_->AsObservable();
  const Observable<Unit> closings =
      panel.OnSectionsChatOpenedExit.Observe().Merge(screen.OnSectionsMyClubOpenedExit.Observe());
  // The list replays its latest value, so each opening starts with the newest time of that moment. A chat opened
  // before its first line still follows the lines that come while it is open: they are read as they show, the
  // player's own included.
  return panel.OnSectionsChatOpenedEnter.Observe().SwitchMap(
      [times, closings](Unit) { return times.TakeUntil(closings).Map(&Newest); });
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
  // The opening is heard before the reference is subscribed, hence before the opening moves it to the newest time.
  struct Step {
    std::optional<int64_t> reference;
    bool opening = false;
  };
  const Observable<Step> openings = panel_->OnSectionsChatOpenedEnter.Observe().MapTo(Step{.opening = true});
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
  return field_->OnValidate().WithLatestFrom(*maximum_, &CutToLength);
}

void ClubsChatBadgeController::InitializeController() {
  unread_->Subscribe(*this, [this](int count) {
    root_->SetActive(count > 0);
    count_->SetText(count > 99 ? "99" : LocalizeNumber(count));
  });
  const auto write = [this](int64_t time) {
    preferences_->UpdatePreferences({{chat::kLastReadChatMessageTimestamp, std::to_string(time)}});
  };
  Observable<int64_t> seen = seen_->AsObservable();
  separator_->SwitchMap([seen](int64_t reference) { return seen.StartWith(reference); }).Subscribe(*this, write);
}

void ClubChatInputFieldsController::InitializeController() {
  for (ui::InputFieldManager* manager : {&*message_, &*sticky_}) {
    // Each listener of an edit's end gets its own copy of the text, so emptying the field here changes none of them.
    manager->InputField().onEndEdit.Connect(*this, [manager](const std::string&) {
      manager->InputField().SetText("");
      manager->InputField().Placeholder().GetNode().SetActive(true);
    });
  }
}

void ChatTimesInstaller::InstallBindings(Container& context) {
  BindStream<ChatAllTimesStream>(context);
  AddOutlet<IChatLastTimeSeeStream>(context);
  BindStream<ChatReferenceTimeStream>(context);
  BindStream<ChatNbUnreadStream>(context);
}

void ChatTimesOnScreenInstaller::InstallBindings(Container& context) {
  // Before the newest seen time, so that it hears each opening before the reference moves.
  BindStream<InsertNewMessagesSeparatorStream>(context);
  BindStream<ChatLastTimeSeeStream>(context);
  FeedOutlet<IChatLastTimeSeeStream>(context);
  BindController<ClubsChatBadgeController>(context);
}

}  // namespace zedivi::clubs::chat_section

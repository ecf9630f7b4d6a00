/*
 * Turns the wishes to search into web requests and decides which results are shown. Wishes by
 * date, friend and name pass a cool-down in SearchClubController, which calls the matching service
 * and publishes the answer. ShowSearchClubsResultStream then pairs the same wishes with the
 * published results.
 */
#include "clubs/discovery/search_requests.h"

#include <cmath>

namespace zedivi::clubs::discovery {

// Counts UTF-8 characters, not bytes, so no character is split. With a limit of 1, a two-byte
// letter followed by "a" gives both bytes of the letter. A limit of 0 or less gives an empty name.
std::string CutName(const std::string& name, int maxLength) {
  size_t end = 0;
  for (int count = 0; end < name.size() && count < maxLength; ++count) {
    ++end;
    // Continuation bytes belong to the character before them.
    while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) ++end;
  }
  return name.substr(0, end);
}

// Lets one request through per fixed window counted from start_, not per time since the last one.
// With 2 seconds, calls at 1.0, 2.1 and 3.9 fall in windows 0, 1 and 1, so the third is refused.
bool CoolDownWindows::Pass(Seconds now) {
  // No cool-down lets everything pass, and also keeps the division below from a zero divisor.
  if (coolDown_ <= Seconds(0)) return true;
  const auto window = static_cast<int64_t>(std::floor((now - start_) / coolDown_));
  if (lastWindow_ == window) return false;
  lastWindow_ = window;
  return true;
}

Observable<std::string> WantToSearchByNameStream::Describe() {
  // A configuration without a longest name (0) cuts nothing, rather than sending every name empty.
  const Property<int>& maxLength = maximumClubNameLength_->MaximumClubNameLength();
  return LateStream<std::string>(
             *this, [](ui::InputFieldManager& field) { return field.OnValidate().AsObservable(); }, *field_)
      .Filter([](const std::string& text) { return !text.empty(); })
      .Map([&maxLength](const std::string& text) {
        // The limit is read at each name, so a configuration that comes later still counts.
        return maxLength.Value() > 0 ? CutName(text, maxLength.Value()) : text;
      });
}

Observable<std::optional<SearchClubResult>> ShowSearchClubsResultStream::Describe() {
  using Shown = std::optional<SearchClubResult>;
  const auto ofKind = [this](SearchResultType kind) {
    return results_->Filter([kind](const Shown& result) { return result && result->SearchType == kind; });
  };
  // A wish raised again re-emits the last result of its kind at once, even when the cool-down
  // holds back a new request.
  const auto pair = [](const auto& wishes, const Observable<Shown>& results) {
    return wishes.CombineLatest(results, [](const auto&, const Shown& result) { return result; });
  };
  // The default pair takes results of any kind and absent ones too, so readers must test the
  // optional.
  return rx::Merge<Shown>({pair(byDate_->AsObservable(), ofKind(SearchResultType::MostRecentResultType)),
                           pair(byFriend_->AsObservable(), ofKind(SearchResultType::FriendResultType)),
                           pair(byName_->AsObservable(), ofKind(SearchResultType::NameResultType)),
                           pair(default_->AsObservable(), results_->AsObservable())});
}

void SearchClubController::InitializeController() {
  const Observable<Seconds> intervals = *intervals_;
  WithinCoolDown<Unit>(*byDate_, intervals).Subscribe(*this, [this](Unit) {
    ChooseRequestFromType(SearchResultType::MostRecentResultType);
  });
  WithinCoolDown<Unit>(*byFriend_, intervals).Subscribe(*this, [this](Unit) {
    ChooseRequestFromType(SearchResultType::FriendResultType);
  });
  WithinCoolDown<std::string>(*byName_, intervals).Subscribe(*this, [this](const std::string& name) {
    SearchClubTask(byNameService_->SearchClubByName(name, Token())).Forget(*this);
  });
  // Only the first default wish sends a request.
  default_->First().Subscribe(*this, [this](Unit) { ChooseRequestFromType(SearchResultType::None); });
}

void SearchClubController::ChooseRequestFromType(SearchResultType kind) {
  switch (kind) {
    case SearchResultType::MostRecentResultType:
      SearchClubTask(byDateService_->SearchClubByCreationDate(Token())).Forget(*this);
      break;
    case SearchResultType::FriendResultType:
      SearchClubTask(byFriendService_->SearchClubByFriend(Token())).Forget(*this);
      break;
    // A search by name needs its text and so does not come through here.
    default: SearchClubTask(defaultSearch_->GetDefaultSearchClubService(Token())).Forget(*this); break;
  }
}

Task<> SearchClubController::SearchClubTask(Task<Result<SearchClubResult>> call) {
  // The request has left already: it went out when the service was called.
  sent_->SetNewSearchWebRequest();
  Result<SearchClubResult> result = co_await std::move(call);
  result.LogIfException();
  // A failure is published as an absent result, not skipped.
  results_->SetSearchClubResult(result.IsOk() ? std::optional(result.Value()) : std::nullopt);
}

}  // namespace zedivi::clubs::discovery

/*
 * Implements the longer methods of three profile streams: one asks for a profile screen, one tells
 * whether any profile is open, and one sends the achievement request and publishes its answer
 * through a stored callback.
 */
#include "profile/profile_streams.h"

#include "foundation/helpers/json_helper.h"
#include "foundation/session/persistent_data.h"
#include "web/reading.h"

namespace zedivi::profile {

void WantToShowPlayerProfileStream::ShowSpecificScreen(users::ProfileScreenRequest state) {
  OnNext({config_->GetString(PersistentData::UidKey), state});
}

Observable<bool> PlayerProfilesVisibleStream::Describe() {
  std::vector<Observable<bool>> opened;
  for (const auto* states : playerProfilesStates_.Get()) {
    opened.push_back(states->Map([](PlayerProfileState state) { return state != PlayerProfileState::Closed; }));
  }
  // The fold below starts from front(), which is undefined on an empty vector.
  if (opened.empty()) return rx::Return(false);
  // The states are joined two at a time: three of them give (a || b) || c, so one open profile is
  // enough for true.
  Observable<bool> any = opened.front();
  for (size_t index = 1; index < opened.size(); ++index) {
    any = any.CombineLatest(opened[index], [](bool first, bool second) { return first || second; });
  }
  return any;
}

void GetUserAchievementsAnswerStream::RequestUserAchievements() {
  achievementService_->GetUserAchievements(callBackService_);
}

void GetUserAchievementsAnswerStream::SetUserAchievementsAnswer(const web::HttpExchange& request) {
  const auto items = web::ReadRecord<std::vector<users::GetUserAchievementsItem>>(
      request, web::WebClient::ErrorAnswer::Fails,
      [](const std::string& text) { return JsonHelper::DeserializeFromArray<users::GetUserAchievementsItem>(text); });
  // Every end of the call gives a list, or the screens that wait for it would wait for ever.
  OnNext(items.value_or(std::vector<users::GetUserAchievementsItem>()));
}

}  // namespace zedivi::profile

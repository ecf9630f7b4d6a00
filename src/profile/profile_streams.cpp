#include "profile/profile_streams.h"

#include "engine/core/log.h"
#include "foundation/helpers/json_helper.h"
#include "foundation/session/persistent_data.h"
#include "web/client.h"
#include "web/transport/http_exchange.h"

namespace zedivi::profile {

void WantToShowPlayerProfileStream::ShowSpecificScreen(users::ProfileScreenRequest state) {
  OnNext({config_->GetString(PersistentData::UidKey), state});
}

Observable<bool> PlayerProfilesVisibleStream::Describe() {
  std::vector<Observable<bool>> opened;
  for (const auto* states : playerProfilesStates_.Get()) {
    opened.push_back(states->Map([](PlayerProfileState state) { return state != PlayerProfileState::Closed; }));
  }
  if (opened.empty()) return rx::Return(false);
  Observable<bool> any = opened.front();
  for (size_t index = 1; index < opened.size(); ++index) {
    any = any.CombineLatest(opened[index], [](bool first, bool second) { return first || second; });
  }
  return any;
}

void GetUserAchievementsAnswerStream::RequestUserAchievements() {
  achievementService_->GetUserAchievements({*this, [this](const web::HttpExchange& request) {
                                              // An answer that does not read gives an empty list too, or the
                                              // screens that wait for it would wait for ever.
                                              std::vector<users::GetUserAchievementsItem> items;
                                              client_->ReadAnswer(
                                                  request, web::WebClient::ErrorAnswer::Fails,
                                                  [&items](const std::string& text) {
                                                    items = JsonHelper::DeserializeFromArray<
                                                        users::GetUserAchievementsItem>(text);
                                                  });
                                              OnNext(items);
                                            }});
}

}  // namespace zedivi::profile

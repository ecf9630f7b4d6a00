#include "signin/facebook/social_answers.h"

#include "engine/core/global.h"
#include "foundation/session/persistent_data.h"
#include "signin/facebook/facebook_wrapper.h"

namespace zedivi::signin {

bool ShareGiftStory::IsLoggedIn() const { return FacebookStatus::CreateFacebookStatus().IsLoggedIn; }

void ShareGiftStory::PostFreeGift(Lifetime& owner, int reward, Function<void(std::string, std::string)> done) {
  auto& facebook = Global<FacebookWrapperAPI>();
  const auto story = facebook.FreeGift(reward, MainConfig().GetString(PersistentData::UidKey), 0,
                                       FacebookWrapperAPI::FREEGIFT_SHARE_REWARD);
  facebook.FBGraphObject(FacebookWrapperAPI::GIFT_EVENT, {{FacebookWrapperAPI::PARAM_FREE_GIFT, story}},
                         {owner, [done = std::move(done)](const FacebookAPIResult& result, const FacebookStatus&) {
                            done(result.Error, result.Text);
                          }});
}

void SocialAppRequests::DeleteAppRequest(Lifetime& owner, const std::string& id, Function<void(std::string)> done) {
  Global<FacebookWrapperAPI>().FBAPIRequest(
      "/" + id, HTTPMethod::DELETE, {},
      {owner, [done = std::move(done)](const FacebookAPIResult& result, const FacebookStatus&) {
         done(result.Error.empty() ? result.Text : result.Error);
       }});
}

}  // namespace zedivi::signin

/*
 * Sends a DELETE for the request's id through the shared wrapper; `done` gets a single string, the
 * error if there is one and otherwise the answer's text.
 */
#include "signin/facebook/social_answers.h"

#include "engine/core/global.h"
#include "signin/facebook/facebook_wrapper.h"

namespace zedivi::signin {

void SocialAppRequests::DeleteAppRequest(Lifetime& owner, const std::string& id, Function<void(std::string)> done) {
  Global<FacebookWrapperAPI>().FBAPIRequest(
      "/" + id, HTTPMethod::DELETE, {},
      {owner, [done = std::move(done)](const FacebookAPIResult& result, const FacebookStatus&) {
         done(result.Error.empty() ? result.Text : result.Error);
       }});
}

}  // namespace zedivi::signin

/*
 * Flattens the client's optional outcome into a plain result, with an absent outcome becoming an
 * `Error` text like other failures.
 */
#include "signin/facebook/facebook_status.h"

#include "sdk/kits.h"

namespace zedivi::signin {

FacebookAPIResult FacebookAPIResult::CreateFacebookAPIResult(const std::optional<sdk::IFacebook::Outcome>& result) {
  if (!result) return {.Error = "Facebook IResult is null"};
  return {.Error = result->error, .Text = result->text, .Cancelled = result->cancelled};
}

}  // namespace zedivi::signin

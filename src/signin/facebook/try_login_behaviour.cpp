/*
 * Takes an animator state from initialisation, where that is still needed, through log-in to a
 * success or failure trigger. The wrapper's callbacks move it along, and `nbTry_` limits the
 * repeats within one visit.
 */
#include "signin/facebook/try_login_behaviour.h"

#include "engine/core/log.h"

namespace zedivi::signin {

void TryLoginWithFacebookBehaviour::OnStateEnter(Animator& animator, const StateInfo& stateInfo, int layerIndex) {
  // A new visit gets its full number of tries, and the animator is stored for the callbacks that
  // set triggers later.
  nbTry_ = 0;
  animator_ = animator;
  DoSomethingBehaviour::OnStateEnter(animator, stateInfo, layerIndex);
}

void TryLoginWithFacebookBehaviour::DoSomething(Animator&, const StateInfo&, int) {
  if (wrapperAPI->CurrentFacebookStatus().IsInitialized) return LogIn();
  // Listening starts before `FBInit`, so an initialisation that ends at once is still heard.
  wrapperAPI->OnInitCompleted.AddListener(*this, &TryLoginWithFacebookBehaviour::OnInitCompleted);
  wrapperAPI->FBInit();
}

void TryLoginWithFacebookBehaviour::OnInitCompleted(const FacebookStatus& status) {
  // After a failure too, or the next visit would log in twice.
  wrapperAPI->OnInitCompleted.RemoveListener(*this, &TryLoginWithFacebookBehaviour::OnInitCompleted);
  status.IsInitialized ? LogIn() : animator_->SetTrigger(failureTriggerName);
}

void TryLoginWithFacebookBehaviour::LogIn() {
  wrapperAPI->LogInIfNeeded("", {*this, &TryLoginWithFacebookBehaviour::OnLoginFacebook});
}

void TryLoginWithFacebookBehaviour::OnLoginFacebook(const FacebookAPIResult& result, const FacebookStatus& status) {
  if (status.IsLoggedIn) {
    LogDebug("#Facebook# UserId : {}", status.UserId.value_or(""));
    LogDebug("#Facebook# IsLoggedIn : {}", status.IsLoggedIn);
    // Only the status decides success; `result` is used for logging.
    animator_->SetTrigger(successTriggerName);
  } else if (nbTry_ < MaxTry) {
    // With `MaxTry` at 2, the first and second failures each log out and try again, and the third
    // sets the failure trigger.
    ++nbTry_;
    LogDebug("#Facebook# Try login facebook again {0}", nbTry_);
    LogDebug("#Facebook# Error login : {}", result.Error);
    wrapperAPI->FBLogout();
    LogIn();
  } else {
    LogInfo("#Facebook# - Error login : {}", result.Error);
    animator_->SetTrigger(failureTriggerName);
  }
}

}  // namespace zedivi::signin

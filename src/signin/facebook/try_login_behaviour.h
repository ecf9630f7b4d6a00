#pragma once

#include "foundation/animator/do_something_behaviour.h"
#include "signin/facebook/facebook_wrapper.h"

namespace zedivi::signin {

/// Opens a Facebook session, logging out and trying again when it fails, and then sets one of two triggers.
class TryLoginWithFacebookBehaviour final : public DoSomethingBehaviour {
 public:
  /// The tries after the first.
  static constexpr int MaxTry = 2;

  void OnStateEnter(Animator& animator, const StateInfo& stateInfo, int layerIndex) override;

  Ref<FacebookWrapperAPI> wrapperAPI;
  std::string successTriggerName;
  std::string failureTriggerName;

 private:
  void DoSomething(Animator& animator, const StateInfo& stateInfo, int layerIndex) override;
  void OnInitCompleted(const FacebookStatus& status);
  void LogIn();
  void OnLoginFacebook(const FacebookAPIResult& result, const FacebookStatus& status);

  Ref<Animator> animator_;
  int nbTry_ = 0;
};

}  // namespace zedivi::signin

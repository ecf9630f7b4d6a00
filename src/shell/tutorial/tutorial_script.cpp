/*
 * Keeps track of which page of a variant's tutorial is showing and moves between pages on clicks
 * and swipes. Choosing a variant loads its steps and shows the first, and each page change hides
 * the old page and moves the scrollbar. Going on from the last page raises `OnClose` but hides
 * nothing itself.
 */
#include "shell/tutorial/tutorial_script.h"

#include <fmt/format.h>

#include "foundation/localization/localize.h"

namespace zedivi::shell {

void TutorialScript::Initialize() {
  if (!gameVariantDic.empty()) return;
  // The map copies the lists, so they must be filled before this first runs.
  gameVariantDic = {
      {1, GameVariant1StepsTransforms}, {2, GameVariant2StepsTransforms}, {6, GameVariant6StepsTransforms}};
}

bool TutorialScript::DisplayGameVariantTuto(protocol::GameVariant gameVariant) {
  Initialize();
  currentGameVariant = static_cast<int>(gameVariant);
  const auto steps = gameVariantDic.find(currentGameVariant);
  if (steps == gameVariantDic.end()) return false;
  currentSteps_ = steps->second;
  pointScrollbar->InitAll(MaxSteps(), 0);
  PopupTitleText->SetText(Localize(fmt::format("TUTORIAL_VARIANT_{}_POPUP_TITLE", static_cast<int>(gameVariant))));
  DisplayStep(1);
  return true;
}

void TutorialScript::DisplayStep(int step) {
  // `at` throws on a step out of range, before any state has changed.
  const Ref<Node> page = currentSteps_.at(step - 1);
  currentStep_ = step;
  // Hiding comes before showing, so displaying the same page again leaves it visible.
  if (currentStepTransform_) currentStepTransform_->SetActive(false);
  currentStepTransform_ = page;
  page->SetActive(true);
  pointScrollbar->SetSelected(step - 1);
  stepShown.Invoke();
}

void TutorialScript::ClickHandler() {
  if (CanGoNext()) {
    DisplayStep(currentStep_ + 1);
  } else if (currentStep_ == MaxSteps()) {
    Close();
  }
}

void TutorialScript::SwipeRightHandler() {
  if (CanGoPrevious()) DisplayStep(currentStep_ - 1);
}

}  // namespace zedivi::shell

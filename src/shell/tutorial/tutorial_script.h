#pragma once

#include <map>
#include <vector>

#include "engine/canvas/text.h"
#include "lists/point_scroll.h"
#include "protocol/model/game_type.h"

namespace zedivi::shell {

// The ids under which the tutorial's canvas binds its pieces.
inline constexpr char kTutorialRoot[] = "CanvasTutorial/Root";
inline constexpr char kTutorialClose[] = "CanvasTutorial/Top/Close";
inline constexpr char kTutorialATNTImage[] = "CanvasTutorial/GameVariant6/Step1/ATNTImage";
inline constexpr char kTutorialTASAImage[] = "CanvasTutorial/GameVariant6/Step1/TASAImage";

/// Turns the pages of one variant's tutorial. It sits on the canvas's root, and steps count from 1.
class TutorialScript final : public Component {
 public:
  using Steps = std::vector<Ref<Node>>;

  /// False for a variant that has no pages.
  bool DisplayGameVariantTuto(protocol::GameVariant gameVariant);
  void DisplayStep(int step);

  /// The next page, or the end after the last.
  void ClickHandler();
  void SwipeLeftHandler() { ClickHandler(); }
  void SwipeRightHandler();
  /// Shows nothing.
  void EnterStepHandler(int step) { currentStep_ = step; }
  void CloseClickedHandler() const { Close(); }
  void Close() const { OnClose.Invoke(); }

  bool CanGoNext() const { return currentStep_ < MaxSteps(); }
  bool CanGoPrevious() const { return currentStep_ > 1; }

  /// Builds `gameVariantDic` from the three variants' steps, the first time only.
  void Initialize();

  /// Each variant's steps, in page order, by its number once initialized.
  Steps GameVariant1StepsTransforms, GameVariant2StepsTransforms, GameVariant6StepsTransforms;
  std::map<int, Steps> gameVariantDic;
  /// The variant last asked for.
  int currentGameVariant = 0;
  Ref<lists::PointScrollBarScript> pointScrollbar;
  Ref<Text> PopupTitleText;
  Event<> OnClose, stepShown;

 private:
  void OnCreated() override { Initialize(); }
  int MaxSteps() const { return static_cast<int>(currentSteps_.size()); }

  int currentStep_ = 1;
  Steps currentSteps_;
  Ref<Node> currentStepTransform_;
};

/// Fills "CanvasTutorial", an inactive node with a context of its own, and binds there all that the tutorial's
/// controller needs.
TutorialScript& BuildTutorialCanvas(Node& root);

}  // namespace zedivi::shell

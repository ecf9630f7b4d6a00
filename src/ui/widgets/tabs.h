#pragma once

#include <vector>

#include "engine/canvas/text.h"
#include "engine/scene/node.h"
#include "ui/buttons/base_buttons.h"

namespace zedivi::ui {

/// The marker of a row of tabs, which glides sideways to the selected one.
class TriangleManager final : public Component {
 public:
  static constexpr float Tolerance = 0.01f;

  /// -1 before the first move.
  int CurrentPos() const { return indexPos_; }
  /// An index that names no target is ignored.
  void GoToPos(int index);
  /// Glides again to the current target, which a new layout may have moved.
  void Refresh() {
    if (indexPos_ >= 0) SetEnabled(true);
  }

  Ref<Node> thisTransform;
  std::vector<Ref<Node>> pos;
  Seconds timeTravel{0.28};

 private:
  /// A new window size lays the targets out again: the marker follows once they have moved.
  void OnCreated() override;
  /// Watches the targets and the nodes that lay them out, so that the marker follows each layout that moves them, the
  /// first one included.
  void OnStart() override;
  void OnUpdate() override;

  int indexPos_ = -1;
  Seconds startMove_{};
  int64_t startFrame_ = 0;
};

/// Texts that read as one row, such as the labels of tabs, set at one size: the largest at which each fits its
/// rectangle. A text's style, as it is added, gives its full size; each is fitted again when one is resized.
class SharedTextSize final : public Component {
 public:
  void Add(Text& text);
  void Fit();

 private:
  struct Member {
    Ref<Text> text;
    float fullSize;
  };
  std::vector<Member> members_;
};

/// A row of tabs, of which the first starts selected.
class TabsScript final : public BaseButtonSound {
 public:
  int Selected() const { return std::max(marker->CurrentPos(), 0); }
  /// Raises nothing.
  void Select(int index);
  void OnTabClicked(int index);

  Ref<TriangleManager> marker;
  std::vector<Ref<Text>> labels;
  /// The player chose another tab.
  Event<int> onSelected;

 private:
  Lifetime fades_;
};

/// Tabs of equal width, named "Tab0", "Tab1" and so on. The placement has a fixed width.
TabsScript& BuildTabs(Node& parent, std::string name, const std::vector<std::string>& titles,
                      const Placement& placement);

}  // namespace zedivi::ui

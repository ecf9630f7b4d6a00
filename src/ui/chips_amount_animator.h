#pragma once

namespace zedivi::inline engine {
class Text;
}  // namespace zedivi::inline engine

namespace zedivi::ui {

/// The scene's chips counter, which counts to a new balance.
struct IChipsAmountAnimator {
  virtual ~IChipsAmountAnimator() = default;
  virtual void AnimateChipsAmount(int amount) = 0;
};

/// The balance that the scene's chips counter shows.
struct IChipsBalance {
  virtual ~IChipsBalance() = default;
  /// The value on screen, also in the middle of a count.
  virtual int ChipsAmount() const = 0;
  /// Writes it at once.
  virtual void SetChipsAmount(int amount) = 0;
};

/// The labels that the scene's chips counter keeps written.
struct IChipsLabels {
  virtual ~IChipsLabels() = default;
  /// A label of a panel built after the start: it shows the balance written last, and every one after.
  virtual void AddLabel(Text& label) = 0;
};

}  // namespace zedivi::ui

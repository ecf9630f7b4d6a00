#pragma once

namespace zedivi::game {

/// Leaves the table for the lobby. Bound in the game scene only.
struct IQuitGameProvider {
  virtual ~IQuitGameProvider() = default;

  virtual void UIQuitClicked() = 0;
  virtual void UIQuitClicked(bool force) = 0;
  virtual void ShowUIConfirmQuitPopup() = 0;
  virtual bool IsGameEnded() const = 0;
  virtual void SetIsGameEnded(bool ended) = 0;
};

}  // namespace zedivi::game

#pragma once

namespace zedivi::inline foundation {

/// The skin that the scenes wear, for the features that change it.
struct ISkinChoice {
  virtual ~ISkinChoice() = default;
  virtual void SetCurrentSkinInformation(int skinId, bool reload) = 0;
};

}  // namespace zedivi::inline foundation

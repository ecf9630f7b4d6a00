#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace zedivi::progression {

/// What the player sees of an achievement: its texts, its progress, its picture and the colours of its row.
class AchievementRepositoryScript final : public Component {
 public:
  static constexpr Color EnabledTabColor = Color::Hex(0xFFFFFF);
  static constexpr Color DisabledTabColor = Color::Hex(0xB3B3B3);
  static constexpr Color DefaultBackgroundLightColor = Color::Hex(0x163666);
  static constexpr Color DefaultBackgroundDarkColor = Color::Hex(0x0E2B57);
  static constexpr Color ZediviTourMasterBackgroundLightColor = Color::Hex(0x48315E);
  static constexpr Color ZediviTourMasterBackgroundDarkColor = Color::Hex(0x372448);

  static Color GetTabColor(bool isEnabled) { return isEnabled ? EnabledTabColor : DisabledTabColor; }
  static bool IsZediviTourMasterAchievement(int categoryId) { return categoryId == 4; }
  static std::string GetAchievementName(int achievementId);
  static std::string GetAchievementGoal(int achievementId, int triggerValue);
  static std::string GetAchievementProgression(int categoryId, int counterValue, int triggerValue);
  static Color GetBackgroundColor(int index, int categoryId);
  static bool IsUnlocked(int counterValue, int triggerValue);

  /// The achievement's own picture once it is unlocked, else its category's locked one.
  const Sprite& GetAchievementSprite(int achievementId, int categoryId, int counterValue, int triggerValue) const;
  /// Always the achievement's own picture, as an event's trophy shows it.
  const Sprite& GetAchievementSprite(int achievementId) const { return GetUnlockedSprite(achievementId); }
  const Sprite& GetUnlockedSprite(int achievementId) const;
  const Sprite& GetLockedSprite(int categoryId) const;

  /// The pictures of the shipped art.
  void LoadArt();

  /// Each picture by its name, "achievement_" and the id.
  std::vector<std::pair<std::string, Sprite>> unlockedSprites;
  Sprite lockedDefaultSprite, lockedZediviTourSprite, lockedZediviTourMasterSprite;
};

}  // namespace zedivi::progression

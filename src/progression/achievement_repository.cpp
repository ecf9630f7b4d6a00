/*
 * Turns an achievement's id, category and counters into what its row shows: localized texts, a
 * progress string, a background colour and a picture. The text and colour functions are static and
 * need no art, while the sprite getters read the pictures that LoadArt has stored. IsUnlocked
 * decides between the achievement's own picture and its category's locked one. An unknown
 * category, or an id without a picture, is logged and answered with a fallback.
 */
#include "progression/achievement_repository.h"

#include <algorithm>

#include "engine/assets/sprite.h"
#include "engine/core/log.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/result/exception.h"

namespace zedivi::progression {
namespace {

/// The achievements that the shipped art draws.
constexpr int kDrawnAchievements = 16;

std::string Number(int value) { return LocalizationManager::Instance().GetNumberStringFormat(value); }

// The exception is built for the log and not thrown, so the caller goes on to its fallback.
void LogUnknown(const char* argument, int value, const char* message) {
  LogException(std::make_exception_ptr(ArgumentOutOfRangeException(argument, std::to_string(value), message)));
}

}  // namespace

std::string AchievementRepositoryScript::GetAchievementName(int achievementId) {
  return Localize(fmt::format("ACHIEVEMENT_NAME_{0}", achievementId));
}

std::string AchievementRepositoryScript::GetAchievementGoal(int achievementId, int triggerValue) {
  return Localize(fmt::format("ACHIEVEMENT_GOAL_{0}", achievementId), {{"%VALUE%", Number(triggerValue)}});
}

std::string AchievementRepositoryScript::GetAchievementProgression(int categoryId, int counterValue, int triggerValue) {
  switch (categoryId) {
    // The counter is capped at its target: counter 12 with trigger 10 reads 10/10.
    case 1: return Number(std::min(counterValue, triggerValue)) + "/" + Number(triggerValue);
    case 2:
    case 3:
    case 4: return Number(counterValue);
    default:
      LogUnknown("categoryId", categoryId, "Unknown categoryId in GetAchievementProgression Achievement Repo");
      return Number(counterValue);
  }
}

Color AchievementRepositoryScript::GetBackgroundColor(int index, int categoryId) {
  const bool even = index % 2 == 0;
  if (IsZediviTourMasterAchievement(categoryId))
    return even ? ZediviTourMasterBackgroundLightColor : ZediviTourMasterBackgroundDarkColor;
  // Category 4 has returned above, so 1 to 3 are the known ones left; another value is logged and
  // still gets the default pair.
  if (categoryId < 1 || categoryId > 3) {
    LogUnknown("categoryId", categoryId, "Unknown categoryId in GetBackgroundColor Achievement Repo");
  }
  return even ? DefaultBackgroundLightColor : DefaultBackgroundDarkColor;
}

// A trigger below 1 sets no target, so a single count is enough: counter 1 with trigger 0 is
// unlocked, counter 0 is not. With trigger 10, counter 9 is locked and 10 unlocked.
bool AchievementRepositoryScript::IsUnlocked(int counterValue, int triggerValue) {
  return (counterValue > 0 && triggerValue < 1) || (triggerValue > 0 && counterValue >= triggerValue);
}

const Sprite& AchievementRepositoryScript::GetAchievementSprite(int achievementId, int categoryId, int counterValue,
                                                                int triggerValue) const {
  return IsUnlocked(counterValue, triggerValue) ? GetUnlockedSprite(achievementId) : GetLockedSprite(categoryId);
}

// The reference may point into unlockedSprites, so it must not be kept across LoadArt, which
// clears that vector. Id 17, past the last one loaded, gets the default locked picture.
const Sprite& AchievementRepositoryScript::GetUnlockedSprite(int achievementId) const {
  const std::string name = fmt::format("achievement_{0}", achievementId);
  const auto found = std::ranges::find(unlockedSprites, name, &std::pair<std::string, Sprite>::first);
  if (found != unlockedSprites.end()) return found->second;
  LogUnknown("achievementId", achievementId, fmt::format("Unknown achievements sprite {0}", name).c_str());
  return lockedDefaultSprite;
}

const Sprite& AchievementRepositoryScript::GetLockedSprite(int categoryId) const {
  switch (categoryId) {
    case 1:
    case 2: return lockedDefaultSprite;
    case 3: return lockedZediviTourSprite;
    case 4: return lockedZediviTourMasterSprite;
    default:
      LogUnknown("categoryId", categoryId, "Unknown categoryId in GetLockedSprite Achievement Repo");
      return lockedDefaultSprite;
  }
}

void AchievementRepositoryScript::LoadArt() {
  unlockedSprites.clear();
  for (int id = 1; id <= kDrawnAchievements; ++id) {
    // This name is the lookup key, so it must keep the format that GetUnlockedSprite builds.
    const std::string name = fmt::format("achievement_{0}", id);
    unlockedSprites.emplace_back(name, LoadSprite("achievements/" + name));
  }
  lockedDefaultSprite = LoadSprite("achievements/locked");
  lockedZediviTourSprite = LoadSprite("achievements/locked_tour");
  lockedZediviTourMasterSprite = LoadSprite("achievements/locked_tour_masters");
}

}  // namespace zedivi::progression

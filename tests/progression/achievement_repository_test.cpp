/*
 * Checks the texts, pictures and colours that the achievement repository chooses from an
 * achievement's id, category, count and goal. The texts and colours come from static functions,
 * while the pictures come from a repository placed in a scene, with its art loaded by the fixture.
 * Bad input is answered with a default and a logged error, which the last test collects.
 */
#include <gmock/gmock.h>

#include "foundation/localization/localize.h"
#include "progression/achievement_repository.h"
#include "support/engine_test.h"

namespace zedivi::progression {
namespace {

using Repo = AchievementRepositoryScript;

class AchievementRepository : public EngineTest {
 protected:
  AchievementRepository() : repo(LoadScene().Add<Repo>()) { repo.LoadArt(); }
  Repo& repo;
};

TEST_F(AchievementRepository, ProgressNeverShowsMoreThanTheGoal) {
  // The count is capped at the goal, so 7 of 5 reads "5/5". Category 3 is expected to give the
  // bare count, without a goal.
  EXPECT_EQ(Repo::GetAchievementProgression(1, 7, 5), "5/5");
  EXPECT_EQ(Repo::GetAchievementProgression(1, 1234, 5000), "1,234/5,000");
  EXPECT_EQ(Repo::GetAchievementProgression(3, 0, 1), "0");
  EXPECT_EQ(Repo::GetAchievementGoal(2, 1500), "Games to win: 1,500");
  // One key for every goal, a goal of one included.
  EXPECT_EQ(Repo::GetAchievementGoal(2, 1), "Games to win: 1");
  EXPECT_EQ(Repo::GetAchievementName(6), Localize("ACHIEVEMENT_NAME_6"));
}

TEST_F(AchievementRepository, PicturesFollowTheLockAndTheCategory) {
  // The arguments are id, category, count and goal. Addresses are compared, so the getter must
  // return the very sprite the repository holds. 7 of 5 is unlocked and gives the picture of id 5,
  // while 1234 of 5000 is locked and gives the default lock.
  EXPECT_EQ(&repo.GetAchievementSprite(5, 1, 7, 5), &repo.GetUnlockedSprite(5));
  EXPECT_EQ(&repo.GetAchievementSprite(5, 1, 1234, 5000), &repo.lockedDefaultSprite);
  EXPECT_EQ(&repo.GetAchievementSprite(13, 3, 0, 1), &repo.lockedZediviTourSprite);
  EXPECT_EQ(&repo.GetAchievementSprite(16, 4, 2, 2), &repo.GetUnlockedSprite(16));
  // Without a goal, any count unlocks.
  EXPECT_EQ(&repo.GetAchievementSprite(1, 2, 0, 0), &repo.lockedDefaultSprite);
  EXPECT_EQ(&repo.GetAchievementSprite(1, 2, 1, 0), &repo.GetUnlockedSprite(1));
  EXPECT_NE(&repo.GetUnlockedSprite(1), &repo.GetUnlockedSprite(2));
  EXPECT_EQ(Repo::GetBackgroundColor(0, 4), Repo::ZediviTourMasterBackgroundLightColor);
  EXPECT_EQ(Repo::GetBackgroundColor(3, 2), Repo::DefaultBackgroundDarkColor);
}

TEST_F(AchievementRepository, AnUnknownCategoryOrPictureIsLoggedAndGivesTheDefaults) {
  EXPECT_EQ(Repo::GetAchievementProgression(9, 3, 10), "3");
  EXPECT_EQ(Repo::GetBackgroundColor(1, 9), Repo::DefaultBackgroundDarkColor);
  EXPECT_EQ(&repo.GetLockedSprite(9), &repo.lockedDefaultSprite);
  EXPECT_EQ(&repo.GetAchievementSprite(999), &repo.lockedDefaultSprite);
  // `ElementsAre` checks number and order, so each of the four calls above must log exactly one
  // error, in the order they were made.
  EXPECT_THAT(
      TakeErrors(),
      testing::ElementsAre(testing::HasSubstr("GetAchievementProgression"), testing::HasSubstr("GetBackgroundColor"),
                           testing::HasSubstr("GetLockedSprite"), testing::HasSubstr("achievement_999")));
}

}  // namespace
}  // namespace zedivi::progression

/*
 * Checks which picture or colour the three grand slam repositories give for a variant id. The
 * known ids here are 1, 2 and 6, and 3 stands for an unknown one. The icon and lobby repositories
 * log an error and fall back on the Zedivi entry, while the leaderboard one throws, so callers of
 * the last must be ready for an exception.
 */
#include <gmock/gmock.h>

#include "foundation/result/exception.h"
#include "progression/grand_slam_repositories.h"
#include "support/engine_test.h"

namespace zedivi::progression {
namespace {

class GrandSlamRepositories : public EngineTest {
 protected:
  GrandSlamRepositories() : root(LoadScene()) { AddGrandSlamRepositories(root); }
  template <class T>
  T& The() {
    return *root.Get<T>();
  }
  Node& root;
};

TEST_F(GrandSlamRepositories, TheAllTrumpVariantHasItsFrenchPicturesButOneForAPlayedGame) {
  auto& icons = The<GrandSlamIconRepositoryScript>();
  // For the icon getters the last flag is true for English and false for French. Comparing
  // addresses proves which field was chosen, even if two fields held equal pictures.
  EXPECT_EQ(&icons.GetVariantRoomIcon(6, false), &icons.atntRoomFr);
  EXPECT_EQ(&icons.GetVariantIcon(6, true), &icons.atntIconEn);
  EXPECT_EQ(&icons.GetScoreUnavailableIcon(6, false, false), &icons.atntScoreUnavailableIconFr);
  // The flag of `GetScoreAvailableIcon` is not the language: true asks for the total's tile, as
  // the call with variant 3 below does, and the variant is then not looked at.
  EXPECT_EQ(&icons.GetScoreAvailableIcon(6, false), &icons.atntScoreAvailableIcon);
  EXPECT_EQ(&icons.GetVariantIcon(2, false), &icons.coincheIcon);
  // Compares the sprites themselves and not their addresses, so two variants given the same
  // picture would fail.
  EXPECT_NE(icons.GetVariantIcon(1, true), icons.GetVariantIcon(2, true));
  // The total's tile is the same for every variant, a wrong one too.
  EXPECT_EQ(&icons.GetScoreAvailableIcon(3, true), &icons.totalScoreAvailableIcon);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(GrandSlamRepositories, AnUnknownVariantIsLoggedOrThrown) {
  EXPECT_EQ(&The<GrandSlamIconRepositoryScript>().GetVariantIcon(3, true),
            &The<GrandSlamIconRepositoryScript>().zediviIcon);
  auto& lobby = The<GrandSlamLobbyRepositoryScript>();
  EXPECT_EQ(lobby.GetBannerBackgroundColor(3), lobby.zediviBannerBackgroundColor);
  // Both variants are known and must log nothing, which is why exactly two errors are expected
  // next.
  EXPECT_NE(lobby.GetBannerBackgroundColor(2), lobby.GetBannerBackgroundColor(6));
  // The errors come in call order, first the icon's and then the lobby's. The lobby's message does
  // not contain the word "variant".
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("GetVariantIcon unknown variant"),
                                                 testing::Not(testing::HasSubstr("variant"))));
  // The colours' error names the argument and its value, and carries no message.
  try {
    The<GrandSlamLeaderboardRepositoryScript>().GetDescriptionBackgroundColor(3);
    ADD_FAILURE() << "an unknown variant has no description colour";
  } catch (const ArgumentOutOfRangeException& error) {
    EXPECT_EQ(error.ParamName, "variantId");
    EXPECT_EQ(error.ActualValue, "3");
    EXPECT_STREQ(error.what(), "");
  }
}

}  // namespace
}  // namespace zedivi::progression

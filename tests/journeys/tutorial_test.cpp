/*
 * Opens tutorials from the lobby's tiles across two starts of one account, and checks that
 * finishing one is reported once and keeps it from opening again.
 */
#include "journeys/journey.h"
#include "standin/stand_in.h"

namespace zedivi {
namespace {

using TutorialJourney = Journey;

TEST_F(TutorialJourney, AVariantIsTaughtOnceForAnAccount) {
  Start({.online = true});
  Do("goto lobby");
  player().Tap("ZediviTile");
  player().Wait("How to play Zedivi");
  // Five taps, for pages 1 to 5, lead to the sixth, which has the closing button.
  for (int page = 1; page < 6; ++page) player().Tap("Next");
  player().RunFor(1s);
  Stage("last-page");
  player().Tap("Got it!");
  player().WaitGone("How to play Zedivi");
  player().RunFor(1s);
  Stage("rooms");
  const auto reports = driver->StandIn().Calls("ValidateTutorialDisplay");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].body["variantId"], Json(1));

  // Only the server remembers it now.
  Start();
  Do("goto lobby");
  player().Tap("ZediviTile");
  player().Wait("Room102");
  // This second gives a tutorial time to appear; checked at once, its absence would prove little.
  player().RunFor(1s);
  EXPECT_FALSE(player().Sees("How to play Zedivi"));

  // The back key closes the tutorial, not the rooms behind it.
  player().Back();
  player().Tap("CoincheTile");
  player().Wait("How to play Coinche");
  player().Back();
  player().WaitGone("How to play Coinche");
  player().RunFor(1s);
  EXPECT_TRUE(player().CanTap("Room202"));
}

}  // namespace
}  // namespace zedivi

#include "analytics/event_logger.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input/input.h"
#include "engine/di/container.h"
#include "engine/scene/scenes.h"
#include "foundation/diagnostics/log_upload.h"
#include "foundation/localization/localize.h"
#include "foundation/session/const.h"
#include "foundation/session/game_rating_share.h"
#include "journeys/journey.h"
#include "shell/skin/assets_manager.h"
#include "shop/incentive/shop_incentive.h"
#include "signin/facebook/facebook_wrapper.h"
#include "signin/partners/google_wrapper.h"
#include "table/cards/card_pool.h"
#include "users/users_information_service.h"

namespace zedivi {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class LoadingJourney : public Journey {
 protected:
  void StartOnline(std::initializer_list<const char*> scenario) {
    Prepare({.online = true});
    for (const char* line : scenario) Do(std::string("standin ") + line);
    Start();
  }
  // Waits for the lobby before reading the flag, which the loading decides. False therefore means
  // a lobby reached offline, not a lobby that did not come.
  bool ReachesLobbyOnline() {
    WaitForScene(Const::LevelLobby);
    return MainConfig().GetBoolean("ConnectionAvailable");
  }
  static shell::IAssetsManager& Skins() { return Scenes().Project().Resolve<shell::IAssetsManager>(); }
};

TEST_F(LoadingJourney, WithNoServerTheLobbyComesWithinThreeSeconds) {
  Start({.locale = "fr_FR"});
  // With no server to look for, it says what it always says first.
  player().Wait("Recherche d’une connexion…");
  Stage("offline");
  EXPECT_FALSE(ReachesLobbyOnline());
  // Read after ReachesLobbyOnline has waited, so the limit covers the whole loading and not just
  // its first message.
  EXPECT_LT(UnscaledTime(), 3s);
}

TEST_F(LoadingJourney, EachStartForgetsTheOtherPlayersAndReadsTheLogsTags) {
  StartOnline({});
  // Asked before the lobby is waited for, while the loading scene's own context is the one that
  // answers.
  EXPECT_THAT(Scenes().Root()->Context().Resolve<LogglyUploadService>().DefaultTags(), ElementsAre("", "ANDROID"));
  WaitForScene(Const::LevelLobby);
  auto& players = Scenes().Project().Resolve<users::IUsersInformationService>();
  const auto known = players.GetUserInformation("42");
  // Two requests for one player must agree first. Without that, a different answer after the
  // reload could come from a service that keeps nothing at all.
  ASSERT_EQ(players.GetUserInformation("42"), known);
  Scenes().Load(Const::LevelLoading);
  // The lobby is still the current scene when the load is asked for, so waiting for the lobby
  // straight away could end on the old one. The wait for the loading scene in between rules that
  // out.
  WaitForScene(Const::LevelLoading);
  WaitForScene(Const::LevelLobby);
  EXPECT_NE(players.GetUserInformation("42"), known);
}

// What the project holds outlives every scene, a reload of the loading scene too: the shop's special offer is
// described there, and the analytics run from the game's start.
TEST_F(LoadingJourney, AReloadKeepsWhatTheProjectHolds) {
  Start({});
  Container& project = Scenes().Project();
  // Collects addresses, so the comparison is one of identity: a service built anew with equal
  // contents would fail it.
  const auto holds = [&project] {
    return std::tuple{&project.Resolve<AbstractConfigAsset>(), &project.Resolve<analytics::IEventLogger>(),
                      &project.Resolve<ui::PopupConfig>(shop::kShopPromotionPopupConfig),
                      &project.Resolve<signin::FacebookWrapperAPI>(), &project.Resolve<signin::GoogleWrapperAPI>()};
  };
  const auto before = holds();
  WaitForScene(Const::LevelLobby);
  Scenes().Load(Const::LevelLoading);
  WaitForScene(Const::LevelLoading);
  WaitForScene(Const::LevelLobby);
  EXPECT_EQ(holds(), before);
}

TEST_F(LoadingJourney, ATallScreenNeedsALongerMoveToDrag) {
  for (const auto& [height, threshold] : {std::pair{720, 10.f}, {1440, 13.f}}) {
    // Multiplies before it divides, as 16 / 9 alone is 1 in whole numbers. 720 gives 1280 by 720
    // and a threshold of 10, 1440 gives 2560 by 1440 and 13: twice the height does not double the
    // threshold.
    Start({.size = {height * 16 / 9, height}});
    player().RunFor(0.1s);
    EXPECT_EQ(TheInput().dragThreshold, threshold) << height;
  }
}

TEST_F(LoadingJourney, NewTextsAndSkinAreDownloadedOnce) {
  StartOnline({"startup skinId 6", "startup locVersion next"});
  player().Wait("Shuffling the cards…");
  Stage("skinned");
  EXPECT_EQ(Scenes().Root()->Find("Hall")->Get<Image>()->GetSprite(),
            Skins().GetCurrentSkin<Sprite>("lobby/hall").Value());
  // The hall's picture equal to the skin's is not enough, since a skin that fell back on the
  // built-in picture would pass that too. The two must also differ.
  EXPECT_NE(Skins().GetCurrentSkin<Sprite>("lobby/hall").Value(), LoadSprite("lobby/hall"));
  EXPECT_TRUE(ReachesLobbyOnline());

  // The second start must do without the asset server.
  for (const char* file : {"Android", "6.skin", "messages-en_US.json"}) Do(fmt::format("standin fail {}", file));
  // Started again without Prepare or TearDown, so the failures just ordered still stand and the
  // skin and texts must come from what the first start kept.
  Start();
  EXPECT_TRUE(ReachesLobbyOnline());
  EXPECT_EQ(Localize("SKIN_NAME_6"), "Prime Time");
  EXPECT_EQ(Skins().GetCurrentSkinParameter("SkinName"), Json("Prime Time"));
  // A picture asked of the skin can still be the built-in one: here the two are equal, where the
  // hall's differed.
  EXPECT_EQ(Skins().GetCurrentSkin<Sprite>("chips/chip").Value(), LoadSprite("chips/chip"));
}

TEST_F(LoadingJourney, TheSkinGivesTheCardsTheirBack) {
  StartOnline({"startup skinId 6"});
  Do("goto table coinche");
  const Sprite back = Skins().GetCurrentSkin<Sprite>("Dos_Carte").Value();
  const auto& pool = Scenes().Root()->Context().Resolve<table::AllCardSpriteScript>();
  // Waited for rather than checked at once, as the pool's cards may get their picture some frames
  // after the table is there.
  player().WaitUntil("the skin's card back",
                     [&] { return pool.HiddenCardObjectList[0]->Child(0).Get<Image>()->GetSprite() == back; });
}

// The failed skin is not the one awaited, so the start waits out the download's time limit.
TEST_F(LoadingJourney, AMissingSkinLeavesTheDefaultOneOnceTheDownloadsTimeIsOut) {
  StartOnline({"startup skinId 9"});
  std::vector<std::string> errors;
  // The errors are stored by the condition itself, so the check below sees the very batch that
  // ended the wait.
  player().WaitUntil("the skin's failure", [&] { return !(errors = TakeErrors()).empty(); });
  EXPECT_THAT(errors, ElementsAre(HasSubstr("Error loading asset bundle")));
  const Seconds failed = GameTime();
  EXPECT_TRUE(ReachesLobbyOnline());
  // The time limit began to run before the failure was noticed, so the wait measured from there
  // may be a little short. With a limit of 10 seconds, 9.5 would do.
  EXPECT_GE(GameTime() - failed, Seconds(MainConfig().GetFloat("AssetsBundleMaxLoadTime")) - 0.5s);
  EXPECT_EQ(Skins().GetCurrentSkinParameter("SkinName"), Json("Zedivi"));
}

TEST_F(LoadingJourney, AnOutdatedVersionMayGoOn) {
  StartOnline({"startup versionStatus 2"});
  player().Wait("Later");
  // The question must not give way by itself: after a minute "Later" still has to be there for the
  // tap.
  player().RunFor(60s);
  Stage("question");
  player().Tap("Later");
  EXPECT_TRUE(ReachesLobbyOnline());
}

// Backing out of the outdated version's question goes on with it; its update goes to the store.
TEST_F(LoadingJourney, AnOutdatedVersionGoesOnWhenBackedOutOfAndToTheStoreWhenUpdated) {
  StartOnline({"startup versionStatus 2"});
  player().Wait("Later");
  player().Back();
  EXPECT_TRUE(ReachesLobbyOnline());
  // Ends the first run, so that the second one meets the question from a fresh start.
  TearDown();

  StartOnline({"startup versionStatus 2"});
  player().Wait("Later");
  player().Tap("Update");
  // A quit shows as another start on the driver: the run's own start counts 1, the one after the
  // quit 2.
  player().WaitUntil("the game to quit", [&] { return driver->Starts() == 2; });
  EXPECT_THAT(driver->GetHost().openedUrls, ElementsAre("market://details?id=com.tavelogames.zedivi"));
}

TEST_F(LoadingJourney, ARefusedVersionLeadsToTheStore) {
  StartOnline({"startup versionStatus 3"});
  player().Wait("Update needed");
  player().RunFor(1s);
  Stage("notice");
  player().Tap("PopupNotification");
  player().WaitUntil("the game to quit", [&] { return driver->Starts() == 2; });
  EXPECT_THAT(driver->GetHost().openedUrls, ElementsAre("market://details?id=com.tavelogames.zedivi"));
}

// The stars that lead to the store's review are the start-up answer's for the rest of the run, through a reload whose
// start-up fails too.
TEST_F(LoadingJourney, TheStarsToShareOfTheStartUpAreKeptThroughAReload) {
  StartOnline({"startup msnr 3"});
  ASSERT_TRUE(ReachesLobbyOnline());
  EXPECT_EQ(GameRatingShare::MinStarToShare(), 3);
  // Ordered after the first lobby, so the 3 comes from an answer that arrived and just the
  // reload's call fails.
  Do("standin fail InitStartup");
  Scenes().Load(Const::LevelLoading);
  WaitForScene(Const::LevelLoading);
  WaitForScene(Const::LevelLobby);
  EXPECT_EQ(GameRatingShare::MinStarToShare(), 3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("told to fail")));
}

TEST_F(LoadingJourney, AFailedStartUpCallGoesOffline) {
  StartOnline({"fail InitStartup"});
  EXPECT_FALSE(ReachesLobbyOnline());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("told to fail")));
}

// An answer that cannot be read stops the loading where it is, and the time-out popup is the way out.
TEST_F(LoadingJourney, AnUnreadableStartUpAnswerLeavesTheTimeOutPopupAsTheWayOut) {
  StartOnline({"garbage InitStartup"});
  player().Wait("This is taking a while");
  // The popup comes up over the loading scene; nothing has moved on to the lobby until it is
  // tapped.
  EXPECT_EQ(Scenes().CurrentIndex(), Const::LevelLoading);
  player().Tap("PopupNotification");
  EXPECT_FALSE(ReachesLobbyOnline());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Invalid JSON")));
}

TEST_F(LoadingJourney, AStalledStartUpCallWarnsAndThenGoesOfflineByItself) {
  StartOnline({"stall InitStartup"});
  // The popup is left alone here: the call's own failure, and no tap, has to end the wait.
  player().Wait("This is taking a while");
  EXPECT_FALSE(ReachesLobbyOnline());
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Network Error")));
}

TEST_F(LoadingJourney, AStepThatHangsOffersAnOfflineStart) {
  // The start-up call is answered and the download of the texts hangs instead, so the popup has to
  // cover the later steps of the loading as well.
  StartOnline({"startup locVersion next", "stall messages-en_US.json"});
  player().Wait("This is taking a while");
  player().RunFor(1s);
  Stage("timeout");
  player().Tap("PopupNotification");
  EXPECT_FALSE(ReachesLobbyOnline());
}

}  // namespace
}  // namespace zedivi

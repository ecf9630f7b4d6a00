#include <cmath>
#include <filesystem>
#include <fstream>

#include "ads/lobby/boost_video.h"
#include "engine/core/application.h"
#include "engine/io/encoding.h"
#include "engine/io/text.h"
#include "engine/scene/scenes.h"
#include "foundation/config/config_asset.h"
#include "foundation/localization/localize.h"
#include "foundation/session/persistent_data.h"
#include "journeys/table_journey.h"
#include "lobby/ads/interstitial_info.h"
#include "standin/kits/simulated_kits.h"
#include "standin/stand_in.h"
#include "standin/world.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/input_disabler.h"

namespace zedivi {
namespace {

using testing::HasSubstr;

// The steps that the ad journeys share. The usual order is Launch, WaitForLoadedAds, PlayRoom and
// then a check at the table: a room chosen before the ads have loaded would test another path.
class Ads : public TableJourney {
 protected:
  void Launch(std::initializer_list<std::string> scenario = {}, drive::DriveOptions options = {}) {
    LaunchOnline(scenario, std::move(options));
    Do("goto lobby");
  }
  standin::SimulatedAdNetwork& Network() { return *driver->Kits().ads; }
  /// The room's card in the carousel of the Zedivi rooms: a first tap brings it to the middle, the second plays.
  void PlayRoom(const std::string& room) {
    player().RunFor(1s);
    // After a game, the lobby may first suggest signing in.
    if (player().Sees("Later")) player().Tap("Later");
    if (!player().Sees("Room105")) player().Tap("ZediviTile");
    const std::string play = room + "/Card/Play";
    player().Wait(play);
    // A card already in the middle plays at the first tap, so the extra tap is made only for one
    // at the side. The wait and the pause after it let the carousel stop before the tap that
    // counts.
    if (!Centred(play)) {
      player().Tap(play);
      player().WaitUntil("the room in the middle", [&] { return Centred(play); });
      player().RunFor(1s);
    }
    player().Tap(play);
  }
  // Takes the first node whose path contains the target and accepts a centre within 50 pixels of
  // the middle of the screen. A card that is not on the screen counts as not centred, so a wait on
  // this simply goes on.
  bool Centred(const std::string& target) {
    const auto width = static_cast<float>(driver->Options().size.width);
    for (const auto& seen : player().Screen()) {
      if (seen.path.find(target) != std::string::npos) return std::abs(seen.rect.Center().x - width / 2) < 50;
    }
    return false;
  }
  /// Loads go on in the background: once both formats have loaded, the readiness poll says so within 2 s.
  void WaitForLoadedAds() {
    player().WaitUntil("the ads loaded", [&] {
      return Network().IsReady(sdk::NetworkFormat::Interstitial, "zedivi-interstitial") &&
             Network().IsReady(sdk::NetworkFormat::Rewarded, "zedivi-rewarded");
    });
    // Covers the 2 s between two polls with a second to spare.
    player().RunFor(3s);
  }
  // A room may be entered through either request, so both are added up and a join sent in both
  // ways would count as two.
  size_t JoinRequests() {
    return Messages("JoinGameRoomRequest").size() + Messages("CreatePrivateGameRoomRequest").size();
  }
  void ExpectAtTableWithOneJoin() {
    WaitForScene(Const::LevelInGame);
    // The 2 s give a doubled request the time to show up. The time scale proves that the stop made
    // for an ad has been undone.
    player().RunFor(2s);
    EXPECT_EQ(JoinRequests(), 1u);
    EXPECT_EQ(TimeScale(), 1.f);
  }
};

TEST_F(Ads, TheNetworkStartsOnceWithTheConfiguredUnitsAndTheHashedDeviceId) {
  Launch();
  player().WaitUntil("the network's start", [&] { return Network().IsInitialized(); });
  EXPECT_EQ(Network().starts, 1);
  EXPECT_EQ(Network().lastStart.adUnits,
            (std::vector<std::string>{"zedivi-banner", "zedivi-interstitial", "zedivi-rewarded"}));
  const std::string deviceId = driver->Kits().attribution->DeviceId();
  // The network gets the SHA-256 of the device id in lower-case hex, followed by a fixed suffix,
  // and not the id itself.
  EXPECT_EQ(Network().userId, ToLower(ToHex(Sha256(AsBytes(deviceId)))) + "_-_");
  WaitForLoadedAds();

  // A game and the return load the lobby anew, which must not start the network a second time.
  SitDown("Zedivi");
  Leave();
  player().RunFor(3s);
  EXPECT_EQ(Network().starts, 1) << "back from a game, the network has already started";
}

// Runs with the desktop kits, where no ad comes between the choice of a room and the table,
// whatever the server allows. The parameter is the room's name.
class DesktopKits : public Ads, public testing::WithParamInterface<const char*> {};

// A free room, a paid one and a boostable one.
TEST_P(DesktopKits, EveryRoomLeadsStraightToTheTable) {
  // The server offers both a boost and a pre-roll here, so the straight way to the table is not
  // due to a lack of offers.
  Launch({R"(player es [{"bs":2,"bsc":3}])", R"(lobby iads {"pad":{"ipop":false,"sc":0,"max":5}})"},
         {.desktopKits = true});
  PlayRoom(GetParam());
  ExpectAtTableWithOneJoin();
  EXPECT_FALSE(player().Sees("Boost your event score"));
  // The desktop store fails to start and says so; nothing else is an error.
  for (const auto& error : TakeErrors()) EXPECT_THAT(error, HasSubstr("Purchasing"));
}

INSTANTIATE_TEST_SUITE_P(Rooms, DesktopKits, testing::Values("Room105", "Room101", "Room102"));

TEST_F(Ads, ThePrerollShowsOnceUnderAStoppedLobbyThenTheTable) {
  // With "sc" at 1 one choice shows an ad and the next one skips it; the tests that set it to 0
  // expect no skipping.
  Launch({R"(lobby iads {"pad":{"ipop":false,"sc":1,"max":2}})"});
  WaitForLoadedAds();
  PlayRoom("Room105");
  player().Wait("SimulatedAd");
  player().Frames(2);
  Stage("preroll");
  EXPECT_TRUE(WasLogged("Show interstitial impression_id "));
  EXPECT_EQ(TimeScale(), 0.f) << "the lobby stops while the ad shows";
  // The join has to wait for the ad's end, or the player would be seated while still watching.
  EXPECT_EQ(JoinRequests(), 0u);
  player().Tap("SimulatedAd/Close");
  ExpectAtTableWithOneJoin();

  // The next choice skips (one in two), and the room goes on at once.
  Leave();
  // The first game's join is still on record. Without this the check for exactly one join would
  // find two.
  ForgetMessages();
  WaitForLoadedAds();
  PlayRoom("Room105");
  ExpectAtTableWithOneJoin();
  EXPECT_EQ(Network().formats[sdk::NetworkFormat::Interstitial].showsAsked, 1);
}

// The parameter is how the interstitial goes wrong when shown: it fails, its end is not reported,
// or it never comes. None of these may keep the player from the table.
class PrerollFault : public Ads, public testing::WithParamInterface<const char*> {};

TEST_P(PrerollFault, StillEndsAtTheTable) {
  Launch({R"(lobby iads {"pad":{"ipop":false,"sc":0,"max":5}})"});
  // The fault is set before the room is chosen, so it meets the one interstitial that the pre-roll
  // asks for.
  Do(std::string("ad show interstitial ") + GetParam());
  WaitForLoadedAds();
  PlayRoom("Room105");
  ExpectAtTableWithOneJoin();
}

INSTANTIATE_TEST_SUITE_P(Outcomes, PrerollFault, testing::Values("fails", "unreported", "never"));

TEST_F(Ads, TheBoostVideoIsWatchedClaimedAndTheRoomConfirmed) {
  Launch({R"(player es [{"bs":2,"bsc":3}])"});
  WaitForLoadedAds();
  PlayRoom("Room102");
  player().Wait("Boost your event score");
  Stage("boost offer");
  EXPECT_TRUE(player().Sees("Videos left for today: 3"));
  player().Tap("Yes");
  player().Wait("SimulatedAd");
  Stage("boost video");
  player().Wait("Boost on!");
  Stage("boost done");
  // The claim goes out once, after the video, and names the network as "Unknown", the value the
  // server must be sent for the simulated one.
  const auto claims = driver->StandIn().Calls("GetEventScoreBoostReward");
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].body["adNetwork"].ToText(), "Unknown");
  player().Tap("Continue");
  ExpectAtTableWithOneJoin();
}

// The buttons have their captions from the lobby's start, before any offer shows.
TEST_F(Ads, TheBoostPopupsCaptionsAreSetAsTheLobbyStarts) {
  Launch({R"(player es [{"bs":2,"bsc":3}])"});
  WaitForScene(Const::LevelLobby);
  // The search also finds the popup while its node is inactive, which lets its captions be read
  // before any offer opens it.
  const auto views = Scenes().Root()->GetAllInChildren<ads::BoostVideoPopupView>();
  ASSERT_EQ(views.size(), 1u);
  EXPECT_FALSE(views[0]->GetNode().IsActiveSelf());
  EXPECT_EQ(views[0]->notNowText->GetText(), Localize("BOOST_VIDEO_ASK_BTN_NOT_NOW"));
  EXPECT_EQ(views[0]->yesText->GetText(), Localize("BOOST_VIDEO_ASK_BTN_YES"));
  EXPECT_EQ(views[0]->continueText->GetText(), Localize("BOOST_VIDEO_ASK_BTN_CONTINUE"));
}

TEST_F(Ads, ARefusedBoostClaimLeavesThePlayerInTheLobbyAndTheNextTapStartsOver) {
  Launch({R"(player es [{"bs":2,"bsc":3}])"});
  WaitForLoadedAds();
  // The room information said that boosts are left; the server has none by the time of the claim.
  Do(R"(standin player es [{"bs":2,"bsc":0}])");
  PlayRoom("Room102");
  player().Tap("Yes");
  player().Wait("No boost this time");
  Stage("boost failed");
  player().Tap("PopupNotification");
  player().RunFor(2s);
  // The refusal must not lead on to the room: the player stays in the lobby and no join is sent.
  EXPECT_EQ(Scenes().CurrentIndex(), Const::LevelLobby);
  EXPECT_EQ(JoinRequests(), 0u);

  WaitForLoadedAds();
  // The card is still in the middle, so one tap plays. The offer still says 3, because the count
  // comes from the room information and not from the refused claim.
  player().Tap("Room102/Card/Play");
  player().Wait("Boost your event score");
  EXPECT_TRUE(player().Sees("Videos left for today: 3"));
}

TEST_F(Ads, NotNowDeclinesAndGoesToTheTable) {
  Launch({R"(player es [{"bs":2,"bsc":1}])"});
  WaitForLoadedAds();
  PlayRoom("Room102");
  player().Wait("Boost your event score");
  // One text for every count, one video left included.
  EXPECT_TRUE(player().Sees("Videos left for today: 1"));
  player().Tap("Not now");
  ExpectAtTableWithOneJoin();
  // Declining is told to the server, once, and no video is asked for.
  EXPECT_EQ(driver->StandIn().Calls("DeclineEventScoreBonus").size(), 1u);
  EXPECT_EQ(Network().formats[sdk::NetworkFormat::Rewarded].showsAsked, 0);
}

// A boost video closed early is not a watched one: its popup, then the room's pre-roll, which may show one interstitial
// with its notice, then the table.
TEST_F(Ads, ASkippedBoostVideoGivesItsPopupThenThePrerollThenTheTable) {
  // Here the pre-roll has "ipop" on, so its notice is expected before the interstitial.
  Launch({R"(player es [{"bs":2,"bsc":3}])", R"(lobby iads {"pad":{"ipop":true,"sc":0,"max":5}})"});
  Do("ad show rewarded skipped");
  WaitForLoadedAds();
  PlayRoom("Room102");
  player().Tap("Yes");
  player().Wait("Video stopped");
  Stage("boost skipped");
  EXPECT_EQ(driver->StandIn().Calls("GetEventScoreBoostReward").size(), 0u);
  // The pre-roll must wait for the answer to the popup. With the popup left open for 3 s, neither
  // the notice nor a request for an interstitial may appear.
  player().RunFor(3s);
  EXPECT_FALSE(player().Sees(Localize("INTERSTITIAL_INFO_TITLE")));
  EXPECT_EQ(Network().formats[sdk::NetworkFormat::Interstitial].showsAsked, 0);
  player().Tap("PopupNotification");
  player().Wait(Localize("INTERSTITIAL_INFO_TITLE"));
  EXPECT_FALSE(player().Sees("Video stopped"));
  player().Wait("SimulatedAd");
  player().Tap("SimulatedAd/Close");
  ExpectAtTableWithOneJoin();
  EXPECT_EQ(Network().formats[sdk::NetworkFormat::Interstitial].showsAsked, 1);
}

TEST_F(Ads, ASilentNetworkEndsTheBoostWithItsFailedPopup) {
  Launch({R"(player es [{"bs":2,"bsc":3}])"});
  Do("ad show rewarded never");
  WaitForLoadedAds();
  PlayRoom("Room102");
  player().Tap("Yes");
  // The network accepts the request and then says nothing, so only a time limit can end the wait.
  // The failed popup has to come between 7 s and about 10 s after the tap.
  player().RunFor(7s);
  EXPECT_FALSE(player().Sees("No boost this time"));
  player().Wait("No boost this time", 3s);
  player().Tap("PopupNotification");
  player().RunFor(2s);
  EXPECT_EQ(Scenes().CurrentIndex(), Const::LevelLobby);
  EXPECT_EQ(JoinRequests(), 0u);
}

TEST_F(Ads, BackFromAGameAnInterstitialShowsOnceTheStartIsHandled) {
  Launch({R"(lobby iads {"egad":{"ipop":false,"sc":0,"max":2}})"});
  WaitForLoadedAds();
  // Entering the lobby from the loading scene is not a return from a game, so the count must still
  // be zero before SitDown.
  EXPECT_EQ(Network().formats[sdk::NetworkFormat::Interstitial].showsAsked, 0) << "not on the way in from loading";
  SitDown("Zedivi");
  Leave();
  player().Wait("SimulatedAd");
  player().Frames(2);
  Stage("back from game");
  // The lobby is stopped under this ad as under a pre-roll, and the time scale must be back at 1
  // once it has closed.
  EXPECT_EQ(TimeScale(), 0.f);
  player().Tap("SimulatedAd/Close");
  player().WaitGone("SimulatedAd");
  player().RunFor(1s);
  EXPECT_EQ(TimeScale(), 1.f);
  EXPECT_EQ(Network().formats[sdk::NetworkFormat::Interstitial].showsAsked, 1);
}

// Back from a game, the notice before an interstitial, its ad and the offer to link an account all come, and the
// ad is asked for once.
TEST_F(Ads, BackFromAGameTheNoticeOfAnAdAndTheOfferToLinkBothCome) {
  Launch({R"(lobby iads {"egad":{"ipop":true,"sc":0,"max":2}})"});
  WaitForLoadedAds();
  SitDown("Zedivi");
  Leave();
  constexpr char kOffer[] = "CanvasLoginIncentiveConnectionAfterGamePopup/Panel/Buttons/No";
  player().Wait(Localize("INTERSTITIAL_INFO_TITLE"));
  player().Wait("SimulatedAd/Close");
  player().Tap("SimulatedAd/Close");
  // Being on the screen is not enough, as the ad or another popup may still cover the offer. The
  // wait ends when its button can really be tapped.
  player().WaitUntil("the offer", [&] { return player().CanTap(kOffer); });
  player().Tap(kOffer);
  player().WaitGone(kOffer);
  EXPECT_EQ(Network().formats[sdk::NetworkFormat::Interstitial].showsAsked, 1);
  TakeErrors();
}

// The notice of an interstitial comes at once, without waiting for the special offer that shows (it lies under that
// popup); a popup asked while the notice shows comes over it, seen and answerable.
TEST_F(Ads, ThePopupsShowOverTheNoticeBeforeAnInterstitial) {
  Launch({R"(lobby pi {"ascd":300,"dd":3600,"cd":600,"maxcabl":1000,"pids":[{"Id":1113,"Price":"4.99",)"
          R"("Currency":"EUR","OfferType":"Normal","ChipsAmount":12000}]})"});
  constexpr char kOfferClose[] = "PopupShopIncentive/Panel/Close";
  player().Tap("TopMenu/Buttons/Offer");
  player().Wait(kOfferClose);
  int requested = 0;
  auto& notice = The<lobby::CanvasInterstitialInfoScript>();
  // The notice asks for its ad by itself when its time is up. With 30 s it cannot do so during the
  // checks, which keeps the request count at 0 until the test ends the notice.
  notice.waitTime = 30s;
  notice.ShowInterstitialInfos([&] { ++requested; });
  player().Wait(Localize("INTERSTITIAL_INFO_TITLE"), 1s);
  player().Tap(kOfferClose);
  player().WaitGone(kOfferClose);
  ui::PopupConfig& news = ui::AddNotice(*Scenes().Root(), "Brief news", "");
  The<ui::PopupManager>().ShowPopup(news);
  player().Wait("Brief news", 1s);
  EXPECT_TRUE(player().CanTap("PopupNotification")) << "over the notice";
  player().Tap("PopupNotification");
  player().WaitGone("Brief news");
  // Closing the popup above must leave the notice as it was, without its ad having been asked for.
  EXPECT_TRUE(player().Sees(Localize("INTERSTITIAL_INFO_TITLE")));
  EXPECT_EQ(requested, 0);
  // Ends the notice by hand: the callback given to ShowInterstitialInfos must run exactly then,
  // and once.
  notice.ShowInterstialPub();
  EXPECT_EQ(requested, 1);
  TakeErrors();
}

TEST_F(Ads, TheDebugPanelComesWithItsSettingAloneAndOpensTheMediationsDiagnostics) {
  Launch();
  player().Tap("Burger");
  player().DragBy("BurgerMenu/Content/Panel/Rows", {0, -600});
  player().Wait("Quit");
  EXPECT_FALSE(player().Sees("Rows/Debug"));
  // Ends the first game within the test, so that the next Launch can start another one with the
  // debug setting.
  TearDown();

  drive::DriveOptions options;
  options.launch.config.assignments = {"DebugPanel=true"};
  Launch({}, options);
  // Opens the panel from the burger menu and taps the diagnostic. The drag is needed since the
  // debug row lies below the visible part of the menu.
  const auto diagnose = [&] {
    player().Tap("Burger");
    player().DragBy("BurgerMenu/Content/Panel/Rows", {0, -600});
    player().Tap("Rows/Debug");
    player().Tap("AdMediationDiagnostic");
  };
  diagnose();
  EXPECT_EQ(Network().reportsShown, std::vector{sdk::NetworkReport::Mediation});
  player().RunFor(1s);
  Stage("debug-panel");
  ExpectUsable();
  player().Back();
  player().WaitGone("AdMediationDiagnostic");
  // The options outlive the lobby: the next one opens the panel with them.
  SitDown("Zedivi");
  Leave();
  player().Tap("Later");
  WaitForChooser();
  diagnose();
  // The count goes on from the first diagnosis, as it is still the same game and the same
  // simulated network.
  EXPECT_EQ(Network().reportsShown.size(), 2u);
  TearDown();

  // Offline the mediation has nothing to diagnose.
  Prepare({.launch = options.launch});
  Start();
  Do("goto lobby");
  player().Tap("Burger");
  player().DragBy("BurgerMenu/Content/Panel/Rows", {0, -600});
  player().Tap("Rows/Debug");
  player().Wait("DebugPanel/Panel/Title");
  EXPECT_FALSE(player().Sees("AdMediationDiagnostic"));
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Ads, ClosingTheMessageCenterMayShowAnInterstitial) {
  Launch({R"(lobby iads {"mcad":{"ipop":false,"sc":1,"max":2}})"});
  WaitForLoadedAds();
  // With "sc" at 1 the first closing shows an ad and the second skips it. The ads are loaded again
  // before the second, so that its silence comes from the skipping and not from an empty network.
  for (const bool shows : {true, false}) {
    player().Tap("Gift");
    player().RunFor(2s);
    player().Back();
    if (shows) {
      player().Wait("SimulatedAd");
      Stage("message center");
      player().Tap("SimulatedAd/Close");
      player().WaitGone("SimulatedAd");
      WaitForLoadedAds();
    } else {
      player().RunFor(2s);
      EXPECT_FALSE(player().Sees("SimulatedAd")) << "one in two";
    }
  }
  EXPECT_EQ(Network().formats[sdk::NetworkFormat::Interstitial].showsAsked, 1);
}

TEST_F(Ads, TheBannerShowsOnTheGameModeScreenOnly) {
  Launch({"lobby ssbt 1", "lobby ssbe true"});
  player().Wait("SimulatedBanner");
  Stage("banner");
  // Its strip lifts the tiles above it, with room to spare.
  player().RunFor(1s);
  // A path that is not found fails the test, and an empty rectangle is returned so that the
  // comparison can still be worked out.
  const auto rect = [&](const std::string& path) {
    for (const auto& seen : player().Screen()) {
      if (seen.path.ends_with(path)) return seen.rect;
    }
    ADD_FAILURE() << path << " is not on the screen";
    return Rect{};
  };
  // Pixels per design unit, for a design 640 units high. On a screen 1280 pixels high it is 2, and
  // the gap between the tile and the banner must then be at least 180 pixels. The y axis runs
  // downwards, so the banner's top is the larger number.
  const float unit = static_cast<float>(driver->Options().size.height) / 640;
  EXPECT_GE(rect("SimulatedBanner/Advertisement").min.y - rect("Row/ZediviTile").max.y, 90 * unit);
  player().Tap("ZediviTile");
  player().WaitGone("SimulatedBanner");
}

TEST_F(Ads, StopAdsKeepsBannersAndInterstitialsAwayButNotTheBoost) {
  // Launch is not used here because the end of the period is reckoned from the host's clock, which
  // exists once the driver is prepared, while the values must be set before Start.
  Prepare({.online = true});
  const auto now =
      std::chrono::duration_cast<std::chrono::seconds>(driver->GetHost().WallClock().time_since_epoch()).count();
  for (const std::string& line : std::vector<std::string>{
           "player tutorialsSeen [1,2,6]", R"(player es [{"bs":2,"bsc":3}])", "lobby ssbt 1", "lobby ssbe true",
           R"(lobby iads {"pad":{"ipop":false,"sc":0,"max":5}})", "player saet " + std::to_string(now + 3600)}) {
    Do("standin " + line);
  }
  Start();
  Do("goto lobby");
  WaitForLoadedAds();
  EXPECT_FALSE(player().Sees("SimulatedBanner"));
  PlayRoom("Room105");
  ExpectAtTableWithOneJoin();
  // No interstitial was asked for although one had loaded and the pre-roll was on: the running
  // period alone holds it back.
  EXPECT_EQ(Network().formats[sdk::NetworkFormat::Interstitial].showsAsked, 0);

  Leave();
  ForgetMessages();
  PlayRoom("Room102");
  // The boost is the player's own choice, so its video still plays during the period without ads.
  player().Tap("Yes");
  player().Wait("Boost on!");
  player().Tap("Continue");
  ExpectAtTableWithOneJoin();
}

// Launches a lobby with a banner and a pre-roll switched on, so that a purchase has something to
// remove. Its helpers open and close the shop and check the way to a table afterwards.
class StopAdsPurchase : public Ads {
 protected:
  /// With a period without ads that ends so many seconds from now.
  void LaunchWithAds(int64_t stopAdsSeconds = 0) {
    Prepare({.online = true});
    for (const std::string line : {"player tutorialsSeen [1,2,6]", "lobby ssbt 1", "lobby ssbe true",
                                   R"(lobby iads {"pad":{"ipop":false,"sc":0,"max":5}})"}) {
      Do("standin " + line);
    }
    // The server takes the end as seconds since the epoch. With the default of 0 nothing is sent,
    // and the ads run as usual.
    if (stopAdsSeconds > 0) Do("standin player saet " + std::to_string(Now() + stopAdsSeconds));
    Start();
    Do("goto lobby");
    WaitForLoadedAds();
  }
  int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(driver->GetHost().WallClock().time_since_epoch()).count();
  }
  void OpenShop() {
    player().Tap("TopMenu/Buttons/Shop");
    player().Wait("CanvasShop/Header/Close");
    player().RunFor(1s);
  }
  void CloseShop() {
    player().Tap("CanvasShop/Header/Close");
    player().WaitGone("CanvasShop/Header/Close");
    player().RunFor(1s);
  }
  /// Closes the popups in turn, and says whether one of them showed `text`.
  bool DismissPopups(const std::string& text) {
    bool seen = false;
    // Stops at the first second without a popup that can be tapped, or after four. The text is
    // looked for before the tap, as it goes away with its popup.
    for (int popup = 0; popup < 4; ++popup) {
      player().RunFor(1s);
      if (!player().CanTap("PopupNotification")) break;
      seen = seen || player().Sees(text);
      player().Tap("PopupNotification");
    }
    return seen;
  }
  void ExpectNoInterstitialBeforeTheTable() {
    PlayRoom("Room105");
    ExpectAtTableWithOneJoin();
    EXPECT_EQ(Network().formats[sdk::NetworkFormat::Interstitial].showsAsked, 0);
  }
};

TEST_F(StopAdsPurchase, BoughtInTheShopItSwitchesTheAdsOffAtOnce) {
  LaunchWithAds();
  player().Wait("SimulatedBanner");
  OpenShop();
  player().Tap("2.99€");
  player().Wait(Localize("STOP_ADS_BUY_SUCCESS_POPUP_TITLE"));
  Stage("stop-ads bought");
  player().Tap("PopupNotification");
  CloseShop();
  EXPECT_FALSE(player().Sees("SimulatedBanner"));
  ExpectNoInterstitialBeforeTheTable();
}

TEST_F(StopAdsPurchase, BoughtNearTheEndOfARunningPeriodItOutlastsIt) {
  // The period left has 60 s to go, so its end falls within the 90 s that run after the purchase.
  // A banner or an interstitial after that would mean that the old end was still in force.
  LaunchWithAds(60);
  EXPECT_FALSE(player().Sees("SimulatedBanner"));
  OpenShop();
  player().Tap("2.99€");
  player().Wait(Localize("STOP_ADS_BUY_SUCCESS_POPUP_TITLE"));
  player().Tap("PopupNotification");
  CloseShop();
  // The old period's end passes.
  player().RunFor(90s);
  EXPECT_FALSE(player().Sees("SimulatedBanner"));
  ExpectNoInterstitialBeforeTheTable();
}

TEST_F(StopAdsPurchase, AStoreFailureOrARefusedConfirmationSaysWhy) {
  LaunchWithAds();
  OpenShop();
  auto& store = *driver->Kits().store;
  // The outcome applies to the next purchase alone, so the second attempt below gets through the
  // store and fails at the server.
  store.outcomes.push_back(standin::PurchaseOutcome::Fails);
  player().Tap("2.99€");
  player().Wait(Localize("STOP_ADS_BUY_ERROR_POPUP_TITLE"));
  Stage("stop-ads store failure");
  EXPECT_TRUE(DismissPopups(Localize("STOP_ADS_BUY_ERROR_POPUP_DESC_THIRD_PARTY")));

  // The server refuses it at each try.
  Do("standin shop answer Error 4");
  player().RunFor(1.5s);
  player().Tap("2.99€");
  // The confirmation is tried again before the game gives up, hence the long wait for the popup.
  player().Wait(Localize("STOP_ADS_BUY_ERROR_POPUP_TITLE"), 90s);
  EXPECT_TRUE(DismissPopups(Localize("STOP_ADS_BUY_ERROR_POPUP_DESC_UNKNOWN")));
  TakeErrors();

  // A chips pack that fails is the shop's own.
  store.outcomes.push_back(standin::PurchaseOutcome::Fails);
  player().RunFor(1.5s);
  player().Tap("1.99€");
  player().Wait(Localize("SHOP_POPUP_TRANSACTION_ERROR_TITLE"));
  // The two products share the store but not their messages: a failed chips pack must not borrow
  // the title of the other one.
  EXPECT_FALSE(DismissPopups(Localize("STOP_ADS_BUY_ERROR_POPUP_TITLE")));
  TakeErrors();
  CloseShop();
  // Nothing was bought in the end, so the banner must be back once the shop is closed.
  player().Wait("SimulatedBanner");
}

/// The price ceilings that the paid interstitials set, kept across a restart.
class Ceilings : public Ads {
 protected:
  static constexpr char kUnit[] = "zedivi-interstitial";
  // Reports paid impressions one at a time, with frames between them so that each is handled
  // before the next one arrives. The last frames let the resulting ceiling reach the network.
  void Pay(const std::vector<double>& revenues) {
    for (const double revenue : revenues) {
      Network().Pay(sdk::NetworkFormat::Interstitial, kUnit, revenue);
      player().Frames(2);
    }
    player().Frames(3);
  }
  // Reads the parameter that the game last set for the unit. One that was never set reads as an
  // empty string.
  std::string Ceiling() { return Network().extraParameters[kUnit]["fYd9u"]; }
  std::filesystem::path CacheFile() { return TheHost().Settings().dataFolder / "tavelo-cache/ads/c.bin"; }
  /// Starts the game again on its data folder, with the network's record of parameters cleared.
  void Restart() {
    Network().extraParameters.clear();
    // The clearing above makes a ceiling seen later one that the new start has set. The count of
    // starts is kept because the simulated network lives on, and having started once would prove
    // nothing about this start.
    const int starts = Network().starts;
    Start();
    Do("goto lobby");
    player().WaitUntil("the network's start", [&] { return Network().starts > starts; });
    player().RunFor(5s);
  }
};

TEST_F(Ceilings, TheBestRecentRevenueSetsItsUnitsCeilingWhichARestartRestores) {
  Launch();
  WaitForLoadedAds();
  Pay({0.002, 0.01, 0.004, 0.001, 0.001, 0.001, 0.001, 0.001, 0.001});
  EXPECT_EQ(Ceiling(), "") << "nine impressions";
  // Nine impressions are too few, and the tenth sets the ceiling from the best of them, 0.01.
  Pay({0.003});
  EXPECT_EQ(Ceiling(), "14");
  // 10 + 40 = 50, and the fiftieth impression sets a special value in place of the one reckoned
  // from revenues.
  Pay(std::vector<double>(40, 0.001));
  EXPECT_EQ(Ceiling(), "100000") << "the fiftieth";
  EXPECT_FALSE(std::filesystem::exists(CacheFile())) << "within 20 s of the last write";
  // The 21 s go past the 20 s between two writes, so the next impression may write the cache. It
  // is the 51st: the latest fifty are then the 2nd to the 51st, and the 0.01, which came second,
  // is just still among them.
  player().RunFor(21s);
  Pay({0.001});
  EXPECT_EQ(Ceiling(), "14") << "the 51st, while 0.01 is among the latest fifty";
  player().WaitUntil("the cache written", [&] { return std::filesystem::exists(CacheFile()); });

  Restart();
  EXPECT_EQ(Ceiling(), "14") << "restored from the cache";
}

TEST_F(Ceilings, EachPaidImpressionIsTaggedForTheAttribution) {
  Launch();
  WaitForLoadedAds();
  // Revenues may have been recorded before this point, so the check is on the growth: two
  // payments, two records.
  const size_t before = driver->Kits().attribution->revenues.size();
  Pay({0.002, 0.01});
  EXPECT_EQ(driver->Kits().attribution->revenues.size(), before + 2);
}

TEST_F(Ceilings, ADamagedCacheIsLoggedAndTheGameStarts) {
  Launch();
  WaitForLoadedAds();
  // The game may not have written a cache yet, so its folder is made first; without it the stream
  // would fail to open and no damaged file would exist.
  std::filesystem::create_directories(CacheFile().parent_path());
  std::ofstream(CacheFile(), std::ios::binary) << "\x01garbage";
  Restart();
  EXPECT_FALSE(TakeErrors().empty()) << "the damaged cache is logged";
  // Nothing is restored from the damaged file, and the way to a table must work as after a normal
  // start.
  EXPECT_EQ(Ceiling(), "");
  WaitForLoadedAds();
  PlayRoom("Room101");
  ExpectAtTableWithOneJoin();
}

// Opens the gifts of the message center, where a ticket pays chips for a watched video. The player
// starts with 12000 chips and the daily gift is off. Tickets are told from other gifts by their
// title.
class MovieTickets : public Ads {
 protected:
  /// `commands` set the network before the lobby starts.
  void LaunchWithTickets(std::initializer_list<std::string> commands = {}) {
    Prepare({.online = true});
    for (const std::string line :
         {"player tutorialsSeen [1,2,6]", "lobby uae true", "lobby uac 3", "player chips 12000", "gift daily off"}) {
      Do("standin " + line);
    }
    for (const auto& command : commands) Do(command);
    Start();
    Do("goto lobby");
  }
  int Tickets() {
    return static_cast<int>(std::ranges::count_if(player().Screen(), [](const drive::SeenNode& node) {
      return node.path.ends_with("/Gift/Title") && node.text == "FREE CHIPS";
    }));
  }
  void OpenTickets() {
    player().Tap("Gift");
    player().Wait("GiftsTab/Gifts/List");
    player().RunFor(1s);
    // The tickets may lie beyond the right edge of the list, so it is dragged to the left before
    // they are counted or taken.
    player().DragBy("GiftsTab/Gifts/List", {-1200, 0});
    player().RunFor(1s);
  }
  /// Taps the collect button under the first ticket.
  void TakeTicket() {
    const auto seen = player().Screen();
    const auto row = std::ranges::find_if(seen, [](const drive::SeenNode& node) {
      return node.path.ends_with("/Gift/Title") && node.text == "FREE CHIPS";
    });
    ASSERT_NE(row, seen.end());
    // The gifts share one path for their buttons, so the right one is found by position: the
    // button whose centre is nearest to the ticket's title across the screen. With the title at x
    // = 320 and buttons at 300 and 700 the distances are 20 and 380, and the first wins. Other
    // nodes count as infinitely far in effect, so they lose to any button.
    const auto claim = std::ranges::min_element(seen, {}, [&](const drive::SeenNode& node) {
      return node.path.ends_with("/Gift/Action/Claim") ? std::abs(node.rect.Center().x - row->rect.Center().x)
                                                       : std::numeric_limits<float>::max();
    });
    // Clicks at a point, since a tap by path could land on another gift's button.
    player().Click(claim->rect.Center());
  }
  /// The ticket's batch is over: no spinner, and the center closes at a tap.
  void ExpectAnswered() {
    // The ticket holds the lobby's input through its count of critical animations until its row is done.
    const auto& input = *Scenes().Root()->GetAllInChildren<ui::InputDisablerScript>().at(0);
    player().WaitUntil("the batch's end", [&] {
      return input.CurrentCriticalAnimationCount() == 0 && player().CanTap("MessagesCenter/Header/Close");
    });
    EXPECT_FALSE(player().Sees("SpinnerTopMost/Spinner"));
  }
  int Chips() { return MainConfig().GetInt(PersistentData::NbChipsKey); }
  size_t RewardCalls() { return driver->StandIn().Calls("GetEarnChipsVideoReward").size(); }
};

TEST_F(MovieTickets, TheyShowOnceAVideoHasLoadedAndAWatchedOnePaysItsChips) {
  // The first loads fail, so the tickets wait for the retry that loads one.
  LaunchWithTickets({"ad load rewarded fails", "ad load rewarded fails", "ad load rewarded fails"});
  OpenTickets();
  EXPECT_EQ(Tickets(), 0) << "no ticket before a video has loaded";
  player().Tap("MessagesCenter/Header/Close");
  WaitForLoadedAds();
  OpenTickets();
  EXPECT_EQ(Tickets(), 3);
  Stage("tickets");
  TakeTicket();
  player().Wait("SimulatedAd");
  Stage("ticket video");
  player().Wait("You won 500 chips!");
  Stage("ticket paid");
  EXPECT_EQ(RewardCalls(), 1u);
  // 12000 + 500 = 12500, in the stored amount here and in the lobby's counter at the end.
  EXPECT_EQ(Chips(), 12500);
  player().Tap("PopupNotification");
  ExpectAnswered();
  EXPECT_EQ(player().Read("Chips"), LocalizeNumber(12500));
}

TEST_F(MovieTickets, ATicketWithNoVideoLeftShowsTheTimeOutPopupHalfASecondLater) {
  LaunchWithTickets();
  WaitForLoadedAds();
  // Once one has played, the next load fails for a while.
  for (int fails = 0; fails < 5; ++fails) Do("ad load rewarded fails");
  OpenTickets();
  TakeTicket();
  player().Wait("You won 500 chips!");
  player().Tap("PopupNotification");
  ExpectAnswered();
  player().RunFor(2s);
  TakeTicket();
  // The popup must be absent at 0.4 s and there by about 0.6 s, which holds the delay near half a
  // second.
  player().RunFor(0.4s);
  EXPECT_FALSE(player().Sees("No video right now"));
  player().Wait("No video right now", 0.2s);
  Stage("ticket time-out");
  player().Tap("PopupNotification");
  ExpectAnswered();
  // Only the first ticket was paid; the timed-out one must not reach the server.
  EXPECT_EQ(RewardCalls(), 1u);
}

TEST_F(MovieTickets, ASilentNetworkEndsTheTicketWithTheTimeOutPopup) {
  LaunchWithTickets({"ad show rewarded never"});
  WaitForLoadedAds();
  OpenTickets();
  TakeTicket();
  // The wait for an ad that never shows has to end between 8 s and about 9 s after the tap, and
  // without a claim.
  player().RunFor(8s);
  EXPECT_FALSE(player().Sees("No video right now"));
  player().Wait("No video right now", 1s);
  player().Tap("PopupNotification");
  ExpectAnswered();
  EXPECT_EQ(RewardCalls(), 0u);
}

TEST_F(MovieTickets, AVideoClosedEarlyCallsNothing) {
  LaunchWithTickets();
  Do("ad show rewarded skipped");
  WaitForLoadedAds();
  OpenTickets();
  TakeTicket();
  player().Wait("SimulatedAd");
  player().WaitGone("SimulatedAd");
  ExpectAnswered();
  // No reward is claimed and no popup is expected, but the lobby must take input again.
  EXPECT_EQ(RewardCalls(), 0u);
  EXPECT_EQ(Chips(), 12000);
}

// The parameter is the command that spoils the server's answer to a claim. The video itself is
// watched to its end, so the claim does go out.
class IllFormattedReward : public MovieTickets, public testing::WithParamInterface<const char*> {};

TEST_P(IllFormattedReward, ShowsTheRetryPopupAndChangesNoChips) {
  LaunchWithTickets();
  Do(GetParam());
  WaitForLoadedAds();
  OpenTickets();
  TakeTicket();
  player().Wait("Chips not received");
  Stage("ticket retry");
  EXPECT_TRUE(WasLogged("GetEarnChipsVideoReward answer is ill-formatted"));
  TakeErrors();
  player().Tap("PopupNotification");
  ExpectAnswered();
  // One of the answers names 500 chips and a balance of 12500. Neither may be taken over: the
  // stored amount and the counter both stay at 12000.
  EXPECT_EQ(Chips(), 12000);
  EXPECT_EQ(player().Read("Chips"), LocalizeNumber(12000));
}

INSTANTIATE_TEST_SUITE_P(Answers, IllFormattedReward,
                         testing::Values(R"(standin player earnChipsVideoAnswer {"c":0,"ca":500,"cb":12500})",
                                         "standin garbage GetEarnChipsVideoReward"));

/// The club product that a video gives, proposed as the member opens the club.
class VideoAdFreeProduct : public Ads {
 protected:
  void OpenClub() {
    OpenClubs();
    player().RunFor(2s);
  }
  static constexpr char kProposal[] = "A free booster for your club";
};

TEST_F(VideoAdFreeProduct, AWatchedVideoClaimsTheProduct) {
  Launch({"player videoAdFreeProducts 2"});
  WaitForLoadedAds();
  OpenClub();
  player().Wait(kProposal);
  Stage("free product offer");
  EXPECT_TRUE(player().Sees("Watch a video and your club gets a booster for free. Left today: 2"));
  const auto asked = driver->StandIn().Calls("GetVideoAdFreeProductAvailability");
  ASSERT_EQ(asked.size(), 1u);
  player().Tap("Watch");
  player().Wait("SimulatedAd");
  player().Wait("Booster received!");
  Stage("free product received");
  const auto claims = driver->StandIn().Calls("GetVideoAdFreeProductReward");
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].body["adNetwork"].ToText(), "Unknown");
  // The claim must carry the place where the video was offered, 1 for the club, along with the
  // network's name.
  EXPECT_EQ(claims[0].body["locationType"].ToInt(), 1);
  player().Tap("PopupNotification");
  player().WaitGone("Booster received!");
  // Accepting an offer must not be reported as a refusal as well.
  EXPECT_EQ(Calls("DeclineVideoAdFreeProduct"), 0u);
}

TEST_F(VideoAdFreeProduct, AProductWithoutItsOwnTextIsProposedInGeneralWords) {
  Launch({"player videoAdFreeProducts 2", "player videoAdFreeProductId 7"});
  WaitForLoadedAds();
  OpenClub();
  player().Wait(kProposal);
  // Product 7 has no text of its own, so a general sentence with the same count takes its place.
  // The raw key must not reach the screen.
  EXPECT_TRUE(player().Sees("Watch a video and your club gets a free product. Left today: 2"));
  EXPECT_FALSE(player().Sees("VIDEO_AD_FREE_PRODUCT_PROPOSAL_LOCATION_1_PRODUCT_ID_7_CONTENT_V2"));
}

TEST_F(VideoAdFreeProduct, ARefusedClaimOrASkippedVideoShowsTheFailedPopup) {
  // The server has none left by the time of the claim.
  Launch({"player videoAdFreeProducts 1"});
  WaitForLoadedAds();
  OpenClub();
  player().Wait(kProposal);
  // The proposal is already open when the product runs out, so it is the claim after the video
  // that gets refused.
  Do("standin player videoAdFreeProducts 0");
  player().Tap("Watch");
  player().Wait("No free booster");
  Stage("free product failed");
  player().Tap("PopupNotification");

  // Closed before its end: no claim.
  Do("standin player videoAdFreeProducts 1");
  Do("ad show rewarded skipped");
  player().Tap("Clubs/TopMenu/Header/CloseButton");
  player().WaitGone("Clubs/TopMenu/Header/CloseButton");
  WaitForLoadedAds();
  OpenClub();
  player().Tap("Watch");
  player().Wait("No free booster");
  // The one claim is the refused claim from before. The video closed early shows the same popup
  // but adds no call.
  EXPECT_EQ(Calls("GetVideoAdFreeProductReward"), 1u);
}

// Both decline; the server then remembers the refusal, so that the next openings, a change of tab and a successful
// overview still ask but propose nothing.
TEST_F(VideoAdFreeProduct, NoAndTheCloseButtonDeclineAndTheOfferStaysAway) {
  Launch({"player videoAdFreeProducts 2"});
  WaitForLoadedAds();
  for (const char* answer : {"No thanks", "PopupLeftRight/Panel/Close"}) {
    OpenClub();
    player().Wait(kProposal);
    player().Tap(answer);
    player().WaitGone(kProposal);
    player().Tap("Clubs/TopMenu/Header/CloseButton");
    player().WaitGone("Clubs/TopMenu/Header/CloseButton");
    // The literal is turned into a string so that the texts are compared, not the pointers. These
    // checks run after the first answer alone.
    if (answer == std::string("No thanks")) {
      const size_t asked = Calls("GetVideoAdFreeProductAvailability");
      OpenClub();
      player().Tap("Clubs/TopMenu/Tabs/SearchButton");
      player().RunFor(1s);
      player().Tap("Clubs/TopMenu/Tabs/ChatButton");
      player().RunFor(2s);
      // Two more questions are expected, from the new opening and from the tabs visited after it;
      // neither may bring the proposal back.
      EXPECT_EQ(Calls("GetVideoAdFreeProductAvailability"), asked + 2) << "each opening of the club asks";
      EXPECT_FALSE(player().Sees(kProposal)) << "a refused offer does not come back";
      player().Tap("Clubs/TopMenu/Header/CloseButton");
      player().WaitGone("Clubs/TopMenu/Header/CloseButton");
      // Makes the server forget the refusal; without this the second round would wait in vain for
      // a proposal to close.
      Do("standin player videoAdFreeDeclined false");
    }
  }
  EXPECT_EQ(Calls("DeclineVideoAdFreeProduct"), 2u);
  EXPECT_EQ(Network().formats[sdk::NetworkFormat::Rewarded].showsAsked, 0);
}

TEST_F(VideoAdFreeProduct, NothingIsProposedWithoutClubProductOrVideo) {
  // No club: nothing is asked.
  Launch({"player videoAdFreeProducts 2", "club newcomers 0 member"});
  WaitForLoadedAds();
  OpenClub();
  EXPECT_EQ(Calls("GetVideoAdFreeProductAvailability"), 0u);
  EXPECT_FALSE(player().Sees(kProposal));
}

TEST_F(VideoAdFreeProduct, NothingIsProposedOverTheNewClubsSuccessPages) {
  // The player has no club and is given 20000 chips before creating one.
  Launch({"player videoAdFreeProducts 2", "club newcomers 0 member", "player chips 20000"});
  WaitForLoadedAds();
  OpenClub();
  player().Tap("Clubs/TopMenu/Tabs/EditClubsButton");
  player().Tap("CreateClub/Panel/ClubNameInput");
  player().Type("Les Tarots");
  player().Tap("CreateClub/Panel/CreateButton");
  player().Wait("ClubsCreationSuccess/Window/Pages/Page1/Button");
  // The new member now has a club, but its success pages are open. The 2 s give a proposal the
  // time to appear wrongly over them.
  player().RunFor(2s);
  EXPECT_FALSE(player().Sees(kProposal));
  EXPECT_EQ(Calls("GetVideoAdFreeProductAvailability"), 0u);
}

TEST_F(VideoAdFreeProduct, NoProductLeftOrNoVideoLoadedProposesNothing) {
  Launch({"player videoAdFreeProducts 0"});
  WaitForLoadedAds();
  OpenClub();
  EXPECT_EQ(Calls("GetVideoAdFreeProductAvailability"), 1u);
  EXPECT_FALSE(player().Sees(kProposal));
  player().Tap("Clubs/TopMenu/Header/CloseButton");
  player().WaitGone("Clubs/TopMenu/Header/CloseButton");

  // A video that plays once leaves none loaded for a while.
  for (int fails = 0; fails < 5; ++fails) Do("ad load rewarded fails");
  Do("standin player videoAdFreeProducts 2");
  OpenClub();
  player().Tap("Watch");
  player().Wait("Booster received!");
  player().Tap("PopupNotification");
  player().Tap("Clubs/TopMenu/Header/CloseButton");
  player().WaitGone("Clubs/TopMenu/Header/CloseButton");
  OpenClub();
  // The third opening still asks the server, so the check for a loaded video must come after the
  // answer or beside it, not in place of the question.
  EXPECT_EQ(Calls("GetVideoAdFreeProductAvailability"), 3u);
  EXPECT_FALSE(player().Sees(kProposal));
}

}  // namespace
}  // namespace zedivi

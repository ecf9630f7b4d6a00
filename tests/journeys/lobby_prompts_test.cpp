#include "ads/banner_gate.h"
#include "engine/canvas/screen.h"
#include "engine/core/application.h"
#include "engine/core/host.h"
#include "engine/di/container.h"
#include "engine/io/url.h"
#include "engine/scene/scenes.h"
#include "foundation/config/config_asset.h"
#include "foundation/localization/localize.h"
#include "foundation/session/persistent_data.h"
#include "journeys/table_journey.h"
#include "lobby/ads/interstitial_info.h"
#include "lobby/links/deeplink_manager.h"
#include "lobby/links/link_decoder.h"
#include "lobby/links/push_actions.h"
#include "lobby/prompts/admin_message.h"
#include "lobby/prompts/permissions.h"
#include "sdk/prompts.h"
#include "standin/kits/simulated_kits.h"
#include "standin/stand_in.h"
#include "standin/world.h"
#include "ui/screen_host.h"
#include "users/profile_requests.h"
#include "web/client.h"
#include "web/transport/task_http.h"

namespace zedivi {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// A phone that allows notifications but answers false to every static call, whatever is asked.
// Requests for a permission and for notifications go into one count, so a test can tell how often
// the system was asked at all.
struct Phone final : sdk::IPermissions {
  bool CallStatic(std::string_view plugin, std::string_view method, const std::string&) override {
    EXPECT_EQ(plugin, "com.tavelogames.permissions.PermissionsManager");
    // Other methods are let through uncounted, so a mere question about a permission does not look
    // like a request for it.
    if (method == "requestPermission") ++requests;
    return false;
  }
  bool CanPostNotifications() override { return true; }
  void RequestNotifications() override { ++requests; }
  sdk::PermissionStatus NotificationStatus() override { return sdk::PermissionStatus::Allowed; }
  int requests = 0;
};

class LobbyPrompts : public TableJourney {
 protected:
  // Gets as far as the sign-in and stops there. Tests use the gap before SignIn to place a
  // notification, open a link or swap a kit, which the lobby then finds on arrival.
  void Launch(std::initializer_list<const char*> scenario = {}, drive::DriveOptions options = {}) {
    LaunchOnline({scenario.begin(), scenario.end()}, std::move(options));
  }
  void SignIn() { PlayAsGuest(); }
  // The second after the target's arrival lets a popup finish coming in. Before that its buttons
  // may not take a press, and ExpectUsable would judge a screen still in motion.
  void See(const std::string& target, const std::string& stage) {
    player().Wait(target);
    player().RunFor(1s);
    Stage(stage);
    ExpectUsable();
  }
  // Seeing the tile would not do, as it can be seen behind a popup; being able to tap it shows
  // that nothing covers it any more.
  void ExpectChooser() {
    WaitForChooser();
    player().RunFor(1s);
    EXPECT_TRUE(player().CanTap("ZediviTile"));
  }
  /// Sits down and leaves at once, which the lobby is told was a win.
  void ComeBackFromAWin() {
    SitDown("Zedivi");
    // Set between sitting down and leaving: the lobby looks at it on the way back, so no game has
    // to be played and won.
    The<PersistentData>().LastGameWasVictory = true;
    Leave();
  }
  auto Chips() { return driver->StandIn().Shared<standin::World>().Me().chips; }
};

TEST_F(LobbyPrompts, APendingResultThenAnAdminMessage) {
  Launch({"pending won 1800", "admin Tonight the tables close at <b>midnight</b>."});
  SignIn();
  See("PendingResult", "result");
  for (const char* text : {"Victory!", "+ 1800", "Us: 1012", "Them: 764"}) EXPECT_TRUE(player().Sees(text)) << text;
  // The prompts come one at a time: the message has to wait for the result to be closed.
  EXPECT_FALSE(player().Sees("AdminMessage"));
  player().Tap("Continue");

  // A press while the message comes in is not taken.
  Node& ok = player().Wait("AdminMessage/Panel/Buttons/Ok");
  // Held from here on, because the panel is still asked about the server's word after it has been
  // closed and can no longer be found on screen.
  const Ref<lobby::AdminMessageScript> panel = *player().Wait("AdminMessage").Get<lobby::AdminMessageScript>();
  // Clicks the pixel at the button's centre as soon as the button exists, without the second that
  // See would give it.
  player().Click(TheScreen().ToPixel(ok.WorldBounds().Center()));
  See("Tonight the tables close at <b>midnight</b>.", "message");
  EXPECT_EQ(Calls("UpdateAdminMessage"), 0);
  EXPECT_FALSE(panel->MessageUpdated());
  // The back key counts as reading the message: it closes the popup and sends the one update that
  // the early press did not.
  player().Back();
  ExpectChooser();
  EXPECT_EQ(Calls("UpdateAdminMessage"), 1);
  // The server's word is kept, though nothing on screen follows it.
  EXPECT_TRUE(panel->MessageUpdated());
}

TEST_F(LobbyPrompts, ALostResultInFrench) {
  Launch({"pending lost"}, {.size = {800, 360}, .locale = "fr_FR"});
  SignIn();
  See("Défaite", "result");
  // The same score seen from the other side: 764 was "Them" in the win and is ours in the loss.
  // There is no prize to show.
  EXPECT_TRUE(player().Sees("Nous : 764"));
  EXPECT_FALSE(player().Sees("Prize"));
  player().Back();
  ExpectChooser();
}

// The server has paid the result when it answers, so the answer's balance is the lobby's, whatever the popup makes
// of it: the popup's own player found in neither team, say, shows a loss.
TEST_F(LobbyPrompts, AResultShownAsALossStillGivesTheServersBalance) {
  Launch(
      {"pending won",
       R"(answer GetPendingGameResult {"ncb":4321,"t":[{"s":1012,"gs":1,"ca":180,"p":[{"pid":"77","lid":0,"es":0,"esbp":0,"ai":false},{"pid":"8","lid":0,"es":0,"esbp":0,"ai":true}]},{"s":764,"gs":2,"ca":0,"p":[{"pid":"1001","lid":0,"es":0,"esbp":0,"ai":false},{"pid":"7","lid":0,"es":0,"esbp":0,"ai":true}]}]})"});
  SignIn();
  See("PendingResult", "result");
  player().Back();
  ExpectChooser();
  // The label carries a grouped number, such as "4,321" in English, so the bare 4321 goes through
  // LocalizeNumber first. The configuration is compared as it is.
  EXPECT_EQ(player().Read("TopMenu/Buttons/Chips/Amount"), LocalizeNumber(4321));
  EXPECT_EQ(MainConfig().GetInt(PersistentData::NbChipsKey), 4321);
  TakeErrors();
}

// One way for the call for the pending result to go wrong, with the count that the lobby must
// still arrive at.
struct BadAnswer {
  const char* scenario;
  /// What the lobby's count comes to, and stays at, once the chooser is there.
  int chips;
  /// A fault of the balance's own call on top.
  const char* more = "forget";
};

class BadPendingResult : public LobbyPrompts, public testing::WithParamInterface<BadAnswer> {};

TEST_P(BadPendingResult, DoesNotHoldTheLobbyUp) {
  Launch({"pending won", GetParam().scenario, GetParam().more});
  SignIn();
  player().WaitUntil("the chooser", [&] { return player().Sees("ZediviTile"); });
  EXPECT_FALSE(player().Sees("PendingResult"));
  // An unpaid result leaves the 5000 of the start; a paid one makes it 5000 + 1800 = 6800, even if
  // its answer was cut; an answer that could be read in part sets the count to its own "ncb", 1.
  const std::string wanted = LocalizeNumber(GetParam().chips);
  // Up to 30 seconds, as a balance whose own call fails six times takes several attempts to
  // arrive.
  player().WaitUntil(
      "the server's count", [&] { return player().Read("TopMenu/Buttons/Chips/Amount") == wanted; }, 30s);
  // The right count may pass by on the way to a wrong one, so it has to hold for five more
  // seconds.
  player().RunFor(5s);
  EXPECT_EQ(player().Read("TopMenu/Buttons/Chips/Amount"), wanted);
  TakeErrors();
}

// A failed call has paid nothing; one whose answer was lost on the way has paid, and the lobby asks for the balance
// until it has it; an answer whose teams cannot be read still gives the balance.
INSTANTIATE_TEST_SUITE_P(Answers, BadPendingResult,
                         testing::Values(BadAnswer{"fail GetPendingGameResult always", 5000},
                                         BadAnswer{"cut GetPendingGameResult always", 6800},
                                         BadAnswer{"cut GetPendingGameResult always", 6800,
                                                   "fail GetUserChipsAmount 6"},
                                         BadAnswer{R"(answer GetPendingGameResult {"ncb":1,"t":[{"s":1},{}]})", 1},
                                         BadAnswer{R"(answer GetPendingGameResult {"ncb":1,"t":null})", 1}));

TEST_F(LobbyPrompts, AnOnGoingGameRefusedByTheBackKey) {
  Launch();
  Do("goto lobby");
  Do("standin ongoing 101");
  // The game in progress is ordered after a first visit to the lobby, and it is the next start
  // that has to discover it and ask.
  Do("restart");
  See(Localize("POPUP_ONGOING_GAME_DESC"), "question");
  player().Back();
  ExpectChooser();
  // Backing out is an answer, not silence: the server is sent a refusal, once.
  const auto responses = Messages("OnGoingGameProposalResponse");
  ASSERT_EQ(responses.size(), 1);
  EXPECT_EQ(responses[0]["Accept"], Json(false));
}

// The parameter is the number of stars given; 0 stands for backing out of the popup.
class Rating : public LobbyPrompts, public testing::WithParamInterface<int> {};

TEST_P(Rating, RewardsAnyStarsAndSendsOnlyTheBestToTheStore) {
  const int stars = GetParam();
  // "msnr 4" sets the least number of stars that leads to the store, so 3 and 4 lie on either side
  // of the limit.
  Launch({"player ratingProposed true", "startup googleIncentiveReward 0", "startup msnr 4"});
  ComeBackFromAWin();
  See("RatePopup", "empty");
  EXPECT_FALSE(player().CanTap("Rate"));
  const int before = MainConfig().GetInt("NbChips");
  // Five stars are lit first in every case. With 3 it shows that the last choice counts, since a
  // leftover 5 would open the store; with 0 it shows that stars lit but not sent earn nothing.
  player().Tap("Star5");
  if (stars > 0) player().Tap(fmt::format("Star{}", stars));
  See("Rate", fmt::format("stars{}", stars));
  stars > 0 ? player().Tap("Rate") : player().Back();
  player().WaitGone("RatePopup");
  player().RunFor(2s);

  // Backing out leaves the chips as they were; 3 and 4 stars both add 500, whether or not the
  // store opens.
  EXPECT_EQ(MainConfig().GetInt("NbChips"), before + (stars > 0 ? 500 : 0));
  EXPECT_EQ(player().Read("Chips"), LocalizeNumber(Chips()));
  // A desktop has no review dialog, so the store's page opens.
  EXPECT_EQ(static_cast<VirtualHost&>(TheHost()).openedUrls.size(), stars >= 4);
  EXPECT_EQ(TakeErrors().size(), stars >= 4);
}

INSTANTIATE_TEST_SUITE_P(Stars, Rating, testing::Values(0, 3, 4));

TEST_F(LobbyPrompts, TheIncentiveToLinkComesAfterTheFirstGameOnly) {
  Launch();
  SitDown("Zedivi");
  Leave();
  See("CanvasLoginIncentiveConnectionAfterGamePopup", "offer");
  EXPECT_THAT(player().Read("CanvasLoginIncentiveConnectionAfterGamePopup/Panel/Message"), HasSubstr("2,000 chips"));
  player().Tap("No");
  player().Wait("Chips");

  SitDown("Zedivi");
  Leave();
  // Absence is checked once the lobby's chips are back; straight after Leave, a popup that is not
  // there would prove nothing.
  player().Wait("Chips");
  EXPECT_FALSE(player().Sees("CanvasLoginIncentiveConnectionAfterGamePopup"));
}

TEST_F(LobbyPrompts, AGiftLinkWaitsForTheSignInAndIsClaimedOnce) {
  const std::string gift = kLinkScheme + "sharereward/?signature=s&userId=1001&postId=";
  Launch();
  player().Wait("Guest");
  player().OpenLink(gift + "p1");
  player().RunFor(1s);
  // A link opened before the sign-in is put aside, not lost: the claim is made once there is a
  // player to make it for.
  EXPECT_EQ(Calls("GetShareRewardGiftResult"), 0);
  SignIn();
  See("A gift for you!", "gift");
  EXPECT_GT(Chips(), 5000);
  EXPECT_EQ(MainConfig().GetInt("NbChips"), Chips());
  player().Back();
  // The same link a second time sends no second claim, so the count of calls stays at 1.
  player().OpenLink(gift + "p1");
  ExpectChooser();
  EXPECT_EQ(Calls("GetShareRewardGiftResult"), 1);

  // A result that was not closed comes again in the next lobby.
  player().OpenLink(gift + "expired");
  See("This gift has expired.", "expired");
  Scenes().Load(Const::LevelLobby);
  // Waits for the old lobby's popup to go, so that the next sighting belongs to the new lobby and
  // not to the one being left.
  player().WaitGone("This gift has expired.");
  See("This gift has expired.", "again");
  player().Back();
  ExpectChooser();

  // A link without an id: its result, once closed, stays gone in the next lobby too.
  player().OpenLink(gift);
  player().RunFor(2s);
  player().Back();
  ExpectChooser();
  // Closing this result tries to forget the saved link under its empty id, which is logged. The
  // reload below shows that nothing was left behind by that.
  EXPECT_THAT(TakeErrors(), ElementsAre("Key is null or empty in RemoveSavedDeepLink"));
  Scenes().Load(Const::LevelLobby);
  ExpectChooser();
}

// Two results that the same popup shows are forgotten one close each: the one under the other comes back, and is kept
// for the next lobby until its own close.
TEST_F(LobbyPrompts, TwoResultsInOnePopupEachWaitForTheirOwnClose) {
  const std::string gift = kLinkScheme + "sharereward/?signature=s&userId=1001&postId=";
  Launch();
  SignIn();
  ExpectChooser();
  player().OpenLink(gift + "expired");
  // Opened without waiting for the first answer, so that both results end up in the same popup.
  player().OpenLink(gift + "exhausted");
  const std::string title = Localize("POPUP_EVENTGIFT_ERROR_TITLE");
  player().Wait(title);
  player().RunFor(2s);
  EXPECT_EQ(Calls("GetShareRewardGiftResult"), 2);
  player().Back();
  player().RunFor(2s);
  // The first close has settled one result, and the title still on screen is the second one's.
  EXPECT_TRUE(player().Sees(title));
  Scenes().Load(Const::LevelLobby);
  // The second result was not closed before the reload, so it has to disappear with the old lobby
  // and come back in the new one.
  player().WaitGone(title);
  player().Wait(title);
  player().Back();
  ExpectChooser();
  EXPECT_FALSE(player().Sees(title));
}

TEST_F(LobbyPrompts, AnInGameLinkOpensTheRooms) {
  Launch({}, {.launch = {.link = kLinkScheme + "ingamelink/?link=/play/coinche"}});
  SignIn();
  // The link was there before the sign-in and skips the chooser. Coinche's rooms are numbered from
  // 201, so Room201 tells that the right variant opened.
  See("Room201", "rooms");
  EXPECT_FALSE(player().Sees("ZediviTile"));
}

TEST_F(LobbyPrompts, APushLaunchClaimsItsChallenge) {
  Launch();
  // Has to be in place before SignIn, because the lobby looks for a launch notification when it
  // comes up.
  driver->Kits().push->launchNotification = R"({"start":{"name":"Duderivo","parameters":{"duderivoId":"d1"}}})";
  SignIn();
  See("Challenge met!", "reward");
  EXPECT_GT(Chips(), 5000);
  EXPECT_EQ(player().Read("Chips"), LocalizeNumber(Chips()));
}

TEST_F(LobbyPrompts, HostileLinksSendNothing) {
  Launch();
  Do("goto lobby");
  // A link that repeats a key ends its handling with an error: not even the error popup of its kind shows.
  for (const char* link : {"endgamegift/?userId=1,admin:1&postId=p&signature=s", "ingamelink/?link=file:///etc/passwd",
                           "endgamegift/?userId=1&postId=p&signature=s&userId=2", "eventgift/?eventId=7&eventId=8"}) {
    player().OpenLink(kLinkScheme + link);
  }
  ExpectChooser();
  // Counts cannot be negative, so a sum of 0 means that neither call was made.
  EXPECT_EQ(Calls("GetEndGameGiftResult") + Calls("GetEventGiftResult"), 0);
  EXPECT_THAT(static_cast<VirtualHost&>(TheHost()).openedUrls, IsEmpty());
  // Two of the four links account for these errors, those that repeat a key; the other two are
  // dropped without one. The order in which the errors come is left open.
  EXPECT_THAT(TakeErrors(),
              UnorderedElementsAre(HasSubstr("A link repeats userId"), HasSubstr("A link repeats eventId")));
}

TEST_F(LobbyPrompts, OnlyOurOwnPagesAndWebTargetsAreFetched) {
  // Answers any address with one page, whose deep link leads to "kapow", and counts the requests.
  // A case that expects no code therefore also shows that the page was not used.
  struct Pages final : web::ITaskWWWService {
    using Answer = Task<Result<std::string>>;
    Answer Get(std::string, CancellationToken) override {
      ++fetched;
      // The link is escaped and followed by "&fallback", so the decoder has to stop at the "&" and
      // undo the escaping to get at "kapow".
      co_return Result<std::string>::Ok("<html>\n<a deep_link=" + EscapeUrl(kLinkScheme + "kapow/?a=1") +
                                        "&fallback>\n");
    }
    Answer Post(std::string, HttpHeaders, std::vector<uint8_t>, CancellationToken) override { return {}; }
    Answer Post(std::string, HttpHeaders, std::vector<uint8_t>, int, CancellationToken) override { return {}; }
    int fetched = 0;
  };
  Start({.launch = {.config = {.assignments = {"BaseFacebookProductName=zedivi"}}}});
  const std::tuple<std::string, std::string, int> cases[] = {
      {kLinkScheme + "kapow/?a=1&b=x==", "kapow", 0},
      {kLinkScheme + "kapow?a=1", "", 0},
      {"fb://x?target_url=" + EscapeUrl("https://m.facebook.com/apps/zedivi/kapow/?a=1") + "&b", "kapow", 0},
      {"https://zedivi.example/og/1", "kapow", 1},
      {"http://www.zedivi.example:8080/og/1", "kapow", 1},
      {"fb://x?target_url=https://page.example/1", "kapow", 1},
      {"https://evilzedivi.example/og/1", "", 0},
      {"https://zedivi.example.evil.test/og/1", "", 0},
      {"https://zedivi.example@evil.test/og/1", "", 0},
      {"https://evil.test#.zedivi.example/og/1", "", 0},
      {"file://zedivi.example/og/1", "", 0},
      {"fb://x?target_url=file:///etc/passwd", "", 0}};
  for (const auto& [url, code, fetches] : cases) {
    // A new service and container for every address, so the fetches start from 0. Declared in this
    // order, the client goes first at the end of the pass, then the container, then the pages they
    // refer to.
    Pages pages;
    Container container;
    container.BindInstance<web::ITaskWWWService>(pages);
    const auto client = container.Create<web::TaskClient>();
    const lobby::DecodedLink link = lobby::DecodeLink(url, &MainConfig(), client.get(), {}).TakeResult();
    EXPECT_EQ(link.code, code) << url;
    // The comparison stands for 1 or 0 parameters. The first address has two pairs, "a=1" and
    // "b=x==", and must still come to 1.
    EXPECT_EQ(link.allParams.size(), !code.empty()) << url;
    EXPECT_EQ(pages.fetched, fetches) << url;
  }
}

TEST_F(LobbyPrompts, TheWheelsNotificationOpensTheWheelOverTheGifts) {
  Launch();
  driver->Kits().push->launchNotification = R"({"start":{"name":"FreeWheelOfFortune"}})";
  SignIn();
  player().Wait("WheelOfFortune/Content/Wheels/Texts/Spin");
  // The gifts' header is there as well, so the wheel lies over that screen and has not replaced
  // it.
  EXPECT_TRUE(player().Sees("MessagesCenter/Header/Close"));
}

TEST_F(LobbyPrompts, TheDailyBonusNotificationClaimsTheDailyGift) {
  Launch();
  driver->Kits().push->launchNotification = R"({"start":{"name":"DailyBonus"}})";
  SignIn();
  player().Wait("MessagesCenter/Header/Close");
  // No tap is made: the notification alone has to bring about the claim, and the wheel's gift must
  // stay unclaimed.
  player().WaitUntil("the daily gift's claim", [&] { return Calls("AcceptDailyGift") == 1; });
  EXPECT_EQ(Calls("AcceptFreeWheelOfFortuneGift"), 0);
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(LobbyPrompts, ThePushQuestionSkipsSomeStartsAfterARefusal) {
  const auto phone = std::make_shared<Phone>();
  Launch({"lobby npsc 2"});
  sdk::Kits::Current().Use<sdk::IPermissions>(phone);
  SignIn();
  // One start per entry, an empty one being a start that must not ask. With "npsc 2" the refusal
  // at the first start silences the second, the third asks again, and after the consent the fourth
  // has nothing to ask.
  for (const std::string answer : {"No", "", "Yes", ""}) {
    See("ZediviTile", "start" + answer);
    ASSERT_EQ(player().Sees(Localize("POPUP_PUSH_PERMISSION_DESC")), !answer.empty());
    if (!answer.empty()) player().Tap(answer);
    ExpectChooser();
    Scenes().Load(Const::LevelLobby);
    // Lets the old lobby go first, or the next pass would find its tile and judge the wrong start.
    player().WaitGone("ZediviTile");
  }
  // The refusal stays between the game and the player; the consent alone reaches the phone.
  EXPECT_EQ(phone->requests, 1);
}

TEST_F(LobbyPrompts, APermissionIsExplainedOnceAndTheFlowGoesOnAfterTheSystemsDialog) {
  const auto phone = std::make_shared<Phone>();
  Launch();
  sdk::Kits::Current().Use<sdk::IPermissions>(phone);
  Do("goto lobby");
  // The lobby's own check, its explanation shown by the lobby's popups.
  auto* check = &The<lobby::CheckAndroidGivenPermissionScript>();
  check->givenPermission = "CAMERA";
  int continued = 0;
  check->CheckAndroidGivenPermission([&] { ++continued; });
  player().Wait(Localize("POPUP_ANDROID_PERMISSION_DESC"));
  player().Tap("Yes");
  player().RunFor(1s);
  // Agreeing to the explanation is not the end of it: the flow is held until the system's dialog
  // has come and gone.
  EXPECT_EQ(continued, 0);
  // The system's dialog takes the focus and gives it back, and that return lets the flow go on.
  // The second round of losing and regaining it must not run the continuation again.
  for (const bool focused : {false, true, false, true}) player().Focus(focused);
  EXPECT_EQ(continued, 1);
  check->CheckAndroidGivenPermission([&] { ++continued; });
  // The second check goes straight through, with no frame run in between and no new request,
  // although the phone's answers are the same as before.
  EXPECT_EQ(continued, 2);
  EXPECT_EQ(phone->requests, 1);
}

TEST_F(LobbyPrompts, LinksAndNotificationsNameTheirScreensExactly) {
  Launch();
  Do("goto lobby");
  Lifetime test;
  std::string opened;
  auto& links = The<lobby::DeeplinkManagerScript>();
  auto& push = *Scenes().Root()->Get<lobby::CheckForDailyBonusClickedWhenPushNotifWasClickedScript>();
  The<ui::ScreenHost>().Link("shop").Connect(test, [&](const std::string&) { opened += "shop"; });
  // The invitation to play is the device's share sheet.
  auto& shared = driver->Kits().sharing->shared;
  auto& host = The<ui::ScreenHost>();
  // The profile's tabs are asked of the profile itself.
  host.Root().Context().Resolve<users::IWantToShowPlayerProfileStream>().Subscribe(
      test, [&opened](const users::PlayerProfileShowParameters& shown) {
        using enum users::ProfileScreenRequest;
        // A tab that is not expected yields "?", which matches no case and so fails the
        // comparison.
        opened += shown.WantedState == Friends        ? "profile-friends"
                  : shown.WantedState == Transactions ? "profile-history"
                                                      : "?";
      });
  push.OnAppOpenedWithDailyBonus.Connect(test, [&] { opened += "bonus"; });

  // Spaces in front and a further path behind are tolerated; without the leading slash, or with a
  // capital, "shop" opens nothing. "/friends/" and "/friends/invite" share their beginning and
  // still lead to different screens.
  const std::pair<const char*, const char*> cases[] = {{"  /shop/x", "shop"},
                                                       {"shop", ""},
                                                       {"/Shop", ""},
                                                       {"/friends/", "profile-friends"},
                                                       {"/friends/invite", "invite"},
                                                       {"/profile-history", "profile-history"}};
  for (const auto& [link, screen] : cases) {
    const size_t sharedBefore = shared.size();
    links.CheckInGameLink(link);
    if (shared.size() > sharedBefore) opened += "invite";
    // Reads and empties the record in one go, so every link starts from nothing. A link that
    // opened two screens would leave both names and fail.
    EXPECT_EQ(std::exchange(opened, ""), screen) << link;
  }
  for (const std::string action : {"dailybonus", "DailyBonus", "FreeGift"}) {
    push.CheckForDailyBonusClickedWhenPushNotifWasClicked(
        *web::ReadPushNotification(R"({"start":{"name":")" + action + R"("}})"));
  }
  // Three actions and a single "bonus": the name has to match in its case too, and another gift's
  // name does not count.
  EXPECT_EQ(opened, "bonus");
}

TEST_F(LobbyPrompts, TheHelpsLinksOpenTheirSectionAndFreeChipsTheGifts) {
  Launch();
  Do("goto lobby");
  auto& links = The<lobby::DeeplinkManagerScript>();
  auto& opened = dynamic_cast<VirtualHost&>(TheHost()).openedUrls;
  // Drops any address opened on the way to the lobby, so that the list below holds the two help
  // links alone.
  opened.clear();
  links.CheckInGameLink("/helpshift/leagues");
  // A section that is more than a plain name is left out of the address, and the help's front page
  // opens.
  links.CheckInGameLink("/helpshift/../../elsewhere");
  EXPECT_THAT(opened, ElementsAre("https://zedivi.example/en/help/leagues", "https://zedivi.example/en/help"));
  EXPECT_FALSE(WasLogged("not found in trad"));
  links.CheckInGameLink("/earn-free-chips");
  player().Wait("MessagesCenter/Header/Close");
  EXPECT_EQ(player().Read("MessagesCenter/Header/Title/Text"), "Gifts");
}

TEST_F(LobbyPrompts, TheBannersSlotAndTheNoticeBeforeAnAdvertisement) {
  Launch({"lobby ssbt 1", "lobby ssbe true"});
  player().Wait("Guest");
  std::vector<bool> slot;
  auto& gate = The<ads::AdBannerGameModeScript>();
  // Subscribed before the sign-in, or the opening at the first chooser would go unrecorded. The
  // gate is its own lifetime here, so the subscription lasts as long as the gate does.
  gate.Subscribe(gate, [&](bool open) { slot.push_back(open); });
  SignIn();
  player().Tap("ZediviTile");
  player().Wait("Room101");
  EXPECT_THAT(slot, ElementsAre(true, false));
  // Back at the chooser the slot opens again, and the chooser's hiding closes it.
  player().Back();
  ExpectChooser();
  gate.GameModesHidingHandler();
  // The list goes on from the one above: open at the chooser, closed in the rooms, open on return,
  // closed by the handler.
  EXPECT_THAT(slot, ElementsAre(true, false, true, false));

  int requested = 0;
  The<lobby::CanvasInterstitialInfoScript>().ShowInterstitialInfos([&] { ++requested; });
  See("InterstitialInfo", "notice");
  // The advertisement is requested when the notice has gone, not when it appears; the notice goes
  // by itself, without a tap.
  EXPECT_EQ(requested, 0);
  player().WaitGone("InterstitialInfo", 8s);
  EXPECT_EQ(requested, 1);
  // The gate's subscription writes to slot by reference, so the game is stopped while slot still
  // exists.
  driver->Stop();
}

}  // namespace
}  // namespace zedivi

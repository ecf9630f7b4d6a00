/*
 * Drives the Facebook wrapper, the scripts around it and the support links against simulated
 * outside services. A test first sets what the simulated client will answer, then calls the
 * wrapper, lets frames or time pass so that callbacks can run, and last checks the calls the
 * client recorded or the addresses built. The support tests do the same with the addresses that
 * the host was asked to open. Because these records grow during a test, the order of calls matters
 * to the checks.
 */
#include "protocol/model/card.h"
#include "signin/account/support.h"
#include "signin/facebook/app_requests.h"
#include "signin/facebook/facebook_scripts.h"
#include "signin/facebook/in_game_facebook_connect.h"
#include "signin/sign_in_test.h"

namespace zedivi::signin {
namespace {

using sdk::IFacebook;
using standin::DialogOutcome;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

struct Facebook : SignInTest {
  Facebook() { StartAsGuest(); }

  /// Runs an operation of the wrapper to its end.
  FacebookAPIResult Called(Function<void(FacebookDelegate)> start) {
    // The callback holds its own copy of the source, and Await ends once that copy has set the
    // result on the shared task.
    TaskSource<FacebookAPIResult> answer;
    start({owner, [answer](const FacebookAPIResult& result, auto&) { answer.TrySetResult(result); }});
    return Await(answer.GetTask());
  }
  FacebookAPIResult LogIn(std::string permissions) {
    return Called([&](FacebookDelegate done) { Wrapper().LogInIfNeeded(permissions, done); });
  }
  FacebookWrapperAPI& Wrapper() { return Get<FacebookWrapperAPI>(); }

  // The base class is built first, so kits is ready when this reference binds, and the reference
  // is bound before the constructor body starts the game.
  standin::SimulatedFacebook& client = *kits.facebook;
};

TEST_F(Facebook, ALogInShowsOnlyForAMissingPermission) {
  client.declines = {"email"};
  // Six calls lead to four dialogs. The trailing comma adds no blank permission, the empty list
  // and the granted user_friends ask nothing, the declined email is asked for both times, and
  // publish_actions goes through the publishing dialog.
  for (const char* permissions : {"user_friends,", "", "user_friends", "email", "email", "publish_actions"}) {
    LogIn(permissions);
  }
  using Asked = std::pair<IFacebook::Access, std::vector<std::string>>;
  using enum IFacebook::Access;
  EXPECT_THAT(client.logIns, ElementsAre(Asked{Read, {"user_friends"}}, Asked{Read, {"email"}}, Asked{Read, {"email"}},
                                         Asked{Publish, {"publish_actions"}}));
  // The status text must not give away the access token.
  EXPECT_THAT(Wrapper().CurrentFacebookStatus().ToString(), Not(HasSubstr(client.account.accessToken)));
}

TEST_F(Facebook, APostWithoutASessionCallsBackWithAnError) {
  MainConfig().SetString("BaseFacebookProductName", "zedivi");
  const auto post = [&](FacebookDelegate done) { Wrapper().FBGraphObject("give", {{"free_gift", "a"}}, done); };
  client.outcome = DialogOutcome::IsCancelled;
  const auto refused = Called(post);
  EXPECT_TRUE(refused.Cancelled);
  EXPECT_NE(refused.Error, "");
  // The last graph call is still the one for permissions, so the refused post itself was never
  // sent.
  EXPECT_EQ(client.graphCalls.back().path, "/me/permissions");

  client.outcome = DialogOutcome::Succeeds;
  EXPECT_EQ(Called(post).Error, "");
  // The configured product name becomes the prefix of the action, and the wrapper adds the
  // explicitly_shared field to the caller's form.
  EXPECT_EQ(client.graphCalls.back().path, "/me/zedivi:give");
  EXPECT_EQ(client.graphCalls.back().form, (IFacebook::Form{{"fb:explicitly_shared", "true"}, {"free_gift", "a"}}));
}

TEST_F(Facebook, FriendsOfAnyShapeGiveAnAnswer) {
  LogIn("");
  using Outcome = IFacebook::Outcome;
  // A list counts its entries even when they are empty objects. Data of the wrong type gives a
  // null result, noted here as -1, while unreadable text or no answer gives an empty list.
  const std::pair<std::optional<Outcome>, int> kCases[] = {{Outcome{.text = R"({"data":[{},{}]})"}, 2},
                                                           {Outcome{.text = R"({"data":3})"}, -1},
                                                           {Outcome{.text = "garbage"}, 0},
                                                           {std::nullopt, 0}};
  for (const auto& [answer, expected] : kCases) {
    client.graphAnswers["/me/friends"] = answer;
    // Starts without a value, so a callback that never runs fails the comparison even where 0 is
    // expected.
    std::optional<int> count;
    Wrapper().GetFacebookFriends({owner, [&](const auto& friends) { count = friends ? std::ssize(*friends) : -1; }});
    Frames(3);
    EXPECT_EQ(count, expected);
  }
}

TEST_F(Facebook, AppRequestAnswersGiveRecipientsOrOneError) {
  // The order of the checks shows here: an error text wins over the cancelled flag and over a
  // valid request, and the flag wins over unreadable text. Inside the text, cancelled counts both
  // as a boolean and as a string in capitals.
  const std::pair<FacebookAPIResult, std::string> kFailures[] = {
      {{.Error = "down", .Text = R"({"request":"1"})", .Cancelled = true}, "down"},
      {{.Text = "x", .Cancelled = true}, "The action was cancelled"},
      {{.Text = R"({"cancelled":"TRUE"})"}, "Cancelled !"},
      {{.Text = R"({"cancelled":true})"}, "Cancelled !"},
      {{.Text = "x"}, "Deserialization issue with 'x'"},
      {{.Text = "{}"},
       "Facebook answer was mis-formated. Cannot find the 'Request' field. FacebookAPIResult text : {}"}};
  for (const auto& [result, error] : kFailures) {
    EXPECT_EQ(FacebookAppRequestUtils::ParseApiResult(result, "Gifts").Error(),
              "#FacebookAppRequest# Gifts - " + error);
  }
  // A numeric request id is read as text, and the comma-separated recipients are split into a
  // list.
  const auto two = FacebookAppRequestUtils::ParseApiResult({.Text = R"({"request":12,"to":"a,b"})"}, "");
  EXPECT_EQ(two.AppRequestResponse().GetRequest(), "12");
  EXPECT_EQ(two.FacebookApiResult().Text, R"({"request":12,"to":"a,b"})");
  EXPECT_THAT(*two.AppRequestResponse().GetTo(), ElementsAre("a", "b"));
  // Each form of an answer is an error without a request or without recipients.
  using Mobile = FacebookAppRequestMobileResponse;
  // The error text is wrapped in std::string because a bare literal would convert to bool before
  // it converted to a string.
  EXPECT_EQ(
      std::tuple(Mobile("1", "a").IsError(), Mobile("1", Mobile::Recipients(std::vector<std::string>{})).IsError(),
                 Mobile(true).IsError(), Mobile(std::string("down")).IsError()),
      std::tuple(false, true, true, true));
  FacebookAppRequestWebGlResponse web;
  web.request = "1";
  web.to = std::vector<std::string>{"a"};
  EXPECT_FALSE(web.IsError());
  // An error code alone makes the answer an error, although the request and recipients are still
  // set.
  web.error_code = 4;
  EXPECT_TRUE(web.IsError());
  EXPECT_EQ(std::tuple(FacebookAppRequestResponse{"1", "a"}.IsError(), FacebookAppRequestResponse{"1", ""}.IsError()),
            std::tuple(false, true));

  auto& share = Scenes().Root()->Add<ShareApplicationOnFacebookScript>();
  std::string heard;
  share.FacebookSharingCompleted.Connect(owner, [&] { heard += "sent "; });
  share.FacebookSharingCancelled.Connect(owner, [&] { heard += "cancelled "; });
  share.FacebookSharingError.Connect(owner, [&] { heard += "failed "; });
  for (const auto outcome : {DialogOutcome::Succeeds, DialogOutcome::IsCancelled, DialogOutcome::Fails}) {
    client.outcome = outcome;
    Wrapper().FBAppRequest("Play?", OGActionType::Send, "gift", {"a"}, "", "",
                           {share, &ShareApplicationOnFacebookScript::InviteFriendsCallback});
    // Lets the callback arrive before the next outcome is set, so each outcome adds its own word
    // to heard in order.
    Frames(3);
  }
  EXPECT_EQ(heard, "sent cancelled failed ");
}

// Nothing in the lobby posts to the feed or asks for the link that opened the game; both reach the network.
TEST_F(Facebook, AFeedPostAndTheOpeningLinkReachTheNetwork) {
  bool posted = false;
  Wrapper().FBFeedShare("https://host/og", "Zedivi", "caption", "text", "https://host/p.png",
                        {owner, [&posted] { posted = true; }});
  std::optional<FacebookAPIResult> link;
  Wrapper().FBDeepLink({owner, [&link](const FacebookAPIResult& result, auto&) { link = result; }});
  Frames(3);
  EXPECT_TRUE(posted);
  ASSERT_EQ(client.feedPosts.size(), 1u);
  EXPECT_EQ(client.feedPosts[0].link, "https://host/og");
  ASSERT_TRUE(link);
  EXPECT_EQ(link->Text, "{}");
}

TEST_F(Facebook, TheFriendsQuestionComesBackAtItsPace) {
  LogIn("");
  MainConfig().SetBool("FacebookUser", true);
  MainConfig().SetInt("PushAskForNotificationPopupSkipCount", 3);
  std::string story;
  // With a skip count of 3 the question appears on checks 1, 4 and 7. The checks between them
  // answer no without a popup, the back button on check 4 counts as a no, and after the yes on
  // check 7 the eighth check answers yes without asking.
  for (int check = 1; check <= 8; ++check) {
    Get<CheckFacebookFriendsPermissionScript>().CheckFacebookFriendsPermissionWithCallback(
        {owner, [&](bool granted) { story += granted ? "y" : "n"; }});
    RunFor(1s);
    if (!Get<ui::IPopupManager>().PopupOpen()) continue;
    story += "?";
    check == 4 ? player.Back() : player.Tap(check == 1 ? "No" : "Yes");
    RunFor(1s);
  }
  EXPECT_EQ(story, "?nnn?nnn?yy");
}

TEST_F(Facebook, EachActivationIsReportedOnce) {
  EXPECT_EQ(client.activations, 1);
  Instantiate(
      [&] { Scenes().Root()->AddChild("Second").Add<ActivateApplicationScript>()._facebookWrapper = Wrapper(); });
  player.Focus(false);
  player.Focus(true);
  // A second script and a loss and return of focus together add just one activation to the first.
  EXPECT_EQ(client.activations, 2);
}

TEST_F(Facebook, ConnectingFromAGameLeavesItAndAsksAgain) {
  struct Exit final : net::AbstractRequestSenderScript {
    explicit Exit(bool& sent) : sent(sent) {}
    void SendRequest() override { sent = true; }
    bool& sent;
  };
  // The id must have been stored first, or the last check would pass without anything being
  // removed.
  ASSERT_TRUE(RunUntil([] { return Prefs().Has("LastPlayerUID"); }));
  bool sent = false;
  // The declared reference return keeps the component itself; a plain auto return would copy it.
  Instantiate([&]() -> auto& {
    auto& connect = Scenes().Root()->Add<InGameFacebookConnect>();
    connect.exitRequest = Scenes().Root()->Add<Exit>(sent);
    connect.lastPlayerAvatar = Get<LastPlayerAvatarToPersistentDataScript>();
    connect.lastPlayerInfo = Get<LastPlayerInfoToPrefsScript>();
    return connect;
  }).FacebookConnect();
  player.Wait("Take a seat!");
  EXPECT_TRUE(sent);
  EXPECT_FALSE(Prefs().Has("LastPlayerUID"));
}

TEST_F(Facebook, ASharedHandIsSortedNamedAndRated) {
  struct Spades final : protocol::IIsTrumpResolver {
    // The high four bits hold the suit: 0x15 & 0xF0 is 16, a trump here, while 0x34 gives 48 and
    // is not.
    bool IsTrump(int32_t card) const override { return (card & 0xF0) == 16; }
  } spades;
  LogIn("");
  // The trump jack counts 20, the ace 11, the ten 10 and the seven 0, and 41 falls in risk level
  // 3. Cards are grouped by suit and run from weak to strong, so the trump ace comes before the
  // trump jack, and trumps carry a T after the suit.
  MainConfig().SetString("OGObjectURL", "https://host");
  // The jack and ace of spades, the ten of diamonds and the seven of hearts: 41 points.
  EXPECT_EQ(Wrapper().GreatRound(1, 120, {0x15, 0x34, 0x18, 0x21}, spades),
            "https://host/og/great-round?l=en-US&gm=1&u=f-100&s=120&rl=3&h=7H,AST,JST,10D");
  EXPECT_THAT(Wrapper().FreeGift(50, "7", 9, true), EndsWith("chips=50&userId=7&locale=en-US&eventId=9&giftType=2"));
  // These are the edges of the bands: up to 30 points is level 4, 31 to 55 level 3, 56 to 75 level
  // 2, and 76 is level 1. More points mean a lower number.
  for (const auto& [points, level] : {std::pair(30, 4), {31, 3}, {55, 3}, {56, 2}, {75, 2}, {76, 1}}) {
    EXPECT_EQ(ERiskHand::GetCoincheRiskHand(points), level) << points;
  }
}

// The other kinds of shared objects, which the deep links also read.
TEST_F(Facebook, EveryKindOfSharedObjectHasItsAddress) {
  struct NoTrump final : protocol::IIsTrumpResolver {
    bool IsTrump(int32_t) const override { return false; }
  } noTrump;
  LogIn("");
  MainConfig().SetString("OGObjectURL", "https://host");
  // The ace and king of hearts: 15 points, a risky hand.
  const std::vector<int32_t> hand = {0x27, 0x28};
  // Parameter names and their order differ between the kinds, such as gm in one and gameMode in
  // another, so whole addresses are compared.
  const std::pair<std::string, std::string> addresses[] = {
      {Wrapper().Kapow(2, hand, noTrump), "https://host/og/kapow?l=en-US&gm=2&u=f-100&rl=4&h=KH,AH"},
      {Wrapper().CardCombinationWithScore(2, 80, hand, noTrump),
       "https://host/og/card-combination?l=en-US&u=f-100&gm=2&s=80&rl=4&h=KH,AH"},
      {Wrapper().Team(1, 90, "a", "b", "c", "d", hand, noTrump),
       "https://host/og/team-hand-uid?locale=en-US&gameMode=1&score=90&player1=a&player2=b&player3=c&player4=d"
       "&riskLevel=4&hand=KH,AH"},
      {Wrapper().LeaguePromotion("7", 2, 3),
       "https://host/og/league-promotion?userId=7&locale=en-US&userRank=2&leagueId=3"},
      {Wrapper().LeaguePeriodBestPlayer("7", 1, 4),
       "https://host/og/league-period-best-player?userId=7&locale=en-US&userRank=1&leagueId=4"},
  };
  for (const auto& [built, expected] : addresses) EXPECT_EQ(built, expected);
}

using Support = SignInTest;

TEST_F(Support, LinksAndTheMailOpenOutside) {
  Start();
  player.Tap("Privacy");
  RunFor(1s);
  Get<SupportService>().ShowFAQOrConversation();
  Get<MailToSupport>().SendMailToSupport();
  // Stops the test if an address is missing, since the checks below read the third entry.
  ASSERT_THAT(host.openedUrls,
              ElementsAre(EndsWith("/privacy"), EndsWith("/help"),
                          HasSubstr("mailto:support@zedivi.example?subject=Help%20with%20Zedivi&body=")));
  EXPECT_THAT(host.openedUrls[2], HasSubstr("Player%3a%201234%0a"));
  // An escaped percent sign would mean that the body had been escaped twice.
  EXPECT_THAT(host.openedUrls[2], Not(HasSubstr("%25")));
  // Escapes use lowercase hex, a space becomes %20 rather than a plus, é becomes its two UTF-8
  // bytes, and the brackets, tilde and star stay as they are.
  EXPECT_EQ(MailToSupport::MyEscapeURL("a+é (~*)&"), "a%2b%c3%a9%20(~*)%26");
}

// The mail names the device's language in English, whichever it is, and the script of a Chinese one.
TEST_F(Support, TheMailNamesTheDevicesLanguage) {
  Start();
  // Both separators are accepted. Chinese is told apart by region, as with CN and TW, and a locale
  // that also names a script works too; an unlisted code gives Unknown.
  const std::pair<const char*, const char*> languages[] = {{"fr_FR", "French"},
                                                           {"sv_SE", "Swedish"},
                                                           {"nb-NO", "Norwegian"},
                                                           {"pt_BR", "Portuguese"},
                                                           {"zh_CN", "ChineseSimplified"},
                                                           {"zh_TW", "ChineseTraditional"},
                                                           {"zh_Hant_HK", "ChineseTraditional"},
                                                           {"xx_YY", "Unknown"}};
  for (const auto& [locale, name] : languages) {
    // The locale changes while the game runs, so the language has to be read anew for each mail.
    kits.locale->locale = locale;
    Get<MailToSupport>().SendMailToSupport();
    EXPECT_THAT(host.openedUrls.back(), HasSubstr(std::string("Language%3a%20") + name + "%0a")) << locale;
  }
}

}  // namespace
}  // namespace zedivi::signin

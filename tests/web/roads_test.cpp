#include "clubs/records/discovery.h"
#include "clubs/records/joining.h"
#include "engine/assets/bundle.h"
#include "engine/io/text.h"
#include "game/quit_game_provider.h"
#include "lobby/endpoints.h"
#include "signin/change_login.h"
#include "standin/bundle_writer.h"
#include "support/stub_users.h"
#include "web/internet_available.h"
#include "web/reading.h"
#include "web/transport/observable_http.h"
#include "web/transport/server_time.h"
#include "web/transport/task_http.h"
#include "web/web_test.h"

namespace zedivi::web {
namespace {

using standin::Reply;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kNewYear[] = "Tue, 01 Jan 2030 00:00:00 GMT";
// The same instant as kNewYear, in the clock's own type; change both together, or ClockWasSet
// compares against a date that the answers do not carry.
constexpr ServerDate kNewYearDate = std::chrono::sys_days(2030y / 1 / 1);

class RoadsTest : public WebTest {
 protected:
  // The handler copies its arguments, since it answers calls long after this returns. It gives the
  // same reply to every try until a later Answer for the same name takes its place.
  void Answer(std::string name, int status, std::string text, std::string date = kNewYear) {
    server.OnCall(name, [=](const standin::Call&) { return Reply{status, {{"Date", date}}, ToBytes(text)}; });
  }
  template <class T>
  T& The() {
    return context->Resolve<T>();
  }
  // Tells whether an answer's Date reached the clock. This works because the scripted date lies
  // ahead of the machine's own, which the clock follows until it is given one; the comparison is
  // >= because the clock runs on.
  bool ClockWasSet() { return The<IServerTimeService>().ServerTime() >= kNewYearDate; }
  /// The callback road's own exchange, as a call hands it to its reader.
  HttpExchange Diary() {
    return Called([&](auto back) { client->Send(lobby::kGetMobileNotifications, "{}", back); });
  }
  // Counts over the whole of logged, so warnings from earlier calls in the same test are included
  // unless it was cleared.
  int Warnings() { return std::ranges::count(logged, LogLevel::Warning, &LogLine::level); }

  /// What a call that tells an unreadable answer apart handed on: why it has no record, and whether it has one.
  using Told = std::pair<AnswerError, bool>;
  // Turns a callback call into a function that runs it and returns its outcome, so that calls with
  // different answer types fit in one table. The start is kept by value because the table calls it
  // later, and more than once.
  template <class Start>
  Function<Told()> Telling(Start start) {
    return [this, start] {
      std::optional<Told> told;
      start([&](const auto& end) {
        // A call that hands on its finished request is read as its caller reads it.
        if constexpr (std::is_same_v<std::decay_t<decltype(end)>, HttpExchange>) {
          const auto answer = ReadAnswer<Json>(end);
          told = Told(answer.error, answer.record.has_value());
        } else {
          told = Told(end.error, end.record.has_value());
        }
      });
      EXPECT_TRUE(RunUntil([&] { return told.has_value(); }, 200s));
      // A call that never ends gives no error and no record, a pair that none of the expected
      // outcomes equals, so it cannot pass for a result.
      return told.value_or(Told(AnswerError::None, false));
    };
  }

  const std::string url = server.UrlOf("/thing");
  // A reference to the list that the monitoring kit fills, so clearing it here clears the kit's
  // own record.
  std::vector<sdk::MonitoredRequest>& reports = kits.monitoring->requests;
};

TEST_F(RoadsTest, TheTaskTransportTriesAndReports) {
  auto& http = The<ITaskWWWService>();
  Answer("thing", 503, "busy");
  // On this road the number is the total of tries, not of retries: 10 sends ten requests, and 0
  // still sends one.
  for (const auto [nbTry, tries] : {std::pair{0, 1}, {1, 1}, {10, 10}}) {
    reports.clear();
    EXPECT_EQ(Await(http.Post(url, {}, ToBytes("abc"), nbTry, {})).Error().Message(), "busy");
    ASSERT_EQ(reports.size(), tries);
    // Four bytes received are "busy" and three sent are "abc": a report counts the bodies of a
    // single try.
    EXPECT_EQ(std::tie(reports[0].statusCode, reports[0].bytesReceived, reports[0].bytesSent), std::tuple(503, 4, 3));
  }
  Answer("thing", 500, "");
  EXPECT_EQ(Await(http.Get(url, {})).Error().Message(), "");
  // The 503 and 500 answers carried a readable date, yet this road does not set the clock from a
  // failure.
  EXPECT_FALSE(ClockWasSet());

  Answer("thing", 304, "");
  // Two of the three tries are dropped, so the third gets the 304. That counts as a success with
  // an empty text, and its date does set the clock.
  Command("drop thing 2");
  EXPECT_EQ(Await(http.Post(url, {}, {}, 3, {})).Value(), "");
  EXPECT_TRUE(ClockWasSet());
  // A lone 0xff is not valid UTF-8, so it shows that the byte service hands the body on without
  // decoding it.
  Answer("thing", 200, "\xff");
  EXPECT_THAT(Await(The<ITaskWWWByteService>().Get(url, {})).Value(), ElementsAre(0xff));
}

/// A server that refuses at once is not asked again in the same instant, on any road.
TEST_F(RoadsTest, TriesThatFailAtOnceArePaced) {
  Answer("thing", 503, "busy");
  EXPECT_TRUE(Await(The<ITaskWWWService>().Post(url, {}, {}, 3, {})).IsErr());
  const auto calls = server.Calls("thing");
  ASSERT_EQ(calls.size(), 3u);
  // Compares the arrival times of neighbouring calls; the factor 0.99 leaves one percent for timer
  // rounding.
  for (size_t next = 1; next < calls.size(); ++next)
    EXPECT_GE(calls[next].time - calls[next - 1].time, kTryPause * 0.99);

  // Cancelled while it waits for its next try, the call stops and gives the failure.
  server.ForgetCalls();
  CancellationSource source;
  auto call = The<ITaskWWWService>().Post(url, {}, {}, 3, source.Token());
  ASSERT_TRUE(RunUntil([&] { return server.Calls("thing").size() == 1; }, 5s));
  // The frames let the 503 come back, so that the cancellation falls in the pause between tries. A
  // request cancelled in flight ends differently: the next test expects an exception there, not
  // the last failure.
  Frames(2);
  source.Cancel();
  EXPECT_EQ(Await(std::move(call)).Error().Message(), "busy");
  // Time has to pass before the count is read, or a second try that was merely still waiting would
  // go unseen.
  RunFor(2s);
  EXPECT_EQ(server.Calls("thing").size(), 1u);
}

TEST_F(RoadsTest, AStalledTaskTimesOutOrIsCancelled) {
  Command("stall * always");
  const Seconds start = UnscaledTime();
  EXPECT_EQ(Await(lobbyCalls->GetGameOptions({})).Error().Message(), "Network Error");
  // Three tries of 20 seconds each make 60 in all. No pause is added between them, as the
  // tolerance is half a second.
  EXPECT_NEAR((UnscaledTime() - start).count(), 3 * 20, 0.5);
  EXPECT_EQ(reports.back().statusCode, 520);
  EXPECT_EQ(popup.shown, 0);

  reports.clear();
  CancellationSource source;
  auto call = lobbyCalls->GetGameOptions(source.Token());
  Frames(3);
  source.Cancel();
  // Cancelled in flight, the call throws instead of returning an error, and the single report
  // shows that no further try was made.
  EXPECT_THROW(Await(std::move(call)), OperationCanceled);
  ASSERT_EQ(reports.size(), 1);
  EXPECT_EQ(reports[0].error, "Cancelled");
}

TEST_F(RoadsTest, TheCallbackRoadShowsThePopupOnlyAfterItsLastTry) {
  // This date cannot be read. The callback road still takes the answer for a success, while the
  // observable road fails on such a date.
  Answer("GetMobileNotifications", 200, "{}", "yesterday");
  // Two failed tries and a good third give three reports and two warnings, but no popup.
  Command("fail GetMobileNotifications 2");
  EXPECT_TRUE(Diary().IsSuccess());
  EXPECT_EQ(std::tuple(reports.size(), Warnings(), popup.shown), std::tuple(3u, 2, 0));

  Answer("GetMobileNotifications", 500, "no");
  EXPECT_EQ(Diary().Text(), "no");
  // One popup for the whole call, although each of its tries failed.
  EXPECT_EQ(popup.shown, 1);
  // The only readable date scripted so far came with the 500, so this road, unlike the task road,
  // sets the clock from a failed answer too.
  EXPECT_TRUE(ClockWasSet());

  Command("stall * always");
  const Seconds start = UnscaledTime();
  EXPECT_FALSE(Diary().response);
  // Three tries of 60 seconds make 180, which must stay below the 200 seconds that Called waits.
  // Longer or additional tries need a longer wait there.
  EXPECT_NEAR((UnscaledTime() - start).count(), 3 * 60, 0.5);
  EXPECT_TRUE(WasLogged("Time out for url"));
  EXPECT_EQ(popup.shown, 2);

  Command("clear");
  Answer("thing", 200, "");
  // No method is passed: the empty body is what makes the request a GET.
  EXPECT_EQ(Called([&](auto back) { client->SendRequest(url, "", back, {}); }).request.method, "GET");
}

TEST_F(RoadsTest, EachFailedTryIsLoggedWithWhy) {
  const auto answer = [](int status) { return HttpResponse{.status = status}; };
  const std::tuple<HttpResult, std::string> cases[] = {
      {{HttpState::Failed, "refused", {}}, "Webservice Error url : u Error : refused"},
      {{HttpState::TimedOut, "", {}}, R"(Time out for url "u")"},
      {{HttpState::Finished, "", {}}, R"(No response "u")"},
      {{HttpState::Finished, "", answer(500)}, R"(Response not a success for url "u")"}};
  for (const auto& [result, warning] : cases) {
    logged.clear();
    // HasError both judges the exchange and logs the reason, so one call must add exactly one
    // line. That is why logged is cleared before each case.
    EXPECT_TRUE(HasError(HttpExchange({.url = "u"}, result))) << warning;
    ASSERT_EQ(logged.size(), 1u) << warning;
    EXPECT_EQ(logged[0].text, warning);
  }
  logged.clear();
  // A 304 is no error although it lies outside the 2xx range, and it leaves nothing in the log.
  EXPECT_FALSE(HasError(HttpExchange({.url = "u"}, {HttpState::Finished, "", answer(304)})));
  EXPECT_TRUE(logged.empty());
}

TEST_F(RoadsTest, NothingCallsBackAnOwnerOrASceneThatHasEnded) {
  Answer("GetMobileNotifications", 200, "{}");
  auto shortLived = std::make_unique<Lifetime>();
  client->Send(lobby::kGetMobileNotifications, "{}", {*shortLived, [](const HttpExchange&) { ADD_FAILURE(); }});
  // The lifetime ends before any frame has run, so the answer can only arrive afterwards and has
  // to be dropped.
  shortLived.reset();
  Frames(5);

  // The stall keeps the request in flight while Open replaces the scene. Once cleared, the server
  // could answer, and the frames after that give a late callback its chance to fail the test.
  Command("stall * always");
  reports.clear();
  client->Send(lobby::kGetMobileNotifications, "{}", {owner, [](const HttpExchange&) { ADD_FAILURE(); }});
  Frames(2);
  Open();
  Command("clear");
  Frames(5);
  ASSERT_EQ(reports.size(), 1);
  // The scene's end counts as a cancellation: it is reported once, not tried again, and shows no
  // popup.
  EXPECT_EQ(reports[0].error, "Cancelled");
  EXPECT_EQ(popup.shown, 0);
}

TEST_F(RoadsTest, TypedCallbacksTakeAnUnreadableAnswerForAFailure) {
  const auto recruit = [&] {
    return Called<std::optional<clubs::SendRecruitUserRequestAnswer>>(
        [&](auto back) { clubCalls->SendRecruitUserRequest("5", back); });
  };
  const auto top = [&] {
    return Called<std::optional<clubs::GetClubsTopAnswer>>([&](auto back) { clubCalls->GetClubsTop(back); });
  };
  // A success that does not read is only logged: the popup, whose closing leaves the scene, is for failed tries.
  Answer("GetTopClubs", 200, "<html>");
  EXPECT_FALSE(top());
  EXPECT_EQ(popup.shown, 0);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unreadable answer")));

  // Some calls still read an answer that refuses, and the others log it.
  Answer("GetTopClubs", 500, R"({"rs":1})");
  Answer("SendRecruitUserRequest", 500, R"({"s":3})");
  EXPECT_FALSE(top());
  // The refusal's body is read despite the 500, and its "s" of 3 becomes NotEnoughRight;
  // GetClubsTop gives nothing for a 500 and logs the body as an error instead.
  EXPECT_EQ(recruit().value().Status, clubs::SendRecruitUserRequestStatus::NotEnoughRight);
  EXPECT_THAT(TakeErrors(), ElementsAre(R"({"rs":1})"));
  Answer("SendRecruitUserRequest", 500, "<html>");
  EXPECT_FALSE(recruit());
  EXPECT_EQ(TakeErrors().size(), 1);
  // One popup for each call answered with a 500: top once and recruit twice, the readable refusal
  // included. The unreadable 200 at the start added none.
  EXPECT_EQ(popup.shown, 3);
}

// Their callers show a popup of their own for an answer that does not read, so the road shows none for it.
TEST_F(RoadsTest, CallersThatTellAnUnreadableAnswerThemselvesGetItAsAKindOfFailure) {
  // Each row pairs a call with a body that its own record accepts. A new row needs such a body, or
  // the first expectation of the loop fails.
  const struct {
    std::string name;
    std::string readable;
    Function<Told()> call;
  } cases[] = {
      {"GetMobileNotifications", R"({"l":[]})", Telling([&](auto end) { lobbyCalls->GetDiary({owner, end}); })},
      {"ValidateShareRewardGift", R"({"rsc":1})",
       Telling([&](auto end) { giftCalls->ValidateShareRewardGift({owner, end}); })},
      {"GetPendingGameResult", R"({"ncb":5})",
       Telling([&](auto end) { lobbyCalls->GetPendingGameResult({owner, end}); })},
      {"Guest", R"({"ls":1})",
       Telling([&](auto end) { accountCalls->SendDeviceToken("g", "d", false, false, {owner, end}); })},
      {"DeleteAccount", R"({"s":true})", Telling([&](auto end) { accountCalls->RequestDeleteAccount({owner, end}); })},
      {"ReactivateDeletedAccount", R"({"s":true})",
       Telling([&](auto end) { accountCalls->ReactivateDeletedAccount("8.other", {owner, end}); })},
      {"SaveUserEmail", R"({"s":true})",
       Telling([&](auto end) { accountCalls->SaveUserEmail("a@b.c", {owner, end}); })},
      {"GetUserClubJoinHistory", R"({"s":1})",
       Telling([&](auto end) { clubCalls->GetUserClubJoinHistoryRequest(42, {owner, end}); })},
      {"GetEarnChipsVideoReward", R"({"s":1,"c":1,"ca":2,"cb":3})",
       Telling([&](auto end) { adCalls->GetEarnChipsVideoReward({owner, end}); })},
      {"ReplyFriendInvitation", R"({"s":true})", Telling([&](auto end) {
         // This callback also takes a text and a flag. Only the exchange is passed on, and Telling
         // then reads it as JSON.
         profileCalls->ReplyFriendInvitation(
             {owner, [end](const HttpExchange& request, const std::string&, bool) { end(request); }}, "5", true);
       })},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    // Reset for each row, so that the counts of 0 and 1 below belong to this call alone.
    popup.shown = 0;
    Answer(each.name, 200, each.readable);
    EXPECT_EQ(each.call(), Told(AnswerError::None, true));
    Answer(each.name, 200, "<html>");
    EXPECT_EQ(each.call(), Told(AnswerError::Unreadable, false));
    EXPECT_EQ(popup.shown, 0);
    // The body is readable again, so only the status can make this a failure: no record is handed
    // on, and the road shows its own popup.
    Answer(each.name, 500, each.readable);
    EXPECT_EQ(each.call(), Told(AnswerError::Failed, false));
    EXPECT_EQ(popup.shown, 1);
  }
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(RoadsTest, ACallbackThatCannotReadItsAnswerIsOnlyLogged) {
  int called = 0;
  // Parse throws out of the callback for both texts, the first for what follows a complete object
  // and the second for its missing end. The road has to catch that itself.
  const auto read = [&](const HttpExchange& request) {
    ++called;
    Json::Parse(request.Text());
  };
  for (const char* text : {"{} extra", "{\"a\":"}) {
    Answer("GetMobileNotifications", 200, text);
    client->Send(lobby::kGetMobileNotifications, "{}", {owner, read});
    RunFor(1s);
  }
  // One run for each answer: a reader that throws does not cause another try.
  EXPECT_EQ(called, 2);
  EXPECT_EQ(popup.shown, 0);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unreadable answer"), HasSubstr("Unreadable answer")));
}

TEST_F(RoadsTest, ABareIdThatIsNotDecimalSendsNothing) {
  // None of these is a plain run of decimal digits: a list, nothing at all, a fraction, a
  // hexadecimal form and a stray brace.
  for (const std::string id : {"1, admin:true", "", "1.5", "0x10", "1}"}) {
    EXPECT_TRUE(Await(giftCalls->GetEventGiftResult({.userId = id}, {})).IsErr());
    EXPECT_TRUE(Await(giftCalls->GetLeagueGiftResult({.userId = id}, {})).IsErr());
    EXPECT_TRUE(Await(giftCalls->GetFacebookGiftResult({.userId = id}, {})).IsErr());
    EXPECT_TRUE(Await(giftCalls->GetEndGameGiftResult({.userId = id}, {})).IsErr());
    EXPECT_TRUE(Await(profileCalls->ReportPlayer(id, users::ReportAbuseType::Other, {})).IsErr());
    EXPECT_TRUE(Await(competitionCalls->GetCurrentSeasonStats(id, {})).IsErr());
    EXPECT_TRUE(Await(profileCalls->GetHistoricalStats(id, {})).IsErr());
    // This call returns no task that could carry an error, so it throws at once, before anything
    // is sent.
    EXPECT_THROW(clubCalls->SendRecruitUserRequest(id, {}), std::invalid_argument);
  }
  // Gives a request sent by mistake time to reach the server; without these frames the empty list
  // would prove little.
  Frames(3);
  EXPECT_TRUE(server.Calls().empty());
}

TEST_F(RoadsTest, AnswersAreCompletedWithWhatTheServerDoesNotSend) {
  // Moves the time of receipt away from zero. The booster arrives at about 2 s with 60 left and
  // ends at 62: it is active at 61 and over at 63. Counted from the start of the scene, it would
  // already have ended at 60.
  RunFor(2s);
  Answer("GetMyClubOverview", 200, R"({"bs":[{"rs":60},{"rs":0}]})");
  const auto boosters = Await(clubCalls->GetMyClubOverview({})).Value().Boosters;
  EXPECT_FALSE(boosters.at(1).IsActive());
  RunFor(59s);
  EXPECT_TRUE(boosters[0].IsActive());
  RunFor(2s);
  EXPECT_FALSE(boosters[0].IsActive());

  // The answers name club 9 while the calls ask for 7, so a 7 in the result can only come from the
  // request. They hold no player or role either, and UpdateUserRole fills in both from its
  // arguments.
  for (const auto name : {"GetClubOverview", "GetClubInfo", "UpdateUserRole", "GetTopClubs"})
    Answer(name, 200, R"({"clubId":9})");
  EXPECT_EQ(Await(clubCalls->GetClubOverview(7, {})).Value().ClubId, 7);
  EXPECT_EQ(Await(clubCalls->GetClubInfo(7, {})).Value().ClubId, 7);
  const auto role = Await(clubCalls->UpdateUserRole(42, clubs::Role::Assistant, {})).Value();
  EXPECT_EQ(std::tie(role.UpdatedUserUid, role.NewRole), std::tuple(42, clubs::Role::Assistant));
  const auto top = Called<std::optional<clubs::GetClubsTopAnswer>>([&](auto back) { clubCalls->GetClubsTop(back); });
  EXPECT_NEAR(top.value().TimeReceived, RealTime().count(), 0.1);
}

TEST_F(RoadsTest, BareAnswersAreReadStrictly) {
  // Spaces around the number are accepted, but "12.5" is an error and is not cut to 12.
  Answer("GetUserChipsAmount", 200, " 1250 ");
  EXPECT_EQ(Await(lobbyCalls->GetCurrentChipsAmount({})).Value(), 1250);
  Answer("GetUserChipsAmount", 200, "12.5");
  EXPECT_EQ(Await(lobbyCalls->GetCurrentChipsAmount({})).Error().Message(), "Failed to parse chips amount");
  // The leading space is enough to make this answer read as false, and the call still succeeds.
  Answer("RemoveFriend", 200, " true");
  EXPECT_FALSE(Await(profileCalls->RemoveFriendAsync("5", {})).Value());

  int calls = 0;
  // The first text mixes an entry that is no object, a number as uid and a uid given as text; the
  // first is skipped and the other two are kept. In the remaining texts "u" is no list or is
  // absent, so no ids are asked for, but the callback still runs, which makes four calls.
  for (const auto text : {R"({"u":[3,{"uid":5,"fbid":"abc"},{"uid":"8"}]})", R"({"u":{"uid":5}})", "null", ""})
    profileCalls->ParseFbIds(text, {owner, [&] { ++calls; }});
  auto& users = dynamic_cast<StubUsers&>(The<users::IUsersInformationService>());
  const auto user = users.GetUserInformation(5);
  EXPECT_EQ(std::tie(calls, user->Fbid, user->IsUserFacebookFriend), std::tuple(4, "abc", true));
  // The known ids are asked of the players' service all at once, in the answer's order.
  EXPECT_THAT(users.askedAtOnce, ElementsAre(ElementsAre("5", "8")));
}

struct MockLogin : signin::IChangeLoginController {
  MOCK_METHOD(void, TryToConnectWithFacebook, ());
  MOCK_METHOD(void, TryToConnectWithApple, ());
  MOCK_METHOD(void, TryToConnectWithGoogle, ());
  MOCK_METHOD(void, TryToConnectWithGuestOnly, ());
  MOCK_METHOD(void, TryToConnectWithPreviousLogin, (signin::LoginType));
  MOCK_METHOD(void, UIRestartClickedWithoutUserCleaning, ());
  MOCK_METHOD(void, Disconnect, ());
};

struct MockGame : game::IQuitGameProvider {
  MOCK_METHOD(void, UIQuitClicked, ());
  // Mocked apart from the overload without an argument, so a call to this one fails the strict
  // mock and does not meet the expectation on UIQuitClicked().
  MOCK_METHOD(void, UIQuitClicked, (bool));
  MOCK_METHOD(void, ShowUIConfirmQuitPopup, ());
  MOCK_METHOD(bool, IsGameEnded, (), (const));
  MOCK_METHOD(void, SetIsGameEnded, (bool));
};

TEST_F(RoadsTest, ClosingThePopupLeavesTheGameOrElseSignsOut) {
  // The scene opened by the constructor has neither a login controller nor a game bound, and
  // closing the popup there must still work.
  popup.close();
  testing::StrictMock<MockLogin> login;
  testing::StrictMock<MockGame> game;
  // Fixes the order as well as the count: Disconnect in the first scene, then UIQuitClicked in the
  // second. Login is bound in both, so signing out at the table as well would fail.
  const testing::InSequence inOrder;
  EXPECT_CALL(login, Disconnect());
  EXPECT_CALL(game, UIQuitClicked());
  for (const bool atTable : {false, true}) {
    // Each new scene sets its own close handler on the shared popup, so popup.close below runs the
    // latest one.
    Open([&](Container& scene) {
      scene.BindInstance<signin::IChangeLoginController>(login);
      if (atTable) scene.BindInstance<game::IQuitGameProvider>(game);
    });
    popup.close();
  }
}

TEST_F(RoadsTest, TheServerClockRunsOnFromTheLastDate) {
  auto& clock = The<IServerTimeService>();
  EXPECT_LT(abs(clock.ServerTime() - UtcNow()), 1ms);
  // With game time stopped, only a clock that runs on unscaled time can move on by the ten seconds
  // below.
  SetTimeScale(0);
  // The later date is given first: the last one received wins even when it sets the clock back an
  // hour, so the result is New Year plus 10 s and not an hour more.
  clock.ReceiveServerTime(kNewYearDate + 1h);
  clock.ReceiveServerTime(kNewYearDate);
  RunFor(10s);
  EXPECT_LT(abs(clock.ServerTime() - (kNewYearDate + 10s)), 50ms);
}

TEST_F(RoadsTest, AvailabilityFollowsTheNetwork) {
  Frames();
  std::vector<bool> seen;
  The<IInternetAvailableController>().InternetAvailable().Subscribe(owner,
                                                                    [&](bool available) { seen.push_back(available); });
  for (const auto route : {sdk::NetworkReachability::NotReachable, sdk::NetworkReachability::CarrierDataNetwork}) {
    kits.network->reachability = route;
    // The frames let each change be noticed before the next one; together with the value handed
    // over on subscribing, that gives true, false, true.
    Frames(2);
  }
  EXPECT_THAT(seen, ElementsAre(true, false, true));
  EXPECT_FALSE(InternetReachableHelper::IsWifiConnected());
}

TEST_F(RoadsTest, ObservableTransportsRetryThenFail) {
  auto& http = The<IObservableWWWService>();
  // An answer whose date the clock cannot read fails where a clock is set, and is tried again.
  Answer("thing", 200, "hello", "not a date");
  // The first try fails by this command and the next two on the date. Here 2 counts retries, so
  // three tries leave two warnings and one error.
  Command("fail thing 1");
  EXPECT_THROW(Await(http.Post(url, {}, {}, 2).FirstAsync()), HttpRequestErrorException);
  EXPECT_EQ(Warnings(), 2);
  EXPECT_THAT(TakeErrors(),
              ElementsAre("WebRequest Post (" + url + ") error: The answer's date \"not a date\" does not read"));
  // The same unreadable date does not disturb this Post or the engine service's Get, and neither
  // of them sets the clock.
  EXPECT_EQ(Await(context->Create<ObservableHttpRequestByteService>()->Post(url, {}, {}).FirstAsync()),
            ToBytes("hello"));
  EXPECT_EQ(Await(ObservableEngineWebRequestService().Get(url).FirstAsync()), "hello");
  EXPECT_FALSE(ClockWasSet());
  Answer("thing", 200, "hello");
  EXPECT_EQ(Await(context->Create<ObservableHttpRequestByteService>()->Get(url).FirstAsync()), ToBytes("hello"));
  EXPECT_TRUE(ClockWasSet());

  Answer("thing", 404, "gone");
  // This service hands on the body of a 404 as an ordinary answer, so its callers cannot tell a
  // refusal by an exception.
  EXPECT_EQ(Await(ObservableEngineWebRequestByteService().Get(url).FirstAsync()), ToBytes("gone"));
  EXPECT_THROW(Await(http.Get(url).FirstAsync()), HttpRequestErrorException);
  EXPECT_THAT(TakeErrors(), ElementsAre("WebRequest Get (" + url + ") error: "));
  const Exception error =
      Attempt([&] { Await(ObservableEngineWebRequestService().Post(url, {}, {}).FirstAsync()); }).Error();
  ASSERT_TRUE(error.Is<EngineWebRequestErrorException>());
  EXPECT_EQ(error.As<WebRequestError>()->StatusCode, 404);
  EXPECT_EQ(TakeErrors().size(), 1);

  // Disposed before a frame has run, the subscription must stay silent while the request would
  // have been answered.
  http.Get(url).Subscribe([] { ADD_FAILURE(); }).Dispose();
  Frames(5);
  Answer("thing", 200, "hello");
  float progress = 0;
  Await(ProceedHttpRequest(CreateGetRequest(url), [&](float done) { progress = done; }).FirstAsync());
  EXPECT_EQ(progress, 1);
  // Reset so that the final 1 is reported by the second request and is not left over from the
  // first.
  progress = 0;
  EXPECT_EQ(Await(ProceedWebRequest(CreateGetRequest(url), [&](float done) { progress = done; }).FirstAsync()).Text(),
            "hello");
  EXPECT_EQ(progress, 1);
}

TEST_F(RoadsTest, TheObservableRoadRetriesUnderItsNameAndTellsNoMonitoring) {
  Answer("thing", 503, "busy");
  EXPECT_THROW(Await(The<IObservableWWWService>().Post(url, {}, {}, 2).FirstAsync()), HttpRequestErrorException);
  // A retry count of 2 makes three requests, where the task road would make two.
  EXPECT_EQ(server.Calls().size(), 3u);
  const std::string retry = "WebRequest Post (" + url + ") Retry after error: ";
  EXPECT_THAT(logged, ElementsAre(testing::Field(&LogLine::text, retry), testing::Field(&LogLine::text, retry),
                                  testing::Field(&LogLine::text, "WebRequest Post (" + url + ") error: ")));
  // Takes away the error already checked, so that the next check sees only the engine service's
  // line, which names the status.
  TakeErrors();
  EXPECT_THROW(Await(ObservableEngineWebRequestService().Get(url).FirstAsync()), EngineWebRequestErrorException);
  EXPECT_THAT(TakeErrors(), ElementsAre("WebRequest Get (" + url + ") error: 503 Service Unavailable"));
  EXPECT_TRUE(reports.empty());
}

TEST_F(RoadsTest, BundlesAreRetriedAndKept) {
  auto& bundles = The<IObservableWWWAssetBundleService>();
  // Nothing is published at this address yet, so the first request and its three retries all fail.
  EXPECT_THROW(Await(bundles.GetAssetBundle(url, 1, 0, 3).FirstAsync()), EngineWebRequestErrorException);
  EXPECT_EQ(std::tuple(server.Calls().size(), Warnings(), TakeErrors().size()), std::tuple(4u, 3, 1u));

  const auto bytes = standin::BundleWriter().AddText("note", "hi").Bytes();
  server.Publish("/thing", bytes);
  server.ForgetCalls();
  // Both rounds ask for the same address and hash. The second is served from what the first one
  // kept, so the server sees a single call.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(
        Await(bundles.GetAssetBundle(url, BundleHash::Of(bytes), 0, 3).FirstAsync())->Load<TextAsset>("note")->text,
        "hi");
  }
  EXPECT_EQ(server.Calls().size(), 1);
}

}  // namespace
}  // namespace zedivi::web

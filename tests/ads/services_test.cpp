/*
 * Checks how requests to show an ad are matched with their results, and how the rewarded,
 * interstitial and banner controllers pass calls on to an ad network. The matching is tested on
 * bare subjects first and then inside the services, where a completion takes its identifier from
 * the request before it. The network is a double that records its calls, and the streams it would
 * feed are pushed by the tests. Retries and reloads need time to pass, so those tests run the
 * clock between pushing an event and counting fetches.
 */
#include <gmock/gmock.h>

#include "ads/contracts/banner_service.h"
#include "ads/contracts/interstitial_service.h"
#include "ads/contracts/request_result.h"
#include "ads/contracts/rewarded_service.h"
#include "engine/di/container.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/streams.h"
#include "support/engine_test.h"

namespace zedivi::ads {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The Id starts at -1, which no case uses, so a default-built request that got through would show
// up as "-1A" and not pass for request 0.
struct Request {
  int Id = -1;
  std::string ToString() const { return fmt::format("request {}", Id); }
};

struct Result {
  std::string name;
  std::string ToString() const { return name; }
};

class Correlation : public EngineTest {};

// Each case is a sequence of requests (digits) and results (letters), and what comes out of it.
TEST_F(Correlation, GivesEachRequestTheFirstResultAfterIt) {
  struct Case {
    std::string events;
    std::vector<std::string> paired;
    bool warned;
  };
  // In order: results before any request are dropped without a warning; a second result for the
  // same request is dropped with one; a newer request replaces one still waiting; and a request
  // that follows a result starts a new pair.
  const std::vector<Case> cases{
      {"AB0", {}, false},
      {"0AB", {"0A"}, true},
      {"01A", {"1A"}, false},
      {"0A1B", {"0A", "1B"}, false},
  };
  for (const auto& [events, expected, warned] : cases) {
    // Fresh subjects for each case, so a request left waiting in one cannot be paired in the next.
    Subject<Request> requests;
    Subject<Result> results;
    std::vector<std::string> paired;
    const auto subscription = StreamHelper::GetRequestResultStream<Request, Result>(requests, results)
                                  .Subscribe([&](const std::pair<Request, Result>& p) {
                                    paired.push_back(std::to_string(p.first.Id) + p.second.name);
                                  });
    for (const char event : events) {
      if (std::isdigit(event)) {
        requests.OnNext({event - '0'});
      } else {
        results.OnNext({std::string(1, event)});
      }
    }
    EXPECT_EQ(paired, expected) << events;
    EXPECT_EQ(WasLogged("Multiple"), warned) << events;
    // The warning names the result it drops and the one already given, here B after A.
    if (warned) EXPECT_TRUE(WasLogged("=> B, last result: A")) << events;
    // WasLogged looks through what has gathered so far, so without this the warning of "0AB" would
    // be found again in the cases after it.
    logged.clear();
  }
}

TEST_F(Correlation, ASubscriberThatHasSeenNoRequestDropsResults) {
  Subject<Request> requests;
  Subject<Result> results;
  // Sent before anyone has subscribed. The subject does not repeat it, so the result that follows
  // finds no request to go with.
  requests.OnNext({0});
  int paired = 0;
  const auto subscription =
      StreamHelper::GetRequestResultStream<Request, Result>(requests, results).Subscribe([&] { ++paired; });
  results.OnNext({"A"});
  EXPECT_EQ(paired, 0);
}

// The stream numbers its requests itself, from 0. A goes to request 1, the newest at that time,
// and B to request 2. C finds its request already answered and is dropped without the warning that
// the first form gives.
TEST_F(Correlation, TheSecondFormFollowsOnlyTheNewestRequest) {
  interstitial::ShowInterstitialStream requests;
  Subject<Result> results;
  std::vector<std::string> paired;
  const auto subscription = StreamHelper::GetRequestResultStreamB<Result>(requests, results)
                                .Subscribe([&](const std::pair<interstitial::InterstitialRequest, Result>& p) {
                                  paired.push_back(std::to_string(p.first.Id) + p.second.name);
                                });
  requests.OnNext("p", "h0");
  requests.OnNext("p", "h1");
  results.OnNext({"A"});
  requests.OnNext("p", "h2");
  results.OnNext({"B"});
  results.OnNext({"C"});
  EXPECT_THAT(paired, ElementsAre("1A", "2B"));
  EXPECT_FALSE(WasLogged("Multiple"));
}

// The type argument gives the tap its name. The values pass through in order, and nothing under
// that name reaches the log here.
TEST_F(Correlation, TheDebugTapHandsOnTheStreamAsItIs) {
  Subject<Result> results;
  std::vector<std::string> seen;
  const auto subscription =
      ObservableDebugExtensions::Debug<Correlation>(results.AsObservable()).Subscribe([&](const Result& result) {
        seen.push_back(result.name);
      });
  results.OnNext({"A"});
  results.OnNext({"B"});
  EXPECT_THAT(seen, ElementsAre("A", "B"));
  EXPECT_FALSE(WasLogged("Correlation"));
}

namespace rw = rewarded;

// One object stands in for both kinds of ad, so its lists are shared between the two controllers;
// each test drives just one of them. It never reports an ad as ready, and it notes the moment of a
// fetch so that waits can be measured.
struct Network final : Implements<rw::IAdRewardedService, interstitial::IAdInterstitialService> {
  void Fetch() override { fetches.push_back(TheHost().Now()); }
  bool IsReady() override { return false; }
  void Show(const std::string& placement, const std::string& hash) override { shows.push_back(hash); }
  void Enabled(bool enabled) override { enables.push_back(enabled); }
  bool IsAdReadyToShow() override { return false; }

  std::vector<Seconds> fetches;
  std::vector<std::string> shows;
  std::vector<bool> enables;
};

// The two error streams carry the same value and differ in their interface. A class of its own for
// each gives the tests a name to resolve and push into.
class FetchErrors final : public SubjectStream<rw::AdRewardedError, rw::IAdRewardedFetchErrorStream> {};
class DisplayErrors final : public SubjectStream<rw::AdRewardedError, rw::IAdRewardedErrorStream> {};
class Hidden final : public SubjectStream<rw::AdRewardedInfo, rw::IAdRewardedHiddenStream> {};
class Fetched final : public SubjectStream<rw::AdRewardedInfo, rw::IAdRewardedFetchedStream> {};
class Completed final : public SubjectStream<rw::AdRewardedInfo, rw::IAdRewardedCompletedStream> {};
class SkippedStream final
    : public SubjectStream<interstitial::AdInterstitialInfo, interstitial::IAdInterstitialSkippedStream> {
 public:
  // The interface asks for this entry point, which the interstitial controller uses when it passes
  // over a show; the stream turns it into an ordinary event.
  void Skipped(const std::string& adUnit) override { OnNext(interstitial::AdInterstitialInfo(adUnit, {}, {})); }
};

// The network is declared before the container, so it outlives the container and the controllers
// bound in it.
class Services : public EngineTest {
 protected:
  void SetUp() override {
    context.BindInstance(network).As<rw::IAdRewardedService, interstitial::IAdInterstitialService>();
    context.Bind<FetchErrors>();
    context.Bind<DisplayErrors>();
    context.Bind<Hidden>();
    context.Bind<Fetched>();
    context.Bind<Completed>();
    context.Bind<SkippedStream>();
    context.Bind<rw::ShowRewardedStream>();
    context.Bind<rw::RewardedController>();
    // Without its own type it can be resolved through its interface alone, which is how the test
    // for completions listens to it.
    context.Bind<rw::RewardedCompletedStream>().WithoutSelf();
    context.Bind<interstitial::ShowInterstitialStream>();
    context.Bind<interstitial::InterstitialController>();
    context.Start();
  }
  void TearDown() override {
    // Disposed before the base class tears down, so the controllers end while the engine they run
    // on is still there.
    context.Dispose();
    EngineTest::TearDown();
  }

  template <class T>
  T& Get() {
    return context.Resolve<T>();
  }

  /// The fetches' times, from the first.
  std::vector<double> FetchTimes(Seconds from) const {
    // Rounded to a tenth of a second, since a fetch falls on a frame and not exactly on the
    // planned moment.
    std::vector<double> times;
    for (const Seconds at : network.fetches) times.push_back(std::round((at - from).count() * 10) / 10);
    return times;
  }

  Network network;
  Container context;
};

// Each failure is pushed as soon as the fetch before it has been seen, so the gap between two
// fetches is the wait itself. The waits double from 1 s and stay at 64 s.
TEST_F(Services, ALoadThatFailsIsTriedAgainAfterAWaitThatDoublesUpToAMinute) {
  auto& rewarded = Get<rw::IRewardedService>();
  rewarded.Enable(true);
  Frames(2);
  ASSERT_EQ(network.fetches.size(), 1u);
  const Seconds start = TheHost().Now();
  for (int failure = 0; failure < 8; ++failure) {
    const size_t before = network.fetches.size();
    Get<FetchErrors>().OnNext({});
    // The limit of 100 s leaves room for the longest wait; a retry that never comes stops the test
    // here.
    ASSERT_TRUE(RunUntil([&] { return network.fetches.size() > before; }, 100s));
  }
  std::vector<double> gaps;
  const auto times = FetchTimes(start);
  for (size_t i = 1; i < times.size(); ++i) gaps.push_back(std::round(times[i] - times[i - 1]));
  EXPECT_THAT(gaps, ElementsAre(1, 2, 4, 8, 16, 32, 64, 64));

  // A load that succeeds resets the wait, so the next failure is tried again after 1 s and not
  // after 64 s.
  Get<Fetched>().OnNext({});
  const size_t before = network.fetches.size();
  const Seconds failed = TheHost().Now();
  Get<FetchErrors>().OnNext({});
  ASSERT_TRUE(RunUntil([&] { return network.fetches.size() > before; }, 100s));
  EXPECT_NEAR((network.fetches.back() - failed).count(), 1, 0.05);
}

// The first load is put off to a later frame, where the service must still be enabled. Disabled
// within the same frame, it is lost, and enabling again does not bring it back; the next load
// comes from an ad being closed.
TEST_F(Services, OnlyTheFirstEnableLoadsAndNotWithinTheCall) {
  auto& rewarded = Get<rw::IRewardedService>();
  rewarded.Enable(true);
  rewarded.Enable(false);
  Frames(3);
  EXPECT_TRUE(network.fetches.empty()) << "disabled before the next frame";
  rewarded.Enable(true);
  Frames(3);
  EXPECT_TRUE(network.fetches.empty()) << "the first enable is spent";
  Get<Hidden>().OnNext({});
  // Two closes before the reload has run must not lead to two fetches.
  Get<Hidden>().OnNext({});
  RunFor(3s);
  EXPECT_EQ(network.fetches.size(), 1u) << "two closes, one reload";
  rewarded.Enable(false);
  // The retry would come after 1 s, well within the 3 s run below, and it looks at the enabled
  // state when it is due and not when the load failed.
  Get<FetchErrors>().OnNext({});
  RunFor(3s);
  EXPECT_EQ(network.fetches.size(), 1u) << "a retry finds loading disabled";
}

TEST_F(Services, ShowsCarryANewIdentifierAndCompletionsTheirRequest) {
  std::vector<rw::RewardedInfo> completions;
  Get<rw::IRewardedCompletedStream>().Subscribe(owner,
                                                [&](const rw::RewardedInfo& info) { completions.push_back(info); });
  auto& rewarded = Get<rw::IRewardedService>();
  // No identifier is given, so the service makes one for each show; the two must differ, or
  // completions could not be told apart.
  rewarded.Show("", {});
  rewarded.Show("", {});
  ASSERT_EQ(network.shows.size(), 2u);
  EXPECT_THAT(network.shows[0], testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
  EXPECT_NE(network.shows[0], network.shows[1]);
  EXPECT_TRUE(WasLogged("Show rewarded impression_id " + network.shows[1]));
  // The network's event carries no identifier. It is paired with the newest request, so the
  // completion gets the second show's; the repeated event is dropped with a warning.
  Get<Completed>().OnNext(rw::AdRewardedInfo("unit", {}, {}));
  Get<Completed>().OnNext(rw::AdRewardedInfo("unit", {}, {}));
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_EQ(completions[0].Hash, network.shows[1]);
  EXPECT_TRUE(WasLogged("Multiple"));
}

TEST_F(Services, AnInterstitialAskedWhileDisabledIsSkipped) {
  std::vector<std::string> skipped;
  Get<SkippedStream>().Subscribe(owner,
                                 [&](const interstitial::AdInterstitialInfo& info) { skipped.push_back(info.AdUnit); });
  auto& interstitials = Get<interstitial::IInterstitialService>();
  // Show returns and logs an identifier even when it is disabled. The network is not called; the
  // skipped stream speaks instead, with an empty ad unit.
  const std::string first = interstitials.Show("Preroll");
  EXPECT_TRUE(WasLogged("Show interstitial impression_id " + first));
  EXPECT_THAT(skipped, ElementsAre(""));
  EXPECT_TRUE(network.shows.empty());
  interstitials.Enable(true);
  interstitials.Enable(true);
  const std::string second = interstitials.Show("Preroll");
  // The identifier handed back to the caller is the one the network receives, so the two sides can
  // be matched later.
  EXPECT_THAT(network.shows, ElementsAre(second));
  // Each enable is passed on, even one that changes nothing.
  EXPECT_THAT(network.enables, ElementsAre(true, true));
}

// The show streams end as their subjects do; the requests' failures print their record whole.
TEST_F(Services, TheShowStreamsPassOnTheirEndAndFailuresPrintWhole) {
  // Subscribed through the interfaces and ended through the concrete streams: both completions
  // must get across for the count to reach 2.
  int completed = 0;
  Get<interstitial::IShowInterstitialStream>().Subscribe(
      owner, [](const interstitial::InterstitialRequest&) {}, {}, [&] { ++completed; });
  Get<rw::IShowRewardedStream>().Subscribe(owner, [](const rw::RewardedRequest&) {}, {}, [&] { ++completed; });
  Get<interstitial::ShowInterstitialStream>().OnCompleted();
  Get<rw::ShowRewardedStream>().OnCompleted();
  EXPECT_EQ(completed, 2);

  const rw::RewardedError rewarded{rw::RewardedInfo::Build(rw::AdRewardedInfo("unit", {}, {})), "gone"};
  EXPECT_EQ(rewarded.ToString(), "AdInfo: " + rewarded.AdInfo.ToString() + ", Error: gone");
  const interstitial::InterstitialError shown{interstitial::InterstitialInfo::Build({}), "late"};
  EXPECT_EQ(shown.ToString(), "AdInfo: " + shown.AdInfo.ToString() + ", Error: late");
}

class BannerService : public EngineTest {};

// Calls are kept as short texts with the position as its number and a mark when a colour was
// given. HideImmediate has a word of its own, so using it in place of Hide would be noticed.
struct BannerNetwork final : Implements<banner::IAdBannerService> {
  banner::Size GetSize() const override { return size; }
  void SetSize(banner::Size value) override { size = value; }
  void Show(banner::Position position, std::optional<banner::Color> color) override {
    calls.push_back(fmt::format("show {}{}", static_cast<int>(position), color ? " colour" : ""));
  }
  void Hide() override { calls.push_back("hide"); }
  void HideImmediate() override { calls.push_back("now"); }
  void SetAutoRefreshEnabled(bool) override {}

  banner::Size size = banner::Size::BannerAuto;
  std::vector<std::string> calls;
};

TEST_F(BannerService, GetsTheFewestShowsAndHides) {
  BannerNetwork network;
  Container context;
  context.BindInstance(network).As<banner::IAdBannerService>();
  context.Bind<banner::BannerController>();
  context.Start();
  auto& banner = context.Resolve<banner::IBannerService>();
  banner.Show(banner::Position::Bottom, {});
  EXPECT_TRUE(network.calls.empty()) << "not enabled yet";
  banner.Enable(true);
  banner.Show(banner::Position::Bottom, {});
  banner.Show(banner::Position::Top, banner::Color{1, 0, 0, 1});
  banner.Enable(false);
  banner.Hide();
  banner.Enable(false);
  // Bottom is written as 0 and Top as 3. Neither the show asked for before enabling nor a repeat
  // leaves a line of its own, and the three calls that could hide the banner bring two hides.
  EXPECT_THAT(network.calls, ElementsAre("show 0", "show 3 colour", "hide", "hide"));

  // Going from the automatic size to a first fixed one is quiet, and so is naming the same size
  // again. A different size after that is logged but still takes effect, as the network's size
  // shows.
  banner.DefineSize(banner::Size::Banner320X50);
  banner.DefineSize(banner::Size::Banner320X50);
  EXPECT_FALSE(WasLogged("Define size"));
  banner.DefineSize(banner::Size::Banner300X250);
  EXPECT_TRUE(WasLogged("Define size more than once"));
  EXPECT_EQ(network.size, banner::Size::Banner300X250);
  context.Dispose();
}

}  // namespace
}  // namespace zedivi::ads

/*
 * Feeds fake ad events into the streams that turn a wish to show an ad into one result, and checks
 * which result comes out and when. The fakes stand in the container for the streams that the
 * result streams listen to; a test pushes events through them, lets frames pass and reads what its
 * subscription collected. Bindings come first, then the start, then the subscription, and the
 * container is disposed at the end. Shorter tests cover the player that relays origins and the
 * names given to ad types.
 */
#include <gmock/gmock.h>

#include "ads/lobby/lobby_contracts.h"
#include "ads/wrapper/result_streams.h"
#include "engine/core/application.h"
#include "engine/di/container.h"
#include "foundation/streams/bindings.h"
#include "support/engine_test.h"

namespace zedivi::ads::wrapper {
namespace {

using testing::ElementsAre;
using Tag = RewardedAdSourceType;

// The interface is part of the type so that streams with the same value stay apart in the
// container: the reward and the close both carry AdRewardedInfo, yet each resolves to its own
// fake.
template <class T, class Interface>
class Fake final : public SubjectStream<T, Interface> {};

class RewardedResults : public EngineTest {
 protected:
  RewardedResults() {
    context.Bind<Fake<rewarded::AdRewardedInfo, rewarded::IAdRewardedCompletedStream>>();
    context.Bind<Fake<rewarded::AdRewardedError, rewarded::IAdRewardedErrorStream>>();
    context.Bind<Fake<rewarded::AdRewardedInfo, rewarded::IAdRewardedHiddenStream>>();
    context.Bind<Fake<rewarded::AdRewardedError, rewarded::IAdRewardedFetchErrorStream>>();
    context.Bind<Fake<Tag, IWantToShowRewardedStream<Tag>>>();
    BindStream<AdRewardedResultStream<Tag>>(context);
    context.Start();
    // Writes a result as tag, type, error text or a dash, and whole seconds since Play began, as
    // in "2 Skipped - at 2". The rounding hides the frames that Play adds between steps. The names
    // must stand in the order of the result type's values, which index them.
    subscription = context.Resolve<IAdRewardedResultStream<Tag>>().Subscribe([this](const AdRewardedResult<Tag>& r) {
      const char* names[] = {"Completed", "Error", "Skipped"};
      results.push_back(fmt::format("{} {} {} at {:.0f}", static_cast<int>(r.SourceInfo),
                                    names[static_cast<int>(r.ResultType)], r.ErrorMessage.value_or("-"),
                                    (UnscaledTime() - start).count()));
    });
  }
  ~RewardedResults() override { context.Dispose(); }

  /// Steps: "w" a wish (tagged Boost), "r" the reward, "c" the close, "e" a display error, "l" a load error, "f" and
  /// "F" the focus lost and back, a digit that many seconds.
  void Play(const std::string& steps) {
    start = UnscaledTime();
    for (const char step : steps) {
      // One digit is one step, so "10" would wait one second and then none.
      if (std::isdigit(step)) {
        RunFor(Seconds(step - '0'));
        continue;
      }
      switch (step) {
        case 'w': context.Resolve<Fake<Tag, IWantToShowRewardedStream<Tag>>>().OnNext(Tag::Boost); break;
        case 'r':
          context.Resolve<Fake<rewarded::AdRewardedInfo, rewarded::IAdRewardedCompletedStream>>().OnNext({});
          break;
        case 'c':
          context.Resolve<Fake<rewarded::AdRewardedInfo, rewarded::IAdRewardedHiddenStream>>().OnNext({});
          break;
        case 'e':
          context.Resolve<Fake<rewarded::AdRewardedError, rewarded::IAdRewardedErrorStream>>().OnNext(
              {.CodeString = "DISPLAY"});
          break;
        case 'l':
          context.Resolve<Fake<rewarded::AdRewardedError, rewarded::IAdRewardedFetchErrorStream>>().OnNext(
              {.CodeString = "NO_FILL"});
          break;
        case 'f': Application::Current().SetFocused(false); break;
        case 'F': Application::Current().SetFocused(true); break;
      }
      Frames(1);
    }
    // Outlasts the waits under test, so a wish left without an answer ends in its timeout here and
    // leaves nothing pending for the next case in the same container.
    RunFor(20s);
  }

  Container context;
  Subscription subscription;
  std::vector<std::string> results;
  Seconds start{};
};

TEST_F(RewardedResults, EachWishEndsInOneResult) {
  struct Case {
    const char* steps;
    const char* result;
  };
  // A reward one second after the close still counts; one at three seconds is too late, as the
  // wish was skipped at two. With no sign of the ad the wish times out after 8 seconds. Losing the
  // focus stops that wait, and 8 new seconds start on its return: 9 + 8 = 17. A second wish at 1
  // starts the wait again, 1 + 8 = 9, and the two give one result.
  const Case cases[] = {
      {"wrc", "2 Completed - at 0"},
      {"wc1r", "2 Completed - at 1"},
      {"wc3r", "2 Skipped - at 2"},
      {"w", "2 Error TimeoutBeforeLostFocus at 8"},
      {"wf9F", "2 Error TimeoutAfterGotFocus at 17"},
      {"we", "2 Error DISPLAY at 0"},
      {"wl", "2 Error NO_FILL at 0"},
      {"w1w", "2 Error TimeoutBeforeLostFocus at 9"},
  };
  for (const auto& [steps, result] : cases) {
    results.clear();
    Play(steps);
    EXPECT_THAT(results, ElementsAre(result)) << steps;
  }
}

TEST_F(RewardedResults, TheWaitsIgnoreTheTimeScale) {
  SetTimeScale(0);
  Play("w");
  SetTimeScale(1);
  EXPECT_THAT(results, ElementsAre("2 Error TimeoutBeforeLostFocus at 8"));
}

class InterstitialResults : public EngineTest {};

TEST_F(InterstitialResults, ADisplayFailureCompletesAndALoadFailureIsAnError) {
  Container context;
  context.Bind<Fake<interstitial::AdInterstitialHidden, interstitial::IAdInterstitialHiddenStream>>();
  context.Bind<Fake<interstitial::AdInterstitialError, interstitial::IAdInterstitialErrorStream>>();
  context.Bind<Fake<Unit, IWantToShowInterstitialStream>>();
  BindStream<AdInterstitialResultStream>(context);
  context.Start();
  std::vector<AdInterstitialResultType> results;
  const auto subscription = context.Resolve<IAdInterstitialResultStream>().Subscribe(
      [&](AdInterstitialResultType result) { results.push_back(result); });
  auto& wish = context.Resolve<Fake<Unit, IWantToShowInterstitialStream>>();
  auto& hidden = context.Resolve<Fake<interstitial::AdInterstitialHidden, interstitial::IAdInterstitialHiddenStream>>();
  wish.OnNext();
  // The failure to display arrives inside the hidden event, which ends the wish as completed; the
  // separate error stream carries the failure to load.
  hidden.OnNext({{}, interstitial::AdInterstitialError{.CodeString = "DISPLAY"}});
  wish.OnNext();
  context.Resolve<Fake<interstitial::AdInterstitialError, interstitial::IAdInterstitialErrorStream>>().OnNext({});
  Frames(2);
  EXPECT_THAT(results, ElementsAre(AdInterstitialResultType::Completed, AdInterstitialResultType::Error));
  context.Dispose();
}

TEST_F(RewardedResults, ThePlayerRelaysEachOriginToThoseListeningThen) {
  RewardedVideoPlayer<int> player;
  Lifetime owner;
  std::vector<int> first, second;
  player.Play(1);
  player.Subscribe(owner, [&](int origin) { first.push_back(origin); });
  player.Play(2);
  player.Subscribe(owner, [&](int origin) { second.push_back(origin); });
  player.Play(3);
  EXPECT_THAT(first, ElementsAre(2, 3));
  EXPECT_THAT(second, ElementsAre(3));
  owner.End();
}

TEST(AdHelperNames, EachKindHasItsParameterAndAnUnknownOneNone) {
  const AdHelper helper;
  std::vector<std::string> names;
  for (const int kind : {0, 1, 2, 3, 4, -1}) names.push_back(helper.GetParameterString(static_cast<AdType>(kind)));
  EXPECT_THAT(names, ElementsAre("interstitial", "banner", "rewardedvideo", "nativeads", "", ""));
}

}  // namespace
}  // namespace zedivi::ads::wrapper

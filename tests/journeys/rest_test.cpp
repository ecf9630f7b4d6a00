#include "engine/canvas/button.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/input/input.h"
#include "engine/core/application.h"
#include "journeys/table_journey.h"
#include "player/sight.h"

namespace zedivi {
namespace {

using Kind = InputEvent::Kind;

class AtRest : public TableJourney {
 protected:
  /// How long a window would wait after this frame before the next one has work.
  static Seconds Stillness() { return Application::Current().NextWork() - UnscaledTime(); }

  /// The frames that a window would run in that much time of rest, each given by the wait before it.
  std::vector<Seconds> WakeUps(Seconds span) {
    std::vector<Seconds> waits;
    const Seconds end = UnscaledTime() + span;
    while (Application::Current().NextWork() <= end) waits.push_back(driver->Rest(end - UnscaledTime()));
    return waits;
  }

  /// A computer has no store, and the store's start is tried again every five seconds.
  int StoreTries() { return TimesLogged("Purchasing is not available on this computer"); }

  /// After a rest, a press on the target shows in the frame that answers it.
  void ExpectPressShownAtOnce(const std::string& target) {
    Node& node = player().Wait(target);
    auto* button = node.Get<Button>();
    ASSERT_TRUE(button && button->target);
    const std::optional<Vec2> point = drive::Sight().TapPoint(node);
    ASSERT_TRUE(point);
    const Color before = button->target->Tint();
    (void)TakeRedrawRequest();

    TheInput().Push({Kind::Down, *point});
    player().Frames(1);
    EXPECT_EQ(button->State(), ButtonState::Pressed);
    EXPECT_NE(button->target->Tint(), before);
    EXPECT_TRUE(TakeRedrawRequest());
    TheInput().Push({Kind::Leave});
    player().Frames(1);
  }
};

TEST_F(AtRest, TheStillLobbyAndTheWaitingTableAskForNoFrameAndAnswerAPressAtOnce) {
  Start(drive::DriveOptions{});
  player().Wait("ZediviTile");
  player().RunFor(3s);
  // In ten seconds of rest, the lobby wakes only to try the store's start again, and then answers a press at once.
  const int tries = StoreTries();
  const std::vector<Seconds> waits = WakeUps(10s);
  const auto rests = std::ranges::count_if(waits, [](Seconds wait) { return wait > VirtualHost::kFrame; });
  EXPECT_EQ(rests, StoreTries() - tries);
  EXPECT_LE(rests, 2);
  ExpectPressShownAtOnce("ZediviTile");

  SitDown("Zedivi");
  player().Tap("Play");
  WaitForOwnCard();
  // The turn's halo pulses three times, then rests.
  player().RunFor(4s);
  EXPECT_GT(Stillness(), 1s);
  player().RunFor(10s);
  EXPECT_GT(Stillness(), 1s);
  ExpectPressShownAtOnce("Home");
}

TEST_F(AtRest, TheOnlineLobbyRunsNoFrameLoop) {
  Start({.online = true});
  Do("goto lobby");
  player().RunFor(3s);
  // Here the open connections are looked at every 50 ms, where a window waits on their sockets. Sooner than that,
  // only the analytics' batch loop wakes the lobby, with its step and the frame after it, twice a second.
  const std::vector<Seconds> waits = WakeUps(5s);
  const auto sooner = std::ranges::count_if(waits, [](Seconds wait) { return wait < 49ms; });
  EXPECT_LE(sooner, 2 * (5s / 500ms) + 2);
}

// The chat's lists are filled for the player's seat while its panel is folded, and wait for it without a frame loop.
TEST_F(AtRest, TheOnlineTableWaitingForPlayRunsNoFrameLoop) {
  Start({.online = true});
  Do("goto lobby");
  SitDown("Zedivi");
  player().Wait("Chat");
  player().RunFor(3s);
  const std::vector<Seconds> waits = WakeUps(5s);
  const auto sooner = std::ranges::count_if(waits, [](Seconds wait) { return wait < 49ms; });
  EXPECT_LE(sooner, 2 * (5s / 500ms) + 2);
}

}  // namespace
}  // namespace zedivi

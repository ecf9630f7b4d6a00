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

  /// After ten seconds of rest, a press on the target shows in the frame that answers it.
  void ExpectPressShownAtOnce(const std::string& target) {
    Node& node = player().Wait(target);
    player().RunFor(10s);
    EXPECT_GT(Stillness(), 1s);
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
  // Only the store's start, which a computer never has, is tried again every five seconds.
  EXPECT_GT(Stillness(), 1s);
  ExpectPressShownAtOnce("ZediviTile");

  SitDown("Zedivi");
  player().Tap("Play");
  WaitForOwnCard();
  // The turn's halo pulses three times, then rests.
  player().RunFor(4s);
  EXPECT_GT(Stillness(), 1s);
  ExpectPressShownAtOnce("Home");
}

}  // namespace
}  // namespace zedivi

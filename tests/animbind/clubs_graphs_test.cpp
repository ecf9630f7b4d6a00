/*
 * Opens and closes the clubs screen in several situations and checks that each closing raises both
 * of its exit events exactly once. The fixture builds the scene and counts the exits; the test
 * sets section and opening through the receiver and compares the counts after each step.
 */
#include "animbind/clubs_main_animator.h"
#include "support/engine_test.h"

namespace zedivi::animbind {
namespace {

/// The clubs screen's animator on a scene's root, counting the two exits that put the screen away.
class ClubsGraphs : public EngineTest {
 protected:
  void SetUp() override {
    LoadScene([this](Node& scene) {
      scene.AddChild("TopMenu");
      Node& sections = scene.AddChild("Sections");
      for (const char* section : {"MyClub", "SearchClub", "Leaderboard"}) sections.AddChild(section);
      auto [receiver, events] = AddAnimator<ClubsMainAnimator>(scene);
      receiver_ = receiver;
      events->OnTopMenuMenuTopClosingExit.Connect(listening_, [this] { ++topClosed_; });
      events->OnSectionsAllHiddenTransitionExit.Connect(listening_, [this] { ++sectionsHidden_; });
    });
  }

  Ref<ClubsMainAnimatorReceiver> receiver_;
  Lifetime listening_;
  int topClosed_ = 0, sectionsHidden_ = 0;
};

TEST_F(ClubsGraphs, EachClosingPassesBothExitsOnceWhereverTheScreenWas) {
  // Nothing closes at the start.
  RunFor(1s);
  EXPECT_EQ(topClosed_, 0);
  EXPECT_EQ(sectionsHidden_, 0);

  struct Case {
    const char* what;
    std::optional<int> section;
    Seconds openFor;
  };
  const Case cases[] = {
      {"at rest in a section", 0, Seconds(1)},
      {"during the opening", 1, Seconds(0.05)},
      {"before any section was chosen", std::nullopt, Seconds(1)},
  };
  // One animator goes through all the cases and the counters are not cleared, so this is the
  // running total. An exit that came late or twice would upset the next case as well.
  int closings = 0;
  for (const Case& each : cases) {
    // Takes away section 2, left by the case before; otherwise the last case would not be without
    // a section.
    receiver_->MenuItemReset();
    if (each.section) receiver_->MenuItemSet(*each.section);
    receiver_->OpenedSetTrue();
    RunFor(each.openFor);
    // A change of section closes nothing.
    if (each.section) receiver_->MenuItemSet(2);
    RunFor(each.openFor);
    EXPECT_EQ(topClosed_, closings) << each.what;
    receiver_->OpenedSetFalse();
    RunFor(1s);
    ++closings;
    EXPECT_EQ(topClosed_, closings) << each.what;
    EXPECT_EQ(sectionsHidden_, closings) << each.what;
  }
}

}  // namespace
}  // namespace zedivi::animbind

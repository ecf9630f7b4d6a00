#include "progression/grand_slam/grand_slam_streams.h"
#include "engine/scene/node.h"
#include "foundation/streams/bindings.h"
#include "support/engine_test.h"

namespace zedivi::progression {
namespace {

/// The lobby's grand-slam streams with the leaderboard's tab menu, whose all-trump tab starts hidden. The menu is
/// given to the controller at the start, or later as the leaderboard's first opening gives it.
class GrandSlamTab : public EngineTest {
 protected:
  explicit GrandSlamTab(bool menuBuilt = true) {
    LoadScene([this](Node& root) {
      Container& context = root.Context();
      auto& menu = root.AddChild("TabMenu");
      exposer = &menu.Add<GrandSlamLeaderboardTabMenuExposer>();
      exposer->atntButton = &menu.AddChild("AtntButton");
      exposer->atntFlexible = &menu.AddChild("AtntFlexible");
      marker = &menu.AddChild("Marker").Add<ui::TriangleManager>();
      marker->thisTransform = &marker->GetNode();
      for (const char* tab : {"Zedivi", "Coinche", "AllTrump"}) marker->pos.emplace_back(&menu.AddChild(tab));
      exposer->triangleManager = marker;
      context.Bind<Late<GrandSlamLeaderboardTabMenuExposer>>().WithId(kGrandSlamTabMenu);
      GrandSlamInstaller::InstallBindings(context);
      scene = &context;
    });
    Atnt().SetActive(false);
    Flexible().SetActive(false);
    if (menuBuilt) BuildMenu();
  }

  void BuildMenu() { scene->Resolve<Late<GrandSlamLeaderboardTabMenuExposer>>(kGrandSlamTabMenu).Set(*exposer); }

  void Info(std::vector<int> variants) {
    GrandSlamInformation::GrandSlamConfig config;
    config.Id = "gs";
    config.ActiveVariants = std::move(variants);
    scene->Resolve<ICurrentGrandSlamInfoSetter>().SetInfo(std::make_shared<GrandSlamInformation>(config, 0.f));
  }
  void Open() { scene->Resolve<IWantToDisplayGrandSlamLeaderboardSetter>().SetWantToDisplay(); }
  void ResultAvailable(bool available) {
    scene->Resolve<IGrandSlamResultAvailableSetter>().SetResultAvailable(available);
  }
  void Result(std::vector<int> variants) {
    scene->Resolve<IGrandSlamResultActiveVariantsSetter>().SetActiveVariants(std::move(variants));
  }
  Node& Atnt() { return *exposer->atntButton; }
  Node& Flexible() { return *exposer->atntFlexible; }
  bool Shown() {
    EXPECT_EQ(Atnt().IsActiveSelf(), Flexible().IsActiveSelf());
    return Atnt().IsActiveSelf();
  }

  GrandSlamLeaderboardTabMenuExposer* exposer = nullptr;
  ui::TriangleManager* marker = nullptr;
  Container* scene = nullptr;
};

class GrandSlamTabBuiltLate : public GrandSlamTab {
 protected:
  GrandSlamTabBuiltLate() : GrandSlamTab(false) {}
};

TEST_F(GrandSlamTabBuiltLate, ALeaderboardBuiltAfterThePastResultShowsItsTab) {
  // The lobby hears the result from its start; the leaderboard is built at its first opening.
  Result({1, 6});
  ResultAvailable(true);
  EXPECT_FALSE(Shown());
  BuildMenu();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(marker->CurrentPos(), 0);
  Result({1, 2});
  EXPECT_FALSE(Shown());
}

TEST_F(GrandSlamTab, TheRunningLeaderboardShowsTheTabOnlyWithTheAllTrumpVariantAtEachOpening) {
  // An opening before any grand slam changes nothing.
  Open();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(marker->CurrentPos(), -1);
  Info({1, 2, 6});
  EXPECT_FALSE(Shown());
  Open();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(marker->CurrentPos(), 0);
  // New variants wait for the next opening.
  Info({1, 2});
  EXPECT_TRUE(Shown());
  Open();
  EXPECT_FALSE(Shown());
  Info({});
  Open();
  EXPECT_FALSE(Shown());
}

TEST_F(GrandSlamTab, APastResultShowsTheTabOnceItIsKnownToWait) {
  // Variants before the signal take effect with it; without it, none do.
  Result({1, 6});
  ResultAvailable(false);
  EXPECT_FALSE(Shown());
  ResultAvailable(true);
  EXPECT_TRUE(Shown());
  Result({1, 2});
  EXPECT_FALSE(Shown());
  Result({6});
  EXPECT_TRUE(Shown());
}

TEST(GrandSlamVariants, TheAllTrumpVariantIsSix) {
  EXPECT_TRUE(AllTrumpNoTrumpLeaderboardTabEnabledStream::IsAllTrumpNoTrumpDeclarationVariantEnabled({1, 6}));
  EXPECT_FALSE(AllTrumpNoTrumpLeaderboardTabEnabledStream::IsAllTrumpNoTrumpDeclarationVariantEnabled({1, 2}));
  EXPECT_FALSE(AllTrumpNoTrumpLeaderboardTabEnabledStream::IsAllTrumpNoTrumpDeclarationVariantEnabled({}));
}

}  // namespace
}  // namespace zedivi::progression

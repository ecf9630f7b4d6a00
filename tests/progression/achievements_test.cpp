/*
 * Drives the achievements popup through real taps, drags and the back button, in a scene that
 * holds only what the popup needs. `wantToGo` asks for the popup, the popup asks `Answers` for the
 * list, and the test decides when and with what to answer, so the time between request and answer
 * can be checked too. What is on screen is then read back from the popup's own container and
 * nodes. Apart from the missing translations checked in `TearDown`, each test also ends by
 * requiring that no error was logged.
 */
#include <gmock/gmock.h>

#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/streams/bindings.h"
#include "player/player.h"
#include "progression/achievements/achievements.h"
#include "support/engine_test.h"
#include "ui/popups/popup_manager.h"
#include "ui/screen_host.h"

namespace zedivi::progression {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Item = users::GetUserAchievementsItem;

/// The player's achievements as the server would give them: the requests are counted, the test answers.
class Answers final : public SubjectStream<Achievements, users::IGetUserAchievementsAnswerStream,
                                           users::IRequestUserAchievementsSetter> {
 public:
  // A request is only counted, never answered here. Tests use the count to tell a new opening,
  // which asks again, from a change of tab, which does not.
  void RequestUserAchievements() override { ++requests; }
  int requests = 0;
};

class WantToGo final : public SubjectStream<Unit, IWantToGoToAchievementsStream> {};

/// The popup in a scene of its own, as a lobby that installs it would hold it.
class Achievements_ : public EngineTest {
 protected:
  void SetUp() override {
    root = LoadScene([this](Node& scene) {
      Container& context = scene.Context();
      auto& host = ui::BuildScreenHost(scene, ui::BuildPopups(scene), "BURGER_MENU_QUIT");
      auto& repo = scene.Add<AchievementRepositoryScript>();
      repo.LoadArt();
      context.BindInstance(repo);
      context.BindInstance(answers);
      context.BindInstance(wantToGo);
      // The popup is installed last, when the repository and both streams are already bound in the
      // scene's context.
      InstallAchievementsPopup(host);
    });
    Frames(2);
  }
  void TearDown() override {
    // Checked after every test of the fixture, so a label shown without a translation fails the
    // test that showed it.
    EXPECT_THAT(LocalizationManager::Instance().MissingKeys(), IsEmpty());
    EngineTest::TearDown();
  }
  /// The popup's own, once it is built.
  Container& Context() { return Popup().Context(); }
  // Asks the scene's context and not the popup's own, because the question has to work before the
  // popup is built.
  bool Built() { return root->Context().Resolve<AchievementsPopup>().panel.IsBuilt(); }
  Node& Popup() { return *root->Find("Achievements"); }
  /// What scrolls across, the rows in it from the leftmost.
  Node& Panel() { return Context().Resolve<Node>(kAchievementsPanelId); }
  GetUserAchievementsItemExposer& Row(int index) { return *Panel().Child(index).Get<GetUserAchievementsItemExposer>(); }
  /// The rows shown, left to right.
  std::vector<std::string> Shown() {
    std::vector<std::string> names;
    for (int index = 0; index < Panel().ChildCount(); ++index) {
      // Activity is read through the whole hierarchy, so the rows of a hidden popup do not count.
      // The tests rely on this when they expect an empty list after closing.
      if (Row(index).RectTransform().IsActiveInHierarchy()) names.push_back(Row(index).nameText->GetText());
    }
    return names;
  }
  Color TabColor(const char* id) { return Context().Resolve<AchievementTabExposer>(id).tabText->GetColor(); }
  static std::string Name(int id) { return Localize("ACHIEVEMENT_NAME_" + std::to_string(id)); }
  /// ZEDIVI_SHOTS=folder keeps the pictures.
  void Shot(const std::string& name) {
    if (const char* folder = std::getenv("ZEDIVI_SHOTS")) player.Shot(std::filesystem::path(folder) / (name + ".png"));
  }

  Answers answers;
  WantToGo wantToGo;
  Ref<Node> root;
  drive::Player player{host};
};

// The entries are out of order on purpose. The classic tab must turn ids 5, 2 into 2, 5 by their
// `Order`, and the tour tab joins categories 3 and 4 as 14, 13, 16: id 16 comes last despite its
// order of 1, because the category counts first.
const Achievements kAll{{.Id = 5, .CategoryId = 1, .CounterValue = 7, .TriggerValue = 5, .Order = 2},
                        {.Id = 2, .CategoryId = 1, .CounterValue = 10, .TriggerValue = 1500, .Order = 1},
                        {.Id = 16, .CategoryId = 4, .CounterValue = 1, .TriggerValue = 1, .Order = 1},
                        {.Id = 13, .CategoryId = 3, .CounterValue = 0, .TriggerValue = 1, .Order = 2},
                        {.Id = 14, .CategoryId = 3, .CounterValue = 1, .TriggerValue = 1, .Order = 1},
                        {.Id = 8, .CategoryId = 2, .CounterValue = 1, .TriggerValue = 3, .Order = 1}};

TEST_F(Achievements_, TheMenusRequestOpensOnTheClassicTabAndEachTabShowsItsOwnInOrder) {
  // Nothing of it is built before the first request, which builds it and opens it.
  EXPECT_FALSE(Built());
  EXPECT_EQ(Popup().ChildCount(), 0);
  wantToGo.OnNext();
  Frames(2);
  EXPECT_TRUE(Popup().IsActiveSelf());
  EXPECT_EQ(answers.requests, 1);
  // Nothing to show before the answer, and a tab tapped then does nothing.
  EXPECT_THAT(Shown(), IsEmpty());
  player.Tap("Achievements/Top/TabBar/Tabs/Rail/Tab2");
  RunFor(1s);
  EXPECT_THAT(Shown(), IsEmpty());

  answers.OnNext(kAll);
  RunFor(1s);
  Shot("achievements-classic");
  EXPECT_THAT(Shown(), ElementsAre(Name(2), Name(5)));
  EXPECT_EQ(TabColor(kClassicTabId), AchievementRepositoryScript::EnabledTabColor);
  EXPECT_EQ(TabColor(kLeagueTabId), AchievementRepositoryScript::DisabledTabColor);
  EXPECT_EQ(Context().Resolve<ui::TriangleManager>(kAchievementsTriangleId).CurrentPos(), 0);
  // The first row is id 2, which has 10 of 1500, so this checks both the sorting and the thousands
  // separator.
  EXPECT_EQ(Row(0).progressionText->GetText(), "10/1,500");
  EXPECT_EQ(Row(1).backgroundImage->GetColor(), AchievementRepositoryScript::DefaultBackgroundDarkColor);

  player.Tap("Achievements/Top/TabBar/Tabs/Rail/Tab1");
  RunFor(1s);
  Shot("achievements-tour");
  // Every tour achievement before the masters ones, which alone carry the mark.
  EXPECT_THAT(Shown(), ElementsAre(Name(14), Name(13), Name(16)));
  EXPECT_FALSE(Row(1).masterText->GetNode().IsActiveSelf());
  EXPECT_TRUE(Row(2).masterText->GetNode().IsActiveSelf());
  EXPECT_EQ(Row(2).backgroundImage->GetColor(), AchievementRepositoryScript::ZediviTourMasterBackgroundLightColor);
  EXPECT_EQ(Row(1).iconImage->GetSprite(), Context().Resolve<AchievementRepositoryScript>().GetLockedSprite(3));
  EXPECT_EQ(TabColor(kZediviTourTabId), AchievementRepositoryScript::EnabledTabColor);
  EXPECT_EQ(TabColor(kClassicTabId), AchievementRepositoryScript::DisabledTabColor);
  EXPECT_EQ(Context().Resolve<ui::TriangleManager>(kAchievementsTriangleId).CurrentPos(), 1);
  // Changing tab works from the answer already received, so the count is still one.
  EXPECT_EQ(answers.requests, 1);

  player.Tap("Achievements/Top/TabBar/Tabs/Rail/Tab2");
  RunFor(1s);
  EXPECT_THAT(Shown(), ElementsAre(Name(8)));
  // The tour's other two cards show nothing now, and are hidden.
  int shownCards = 0;
  // Counts the panel's children by their own flag, so a card left active after the change from
  // three achievements to one would be noticed.
  for (int child = 0; child < Panel().ChildCount(); ++child) shownCards += Panel().Child(child).IsActiveSelf() ? 1 : 0;
  EXPECT_EQ(shownCards, 1);
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Achievements_, ALongTabShowsAsManyAsTheRowsScrollsAcrossAndEachTabStartsAtItsFirst) {
  Achievements many;
  for (int order = 1; order <= 40; ++order) {
    // Ids run from 1 to 16 and start again, while the order goes on to 40: order 17 has id 1
    // again. The last row shown having id 16 therefore fits a panel of 16 or 32 rows.
    many.push_back({.Id = (order - 1) % 16 + 1, .CategoryId = 1, .CounterValue = 0, .TriggerValue = 1, .Order = order});
  }
  wantToGo.OnNext();
  // The answer follows the request with no frame run in between, so a popup built a moment ago
  // must already be able to take it.
  answers.OnNext(many);
  RunFor(1s);
  // Every row shows one, in order; the achievements beyond the rows are not shown.
  const std::vector<std::string> first = Shown();
  // An assertion that stops the test, since the names checked below mean nothing if some rows are
  // empty.
  ASSERT_EQ(first.size(), static_cast<size_t>(Panel().ChildCount()));
  EXPECT_EQ(first.front(), Name(1));
  EXPECT_EQ(first.back(), Name(16));
  Shot("achievements_long_tab");

  // Dragging left moves the panel to negative x. The bound of -100 is loose because only the fact
  // that it scrolled matters, not where it comes to rest.
  player.DragBy("Achievements/Rows/ScrollRect", {-900, 0});
  RunFor(10s);
  EXPECT_LT(Panel().AnchoredPosition().x, -100);
  Shot("achievements_scrolled");

  // `Tab0` is the tab already shown. Tapping it must still bring the panel back to exactly 0, so
  // the reset does not depend on a change of tab.
  player.Tap("Achievements/Top/TabBar/Tabs/Rail/Tab0");
  RunFor(1s);
  EXPECT_EQ(Panel().AnchoredPosition().x, 0);
  EXPECT_EQ(Shown().front(), Name(1));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Achievements_, CloseAndBackHideThePopupOnceAndTheNextOpeningWaitsForItsOwnAnswer) {
  wantToGo.OnNext();
  answers.OnNext(kAll);
  RunFor(1s);
  player.Tap("Achievements/Top/Close");
  // Back follows the tap with no wait here, so the popup may be asked to hide while it is already
  // closing. The second demand must neither reopen it nor log an error.
  player.Back();
  RunFor(1s);
  EXPECT_FALSE(Popup().IsActiveSelf());
  EXPECT_THAT(Shown(), IsEmpty());

  wantToGo.OnNext();
  RunFor(1s);
  EXPECT_TRUE(Popup().IsActiveSelf());
  EXPECT_EQ(answers.requests, 2);
  // `kAll` was delivered during the first opening. A full second after reopening the rows are
  // still empty, so the old answer is neither kept on screen nor used again.
  EXPECT_THAT(Shown(), IsEmpty());
  // A failed request: the classic tab, with no rows.
  answers.OnNext({});
  RunFor(1s);
  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_EQ(TabColor(kClassicTabId), AchievementRepositoryScript::EnabledTabColor);

  // With no rows to show, the popup must still close normally.
  player.Back();
  RunFor(1s);
  EXPECT_FALSE(Popup().IsActiveSelf());
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace zedivi::progression

/*
 * Drives the tutorial as a player would, in a table scene, where only the replay buttons open it,
 * and in a lobby scene, where entering a room can open it too. In the lobby, whether it opens
 * depends on the variants that the server lists as seen and on those that the player has already
 * been shown. A recording service notes which variants are reported to the server. The last tests
 * turn the pages by each kind of gesture and check that the texts fit in English and French.
 */
#include "shell/tutorial/tutorial.h"

#include "engine/canvas/screen.h"
#include "engine/canvas/text/text_layout.h"
#include "foundation/streams/bindings.h"
#include "lobby/rooms/game_mode.h"
#include "shell/tutorial/tutorial_script.h"
#include "shell/tutorial/tutorial_streams.h"
#include "ui/ui_test.h"

namespace zedivi::shell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Reports : IValidateTutorialDisplayService {
  // Answers at once and without content, so the code under test has to cope with a callback that
  // runs inside its own call.
  void ValidateTutorialDisplay(web::AnswerCallback<ValidateTutorialDisplayAnswer> callback,
                               GameVariant variant) override {
    variants.push_back(static_cast<int>(variant));
    callback(std::nullopt);
  }

  std::vector<int> variants;
};

class TutorialTest : public ui::UiTest {
 protected:
  /// The replay buttons as the player's own profile gives them, once it is built.
  struct Replays final : Component, ReplayTutorialButtons {};
  static void AddReplayButtons(Node& root) {
    root.Context().Bind<Late<ReplayTutorialButtons>>();
    Node& row = ui::Row(root, "Replays", Centered({800, 64}));
    auto& replays = row.Add<Replays>();
    // The pairs point at the component's fields, so the loop fills them in place.
    for (const auto& [id, button] : {std::pair{kTutorialZediviButton, &replays.tutorialZedivi},
                                     std::pair{kTutorialCoincheButton, &replays.tutorialCoinche},
                                     std::pair{kTutorialTASAButton, &replays.tutorialTASA}}) {
      *button = ui::TextButton(row, id, "", ui::ButtonLook::Secondary, Centered(ui::kButtonSize));
    }
    // Comes after the loop, so whoever waits for the buttons receives them complete.
    root.Context().Resolve<Late<ReplayTutorialButtons>>().Set(replays);
  }

  void OpenTable() {
    Open([](Node& scene) {
      AddReplayButtons(scene);
      InstallTableTutorial(scene);
    });
  }

  void OpenLobby() {
    // The rooms, the stored data, the server's stream and the report service are bound before the
    // tutorial is installed, since it is installed into this same container.
    Open([this](Node& scene) {
      AddReplayButtons(scene);
      rooms = scene.Add<lobby::GameModeScript>();
      scene.Context().Bind<PersistentData>();
      scene.Context().BindInstance(*rooms);
      scene.Context().Bind<ads::UserRoomInfoStream>();
      scene.Context().BindInstance(reports).As<IValidateTutorialDisplayService>();
      InstallLobbyTutorial(scene);
    });
  }

  // Until this is called the server's list is unknown, which is not the same as an empty list: the
  // rooms open nothing before it, but do after an empty one.
  void ServerSays(GameVariants seen) {
    root->Context().Resolve<ads::IUserRoomInfoStream>().SetAnswer({.TutorialDisplayedVariants = std::move(seen)});
  }

  bool RoomsOpenIt(int variant) {
    rooms->Show(variant);
    RunFor(0.5s);
    return player.Sees("CanvasTutorial/Safe/Sheet");
  }

  // The sheet takes time to close, so this waits for the canvas to become inactive and then runs
  // two more frames. A failed assertion here leaves only this helper, not the test that called it.
  void WaitClosed() {
    ASSERT_TRUE(RunUntil([this] { return !root->Find("CanvasTutorial")->IsActiveSelf(); }, 1s));
    Frames(2);
  }

  void Replay(const char* button) {
    player.Tap(button);
    player.Tap("Top/Close");
    WaitClosed();
  }

  Ref<lobby::GameModeScript> rooms;
  Reports reports;
};

TEST_F(TutorialTest, RoomsOpenItOnlyForAVariantThatNeitherListHolds) {
  OpenLobby();
  EXPECT_FALSE(RoomsOpenIt(1)) << "The server has not spoken";
  // Coinche is variant 2, so the room of variant 2 stays quiet. Variants 1 and 6 each open once,
  // are reported, and are then held by the player's own list.
  ServerSays({GameVariant::Coinche});
  EXPECT_FALSE(RoomsOpenIt(2));

  for (const int variant : {1, 6}) {
    EXPECT_TRUE(RoomsOpenIt(variant));
    player.Back();
    WaitClosed();
  }
  EXPECT_FALSE(RoomsOpenIt(1));
  EXPECT_FALSE(RoomsOpenIt(6));
  EXPECT_THAT(reports.variants, ElementsAre(1, 6));
}

TEST_F(TutorialTest, AReplayIsReportedWheneverTheServerLacksIt) {
  OpenLobby();
  // Replayed before the server has spoken, variant 1 is not reported, but it does count as seen,
  // so its room opens nothing afterwards.
  Replay(kTutorialZediviButton);
  EXPECT_THAT(reports.variants, IsEmpty());

  ServerSays({GameVariant::Coinche});
  EXPECT_FALSE(RoomsOpenIt(1));
  for (const char* button : {kTutorialCoincheButton, kTutorialTASAButton, kTutorialTASAButton}) Replay(button);
  // Coinche is on the server's list and goes unreported; variant 6 is not, and both of its replays
  // are reported.
  EXPECT_THAT(reports.variants, ElementsAre(6, 6));
}

TEST_F(TutorialTest, AVariantWithoutPagesHidesItAndTheNextOneOpensAgain) {
  OpenLobby();
  ServerSays({});
  EXPECT_TRUE(RoomsOpenIt(1));
  // The tutorial is left open on variant 1 here, so the check shows that variant 5 hides a sheet
  // already on screen.
  EXPECT_FALSE(RoomsOpenIt(5));
  EXPECT_TRUE(RoomsOpenIt(2));
  EXPECT_TRUE(player.Sees("GameVariant2/Step1/Heading"));
  EXPECT_FALSE(player.Sees("GameVariant1/Step1/Heading"));
}

TEST_F(TutorialTest, PagesTurnByTapSwipeButtonAndDot) {
  OpenTable();
  player.Tap(kTutorialZediviButton);
  const auto expectStep = [this](int step) {
    RunFor(0.5s);
    EXPECT_TRUE(player.Sees(fmt::format("Step{}/Heading", step))) << step;
    EXPECT_EQ(player.Sees("Previous"), step > 1);
  };
  expectStep(1);
  // A drag to the right goes back, and on the first page there is nothing to go back to.
  player.DragBy("Pages", {200, 0});
  expectStep(1);
  player.DragBy("Pages", {-200, 0});
  expectStep(2);
  player.Tap("Pages");
  expectStep(3);
  player.DragBy("Pages", {200, 0});
  expectStep(2);
  // Dots count from 0, so Dot4 leads to step 5, and Dot5 below leads to step 6, the last, whose
  // button closes the tutorial.
  player.Tap("Dot4");
  expectStep(5);
  player.Tap("Previous");
  expectStep(4);
  player.Tap("Dot5");
  player.Tap("Got it!");
  WaitClosed();

  // The scene's other hooks: a step entered shows nothing by itself, and the close handler closes.
  player.Tap(kTutorialZediviButton);
  RunFor(0.5s);
  auto& tutorial = *root->GetAllInChildren<TutorialScript>().at(0);
  tutorial.EnterStepHandler(3);
  EXPECT_TRUE(tutorial.CanGoPrevious());
  EXPECT_TRUE(player.Sees("Step1/Heading"));
  tutorial.CloseClickedHandler();
  WaitClosed();
}

TEST_F(TutorialTest, EveryPageFitsInBothLanguages) {
  for (const bool english : {true, false}) {
    LocalizationManager::Instance().ForceLanguage(english ? "en_US" : "fr_FR");
    LocalizationManager::Instance().FetchLocalizationFile("");
    TheScreen().Resize(english ? PictureSize{1280, 720} : PictureSize{800, 360});
    OpenTable();
    for (const char* button : {kTutorialZediviButton, kTutorialCoincheButton, kTutorialTASAButton}) {
      player.Tap(button);
      RunFor(0.5s);
      EXPECT_EQ(player.Sees("ATNTImage/Picture"), english && button == kTutorialTASAButton);
      EXPECT_EQ(player.Sees("TASAImage/Picture"), !english && button == kTutorialTASAButton);
      // Next on the last page closes the sheet, which ends the loop. The limit of 10 keeps a sheet
      // that does not close from looping for ever, and WaitClosed then reports it.
      for (int step = 1; player.Sees("Sheet/Next") && step < 10; ++step) {
        Shot(fmt::format("{}-{}-{}", english ? "en" : "fr", button, step));
        for (Text* text : root->GetAllInChildren<Text>()) {
          if (text->IsActiveAndEnabled()) EXPECT_FALSE(text->Layout().overflows) << text->GetText();
        }
        player.Tap("Sheet/Next");
        RunFor(0.5s);
      }
      WaitClosed();
    }
  }
}

}  // namespace
}  // namespace zedivi::shell

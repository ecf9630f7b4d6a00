/*
 * Plays clicks, drags, taps and key presses into a small scene and checks which component answers.
 * Handlers append a word to one shared log, `heard`, so a test sees what fired and in what order.
 * Reading the log usually empties it too, which keeps a check from seeing the events of the one
 * before.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/screen.h"
#include "engine/canvas/text_field.h"
#include "player/player.h"
#include "support/engine_test.h"

namespace zedivi {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class InputTest : public EngineTest {
 protected:
  // Members are initialised before this body runs, so the scene is already loaded when the screen
  // is resized.
  InputTest() { TheScreen().Resize({1000, 640}); }

  Button& AddButton(Node& parent, const std::string& name, const Placement& placement = Centered({200, 100})) {
    Node& node = parent.AddChild(name, placement);
    node.AddChild("Face").Add<HitArea>();
    auto& button = node.Add<Button>();
    button.onClick.Connect(owner, [this, name] { heard.push_back(name); });
    Frames();
    return button;
  }

  template <class... Args>
  void Note(Event<Args...>& event, const char* name) {
    event.Connect(owner, [this, name] { heard.push_back(name); });
  }

  // Returns the last word heard and drops the earlier ones; an empty string means that nothing
  // answered.
  std::string Click(Vec2 pixel = kMiddle) {
    player.Click(pixel);
    return heard.empty() ? "" : std::exchange(heard, {}).back();
  }

  static constexpr Vec2 kMiddle{500, 320};
  Node& root = LoadScene();
  drive::Player player{host};
  std::vector<std::string> heard;
};

TEST_F(InputTest, APressReachesTheFrontmostGraphicThatTakesIt) {
  Button& back = AddButton(root, "Back");
  Node& layer = root.AddChild("Layer", Centered({100, 100}));
  Button& front = AddButton(layer, "Front");
  EXPECT_EQ(Click(), "Front");

  // A button that is off still stops the press: the result is empty, not "Back". With
  // `takesPointer` false the press falls through.
  front.SetInteractable(false);
  EXPECT_EQ(Click(), "");
  front.SetInteractable(true);
  auto& group = layer.Add<CanvasGroup>();
  group.interactable = false;
  EXPECT_EQ(Click(), "");
  group.takesPointer = false;
  EXPECT_EQ(Click(), "Back");
  group.SetEnabled(false);

  // Front spans x 400 to 600 but its layer 450 to 550, so the mask cuts Front off at 580 and Back
  // is hit.
  layer.Add<RectMask>();
  EXPECT_EQ(Click({580, 320}), "Back");
  auto& canvas = layer.Add<Canvas>();
  canvas.SetEnabled(false);
  EXPECT_EQ(Click(), "Back");
  canvas.SetEnabled(true);
  back.GetNode().Add<Canvas>(1);
  EXPECT_EQ(Click(), "Back");

  // Turned, Back covers x 450 to 550 and y 220 to 420, so 580 is now outside it and y 400 inside.
  back.GetNode().SetRotation(90);
  EXPECT_EQ(Click({580, 320}), "");
  EXPECT_EQ(Click({500, 400}), "Back");
}

TEST_F(InputTest, ADragAboveTakesOverOnlyPastTheThreshold) {
  auto& drags = root.Add<DragEvents>();
  Note(drags.onBegin, "begin");
  Note(drags.onEnd, "end");
  Note(AddButton(root, "click").GetNode().Add<PointerEvents>().onUp, "up");

  player.Drag(kMiddle, kMiddle + Vec2{8, 0});
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("up", "click"));
  // Once the drag takes over, the button gets its "up" before "begin", and no click follows.
  player.Drag(kMiddle, kMiddle + Vec2{30, 0});
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("up", "begin", "end"));
  drags.SetEnabled(false);
  // Ends at x 800, past the button's right edge at 600, so there is no click even without a drag.
  player.Drag(kMiddle, kMiddle + Vec2{300, 0});
  EXPECT_THAT(heard, ElementsAre("up"));
}

TEST_F(InputTest, APressIsDroppedWithTheFocusOrWithItsNode) {
  Button& button = AddButton(root, "Button");
  TheInput().Push({InputEvent::Kind::Down, kMiddle});
  Frames(2);
  EXPECT_EQ(button.State(), ButtonState::Pressed);
  EXPECT_TRUE(TheInput().PointerHeld() && !TheInput().PointerPressed());
  player.Focus(false);
  EXPECT_EQ(button.State(), ButtonState::Normal);
  EXPECT_TRUE(TheInput().PointerReleased());

  // The node is destroyed from inside its own button's event, in the middle of the press.
  button.onStateChanged.Connect(owner, [&](ButtonState state) {
    if (state == ButtonState::Pressed) button.GetNode().Destroy();
  });
  EXPECT_EQ(Click(), "");
  EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(InputTest, ATextFieldEditsWholeCharactersWithinItsLimit) {
  auto& field = root.AddChild("Field", Centered({300, 64})).Add<TextField>();
  field.characterLimit = 6;
  field.onEndEdit.Connect(owner, [&](const std::string& text) { heard.push_back(text); });
  Note(field.onSubmit, "submit");
  Note(TheInput().onBack, "back");

  player.Tap("Field");
  // One backspace takes away the thumb together with its skin tone, which leaves "éab".
  player.Type("é👍🏽\bab");
  player.Press(Key::Left);
  host.SetClipboard("12😀3");
  // The result agrees with a count in UTF-16 units: "éa12b" has 5, the emoji would need 2 more and
  // pass the limit of 6, and the 3 behind it is cut too.
  player.Press(Key::Paste);
  EXPECT_EQ(field.GetText(), "éa12b");
  player.Press(Key::Home);
  player.Press(Key::Delete);
  player.Type("\b\nignored");
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("submit", "a12b"));

  player.Tap("Field");
  player.Click({5, 5});
  player.Tap("Field");
  // The first Back ends the edit and goes no further; the second reaches `onBack`.
  player.Back();
  player.Back();
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("a12b", "a12b", "back"));

  player.Tap("Field");
  field.GetNode().SetActive(false);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(TheInput().KeyboardHolder(), nullptr);
}

TEST_F(InputTest, ThePlayerWaitsForAVeilToLiftAndOtherwiseSaysWhatItSees) {
  AddButton(root, "Play").GetNode().AddChild("Label").Add<Text>("Jouer");
  Node& veil = root.AddChild("Veil");
  veil.Add<HitArea>();
  EXPECT_THAT([&] { player.Tap("Jouer", 1s); },
              testing::ThrowsMessage<drive::PlayerError>(HasSubstr("(Play), Label \"Jouer\"")));

  // The veil leaves only the button's left edge free.
  After(owner, 2s, [&] { veil.SetPlacement(Stretch({.left = 430})); });
  // The free strip runs from x 400 to 430. The player's default patience has to outlast the 2
  // seconds before it appears.
  player.Tap("Test/Play");
  EXPECT_THAT(heard, ElementsAre("Play"));
  EXPECT_FALSE(player.Sees("est/Play"));
}

TEST_F(InputTest, ThePlayerTapsAButtonOnlyWhenItTakesThePressNotWhenTheFeedbackBesideItHearsIt) {
  Button& button = AddButton(root, "Play");
  button.GetNode().AddChild("Label").Add<Text>("Jouer");
  Note(button.GetNode().Add<PointerEvents>().onDown, "down");
  auto& group = root.AddChild("Popup").Add<CanvasGroup>();
  button.GetNode().SetParent(group.GetNode());
  Frames();
  EXPECT_TRUE(player.CanTap("Jouer"));
  group.interactable = false;
  EXPECT_FALSE(player.CanTap("Jouer"));
  // `Click` gives the last word, so "down" also shows that no "Play" came after it.
  EXPECT_EQ(Click(), "down") << "Shown, though nothing answers it";
  button.SetEnabled(false);
  EXPECT_TRUE(player.CanTap("Jouer")) << "The events alone take every press";
}

}  // namespace
}  // namespace zedivi

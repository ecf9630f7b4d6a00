// The engine's pieces together, used as a player would. ZEDIVI_SHOT=file.png keeps the picture.

#include "animbind/toast_controller.h"
#include "engine/anim/tween.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout/line_layout.h"
#include "engine/canvas/screen.h"
#include "engine/canvas/scroll/scroll_view.h"
#include "engine/canvas/shape.h"
#include "engine/canvas/text_field.h"
#include "engine/host/offscreen.h"
#include "player/player.h"
#include "support/engine_test.h"

namespace zedivi {
namespace {

// Builds one scene from three helpers (a card table, a popup with a field and a button, a
// scrolling list) and plays it through a Player that names its targets by node name or visible
// text. The helpers fill the tree under the root, and their handlers carry taps on to the toast's
// animator and to the tapped vector. The test's steps lean on each other: input first, then a rest
// for the motion to end, then a capture whose pixels are read.
constexpr Color kGold = Color::Hex(0xF4C35A);
constexpr ShapeStyle kPanel{20,
                            {Color::Hex(0x144136), Color::Hex(0x0A2821)},
                            {1.5f, kGold.WithAlpha(0.4f)},
                            {},
                            {6, 8, kBlack.WithAlpha(0.42f)}};
constexpr ShapeStyle kKey{14, {Color::Hex(0xFFE49A), kGold, Color::Hex(0xE2A335)}, {}, {4, Color::Hex(0x9A6414)}};

void AddTable(Node& root) {
  root.Add<Shape>().SetColor(Color::Hex(0x126342));
  auto& rim =
      root.AddChild("Rim").Add<Image>(LoadSprite("table/rim").WithBorder({.left = 220, .top = 220, .right = 220}));
  rim.SetType(ImageType::Sliced);
  float x = -180;
  for (const float scale : {0.27f, 0.74f, 1.14f}) {
    // x moves on inside the argument, so a card's place depends on the scales before it: from -180
    // it goes to -144.9, -48.7 and 99.5, while the rotation goes 6.6, -2.8, -10.8.
    Node& card = root.AddChild("Card", At({0.5f, 0}, {x += 130 * scale, 130}, {156, 216}));
    card.Add<Image>(LoadSprite("cards/fr_38"));
    card.SetScale(scale);
    card.SetRotation(12 - 20 * scale);
  }
  Node& avatar = root.AddChild("Avatar", BottomLeft({70, 60}, {104, 104}));
  avatar.Add<Arc>(6.f, 0.7f).SetColor(kGold);
  avatar.AddChild("Picture", Stretch(10)).Add<Image>(LoadSprite("avatars/fox")).SetFill({.origin = 2});
  avatar.Child(0).Get<Image>()->SetFillAmount(0.7f);
}

void AddPopup(Node& root) {
  Node& popup = root.AddChild("Popup", TopLeft({60, 50}, {400, 330}));
  popup.Add<Shape>(kPanel);
  popup.AddChild("Body", TopBand(130, 20, 20))
      .Add<Text>(
          "Un robot <b>terminera</b> la partie à votre place 😀 et vos 1\u202f500 <sprite name=\"chips/chip\"> seront "
          "<color=#FF8A65>perdus</color> ! Êtes-vous <u>sûr</u> ? 👍🏽 🇫🇷",
          TextStyle{.align = TextAlign::Left, .verticalAlign = VerticalAlign::Top, .wrap = true, .rich = true});
  Node& field = popup.AddChild("Name", BottomBand(64, 110, 20));
  field.Add<Shape>(ShapeStyle{14, Color::Hex(0x071F1A), {2, kGold}});
  field.Add<TextField>(TextStyle{.size = 22});

  Node& toast = root.AddChild("Toast", TopCenter({40, 60}, {200, 56}));
  toast.Add<CanvasGroup>();
  toast.Add<Shape>(ShapeStyle{kFullyRound, kWhite, {}, {}, {4, 3, kBlack.WithAlpha(0.45f)}});
  toast.AddChild("Label").Add<Text>("Bien joué !", TextStyle{Font::Bold, 22}).SetColor(kBlack);
  const auto receiver = animbind::AddAnimator<animbind::ToastController>(toast).receiver;
  Node& star = root.AddChild("Star", TopCenter({40, 140}, {48, 48}));
  star.Add<Text>("\ue838", TextStyle{Font::Icons, 48}).SetColor(kGold);

  Node& key = popup.AddChild("Stay", BottomBand(64, 24, 20));
  key.Add<HitArea>();
  auto& button = key.Add<Button>();
  // face has to be set before target, which is a shape built on it.
  button.face = key.AddChild("Face");
  button.target = button.face->Add<Shape>(kKey);
  button.face->AddChild("Label").Add<Text>("Rester", TextStyle{Font::Black, 24}).SetColor(Color::Hex(0x3A2404));
  // receiver is copied because the local ends with AddPopup; star refers to a node of the tree, so
  // the handler can run after this call.
  button.onClick.Connect(star, [receiver, &star] {
    receiver->animator->SetBool("IsVisible", true);
    TweenScale(star, star, 1.5f, 200ms);
  });
}

void AddList(Node& root, std::vector<int>& tapped) {
  Node& list = root.AddChild("List", TopRight({60, 50}, {300, 400}));
  list.Add<Shape>(kPanel);
  Node& viewport = list.AddChild("Viewport", Stretch(12));
  viewport.Add<RectMask>();
  Node& content = viewport.AddChild("Content", TopBand(0));
  content.Add<ColumnLayout>(LineStyle{.spacing = 8, .stretch = true});
  // The band starts with no height and takes it from its rows: 12 of 64 with 11 gaps of 8 make
  // 856, against 376 in the viewport. Row8 starts 576 down, hence out of sight at first.
  content.Add<SizeToContent>(ContentFit::Height);
  list.Add<ScrollView>().content = content;
  for (int index = 0; index < 12; ++index) {
    Node& row = content.AddChild(fmt::format("Row{}", index), Centered({100, 64}));
    row.Add<Shape>(ShapeStyle{16, {Color::Hex(0x2A6A58), Color::Hex(0x1A4A3D)}});
    // index is copied, as the loop changes it; tapped is held by reference and must outlive the
    // taps.
    row.Add<Button>().onClick.Connect(row, [&tapped, index] { tapped.push_back(index); });
    row.AddChild("Label", Stretch(12))
        .Add<Text>(fmt::format("{}. Marguerite de la Tour d'Auvergne", index), TextStyle{.size = 18, .ellipsis = true});
  }
}

using SmallSceneTest = EngineTest;

TEST_F(SmallSceneTest, IsTappedDraggedAndDrawnThenRests) {
  std::vector<int> tapped;
  Node& root = LoadScene([&](Node& root) {
    AddTable(root);
    AddPopup(root);
    AddList(root, tapped);
  });
  drive::Player player(host);
  player.Frames(2);
  EXPECT_FALSE(player.Sees("Bien joué !"));
  EXPECT_FALSE(player.Sees("Row8"));

  // Type names no field, so this tap is what sends the text to Name.
  player.Tap("Name");
  player.Type("Camille <b>\n");
  player.Tap("Rester");
  player.Wait("Bien joué !");
  player.DragBy("List", {0, -200});
  player.Tap("Row8");
  // Exactly one entry: a click from the drag's first row would stand before the 8.
  EXPECT_THAT(tapped, testing::ElementsAre(8)) << "The drag must not click the row that it starts on";
  EXPECT_EQ(root.Find("Star")->Scale().x, 1.5f);

  player.RunFor(5s);
  // Takes the request left by the motion so far, which would otherwise fail the check after the
  // two still seconds.
  TakeRedrawRequest();
  player.RunFor(2s);
  EXPECT_FALSE(TakeRedrawRequest()) << "A still scene draws nothing";

  const Bitmap picture = CaptureScreen();
  const auto redAt = [&](Vec2 point) {
    const Vec2 pixel = TheScreen().ToPixel(point);
    return *picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  };
  // 32 is half the key's height of 64, where the gradient passes its middle colour, kGold, whose
  // red is 0xF4; the ends have 0xFF and 0xE2.
  EXPECT_NEAR(redAt(root.Find("Popup/Stay")->ToWorld({120, 32})), 0xF4, 2);
  // An exact 0xFF needs the white toast still shown and fully opaque, since the table behind has a
  // red of only 0x12.
  EXPECT_EQ(redAt(root.Find("Toast")->ToWorld({85, -28})), 0xFF);
  if (const char* file = std::getenv("ZEDIVI_SHOT")) player.Shot(file);
}

}  // namespace
}  // namespace zedivi

// Every widget and popup on one screen, worked by taps, in both languages.

#include "engine/canvas/screen.h"
#include "engine/canvas/text/text_layout.h"
#include "social/records/gifts.h"
#include "ui/buttons/radio_button.h"
#include "ui/buttons/special_buttons.h"
#include "ui/buttons/toggle_button.h"
#include "ui/graphics/image_3_slices.h"
#include "ui/graphics/image_tavelo.h"
#include "ui/graphics/polygon_round_corner.h"
#include "ui/popups/popup_drop_rate.h"
#include "ui/popups/popup_purchase_frame.h"
#include "ui/ui_test.h"
#include "ui/widgets/badge.h"
#include "ui/widgets/input_field.h"
#include "ui/widgets/page_bubble.h"
#include "ui/widgets/spinner.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/timer.h"
#include "ui/widgets/user_avatar.h"

namespace zedivi::ui {
namespace {

using testing::ElementsAre;

// One run of the suite: a language together with a screen size. The language also names the run
// and ends the names of its pictures.
struct Setting {
  const char* language;
  PictureSize pixels;
};

class Gallery : public UiTest, public testing::WithParamInterface<Setting> {
 protected:
  // Size and language are set before the scene is opened, so that the widgets are built and laid
  // out under them.
  Gallery() {
    TheScreen().Resize(GetParam().pixels);
    LocalizationManager::Instance().ForceLanguage(GetParam().language);
    Open([this](Node& scene) {
      Node& page = scene.AddChild("Page", Centered({1090, 610}));
      AddButtons(page);
      AddControls(page);
      AddGraphics(page);
      AddList(page);
      // Added beside the page and after it, so that it can cover the page's buttons while it
      // shows.
      spinner = BuildSpinner(scene, "Spinner");
    });
  }

  // Puts a caption 26 high at `at` and returns an empty holder 30 below it, so an exhibit takes
  // size.y + 30 in height: the one at 232 with a height of 64 ends at 326, clear of the next at
  // 340. The caption is also the holder's node name.
  static Node& Exhibit(Node& page, const char* caption, Vec2 at, Vec2 size) {
    Label(page, "Caption", caption, theme::kCaption, TopLeft(at, {size.x, 26}), TextAlign::Left);
    return page.AddChild(caption, TopLeft(at + Vec2{0, 30}, size));
  }

  void AddButtons(Node& page) {
    using enum ButtonLook;
    Node& panel = Plate(Exhibit(page, "Buttons", {0, 0}, {560, 180}), "Panel", theme::kPanelShape).GetNode();
    Node& first = Row(panel, "First", TopBand(64, 18));
    for (const auto [label, look] : {std::pair{"Pass", Secondary}, {"Coinche", Danger}, {"Play", Primary}}) {
      // The label serves as node name, text and note, so a tap on "Coinche" is heard as "Coinche".
      TextButton(first, label, label, look, Centered({164, 64})).Clicked().Connect(owner, Note(label));
    }
    Node& second = Row(panel, "Second", BottomBand(64, 18));
    auto& tooLow = TextButton(second, "TooLow", "80", Secondary, Centered({76, 64}));
    // Off from the start, so that the test has a button in plain sight that still cannot be
    // tapped.
    tooLow.SetInteractable(false);
    for (const char* suit : {"spade", "heart", "club", "diamond"}) {
      auto& button = TextButton(second, suit, "", Paper, Centered({98, 64}));
      Picture(button.face->GetNode(), "Sign", std::string("suits/") + suit, Centered({40, 40}));
    }

    Node& row = Plate(Exhibit(page, "Ranking row", {580, 0}, {510, 72}), "Row", theme::kRowShape).GetNode();
    Picture(row, "Medal", "rewards/medal_gold", MiddleLeft({14, 0}, {40, 50}));
    BuildUserAvatar(row, MiddleLeft({68, 0}, {52, 52})).SetAvatar(LoadSprite("avatars/owl"));
    Label(row, "Name", "Margot", theme::kName, MiddleLeft({134, 12}, {200, 28}), TextAlign::Left);
    Label(row, "Wins", "38 wins", theme::kCaption, MiddleLeft({134, -13}, {200, 24}), TextAlign::Left);
    ChipsAmount(row, "Chips", RightBand(150), theme::kButtonText).SetText(LocalizeNumber(2340));
  }

  void AddControls(Node& page) {
    auto& tabs =
        BuildTabs(Exhibit(page, "Tabs", {580, 116}, {510, 64}), "Bar", {"League", "Friends", "World"}, Stretch());
    // Indices count from 0, so "World" is heard as "tab 2" and "Friends" as "tab 1".
    tabs.onSelected.Connect(owner, [this](int index) { heard.push_back("tab " + std::to_string(index)); });

    BuildInputField(Exhibit(page, "Text field", {0, 232}, {270, 64}), "Nickname", "Your name", Stretch(), icons::kEdit)
        .OnValidate()
        .Subscribe(owner, [this](const std::string& text) { heard.push_back("typed " + text); });

    Node& switches = Row(Exhibit(page, "Switches", {290, 232}, {380, 64}), "Row", Stretch());
    for (const char* name : {"Music", "Sound"}) {
      auto& radio = BuildSwitch(switches, name, Centered(kSwitchSize));
      radio.SetAnimOn(false);
      // The switch's own signal is fed back into it: a tap on Music moves its knob, while Sound,
      // which is not tapped, stays off.
      radio.ESetOn.Connect(radio, &RadioButtonScript::SetAnimOn);
    }
    auto& open = BuildIconSwitch(switches, "Open", icons::kLock, icons::kUnlocked, Centered(kSwitchSize));
    open.SetState(false);
    // The click carries the state that is wanted, which the handler only has to apply. The toggle
    // below gets a plain click, so its handler works out the new state from the current one.
    open.OnClickAsObservable().Subscribe(open, [&open](bool wanted) { open.SetState(wanted); });
    auto& toggle = BuildToggle(switches, "Toggle", "COMMON_NO", "COMMON_YES", Centered({104, 44}));
    toggle.MainButton->onClick.Connect(toggle, [&toggle] { toggle.SetNewStatus(!toggle.CurrentState()); });

    ring = BuildTurningRing(Exhibit(page, "Spinner", {700, 232}, {70, 64}), Centered({52, 52}));
    auto& mail = IconButton(Exhibit(page, "Badge", {796, 232}, {64, 64}), "Mail", icons::kMail, Stretch());
    BuildBadge(mail.GetNode()).SetCount(3);
    Node& clock =
        Plate(Exhibit(page, "Timer", {900, 232}, {190, 64}), "Plate", theme::kCounterShape, Stretch({0, 8, 0, 8}))
            .GetNode();
    // At 77.5 hours the timer cannot run out during a test, and it must not ask for a redraw in
    // the quiet seconds that end the widget test.
    BuildTimer<TimerV3Script>(clock, "Left", Stretch()).Initialize(77.5h, 0s);
  }

  static void AddGraphics(Node& page) {
    Node& shelf = Row(Exhibit(page, "Graphics", {0, 340}, {1090, 96}), "Shelf", Stretch(), 28);
    auto& framed = BuildUserAvatar(shelf, Centered({68, 68}));
    framed.SetAvatar(LoadSprite("avatars/fox"));
    framed.SetFrame(LoadSprite("frames/laurel"));
    shelf.AddChild("Ribbon", Centered({420, 72}))
        .Add<Image3Slices>(LoadSprite("rewards/banner_game_won").WithBorder({.left = 64, .right = 64}),
                           SliceMode::horizontalSlices);
    auto& polygon = shelf.AddChild("Polygon", Centered({170, 64})).Add<PolygonRoundCorner>();
    polygon.topLeft = polygon.topRight = {16, 0};
    polygon.HorizontalGradient = true;
    polygon.SetColors(theme::kUs, theme::kThem);
    shelf.AddChild("Tiles", Centered({192, 72}))
        .Add<ImageTavelo>(LoadSprite("chips/chip"), 2.f)
        .SetType(ImageType::Tiled);
    auto& pie = shelf.AddChild("Pie", Centered({80, 80})).Add<ImageTavelo>(LoadSprite("avatars/panda"));
    pie.SetFill(FillFrom(Origin360::Top));
    // With the fill starting at the top, 0.8 of a full turn shows 288 degrees of the picture.
    pie.SetFillAmount(0.8f);
  }

  static void AddList(Node& page) {
    constexpr int kPages = 9;
    Node& exhibit = Exhibit(page, "Page bubble and marker", {0, 470}, {1090, 110});
    Node& viewport = exhibit.AddChild("List", TopBand(64));
    viewport.Add<HitArea>();
    viewport.Add<RectMask>();
    auto& list = viewport.Add<ScrollView>();
    list.horizontal = true;
    list.vertical = false;
    // Each cell takes 250 and a gap of 12, with no gap after the last: 9 * 262 - 12 = 2346. The
    // viewport is 1090 wide, so the list has to scroll. A change to the cells' width has to be
    // made here too.
    list.content = Row(viewport, "Content", LeftBand(kPages * 262 - 12));
    for (int number = 1; number <= kPages; ++number) {
      Node& cell = Plate(*list.content, "Cell", theme::kRowShape, Centered({250, 60})).GetNode();
      Label(cell, "Label", "Room " + std::to_string(number), theme::kName);
    }
    Node& bar = Plate(exhibit, "Bar", {kFullyRound, theme::kRaised}, BottomBand(6, -10)).GetNode();
    BuildPageBubble(exhibit, list, BottomBand(36, 2, 26)).ReceiveNbElem(kPages);
    auto& marker = BuildBtnToGo(bar, "Me");
    marker.ReceiveIndexToGo(8, kPages);
    // Maps the index to a position from 0 to 1. The marker stands at index 8, and 8 / 8 = 1 is the
    // far end, where Room 9 is. The float divisor keeps indices below 8 from being cut to 0.
    marker.sendIndexToGo.Connect(list, [&list](int index) { list.SetHorizontalPosition(index / (kPages - 1.f)); });
  }

  /// Every text in sight fits its place, and every panel the screen.
  void Inspect(const std::string& name) {
    for (const Text* text : root->GetAllInChildren<Text>()) {
      // Hidden texts are passed over, as are icons, which are texts in the icon font.
      if (!text->IsActiveAndEnabled() || text->Style().font == Font::Icons) continue;
      EXPECT_FALSE(text->Layout().overflows || text->Layout().cut) << name << ": " << text->GetNode().Path();
    }
    for (const auto* column : root->GetAllInChildren<ColumnLayout>()) {
      const Rect bounds = column->GetNode().WorldBounds();
      // The part shared with the screen equals the panel's bounds only when no edge sticks out. A
      // hidden panel passes.
      EXPECT_TRUE(!column->IsActiveAndEnabled() || bounds.Intersect(root->WorldBounds()) == bounds) << name;
    }
    Shot(name + "_" + GetParam().language);
  }

  Ref<SpinnerScript> spinner;
  Ref<Node> ring;
};

// The language becomes the test's name, and names must differ within a suite: a second setting in
// the same language would need a name that includes its size as well.
INSTANTIATE_TEST_SUITE_P(Screens, Gallery, testing::Values(Setting{"en_US", {1280, 720}}, Setting{"fr_FR", {800, 360}}),
                         [](const auto& info) { return info.param.language; });

TEST_P(Gallery, EachWidgetAnswersToTapsAndThenRests) {
  spinner->ShowTextSpinner(true, "COMMON_STAY");
  Frames();
  // The spinner has to block the page below it. TooLow is tried after the spinner is gone, so only
  // its own flag can hold it back.
  EXPECT_FALSE(player.CanTap("Play"));
  spinner->ShowSpinner(false);
  EXPECT_FALSE(player.CanTap("TooLow"));

  // World is tapped twice but heard once, since choosing the current tab again gives no signal.
  // The switches and the marker write nothing to `heard`; they are checked by their state further
  // down. Nickname comes last, so that the typed text goes to the field.
  for (const char* target : {"Coinche", "World", "World", "Friends", "Music", "Open", "Toggle", "Me", "Nickname"}) {
    player.Tap(target);
  }
  player.Type("Camille\n");
  EXPECT_THAT(heard, ElementsAre("Coinche", "tab 2", "tab 1", "typed Camille"));
  EXPECT_TRUE(player.Sees("Room 9"));
  player.DragBy("List", {120, 0}, 30);
  // The field is opened again so that the layout check and the picture include it in use; Back
  // leaves it afterwards.
  player.Tap("Nickname");
  RunFor(0.4s);
  // The marker must have come to rest on Friends, the tab chosen last, which is Tab1 when counted
  // from 0.
  EXPECT_NEAR(player.Wait("Marker").WorldPosition().x, player.Wait("Tab1").WorldPosition().x, 0.02);
  EXPECT_EQ(player.Read("Toggle"), Localize("COMMON_YES"));
  EXPECT_GT(player.Wait("Music/Knob").AnchoredPosition().x, 0);
  EXPECT_LT(player.Wait("Sound/Knob").AnchoredPosition().x, 0);
  Inspect("widgets");

  player.Back();
  // The ring turns for as long as it shows and would keep asking for redraws. The 10 s let every
  // other movement end, and the first TakeRedrawRequest throws away what was asked until then, so
  // the last check covers only the 3 s after it.
  ring->SetActive(false);
  RunFor(10s);
  TakeRedrawRequest();
  RunFor(3s);
  EXPECT_FALSE(TakeRedrawRequest());
}

TEST_P(Gallery, EachPopupFitsAndClosesOnItsButtonOrATapOnANotice) {
  using enum TypePopup;
  auto& receipt = AddNotice(*root, "Thank you!", "+ 5 000", Transaction);
  receipt.ImgPopup = LoadSprite("chips/pile_2");
  receipt.UpText2 = "The chips are in your account.";
  auto& gift = AddQuestion(*root, "POPUP_PUSH_PERMISSION_DESC", "COMMON_NO", "COMMON_YES", ModalV2);
  gift.ImgPopup = LoadSprite("rewards/gift");
  std::vector<ui::ChipDropRate> rates;
  // The amounts double from 500 to 256000 while the rates fall from 19 to 1 in steps of 2, which
  // adds up to 100.
  for (int row = 0; row < 10; ++row) rates.push_back({500 << row, 19 - 2 * row});
  auto& manager = root->Context().Resolve<PopupManager>();
  // These two popups get their content through their views, so it is set before the loop shows
  // them.
  manager.View<PopupDropRate>(WheelPremiumDropRate).SetProbability(rates);
  manager.View<PopupPurchaseFrame>(RequestPurchaseFrame)
      .SetUserAvatarAndFrame(LoadSprite("avatars/lion"), LoadSprite("frames/royal"), 12000);

  // Each popup is paired with the node whose tap must close it: the panel itself for the plain
  // notices, a button for the others.
  const std::pair<PopupConfig*, const char*> cases[] = {
      {&AddNotice(*root, "POPUP_WEBSERVICE_ERROR_TITLE", "POPUP_WEBSERVICE_ERROR_TEXT", Error), "PopupNotification"},
      {&receipt, "PopupNotification"},
      {&AddQuestion(*root, "LOBBY_QUIT_QUESTION", "COMMON_STAY", "COMMON_LEAVE"), "Yes"},
      {&AddChoice(*root, "INGAME_QUIT_TITLE", "INGAME_QUIT_CONFIRM", "COMMON_LEAVE", "COMMON_STAY"), "Close"},
      {&gift, "No"},
      {&AddNotice(*root, "", "", WheelPremiumDropRate), "Close"},
      {&AddQuestion(*root, "", "", "", RequestPurchaseFrame), "Buy"},
      {&AddNotice(*root, "", "", SaveEmail), "NotNow"}};
  for (const auto& [config, button] : cases) {
    popups->ShowPopup(*config);
    RunFor(0.7s);
    // Accept must leave this popup open: the page still has to be blocked after it, and NotNow is
    // what closes it.
    if (config->PopupType() == SaveEmail) player.Tap("Accept"), RunFor(0.3s);
    // Play, on the page behind, is the probe: out of reach while a popup is open, and within reach
    // again once it has closed. The waits of 0.7 s let each popup finish coming or going, so that
    // one case does not run into the next.
    EXPECT_FALSE(player.CanTap("Play"));
    Inspect(NameOf(config->PopupType()));
    player.Tap(button);
    RunFor(0.7s);
    EXPECT_FALSE(popups->PopupOpen()) << NameOf(config->PopupType());
    EXPECT_TRUE(player.CanTap("Play"));
  }
}

}  // namespace
}  // namespace zedivi::ui

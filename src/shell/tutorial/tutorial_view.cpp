/*
 * Builds the tutorial popup as a node tree and hands its parts to a TutorialScript, which decides
 * which step is on show. BuildPages makes one group of steps per game variant and records them in
 * the script's lists. WirePageTurning then sends taps, swipes, dots and buttons to the script's
 * handlers, and the script answers through stepShown, which refreshes the buttons and fades the
 * page in. The builder ends by binding the parts in the root's container and leaving the root
 * inactive.
 */
#include "animbind/canvas_tutorial_controller.h"
#include "engine/di/container.h"
#include "foundation/components/safe_zone.h"
#include "shell/tutorial/tutorial_figures.h"
#include "shell/tutorial/tutorial_script.h"
#include "ui/back_button.h"
#include "ui/kit.h"

namespace zedivi::shell {
namespace {

namespace theme = ui::theme;
using protocol::GameVariant;

constexpr Vec2 kSheetSize{820, 616};
constexpr Vec2 kTurnButtonSize{160, theme::kTouchTarget};
constexpr float kTitleHeight = 68;
constexpr float kFootHeight = 88;
constexpr float kHeadingHeight = 48;
// Horizontal travel a drag must exceed, either way, to turn a page; at exactly 60 nothing happens.
constexpr float kShortestSwipe = 60;

/// Its texts are TUTORIAL_<topic>_TITLE and TUTORIAL_<topic>_TEXT.
struct Page {
  const char* topic;
  // Draws the picture into the node it is given, which is the cloth panel of the page.
  void (*draw)(Node& felt);
};

// These four pages stand in both the Zedivi and the Coinche lists, so a change to one shows in
// both tutorials. Each list still gets nodes of its own.
constexpr Page kTeams{"TEAMS", figures::Teams};
constexpr Page kOrder{"ORDER", figures::CardOrder};
constexpr Page kTrick{"TRICK", figures::Trick};
constexpr Page kBonuses{"BONUSES", figures::Bonuses};

// Stacks the figure, the heading and the text from the top down. The heading starts 4 below the
// figure and the text 48 further down, so a new figure height or heading height moves everything
// under it.
Node& BuildPage(Node& parent, std::string name, const Page& page) {
  Node& step = parent.AddChild(std::move(name));
  const ShapeStyle cloth{theme::kRowRadius, {Color::Hex(0x1B7D55), Color::Hex(0x0E5236)}, {3, theme::kWood}};
  page.draw(ui::Decoration(step, "Figure", cloth, TopCenter({}, figures::kSize)).GetNode());

  // For the topic TEAMS this looks up TUTORIAL_TEAMS_TITLE and TUTORIAL_TEAMS_TEXT, so a new page
  // needs both keys in the translations.
  const auto text = [&](const char* part) { return Localize(fmt::format("TUTORIAL_{}_{}", page.topic, part)); };
  ui::Label(step, "Heading", text("TITLE"), theme::kHeading.Sized(26), TopBand(kHeadingHeight, figures::kSize.y + 4));
  theme::LabelStyle body = theme::kBody.Sized(21);
  body.text.verticalAlign = VerticalAlign::Top;
  ui::Label(step, "Text", text("TEXT"), body, Stretch({28, figures::kSize.y + 4 + kHeadingHeight, 28, 0}));
  // Steps share the same area of the sheet, so they all start hidden and would otherwise lie on
  // top of each other.
  step.SetActive(false);
  return step;
}

void BuildPages(Node& pages, TutorialScript& script) {
  const auto add = [&](GameVariant variant, std::initializer_list<Page> list) {
    Node& group = pages.AddChild(fmt::format("GameVariant{}", static_cast<int>(variant)));
    // The last branch takes every variant that is neither Zedivi nor Coinche. A further variant
    // needs its own branch, or its steps would join the GameVariant6 list.
    auto& steps = variant == GameVariant::Zedivi    ? script.GameVariant1StepsTransforms
                  : variant == GameVariant::Coinche ? script.GameVariant2StepsTransforms
                                                    : script.GameVariant6StepsTransforms;
    // The size is read before the new step is stored, so the first page of an empty list is named
    // Step1 and sits at index 0.
    for (const Page& page : list) steps.emplace_back(BuildPage(group, fmt::format("Step{}", steps.size() + 1), page));
  };
  // The order within each list is the order in which the steps are stored and numbered.
  add(GameVariant::Zedivi,
      {kTeams, {"TAKE", figures::TurnedCard}, kOrder, kTrick, kBonuses, {"ZEDIVI_SCORE", figures::ZediviScore}});
  add(GameVariant::Coinche, {kTeams,
                             {"BIDS", figures::Auction},
                             kOrder,
                             kTrick,
                             kBonuses,
                             {"COINCHE_SCORE", figures::CoincheScore},
                             {"DOUBLE", figures::Doubling}});
  add(GameVariant::AllTrumpNoTrumpDeclaration, {{"CONTRACTS", figures::NewContracts},
                                                {"CONTRACTS_ORDER", figures::NewCardOrder},
                                                {"CONTRACTS_TRICK", figures::AllTrumpTrick},
                                                {"RUNS", figures::Runs},
                                                {"SQUARES", figures::Squares},
                                                {"SETTLEMENT", figures::Settlement}});
}

/// A page is turned by a tap, a swipe, the two buttons or its dot.
void WirePageTurning(Node& sheet, Node& pages, TutorialScript& script) {
  pages.Add<HitArea>();
  pages.Add<PointerEvents>().onClick.Connect(script, [&script](const PointerEvent&) { script.ClickHandler(); });
  pages.Add<DragEvents>().onEnd.Connect(script, [&script](const PointerEvent& drag) {
    // Measured from press to release, ignoring vertical movement: a press at x 500 released at x
    // 430 gives -70, a swipe to the left.
    const float travel = drag.position.x - drag.pressPosition.x;
    if (travel < -kShortestSwipe) script.SwipeLeftHandler();
    if (travel > kShortestSwipe) script.SwipeRightHandler();
  });

  script.pointScrollbar = lists::BuildPageDots(sheet, BottomCenter({0, 18}, ui::kKnobSize));
  // Dots count from 0 and steps from 1, so the third dot sends index 2 and shows step 3.
  script.pointScrollbar->GoToIndexEvent.Connect(script, [&script](int index) { script.DisplayStep(index + 1); });

  auto& previous = ui::TextButton(sheet, "Previous", Localize("TUTORIAL_PREVIOUS"), ui::ButtonLook::Secondary,
                                  BottomLeft({20, 16}, kTurnButtonSize));
  // The label is left blank here because the stepShown handler sets it, and it depends on whether
  // a further step exists.
  auto& next = ui::TextButton(sheet, "Next", "", ui::ButtonLook::Primary, BottomRight({20, 16}, kTurnButtonSize));
  // Going back has no handler of its own: the button shares the one for a swipe to the right,
  // while the next button does exactly what a tap on the page does.
  previous.Clicked().Connect(script, &TutorialScript::SwipeRightHandler);
  next.Clicked().Connect(script, &TutorialScript::ClickHandler);

  auto& fade = pages.Add<CanvasGroup>();
  script.stepShown.Connect(script, [&script, &previous, &next, &fade] {
    ui::Show(previous, script.CanGoPrevious());
    next.SetLabel(Localize(script.CanGoNext() ? "TUTORIAL_NEXT" : "TUTORIAL_DONE"));
    // Quick page turns can arrive in the middle of a fade. The running one is stopped first, or
    // two tweens would write the same alpha.
    fade.StopAllRoutines();
    fade.SetAlpha(0);
    TweenAlpha(fade.Routines(), fade, 1, theme::kPageTurn.duration)
        .SetEase(theme::kPageTurn.ease)
        .SetClock(Clock::Unscaled);
  });
}

}  // namespace

TutorialScript& BuildTutorialCanvas(Node& root) {
  // The context is fetched once from the root, and everything bound below lands in it.
  Container& container = root.Context();
  // Over the other panels, since one of them may have opened it.
  root.Add<Canvas>(ui::kPanelOrder + 1);
  // The veil hangs on the root itself and not on the safe zone, so it isn't confined to the area
  // that the sheet keeps to.
  ui::Plate(root, "Veil", {.fill = theme::kNight.WithAlpha(0.94f)});
  auto& zone = root.Add<SafeZoneScript>();
  zone.noContainerVersion = true;
  zone.rectTransform = root.AddChild("Safe");
  Node& sheet = ui::Plate(*zone.rectTransform, "Sheet", theme::kPopupShape, Centered(kSheetSize)).GetNode();

  auto& script = root.Add<TutorialScript>();
  Node& top = sheet.AddChild("Top", TopBand(kTitleHeight));
  // The inset of 80 on the right keeps the title clear of the close button on the same band.
  script.PopupTitleText = ui::Label(top, "Title", "", theme::kTitle, Stretch({24, 0, 80, 0}), TextAlign::Left);
  container.BindInstance(ui::CloseButton(top)).As<ui::IBaseButton>().WithId(kTutorialClose);

  Node& pages = sheet.AddChild("Pages", Stretch({0, kTitleHeight, 0, kFootHeight}));
  BuildPages(pages, script);
  WirePageTurning(sheet, pages, script);

  const auto [receiver, dispatcher] = animbind::AddAnimator<animbind::CanvasTutorialController>(root);
  container.BindInstance(*receiver);
  container.BindInstance(*dispatcher);
  container.BindInstance(script);
  // The root node and its popup script share one id; the bound type tells them apart.
  container.BindInstance(root).WithId(kTutorialRoot);
  container.BindInstance(root.Add<ui::FullscreenPopupScript>()).WithId(kTutorialRoot);
  root.SetActive(false);
  return script;
}

}  // namespace zedivi::shell

/*
 * Builds the three welcome pages and links them to the controllers that were started before them.
 * Installing registers a lazy panel and binds an empty late slot in the scene for each object the
 * controllers need. At the first showing the builder makes the window, its pages and the animator,
 * and fills those slots. The ids in both places must match, since they are the only link between
 * the two moments.
 */
#include "clubs/coat_of_arms/creation/success_pages_view.h"

#include <string>

#include "animbind/binding.h"
#include "animbind/canvas_clubs_creation_success_controller.h"
#include "clubs/coat_of_arms/creation/success_pages.h"
#include "engine/di/container.h"
#include "engine/di/late.h"
#include "foundation/localization/localize.h"
#include "lists/scroll_input.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/screen_host.h"
#include "ui/theme.h"

namespace zedivi::clubs::creation {
namespace {

namespace theme = ui::theme;

// Goes with the three entries of `kSuccessButtons` and the three `BuildPage` calls. It sets the
// number of dots and which page counts as the last, so a change here needs the same change there.
constexpr int kPages = 3;
constexpr float kDot = 14;

/// Which of the three pages this is, in gold.
void BuildDots(Node& page, int current) {
  Node& dots = ui::Row(page, "Dots", BottomCenter({0, 104}, {120, kDot}), 12);
  for (int i = 0; i < kPages; ++i) {
    ui::Decoration(dots, "Dot" + std::to_string(i), {kFullyRound, i == current ? theme::kGoldFill : theme::kRaisedFill},
                   Centered({kDot, kDot}));
  }
}

// `index` counts from 0 while names and text keys count from 1: index 0 gives "Page1" and
// "CLUB_CREATION_SUCCESS_PAGE1_TITLE".
void BuildPage(Node& pages, int index, const char* glyph) {
  const std::string number = std::to_string(index + 1);
  Node& page = pages.AddChild("Page" + number, Stretch());
  Node& medal =
      ui::Decoration(page, "Medal", {kFullyRound, theme::kGoldFill, {3, theme::kIvory}, {}, theme::kTileShadow},
                     TopCenter({0, 40}, {128, 128}))
          .GetNode();
  ui::Icon(medal, glyph, Stretch(), theme::kOnGold).SetStyle({.font = Font::Icons, .size = 72});
  const std::string key = "CLUB_CREATION_SUCCESS_PAGE" + number;
  ui::Label(page, "Title", Localize(key + "_TITLE"), theme::kHeading, TopBand(44, 192, 32));
  Text& text = ui::Label(page, "Text", Localize(key + "_DESC"), theme::kBody, TopBand(96, 244, 56));
  text.SetAlign(TextAlign::Center);
  BuildDots(page, index);
  // Index 2 is the last of three pages, so its button reads as done and not as next. Its click is
  // still sent as a `Turn::Next`, and the animator decides what follows.
  const bool last = index == kPages - 1;
  ui::KitButton& button =
      ui::TextButton(page, "Button", Localize(last ? "CLUB_CREATION_SUCCESS_DONE" : "CLUB_CREATION_SUCCESS_NEXT"),
                     ui::ButtonLook::Primary, BottomCenter({0, 24}, {300, theme::kTouchTarget}));
  // The id is taken by the zero-based index: page 1 fills `kSuccessButtons[0]`.
  page.Context().Resolve<Late<ui::IBaseButton>>(kSuccessButtons[index]).Set(button);
}

}  // namespace

void InstallClubCreationSuccessPages(ui::ScreenHost& host) {
  // The builder runs later than the rest of this function, which is why it can resolve slots that
  // are bound only further down. It must not run before those bindings are made.
  const ui::LazyPanel panel =
      host.AddLazyPanel({.name = "ClubsCreationSuccess"}, [](ui::FullscreenPopupScript& fullscreen) {
        Node& root = fullscreen.GetNode();
        Container& context = root.Context();
        context.Resolve<Late<ui::FullscreenPopupScript>>(kSuccessFullscreenPopup).Set(fullscreen);
        ui::Veil(root);
        Node& window = ui::Plate(root, "Window", theme::kPopupShape, Centered({720, 560})).GetNode();
        Node& pages = window.AddChild("Pages", Stretch());
        // The node draws nothing of its own, so the hit area gives the swipe listener a surface to
        // be touched.
        pages.Add<HitArea>();
        context.Resolve<Late<lists::SwipeListener>>(kSuccessSwipeListener).Set(pages.Add<lists::SwipeListener>());
        BuildPage(pages, 0, ui::icons::kClub);
        BuildPage(pages, 1, ui::icons::kFriends);
        BuildPage(pages, 2, ui::icons::kTrophy);
        auto binding = animbind::AddAnimator<animbind::CanvasClubsCreationSuccessController>(root);
        // The turning controller waits for seven slots: the popup, the swipe listener, three
        // buttons, and this receiver and dispatcher. Leaving one unset would keep all of its
        // inputs unheard.
        context.Resolve<Late<animbind::CanvasClubsCreationSuccessControllerReceiver>>(kSuccessAnimator)
            .Set(*binding.receiver);
        context.Resolve<Late<animbind::CanvasClubsCreationSuccessControllerDispatcher>>(kSuccessAnimator)
            .Set(*binding.events);
      });
  Container& scene = host.Root().Context();
  // The scene's other parts see whether the pages show.
  scene.BindInstance(panel.GetNode()).WithId(kSuccessRoot);
  // The root controller opens the pages through this handle, which exists before anything in the
  // panel does.
  scene.Bind<SuccessPagesPanel>(SuccessPagesPanel{panel});
  // What the controllers use of the pages, once they are built.
  scene.Bind<Late<animbind::CanvasClubsCreationSuccessControllerReceiver>>().WithId(kSuccessAnimator);
  scene.Bind<Late<animbind::CanvasClubsCreationSuccessControllerDispatcher>>().WithId(kSuccessAnimator);
  // One slot for each button id, so that the three buttons, which share a type, stay apart.
  for (const char* button : kSuccessButtons) scene.Bind<Late<ui::IBaseButton>>().WithId(button);
  scene.Bind<Late<ui::FullscreenPopupScript>>().WithId(kSuccessFullscreenPopup);
  scene.Bind<Late<lists::SwipeListener>>().WithId(kSuccessSwipeListener);
}

}  // namespace zedivi::clubs::creation

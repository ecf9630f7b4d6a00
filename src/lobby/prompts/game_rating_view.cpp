/*
 * Builds the rating's panel and registers it with the screen host, which runs BuildRatePopup at
 * the first showing. The builder fills a CanvasRatePopupScript with the widgets and colours, then
 * binds it in the panel's own context. GameRatingController reaches the panel through
 * RatePopupPanel and resolves the script from that context.
 */
#include "foundation/streams/bindings.h"
#include "lobby/prompts/game_rating.h"
#include "ui/screen_host.h"

namespace zedivi::lobby {
namespace {

using namespace ui;

constexpr int kStars = 5;

void BuildRatePopup(FullscreenPopupScript& fullscreen) {
  Node& node = fullscreen.GetNode();
  auto& view = node.Add<CanvasRatePopupScript>();
  const auto [receiver, events] = animbind::AddAnimator<animbind::CanvasRatePopupController>(node);
  view.canvasRatePopupControllerReceiver = receiver;
  view.canvasRatePopupControllerDispatcher = events;
  view.fullscreenPopupScript = fullscreen;
  // One sprite serves both states: white leaves its colours as they are, and an empty star is the
  // same picture at 0.3 opacity.
  view.colorFullStar = kWhite;
  view.colorEmptyStar = kWhite.WithAlpha(0.3f);
  view.spriteFullStar = LoadSprite("rewards/star");

  Node& panel = Dialog(node);
  Paragraph(panel, "Title", Localize("RATE_POPUP_TITLE"), theme::kTitle);
  view.contentText = Paragraph(panel, "Message", Localize("RATE_POPUP_DESC"));
  view.topCloseButton = CloseButton(panel);
  Node& stars = Row(panel, "Stars", Centered({0, 84}));
  // Buttons and pictures are added in the same pass, so that a place in one vector means the same
  // star in the other: "Star1" is at place 0 in both.
  for (int count = 1; count <= kStars; ++count) {
    Node& star = stars.AddChild(fmt::format("Star{}", count), Centered({80, 80}));
    star.Add<HitArea>();
    view.starsButtons.emplace_back(star.Add<Button>());
    view.starsImages.emplace_back(Picture(star, "Picture", view.spriteFullStar));
  }
  view.bottomRateButton = TextButton(Row(panel, "Buttons", Centered({0, theme::kTouchTarget + 4})), "Rate",
                                     Localize("RATE_POPUP_BUTTON"), ButtonLook::Primary, Centered(kButtonSize));
  // The kit's inks of a switched-off button and of a gold one, which the button itself keeps while it is pressed.
  view.bottomButtonText = view.bottomRateButton->label;
  view.bottomColorInactive = theme::kMuted;
  view.bottomColorActive = theme::kOnGold;
  node.Context().BindInstance(view);
}

}  // namespace

void InstallGameRating(ScreenHost& host) {
  Container& context = host.Root().Context();
  context.Bind<RatePopupPanel>(RatePopupPanel{host.AddLazyPanel({.name = "RatePopup"}, BuildRatePopup)});
}

}  // namespace zedivi::lobby

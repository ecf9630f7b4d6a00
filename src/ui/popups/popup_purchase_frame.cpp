/*
 * Offers an avatar frame for a price and reports whether the player bought it.
 * `SetUserAvatarAndFrame` fills the view beforehand, and each show starts the `Ask` coroutine,
 * which waits for one click, gives the answer and hides.
 */
#include "ui/popups/popup_purchase_frame.h"

#include "engine/async/waits.h"
#include "foundation/localization/localized_components.h"
#include "ui/widgets/user_avatar.h"

namespace zedivi::ui {

void PopupPurchaseFrame::SetUserAvatarAndFrame(const Sprite& userAvatar, const Sprite& frameToPurchase, int price) {
  userAvatarExposer->SetAvatar(userAvatar);
  userAvatarExposer->SetFrame(frameToPurchase);
  priceText->SetText(LocalizeNumber(price));
}

Task<> PopupPurchaseFrame::Ask() {
  // Taken before the first wait: after it, `Routines()` may already belong to a later show.
  const CancellationToken thisShow = Routines().Token();
  co_await ScaleIn().Wait();
  // Gives the index of the first click: 0 buys, 1 is the close button and 2 the veil, so only 0
  // answers true. Clicks during the scale-in are not awaited.
  const int first = co_await WhenAny(purchaseButton->OnClickAsync({}), closeButton->OnClickAsync({}),
                                     mainBackgroundButton->onClick.NextAsync());
  // The reference cast throws `std::bad_cast` for any other kind of configuration.
  dynamic_cast<PopupModalConfig&>(*popupConfig_).OnAnswer(first == 0);
  // The listener may have cancelled it, and this view may be showing the next offer by now.
  if (!thisShow.IsCancellationRequested()) Hide();
}

PopupPurchaseFrame& BuildPopupPurchaseFrame(Node& parent) {
  Node& node = parent.AddChild("PopupPurchaseFrame");
  auto& view = node.Add<PopupPurchaseFrame>();
  node.Add<CanvasGroup>();
  view.veil = Veil(node);
  Node& panel = DialogPanel(node, 440);
  view.root = panel;
  // The veil doubles as a button, so a tap on it declines the offer.
  view.mainBackgroundButton = view.veil->GetNode().Add<Button>();

  Paragraph(panel, "Title", "", theme::kTitle).GetNode().Add<TextLocalizationScript>("POPUP_PURCHASE_FRAME_TITLE");
  Node& stage = panel.AddChild("Stage", Centered({0, 210}));
  Picture(stage, "Glow", "effects/glow", Centered({300, 300})).SetColor(theme::kGold.WithAlpha(0.3f));
  view.userAvatarExposer = BuildUserAvatar(stage, Centered({140, 140}));
  view.priceText = ChipsAmount(panel, "Price", Centered({0, 44}));
  view.purchaseButton = TextButton(panel, "Buy", "", ButtonLook::Primary, Centered(kButtonSize));
  view.purchaseButton->label->GetNode().Add<TextLocalizationScript>("POPUP_PURCHASE_FRAME_BUY");
  view.closeButton = CloseButton(panel);
  node.SetActive(false);
  return view;
}

}  // namespace zedivi::ui

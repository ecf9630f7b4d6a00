/*
 * Builds the lobby's ad nodes in code and binds them, so that the other ad classes find them by
 * type or by id. `BuildLobbyAdViews` is the entry: it prepares the boost's popup, creates the
 * movie ticket and the club product's popups, then adds the boost's notices and the interstitial
 * placements. It has to run before `WireMovieTicket`, which resolves the ticket's script from the
 * same container.
 */
#include "ads/lobby/lobby_ads_view.h"

#include "ads/lobby/boost_video.h"
#include "ads/lobby/capping.h"
#include "ads/lobby/movie_ticket.h"
#include "ads/lobby/video_ad_free_product.h"
#include "animbind/binding.h"
#include "engine/canvas/canvas.h"
#include "engine/di/container.h"
#include "foundation/localization/localize.h"
#include "ui/kit.h"
#include "ui/popups/popup_config.h"

namespace zedivi::ads {
namespace {

/// Its widgets go to the popup's own context, under their ids.
BoostVideoPopupView& BuildBoostVideoPopup(Node& root) {
  using namespace ui;
  Container& context = root.Context();
  root.Add<Canvas>(kPopupOrder);
  auto& view = root.Add<BoostVideoPopupView>();
  const auto [receiver, events] = animbind::AddAnimator<animbind::BoostVideoPopupAC>(root);
  view.receiver = *receiver;
  view.dispatcher = *events;

  Node& panel = Dialog(root);
  Icon(panel, icons::kVideo, Centered({56, 56}), theme::kGold).SetStyle({.font = Font::Icons, .size = 56});
  // The three paragraphs are of one kind, so the id is what tells them apart when they are
  // resolved. Their texts are set later by whoever holds them.
  context.BindInstance(Paragraph(panel, "Title", "", theme::kTitle)).WithId(kBoostVideoTitleTxt);
  context.BindInstance(Paragraph(panel, "Description", "", theme::kBody)).WithId(kBoostVideoDescTxt);
  context.BindInstance(Paragraph(panel, "Remaining", "", theme::kCaption)).WithId(kBoostVideoSubDescTxt);
  Node& buttons = Row(panel, "Buttons", Centered({0, theme::kTouchTarget + 8}));
  // Binds the button and its caption under two ids, so that the text can be changed without going
  // through the button. The order of the calls below is the order in which the buttons are added
  // to the row.
  const auto button = [&](const char* name, ButtonLook look, const char* id, const char* captionId) {
    KitButton& made = TextButton(buttons, name, "", look, Centered(kButtonSize));
    context.BindInstance(made).WithId(id);
    context.BindInstance(*made.label).WithId(captionId);
  };
  button("NotNow", ButtonLook::Secondary, kBoostVideoBtnNotNow, kBoostVideoBtnNotNowTxt);
  button("Yes", ButtonLook::Primary, kBoostVideoBtnYes, kBoostVideoBtnYesTxt);
  button("Continue", ButtonLook::Primary, kBoostVideoBtnContinue, kBoostVideoBtnContinueTxt);
  return view;
}

/// The boost's popup, empty until its controller starts.
void AddBoostVideoPopup(Node& parent) {
  Node& root = parent.AddChild("BoostVideoPopup");
  root.SetActive(false);
  auto& slot = root.Add<BoostVideoPopupSlot>();
  // Only the function is stored here. The widgets and their ids do not exist until the slot calls
  // it, so nothing may resolve them earlier.
  slot.build = BuildBoostVideoPopup;
  parent.Context().BindInstance(slot);
}

/// The movie ticket's face, with its confirmation, its retry and its time-out popups.
void BuildMovieTicket(Node& parent) {
  Container& context = parent.Context();
  auto& script = parent.AddChild("MovieTicket").Add<CheckCanShowEarnChipsVideoScript>();
  context.BindInstance(script);
  // The script dereferences both configs when the reward's answer comes, so they must be set
  // before a video can be played.
  script.popupConfigConfirmed = ui::AddNotice(parent, "", "POPUP_EARN_CHIPS_VIDEO_FINISHED_DESC");
  script.popupConfigMaxRetry = ui::AddNotice(parent, "POPUP_EARN_CHIPS_VIDEO_RETRY_TITLE",
                                             "POPUP_EARN_CHIPS_VIDEO_RETRY_DESC", ui::TypePopup::Error);
  // Binds the time-out notice alone; the ticket's streams and controllers are bound by
  // `MovieTicketInstaller`.
  AddMovieTicketInstallerSO(parent).InstallBindings(context);
}

/// The club product's proposal and its two outcomes.
void BuildVideoAdFreeProductPopups(Node& parent) {
  auto& ask = ui::AddChoice(parent, "VIDEO_AD_FREE_PRODUCT_ASK_TITLE", "", "VIDEO_AD_FREE_PRODUCT_ASK_NO",
                            "VIDEO_AD_FREE_PRODUCT_ASK_YES");
  auto& failed = ui::AddNotice(parent, "VIDEO_AD_FREE_PRODUCT_FAILED_TITLE", "VIDEO_AD_FREE_PRODUCT_FAILED_DESC",
                               ui::TypePopup::Error);
  auto& succeeded =
      ui::AddNotice(parent, "VIDEO_AD_FREE_PRODUCT_SUCCEEDED_TITLE", "VIDEO_AD_FREE_PRODUCT_SUCCEEDED_DESC");
  // The popups are matched by position, and the last two both come from `AddNotice`: if they were
  // swapped, the code could still compile and a success would be shown as a failure.
  VideoAdFreeProductInstallerSO{ask, failed, succeeded}.InstallBindings(parent.Context());
}

}  // namespace

void BuildLobbyAdViews(Node& root) {
  Container& context = root.Context();
  AddBoostVideoPopup(root);
  BuildMovieTicket(root);
  BuildVideoAdFreeProductPopups(root);
  auto& failed = ui::AddNotice(root, "BOOST_VIDEO_FAILED_TITLE", "BOOST_VIDEO_FAILED_DESC", ui::TypePopup::Error);
  auto& skipped = ui::AddNotice(root, "BOOST_VIDEO_AD_SKIPPED_TITLE", "BOOST_VIDEO_AD_SKIPPED_DESC");
  // Here too the order counts, the failure before the skipped ad.
  BoostVideoInstallerSO::InstallBindings(context, failed, skipped);

  Node& placements = root.AddChild("InterstitialPlacements");
  // All three placements are bound under their shared base, so a request for
  // `CheckInterstitialAdsScript` concerns three instances and not one.
  context.BindInstance(placements.Add<CheckInterstitialAdsPostGame>()).As<CheckInterstitialAdsScript>();
  context.BindInstance(placements.Add<CheckInterstitialAdsPreroll>()).As<CheckInterstitialAdsScript>();
  context.BindInstance(placements.Add<CheckInterstitialAdsMessageCenter>()).As<CheckInterstitialAdsScript>();
}

}  // namespace zedivi::ads

/*
 * Builds the partner choice screen in two stages. `AddPartnerLoginCanvas` binds empty late holders
 * for the views and returns an inactive canvas; `BuildPartnerLogin` later creates the nodes and
 * sets those holders, so the first must have run before the second. The showcase with the logo and
 * links fills the left, a panel of choices stands on the right, and the warning lies over both. No
 * sign-in is started here: the buttons are only published, and whoever waits on their holders
 * reacts to the clicks.
 */
#include "animbind/login_warning_popup_controller.h"
#include "animbind/partner_login_controller.h"
#include "engine/di/container.h"
#include "engine/di/late.h"
#include "foundation/localization/localization_manager.h"
#include "sdk/kits.h"
#include "sdk/sign_in.h"
#include "signin/account/support.h"
#include "signin/login_manager.h"
#include "signin/screens/partner_login.h"
#include "ui/back_button.h"
#include "ui/kit.h"

namespace zedivi::signin {
namespace {

using namespace ui;

// The fraction of the content's width at which the panel is anchored and the showcase's region
// ends; both use it, so they move together.
constexpr float kPanelAnchor = 0.73f;
constexpr float kPanelWidth = 420;
constexpr Placement kEntry = Centered({400, 70});

// Builds a button with an icon and publishes it under its id. Setting the holder is what lets the
// waiting streams and controllers attach, so the id must be one that `AddPartnerLoginCanvas` has
// bound.
KitButton& Entry(Node& column, const char* name, std::string text, const char* glyph, ButtonLook look, const char* id) {
  auto& button = TextButton(column, name, std::move(text), look, kEntry);
  AddLeadingIcon(button, glyph);
  column.Context().Resolve<Late<IBaseButton>>(id).Set(button);
  return button;
}

// A text button made to look like a link: its face is turned off, and the underline is markup in
// the label, which is why the style must keep `rich` on.
KitButton& Link(Node& parent, const char* name, std::string_view key, const Placement& placement) {
  auto& link = TextButton(parent, name, "<u>" + Localize(key) + "</u>", ButtonLook::Secondary, placement);
  link.face->SetEnabled(false);
  link.label->SetStyle({.size = 20, .minSize = theme::kMinTextSize, .rich = true});
  return link;
}

void BuildShowcase(Node& half, LoginManager& loginManager) {
  Picture(half, "Glow", "effects/glow", Centered({0, 40}, {600, 600})).SetColor(theme::kGold.WithAlpha(0.12f));
  const bool english = LocalizationManager::Instance().LanguageIsEnglish();
  // Any language other than English gets the French logo.
  Picture(half, "Logo", english ? "logo/splash_en" : "logo/splash_fr",
          Region({0, 0.5f}, {1, 0.5f}, {0, -215, 0, -135}));

  Node& links = half.AddChild("Links", BottomBand(64, 72));
  Link(links, "KnowMore", "LOGIN_KNOW_MORE", Region({0, 0}, {0.57f, 1}))
      .Clicked()
      .Connect(loginManager, &LoginManager::ShowKnowMore);
  // Opened once the link's squeeze has run, as the profile's privacy button does.
  Link(links, "Privacy", "PRIVACY_POLICY", Region({0.57f, 0}, {1, 1})).OnClickAsObservable().Subscribe(half, [](Unit) {
    OpenPrivacyPolicy();
  });
}

void BuildChoices(Node& content) {
  Node& panel = Plate(content, "Panel", theme::kPopupShape, At({kPanelAnchor, 0.5f}, {}, {kPanelWidth, 400})).GetNode();
  panel.Add<ColumnLayout>(LineStyle{.spacing = theme::kSpace, .padding = {28, 30, 28, 30}, .stretch = true});
  panel.Add<SizeToContent>(ContentFit::Height);
  Paragraph(panel, "Title", Localize("LOGIN_SCREEN_TITLE"), theme::kTitle);
  theme::LabelStyle rich = theme::kBody;
  rich.text.rich = true;
  // Left empty here: `PartnerLoginController` writes the description once the root is set.
  content.Context().Resolve<Late<Text>>(kDescriptionText).Set(Paragraph(panel, "Description", "", rich));

  // Google is urged on a guest only where it can work.
  const bool urgesGoogle = sdk::Kit<sdk::IGoogleSignInPlugin>().IsAvailable();
  using enum ButtonLook;
  Entry(panel, "Google", Localize("LOGIN_WITH_GOOGLE"), icons::kWebAccount, urgesGoogle ? Primary : Paper,
        kGoogleStep1Button);
  Entry(panel, "Facebook", Localize("LOGIN_WITH_FACEBOOK"), icons::kSocialAccount, Paper, kFacebookStep1Button);
  Entry(panel, "Apple", Localize("LOGIN_WITH_APPLE"), icons::kDeviceAccount, Paper, kAppleStep1Button);

  Node& divider = panel.AddChild("Divider", Centered({400, 22}));
  Decoration(divider, "Left", {.fill = theme::kDivider}, Region({0, 0.5f}, {0.43f, 0.5f}, {0, -1, 0, -1}));
  Decoration(divider, "Right", {.fill = theme::kDivider}, Region({0.57f, 0.5f}, {1, 0.5f}, {0, -1, 0, -1}));
  Label(divider, "Or", Localize("LOGIN_OR"), theme::kCaption);

  // Two guest entries share one place and text, and exactly one is active. Where Google's plugin
  // is available, the entry that warns first is shown, in the secondary look beside a primary
  // Google button. Elsewhere the entry that signs in as a guest at once is shown, and it takes the
  // primary look. Both are published, whichever is active.
  const std::string guest = Localize("LOGIN_AS_GUEST");
  Entry(panel, "Guest", guest, icons::kGuest, Secondary, kGuestStep1Button).SetActive(urgesGoogle);
  Entry(panel, "Guest", guest, icons::kGuest, Primary, kGuestPartnerStep1Button).SetActive(!urgesGoogle);
}

animbind::LoginWarningPopupControllerReceiver& BuildWarning(Node& root) {
  Container& context = root.Context();
  Node& node = root.AddChild("LoginWarning");
  auto& receiver = *animbind::AddAnimator<animbind::LoginWarningPopupController>(node).receiver;
  context.Resolve<Late<animbind::LoginWarningPopupControllerReceiver>>().Set(receiver);

  // Left by one of its two choices only.
  Node& popup = node.AddChild("Popup");
  // Only the inner popup starts inactive. The animator sits on the node around it, since a trigger
  // sent to an inactive node would be lost.
  popup.SetActive(false);
  Node& panel = Dialog(popup, 520);
  Icon(panel, icons::kWarning, Centered({56, 56}), theme::kGold).SetStyle({.font = Font::Icons, .size = 56});
  context.Resolve<Late<Text>>(kWarningTitle).Set(Paragraph(panel, "Title", "", theme::kTitle));
  context.Resolve<Late<Text>>(kWarningDesc).Set(Paragraph(panel, "Message", ""));
  auto& google = Entry(panel, "UseGoogle", "", icons::kWebAccount, ButtonLook::Primary, kPartnerStep2Button);
  auto& guest = Entry(panel, "StayGuest", "", icons::kGuest, ButtonLook::Secondary, kGuestStep2Button);
  // The labels of the two buttons are published as texts as well, so that the controller fills
  // them in just like the title and the message.
  context.Resolve<Late<Text>>(kWarningPartner).Set(*google.label);
  context.Resolve<Late<Text>>(kWarningGuest).Set(*guest.label);
  return receiver;
}

}  // namespace

Node& AddPartnerLoginCanvas(Node& parent) {
  // The screen's views, for the lobby's controllers of the screen: the build sets them.
  Container& scene = parent.Context();
  // The holders are bound before any view exists, because streams and controllers ask for them
  // from the lobby's start. A new button or text needs its id in these lists, or resolving it by
  // that id finds no holder.
  for (const char* id : {kFacebookStep1Button, kGoogleStep1Button, kAppleStep1Button, kGuestPartnerStep1Button,
                         kGuestStep1Button, kPartnerStep2Button, kGuestStep2Button}) {
    scene.Bind<Late<IBaseButton>>().WithId(id);
  }
  for (const char* id : {kWarningTitle, kWarningDesc, kWarningPartner, kWarningGuest, kDescriptionText}) {
    scene.Bind<Late<Text>>().WithId(id);
  }
  scene.Bind<Late<Node>>().WithId(kPartnerLoginRoot);
  scene.Bind<Late<animbind::PartnerLoginControllerReceiver>>();
  scene.Bind<Late<animbind::LoginWarningPopupControllerReceiver>>();
  Node& root = parent.AddChild("PartnerLogin");
  root.Add<Canvas>(kPanelOrder);
  root.SetActive(false);
  return root;
}

// Adds to the canvas without emptying it first, so it is meant to run once for each canvas.
void BuildPartnerLogin(Node& root, LoginManager& loginManager) {
  auto [receiver, events] = animbind::AddAnimator<animbind::PartnerLoginController>(root);
  root.Context().Resolve<Late<animbind::PartnerLoginControllerReceiver>>().Set(*receiver);

  Node& content = root.AddChild("Content");
  content.Add<HitArea>();
  // The showcase's region reaches to the panel's anchor, so on the right it gives up half the
  // panel, 420 / 2 = 210, and a small gap.
  const Insets besidePanel{.left = theme::kScreenMargin, .right = kPanelWidth / 2 + theme::kSpaceSmall};
  BuildShowcase(content.AddChild("Showcase", Region({0, 0}, {kPanelAnchor, 1}, besidePanel)), loginManager);
  BuildChoices(content);
  // The warning's guest button hides only the screen: the warning goes with the screen, or it would still cover the
  // choices when a refused sign-in brings them back.
  auto& warning = BuildWarning(root);
  events->OnBaseLayerWillBeHiddenEnter.Connect(warning, [&warning] { warning.HideSet(); });
  // Set last, because `PartnerLoginController` fills in the texts when the root arrives and skips
  // those that are not there yet.
  root.Context().Resolve<Late<Node>>(kPartnerLoginRoot).Set(root);
}

}  // namespace zedivi::signin

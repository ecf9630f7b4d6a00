/*
 * Shows the declarations a player may make, one per row, above a skip and a declare button. An
 * offer from the stream clears the rows, fills them and opens the panel through its animator; a
 * declaration, a played card or a skip closes it again. The buttons have no handler here: they are
 * bound in the container by id, for other code to resolve and listen to.
 */
#include "table/declarations/offer_panel.h"

#include "foundation/helpers/collections.h"
#include "table/view_support.h"

namespace zedivi::table {
namespace {

// The panel has this many rows, so it can show at most three declarations at once.
constexpr int kOfferLines = 3;

// The id serves both as the name of the button's node and as its binding id, so changing it also
// changes what other code must ask for.
void AddAnswer(Node& row, const std::string& id, const char* textKey, ButtonLook look) {
  KitButton& button = ui::TextButton(row, id, Localize(textKey), look, Centered(ui::kButtonSize));
  row.Context().BindInstance(button).As<ui::IBaseButton>().WithId(id);
}

}  // namespace

void DeclarationAvailableViewScript::SetDeclaration(const game::IDeclarationItem& item) {
  GetNode().SetActive(true);
  Fill(item);
}

void DeclarationAvailableViewScript::ResetDeclaration() {
  GetNode().SetActive(false);
  Empty();
}

void DeclarationsAvailablePanelScript::MyInitialize() {
  // Only the fact that something happened matters here, so the payloads are dropped to let the
  // three streams merge.
  declarations_->AsUnit().Merge(playedCards_->AsUnit()).Merge(*skips_).Subscribe(*this, [this] {
    declarationsAvailablePanelAnimatorControllerReceiver->OpenedSet(false);
  });
  offers_->Subscribe(*this, [this](const std::vector<game::DeclarationItem>& offer) { Open(offer); });
}

void DeclarationsAvailablePanelScript::Open(const std::vector<game::DeclarationItem>& offer) const {
  // An empty offer changes nothing: the rows keep their content, and a panel that is already open
  // stays open.
  if (offer.empty()) return;
  // All rows are reset before the new offer is laid over them. After an offer of three, an offer
  // of one would otherwise leave two old rows on show, and a shorter run would keep old cards.
  for (const auto& view : declarationAvailableViewScripts) view->ResetDeclaration();
  EnumerableExtensions::ZippedForEach(
      declarationAvailableViewScripts, offer,
      [](const auto& view, const game::IDeclarationItem& item) { view->SetDeclaration(item); });
  declarationsAvailablePanelAnimatorControllerReceiver->OpenedSet(true);
}

DeclarationsAvailablePanelScript& BuildDeclarationOffer(Node& parent) {
  Node& node = parent.AddChild("DeclarationOffer");
  auto& offer = node.Add<DeclarationsAvailablePanelScript>();
  Node& view = node.AddChild("View");
  // Only the view starts inactive. The script and the animator sit on the node above it, so hiding
  // the view does not switch them off.
  view.SetActive(false);

  // It grows upwards, and so leaves the hand free: playing a card is an answer too.
  Node& panel = ui::Plate(view, "Panel", theme::kPopupShape, BottomCenter({0, 250}, {500, 200})).GetNode();
  panel.Add<ColumnLayout>(LineStyle{.spacing = 8, .padding = {20, 12, 20, 18}, .stretch = true});
  panel.Add<SizeToContent>(ContentFit::Height);
  ui::Label(panel, "Title", Localize("INGAME_DECLARATIONS_OFFER_TITLE"), theme::kTitle, Centered({0, 38}));
  for (int i = 0; i < kOfferLines; ++i) {
    Node& row = ui::Decoration(panel, "Offer", theme::kFieldShape, Centered({0, kDeclarationLineHeight + 4})).GetNode();
    auto& line = row.Add<DeclarationAvailableViewScript>();
    DrawDeclarationLine(line, row, 20);
    offer.declarationAvailableViewScripts.push_back(line);
  }
  Node& answers = ui::Row(panel, "Answers", Centered({0, ui::kButtonSize.y + 4}));
  AddAnswer(answers, game::kDeclareSkipButton, "INGAME_DECLARATIONS_SKIP_BUTTON", ButtonLook::Secondary);
  AddAnswer(answers, game::kDeclareButton, "INGAME_DECLARATIONS_DECLARE_BUTTON", ButtonLook::Primary);

  // Opening and closing both go through this receiver, so it must be set before the streams
  // deliver anything to the script.
  offer.declarationsAvailablePanelAnimatorControllerReceiver =
      animbind::AddAnimator<animbind::DeclarationsAvailablePanelAnimatorController>(node).receiver;
  return offer;
}

}  // namespace zedivi::table

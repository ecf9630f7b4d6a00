/*
 * Fills two kinds of text bubble about a deal's declarations: a paged history of who declared
 * what, and a recap of the team whose declarations scored. The build functions make the bubbles
 * hidden and hand each script its text; the scripts then react to game streams, writing the text
 * and switching their own node on or off. The recap writes its text when a settlement is validated
 * but shows it only when the settlement has finished, so it relies on those events coming in that
 * order.
 */
#include "table/declarations/declaration_bubbles.h"

#include "table/declarations/declaration_line.h"
#include "table/view_support.h"

namespace zedivi::table {
namespace {

constexpr int kLines = 3;
constexpr int kPages = 3;
constexpr float kBubbleHeight = 32;

/// A hidden bubble that is as wide as its text; gives the text.
Text& BuildLine(Node& parent, std::string name, const Placement& placement) {
  // Callers get the bubble itself back as the parent of the returned text, so the label must stay
  // a direct child of this node.
  Node& node = ui::Decoration(parent, std::move(name), theme::kBubbleShape, placement).GetNode();
  node.SetActive(false);
  node.Add<RowLayout>(LineStyle{.padding = {14, 0, 14, 0}});
  node.Add<SizeToContent>(ContentFit::Width);
  Text& text = ui::Label(node, "Text", "", theme::kBadgeText.In(theme::kInk), Centered({0, kBubbleHeight}));
  text.GetNode().Add<SizeToContent>(ContentFit::Width);
  return text;
}

}  // namespace

// Gives the declaration at that position, counted from 0, once per deal. A new deal drops the wait
// of the deal before, so positions count afresh even if fewer declarations came.
Observable<game::DeclarationNotification> DeclarationHistoryBubbleViewScript::OfEachDeal(int index) const {
  return deals_->SwitchMap([this, index] { return declarations_->Skip(index).First(); });
}

void DeclarationHistoryBubbleViewScript::MyInitialize() {
  // The bubble goes at the end of a trick or when the first declaration of the next page arrives.
  // Bubble 1 has a maximum of 3, so the fourth declaration clears the first three.
  tricks_->Merge(OfEachDeal(bubbleMaxIndex).AsUnit()).Subscribe(*this, [this] { GetNode().SetActive(false); });
  OfEachDeal(bubbleIndex).Subscribe(*this, [this](const game::IDeclarationNotification& said) {
    bubbleText->SetColor(colors_->GetContractColorBySeatId(said.PlayerId()));
    bubbleText->SetText(Localize(
        "INGAME_DECLARATIONS_HISTORY_BUBBLE",
        {{"%PLAYER_NAME%", names_->Get(said.PlayerId())}, {"%DECLARATION%", DeclarationTypeName(said.Declaration())}}));
    GetNode().SetActive(true);
  });
}

void DeclarationRecapBubbleViewScript::MyInitialize() {
  // The started signal hears each settlement before the validated one's own listener below, which writes the text.
  started_->Merge(*none_).Merge(*deals_).Subscribe(*this, [this] { bubbleText->SetText(""); });
  validated_->Subscribe(*this, [this](const game::IDeclarationSettlementNotification& settlement) {
    // Partners have local seats of the same parity: seat 2 is on our team, seat 3 on theirs.
    const bool ours = seats_->GetLocalSeatId(settlement.BestSettlementItem().PlayerId()) % 2 == 0;
    const char* team = ours ? "INGAME_DECLARATIONS_RECAP_BUBBLE_TEAM_US" : "INGAME_DECLARATIONS_RECAP_BUBBLE_TEAM_THEM";
    bubbleText->SetText(Localize(
        "INGAME_DECLARATIONS_RECAP_BUBBLE",
        {{"%TEAM_PRONOUN%", Localize(team)}, {"%POINTS%", LocalizeNumber(settlement.ValidatedDeclarationPoints())}}));
  });
  for (auto* roundEnds : roundEnds_.Get()) {
    roundEnds->Subscribe(*this, [this] {
      GetNode().SetActive(false);
      bubbleText->SetText("");
    });
  }
  finished_->Subscribe(*this, [this] {
    // The text is still empty when nothing was validated since the start of the settlement, and
    // then no bubble appears.
    if (!bubbleText->GetText().empty()) GetNode().SetActive(true);
  });
}

DeclarationHistoryViewScript& BuildDeclarationHistory(Node& parent) {
  // Under the contract's line, where the last trick will come once they have gone.
  Node& node = parent.AddChild("DeclarationHistory", TopRight({92, 49}, {192, 105}));
  for (int i = 0; i < kLines * kPages; ++i) {
    Text& text = BuildLine(node, "Declaration", TopRight({0, i % kLines * 35.f}, {0, kBubbleHeight}));
    auto& bubble = text.GetNode().Parent()->Add<DeclarationHistoryBubbleViewScript>();
    bubble.bubbleText = text;
    bubble.bubbleIndex = i;
    bubble.bubbleMaxIndex = (i / kLines + 1) * kLines;
  }
  return node.Add<DeclarationHistoryViewScript>();
}

DeclarationRecapBubbleViewScript& BuildDeclarationRecap(Node& parent) {
  Text& text = BuildLine(parent, "DeclarationRecap", TopLeft({16, 132}, {0, kBubbleHeight}));
  auto& recap = text.GetNode().Parent()->Add<DeclarationRecapBubbleViewScript>();
  recap.bubbleText = text;
  return recap;
}

}  // namespace zedivi::table

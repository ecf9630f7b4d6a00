/*
 * Builds the popup's node tree and hands each component the nodes, texts and animator receivers it
 * works with. The popup holds a dialog with two teams side by side, a description and a countdown;
 * each team holds two players, and each player a name tag and a fixed number of declaration lines.
 * No settlement passes through here: the texts that settlements fill start empty.
 */
#include "table/declarations/settlement_popup.h"
#include "table/view_support.h"

namespace zedivi::table {
namespace {

using animbind::AddAnimator;

constexpr int kLinesPerPlayer = 2;
constexpr float kNameHeight = 38;
// The name band, a margin of 12 and the lines. BuildItem starts its line at the same sum, so with
// two lines the last ends exactly at this height; the 12 has to change in both places.
constexpr float kPlayerHeight = kNameHeight + 12 + kLinesPerPlayer * kDeclarationLineHeight;

DeclarationSettlementItemViewScript& BuildItem(Node& parent, int index) {
  Node& node =
      parent.AddChild("Item", TopBand(kDeclarationLineHeight, kNameHeight + 12 + index * kDeclarationLineHeight, 8));
  auto& item = node.Add<DeclarationSettlementItemViewScript>();
  Node& body = node.AddChild("Body");
  item.bestSettlement = ui::Decoration(body, "Best", {theme::kPlateRadius, kWhite, theme::kSelectedEdge});
  item.bestSettlement->SetEnabled(false);
  DrawDeclarationLine(item, body, theme::kMinTextSize);
  item.declarationSettlementPopupItemAnimatorControllerReceiver =
      AddAnimator<animbind::DeclarationSettlementPopupItemAnimatorController>(node).receiver;
  return item;
}

// Seats 0 and 1 fall in row 0, seats 2 and 3 in row 1. A team's seats are two apart, so its
// players never share a row: seats 1 and 3 take rows 0 and 1 of their team's node.
void BuildPlayer(Node& parent, int localSeatId) {
  // Two seats to a row.
  const int row = localSeatId / 2;
  Node& node = parent.AddChild(fmt::format("Seat{}", localSeatId), TopBand(kPlayerHeight, row * kPlayerHeight));
  auto& player = node.Add<DeclarationSettlementPlayerViewScript>();
  player.playerIndex = localSeatId;
  Node& tag = ui::Decoration(node, "Tag", {kFullyRound, theme::kPaperFill}, TopBand(kNameHeight, 8, 8)).GetNode();
  player.playerImage = ui::BuildUserAvatar(tag, MiddleLeft({2, 0}, {34, 34}));
  player.playerNameText =
      ui::Label(tag, "Name", "", theme::kName.In(theme::kInk), Stretch({46, 0, 12, 0}), TextAlign::Left);
  for (int i = 0; i < kLinesPerPlayer; ++i) player.declarationSettlementItemViewScripts.push_back(BuildItem(node, i));
}

void BuildTeam(Node& parent, int firstSeat, const Placement& placement) {
  Node& node = ui::Decoration(parent, fmt::format("Team{}", firstSeat), theme::kFieldShape, placement).GetNode();
  auto& team = node.Add<DeclarationSettlementTeamViewScript>();
  team.player1Index = firstSeat;
  team.player2Index = firstSeat + 2;
  BuildPlayer(node, team.player1Index);
  BuildPlayer(node, team.player2Index);
  team.teamDeclarationsDesactivatedImage =
      ui::Decoration(node, "Shade", {theme::kButtonRadius, theme::kNight.WithAlpha(0.5f)});
  team.declarationSettlementPopupTeamDesactivationAnimatorControllerReceiver =
      AddAnimator<animbind::DeclarationSettlementPopupTeamDesactivationAnimatorController>(node).receiver;
}

}  // namespace

DeclarationSettlementRootViewScript& BuildSettlementPopup(Node& node) {
  auto& root = node.Add<DeclarationSettlementRootViewScript>();
  Node& view = node.AddChild("View");
  // Only this child is hidden. The root component and the popup's animator sit on `node`, which is
  // left as it was given.
  view.SetActive(false);

  Node& panel = ui::Dialog(view, 820);
  ui::Label(panel, "Title", Localize("INGAME_DECLARATIONS_SETTLEMENTS_TITLE"), theme::kTitle, Centered({0, 30}));
  Node& teams = panel.AddChild("Teams", Centered({0, 2 * kPlayerHeight + 8}));
  // The insets of 6 on the two inner sides leave a gap of 12 between the teams.
  BuildTeam(teams, 0, LeftHalf({.right = 6}));
  BuildTeam(teams, 1, RightHalf({.left = 6}));
  panel.Add<DeclarationSettlementTextDescriptionViewScript>().descriptionText = ui::Paragraph(panel, "Description", "");
  panel.Add<DeclarationSettlementCountDownViewScript>().countDownText =
      ui::Label(panel, "CountDown", "", theme::kCaption, Centered({0, 20}));

  root.declarationsSettlementPopupAnimatorControllerReceiver =
      AddAnimator<animbind::DeclarationsSettlementPopupAnimatorController>(node).receiver;
  return root;
}

}  // namespace zedivi::table

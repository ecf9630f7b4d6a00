/*
 * Builds the four answer panels and wires them to the components that run them. Each panel starts
 * inactive, gets its component, then its buttons, which are stored in the component's lists in the
 * order its code expects. Some buttons raise their event straight from here, while others are
 * connected by the component itself in MyInitialize. The bids' panel also follows the screen,
 * taking another width and place whenever the table becomes narrow or wide.
 */
#include "animbind/contract_points_controller.h"
#include "table/bidding/contract_history.h"
#include "table/bidding/contract_panels.h"
#include "table/view_support.h"

namespace zedivi::table {
namespace {

constexpr float kHigh = theme::kTouchTarget;
constexpr float kGap = 8;
/// The bids' panel fits between the partner's name and the hand, even on the widest screen. On a narrow table the
/// side players speak above their heads, beside the upper corners of the panels, and the auction's lines reach down
/// to the bids' panel: that one is narrower and lower there.
constexpr float kBidsPadding = 6;
constexpr Vec2 kTurnedCardPanel{440, 236};
constexpr float kAnswersWidth = 278;
constexpr Vec2 kBidsPlace{0, 28}, kNarrowBidsPlace{0, 22};
constexpr float kBidsWidth = 548, kNarrowBidsWidth = 438;

/// Those that show the turned card are high enough to cover the real one, and the deck.
Node& AddPanel(Node& parent, std::string name, Vec2 size) {
  Node& panel = ui::Plate(parent, std::move(name), theme::kPanelShape, Centered({0, 24}, size)).GetNode();
  panel.SetActive(false);
  return panel;
}

KitButton& AddAnswer(Node& row, std::string name, std::string text, ButtonLook look, float width) {
  return ui::TextButton(row, std::move(name), std::move(text), look, Centered({width, kHigh}));
}

// Keeps a reference to the event, so the event must outlive the button. BuildDoubles passes
// members of the panel's own component.
KitButton& AddAnswer(Node& row, std::string name, std::string text, ButtonLook look, float width, Event<>& answer) {
  auto& button = AddAnswer(row, std::move(name), std::move(text), look, width);
  button.Clicked().Connect(button, [&answer] { answer.Invoke(); });
  return button;
}

KitButton& AddPass(Node& row, float width, std::string name = "Pass") {
  return AddAnswer(row, std::move(name), Localize("INGAME_PASS_BUTTON"), ButtonLook::Secondary, width);
}

/// Its panel takes its taps.
ContractBtnColorScript& AddSuit(Node& row, int index, float width) {
  auto& button = ui::TextButton(row, fmt::format("Suit{}", index), "", ButtonLook::Paper, Centered({width, kHigh}));
  // Sits on the button's own node, because BuildSelectTrump and ContractCoincheScript::Init each
  // reach one of the two from the other through Get.
  auto& suit = button.GetNode().Add<ContractBtnColorScript>();
  // Every button carries a sign for every suit, all hidden, in the order of ColorsArray. SetSymbol
  // then shows one by position, so the same button can stand for another suit in the next deal.
  for (size_t k = 0; k < protocol::CardColor::ColorsArray.size(); ++k) {
    Image& sign = ui::Picture(button.face->GetNode(), fmt::format("Sign{}", k), "", Centered({44, 44}));
    sign.GetNode().SetActive(false);
    suit.symbols.push_back(sign);
  }
  return suit;
}

Image& AddTurnedCard(Node& panel) {
  return ui::Picture(panel, "Card", "", MiddleLeft({14, -2}, theme::kCardSpriteSize * 0.78f));
}

ContractZediviTakeLetScript& BuildTakeLet(Node& parent) {
  Node& node = AddPanel(parent, "TakeOrPass", kTurnedCardPanel);
  auto& panel = node.Add<ContractZediviTakeLetScript>();
  panel.cardImage = AddTurnedCard(node);
  panel.title = ui::Label(node, "Title", "", theme::kTitle, TopRight({20, 46}, {kAnswersWidth, 50}));
  Node& answers = ui::Row(node, "Answers", BottomRight({20, 50}, {kAnswersWidth, kHigh}));
  panel.btnLet = AddPass(answers, 130);
  panel.btnTake = AddAnswer(answers, "Take", Localize("INGAME_TAKE_BUTTON"), ButtonLook::Primary, 130);
  return panel;
}

ContractZediviSelectTrumpScript& BuildSelectTrump(Node& parent) {
  Node& node = AddPanel(parent, "ChooseTrump", kTurnedCardPanel);
  auto& panel = node.Add<ContractZediviSelectTrumpScript>();
  panel.cardImage = AddTurnedCard(node);
  ui::Label(node, "Title", Localize("INGAME_ZEDIVI_SELECT_TRUMP_TITLE"), theme::kTitle,
            TopRight({20, 16}, {kAnswersWidth, 42}));
  Node& suits = ui::Row(node, "Suits", TopRight({20, 68}, {kAnswersWidth, kHigh}));
  // One button fewer than the four suits, since the turned one is not offered. Both lists grow
  // together: a tap on baseColorBtns[i] answers with the suit drawn on colorBtns[i].
  for (int i = 0; i < 3; ++i) {
    ContractBtnColorScript& suit = AddSuit(suits, i, 84);
    panel.colorBtns.push_back(suit);
    panel.baseColorBtns.push_back(suit.GetNode().Get<KitButton>());
  }
  panel.btnLetAlone = AddPass(ui::Row(node, "Answers", BottomRight({20, 22}, {kAnswersWidth, kHigh})), 272);
  return panel;
}

/// Buttons share their row's width, which follows the panel's.
void FillRow(Node& button) { button.Add<LayoutElement>(LayoutWish{.flexible = 1}, LayoutWish{.preferred = kHigh}); }

/// A face of a bid's button, in the look of one of its states.
Text& AddPointsFace(Node& faces, std::string name, const ShapeStyle& style, Color ink, Ref<Node>& face) {
  Shape& shape = ui::Decoration(faces, std::move(name), style);
  // Hands back two things: the node that SetState switches on and off, through this reference, and
  // the label that SetText writes, as the result.
  face = shape.GetNode();
  Text& label = ui::Label(shape.GetNode(), "Label", "", theme::kButtonText, Stretch({8, 0, 8, 0}));
  label.SetColor(ink);
  return label;
}

ContractPointScript& AddPoints(Node& row, ContractCoincheScript& panel, int index) {
  const int value = ContractCoincheScript::kPointValues[index];
  Node& node = row.AddChild(fmt::format("Bid{}", value), Centered({100, kHigh}));
  node.Add<HitArea>().minHitSize = ui::kKnobSize;
  FillRow(node);
  auto& points = node.Add<ContractPointScript>();
  points.trans = node;
  Node& faces = node.AddChild("Faces", Stretch({.bottom = theme::kButtonLip}));
  points.selectedText = AddPointsFace(faces, "Selected", theme::kGoldButton, theme::kOnGold, points.selected);
  points.selectableText = AddPointsFace(faces, "Selectable", theme::kRaisedButton, theme::kIvory, points.selectable);
  points.disabledText = AddPointsFace(faces, "Disabled", theme::kDisabledButton, theme::kMuted, points.disabled);
  auto& button = node.Add<Button>();
  button.face = faces;
  // SetState makes the selected bid non-interactable as well as the disabled one. Each has a face
  // with its own colours, so the button's disabled colour is plain white and adds no look of its
  // own.
  button.SetColors({.disabled = kWhite});
  points.button = button;
  button.onClick.Connect(panel, [&panel, index] { panel.OnContractPointsClick(index); });
  points.SetText(game::BidText(value));
  // Must come after the faces and the button are stored, since SetState uses all of them.
  points.SetState(ContractPointScript::StateEnum::Selectable, false);
  auto receiver = animbind::AddAnimator<animbind::ContractPointsController>(node).receiver;
  points.OnBump.Connect(*receiver, &animbind::ContractPointsControllerReceiver::BumpSet);
  return points;
}

ContractCoincheScript& BuildBids(Node& parent) {
  // Two lines of five match the ten entries of kPointValues. More buttons would read past its end
  // in AddPoints; fewer would make SetMinimumPoints index past pointsList.
  constexpr int kPerRow = 5;
  constexpr float kLine = kHigh + 4;
  // Four rows of kHigh plus 32: 12 of padding, 4 after each of the three upper rows, and a gap of
  // 8 above the answers.
  constexpr float kHeight = 2 * kBidsPadding + 3 * kLine + kGap + kHigh;
  Node& node = AddPanel(parent, "Bids", {kBidsWidth, kHeight});
  auto& panel = node.Add<ContractCoincheScript>();
  for (int line = 0; line < 2; ++line) {
    Node& row = ui::Row(node, "Points", TopBand(kHigh, kBidsPadding + line * kLine, kBidsPadding), kGap);
    for (int i = 0; i < kPerRow; ++i) panel.pointsList.push_back(AddPoints(row, panel, line * kPerRow + i));
  }
  Node& suits = ui::Row(node, "Suits", TopBand(kHigh, kBidsPadding + 2 * kLine, 16), kGap);
  // Follows the order of ColorsArray, which Init copies to colorList_, so button i bids colour i.
  // The signs are chosen there too, not here.
  for (int i = 0; i < std::ssize(protocol::CardColor::ColorsArray); ++i) {
    Node& suit = AddSuit(suits, i, 80).GetNode();
    FillRow(suit);
    panel.contractBtnColor.push_back(suit.Get<KitButton>());
  }
  Node& answers = ui::Row(node, "Answers", BottomBand(kHigh, kBidsPadding, kBidsPadding), kGap);
  // The pass beside the coinche, or the pass alone.
  panel.letButton = AddPass(answers, 262);
  panel.coincheButton = AddAnswer(answers, "Coinche", "Coinche", ButtonLook::Danger, 262);
  panel.letButtonAlone = AddPass(answers, 262, "PassAlone");
  // Side by side, they share a narrow panel.
  for (const auto& answer : {panel.letButton, panel.coincheButton, panel.letButtonAlone}) {
    // On the wide panel two answers take 2 x 262 + 8 = 532 of the 536 inside the padding. The
    // narrow one has 426, so they shrink to about 209 each, still above the minimum of 150.
    answer->GetNode().Add<LayoutElement>(LayoutWish{.preferred = 262, .min = 150}, LayoutWish{.preferred = kHigh});
  }
  auto& adapt = node.Add<AdaptCoincheSelectContractIfAllTrumpNoTrump>();
  adapt.coincheSelectContractRectTransform = node;
  // Takes the buttons after the plain suits, which works only while ColorsArray begins with as
  // many plain suits as ZediviColorsArray holds. With four of six, these are buttons 4 and 5,
  // shown or hidden by the mode.
  for (size_t i = protocol::CardColor::ZediviColorsArray.size(); i < panel.contractBtnColor.size(); ++i) {
    adapt.allTrumpNoTrumpColumnObject.push_back(panel.contractBtnColor[i]->GetNode());
  }
  // The rows of points need the whole width in either mode; the buttons share what the row leaves them.
  const auto fit = [&node, &adapt] {
    // This runs again long after BuildBids has returned, so it captures only references to the
    // node and its component, which live in the scene, and no local value.
    const bool narrow = NarrowTable();
    adapt.allTrumpNoTrumpModeSize = adapt.normalModeSize = narrow ? kNarrowBidsWidth : kBidsWidth;
    // Sets the height too, which Apply keeps as it finds it; Apply then sets the width for the
    // mode last told. As both widths are equal, a change of mode shows or hides buttons without
    // resizing the panel.
    node.SetSize({adapt.normalModeSize, kHeight});
    adapt.Apply();
    node.SetAnchoredPosition(narrow ? kNarrowBidsPlace : kBidsPlace);
  };
  // Called once by hand for the present screen, as the connection below only answers later
  // changes.
  fit();
  TheScreen().resized.Connect(panel, fit);
  return panel;
}

ContractCoincheSurcoincheScript& BuildDoubles(Node& parent) {
  Node& node = AddPanel(parent, "Doubles", {460, 164});
  auto& panel = node.Add<ContractCoincheSurcoincheScript>();
  // Both questions are built in the same place, and SetCoincheButton must choose one before the
  // panel shows, or they would overlap. The pairs hold pointers so that the loop can fill the
  // component's own members.
  for (const auto& [title, key] : {std::pair{&panel.txtCoinche, "INGAME_COINCHE_QUESTION"},
                                   std::pair{&panel.txtSurcoinche, "INGAME_SURCOINCHE_QUESTION"}}) {
    *title = ui::Label(node, "Title", Localize(key), theme::kTitle, TopBand(42, 18, 20));
  }
  // Three buttons of 200 would not fit the panel's 460, but SetCoincheButton leaves only two
  // active: 400.
  Node& answers = ui::Row(node, "Answers", BottomBand(kHigh, 26));
  panel.LetButton =
      AddAnswer(answers, "Pass", Localize("INGAME_PASS_BUTTON"), ButtonLook::Secondary, 200, panel.PassEvent);
  panel.CoincheButton = AddAnswer(answers, "Coinche", "Coinche", ButtonLook::Danger, 200, panel.CoincheEvent);
  panel.SurcoincheButton =
      AddAnswer(answers, "Surcoinche", "Surcoinche", ButtonLook::Danger, 200, panel.SurcoincheEvent);
  return panel;
}

}  // namespace

ContractScript& BuildContractPanels(Node& parent) {
  Node& node = parent.AddChild("Contract");
  auto& contract = AddBound<ContractScript>(node);
  contract.contractZediviTakeLet = BuildTakeLet(node);
  // The two panels that show the turned card get a link back, because their SetCard reads the
  // pictures through contract->allCard. It must be set before the first ShowTakeLet or
  // ShowZediviTrump; the other two panels show no card and need none.
  contract.contractZediviTakeLet->contract = contract;
  contract.contractZediviTrump = BuildSelectTrump(node);
  contract.contractZediviTrump->contract = contract;
  contract.contractCoinche = BuildBids(node);
  contract.contractCoincheSurcoinche = BuildDoubles(node);
  return contract;
}

}  // namespace zedivi::table

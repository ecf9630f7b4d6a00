/*
 * Turns a declaration into localized text and into a label beside a row of small cards.
 * DrawDeclarationLine has to run first, since it creates the label and the card slots that Fill
 * and Empty write to.
 */
#include "table/declarations/declaration_line.h"

#include "foundation/helpers/collections.h"
#include "table/view_support.h"

namespace zedivi::table {
namespace {

constexpr int kLongestRun = 5;
constexpr Vec2 kCardSize{32, 50};
constexpr float kCardGap = 3;

}  // namespace

std::string DeclarationTypeName(game::DeclarationType type) {
  return Localize(fmt::format("INGAME_DECLARATIONS_CHAT_BUBBLE_{}", static_cast<int>(type)));
}

std::string DeclarationText(std::string_view keyFormat, const game::IDeclarationItem& item) {
  // Without a rank, neither the caller's format nor the points are used.
  if (!item.Rank()) return DeclarationTypeName(item.Declaration());
  // The format is known only at run time, hence fmt::runtime. With DeclarationLongName, type 2 and
  // rank value 7 give the key INGAME_DECLARATIONS_AVAILABLE_2_7.
  return Localize(fmt::format(fmt::runtime(keyFormat), static_cast<int>(item.Declaration()), item.Rank()->Value),
                  {{"%POINTS%", item.Points()}});
}

void DeclarationLineScript::Fill(const game::IDeclarationItem& item) const {
  // Slots are only shown here, never hidden. A line that is reused for fewer cards needs Empty
  // first, or the cards left over from the last declaration stay visible.
  EnumerableExtensions::ZippedForEach(cardSlotScripts, item.Cards(), [this](const auto& slot, int card) {
    ui::Show(*slot, true);
    slot->SetCard(card);
    slot->SetTrump(isTrumpResolver_->IsTrump(card));
  });
  declareButtonText->SetText(DeclarationText(DeclarationLongName, item));
}

void DeclarationLineScript::Empty() const {
  for (const auto& slot : cardSlotScripts) ui::Show(*slot, false);
  declareButtonText->SetText("");
}

void DrawDeclarationLine(DeclarationLineScript& line, Node& body, float textSize) {
  // Five cards of 32 with a gap of 3 each take 175, and the label ends 6 before that band.
  constexpr float kCardsWidth = kLongestRun * (kCardSize.x + kCardGap);
  line.declareButtonText =
      ui::Label(body, "Name", "", theme::kBody.Sized(textSize), Stretch({10, 0, kCardsWidth + 6, 0}), TextAlign::Left);
  Node& cards = body.AddChild("Cards", RightBand(kCardsWidth, 6));
  cards.Add<RowLayout>(LineStyle{.spacing = kCardGap, .align = {1, 0.5f}});
  for (int i = 0; i < kLongestRun; ++i) {
    auto& slot = cards.AddChild("Card", Centered(kCardSize)).Add<DeclarationCardSlotScript>();
    DrawSmallCard(slot);
    ui::Show(slot, false);
    line.cardSlotScripts.push_back(slot);
  }
}

}  // namespace zedivi::table

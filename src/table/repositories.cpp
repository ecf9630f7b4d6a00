#include "table/repositories.h"

#include "foundation/localization/localization_manager.h"
#include "protocol/model/card.h"
#include "protocol/model/game_type.h"
#include "ui/theme.h"

namespace zedivi::table {

namespace theme = ui::theme;

const char* LanguageSuffix() { return LocalizationManager::Instance().LanguageIsEnglish() ? "en" : "fr"; }

std::string CardFaceName(int id) {
  using protocol::CardRank;
  const int rank = id & CardRank::kMask;
  const bool court = rank >= CardRank::ValueJack->Value && rank <= CardRank::ValueKing->Value;
  return fmt::format("cards/{}_{}", court ? LanguageSuffix() : "card", id);
}

std::string VariantPictureName(int variantId) {
  switch (static_cast<protocol::GameVariant>(variantId)) {
    case protocol::GameVariant::Zedivi: return "zedivi";
    case protocol::GameVariant::Coinche: return "coinche";
    case protocol::GameVariant::AllTrumpNoTrumpDeclaration:
      return LocalizationManager::Instance().LanguageIsEnglish() ? "atnt" : "tasa";
  }
  return {};
}

Sprite CardColorRepoScript::GetSpriteByColorValue(int cardValue, bool lined) const {
  static constexpr const char* kNames[] = {"spade", "heart", "diamond", "club", "all_trump_", "no_trump_"};
  const int index = GetIndexByColorValue(cardValue);
  if (index < 0) return {};
  const bool lettered = cardValue > protocol::CardColor::MaxColor;
  return LoadSprite(
      fmt::format("suits/{}{}{}", kNames[index], lettered ? LanguageSuffix() : "", lined ? "_lined" : ""));
}

int CardColorRepoScript::GetIndexByColorValue(int cardValue) const {
  const auto& colors = protocol::CardColor::ColorsArray;
  const auto found = std::ranges::find(colors, cardValue, &protocol::CardColor::Value);
  return found == colors.end() ? -1 : static_cast<int>(found - colors.begin());
}

Color CardBackRepoScript::NormalColor() const { return theme::kIvory; }
Color CardBackRepoScript::TrumpColor() const { return Color::Hex(0xFFE9A8); }

Color PlayerColorRepoScript::GetArrowColorBySeatId(int) const { return theme::kIvory; }
Color PlayerColorRepoScript::GetBarColorBySeatId(int seatId) const {
  return IsOurs(seatId) ? theme::kUs : theme::kThem;
}

Color PlayerColorRepoScript::GetContractColorBySeatId(int seatId) const {
  return Color::Hex(IsOurs(seatId) ? 0x145C9E : 0xA8401C);
}

}  // namespace zedivi::table

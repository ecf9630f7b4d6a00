/*
 * Builds picture names from card ids, variant numbers and the current language, which is asked for
 * at each call, so a name kept by a caller does not follow a language change.
 */
#include "ui/picture_names.h"

#include <fmt/format.h>

#include "foundation/localization/localization_manager.h"
#include "protocol/model/card.h"
#include "protocol/model/game_type.h"

namespace zedivi::ui {

const char* LanguageSuffix() { return LocalizationManager::Instance().LanguageIsEnglish() ? "en" : "fr"; }

std::string CardFaceName(int id) {
  using protocol::CardRank;
  const int rank = id & CardRank::kMask;
  // Relies on the jack-to-king values enclosing court ranks alone. A court card 12 would give
  // "cards/en_12" in English, any other card "cards/card_12".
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

}  // namespace zedivi::ui

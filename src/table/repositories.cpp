/*
 * Finds the picture of a suit or contract colour. A colour's value is first turned into its
 * position in `ColorsArray`, and that position then picks the sprite in the set for the device's
 * language.
 */
#include "table/repositories.h"

#include "foundation/localization/localization_manager.h"
#include "protocol/model/card.h"
#include "table/view_support.h"
#include "ui/picture_names.h"
#include "ui/theme.h"

namespace zedivi::table {

namespace theme = ui::theme;

void CardColorRepoScript::MyInitialize() {
  const auto& colors = protocol::CardColor::ColorsArray;
  for (size_t index = 0; index < colors.size(); ++index)
    cardIndexValues[colors[index]->Value] = static_cast<int>(index);
}

// An unknown value, or a language without a set, gives an empty sprite instead of an error.
Sprite CardColorRepoScript::GetSpriteByColorValue(int cardValue, bool lined) const {
  const int index = GetIndexByColorValue(cardValue);
  if (index < 0) return {};
  const auto& sets = lined ? linedSprites : rawSprites;
  const auto set = std::ranges::find(sets, LocalizationManager::Instance().GetDeviceLanguage(), &KeySprites::Key);
  return set == sets.end() ? Sprite() : set->Sprites.at(index);
}

int CardColorRepoScript::GetIndexByColorValue(int cardValue) const {
  const auto found = cardIndexValues.find(cardValue);
  return found == cardIndexValues.end() ? -1 : found->second;
}

CardColorRepoScript& BuildCardColorRepo(Node& node) {
  auto& repo = AddBound<CardColorRepoScript>(node);
  // The order must match `ColorsArray`, because lookups use positions from that array.
  static constexpr const char* kNames[] = {"spade", "heart", "diamond", "club", "all_trump_", "no_trump_"};
  for (const auto& [key, suffix] : {std::pair("en_US", "en"), std::pair("fr_FR", "fr")}) {
    KeySprites raw{key, {}}, lined{key, {}};
    for (size_t index = 0; index < std::size(kNames); ++index) {
      // The suits' signs are the same in every language; all trump and no trump carry its letters.
      const std::string name = fmt::format("suits/{}{}", kNames[index], index >= 4 ? suffix : "");
      raw.Sprites[index] = LoadSprite(name);
      lined.Sprites[index] = LoadSprite(name + "_lined");
    }
    repo.rawSprites.push_back(std::move(raw));
    repo.linedSprites.push_back(std::move(lined));
  }
  return repo;
}

}  // namespace zedivi::table

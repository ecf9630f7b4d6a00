#include "table/repositories.h"

#include "protocol/model/card.h"
#include "ui/picture_names.h"
#include "ui/theme.h"

namespace zedivi::table {

namespace theme = ui::theme;

Sprite CardColorRepoScript::GetSpriteByColorValue(int cardValue, bool lined) const {
  static constexpr const char* kNames[] = {"spade", "heart", "diamond", "club", "all_trump_", "no_trump_"};
  const int index = GetIndexByColorValue(cardValue);
  if (index < 0) return {};
  const bool lettered = cardValue > protocol::CardColor::MaxColor;
  return LoadSprite(
      fmt::format("suits/{}{}{}", kNames[index], lettered ? ui::LanguageSuffix() : "", lined ? "_lined" : ""));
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

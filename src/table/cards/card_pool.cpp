/*
 * Builds the pool of face cards and backs, looks cards up by number and puts them back at rest.
 * `BuildCardPool` fills the lists; `MyInitialize` then turns them into the maps that the lookups
 * read, so a lookup finds nothing before it has run. The number in a node's or sprite's name is
 * the key that ties a card to its picture. Backs are handed out in list order until `Reset` starts
 * again at the first.
 */
#include "table/cards/card_pool.h"

#include <charconv>

#include "engine/core/log.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/session/const.h"
#include "table/cards/deck.h"
#include "table/repositories.h"
#include "table/view_support.h"

namespace zedivi::table {
namespace {

using protocol::CardColor;
using protocol::CardRank;

// Eight backs for each of the three other hands.
constexpr int kHiddenCardCount = 24;

/// What every face card shows over its picture, loaded once for all of them.
struct FaceMarks {
  Sprite edge = LoadSprite("cards/edge");
  Sprite veil = LoadSprite("cards/veil");
};

// The node's name carries the id, which both `CardScript` and the pool read back from it. The
// picture must stay the node's first child, since `ShowPicture` finds it by that place; edge and
// veil hang under the picture and so rise with it.
CardScript& BuildFaceCard(Node& parent, int id, Sprite face, const FaceMarks& marks) {
  Node& node = parent.AddChild(Const::Prefix_CardSprite + std::to_string(id),
                               Centered(theme::kCardSpriteSize * theme::kHandCardScale));
  auto& card = node.Add<CardScript>();
  card.CardImage = ui::Picture(node, "Face_" + std::to_string(id), std::move(face));
  card.TrumpColor = card.IdleTrumpColor = theme::kTrumpCardTint;
  card.CardImage->takesPointer = true;
  card.edge = ui::Picture(card.CardImage->GetNode(), "Edge", marks.edge).GetNode();
  card.edge->SetActive(false);
  card.veil = ui::Picture(card.CardImage->GetNode(), "Veil", marks.veil).GetNode();
  card.veil->SetActive(false);
  card.CardAnimation = node.Add<CardAnimationScript>();
  card.button = node.Add<Button>();
  // Button and edge start off to agree with `IsPlayable`, because `ShowPlayable` runs only when
  // that flag changes.
  card.button->SetInteractable(false);
  card.button->onClick.Connect(card, &CardScript::OnClick);
  return card;
}

}  // namespace

Sprite DefaultCardBack() { return LoadSprite("cards/back_default"); }

// Reads the text between the first underscore and the second, or the end of the name. "fr_23" and
// "Card_23_x" give 23; "Card_23x" gives 0, because the parse must use up the whole piece, and so
// does "Card_", which has no digits. Without a second underscore the computed length is huge, and
// `substr` cuts it to what is left.
int AllCardSpriteScript::GetCardIdByName(std::string_view name) {
  const size_t first = name.find('_');
  if (first == std::string_view::npos) return 0;
  const std::string_view number = name.substr(first + 1, name.find('_', first + 1) - first - 1);
  int id = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), id);
  return error == std::errc() && end == number.data() + number.size() ? id : 0;
}

void AllCardSpriteScript::MyInitialize() {
  for (auto* rooms : inGameRoomConfigStream_.Get()) {
    rooms->Subscribe(*this, [this](const game::InGameRoomConfigScript* room) { SetCardsBack(*room); });
  }
  CardsList.clear();
  for (const auto& card : CardObjectList) CardsList[GetCardIdByName(card->GetNode().Name())] = card;
  spriteDictionary.clear();
  const auto file = [this](const std::vector<Sprite>& sprites) {
    for (const Sprite& sprite : sprites) spriteDictionary[GetCardIdByName(sprite.Name())] = sprite;
  };
  file(spriteGeneral);
  // Only one language's court cards are filed, chosen once here, as both sets use the same numbers
  // and would overwrite each other.
  file(LocalizationManager::Instance().LanguageIsEnglish() ? spriteEn : spriteFr);
  HiddenCardToTransform.clear();
  for (size_t i = 0; i < HiddenCardObjectList.size() && i < HiddenCardRecTransformList.size(); ++i)
    HiddenCardToTransform[HiddenCardObjectList[i].Get()] = HiddenCardRecTransformList[i];
  // `GetNextHiddenCard` steps forward before it reads, so -1 makes the first back index 0.
  nextHiddenCardIndex_ = -1;
}

// In a pool from `BuildCardPool` the object and its rectangle are the same node; a back that is
// not in the map is reset itself.
void AllCardSpriteScript::ResetHiddenCard(Node& card) const {
  const auto rect = HiddenCardToTransform.find(&card);
  ResetCard(rect != HiddenCardToTransform.end() ? *rect->second : card, *HiddenCardsPanel);
}

Sprite AllCardSpriteScript::GetCardSpriteById(int id) const {
  if (const auto sprite = spriteDictionary.find(id); sprite != spriteDictionary.end()) return sprite->second;
  LogWarning("AllCardSpriteScript - No card has the number {}: it shows no picture", id);
  return {};
}

CardScript* AllCardSpriteScript::FindCard(int id) const {
  const auto card = CardsList.find(id);
  if (card != CardsList.end() && card->second) return card->second.Get();
  LogWarning("AllCardSpriteScript - No card has the number {}: it is left out", id);
  return nullptr;
}

// Takes every card back, wherever it is. Without the restart of the index, the call after the last
// back would make `at` throw.
void AllCardSpriteScript::Reset() {
  for (const auto& [id, card] : CardsList) ResetCard(card->GetNode(), *CardsPanel);
  for (const auto& card : HiddenCardObjectList) ResetHiddenCard(*card);
  nextHiddenCardIndex_ = -1;
}

// The parent comes first, because the values set after it are relative to the parent. Whether the
// picture is shown is left as it was.
void AllCardSpriteScript::ResetCard(Node& card, Node& parent) {
  card.SetParent(parent);
  card.SetRotation(0);
  card.SetAnchoredPosition({});
  card.SetScale(1);
}

// A Grand Slam room takes its variant's back and ignores the skin; an unknown variant is logged
// and keeps the default. Elsewhere the skin is used if there is one, else the default. Backs and
// deck get the same sprite, so that a card drawn from the deck matches it.
void AllCardSpriteScript::SetCardsBack(const game::InGameRoomConfigScript& room) {
  Sprite back = defaultCardBack;
  if (room.IsGrandSlam) {
    switch (static_cast<protocol::GameVariant>(room.VariantId())) {
      case protocol::GameVariant::Zedivi: back = grandSlamZediviBack; break;
      case protocol::GameVariant::Coinche: back = grandSlamCoincheBack; break;
      case protocol::GameVariant::AllTrumpNoTrumpDeclaration:
        back = LocalizationManager::Instance().LanguageIsEnglish() ? grandSlamATNTBack : grandSlamTASABack;
        break;
      default: LogError("Unknown game variant AllCardsScript: \"{}\"", room.VariantId());
    }
  } else if (const auto skinned = assetsManager_->GetCurrentSkin<Sprite>("Dos_Carte"); skinned.IsOk()) {
    back = skinned.Value();
  }
  for (const auto& image : HiddenCardImageList) image->SetSprite(back);
  deckScript_->SetCardSkin(back);
}

AllCardSpriteScript& BuildCardPool(Node& parent) {
  Node& node = parent.AddChild("AllCards", Centered(kTableCentre, {}));
  // With this canvas off, cards resting under the pool are not drawn; they can show once they are
  // re-parented to a hand or a slot.
  node.Add<Canvas>().SetEnabled(false);
  auto& pool = AddBound<AllCardSpriteScript>(node);
  pool.CardsPanel = node.AddChild("CardsPanel");
  pool.HiddenCardsPanel = node.AddChild("HiddenCardsPanel");
  pool.GeneratedCards = node.AddChild("GeneratedCards");
  pool.defaultCardBack = DefaultCardBack();
  pool.grandSlamZediviBack = LoadSprite("cards/back_zedivi");
  pool.grandSlamCoincheBack = LoadSprite("cards/back_coinche");
  pool.grandSlamTASABack = LoadSprite("cards/back_tasa");
  pool.grandSlamATNTBack = LoadSprite("cards/back_atnt");

  // Each face shows the picture of the language that the dictionary takes its court cards from as the pool starts.
  const bool english = LocalizationManager::Instance().LanguageIsEnglish();
  const FaceMarks marks;
  for (const CardColor* color : CardColor::ZediviColorsArray) {
    for (int rank = CardRank::MinRank; rank <= CardRank::MaxRank; ++rank) {
      // The sum is the key of `CardsList` and of the sprites, so the colours' values must lie far
      // enough apart that no two cards share one.
      const int id = color->Value + rank;
      Sprite face;
      // The court cards carry their language's letter.
      if (rank >= CardRank::ValueJack->Value && rank <= CardRank::ValueKing->Value) {
        pool.spriteFr.push_back(LoadSprite(fmt::format("cards/fr_{}", id)));
        pool.spriteEn.push_back(LoadSprite(fmt::format("cards/en_{}", id)));
        face = english ? pool.spriteEn.back() : pool.spriteFr.back();
      } else {
        pool.spriteGeneral.push_back(LoadSprite(fmt::format("cards/card_{}", id)));
        face = pool.spriteGeneral.back();
      }
      CardScript& card = BuildFaceCard(*pool.CardsPanel, id, std::move(face), marks);
      pool.CardRecTransformList.push_back(card.GetNode());
      pool.CardObjectList.push_back(card);
      pool.CardImageList.push_back(card.CardImage);
    }
  }
  const Sprite back = pool.defaultCardBack;
  for (int i = 0; i < kHiddenCardCount; ++i) {
    Node& card =
        pool.HiddenCardsPanel->AddChild("HiddenCard", Centered(theme::kCardSpriteSize * theme::kHiddenCardScale));
    Image& image = ui::Picture(card, "Back", back);
    card.Add<HiddenCardAnimationScript>();
    pool.HiddenCardRecTransformList.push_back(card);
    pool.HiddenCardObjectList.push_back(card);
    pool.HiddenCardImageList.push_back(image);
  }
  return pool;
}

}  // namespace zedivi::table

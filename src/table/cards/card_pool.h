#pragma once

#include <map>

#include "game/game_streams.h"
#include "shell/skin/assets_manager.h"
#include "table/cards/card.h"

namespace zedivi::table {

/// Owns the 32 face cards and the backs that make up the other hands. Those not in play rest out of sight.
class AllCardSpriteScript final : public Component {
 public:
  /// Throws for a number that is no card.
  CardScript& Card(int id) const { return *CardsList.at(id); }
  /// None, logged, for a number that is no card, as the server may send.
  CardScript* FindCard(int id) const;
  /// No picture, logged, for a number that is no card.
  Sprite GetCardSpriteById(int id) const;
  Node& GetNextHiddenCard() { return *HiddenCardObjectList.at(++nextHiddenCardIndex_); }
  void ResetHiddenCard(Node& card) const;
  /// For a face card that has left the table.
  void PutAway(Node& card) const { ResetCard(card, *GeneratedCards); }
  void Reset();
  static void ResetCard(Node& card, Node& parent);
  void SetCardsBack(const game::InGameRoomConfigScript& room);
  /// A face card's objects are named with a prefix, "_" and the card's number, which may be followed by "_" and more.
  /// 0 for a name that holds no number there.
  static int GetCardIdByName(std::string_view name);

  /// The face cards, each as its rectangle, its object and its picture, in the same order; set by the builder.
  std::vector<Ref<Node>> CardRecTransformList;
  std::vector<Ref<CardScript>> CardObjectList;
  std::vector<Ref<Image>> CardImageList;
  /// The backs, in the same three forms.
  std::vector<Ref<Node>> HiddenCardRecTransformList, HiddenCardObjectList;
  std::vector<Ref<Image>> HiddenCardImageList;
  Ref<Node> CardsPanel, HiddenCardsPanel, GeneratedCards;
  /// The back of every room, and those of each variant's Grand Slam, in French and English for the all-trump one.
  Sprite defaultCardBack, grandSlamZediviBack, grandSlamCoincheBack, grandSlamTASABack, grandSlamATNTBack;
  /// The faces' pictures, each named with its card's number: those of every language, then the French and the English
  /// ones; no number is in two sets.
  std::vector<Sprite> spriteGeneral, spriteFr, spriteEn;

  /// Made from the lists as the pool starts: each face card and its picture by its number, each back's rectangle.
  std::map<int, Ref<CardScript>> CardsList;
  std::map<int, Sprite> spriteDictionary;
  std::map<const Node*, Ref<Node>> HiddenCardToTransform;

 private:
  void MyInitialize() override;

  InjectAll<game::IInGameRoomConfigStream> inGameRoomConfigStream_;
  Inject<shell::IAssetsManager> assetsManager_;
  Inject<DeckScript> deckScript_;
  int nextHiddenCardIndex_ = -1;
};

Sprite DefaultCardBack();
AllCardSpriteScript& BuildCardPool(Node& parent);

}  // namespace zedivi::table

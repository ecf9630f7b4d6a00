#pragma once

#include "game/declarations/declarations.h"
#include "table/cards/small_card.h"

namespace zedivi::table {

/// A card of a declaration, on the table's shared tints.
class DeclarationCardSlotScript final : public SmallCardScript {
 public:
  void SetTrump(bool trump) const {
    cardBackground->SetColor(trump ? trumpColorRepo->TrumpColor() : trumpColorRepo->NormalColor());
  }

  Inject<ICardBackRepo> trumpColorRepo;
};

/// The text of the key that a format makes of the declaration's type ({0}) and its rank ({1}). A rank that does not
/// exist leaves the name of the type alone.
std::string DeclarationText(std::string_view keyFormat, const game::IDeclarationItem& item);
/// "Run of three", and the like.
std::string DeclarationTypeName(game::DeclarationType type);

/// A declaration's name and points, beside its cards.
class DeclarationLineScript : public Component {
 public:
  /// The declaration's type, then its rank.
  static constexpr char DeclarationLongName[] = "INGAME_DECLARATIONS_AVAILABLE_{0}_{1}";

  std::vector<Ref<DeclarationCardSlotScript>> cardSlotScripts;
  Ref<Text> declareButtonText;

 protected:
  void Fill(const game::IDeclarationItem& item) const;
  void Empty() const;

 private:
  Inject<protocol::IIsTrumpResolver> isTrumpResolver_;
};

/// Gives the line its label and its five cards, under `body`.
void DrawDeclarationLine(DeclarationLineScript& line, Node& body, float textSize);

inline constexpr float kDeclarationLineHeight = 58;

}  // namespace zedivi::table

#pragma once

#include <string>

// The names of the pictures that differ by language or by variant, for every scene that draws cards.

namespace zedivi::ui {

/// "en" or "fr".
const char* LanguageSuffix();
/// The picture of a card. Only the court cards differ by language.
std::string CardFaceName(int id);
/// "zedivi", "coinche", "atnt" or "tasa", as the pictures of the variants are named; empty for an unknown one.
std::string VariantPictureName(int variantId);

}  // namespace zedivi::ui

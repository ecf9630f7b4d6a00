#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zedivi::inline foundation {

/// A mark in a text, percent signs included, and what stands in for it. An integer is written in plain decimal.
struct Placeholder {
  Placeholder(std::string_view mark, std::string value) : mark(mark), value(std::move(value)) {}
  Placeholder(std::string_view mark, std::integral auto value) : mark(mark), value(std::to_string(value)) {}

  std::string_view mark;
  std::string value;
};

/// Fills all the marks in one pass, so that a value (a player's name, say) is never itself taken for a mark.
std::string FillPlaceholders(std::string_view text, std::initializer_list<Placeholder> placeholders);

}  // namespace zedivi::inline foundation

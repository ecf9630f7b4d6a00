/*
 * Walks the text once from the left, at each position writing out either a mark's value or one
 * plain character.
 */
#include "foundation/helpers/placeholders.h"

#include <algorithm>

namespace zedivi::inline foundation {

std::string FillPlaceholders(std::string_view text, std::initializer_list<Placeholder> placeholders) {
  std::string filled;
  while (!text.empty()) {
    // The first match in list order wins. An empty mark would match without consuming text and
    // loop forever.
    const auto found = std::ranges::find_if(
        placeholders, [&](const Placeholder& each) { return !each.mark.empty() && text.starts_with(each.mark); });
    if (found == placeholders.end()) {
      filled += text.front();
      text.remove_prefix(1);
    } else {
      filled += found->value;
      text.remove_prefix(found->mark.size());
    }
  }
  return filled;
}

}  // namespace zedivi::inline foundation

#include "engine/core/compact_text.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zedivi {
namespace {

TEST(CompactText, KeepsEveryTextWholeInPlaceOrOutside) {
  // Up to 15 bytes in place, more outside; a nickname of 12 characters may take 48 bytes.
  for (const std::string& text : {std::string(), std::string("1001"), std::string(15, 'a'), std::string(16, 'b'),
                                  std::string("Léa-Marie_👩\u200D💻"), std::string(300, 'c')}) {
    SCOPED_TRACE(text.size());
    CompactText kept(text);
    EXPECT_EQ(kept.View(), text);
    EXPECT_EQ(kept.size(), text.size());
    CompactText copy = kept;
    CompactText moved = std::move(kept);
    EXPECT_TRUE(kept.empty());  // NOLINT(bugprone-use-after-move): a moved text is left empty
    EXPECT_EQ(copy, moved);
    EXPECT_EQ(std::string(moved), text);
    EXPECT_EQ(fmt::format("<{}>", moved), "<" + text + ">");
    // A text given a part of itself, in place or outside, and then a text of the other kind.
    copy = copy.View().substr(text.size() / 2);
    EXPECT_EQ(copy, std::string_view(text).substr(text.size() / 2));
    copy = std::string(40, 'x');
    moved = "short";
    EXPECT_EQ(copy, std::string(40, 'x'));
    EXPECT_EQ(moved, "short");
    moved = std::move(copy);
    EXPECT_EQ(moved.size(), 40u);
  }
}

TEST(CompactText, AnOptionalTextTellsNoneFromEmptyThroughCopiesMovesAndChanges) {
  OptionalText none;
  EXPECT_FALSE(none.has_value());
  EXPECT_THROW((void)none.value(), std::bad_optional_access);
  EXPECT_EQ(none.value_or("fallback"), "fallback");
  EXPECT_EQ(none, std::nullopt);
  EXPECT_NE(none, "");
  for (const std::string& text : {std::string(), std::string("1001"), std::string(15, 'a'), std::string(300, 'c')}) {
    SCOPED_TRACE(text.size());
    OptionalText kept = std::optional<std::string_view>(text);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept, text);
    EXPECT_EQ(kept->size(), text.size());
    EXPECT_EQ(kept.value_or("fallback"), text);
    EXPECT_NE(kept, none);
    OptionalText copy = kept;
    OptionalText moved = std::move(kept);
    EXPECT_EQ(copy, moved);
    EXPECT_EQ(*moved, text);
    // None given over a text, in place or outside, and a text over none; copies and moves carry the none.
    copy = std::optional<std::string_view>();
    EXPECT_FALSE(copy.has_value());
    OptionalText noneAgain = copy;
    OptionalText noneMoved = std::move(noneAgain);
    EXPECT_FALSE(noneMoved.has_value());
    moved = noneMoved;
    EXPECT_EQ(moved, std::nullopt);
    moved = text;
    EXPECT_EQ(moved, text);
    moved.reset();
    EXPECT_EQ(moved.value_or("x"), "x");
  }
}

}  // namespace
}  // namespace zedivi

/*
 * Checks the text helpers, culture-aware numbers and dates, composite formats, URLs and regular
 * expressions. The functions are called directly and their results compared; the composite formats
 * alone use the engine's fixture, because they report malformed input to the log. Lengths here are
 * of two kinds, UTF-16 units for the cuts and bytes for EndOfCharacter, and must not be mixed.
 */
#include "engine/io/text.h"

#include <gmock/gmock.h>

#include "engine/io/culture.h"
#include "engine/io/regex.h"
#include "engine/io/url.h"
#include "support/engine_test.h"

namespace zedivi {
namespace {

using namespace std::chrono;
using enum Culture;

// `é` and `a` are one unit, the emoji two, so `é😀a` has four. A prefix of 2 would split the emoji
// and leaves it out; the substring from 3 starts just behind it.
TEST(Text, CountsAndCutsInUtf16Units) {
  EXPECT_EQ(Utf16Length("é😀a"), 4u);
  EXPECT_EQ(Utf16Prefix("é😀a", 2), "é");
  EXPECT_EQ(Utf16Prefix("é😀a", 3), "é😀");
  EXPECT_EQ(Utf16Substring("é😀ab", 3, 1), "a");
  EXPECT_EQ(ToUtf8(ToUtf16("é€😀")), "é€😀");
}

// A cut inside a character falls back to that character's start. The joined emoji takes 2 + 1 + 2
// units, so behind `ab` it ends at 7: a limit of 6 gives `ab`, 7 gives it whole.
TEST(Text, CutsOnlyBetweenWholeCharacters) {
  const struct {
    const char* text;
    size_t units;
    const char* kept;
  } cases[] = {
      {"Zoe\u0301!", 3, "Zo"},  // a letter and its accent stay together
      {"Zoe\u0301!", 4, "Zoe\u0301"},
      {"ab👍🏽", 3, "ab"},         // a skin tone belongs to its hand
      {"ab👩\u200D💻c", 6, "ab"},  // a joined emoji is one character
      {"ab👩\u200D💻c", 7, "ab👩\u200D💻"},
      {"a🇫🇷🇧🇪", 4, "a"},  // flags pair their halves
      {"a🇫🇷🇧🇪", 5, "a🇫🇷"},
      {"a❤\uFE0Fb", 2, "a"},
      {"a\u200Db", 2, "a\u200D"},  // a joiner before a letter joins nothing
  };
  for (const auto& [text, units, kept] : cases) EXPECT_EQ(CharacterPrefix(text, units), kept) << text;
  EXPECT_EQ(EndOfCharacter("👩\u200D👩\u200D👧x", 0), std::string_view("👩\u200D👩\u200D👧").size());
}

TEST(Text, MendsMalformedBytes) {
  for (const char* bad : {"\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82"}) {
    // How many replacement characters a bad sequence yields is left open: they are removed before
    // comparing, and the letter ahead of them must survive.
    EXPECT_EQ(ReplaceAll(ToText(AsBytes(std::string("é") + bad)), "\uFFFD", ""), "é");
  }
}

TEST(Text, KnowsFrenchLettersAndBlanks) {
  EXPECT_EQ(ToUpper("cœur à trèfle"), "CŒUR À TRÈFLE");
  EXPECT_EQ(Trim("\u00A0 é a\n"), "é a");
}

TEST(Text, ComparesAsADictionaryOrdersWords) {
  // Each pair in its order: the letters first, then the accent, then the case.
  const std::pair<const char*, const char*> ordered[] = {{"anna", "Bob"}, {"Émile", "Zoé"}, {"Œdipe", "Paul"},
                                                         {"Zoe", "zoé"},  {"zoé", "Zoé"},   {"Zo", "zoe"}};
  for (const auto& [first, second] : ordered) {
    EXPECT_LT(CultureCompare(first, second), 0) << first << " before " << second;
    EXPECT_GT(CultureCompare(second, first), 0) << second << " after " << first;
  }
  EXPECT_EQ(CultureCompare("Chloé", "Chloé"), 0);
}

TEST(Text, ParsesWholeNumbersOnly) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  for (const char* bad : {"", "1x", "+-1", "1.0", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  EXPECT_FALSE(ParseDouble("nan"));
}

TEST(Culture, FormatsNumbers) {
  EXPECT_EQ(FormatNumber(1234567, English), "1,234,567");
  EXPECT_EQ(FormatNumber(-1234.5, French, 2, false), "-1\u00A0234,50");
  EXPECT_EQ(FormatNumber(2.5, English), "3");
  // The double nearest to 1.005 lies slightly below it, so the expected result follows the decimal
  // digits and not the binary value.
  EXPECT_EQ(FormatNumber(1.005, English, 2), "1.01");
  EXPECT_EQ(FormatNumber(100, French, 2), "100");
  // What rounds to zero loses its minus sign.
  EXPECT_EQ(FormatNumber(-0.004, English, 2), "0");
}

TEST(Culture, FormatsAndParsesDates) {
  const sys_seconds time = sys_days(2024y / August / 4) + 12h + 5min + 9s;
  EXPECT_EQ(FormatDate(time, "dddd dd MMMM", French), "dimanche 04 août");
  EXPECT_EQ(FormatDate(time, "y", English), "August 2024");
  const std::tuple<const char*, Culture, const char*> forms[] = {{"G", English, "8/4/2024 12:05:09 PM"},
                                                                 {"G", French, "04/08/2024 12:05:09"},
                                                                 {"r", French, "Sun, 04 Aug 2024 12:05:09 GMT"}};
  // For these forms, formatting and parsing must undo each other, down to the second.
  for (const auto& [pattern, culture, text] : forms) {
    EXPECT_EQ(FormatDate(time, pattern, culture), text);
    EXPECT_EQ(ParseDate(text, pattern, culture), time);
  }
  for (const char* bad : {"", "30/02/2024 00:00:00", "04/08/2024 24:00:00", "04/08/2024", "04/08/2024 12:05:09 "}) {
    EXPECT_FALSE(ParseDate(bad, "G", French)) << bad;
  }
}

using CompositeFormats = EngineTest;

TEST_F(CompositeFormats, FillWhatTheyCanAndKeepTheRestAsWritten) {
  // Doubled braces give single ones, and a filled-in `{0}` is not filled again. `{0:00}` makes
  // `07` and `{0}` makes `7`, hence `077`.
  EXPECT_EQ(FormatComposite("{{ a:\"{1}\", b:{0:00}{0}}}", 7, "{0}"), "{ a:\"{0}\", b:077}");
  EXPECT_FALSE(WasLogged("Malformed format"));
  // A downloaded text may be anything: it is never thrown, and what is well formed in it is filled.
  const std::pair<const char*, const char*> bad[] = {{"{", "{"},
                                                     {"}", "}"},
                                                     {"{1}", "{1}"},
                                                     {"{-1}", "{-1}"},
                                                     {"{x}", "{x}"},
                                                     {"{0", "{0"},
                                                     {"{}", "{}"},
                                                     {"{1} videos left {", "{1} videos left {"},
                                                     {"{0} videos left {", "3 videos left {"},
                                                     {"} {0:00} {", "} 03 {"}};
  for (const auto& [format, shown] : bad) {
    // Cleared each round, so that an earlier line cannot pass for this format's own.
    logged.clear();
    EXPECT_EQ(FormatComposite(format, 3), shown) << format;
    EXPECT_TRUE(WasLogged("Malformed format")) << format;
  }
}

TEST(Url, ParsesAndEscapes) {
  const std::optional<Url> url = Url::Parse("wss://example.org/a%20b?x=1&name=Zo%C3%A9+B");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->port, 443);
  EXPECT_EQ(url->Parameter("name"), "Zoé B");
  for (const char* bad : {"", "example.org", "ws://a:99999", "http://a b/"}) EXPECT_FALSE(Url::Parse(bad)) << bad;
  EXPECT_EQ(EscapeUrl("é &~"), "%C3%A9%20%26~");
  EXPECT_EQ(UnescapeUrl("%C3%A9+%zz%"), "é+%zz%");
  // The first `%` is not followed by two hexadecimal digits and stays; reading resumes right after
  // it, so `%41` still becomes `A`.
  EXPECT_EQ(UnescapeUrl("%%41%c3%a9%4"), "%Aé%4");
  EXPECT_EQ(UnescapeUrl("a+%2B%FF", true), "a +\uFFFD");
  EXPECT_EQ(UnescapeUrl(EscapeUrl("x/y?z=1&w=\x01")), "x/y?z=1&w=\x01");
  EXPECT_EQ(JoinUrl({"http://a/", "b", "c"}), "http://a/b/c");
}

TEST(Regex, GivesNamedGroupsAndAnchorsAtTheEnds) {
  const Regex link(R"(^room/(?<id>\d+)(/(?<seat>\w+))?$)");
  // The text is a temporary, gone when the groups are read below, so the match cannot rely on it.
  const std::optional<RegexMatch> match = link.Match(std::string("room/42"));
  ASSERT_TRUE(match);
  EXPECT_EQ(match->Group("id"), "42");
  EXPECT_EQ(match->Group("unknown"), "");
  EXPECT_FALSE(link.IsMatch("x\nroom/42"));
  EXPECT_EQ(Regex(Regex::Escape("{a.}")).Replace("{a.}{ab}{a.}", "$0"), "$0{ab}$0");
  // Sixty letters can be split among the nested repeats in a vast number of ways, so plain
  // backtracking would seem to hang here.
  EXPECT_FALSE(Regex("^(a+)+$").IsMatch(std::string(60, 'a') + "!"));
}

}  // namespace
}  // namespace zedivi

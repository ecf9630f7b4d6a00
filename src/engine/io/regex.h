#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zedivi::inline engine {

/// One match, which owns its texts. A group that took no part in it is empty.
class RegexMatch {
 public:
  /// Where the match starts in the text, in bytes.
  size_t Offset() const;
  /// Group 0 is the whole match.
  std::string Group(int number = 0) const;
  std::string Group(std::string_view name) const;

 private:
  friend class Regex;
  struct Data;
  std::shared_ptr<const Data> data_;
};

/// A Perl-style regular expression, with named groups written `(?<name>...)`. "^" and "$" anchor at the ends of the
/// whole text and "." stops at a line break. A text that would take too long to match does not match.
class Regex {
 public:
  /// Throws when the pattern is malformed.
  explicit Regex(std::string_view pattern, bool ignoreCase = false);

  /// The pattern that matches exactly this text.
  static std::string Escape(std::string_view text);

  /// These three search anywhere in the text.
  bool IsMatch(std::string_view text) const { return Match(text).has_value(); }
  std::optional<RegexMatch> Match(std::string_view text) const;
  std::vector<RegexMatch> Matches(std::string_view text) const;

  /// Replaces every match with the replacement as it stands.
  std::string Replace(std::string_view text, std::string_view replacement) const;

 private:
  std::vector<RegexMatch> Search(std::string_view text, size_t limit) const;

  struct Compiled;
  std::shared_ptr<const Compiled> compiled_;
};

}  // namespace zedivi::inline engine

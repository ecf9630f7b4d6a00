/*
 * Runs Perl-style searches with Boost.Regex, which stays out of the header behind `Data` and
 * `Compiled`. Every search goes through Search, which copies the text once and lets all its
 * matches share that copy. Match asks it for one result, Matches for all, and Replace builds its
 * output from their offsets.
 */
#include "engine/io/regex.h"

#include <boost/regex.hpp>

namespace zedivi::inline engine {

struct RegexMatch::Data {
  // The groups are iterators into this string, so it must live as long as they do and never
  // change.
  std::shared_ptr<const std::string> text;
  boost::smatch groups;
};

struct Regex::Compiled {
  boost::regex expression;
};

size_t RegexMatch::Offset() const { return data_->groups[0].first - data_->text->begin(); }

std::string RegexMatch::Group(int number) const { return data_->groups[number].str(); }

std::string RegexMatch::Group(std::string_view name) const { return data_->groups[std::string(name)].str(); }

Regex::Regex(std::string_view pattern, bool ignoreCase) {
  const auto flags =
      boost::regex::perl | boost::regex::no_mod_m | boost::regex::no_mod_s | (ignoreCase ? boost::regex::icase : 0);
  compiled_ = std::make_shared<Compiled>(boost::regex(std::string(pattern), flags));
}

std::string Regex::Escape(std::string_view text) {
  constexpr std::string_view kSpecial = R"(\^$.|?*+()[]{})";
  std::string pattern;
  // Puts a backslash before each special character: "a.b" becomes "a\.b".
  for (const char c : text) pattern.append(kSpecial.find(c) == kSpecial.npos ? "" : "\\").push_back(c);
  return pattern;
}

std::vector<RegexMatch> Regex::Search(std::string_view text, size_t limit) const {
  const auto kept = std::make_shared<const std::string>(text);
  std::vector<RegexMatch> matches;
  try {
    for (boost::sregex_iterator found(kept->begin(), kept->end(), compiled_->expression), end; found != end; ++found) {
      matches.emplace_back().data_ = std::make_shared<RegexMatch::Data>(kept, *found);
      // Checked after a match is added, so a limit of 1 stops the search at the first one.
      if (matches.size() == limit) break;
    }
  } catch (const std::runtime_error&) {
    // The matcher gave up on a text made to be slow.
    return {};
  }
  return matches;
}

std::optional<RegexMatch> Regex::Match(std::string_view text) const {
  const std::vector<RegexMatch> matches = Search(text, 1);
  if (matches.empty()) return std::nullopt;
  return matches.front();
}

std::vector<RegexMatch> Regex::Matches(std::string_view text) const { return Search(text, SIZE_MAX); }

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
  std::string out;
  size_t copied = 0;
  // Copies the stretch before each match, then the replacement. With a pattern for one digit,
  // "a1b2" and "#" give "a#" with `copied` at 2, then "a#b#" with `copied` at 4, and the tail is
  // empty.
  for (const RegexMatch& match : Matches(text)) {
    out.append(text, copied, match.Offset() - copied).append(replacement);
    copied = match.Offset() + match.Group().size();
  }
  return out.append(text, copied);
}

}  // namespace zedivi::inline engine

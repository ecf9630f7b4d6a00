/*
 * Splits tagged text into spans of uniform style. The parser gathers plain characters, and closes
 * the span at each possible tag before that tag changes the style. What isn't a known, well-formed
 * tag stays in the text as written. Escaping and stripping rely on the same rules, so escaped text
 * comes back unchanged after parsing.
 */
#include "engine/canvas/text/rich_text.h"

#include <charconv>
#include <cstdint>

namespace zedivi::inline engine {
namespace {

/// The value of `key=value` or `key="value"` in a tag.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view key) {
  // Tries the key at the start and after each space, so `size` isn't found inside a longer word.
  // The second step moves past the space, but leaves `npos` alone so that the loop ends.
  for (size_t at = 0; at != tag.npos; at = tag.find(' ', at), at += at != tag.npos) {
    if (!tag.substr(at).starts_with(key) || !tag.substr(at + key.size()).starts_with('=')) continue;
    const std::string_view rest = tag.substr(at + key.size() + 1);
    // A quoted value may hold spaces. The view points into `tag` and lives no longer than its
    // text.
    return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : rest.substr(0, rest.find(' '));
  }
  return {};
}

std::optional<uint32_t> Number(std::string_view digits, int base) {
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  // The whole string must be a number that fits: an empty one, `12px`, `-1` and an overflow all
  // give nothing.
  if (error != std::errc() || end != digits.data() + digits.size()) return {};
  return value;
}

std::optional<Color> ColorAttribute(std::string_view tag) {
  const std::string_view text = Attribute(tag, "color").value_or("");
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
  const auto value = Number(text.substr(1), 16);
  if (!value) return {};
  // Six digits get a full alpha: `#FF8000` becomes FF8000FF. The length check above keeps the
  // value within 32 bits.
  const uint32_t rgba = text.size() == 7 ? *value << 8 | 0xFF : *value;
  const auto channel = [rgba](int shift) { return (rgba >> shift & 0xFF) / 255.0f; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

// Serves for one text, since `Parse` moves the spans out at the end.
class Parser {
 public:
  std::vector<TextSpan> Parse(std::string_view text) {
    while (!text.empty()) {
      // A second `<` before any `>` makes the first one plain text, so in `a < b <u>` only the
      // last is tried as a tag.
      const size_t end = text.front() == '<' ? text.find_first_of("<>", 1) : text.npos;
      const bool isTag = end != text.npos && text[end] == '>' && Apply(text.substr(1, end - 1));
      if (!isTag) pending_ += text.front();
      text.remove_prefix(isTag ? end + 1 : 1);
    }
    Flush();
    return std::move(spans_);
  }

 private:
  void Flush() {
    // Tags next to each other leave no empty spans between them.
    if (pending_.empty()) return;
    spans_.push_back({std::exchange(pending_, {}), bold_, underlined_, {}, link_});
    spans_.back().size = size_;
    if (!colors_.empty()) spans_.back().color = colors_.back();
  }

  /// False for what is no tag of ours.
  bool Apply(std::string_view tag) {
    // The text so far belongs to the old style, so it must be closed before any state changes.
    // This happens for unknown tags too: `a<x>` gives the spans `a` and `<x>`, alike in style.
    Flush();
    const std::string_view name = tag.substr(0, tag.find_first_of(" ="));
    if (tag == "lt" || tag == "br") {
      // `pending_` has just been flushed, so nothing is overwritten, and the character joins the
      // text that follows.
      pending_ = tag == "lt" ? "<" : "\n";
    } else if (tag == "b" || tag == "/b") {
      bold_ = tag == "b";
    } else if (tag == "u" || tag == "/u") {
      underlined_ = tag == "u";
    } else if (name == "link" || tag == "/link") {
      // `/link` has no such attribute, so this clears the link.
      link_ = Attribute(tag, "link");
    } else if (const auto size = Number(Attribute(tag, "size").value_or(""), 10);
               tag == "/size" || (name == "size" && size)) {
      // Sizes don't nest: `/size` goes back to 0, not to the size before. Colours do, through
      // their stack.
      size_ = size.value_or(0);
    } else if (tag == "/color") {
      // A closing tag without an opening one is dropped from the text and changes nothing.
      if (!colors_.empty()) colors_.pop_back();
    } else if (name == "color" && ColorAttribute(tag)) {
      colors_.push_back(*ColorAttribute(tag));
    } else {
      return name == "sprite" && AddSprite(tag);
    }
    return true;
  }

  bool AddSprite(std::string_view tag) {
    // A sprite takes its colour only from its own tag, not from the colours around it, but it does
    // belong to the surrounding link.
    TextSpan span{.color = ColorAttribute(tag), .link = link_};
    span.spriteName = Attribute(tag, "name").value_or("");
    const auto index = Number(Attribute(tag, "sprite").value_or(Attribute(tag, "index").value_or("")), 10);
    if (index) span.spriteIndex = static_cast<int>(*index);
    if (!span.IsSprite()) return false;
    // Goes straight into the list, in its right place because `Apply` has flushed the text before
    // it.
    spans_.push_back(std::move(span));
    return true;
  }

  std::vector<TextSpan> spans_;
  std::string pending_;
  bool bold_ = false;
  bool underlined_ = false;
  float size_ = 0;
  std::vector<Color> colors_;
  std::optional<std::string> link_;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text) { return Parser().Parse(text); }

std::string EscapeRichText(std::string_view text) {
  std::string escaped;
  // `a<b` becomes `a<lt>b`. A `>` needs no escape, as it means something only after a `<`.
  for (const char byte : text) escaped += byte == '<' ? std::string_view("<lt>") : std::string_view(&byte, 1);
  return escaped;
}

std::string StripRichText(std::string_view text) {
  std::string plain;
  // Sprites add nothing, and `<br>` leaves a line break.
  for (const TextSpan& span : ParseRichText(text)) plain += span.text;
  return plain;
}

}  // namespace zedivi::inline engine

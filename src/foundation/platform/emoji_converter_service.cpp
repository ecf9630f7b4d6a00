#include "foundation/platform/emoji_converter_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace zedivi::inline foundation {
namespace {

constexpr char baseSpriteCode[] = "<sprite={0}>";
constexpr std::array emoji{":@", ":''(", ":(", ":'(", ":oO", ">_<", ":|", "(H)", ";)", ":D", ":)"};

}  // namespace

std::string EmojiConverterService::ConvertEmoji(std::string_view baseText) const {
  // One pass over what was typed, so that the brackets of an inserted tag never form part of a later emoticon.
  std::string text;
  while (!baseText.empty()) {
    const auto found = std::ranges::find_if(emoji, [&](const char* each) { return baseText.starts_with(each); });
    if (found == emoji.end()) {
      text += baseText.front();
      baseText.remove_prefix(1);
    } else {
      text += fmt::format(baseSpriteCode, found - emoji.begin() + 1);
      baseText.remove_prefix(std::string_view(*found).size());
    }
  }
  return text;
}

Result<std::string, ArgumentOutOfRangeException> EmojiConverterService::GetEmojiAtIndex(int index) const {
  using Answer = Result<std::string, ArgumentOutOfRangeException>;
  if (index < 0 || index >= std::ssize(emoji)) {
    return Answer::Err({"index", std::to_string(index), "Index emoji out of range"});
  }
  return Answer::Ok(emoji[index]);
}

void EmojiInstaller::InstallBindings(Container& container) {
  container.Bind<EmojiConverterService>().WithoutSelf().Lazy();
}

}  // namespace zedivi::inline foundation

#pragma once

#include <string>
#include <string_view>

#include "engine/di/container.h"
#include "foundation/result/result.h"

namespace zedivi::inline foundation {

class IEmojiConverterService {
 public:
  virtual ~IEmojiConverterService() = default;

  /// Turns emoticons such as ":)" into the sprite tags of rich text.
  virtual std::string ConvertEmoji(std::string_view baseText) const = 0;
  /// The emoticon at a zero-based index; its sprite's number is one more.
  virtual Result<std::string, ArgumentOutOfRangeException> GetEmojiAtIndex(int index) const = 0;
};

class EmojiConverterService final : public Implements<IEmojiConverterService> {
 public:
  std::string ConvertEmoji(std::string_view baseText) const override;
  Result<std::string, ArgumentOutOfRangeException> GetEmojiAtIndex(int index) const override;
};

struct EmojiInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::inline foundation

#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <boost/container_hash/hash.hpp>

namespace zedivi::inline engine {

/// A text in 16 bytes: up to 15 bytes in place, a longer one in a block of its own, of its length. For texts that are
/// kept by the thousand and are mostly short: a node's name, or a player's record's id, nickname and avatar's name.
/// It reads as a `std::string_view`, and as a `std::string` where a caller takes one.
class CompactText {
 public:
  static constexpr size_t kInPlace = 15;

  CompactText() noexcept { Reset(); }
  explicit CompactText(std::string_view text) { Reset(), Assign(text); }
  CompactText(const char* text) : CompactText(std::string_view(text)) {}
  explicit CompactText(const std::string& text) : CompactText(std::string_view(text)) {}
  CompactText(const CompactText& other) : CompactText(other.View()) {}
  CompactText(CompactText&& other) noexcept {
    std::memcpy(bytes_, other.bytes_, sizeof(bytes_));
    other.Reset();
  }
  ~CompactText() { Free(); }

  CompactText& operator=(const CompactText& other) {
    if (this != &other) Assign(other.View());
    return *this;
  }
  CompactText& operator=(CompactText&& other) noexcept {
    if (this != &other) {
      Free();
      std::memcpy(bytes_, other.bytes_, sizeof(bytes_));
      other.Reset();
    }
    return *this;
  }
  CompactText& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }
  CompactText& operator=(const char* text) { return *this = std::string_view(text); }
  CompactText& operator=(const std::string& text) { return *this = std::string_view(text); }

  std::string_view View() const noexcept { return {data(), size()}; }
  operator std::string_view() const noexcept { return View(); }
  operator std::string() const { return std::string(View()); }
  std::string str() const { return std::string(View()); }

  const char* data() const noexcept { return Outside() ? Pointer() : bytes_; }
  size_t size() const noexcept { return Outside() ? OutsideSize() : static_cast<unsigned char>(bytes_[kTag]); }
  bool empty() const noexcept { return size() == 0; }
  const char* begin() const noexcept { return data(); }
  const char* end() const noexcept { return data() + size(); }

  friend bool operator==(const CompactText& left, const CompactText& right) noexcept {
    return left.View() == right.View();
  }
  friend bool operator==(const CompactText& left, std::string_view right) noexcept { return left.View() == right; }
  friend bool operator==(const CompactText& left, const std::string& right) noexcept { return left.View() == right; }
  friend bool operator==(const CompactText& left, const char* right) noexcept {
    return left.View() == std::string_view(right);
  }
  friend auto operator<=>(const CompactText& left, const CompactText& right) noexcept {
    return left.View() <=> right.View();
  }
  friend auto operator<=>(const CompactText& left, std::string_view right) noexcept { return left.View() <=> right; }
  friend std::string operator+(const CompactText& left, std::string_view right) {
    return std::string(left.View()).append(right);
  }
  friend std::string operator+(std::string_view left, const CompactText& right) {
    return std::string(left).append(right.View());
  }
  friend std::ostream& operator<<(std::ostream& out, const CompactText& text) { return out << text.View(); }

 private:
  friend class OptionalText;

  /// The last byte is the length of a text in place, or `kOutsideTag` for one outside, whose pointer is at the start
  /// and its length after it. `kNoneTag` marks an `OptionalText` that holds none.
  static constexpr size_t kTag = 15;
  static constexpr unsigned char kOutsideTag = 0x80;
  static constexpr unsigned char kNoneTag = 0xff;

  bool Outside() const noexcept { return static_cast<unsigned char>(bytes_[kTag]) == kOutsideTag; }
  char* Pointer() const noexcept {
    char* pointer = nullptr;
    std::memcpy(&pointer, bytes_, sizeof(pointer));
    return pointer;
  }
  size_t OutsideSize() const noexcept {
    uint32_t size = 0;
    std::memcpy(&size, bytes_ + sizeof(char*), sizeof(size));
    return size;
  }
  void Reset() noexcept { std::memset(bytes_, 0, sizeof(bytes_)); }
  void Free() noexcept {
    if (Outside()) delete[] Pointer();
  }
  /// The text may be this one's own: the new one is made before the old one goes.
  void Assign(std::string_view text) {
    if (text.size() <= kInPlace) {
      char kept[kInPlace];
      if (!text.empty()) std::memcpy(kept, text.data(), text.size());
      Free();
      Reset();
      if (!text.empty()) std::memcpy(bytes_, kept, text.size());
      bytes_[kTag] = static_cast<char>(text.size());
      return;
    }
    if (text.size() > UINT32_MAX) throw std::length_error("A text of more than 4 GiB");
    char* made = new char[text.size()];
    std::memcpy(made, text.data(), text.size());
    Free();
    const auto size = static_cast<uint32_t>(text.size());
    std::memcpy(bytes_, &made, sizeof(made));
    std::memcpy(bytes_ + sizeof(char*), &size, sizeof(size));
    bytes_[kTag] = static_cast<char>(kOutsideTag);
  }

  alignas(char*) char bytes_[16];
};

static_assert(sizeof(CompactText) == 16);

/// A `CompactText` or none, in the same 16 bytes, where `std::optional` would add a flag and a hole after it: for a
/// record's text that may be missing, as distinct from empty. It reads as `std::optional<CompactText>` does.
class OptionalText {
 public:
  OptionalText() noexcept { MarkNone(); }
  OptionalText(std::nullopt_t) noexcept : OptionalText() {}
  OptionalText(std::string_view text) : text_(text) {}
  OptionalText(const char* text) : text_(text) {}
  OptionalText(const std::string& text) : text_(text) {}
  OptionalText(std::optional<std::string_view> text) : OptionalText() { *this = text; }
  OptionalText(const OptionalText& other) : OptionalText() { *this = other; }
  /// The text's bytes, with the tag that may say none, move as they are.
  OptionalText(OptionalText&& other) noexcept : text_(std::move(other.text_)) {}

  OptionalText& operator=(const OptionalText& other) {
    if (this == &other) return *this;
    if (other.has_value()) return *this = other.text_.View();
    reset();
    return *this;
  }
  OptionalText& operator=(OptionalText&& other) noexcept {
    text_ = std::move(other.text_);
    return *this;
  }

  OptionalText& operator=(std::nullopt_t) noexcept {
    reset();
    return *this;
  }
  OptionalText& operator=(std::string_view text) {
    text_ = text;
    return *this;
  }
  OptionalText& operator=(const char* text) { return *this = std::string_view(text); }
  OptionalText& operator=(const std::string& text) { return *this = std::string_view(text); }
  OptionalText& operator=(std::optional<std::string_view> text) {
    if (text) return *this = *text;
    reset();
    return *this;
  }

  bool has_value() const noexcept {
    return static_cast<unsigned char>(text_.bytes_[CompactText::kTag]) != CompactText::kNoneTag;
  }
  explicit operator bool() const noexcept { return has_value(); }
  /// Only when it holds a text.
  const CompactText& operator*() const noexcept { return text_; }
  const CompactText* operator->() const noexcept { return &text_; }
  const CompactText& value() const {
    if (!has_value()) throw std::bad_optional_access();
    return text_;
  }
  std::string value_or(std::string_view other) const { return std::string(has_value() ? text_.View() : other); }
  void reset() noexcept {
    text_ = CompactText();
    MarkNone();
  }

  friend bool operator==(const OptionalText& left, const OptionalText& right) noexcept {
    return left.has_value() == right.has_value() && (!left.has_value() || left.text_ == right.text_);
  }
  friend bool operator==(const OptionalText& left, std::string_view right) noexcept {
    return left.has_value() && left.text_ == right;
  }
  friend bool operator==(const OptionalText& left, const std::string& right) noexcept {
    return left == std::string_view(right);
  }
  friend bool operator==(const OptionalText& left, const char* right) noexcept {
    return left == std::string_view(right);
  }
  friend bool operator==(const OptionalText& left, std::nullopt_t) noexcept { return !left.has_value(); }

 private:
  /// An empty text in place with the tag that says none: nothing to free.
  void MarkNone() noexcept { text_.bytes_[CompactText::kTag] = static_cast<char>(CompactText::kNoneTag); }

  CompactText text_;
};

static_assert(sizeof(OptionalText) == 16);

/// Hashes and compares texts of every kind alike, so that a set of `CompactText` finds a `std::string_view`.
struct TextKey {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return boost::hash<std::string_view>()(text); }
  bool operator()(std::string_view left, std::string_view right) const { return left == right; }
};

}  // namespace zedivi::inline engine

template <>
struct fmt::formatter<zedivi::engine::CompactText> : fmt::formatter<std::string_view> {
  auto format(const zedivi::engine::CompactText& text, format_context& context) const {
    return fmt::formatter<std::string_view>::format(text.View(), context);
  }
};

#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <exception>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/codec/fields.h"

namespace zedivi::protocol {

class GameType;

using ByteSpan = std::span<const uint8_t>;

/// A frame or a field that cannot be read as the protocol demands.
class MessageParserException : public std::runtime_error {
 public:
  explicit MessageParserException(const std::string& message, std::exception_ptr inner = nullptr)
      : std::runtime_error(message), inner_(std::move(inner)) {}

  const std::exception_ptr& Inner() const { return inner_; }

 private:
  std::exception_ptr inner_;
};

/// A position in one payload. What lies past its end reads as zeros, up to a bound that keeps a few hostile bytes
/// from claiming a huge text or collection.
class ByteReader {
 public:
  static constexpr size_t kMaxMissingBytes = 16 * 1024;

  explicit ByteReader(ByteSpan bytes) : bytes_(bytes) {}

  /// The next `count` bytes, or as many of them as are left. Throws when too many have been missing.
  ByteSpan Take(size_t count) {
    if (count > bytes_.size()) count = TakeMissing(count);
    const ByteSpan taken = bytes_.first(count);
    bytes_ = bytes_.subspan(count);
    return taken;
  }

  /// The next number of `Unsigned`'s width, most significant byte first.
  template <std::unsigned_integral Unsigned>
  Unsigned ReadBigEndian() {
    if (bytes_.size() < sizeof(Unsigned)) return static_cast<Unsigned>(ReadPastEnd(sizeof(Unsigned)));
    Unsigned bits;
    std::memcpy(&bits, bytes_.data(), sizeof(Unsigned));
    bytes_ = bytes_.subspan(sizeof(Unsigned));
    if constexpr (sizeof(Unsigned) == 1 || std::endian::native == std::endian::big)
      return bits;
    else if constexpr (sizeof(Unsigned) == 2)
      return __builtin_bswap16(bits);
    else if constexpr (sizeof(Unsigned) == 4)
      return __builtin_bswap32(bits);
    else
      return __builtin_bswap64(bits);
  }

  /// Checks a length or a count from the wire against what could still be read.
  size_t Bounded(int32_t count) const {
    if (count < 0 || static_cast<size_t>(count) > bytes_.size() + zerosLeft_) ThrowOutOfBounds(count);
    return static_cast<size_t>(count);
  }

  size_t Remaining() const { return bytes_.size(); }

 private:
  /// Counts what a take of `count` bytes lacks as zeros read, and gives how many bytes are left.
  size_t TakeMissing(size_t count);
  /// A number whose last bytes are past the end.
  uint64_t ReadPastEnd(size_t width);
  [[noreturn]] static void ThrowOutOfBounds(int32_t count);

  ByteSpan bytes_;
  size_t zerosLeft_ = kMaxMissingBytes;
};

/// The big-endian encoding of every value of the protocol.
class ByteConverter {
 public:
  static Bytes StringToByte(std::string_view text);
  static Bytes EncodeString(std::string_view text);
  static Bytes IntToByte(int32_t value);
  static Bytes LongToByte(int64_t value);
  static Bytes DoubleToByte(double value);
  static Bytes EncodeBoolean(bool value);
  static Bytes StartCollection(int32_t count) { return IntToByte(count); }

  static Bytes ToByteArray(std::string_view text) { return StringToByte(text); }
  static Bytes ToByteArray(const char* text) { return StringToByte(text); }
  static Bytes ToByteArray(int32_t value) { return IntToByte(value); }
  static Bytes ToByteArray(int64_t value) { return LongToByte(value); }
  static Bytes ToByteArray(double value) { return DoubleToByte(value); }
  static Bytes ToByteArray(bool value) { return EncodeBoolean(value); }
  static Bytes ToByteArray(const GameType* type);
  static Bytes ToByteArray(const std::vector<std::string>& texts);

  /// Malformed UTF-8 becomes replacement characters, here and in every text that is read.
  static std::string ByteToString(ByteSpan bytes);
  static std::string DecodeString(ByteSpan bytes);
  static int32_t ByteToInt(ByteSpan bytes);
  static int64_t ByteToLong(ByteSpan bytes);
  static double ByteToDouble(ByteSpan bytes);
  static bool DecodeBoolean(ByteSpan bytes);

  static int32_t ToInt(ByteSpan bytes) { return ByteToInt(bytes); }
  static int64_t ToLong(ByteSpan bytes) { return ByteToLong(bytes); }
  static double ToDouble(ByteSpan bytes) { return ByteToDouble(bytes); }

  static uint8_t ReadByte(ByteReader& reader) { return reader.ReadBigEndian<uint8_t>(); }
  /// Only 1 is true.
  static bool ReadBoolean(ByteReader& reader) { return ReadByte(reader) == 1; }
  static int32_t ReadInt(ByteReader& reader) { return static_cast<int32_t>(reader.ReadBigEndian<uint32_t>()); }
  static int64_t ReadLong(ByteReader& reader) { return static_cast<int64_t>(reader.ReadBigEndian<uint64_t>()); }
  static double ReadDouble(ByteReader& reader) { return std::bit_cast<double>(reader.ReadBigEndian<uint64_t>()); }
  static std::string ReadString(ByteReader& reader);
  static std::string ReadRoomName(ByteReader& reader);
  static const GameType* ReadGameType(ByteReader& reader);
  static int32_t ReadCollectionHeader(ByteReader& reader);
  static Bytes ReadCollectionByte(ByteReader& reader);
  static std::vector<int32_t> ReadCollectionInt(ByteReader& reader) { return ReadCollection(reader, ReadInt); }
  static std::vector<int64_t> ReadCollectionLong(ByteReader& reader) { return ReadCollection(reader, ReadLong); }
  static std::vector<double> ReadCollectionDouble(ByteReader& reader) { return ReadCollection(reader, ReadDouble); }
  static std::vector<std::string> ReadCollectionString(ByteReader& reader) {
    return ReadCollection(reader, ReadString);
  }

  /// Grows with what is really read, not with the count that the payload claims.
  template <class Item>
  static std::vector<Item> ReadCollection(ByteReader& reader, Item (*read)(ByteReader&)) {
    std::vector<Item> items;
    for (int32_t left = ReadCollectionHeader(reader); left > 0; --left) items.push_back(read(reader));
    return items;
  }

  static void WriteByte(Bytes& bytes, int32_t value);
  static void WriteBoolean(Bytes& bytes, bool value);
  static void WriteInt(Bytes& bytes, int32_t value);
  static void WriteLong(Bytes& bytes, int64_t value);
  static void WriteDouble(Bytes& bytes, double value);
  static void WriteString(Bytes& bytes, std::string_view text);
  /// Throws `std::invalid_argument` for no game type.
  static void WriteGameType(Bytes& bytes, const GameType* type);
  static void WriteStartCollection(Bytes& bytes, size_t count);
  static void WriteCollectionString(Bytes& bytes, const std::vector<std::string>& texts);
  static void WriteCollectionByte(Bytes& bytes, ByteSpan values);

  /// The name without the white space around it. Throws unless that is 3 to 25 UTF-16 units with no control character.
  static std::string ParseRoomName(std::string_view raw);
  static bool ContainSpecialChar(std::string_view text);
};

}  // namespace zedivi::protocol

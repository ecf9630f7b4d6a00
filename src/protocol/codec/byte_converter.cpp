/*
 * Turns protocol values into big-endian bytes and back. Writers append to the caller's buffer, and
 * most one-shot encoders run a writer on a fresh buffer through Encoded; most one-shot decoders
 * run a reader over the given bytes through Decoded. Successive reads share one ByteReader that
 * moves forward, so fields must be read in the order they were written. Bytes missing at the end
 * read as zeros until the reader's allowance is spent, after which MessageParserException is
 * thrown.
 */
#include "protocol/codec/byte_converter.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

#include "engine/io/text.h"
#include "protocol/model/game_type.h"

namespace zedivi::protocol {
namespace {

// Both limits are inclusive and apply to the trimmed name.
constexpr size_t kMinRoomNameLength = 3;
constexpr size_t kMaxRoomNameLength = 25;

// Appends the most significant byte first: 258 in 32 bits becomes 0, 0, 1, 2. `shift` must be
// signed, since the loop ends when it drops below 0.
template <class Unsigned>
void WriteBits(Bytes& bytes, Unsigned bits) {
  for (int shift = 8 * (sizeof(Unsigned) - 1); shift >= 0; shift -= 8)
    bytes.push_back(static_cast<uint8_t>(bits >> shift));
}

template <class Write, class Value>
Bytes Encoded(Write write, const Value& value) {
  Bytes bytes;
  write(bytes, value);
  return bytes;
}

// Each call gets a new reader with a full allowance of zeros, so empty input decodes to 0, and
// bytes after the value are ignored.
template <class Value>
Value Decoded(Value (*read)(ByteReader&), ByteSpan bytes) {
  ByteReader reader(bytes);
  return read(reader);
}

}  // namespace

// Requires `count` to exceed what is left, or the subtraction would wrap. With 4 bytes left, a
// take of 10 uses up 6 zeros and returns 4. The allowance is checked before it is reduced, so it
// cannot wrap either.
size_t ByteReader::TakeMissing(size_t count) {
  const size_t missing = count - bytes_.size();
  if (missing > zerosLeft_) throw MessageParserException("The fields run too far past the end of the payload");
  zerosLeft_ -= missing;
  return bytes_.size();
}

// Missing bytes are the least significant ones: with 1, 2 left, a width of 4 gives 0x01020000, not
// 0x0102.
uint64_t ByteReader::ReadPastEnd(size_t width) {
  const ByteSpan bytes = Take(width);
  uint64_t bits = 0;
  for (size_t i = 0; i < width; ++i) bits = bits << 8 | (i < bytes.size() ? bytes[i] : 0);
  return bits;
}

// Defined here so that the header needs no formatting library.
void ByteReader::ThrowOutOfBounds(int32_t count) {
  throw MessageParserException(fmt::format("Length or count out of bounds: {}", count));
}

Bytes ByteConverter::StringToByte(std::string_view text) { return ToBytes(text); }
// Puts a four-byte length before the text: "ab" becomes 0, 0, 0, 2, 97, 98.
Bytes ByteConverter::EncodeString(std::string_view text) { return Encoded(WriteString, text); }
Bytes ByteConverter::IntToByte(int32_t value) { return Encoded(WriteInt, value); }
Bytes ByteConverter::LongToByte(int64_t value) { return Encoded(WriteLong, value); }
Bytes ByteConverter::DoubleToByte(double value) { return Encoded(WriteDouble, value); }
Bytes ByteConverter::EncodeBoolean(bool value) { return Encoded(WriteBoolean, value); }
Bytes ByteConverter::ToByteArray(const GameType* type) { return Encoded(WriteGameType, type); }
Bytes ByteConverter::ToByteArray(const std::vector<std::string>& texts) {
  return Encoded(WriteCollectionString, texts);
}

std::string ByteConverter::ByteToString(ByteSpan bytes) { return ToText(bytes); }
std::string ByteConverter::DecodeString(ByteSpan bytes) { return Decoded(ReadString, bytes); }
int32_t ByteConverter::ByteToInt(ByteSpan bytes) { return Decoded(ReadInt, bytes); }
int64_t ByteConverter::ByteToLong(ByteSpan bytes) { return Decoded(ReadLong, bytes); }
double ByteConverter::ByteToDouble(ByteSpan bytes) { return Decoded(ReadDouble, bytes); }
bool ByteConverter::DecodeBoolean(ByteSpan bytes) { return Decoded(ReadBoolean, bytes); }

// A length of 5 with 3 bytes left gives those 3 and two zero characters. The gap is counted from
// the bytes taken, not from the text, because replacement characters can change the text's size.
std::string ByteConverter::ReadString(ByteReader& reader) {
  const size_t length = reader.Bounded(ReadInt(reader));
  const ByteSpan bytes = reader.Take(length);
  std::string text = ByteToString(bytes);
  text.append(length - bytes.size(), '\0');
  return text;
}

std::string ByteConverter::ReadRoomName(ByteReader& reader) { return ParseRoomName(ReadString(reader)); }

const GameType* ByteConverter::ReadGameType(ByteReader& reader) {
  int32_t id = 0;
  // Reading the number fails only when the allowance of zeros is spent. The first exception is
  // kept as the inner one.
  try {
    id = ReadInt(reader);
  } catch (const MessageParserException&) {
    throw MessageParserException("Error while retrieving int field.", std::current_exception());
  }
  const GameType* type = GameType::FromId(id);
  // An unknown id throws, so callers never receive null.
  if (!type) throw MessageParserException(fmt::format("Cannot retrieve game type: {}", id));
  return type;
}

// The bound compares a count of items with a number of bytes, so it is a loose upper limit for
// items wider than one byte.
int32_t ByteConverter::ReadCollectionHeader(ByteReader& reader) {
  return static_cast<int32_t>(reader.Bounded(ReadInt(reader)));
}

Bytes ByteConverter::ReadCollectionByte(ByteReader& reader) {
  const size_t count = ReadCollectionHeader(reader);
  const ByteSpan bytes = reader.Take(count);
  Bytes values(bytes.begin(), bytes.end());
  // Fills up with zeros, so the result has the claimed count even when the payload ends early.
  values.resize(count);
  return values;
}

// Keeps the lowest eight bits: 300 is written as 44 and -1 as 255.
void ByteConverter::WriteByte(Bytes& bytes, int32_t value) { bytes.push_back(static_cast<uint8_t>(value)); }
void ByteConverter::WriteBoolean(Bytes& bytes, bool value) { WriteByte(bytes, value ? 1 : 0); }
void ByteConverter::WriteInt(Bytes& bytes, int32_t value) { WriteBits(bytes, static_cast<uint32_t>(value)); }
void ByteConverter::WriteLong(Bytes& bytes, int64_t value) { WriteBits(bytes, static_cast<uint64_t>(value)); }
void ByteConverter::WriteDouble(Bytes& bytes, double value) { WriteBits(bytes, std::bit_cast<uint64_t>(value)); }

void ByteConverter::WriteString(Bytes& bytes, std::string_view text) {
  // The length counts bytes, not characters: "é" in UTF-8 counts as 2.
  WriteInt(bytes, static_cast<int32_t>(text.size()));
  bytes.insert(bytes.end(), text.begin(), text.end());
}

void ByteConverter::WriteGameType(Bytes& bytes, const GameType* type) {
  // Checked before anything is appended, so a failed call leaves the buffer as it was.
  if (!type) throw std::invalid_argument("The game type to write is not set");
  WriteInt(bytes, type->Id);
}

void ByteConverter::WriteStartCollection(Bytes& bytes, size_t count) { WriteInt(bytes, static_cast<int32_t>(count)); }

void ByteConverter::WriteCollectionString(Bytes& bytes, const std::vector<std::string>& texts) {
  WriteStartCollection(bytes, texts.size());
  for (const std::string& text : texts) WriteString(bytes, text);
}

void ByteConverter::WriteCollectionByte(Bytes& bytes, ByteSpan values) {
  WriteStartCollection(bytes, values.size());
  bytes.insert(bytes.end(), values.begin(), values.end());
}

std::string ByteConverter::ParseRoomName(std::string_view raw) {
  // Trimming comes first, so " ab " counts as 2 units and is refused, while a tab at either end
  // does no harm.
  std::string name = Trim(raw);
  const size_t length = Utf16Length(name);
  if (length < kMinRoomNameLength || length > kMaxRoomNameLength || ContainSpecialChar(name)) {
    throw MessageParserException(fmt::format("Error while parsing room name: {}", name));
  }
  return name;
}

bool ByteConverter::ContainSpecialChar(std::string_view text) {
  // The byte must be unsigned: parts of multi-byte UTF-8 characters are 128 or more, and as
  // negative values they would pass for control characters.
  return std::ranges::any_of(text, [](unsigned char byte) { return byte < 32 || byte == 127; });
}

}  // namespace zedivi::protocol

/*
 * Turns a list of byte chunks into one MS-NRBF object and back. Both directions build the fixed
 * parts with Writer, so the reader compares them byte for byte with what the writer would produce
 * and parses only the numbers and the chunks. The writer puts out the list, its array of
 * references, then one byte array for each chunk; the reader gathers references and arrays by id
 * and joins them at the end. Input that is too short or differs throws std::out_of_range, which
 * ReadRecording turns into an empty result.
 */
#include "net/recording_file.h"

#include <map>
#include <stdexcept>
#include <string_view>

namespace zedivi::net {
namespace {

using protocol::Bytes;
using protocol::ByteSpan;

enum Record : uint8_t {
  kHeader = 0,
  kSystemClass = 4,
  kArray = 7,
  kReference = 9,
  kNull = 10,
  kEnd = 11,
  kFewNulls = 13,
  kManyNulls = 14,
  kPrimitiveArray = 15,
};
enum MemberType : uint8_t { kPrimitiveMember = 0, kSystemClassMember = 3, kPrimitiveArrayMember = 7 };
enum Primitive : uint8_t { kByte = 2, kInt32 = 8 };

constexpr uint8_t kJagged = 1;
constexpr int32_t kListId = 1;
constexpr int32_t kItemsId = 2;
// Ids are unique within the file: the chunks count up from 3, so of three chunks the last is
// object 5.
constexpr int32_t kFirstChunkId = 3;
constexpr std::string_view kListType =
    "System.Collections.Generic.List`1[[System.Byte[], mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

struct Writer {
  Writer& Byte(uint8_t value) {
    bytes.push_back(value);
    return *this;
  }
  Writer& Int(int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<uint8_t>(value >> shift));
    return *this;
  }
  Writer& Text(std::string_view text) {
    size_t length = text.size();
    // The length goes first, seven bits a byte, low bits first, with the top bit set while more
    // follow: 300 becomes 172 and 2.
    for (; length > 127; length >>= 7) Byte(static_cast<uint8_t>(length | 128));
    Byte(static_cast<uint8_t>(length));
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
  }
  Bytes bytes;
};

struct Reader {
  ByteSpan Take(size_t count) {
    if (count > rest.size()) throw std::out_of_range("cut short");
    return std::exchange(rest, rest.subspan(count)).first(count);
  }
  uint8_t Byte() { return Take(1)[0]; }
  uint32_t Int() {
    const ByteSpan bytes = Take(4);
    // The top byte is widened first so that the shift cannot reach an int's sign bit. A negative
    // stored length comes out huge, and Take refuses it.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t{bytes[3]} << 24;
  }
  void Expect(const Writer& expected) {
    if (!std::ranges::equal(Take(expected.bytes.size()), expected.bytes)) throw std::out_of_range("another shape");
  }
  ByteSpan rest;
};

/// Everything before the list's size.
Writer ListStart() {
  Writer out;
  out.Byte(kHeader).Int(kListId).Int(-1).Int(1).Int(0);
  out.Byte(kSystemClass).Int(kListId).Text(kListType).Int(3).Text("_items").Text("_size").Text("_version");
  out.Byte(kSystemClassMember).Byte(kPrimitiveMember).Byte(kPrimitiveMember);
  out.Text("System.Byte[][]").Byte(kInt32).Byte(kInt32).Byte(kReference).Int(kItemsId);
  return out;
}

}  // namespace

Bytes WriteRecording(const std::vector<Bytes>& chunks) {
  const auto count = static_cast<int32_t>(chunks.size());
  Writer out = ListStart();
  out.Int(count).Int(count);
  out.Byte(kArray).Int(kItemsId).Byte(kJagged).Int(1).Int(count).Byte(kPrimitiveArrayMember).Byte(kByte);
  for (int32_t i = 0; i < count; ++i) out.Byte(kReference).Int(kFirstChunkId + i);
  for (int32_t i = 0; i < count; ++i) {
    out.Byte(kPrimitiveArray).Int(kFirstChunkId + i).Int(static_cast<int32_t>(chunks[i].size())).Byte(kByte);
    out.bytes.insert(out.bytes.end(), chunks[i].begin(), chunks[i].end());
  }
  return out.Byte(kEnd).bytes;
}

std::optional<std::vector<Bytes>> ReadRecording(ByteSpan file) try {
  Reader in{file};
  in.Expect(ListStart());
  const uint32_t count = in.Int();
  in.Int();
  in.Expect(Writer().Byte(kArray).Int(kItemsId).Byte(kJagged).Int(1));
  // The array's capacity may exceed the list's size, so it is not compared with count; the surplus
  // shows up as null records.
  in.Int();
  in.Expect(Writer().Byte(kPrimitiveArrayMember).Byte(kByte));

  std::vector<uint32_t> order;
  std::map<uint32_t, ByteSpan> arrays;
  for (uint8_t record = in.Byte(); record != kEnd; record = in.Byte()) {
    if (record == kReference) {
      order.push_back(in.Int());
    } else if (record == kPrimitiveArray) {
      const uint32_t id = in.Int();
      const uint32_t length = in.Int();
      in.Expect(Writer().Byte(kByte));
      arrays[id] = in.Take(length);
    } else if (record == kFewNulls || record == kManyNulls) {
      // The list's spare capacity.
      in.Take(record == kFewNulls ? 1 : 4);
    } else if (record != kNull) {
      return std::nullopt;
    }
  }
  // A repeated array id overwrites its map entry and so leaves too few arrays.
  if (order.size() != count || arrays.size() != count) return std::nullopt;

  std::vector<Bytes> chunks;
  for (const uint32_t id : order) {
    const ByteSpan chunk = arrays.at(id);
    chunks.emplace_back(chunk.begin(), chunk.end());
    // Each array serves one reference: a second one to the same id makes at throw, and the file is
    // refused.
    arrays.erase(id);
  }
  return chunks;
} catch (const std::out_of_range&) {
  return std::nullopt;
}

}  // namespace zedivi::net

/*
 * Checks the wire format from single values up to frames cut out of a byte stream. Expected bytes
 * are written in hex and converted by the wire helper, so an encoder is not judged by its matching
 * decoder. In the stream test, chunks pass through PolicyServerDecoder, which yields nothing until
 * the policy has ended, and then into FrameCutter, which holds partial input until a frame is
 * whole.
 */
#include <gmock/gmock.h>

#include "engine/io/text.h"
#include "protocol/codec/frame.h"
#include "protocol/model/game_type.h"
#include "wire/wire.h"

namespace zedivi::protocol {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::ThrowsMessage;
using wire::FromHex;
using Codec = ByteConverter;

// The value type follows from the reading function passed in. The bytes have a name of their own
// so that they outlive the reader.
template <class Value>
Value Read(Value (*read)(ByteReader&), std::string_view hex) {
  const Bytes bytes = FromHex(hex);
  ByteReader reader(bytes);
  return read(reader);
}

TEST(ByteConverter, EncodesAndDecodesBigEndian) {
  EXPECT_EQ(Codec::EncodeString(""), FromHex("00000000"));
  // The length counts UTF-8 bytes, not characters, so one é gives 2. ToByteArray on a string
  // leaves the length out.
  EXPECT_EQ(Codec::EncodeString("é"), FromHex("00000002 C3A9"));
  EXPECT_EQ(Codec::ToByteArray("é"), FromHex("C3A9"));
  EXPECT_EQ(Codec::ToByteArray(-2), FromHex("FFFFFFFE"));
  EXPECT_EQ(Codec::ToByteArray(int64_t{258}), FromHex("0000000000000102"));
  EXPECT_EQ(Codec::ToByteArray(-1.5), FromHex("BFF8000000000000"));
  EXPECT_EQ(Codec::ToByteArray(true), FromHex("01"));
  EXPECT_EQ(Codec::ToByteArray(GameType::ZediviClassic), FromHex("0F280001"));
  // The count of items comes first, then each string with its own length, even an empty one.
  EXPECT_EQ(Codec::ToByteArray(std::vector{"a"s, ""s}), FromHex("00000002 00000001 61 00000000"));

  // The extra 77 here, like the 21 after the string below, shows that bytes beyond the value are
  // ignored.
  EXPECT_EQ(Codec::ToInt(FromHex("FFFFFFFE 77")), -2);
  EXPECT_EQ(Codec::ToLong(FromHex("8000000000000000")), INT64_MIN);
  EXPECT_EQ(Codec::ToDouble(FromHex("BFF8000000000000")), -1.5);
  EXPECT_EQ(Codec::DecodeString(FromHex("00000002 C3A9 21")), "é");
  // Not every nonzero byte is true: 02 reads as false.
  EXPECT_FALSE(Codec::DecodeBoolean(FromHex("02")));
  EXPECT_THAT(Read(Codec::ReadCollectionDouble, "00000001 BFF8000000000000"), ElementsAre(-1.5));
}

TEST(ByteConverter, MissingBytesAreZerosAndMalformedOnesAreReplaced) {
  EXPECT_EQ(Read(Codec::ReadInt, "ABCD"), Tag(0xABCD0000));
  // Three bytes are announced and one arrives, so the text is padded to three. The sv suffix keeps
  // those zeros in the expected value.
  EXPECT_EQ(Read(Codec::ReadString, "00000003 41"), "A\0\0"sv);
  EXPECT_THAT(Read(Codec::ReadCollectionByte, "00000002 25"), ElementsAre(0x25, 0));
  // FF cannot occur in UTF-8 and becomes U+FFFD. Reading still advances by the announced length,
  // so the next string is found intact.
  EXPECT_THAT(Read(Codec::ReadCollectionString, "00000002 00000002 41FF 00000001 42"), ElementsAre("A\uFFFD", "B"));
}

TEST(ByteConverter, RoomNames) {
  EXPECT_EQ(Read(Codec::ReadRoomName, "00000005 20 616263 09"), "abc");
  // Names hold 3 to 25 UTF-16 units after trimming. The emoji counts as two, so with one letter it
  // makes 3 and passes, while with 24 letters it makes 26 and fails.
  for (const std::string& name : {std::string(25, 'a'), "été"s, "a😀"s}) EXPECT_EQ(Codec::ParseRoomName(name), name);
  for (const std::string& name : {""s, "éé"s, std::string(26, 'a'), std::string(24, 'a') + "😀", "a\tb"s, "ab\x7F"s}) {
    EXPECT_THROW(Codec::ParseRoomName(name), MessageParserException) << name;
  }
  // Trimming comes before the length check: five characters shrink to two, and the message quotes
  // the trimmed name.
  EXPECT_THAT([] { Codec::ParseRoomName("  ab "); },
              ThrowsMessage<MessageParserException>("Error while parsing room name: ab"));
}

TEST(GameType, IsFoundByItsWireId) {
  EXPECT_EQ(Read(Codec::ReadGameType, "0F280002"), GameType::ZediviCoinche);
  EXPECT_THAT([] { Read(Codec::ReadGameType, "0F280003"); },
              ThrowsMessage<MessageParserException>("Cannot retrieve game type: 254279683"));

  GameType::Register(1, 2, "Former");
  // An id keeps 16 bits for each half, so 0x70002 is cut to 2 and lands on the id of the type
  // registered before it. The later registration wins, and VariantId still holds the uncut number.
  const GameType* wide = GameType::Register(1, 0x70002, "Wide");
  EXPECT_EQ(GameType::FromId(0x00010002), wide);
  EXPECT_EQ(wide->VariantId, 0x70002);
}

TEST(Connection, FramesComeOutWholeHoweverTheBytesAreSplit) {
  Bytes stream = ToBytes("<cross-domain-policy/>\0"sv);
  // A frame is a payload length, a tag and an eight-byte channel, followed by the payload. The
  // second one has length 0, tag FFFFFFFE, which is -2, and channel 0x100000000, which is
  // 4294967296.
  std::ranges::copy(FromHex("00000002 00000001 0000000000000007 AABB  00000000 FFFFFFFE 0000000100000000"
                            "00000001 00000003 0000000000000000 00"),
                    std::back_inserter(stream));
  // At size 1 the stream is cut between all of its bytes, and at the full size the policy and all
  // three frames arrive at once.
  for (size_t size = 1; size <= stream.size(); ++size) {
    PolicyServerDecoder policy;
    FrameCutter cutter;
    std::vector<std::string> frames;
    for (size_t at = 0; at < stream.size(); at += size) {
      const auto passed = policy.Decode(ByteSpan(stream).subspan(at, std::min(size, stream.size() - at)));
      if (passed) cutter.Append(*passed);
      // One chunk can complete several frames, so the cutter is emptied after each.
      while (const auto frame = cutter.Next()) {
        frames.push_back(fmt::format("{} {} {:02X}", frame->tagId, frame->channel, fmt::join(frame->payload, "")));
      }
    }
    EXPECT_THAT(frames, ElementsAre("1 7 AABB", "-2 4294967296 ", "3 0 00")) << "in chunks of " << size;
  }
}

TEST(Connection, WhatPrecedesThePolicyIsDropped) {
  PolicyServerDecoder policy;
  for (const auto chunk : {"noise\0more"sv, "x<cro\0"sv, "<c"sv, "at\0"sv, "<cr"sv, "<cro"sv}) {
    EXPECT_FALSE(policy.Decode(AsBytes(chunk))) << chunk;
  }
  const auto rest = policy.Decode(AsBytes("ss/>\0"sv));
  ASSERT_TRUE(rest);
  // Present but empty means that the policy is over and nothing followed it, whereas no value
  // means still waiting.
  EXPECT_TRUE(rest->empty());
  // From here on bytes pass untouched, even ones that look like the start of a policy.
  EXPECT_EQ(policy.Decode(AsBytes("<cro\0"sv))->size(), 5u);
}

TEST(Connection, ALengthOutOfBoundsFailsAtItsHeaderAfterTheFramesBeforeIt) {
  // The first two are negative as signed 32-bit numbers. The last is 1048577, one more than
  // 1048576.
  for (const char* length : {"FFFFFFFF", "80000000", "7FFFFFFF", "00100001"}) {
    FrameCutter cutter;
    // The empty frame in front must still come out. No payload follows the second header, so its
    // length alone has to cause the exception.
    cutter.Append(FromHex(fmt::format("00000000 00000001 0000000000000000 {} 00000002 0000000000000000", length)));
    EXPECT_TRUE(cutter.Next());
    EXPECT_THROW(cutter.Next(), MessageParserException) << length;
  }
}

}  // namespace
}  // namespace zedivi::protocol

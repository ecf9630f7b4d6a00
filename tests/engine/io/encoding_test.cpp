/*
 * Checks digests and ciphers against known answers, codecs by round trips, and then each decoder
 * on damaged input. Malformed Base64 and gzip give a false result, while AES misuse throws
 * std::invalid_argument. Only the GUID test needs the engine fixture, for its restart.
 */
#include "engine/io/encoding.h"

#include <gmock/gmock.h>

#include "engine/io/text.h"
#include "support/engine_test.h"

namespace zedivi {
namespace {

TEST(Encoding, MatchesPublishedValues) {
  EXPECT_EQ(ToHex(Md5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_THAT(ToHex(Sha256(AsBytes("abc"))), testing::StartsWith("ba7816bf8f01cfea414140de5dae2223"));
  EXPECT_EQ(Crc32(AsBytes("123456789")), 0xCBF43926);

  const auto key = *FromHex("2b7e151628aed2a6abf7158809cf4f3c");
  const auto iv = *FromHex("000102030405060708090a0b0c0d0e0f");
  const auto plain = *FromHex("6bc1bee22e409f96e93d7e117393172a");
  auto cipher = AesCbcEncrypt(plain, key, iv);
  EXPECT_THAT(ToHex(cipher), testing::StartsWith("7649abac8119b246cee98e9b12e9197d"));
  EXPECT_EQ(AesCbcDecrypt(cipher, key, iv), plain);
  // Padding fills a second block, so cutting to 16 bytes leaves a last byte of 0x2a (42), more
  // than any padding length of 1 to 16.
  cipher.resize(16);
  EXPECT_THROW(AesCbcDecrypt(cipher, key, iv), std::invalid_argument);
  EXPECT_THROW(AesCbcEncrypt(plain, AsBytes("short"), iv), std::invalid_argument);
}

TEST(Encoding, Base64IsPaddedAndStrict) {
  for (const auto& [plain, encoded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
    EXPECT_EQ(ToBase64(AsBytes(plain)), encoded);
    EXPECT_EQ(FromBase64(encoded), ToBytes(plain));
  }
  // In turn: padding missing, six bits being less than a byte, data after padding, a foreign
  // character, padding alone.
  for (const char* bad : {"Zg", "Z===", "Zg==Zg==", "Z!==", "===="}) EXPECT_FALSE(FromBase64(bad)) << bad;
}

using GuidTest = EngineTest;

TEST_F(GuidTest, IsWellFormedAndNewAfterARestart) {
  const std::string first = NewGuid();
  EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  Restart();
  EXPECT_NE(NewGuid(), first);
}

TEST(Encoding, GunzipRefusesDamageAndBombs) {
  const std::vector<uint8_t> plain(100000, 'a');
  const std::vector<uint8_t> packed = Gzip(plain);
  EXPECT_EQ(Gunzip(packed), plain);
  // The limit is one byte short of the 100000 unpacked.
  EXPECT_FALSE(Gunzip(packed, plain.size() - 1));
  EXPECT_FALSE(Gunzip(std::span(packed).first(packed.size() - 1)));
  EXPECT_FALSE(Gunzip(plain));
}

}  // namespace
}  // namespace zedivi

#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Encodings, digests and ciphers. `AsBytes` and `ToText` (text.h) go between texts and bytes. Base64, the digests and
// the ciphers throw `std::runtime_error` when the encryption library cannot be opened.

namespace zedivi::inline engine {

/// Lower-case digits.
std::string ToHex(std::span<const uint8_t> bytes);
std::optional<std::vector<uint8_t>> FromHex(std::string_view text);

std::string ToBase64(std::span<const uint8_t> bytes);
/// White space is skipped; nothing when the rest is not padded Base64.
std::optional<std::vector<uint8_t>> FromBase64(std::string_view text);

std::vector<uint8_t> Gzip(std::span<const uint8_t> bytes);
/// Nothing when the data is damaged, cut short, or larger than `maxSize` once unpacked.
std::optional<std::vector<uint8_t>> Gunzip(std::span<const uint8_t> bytes, size_t maxSize = 64 << 20);

uint32_t Crc32(std::span<const uint8_t> bytes);
std::vector<uint8_t> Md5(std::span<const uint8_t> bytes);
std::vector<uint8_t> Sha256(std::span<const uint8_t> bytes);

/// An MD5 hasher, which opens the encryption library at its first digest rather than when it is made.
class Md5Hasher {
 public:
  std::vector<uint8_t> ComputeHash(std::span<const uint8_t> bytes);

 private:
  std::once_flag opened_;
  /// The library's digest, once opened.
  const void* kind_ = nullptr;
};

/// A random identifier, as "xxxxxxxx-xxxx-4xxx-xxxx-xxxxxxxxxxxx", from the application's random source: not a secret.
std::string NewGuid();

/// AES in CBC mode with PKCS#7 padding. Both throw `std::invalid_argument` unless the key has 16, 24 or 32 bytes and
/// the vector 16; decrypting also throws when the padding is wrong.
std::vector<uint8_t> AesCbcEncrypt(std::span<const uint8_t> plain, std::span<const uint8_t> key,
                                   std::span<const uint8_t> iv);
std::vector<uint8_t> AesCbcDecrypt(std::span<const uint8_t> cipher, std::span<const uint8_t> key,
                                   std::span<const uint8_t> iv);

}  // namespace zedivi::inline engine

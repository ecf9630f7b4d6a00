/*
 * Turns bytes into text forms and back, packs and unpacks them, and computes checksums, digests
 * and ciphers. What needs the encryption library calls `NeedOpenSsl` before its first EVP call, so
 * a missing library surfaces as an exception; hexadecimal, gzip and CRC work without it. Both
 * directions of AES share `AesCbc`, and the digests end in `DigestOf`. The decoders of text and
 * gzip answer malformed input with nothing rather than a throw.
 */
#include "engine/io/encoding.h"

#include "engine/io/openssl_library.h"

#define ZLIB_CONST
#include <zlib.h>

#include <charconv>
#include <memory>
#include <stdexcept>

#include "engine/core/random.h"
#include "engine/core/subscription.h"
#include "engine/io/text.h"

namespace zedivi::inline engine {
namespace {

// Adding 16 to the window bits makes zlib write and expect a gzip header and trailer instead of
// its own.
constexpr int kGzipWindow = 16 + MAX_WBITS;
// The size of the initialisation vector, and the most that padding can add.
constexpr size_t kAesBlock = 16;

/// Throws when the library is missing, as a digest that failed in it does.
void NeedOpenSsl() {
  if (!OpenSsl()) throw std::runtime_error(kOpenSslMissing);
}

/// Once the library is open.
std::vector<uint8_t> DigestOf(std::span<const uint8_t> bytes, const EVP_MD* kind) {
  std::vector<uint8_t> digest(EVP_MD_get_size(kind));
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, kind, nullptr)) {
    throw std::runtime_error("The digest is not available");
  }
  return digest;
}

// The algorithm comes as a function, so that it is called only once the library is known to be
// open.
std::vector<uint8_t> Digest(std::span<const uint8_t> bytes, const auto& kindOf) {
  NeedOpenSsl();
  return DigestOf(bytes, kindOf());
}

std::vector<uint8_t> AesCbc(std::span<const uint8_t> input, std::span<const uint8_t> key, std::span<const uint8_t> iv,
                            bool encrypt) {
  NeedOpenSsl();
  const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_cbc()
                             : key.size() == 24 ? EVP_aes_192_cbc()
                             : key.size() == 32 ? EVP_aes_256_cbc()
                                                : nullptr;
  if (!cipher) throw std::invalid_argument("An AES key has 16, 24 or 32 bytes");
  if (iv.size() != kAesBlock) throw std::invalid_argument("An AES initialisation vector has 16 bytes");
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes of plain text get a buffer
  // of 36 and become 32, 16 from the update and 16 from the final call.
  std::vector<uint8_t> output(input.size() + kAesBlock);
  int body = 0;
  int tail = 0;
  if (!context || !EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), encrypt) ||
      !EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), output.data() + body, &tail)) {
    // OpenSSL queues its errors per thread; entries left behind could be taken for the failure of
    // a later call on this thread.
    ERR_clear_error();
    throw std::invalid_argument("The padding of the encrypted data is wrong");
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string ToHex(std::span<const uint8_t> bytes) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const uint8_t byte : bytes) text.append({kDigits[byte >> 4], kDigits[byte & 15]});
  return text;
}

std::optional<std::vector<uint8_t>> FromHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::vector<uint8_t> bytes(text.size() / 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char* digits = text.data() + 2 * i;
    // Both characters must be consumed: "1g" stops after one and "0x" after its zero, so both are
    // refused. Either case of letter is accepted.
    if (std::from_chars(digits, digits + 2, bytes[i], 16).ptr != digits + 2) return std::nullopt;
  }
  return bytes;
}

std::string ToBase64(std::span<const uint8_t> bytes) {
  NeedOpenSsl();
  // Four characters for every three bytes begun, and one for the terminating zero that the encoder
  // writes: 4 bytes need 8 + 1. The returned length leaves that zero out, so the resize drops it.
  std::vector<uint8_t> text((bytes.size() + 2) / 3 * 4 + 1);
  text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
  return std::string(AsChars(text));
}

std::optional<std::vector<uint8_t>> FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
  const size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=');
  // An '=' may stand only in the final padding: "QQ==" passes, while "Q=Q=" has one at 1, before
  // 3, and is refused.
  if (digits.size() % 4 != 0 || digits.find('=') < digits.size() - padding) return std::nullopt;
  std::vector<uint8_t> bytes(digits.size() / 4 * 3);
  NeedOpenSsl();
  const int size = EVP_DecodeBlock(bytes.data(), AsBytes(digits).data(), static_cast<int>(digits.size()));
  if (size != static_cast<int>(bytes.size())) return std::nullopt;
  // The decoder counts padding as zero bytes: "QQ==" decodes to 3 bytes, of which 1 is real.
  bytes.resize(size - padding);
  return bytes;
}

std::vector<uint8_t> Gzip(std::span<const uint8_t> bytes) {
  z_stream stream{.next_in = bytes.data(), .avail_in = static_cast<uInt>(bytes.size())};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  const Subscription end([&] { deflateEnd(&stream); });
  // The bound is the worst case for this stream's settings, so it is asked after the
  // initialisation, and a single finishing call has room for everything.
  std::vector<uint8_t> packed(deflateBound(&stream, bytes.size()));
  stream.next_out = packed.data();
  stream.avail_out = static_cast<uInt>(packed.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("Compression failed");
  packed.resize(stream.total_out);
  return packed;
}

std::optional<std::vector<uint8_t>> Gunzip(std::span<const uint8_t> bytes, size_t maxSize) {
  z_stream stream{.next_in = bytes.data(), .avail_in = static_cast<uInt>(bytes.size())};
  if (inflateInit2(&stream, kGzipWindow) != Z_OK) throw std::bad_alloc();
  const Subscription end([&] { inflateEnd(&stream); });
  std::vector<uint8_t> plain;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    uint8_t block[16384];
    stream.next_out = block;
    stream.avail_out = sizeof block;
    status = inflate(&stream, Z_NO_FLUSH);
    // Input that is cut short ends here too: with nothing left to read, zlib reports a buffer
    // error instead of looping. The size is checked before the block is kept, so `plain` never
    // exceeds `maxSize`.
    if ((status != Z_OK && status != Z_STREAM_END) || stream.total_out > maxSize) return std::nullopt;
    plain.insert(plain.end(), block, stream.next_out);
  }
  return plain;
}

uint32_t Crc32(std::span<const uint8_t> bytes) { return static_cast<uint32_t>(crc32_z(0, bytes.data(), bytes.size())); }

std::vector<uint8_t> Md5(std::span<const uint8_t> bytes) { return Digest(bytes, EVP_md5); }

std::vector<uint8_t> Sha256(std::span<const uint8_t> bytes) { return Digest(bytes, EVP_sha256); }

std::vector<uint8_t> Md5Hasher::ComputeHash(std::span<const uint8_t> bytes) {
  NeedOpenSsl();
  // The check above stays outside the once-flag, so a call that throws there leaves the next one
  // free to try again.
  std::call_once(opened_, [this] { kind_ = EVP_md5(); });
  return DigestOf(bytes, static_cast<const EVP_MD*>(kind_));
}

std::string NewGuid() {
  uint8_t bytes[16];
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(RandomBits());
  // The high half of byte 6 is the version, 4, and the top two bits of byte 8 are the variant, so
  // the fourth group starts with 8, 9, a or b.
  bytes[6] = 0x40 | (bytes[6] & 0x0F);
  bytes[8] = 0x80 | (bytes[8] & 0x3F);
  std::string text = ToHex(bytes);
  // Each position counts the dashes already inserted, so the order must stay ascending.
  for (const size_t dash : {8, 13, 18, 23}) text.insert(dash, 1, '-');
  return text;
}

std::vector<uint8_t> AesCbcEncrypt(std::span<const uint8_t> plain, std::span<const uint8_t> key,
                                   std::span<const uint8_t> iv) {
  return AesCbc(plain, key, iv, true);
}

std::vector<uint8_t> AesCbcDecrypt(std::span<const uint8_t> cipher, std::span<const uint8_t> key,
                                   std::span<const uint8_t> iv) {
  return AesCbc(cipher, key, iv, false);
}

}  // namespace zedivi::inline engine

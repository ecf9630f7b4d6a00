/*
 * Carries out the file operations and turns what they throw into results, encrypting or decrypting
 * the text on the way when asked. The header's templates convert records and reach the disk
 * through `ReadText` and `WriteText`. A file has to be read with the key, vector and encryption
 * flag that it was written with.
 */
#include "foundation/io/io_service.h"

#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/io/text.h"

namespace zedivi::inline foundation {

// A missing file obeys its own flag alone: with `fileNotFound` false and `others` true, an absent
// file stays silent while any other error is logged.
bool IIoService::LogRule::operator()(const Exception& error) const {
  const auto* fileError = error.As<FileError>();
  return fileError && fileError->IsFileNotFound() ? fileNotFound : others;
}

std::string IoService::EncryptString(std::string_view textToEncrypt, std::string_view encryptionKey,
                                     std::string_view strIv) {
  return ToBase64(AesCbcEncrypt(AsBytes(textToEncrypt), AsBytes(encryptionKey), AsBytes(strIv)));
}

std::string IoService::DecryptString(std::string_view textToDecrypt, std::string_view encryptionKey,
                                     std::string_view strIv) {
  const auto cipher = FromBase64(textToDecrypt);
  // Within `ReadText` this becomes an error result, but it reaches whoever calls this static
  // method directly.
  if (!cipher) throw std::invalid_argument("The encrypted text is not Base64");
  return ToText(AesCbcDecrypt(*cipher, AsBytes(encryptionKey), AsBytes(strIv)));
}

Result<void> IoService::SafeDeleteFile(const Path& path) {
  return Attempt([&] { RemoveFile(path); });
}

Result<void> IoService::SafeCopyFileIfPresent(const Path& fromPath, const Path& destinationPath,
                                              bool logFileNotFoundException, bool logException, bool overWrite) {
  const auto copied = Attempt([&] { CopyFile(fromPath, destinationPath, overWrite); });
  return copied.LogIfExceptionAndCondition(LogRule{logFileNotFoundException, logException});
}

Result<std::string> IoService::ReadText(const Path& path, bool useEncryption) {
  return Attempt([&] {
    const std::string text = ReadTextFile(path);
    return useEncryption ? DecryptString(text, encryptionKey_, vector_) : text;
  });
}

Result<void> IoService::WriteText(const Path& path, const std::string& text, bool useEncryption) {
  return Attempt([&] { WriteTextFile(path, useEncryption ? EncryptString(text, encryptionKey_, vector_) : text); });
}

}  // namespace zedivi::inline foundation

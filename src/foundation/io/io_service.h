#pragma once

#include <filesystem>
#include <string>
#include <type_traits>

#include "foundation/result/result.h"

namespace zedivi::inline foundation {

/// File operations that never throw: a failure is an error result, or the default value.
/// A deserialiser takes the file's text and gives a record, a serialiser does the reverse, and both may throw.
class IIoService {
  template <class Deserialize>
  using Record = std::remove_cvref_t<std::invoke_result_t<Deserialize, const std::string&>>;

 public:
  using Path = std::filesystem::path;

  virtual ~IIoService() = default;

  /// A file that was not there counts as deleted.
  virtual Result<void> SafeDeleteFile(const Path& path) = 0;
  virtual Result<void> SafeCopyFileIfPresent(const Path& fromPath, const Path& destinationPath,
                                             bool logFileNotFoundException, bool logException, bool overWrite) = 0;

  template <class Deserialize>
  Result<Record<Deserialize>> SafeReadFileAndConvert(const Path& path, Deserialize deserializeFunc,
                                                     bool useEncryption) {
    return ReadText(path, useEncryption).MapSafe(deserializeFunc);
  }

  template <class Deserialize, class Default>
  Record<Deserialize> SafeReadFileAndConvertIfPresentOrDefault(const Path& path, Deserialize deserializeFunc,
                                                               Default defaultValueFunc, bool useEncryption,
                                                               bool logFileNotFoundException, bool logException) {
    return SafeReadFileAndConvert(path, deserializeFunc, useEncryption)
        .LogIfExceptionAndCondition(LogRule{logFileNotFoundException, logException})
        .OrLazy(defaultValueFunc);
  }

  /// Falls back on a file of an older layout, which it can rewrite in the new one and then delete.
  template <class Deserialize, class DeserializeOld, class Convert, class Serialize, class Default>
  Record<Deserialize> SafeReadFileAndConvertIfPresentOrTryOldPathOrDefault(
      const Path& path, const Path& oldPath, Deserialize deserializeFunc, DeserializeOld deserializeOldFunc,
      Convert convertOldToNewFunc, Serialize serializeFunc, Default defaultValueFunc, bool useEncryption,
      bool useEncryptionForOldFile, bool logFileNotFoundException, bool logException,
      bool serializeNewSaveIfConversionSucceeds, bool deleteOldFileIfConversionAndSerializationSucceed) {
    const LogRule rule{logFileNotFoundException, logException};
    const auto deleteOld = [&] { SafeDeleteFile(oldPath).LogIfExceptionAndCondition(logException); };
    const auto rewrite = [&](const Record<Deserialize>& record) {
      SafeSerializeToStringAndWriteDataToFile(record, serializeFunc, path, useEncryption)
          .DoIf(deleteOldFileIfConversionAndSerializationSucceed, deleteOld)
          .LogIfExceptionAndCondition(logException);
    };
    const auto migrate = [&] {
      return SafeReadFileAndConvert(oldPath, deserializeOldFunc, useEncryptionForOldFile)
          .MapSafe(convertOldToNewFunc)
          .LogIfExceptionAndCondition(rule)
          .DoIf(serializeNewSaveIfConversionSucceeds, rewrite)
          .OrLazy(defaultValueFunc);
    };
    return SafeReadFileAndConvert(path, deserializeFunc, useEncryption)
        .LogIfExceptionAndCondition(rule)
        .OrLazy(migrate);
  }

  template <class T, class Serialize>
  Result<void> SafeSerializeToStringAndWriteDataToFile(const T& data, Serialize serializeFunc, const Path& path,
                                                       bool useEncryption) {
    const auto text = Attempt([&]() -> std::string { return serializeFunc(data); });
    return text.IsOk() ? WriteText(path, text.Value(), useEncryption) : text.ForgetResult();
  }

 protected:
  /// Whether an error is one that the caller asked to have logged.
  struct LogRule {
    bool fileNotFound;
    bool others;

    bool operator()(const Exception& error) const;
  };

  virtual Result<std::string> ReadText(const Path& path, bool useEncryption) = 0;
  virtual Result<void> WriteText(const Path& path, const std::string& text, bool useEncryption) = 0;
};

/// An encrypted file is the Base64 text of AES-CBC with PKCS#7 padding. With no key, encrypting is an error.
class IoService final : public IIoService {
 public:
  explicit IoService(std::string encryptionKey = {}, std::string vector = {})
      : encryptionKey_(std::move(encryptionKey)), vector_(std::move(vector)) {}

  /// The key has 16, 24 or 32 bytes and the vector 16. Both throw on bad input.
  static std::string EncryptString(std::string_view textToEncrypt, std::string_view encryptionKey,
                                   std::string_view strIv);
  static std::string DecryptString(std::string_view textToDecrypt, std::string_view encryptionKey,
                                   std::string_view strIv);

  Result<void> SafeDeleteFile(const Path& path) override;
  Result<void> SafeCopyFileIfPresent(const Path& fromPath, const Path& destinationPath, bool logFileNotFoundException,
                                     bool logException, bool overWrite) override;

 private:
  Result<std::string> ReadText(const Path& path, bool useEncryption) override;
  Result<void> WriteText(const Path& path, const std::string& text, bool useEncryption) override;

  const std::string encryptionKey_;
  const std::string vector_;
};

}  // namespace zedivi::inline foundation

#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <string>

#include "analytics/batch/batch_files.h"

namespace zedivi::analytics {

/// What batching needs to go on where the last run stopped, kept in "ia_prefs.dat".
class Preferences {
 public:
  /// Those of the current schema, read from the file.
  Preferences() : Preferences(Build(kCurrentSchema, knownVersions)) {}
  /// Reads the file. Whatever it holds, no waiting batch is overwritten afterwards.
  static Preferences Build(uint32_t actualSchema, std::span<const uint32_t> knownVersions);

  /// Writes the file if anything changed; a failure is not retried until the next change.
  bool Write();
  /// One of the three fields below changed since the file was last written, or read.
  bool IsUnsaved() const;
  /// The device's random identifier, as 32 hexadecimal digits.
  std::string Guid() const;
  /// Of 32 hexadecimal digits, with or without dashes. Saved with the next change of an index.
  void SetGuid(std::string guid);

  /// The batch being filled.
  uint64_t CurrentBatchIndex = 1;
  /// Every batch below it is sent or given up.
  uint64_t OldestBatchIndex = 0;
  /// The schema whose folder last held the oldest waiting files.
  uint32_t LastSchemaKnown = kCurrentSchema;

 private:
  explicit Preferences(std::filesystem::path filePath) : filePath_(std::move(filePath)) {}

  void Read(uint32_t actualSchema, std::span<const uint32_t> knownVersions);
  /// False when the content is not whole and sound; the fields before the fault are kept.
  bool Read(std::span<const uint8_t> content, uint32_t actualSchema);
  void ReadVersion1(std::span<const uint8_t>& content);
  void ReadVersion2(std::span<const uint8_t>& content);
  void CreateDefault(uint32_t schema);
  void RecoverFromBatchFiles(std::span<const uint32_t> knownVersions);
  /// True when the current index moved past files that were there.
  bool FixLateCurrentBatchIndex(std::span<const uint32_t> knownVersions);
  void Write(std::vector<uint8_t>& stream) const;

  FileHelper files_;
  std::filesystem::path filePath_;
  std::array<uint8_t, 16> guidByteArray_{};
  /// What the file holds, as last written or read: a change since is not saved yet.
  std::tuple<uint64_t, uint64_t, uint32_t> written_{};
};

}  // namespace zedivi::analytics

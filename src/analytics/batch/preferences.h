#pragma once

#include <array>
#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>

#include "analytics/batch/batch_files.h"
#include "engine/core/function.h"

namespace zedivi::analytics {

/// What batching needs to go on where the last run stopped, kept in "ia_prefs.dat".
class Preferences {
 public:
  /// Those of the current schema, read from the file.
  Preferences() : Preferences(Build(kCurrentSchema, knownVersions)) {}
  /// Reads the file. Whatever it holds, no waiting batch is overwritten afterwards.
  static Preferences Build(uint32_t actualSchema, std::span<const uint32_t> knownVersions);

  /// Writes the file if anything changed since the last write; a failure is not retried until the next change.
  bool Write();
  /// A change not yet written.
  bool IsDirty() const { return dirty; }
  /// Told when a change comes while everything was written.
  Function<void()> Changed;
  /// The device's random identifier, as 32 hexadecimal digits.
  std::string Guid() const;
  /// Of 32 hexadecimal digits, with or without dashes. Saved with the next change of an index.
  void SetGuid(std::string guid);

  /// The batch being filled.
  uint64_t CurrentBatchIndex() const { return currentBatchIndex; }
  void SetCurrentBatchIndex(uint64_t value) { Set(currentBatchIndex, value); }
  /// Every batch below it is sent or given up.
  uint64_t OldestBatchIndex() const { return oldestBatchIndex; }
  void SetOldestBatchIndex(uint64_t value) { Set(oldestBatchIndex, value); }
  /// The schema whose folder last held the oldest waiting files.
  uint32_t LastSchemaKnown() const { return lastSchemaKnown; }
  void SetLastSchemaKnown(uint32_t value) { Set(lastSchemaKnown, value); }

 private:
  explicit Preferences(std::filesystem::path filePath) : filePath(std::move(filePath)) {}

  template <class Field>
  void Set(Field& field, Field value) {
    const bool changed = field != value && !dirty;
    if (field != value) dirty = true;
    field = value;
    if (changed && Changed) Changed();
  }

  void Read(uint32_t actualSchema, std::span<const uint32_t> knownVersions);
  /// False when the content is not whole and sound; the fields before the fault are kept.
  bool Read(std::span<const uint8_t> content, uint32_t actualSchema);
  void ReadVersion1(std::span<const uint8_t>& content);
  void ReadVersion2(std::span<const uint8_t>& content);
  void CreateDefault(uint32_t schema);
  void RecoverFromBatchFiles(std::span<const uint32_t> knownVersions);
  /// True when the current index moved past files that were there.
  bool FixLateCurrentBatchIndex(std::span<const uint32_t> knownVersions);
  /// False when the writing failed, which is logged.
  bool Write(std::ostream& stream) const;

  FileHelper files_;
  bool dirty = false;
  std::array<uint8_t, 16> guidByteArray{};
  std::filesystem::path filePath;
  uint64_t currentBatchIndex = 0;
  uint64_t oldestBatchIndex = 0;
  uint32_t lastSchemaKnown = kCurrentSchema;
};

}  // namespace zedivi::analytics

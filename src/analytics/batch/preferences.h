#pragma once

#include <array>
#include <span>
#include <string>

#include "analytics/batch/batch_files.h"

namespace zedivi::analytics {

/// What batching needs to go on where the last run stopped, kept in "ia_prefs.dat".
class Preferences {
 public:
  /// Reads the file. Whatever it holds, no waiting batch is overwritten afterwards.
  Preferences();

  /// Writes the file if anything changed; a failure is not retried until the next change.
  bool Write();
  /// One of the three fields below changed since the file was last written, or read.
  bool IsUnsaved() const;
  /// The device's random identifier, as 32 hexadecimal digits.
  std::string Guid() const;

  /// The batch being filled.
  uint64_t CurrentBatchIndex = 1;
  /// Every batch below it is sent or given up.
  uint64_t OldestBatchIndex = 0;
  /// The schema whose folder last held the oldest waiting files.
  uint32_t LastSchemaKnown = kCurrentSchema;

 private:
  /// False when the content is not whole and sound; the fields before the fault are kept.
  bool Read(std::span<const uint8_t> content);
  void CreateGuid();
  void RecoverFromBatchFiles();
  void FixLateCurrentBatchIndex();
  std::vector<uint8_t> Content() const;

  FileHelper files_;
  std::array<uint8_t, 16> guid_{};
  std::tuple<uint64_t, uint64_t, uint32_t> written_{};
};

}  // namespace zedivi::analytics

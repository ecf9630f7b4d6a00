#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// Whole-file operations, usable from any thread. Failures throw `FileError`.

namespace zedivi::inline engine {

class FileError : public std::system_error {
 public:
  FileError(std::error_code code, std::string_view action, const std::filesystem::path& path);

  /// True when the file's folder exists and the file does not.
  bool IsFileNotFound() const { return fileNotFound_; }

 private:
  bool fileNotFound_;
};

bool FileExists(const std::filesystem::path& path);
/// True when nothing is at the path, not even a link, and its folder exists: what a read would fail on with
/// `IsFileNotFound`. A reader of a file that is often absent asks first, since a failure's first unwinding reads the
/// exception tables of every function that it passes through, and they then stay in memory.
bool IsAbsentFile(const std::filesystem::path& path);

/// What a file that the game reads may hold, by default: the largest download that it keeps.
inline constexpr size_t kLargestFile = 128 << 20;

/// Only a regular file, or a link to one, of at most `maxSize` bytes: a folder, a pipe or a device in its place is a
/// failure, and so is a file that holds more, as it would be in a place where the game keeps something smaller.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path, size_t maxSize = kLargestFile);
/// As valid UTF-8, without its byte-order mark.
std::string ReadTextFile(const std::filesystem::path& path, size_t maxSize = kLargestFile);

/// How long a written file waits for the disk.
enum class FileFlush {
  /// Until the disk holds it: whatever happens, the file holds either all of the old content or all of the new.
  ToDisk,
  /// Not at all: the same while the system runs, but after the system's own crash the file may be empty or cut short.
  /// For files that their reader checks and can do without, written often.
  Cached,
};

/// Creates or replaces a file that only the user can read, and its folders.
void WriteFile(const std::filesystem::path& path, std::span<const uint8_t> content,
               FileFlush flush = FileFlush::ToDisk);
void WriteTextFile(const std::filesystem::path& path, std::string_view text);

/// Makes a folder and its parents, private to the user.
void MakeFolder(const std::filesystem::path& path);
/// A file that is not there is no failure; a folder that is not there is one.
void RemoveFile(const std::filesystem::path& path);
void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to, bool overwrite);
/// The files directly in a folder, sorted by name; none when it cannot be listed.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);
/// The same, for a reader that must not take a folder it cannot read for an empty one: none when nothing is at the
/// path, and `FileError` when what is there cannot be listed.
std::vector<std::filesystem::path> ListFilesOrFail(const std::filesystem::path& folder);

/// Deletes what writes that were cut short left in a folder and the folders inside it: drafts older than an hour,
/// which no running write can still own. Returns how many.
int RemoveStaleDrafts(const std::filesystem::path& folder);

/// How many copies set aside from one file are kept: the oldest, and the newest others.
inline constexpr size_t kSetAsideCopies = 4;

/// Renames a file that makes no sense to `<name>.damaged`, or to `<name>.damagedN` numbered after the newest copy, and
/// logs it. Past `kSetAsideCopies`, the copies between the oldest and the newest are deleted. False when it had to
/// stay where it is.
bool SetAsideDamagedFile(const std::filesystem::path& path, std::string_view reason);
/// The file that a copy was set aside from, for a name that `SetAsideDamagedFile` gives; nothing for any other.
std::optional<std::filesystem::path> SetAsideFrom(const std::filesystem::path& copy);

/// The room left for the user on the storage that holds the path.
std::optional<uint64_t> AvailableBytes(const std::filesystem::path& path);

/// A hold on a folder that no other holder shares, another process's or this one's, until it is dropped or the process
/// ends, however it ends. A program that it starts does not inherit it.
class FolderLock {
 public:
  enum class State {
    Held,
    /// Someone else holds it.
    Taken,
    /// The folder or its lock file cannot be made.
    Unavailable,
  };

  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  State GetState() const { return state_; }
  /// Why it is unavailable.
  const std::string& Problem() const { return problem_; }

 private:
  int file_ = -1;
  State state_ = State::Unavailable;
  std::string problem_;
};

/// Whether a name from outside may be used in a path: up to 128 letters, digits, '.', '-' and '_', with no dot first.
bool IsPlainName(std::string_view name);

}  // namespace zedivi::inline engine

/*
 * Reads, replaces, lists and sets aside whole files, and locks a folder against a second holder. A
 * write fills a draft beside its target and renames it into place, so a reader finds the old
 * content or the new, not a mixture. The drafts' prefix ties this together: listings skip such
 * names, and `RemoveStaleDrafts` deletes those that an interrupted write left. Failed system calls
 * become `FileError` through `errno`, which must be read before another call can change it.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <map>
#include <utility>

#include "engine/core/log.h"
#include "engine/io/text.h"

namespace zedivi::inline engine {
namespace fs = std::filesystem;
namespace {

// Takes its code from `errno`, so nothing may come between the failed call and this one. Checks
// that fail without a system call set `errno` themselves first.
[[noreturn]] void Fail(std::string_view action, const fs::path& path) {
  throw FileError({errno, std::generic_category()}, action, path);
}

// Shared by the writer, the listing and the clean-up; a draft under another prefix would be listed
// as a file and never deleted.
constexpr std::string_view kDraftPrefix = ".draft-";
constexpr auto kDraftLife = std::chrono::hours(1);

// A bare file name has an empty parent, which no system call accepts as a folder, hence ".".
fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : "."; }

/// The name of the file that a copy was set aside from, and the copy's number: 1 for `<name>.damaged`, N for
/// `<name>.damagedN`.
std::optional<std::pair<std::string, uint64_t>> ReadSetAsideName(std::string_view copy) {
  constexpr std::string_view kMark = ".damaged";
  // The last mark counts, since a copy can itself be set aside: "a.damaged.damaged2" is copy 2 of
  // "a.damaged". A name that is nothing but the mark belongs to no file.
  const size_t mark = copy.rfind(kMark);
  if (mark == std::string_view::npos || mark == 0) return std::nullopt;
  const std::string_view digits = copy.substr(mark + kMark.size());
  uint64_t number = 1;
  if (!digits.empty()) {
    const auto [end, failed] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Accepts only the spellings that `SetAsideDamagedFile` writes, so each number has one name:
    // "1", "0", "07", "2x" and a number too large for 64 bits are all refused.
    if (failed != std::errc() || end != digits.data() + digits.size() || digits.front() == '0' || number < 2) {
      return std::nullopt;
    }
  }
  return std::pair{std::string(copy.substr(0, mark)), number};
}

bool IsFolder(const fs::path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

}  // namespace

// The system gives the same code for a missing file and a missing folder, so the folder is looked
// up to tell them apart: "saves/a" counts as not found only if "saves" exists.
FileError::FileError(std::error_code code, std::string_view action, const fs::path& path)
    : std::system_error(code, fmt::format("Could not {} \"{}\"", action, path.string())),
      fileNotFound_(code == std::errc::no_such_file_or_directory && IsFolder(FolderOf(path))) {}

bool FileExists(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool IsAbsentFile(const fs::path& path) {
  std::error_code ignored;
  return fs::symlink_status(path, ignored).type() == fs::file_type::not_found && IsFolder(FolderOf(path));
}

std::vector<uint8_t> ReadFile(const fs::path& path, size_t maxSize) {
  // A pipe would make the open wait for a writer; what is not a regular file is refused before any read.
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (file < 0) Fail("read", path);
  const Subscription closer([file] { close(file); });
  struct stat status{};
  // Asks about the open descriptor rather than the path, so the file that is checked is the one
  // that is read, even if the path is replaced meanwhile.
  if (fstat(file, &status) != 0) Fail("read", path);
  if (!S_ISREG(status.st_mode)) {
    errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    Fail("read", path);
  }
  if (static_cast<uint64_t>(status.st_size) > maxSize) {
    errno = EFBIG;
    Fail("read", path);
  }
  // One byte more than it holds, so that a file that grows meanwhile is seen to.
  std::vector<uint8_t> content(status.st_size + 1);
  // Reads until the end of the file, whatever size was reported. A full buffer doubles, up to one
  // byte past the limit, and that byte tells a file of exactly `maxSize` from a larger one: with a
  // limit of 100, a file of 100 leaves the 101st byte unused and passes, while filling it fails.
  for (size_t size = 0;;) {
    if (size == content.size()) {
      if (size > maxSize) {
        errno = EFBIG;
        Fail("read", path);
      }
      content.resize(std::min(2 * size, maxSize + 1));
    }
    const ssize_t count = read(file, content.data() + size, content.size() - size);
    // A read interrupted by a signal is tried again; a count of zero is the end of the file.
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count > 0) size += count;
    if (count != 0) continue;
    content.resize(size);
    return content;
  }
}

std::string ReadTextFile(const fs::path& path, size_t maxSize) {
  std::string text = ToText(ReadFile(path, maxSize));
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}

void WriteFile(const fs::path& path, std::span<const uint8_t> content, FileFlush flush) {
  MakeFolder(FolderOf(path));
  // The draft is in the target's own folder because a rename cannot cross file systems. `mkostemp`
  // replaces the X's in this string, so afterwards it holds the real name, and it creates the file
  // for the user alone.
  std::string draft = FolderOf(path) / fmt::format("{}XXXXXX", kDraftPrefix);
  const int file = mkostemp(draft.data(), O_CLOEXEC);
  if (file < 0) Fail("write", path);
  bool replaced = false;
  const Subscription cleaner([&] {
    close(file);
    // Still false on every throw below, so a failed write takes its draft with it and leaves the
    // target as it was.
    if (!replaced) unlink(draft.c_str());
  });
  // One call may write only part of the content, so the span shrinks by what was taken. Empty
  // content skips the loop and still produces an empty file.
  while (!content.empty()) {
    const ssize_t count = write(file, content.data(), content.size());
    if (count < 0 && errno != EINTR) Fail("write", path);
    if (count > 0) content = content.subspan(count);
  }
  // Must come before the rename: otherwise a crash could leave the final name on a file whose data
  // never reached the disk.
  if (flush == FileFlush::ToDisk && fdatasync(file) != 0) Fail("write", path);
  if (rename(draft.c_str(), path.c_str()) != 0) Fail("write", path);
  replaced = true;
}

void WriteTextFile(const fs::path& path, std::string_view text) { WriteFile(path, AsBytes(text)); }

void MakeFolder(const fs::path& path) {
  if (IsFolder(path)) return;
  // Parents are made first. The root is its own parent, which is where the recursion has to stop.
  if (path.has_parent_path() && path.parent_path() != path) MakeFolder(path.parent_path());
  // Another process may make the folder between the check and this call, which is as good; a file
  // of that name still fails.
  if (mkdir(path.c_str(), S_IRWXU) != 0 && !(errno == EEXIST && IsFolder(path))) Fail("create", path);
}

FolderLock::FolderLock(const fs::path& folder) {
  const fs::path path = folder / "instance.lock";
  try {
    MakeFolder(folder);
  } catch (const FileError& error) {
    // The state keeps its initial value, `Unavailable`; a folder that cannot be made is reported
    // this way and not thrown.
    problem_ = error.what();
    return;
  }
  file_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file_ < 0) {
    problem_ = FileError({errno, std::generic_category()}, "open", path).what();
    return;
  }
  // The system drops the hold when the file closes, which the end of the process does too.
  int status = 0;
  // The lock belongs to this opening of the file, not to the process, so a second `FolderLock`
  // here is refused like another program's. It does not wait; only an interruption by a signal
  // repeats the call.
  while ((status = flock(file_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (status == 0) {
    state_ = State::Held;
    return;
  }
  state_ = errno == EWOULDBLOCK ? State::Taken : State::Unavailable;
  if (state_ == State::Unavailable) problem_ = FileError({errno, std::generic_category()}, "lock", path).what();
  // Closed last, since closing may change the `errno` read above. The -1 keeps the destructor from
  // closing a descriptor number that may by then be another file's.
  close(std::exchange(file_, -1));
}

FolderLock::~FolderLock() {
  // The lock file itself stays: were it deleted, one process could lock a new file of that name
  // while another still held the old one.
  if (file_ >= 0) close(file_);
}

void RemoveFile(const fs::path& path) {
  if (unlink(path.c_str()) == 0) return;
  const FileError error({errno, std::generic_category()}, "delete", path);
  if (!error.IsFileNotFound()) throw error;
}

void CopyFile(const fs::path& from, const fs::path& to, bool overwrite) {
  // The source is read in full before the target is touched, so a source that cannot be read
  // leaves the target unchanged.
  const std::vector<uint8_t> content = ReadFile(from);
  if (!overwrite && FileExists(to)) throw FileError(std::make_error_code(std::errc::file_exists), "write", to);
  WriteFile(to, content);
}

namespace {

// Leaves the error to its callers: one ignores it, the other throws it. The sort is needed because
// the system lists a folder in no set order.
std::vector<fs::path> ListFiles(const fs::path& folder, std::error_code& error) {
  std::vector<fs::path> files;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const fs::path& path = entry->path();
    if (FileExists(path) && !path.filename().string().starts_with(kDraftPrefix)) files.push_back(path);
  }
  std::ranges::sort(files);
  return files;
}

}  // namespace

std::vector<fs::path> ListFiles(const fs::path& folder) {
  std::error_code ignored;
  return ListFiles(folder, ignored);
}

std::vector<fs::path> ListFilesOrFail(const fs::path& folder) {
  std::error_code error;
  auto files = ListFiles(folder, error);
  if (!error) return files;
  std::error_code ignored;
  // Only a path with nothing at it counts as empty. A link that leads nowhere is still something,
  // and throws.
  if (fs::symlink_status(folder, ignored).type() == fs::file_type::not_found) return {};
  throw FileError(error, "list", folder);
}

int RemoveStaleDrafts(const fs::path& folder) {
  int removed = 0;
  const auto now = fs::file_time_type::clock::now();
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (!entry->is_regular_file(error) || !entry->path().filename().string().starts_with(kDraftPrefix)) continue;
    const auto written = entry->last_write_time(error);
    if (!error && now - written > kDraftLife && fs::remove(entry->path(), error)) ++removed;
    // A draft that vanished or cannot be deleted must not end the walk, whose condition tests this
    // same error.
    error.clear();
  }
  return removed;
}

bool SetAsideDamagedFile(const fs::path& path, std::string_view reason) {
  const fs::path folder = FolderOf(path);
  const std::string name = path.filename().string();
  // Ordered by number, so the first entry is the oldest copy and the last the newest.
  std::map<uint64_t, fs::path> copies;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const auto copy = ReadSetAsideName(entry->path().filename().string());
    if (copy && copy->first == name) copies.emplace(copy->second, entry->path());
  }
  // Numbers only grow, so that the highest is the newest whatever was deleted before.
  uint64_t number = copies.empty() ? 1 : copies.rbegin()->first + 1;
  // The counterpart of `ReadSetAsideName`: copy 1 has no digits. The two must change together.
  const auto nameOf = [&](uint64_t n) {
    return n == 1 ? path.string() + ".damaged" : fmt::format("{}.damaged{}", path.string(), n);
  };
  while (fs::exists(fs::symlink_status(nameOf(number), error))) ++number;
  // A rename silently replaces what is in its way, so the number has first moved past every name
  // that is taken, even by a broken link.
  const std::string aside = nameOf(number);
  const bool moved = rename(path.c_str(), aside.c_str()) == 0;
  LogWarning("\"{}\" is damaged ({}); {}", path.string(), reason,
             moved ? fmt::format("it was set aside as \"{}\"", aside) : "it is ignored");
  // Nothing is deleted unless the new copy was really made.
  if (!moved) return false;

  // The oldest copy is what the file held when the damage began, and may be all that is left of what it kept; the
  // newest are what the latest runs had. Those between go, so that a file damaged at every start leaves a few.
  copies.emplace(number, aside);
  int removed = 0;
  if (copies.size() > kSetAsideCopies) {
    // With copies 1, 5, 6, 7 and 8, the three newest start at 6, so only 5 goes and 1, 6, 7 and 8
    // stay. The size check above guarantees that the loop's start does not lie past its end.
    const auto newest = std::prev(copies.end(), kSetAsideCopies - 1);
    for (auto copy = std::next(copies.begin()); copy != newest; ++copy) {
      // A folder or a link that happens to bear such a name is left alone.
      if (fs::is_regular_file(fs::symlink_status(copy->second, error)) && fs::remove(copy->second, error)) ++removed;
    }
  }
  if (removed > 0) LogInfo("{} older copies set aside from \"{}\" were deleted", removed, path.string());
  return true;
}

std::optional<fs::path> SetAsideFrom(const fs::path& copy) {
  const auto name = ReadSetAsideName(copy.filename().string());
  if (!name) return std::nullopt;
  return copy.has_parent_path() ? copy.parent_path() / name->first : fs::path(name->first);
}

// The path has to exist, so for a file not yet written, ask about its folder.
std::optional<uint64_t> AvailableBytes(const fs::path& path) {
  std::error_code error;
  const fs::space_info space = fs::space(path, error);
  if (error) return std::nullopt;
  return space.available;
}

bool IsPlainName(std::string_view name) {
  // With no slash and no leading dot, a name cannot climb out of its folder, nor pass for a draft.
  // The ASCII test comes first because `isalnum` may accept higher bytes in some locales.
  return !name.empty() && name.size() <= 128 && name.front() != '.' && std::ranges::all_of(name, [](unsigned char c) {
    return (c < 0x80 && std::isalnum(c)) || c == '.' || c == '-' || c == '_';
  });
}

}  // namespace zedivi::inline engine

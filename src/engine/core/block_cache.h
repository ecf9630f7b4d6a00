#pragma once

#include <atomic>
#include <cstddef>

namespace zedivi::inline engine {

/// The small blocks that one thread has freed, by size, handed out again at its next requests of that size.
///
/// A scene's build and its freeing ask for and give back tens of thousands of small blocks; the C library's allocator
/// keeps only a few of each size at hand and spends half of a build sorting and merging the rest. Every block kept
/// here is still a block of the C library's, so that one freed with `free`, or by another thread, is never wrong.
class BlockCache {
 public:
  /// Usable sizes of 24 to 1,016 bytes, in steps of 16, as the C library cuts its blocks.
  static constexpr std::size_t kLargest = 1016;
  static constexpr std::size_t kClasses = (kLargest + 8) / 16 - 1;
  /// What one thread keeps at most, in the sizes that its blocks are filed under: about what freeing a scene gives
  /// back, so that the next one's build is served from it. Beyond it blocks go back to the C library.
  static constexpr std::size_t kCapacity = std::size_t{4} << 20;

  /// A kept block of at least `size` bytes, or nullptr.
  void* Take(std::size_t size) noexcept;
  /// Keeps a block that `malloc` gave; false when it is too large or the cache full, and the caller frees it.
  bool Keep(void* block) noexcept;
  /// Keeps a block that was asked for with `size` bytes, as `Take` or `malloc` gave it, without asking the C library
  /// its size: it holds at least what the C library gives for that size, and is filed and counted as that.
  bool Keep(void* block, std::size_t size) noexcept;
  /// Frees every kept block.
  void Clear() noexcept;

  /// The bytes kept, each block with the C library's word of its size, which another thread may read.
  std::size_t Bytes() const {
    const std::size_t kept = kept_.load(std::memory_order_relaxed);
    return (kept >> kHeldShift) + 8 * (kept & kCountMask);
  }

 private:
  struct Free {
    Free* next;
  };

  /// `kept_` holds how many blocks are kept in its low bits and the bytes that they can hold above them, so that a
  /// block's coming and going is one addition, the capacity one comparison, and another thread reads both at once.
  static constexpr int kHeldShift = 24;
  static constexpr std::size_t kCountMask = (std::size_t{1} << kHeldShift) - 1;
  static_assert(kCapacity / 24 <= kCountMask);

  bool File(void* block, std::size_t size_class) noexcept;

  Free* heads_[kClasses] = {};
  /// Written by its own thread only.
  std::atomic<std::size_t> kept_ = 0;
};

/// The bytes that every thread's cache keeps now: the C library counts them in use, though nothing holds them.
std::size_t KeptBlockBytes() noexcept;
/// Whether `delete` keeps freed blocks and `new` hands them out again (both do from the start). Without it the heap's
/// counts are the C library's own, as a measure of what the program holds needs: the blocks already kept stay kept,
/// and none of them is handed out meanwhile.
void KeepFreedBlocks(bool keep) noexcept;

}  // namespace zedivi::inline engine

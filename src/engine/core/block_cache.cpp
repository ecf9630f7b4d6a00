#include "engine/core/block_cache.h"

#include <malloc.h>

#include <cstdlib>
#include <mutex>
#include <new>
#include <utility>

// Not under the address sanitizer, which must see every block freed to find its uses after the free, nor under the
// race detector, which brings its own: their allocators' blocks have no header of the C library's.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ZEDIVI_SANITIZED_HEAP 1
#endif
#endif

namespace zedivi::inline engine {

namespace {

constexpr std::size_t Usable(std::size_t size_class) { return 16 * (size_class + 2) - 8; }
// The class whose blocks hold a request of `size` bytes: the C library's smallest block for it.
constexpr std::size_t ClassOf(std::size_t size) { return size <= Usable(0) ? 0 : (size + 8 + 15) / 16 - 2; }
// What one block of the class adds to a cache's count: one block, and its usable bytes.
constexpr std::size_t Counted(std::size_t size_class, int held_shift) { return (Usable(size_class) << held_shift) + 1; }
// Whether the C library cut the block from its main heap, and not from the heap of another thread: the word before a
// block holds its size, with the bit of a thread's heap. A block that one thread made and another frees is given back
// to the heap that made it, which hands it out again, where a cache of the wrong thread would keep it out of reach and
// make that heap grow.
#ifndef ZEDIVI_SANITIZED_HEAP
bool FromMainHeap(const void* block) { return (static_cast<const std::size_t*>(block)[-1] & 4) == 0; }
#else
bool FromMainHeap(const void*) { return true; }
#endif

}  // namespace

void* BlockCache::Take(std::size_t size) noexcept {
  if (size > kLargest) return nullptr;
  const std::size_t size_class = ClassOf(size);
  Free* block = heads_[size_class];
  if (!block) return nullptr;
  heads_[size_class] = block->next;
  // The next block of the size was freed a while ago and has left the nearest caches: the next request waits less.
  __builtin_prefetch(block->next, 1);
  kept_.store(kept_.load(std::memory_order_relaxed) - Counted(size_class, kHeldShift), std::memory_order_relaxed);
  return block;
}

bool BlockCache::Keep(void* block) noexcept {
  // Rounded down: a block is filed under the largest size that it can hold whole.
  const std::size_t usable = malloc_usable_size(block);
  if (usable < Usable(0) || !FromMainHeap(block)) return false;
  const std::size_t size_class = (usable + 8) / 16 - 2;
  // Counted as the C library counts a block in use, with its size's word before it: the C library cuts its blocks in
  // steps of 16 bytes, so that a block's usable size is that of its class.
  return size_class < kClasses && File(block, size_class);
}

bool BlockCache::Keep(void* block, std::size_t size) noexcept {
  if (size > kLargest || !FromMainHeap(block)) return false;
  const std::size_t size_class = ClassOf(size);
  return File(block, size_class);
}

bool BlockCache::File(void* block, std::size_t size_class) noexcept {
  // Over the capacity once the bytes held, above the count, pass it.
  const std::size_t kept = kept_.load(std::memory_order_relaxed) + Counted(size_class, kHeldShift);
  if (kept >= (kCapacity + 1) << kHeldShift) return false;
  heads_[size_class] = new (block) Free{heads_[size_class]};
  kept_.store(kept, std::memory_order_relaxed);
  return true;
}

void BlockCache::Clear() noexcept {
  for (Free*& head : heads_) {
    while (head) std::free(std::exchange(head, head->next));
  }
  kept_.store(0, std::memory_order_relaxed);
}

}  // namespace zedivi::inline engine

// The program's `new` and `delete` keep each thread's small blocks in a `BlockCache`, but under the sanitizers (above).

#ifndef ZEDIVI_SANITIZED_HEAP

namespace {

enum class State : unsigned char { kNew, kKeeping, kEnded };

struct ThreadBlocks {
  zedivi::BlockCache cache;
  State state = State::kNew;
  // The threads' caches, listed for `KeptBlockBytes`.
  ThreadBlocks* previous = nullptr;
  ThreadBlocks* next = nullptr;
};

constinit thread_local ThreadBlocks thread_blocks;
constinit std::atomic<bool> keeping = true;
constinit std::mutex threads_mutex;
constinit ThreadBlocks* threads = nullptr;

// Lists the thread's cache, and when the thread ends frees its kept blocks; whatever it frees after that goes straight
// back.
struct ThreadEnd {
  void Arm() {
    const std::scoped_lock lock(threads_mutex);
    thread_blocks.next = std::exchange(threads, &thread_blocks);
    if (thread_blocks.next) thread_blocks.next->previous = &thread_blocks;
  }
  ~ThreadEnd() {
    {
      const std::scoped_lock lock(threads_mutex);
      (thread_blocks.previous ? thread_blocks.previous->next : threads) = thread_blocks.next;
      if (thread_blocks.next) thread_blocks.next->previous = thread_blocks.previous;
    }
    thread_blocks.state = State::kEnded;
    thread_blocks.cache.Clear();
  }
};

thread_local ThreadEnd thread_end;

// False once the thread has ended.
bool StartKeeping() noexcept {
  if (thread_blocks.state == State::kEnded) return false;
  thread_blocks.state = State::kKeeping;
  thread_end.Arm();
  return true;
}

}  // namespace

void zedivi::KeepFreedBlocks(bool keep) noexcept { keeping.store(keep, std::memory_order_relaxed); }

std::size_t zedivi::KeptBlockBytes() noexcept {
  const std::scoped_lock lock(threads_mutex);
  std::size_t bytes = 0;
  for (const ThreadBlocks* blocks = threads; blocks; blocks = blocks->next) bytes += blocks->cache.Bytes();
  return bytes;
}

namespace {

[[gnu::noinline]] void* NewSlowly(std::size_t size) {
  for (;;) {
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

}  // namespace

void* operator new(std::size_t size) {
  // While the heap is measured, the kept blocks stay where they are, as the freed ones go back (`KeepFreedBlocks`).
  if (void* block = keeping.load(std::memory_order_relaxed) ? thread_blocks.cache.Take(size) : nullptr) return block;
  // The C library's path apart, so that the kept blocks' path saves no register.
  return NewSlowly(size);
}

namespace {

// A thread's first kept block lists its cache, and a thread that has ended or is told not to keep frees.
template <class... Size>
[[gnu::noinline]] void DeleteSlowly(void* block, Size... size) noexcept {
  if (keeping.load(std::memory_order_relaxed) && StartKeeping() && thread_blocks.cache.Keep(block, size...)) return;
  std::free(block);
}

// With the size of the request when the caller knows it, which spares reading the block's header.
template <class... Size>
void Delete(void* block, Size... size) noexcept {
  if (!block) return;
  ThreadBlocks& blocks = thread_blocks;
  if (blocks.state != State::kKeeping || !keeping.load(std::memory_order_relaxed)) return DeleteSlowly(block, size...);
  if (!blocks.cache.Keep(block, size...)) std::free(block);
}

}  // namespace

void operator delete(void* block) noexcept { Delete(block); }

void operator delete(void* block, std::size_t size) noexcept { Delete(block, size); }

#else

std::size_t zedivi::KeptBlockBytes() noexcept { return 0; }
void zedivi::KeepFreedBlocks(bool) noexcept {}

#endif

#pragma once

#include <cstddef>

// The sanitizers' allocator tells each allocation and each free; the coverage build, which has none, counts nothing.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#include <sanitizer/allocator_interface.h>
#define ZEDIVI_COUNTED_HEAP 1
#endif
#endif

namespace zedivi {

/// This thread's allocations, and the bytes that it has allocated and not freed, since the counter was made.
class HeapCount {
 public:
  HeapCount() {
#ifdef ZEDIVI_COUNTED_HEAP
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(&Allocated, &Freed) != 0;
    (void)installed;
#endif
    start_ = Now();
  }

  static constexpr bool kCounts =
#ifdef ZEDIVI_COUNTED_HEAP
      true;
#else
      false;
#endif

  long Allocations() const { return Now().allocations - start_.allocations; }
  /// The blocks made since, less those given back.
  long Blocks() const { return Now().blocks - start_.blocks; }
  long Bytes() const { return Now().bytes - start_.bytes; }

 private:
  struct Counts {
    long allocations = 0;
    long blocks = 0;
    long bytes = 0;
  };

  static Counts& Now() {
    static constinit thread_local Counts counts;
    return counts;
  }
#ifdef ZEDIVI_COUNTED_HEAP
  static void Allocated(const volatile void*, std::size_t size) {
    ++Now().allocations;
    ++Now().blocks;
    Now().bytes += static_cast<long>(size);
  }
  static void Freed(const volatile void* block) {
    if (!block) return;
    --Now().blocks;
    Now().bytes -= static_cast<long>(__sanitizer_get_allocated_size(const_cast<const void*>(block)));
  }
#endif

  Counts start_;
};

}  // namespace zedivi

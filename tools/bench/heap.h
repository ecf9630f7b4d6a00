#pragma once

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/block_cache.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define ZEDIVI_SANITIZED_HEAP 1
#endif
#endif

namespace zedivi::bench {

/// The bytes of the live heap, what the engine keeps of freed blocks left out; under the address sanitizer, its own
/// count, since the C library's allocator is not the one in use. The C library maps the largest blocks on their own,
/// and which are large enough moves with the blocks freed before, so those are counted too.
inline double HeapBytes() {
#ifdef ZEDIVI_SANITIZED_HEAP
  const double bytes = static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
  const struct mallinfo2 info = mallinfo2();
  const double bytes = static_cast<double>(info.uordblks) + static_cast<double>(info.hblkhd);
#endif
  return bytes - static_cast<double>(KeptBlockBytes());
}

/// Empties a record that test equipment keeps, such as the silent speaker's list of the sounds played, and gives its
/// block back: assigning it `{}` empties it but keeps the block, which then grows only when a later span outdoes the
/// longest before it.
template <class Record>
void Forget(Record& record) {
  Record().swap(record);
}

/// A line of /proc/self/status in bytes, such as "RssAnon" (the heap, the allocator's arenas, textures and stacks) or
/// "RssFile" (the code and the libraries).
inline double StatusBytes(std::string_view name) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(name) && line.size() > name.size() && line[name.size()] == ':') {
      return std::stod(line.substr(name.size() + 1)) * 1024;
    }
  }
  return 0;
}

inline double ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  double pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

}  // namespace zedivi::bench

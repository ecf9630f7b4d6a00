#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace zedivi::inline engine {

/// Appends `value` to a record that a long run must keep bounded: once it holds `kept` entries, the oldest half goes.
template <class T>
void AppendBounded(std::vector<T>& record, T value, size_t kept) {
  if (record.size() >= kept) record.erase(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(kept / 2));
  record.push_back(std::move(value));
}

}  // namespace zedivi::inline engine

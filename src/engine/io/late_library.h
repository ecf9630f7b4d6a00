#pragma once

#include <optional>

namespace zedivi::inline engine {

/// Opens a shared library and resolves its functions by name into a table of pointers, for a library that is opened at
/// its first use rather than at start. Each failure is logged, as `missing`; nothing is left open when one fails.
class LateLibrary {
 public:
  LateLibrary(const char* file, const char* missing);
  LateLibrary(const LateLibrary&) = delete;
  LateLibrary& operator=(const LateLibrary&) = delete;
  /// Closes the library unless every function was found.
  ~LateLibrary();

  template <typename Function>
  void operator()(Function& function, const char* name) {
    function = reinterpret_cast<Function>(Find(name));
  }

  /// Whether the library opened and had each function asked for; it then stays open until the process ends.
  bool IsComplete() const { return complete_; }

 private:
  void* Find(const char* name);

  const char* file_;
  const char* missing_;
  void* handle_;
  bool complete_;
};

/// A table of a library's functions, which `fill` asks of `resolve` one by one; none unless the library opened and had
/// each of them.
template <typename Table, typename Fill>
std::optional<Table> OpenTable(const char* file, const char* missing, Fill fill) {
  LateLibrary resolve(file, missing);
  Table table;
  fill(resolve, table);
  if (!resolve.IsComplete()) return std::nullopt;
  return table;
}

/// The table that `open` returns, optionally, made once at the first call from any thread; null when it was not.
template <auto open>
const auto* OpenedOnce() {
  static const auto library = open();
  return library ? &*library : nullptr;
}

}  // namespace zedivi::inline engine

#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/io/json_record.h"

namespace zedivi::inline foundation {

struct JsonHelper {
  static constexpr char ArrayFormat[] = R"({{"Array":{0}}})";

  template <class T>
  struct ArrayWrapper {
    std::vector<T> Array;

    void Fields(JsonFields& field) { field("Array", Array); }
  };

  /// Reads a JSON array of records. Throws `JsonError` when the text is not JSON.
  template <class T>
  static std::vector<T> DeserializeFromArray(std::string_view json) {
    return ReadJson<ArrayWrapper<T>>(fmt::format(ArrayFormat, json)).Array;
  }
};

struct FacebookCursors {
  std::string before;
  std::string after;

  void Fields(auto& field) { field("before", before)("after", after); }
};

/// The paging block of a social network's list answer.
struct FacebookPaging {
  FacebookCursors cursors;
  std::string next;
  std::string previous;

  void Fields(auto& field) { field("cursors", cursors)("next", next)("previous", previous); }
};

}  // namespace zedivi::inline foundation

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/http.h"
#include "engine/io/json.h"

namespace zedivi::standin {

/// An HTTP request that the stand-in received.
struct Call {
  std::string method;
  /// Unescaped, from its first "/" and without the query.
  std::string path;
  std::string query;
  HttpHeaders headers;
  std::vector<uint8_t> body;
  /// The body read with or without quoted keys; null when it is not JSON.
  Json json;

  /// The last piece of the path.
  std::string Name() const { return path.substr(path.rfind('/') + 1); }
};

/// Its answer. The server adds the "Date" header unless there is one.
struct Reply {
  int status = 200;
  HttpHeaders headers;
  std::vector<uint8_t> body;

  static Reply OfJson(const Json& json);
  static Reply OfText(std::string_view text, std::string contentType = "text/plain; charset=utf-8");
  static Reply OfBytes(std::vector<uint8_t> bytes, std::string contentType = "application/octet-stream");
  static Reply OfStatus(int status, std::string_view text = {});
  static Reply Redirect(std::string location);
};

using CallHandler = Function<Reply(const Call&)>;

/// Whether a name is the whole of a path or its last pieces: "Subscribe" and "slam/Subscribe" both name
/// "/web/slam/Subscribe".
bool NamesPath(std::string_view name, std::string_view path);

}  // namespace zedivi::standin

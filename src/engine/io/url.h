#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace zedivi::inline engine {

/// The pieces of an absolute address with a host. The path and the query are still escaped.
struct Url {
  std::string scheme;
  std::string host;
  /// The scheme's usual port when the address names none; 0 when it has no usual one.
  int port = 0;
  std::string path;
  /// Without its question mark.
  std::string query;

  /// Nothing for an address that is malformed, or when the network library that reads it is missing.
  static std::optional<Url> Parse(std::string_view text);

  std::string PathAndQuery() const { return query.empty() ? path : path + "?" + query; }
  /// The unescaped value of a query parameter.
  std::optional<std::string> Parameter(std::string_view name) const;
};

/// Percent-encodes everything but letters, digits and "-._~". A blank becomes "%20".
std::string EscapeUrl(std::string_view text);
/// Decodes percent escapes; one that is malformed stays as it is.
std::string UnescapeUrl(std::string_view text, bool plusIsBlank = false);
/// The "file://" address of an absolute path, each of its names escaped.
std::string FileUrl(const std::filesystem::path& path);
/// Joins pieces with "/", adding none after a piece that already ends with one.
std::string JoinUrl(std::initializer_list<std::string_view> pieces);

}  // namespace zedivi::inline engine

/*
 * Builds the common kinds of reply, JSON by way of text and text by way of bytes, and matches
 * names against the ends of paths.
 */
#include "standin/call.h"

#include "engine/io/text.h"

namespace zedivi::standin {

Reply Reply::OfJson(const Json& json) { return OfText(json.Dump(), "application/json; charset=utf-8"); }

Reply Reply::OfText(std::string_view text, std::string contentType) {
  return OfBytes(ToBytes(text), std::move(contentType));
}

Reply Reply::OfBytes(std::vector<uint8_t> bytes, std::string contentType) {
  return {.headers = {{"Content-Type", std::move(contentType)}}, .body = std::move(bytes)};
}

Reply Reply::OfStatus(int status, std::string_view text) { return {.status = status, .body = ToBytes(text)}; }

Reply Reply::Redirect(std::string location) { return {.status = 302, .headers = {{"Location", std::move(location)}}}; }

bool NamesPath(std::string_view name, std::string_view path) {
  if (name.empty() || !path.ends_with(name)) return false;
  // The name must start at a slash: "scribe" does not name "/web/Subscribe". Equal lengths are
  // settled first, so the index cannot fall below zero.
  return name.size() == path.size() || path[path.size() - name.size() - 1] == '/';
}

}  // namespace zedivi::standin

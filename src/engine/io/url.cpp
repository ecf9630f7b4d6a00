#include "engine/io/url.h"

#include <curl/curl.h>

#include <memory>

#include "engine/io/text.h"

namespace zedivi::inline engine {
namespace {

using CurlText = std::unique_ptr<char, void (*)(void*)>;

std::string PieceOf(CURLU* url, CURLUPart piece) {
  char* text = nullptr;
  curl_url_get(url, piece, &text, 0);
  const CurlText owner(text, curl_free);
  return text ? text : "";
}

int UsualPort(std::string_view scheme) {
  if (scheme == "http" || scheme == "ws") return 80;
  return scheme == "https" || scheme == "wss" ? 443 : 0;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
  if (text.find('\0') != text.npos ||
      curl_url_set(parsed.get(), CURLUPART_URL, std::string(text).c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
    return std::nullopt;
  }
  Url url{.scheme = PieceOf(parsed.get(), CURLUPART_SCHEME),
          .host = PieceOf(parsed.get(), CURLUPART_HOST),
          .path = PieceOf(parsed.get(), CURLUPART_PATH),
          .query = PieceOf(parsed.get(), CURLUPART_QUERY)};
  if (url.host.empty()) return std::nullopt;
  if (url.host.starts_with('[')) url.host = url.host.substr(1, url.host.size() - 2);
  url.port = ParseInt(PieceOf(parsed.get(), CURLUPART_PORT)).value_or(UsualPort(url.scheme));
  return url;
}

std::optional<std::string> Url::Parameter(std::string_view name) const {
  for (const std::string& pair : Split(query, '&')) {
    const size_t equals = pair.find('=');
    if (UnescapeUrl(pair.substr(0, equals), true) != name) continue;
    return equals == pair.npos ? "" : UnescapeUrl(pair.substr(equals + 1), true);
  }
  return std::nullopt;
}

std::string EscapeUrl(std::string_view text) {
  if (text.empty()) return {};
  const CurlText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  if (!escaped) throw std::length_error("The text is too long for an address");
  return escaped.get();
}

std::string UnescapeUrl(std::string_view text, bool plusIsBlank) {
  const std::string escaped = plusIsBlank ? ReplaceAll(text, "+", " ") : std::string(text);
  int size = 0;
  const CurlText plain(curl_easy_unescape(nullptr, escaped.c_str(), static_cast<int>(escaped.size()), &size),
                       curl_free);
  return ToText(AsBytes({plain.get(), static_cast<size_t>(size)}));
}

std::string JoinUrl(std::initializer_list<std::string_view> pieces) {
  std::string url;
  for (const std::string_view piece : pieces) {
    if (!url.empty() && !piece.empty() && !url.ends_with('/')) url += '/';
    url += piece;
  }
  return url;
}

}  // namespace zedivi::inline engine

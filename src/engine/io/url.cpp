/*
 * Takes addresses apart with libcurl's URL parser, and escapes, unescapes and assembles them with
 * code of its own. Url::Parse fills the pieces and leaves the query escaped; Url::Parameter splits
 * that query and unescapes names and values only when asked.
 */
#include "engine/io/url.h"

#include <algorithm>
#include <memory>

#include "engine/io/curl_library.h"
#include "engine/io/text.h"

namespace zedivi::inline engine {
namespace {

// libcurl allocates the text, so `owner` frees it after the result has been copied out. A piece
// that is absent leaves the pointer null and reads as empty.
std::string PieceOf(const CurlLibrary& curl, CURLU* url, CURLUPart piece) {
  char* text = nullptr;
  curl.url_get(url, piece, &text, 0);
  const std::unique_ptr<char, void (*)(void*)> owner(text, curl.free);
  return text ? text : "";
}

/// The value of a hexadecimal digit, or -1.
int HexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return digit >= 'a' && digit <= 'f' ? digit - 'a' + 10 : -1;
}

int UsualPort(std::string_view scheme) {
  if (scheme == "http" || scheme == "ws") return 80;
  return scheme == "https" || scheme == "wss" ? 443 : 0;
}

}  // namespace

// The library's parser, which is the one that its transfers follow, sees an address as they will.
std::optional<Url> Url::Parse(std::string_view text) {
  const CurlLibrary* const curl = Curl();
  if (!curl) return std::nullopt;
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl->url(), curl->url_cleanup);
  // `c_str` would end at an embedded NUL and only the part before it would be parsed, so such text
  // is refused first.
  if (text.find('\0') != text.npos ||
      curl->url_set(parsed.get(), CURLUPART_URL, std::string(text).c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
    return std::nullopt;
  }
  Url url{.scheme = PieceOf(*curl, parsed.get(), CURLUPART_SCHEME),
          .host = PieceOf(*curl, parsed.get(), CURLUPART_HOST),
          .path = PieceOf(*curl, parsed.get(), CURLUPART_PATH),
          .query = PieceOf(*curl, parsed.get(), CURLUPART_QUERY)};
  if (url.host.empty()) return std::nullopt;
  // An IPv6 host comes in brackets: "[::1]" becomes "::1".
  if (url.host.starts_with('[')) url.host = url.host.substr(1, url.host.size() - 2);
  // libcurl gives no port unless the address states one; the empty piece then fails to parse and
  // the scheme's usual port is used, or 0 for a scheme not known here.
  url.port = ParseInt(PieceOf(*curl, parsed.get(), CURLUPART_PORT)).value_or(UsualPort(url.scheme));
  return url;
}

std::optional<std::string> Url::Parameter(std::string_view name) const {
  // Splitting comes before unescaping, so an escaped `&` or `=` stays inside its value. The first
  // match wins, and a name without `=` gives an empty value, unlike an absent one.
  for (const std::string& pair : Split(query, '&')) {
    const size_t equals = pair.find('=');
    if (UnescapeUrl(pair.substr(0, equals), true) != name) continue;
    return equals == pair.npos ? "" : UnescapeUrl(pair.substr(equals + 1), true);
  }
  return std::nullopt;
}

std::string EscapeUrl(std::string_view text) {
  constexpr std::string_view kKept = "-._~", kDigits = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || kKept.find(c) != kKept.npos) {
      escaped += c;
    } else {
      // `char` may be signed, and a negative value would spoil the index into the digits. "é"
      // becomes "%C3%A9".
      const auto byte = static_cast<uint8_t>(c);
      escaped += {'%', kDigits[byte >> 4], kDigits[byte & 15]};
    }
  }
  return escaped;
}

std::string UnescapeUrl(std::string_view text, bool plusIsBlank) {
  std::string plain;
  plain.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A `%` without two hexadecimal digits after it, as in "100%", is kept as written.
    const int high = i + 2 < text.size() && text[i] == '%' ? HexDigit(text[i + 1]) : -1;
    const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
    if (low >= 0) {
      plain += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      plain += plusIsBlank && text[i] == '+' ? ' ' : text[i];
    }
  }
  // Checking waits until all bytes are decoded, since one character may span several escapes.
  return ToText(AsBytes(plain));
}

std::string FileUrl(const std::filesystem::path& path) {
  const std::string names = path.generic_string();
  std::string url = "file://";
  for (size_t at = 0; at <= names.size();) {
    const size_t slash = std::min(names.find('/', at), names.size());
    url += EscapeUrl(std::string_view(names).substr(at, slash - at));
    if (slash < names.size()) url += '/';
    at = slash + 1;
  }
  return url;
}

std::string JoinUrl(std::initializer_list<std::string_view> pieces) {
  std::string url;
  for (const std::string_view piece : pieces) {
    // Empty pieces add no slash, and one already at the end is not doubled.
    if (!url.empty() && !piece.empty() && !url.ends_with('/')) url += '/';
    url += piece;
  }
  return url;
}

}  // namespace zedivi::inline engine

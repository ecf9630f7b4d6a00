#pragma once

// Only the files of this folder that speak HTTP include this header.
#include <curl/curl.h>

namespace zedivi::inline engine {

/// Each function of the HTTP library that the engine calls, by its name less the "curl_".
// clang-format off
#define ZEDIVI_CURL_FUNCTIONS(X)                                                                                 \
  X(global_init)                                                                                                 \
  X(easy_init) X(easy_cleanup) X(easy_setopt) X(easy_getinfo) X(easy_strerror) X(slist_append) X(slist_free_all) \
  X(multi_init) X(multi_cleanup) X(multi_add_handle) X(multi_remove_handle) X(multi_perform) X(multi_info_read)  \
  X(url) X(url_cleanup) X(url_set) X(url_get) X(free)
// clang-format on

/// The HTTP library, which is opened on first use so that a game that never goes online never loads it.
struct CurlLibrary {
// The argument is a name, pasted and declared, which parentheses would break.
#define ZEDIVI_CURL_MEMBER(name) decltype(&curl_##name) name;  // NOLINT(bugprone-macro-parentheses)
  ZEDIVI_CURL_FUNCTIONS(ZEDIVI_CURL_MEMBER)
#undef ZEDIVI_CURL_MEMBER
};

/// What an HTTP call fails with when the library is not there.
inline constexpr const char* kCurlMissing = "The network library is missing";

/// Opens and starts the library on the first call, from any thread; null when it cannot be, which is logged once.
const CurlLibrary* Curl();

}  // namespace zedivi::inline engine

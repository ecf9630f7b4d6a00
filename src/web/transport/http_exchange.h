#pragma once

#include <optional>
#include <string>

#include "engine/io/http.h"

namespace zedivi::web {

/// The most that one try of the task and observable transports may take.
inline constexpr Seconds kRequestTimeout{20};

/// One try of a request, once it has ended.
struct HttpExchange {
  HttpExchange(HttpRequest sent, HttpResult result);

  /// An answer arrived, with a status of 200 to 299 or 304.
  bool IsSuccess() const { return response && response->IsSuccess(); }
  /// The answer's body, whatever its status; empty without an answer.
  std::string Text() const { return response ? response->Text() : ""; }

  HttpRequest request;
  HttpState state;
  /// The HTTP client's own failure, such as a refused connection. A time-out is not one.
  std::optional<std::string> error;
  std::optional<HttpResponse> response;
  /// Empty on success; otherwise the HTTP client's error, a time-out's included, or the status line.
  std::string problem;
};

HttpRequest CreateGetRequest(std::string url);
HttpRequest CreatePostRequest(std::string url, HttpHeaders header, std::vector<uint8_t> data);

/// Makes one try and reports it to the monitoring, as "Cancelled" when the token ends it.
Task<HttpExchange> SendMonitored(HttpRequest request, CancellationToken token);

}  // namespace zedivi::web

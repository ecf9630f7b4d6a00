#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/time.h"
#include "engine/io/network_loop.h"

namespace zedivi::inline engine {

/// Names and values, in order; a name may come more than once.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The first value under a name, whatever its case.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);

struct HttpRequest {
  /// http or https, like every address that it redirects to, and never https to http. Certificates are verified. A
  /// redirection to another server fails, unless the request is a bare look: a GET or HEAD with no body and no header.
  /// A file address (`FileUrl`) reads a file of the package's read-only folder, without the network library, and
  /// answers 200; any other file is refused.
  std::string url;
  std::string method = "GET";
  HttpHeaders headers;
  std::vector<uint8_t> body;
  /// Both run on the host's unscaled clock from the moment of sending; zero means no limit.
  Seconds connectTimeout{20};
  Seconds timeout{60};
  /// A larger answer, once unpacked, is a failure.
  size_t maxBodySize = 32 << 20;
};

struct HttpResponse {
  int status = 0;
  /// The words after the status code, when the server sent any.
  std::string statusMessage;
  HttpHeaders headers;
  std::vector<uint8_t> body;

  /// 200 to 299, or 304.
  bool IsSuccess() const { return (status >= 200 && status < 300) || status == 304; }
  /// The body as valid UTF-8.
  std::string Text() const;
  std::optional<std::string> Header(std::string_view name) const { return FindHeader(headers, name); }
};

enum class HttpState { Running, Finished, Failed, TimedOut, Aborted };

struct HttpResult {
  /// `Finished` for any whole answer, whatever its status.
  HttpState state = HttpState::Running;
  /// Why there is no answer. It never holds the address, which may carry a secret.
  std::string error;
  /// Present exactly when `Finished`.
  std::optional<HttpResponse> response;

  bool IsSuccess() const { return response && response->IsSuccess(); }
  /// Empty on success; otherwise the error, or the status code and its message.
  std::string Problem() const;
};

/// One request under way, for users that poll it or show its progress. It ends on a later frame than it was sent, and
/// destroying it aborts it.
class HttpCall final : public NetworkParty {
 public:
  /// Sends the request. Without the network library it fails, on a later frame like any other failure.
  explicit HttpCall(HttpRequest request);
  ~HttpCall() override;

  /// Called when it ends, unless by `Abort`. It may destroy the call.
  Action onDone;

  const HttpRequest& Request() const { return request_; }
  bool IsDone() const { return result_.state != HttpState::Running; }
  HttpResult& Result() { return result_; }
  const HttpResult& Result() const { return result_; }
  /// From 0 to 1; 0 until the end when the size is not known.
  float DownloadProgress() const;
  float UploadProgress() const;

  void Abort();

 private:
  struct Exchange;

  bool IsInFlight() const override;
  bool IsWaiting() const override { return !IsDone(); }
  void Deliver() override;

  HttpRequest request_;
  HttpResult result_;
  std::unique_ptr<Exchange> exchange_;
  Seconds sentAt_;
  int64_t sentFrame_;
};

/// Sends a request and waits for its end. Cancelling aborts it and throws; every other failure is in the result.
Task<HttpResult> SendHttp(HttpRequest request, CancellationToken token);

}  // namespace zedivi::inline engine

#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/inject.h"
#include "engine/rx/observable.h"
#include "web/transport/http_exchange.h"

// HTTP as streams. Subscribing sends the request and disposing aborts it; a stream gives one value and completes, or
// fails once its retries are spent. Here `nbTry` counts the retries after the first request.

namespace zedivi::inline engine {
class Bundle;
struct BundleHash;
}  // namespace zedivi::inline engine

namespace zedivi::web {

struct IServerTimeService;
using Bytes = std::vector<uint8_t>;

struct IObservableWWWService {
  virtual ~IObservableWWWService() = default;

  virtual Observable<std::string> Get(std::string url) = 0;
  Observable<std::string> Post(std::string url, HttpHeaders header, Bytes data);
  virtual Observable<std::string> Post(std::string url, HttpHeaders header, Bytes data, int nbTry) = 0;
};

struct IObservableWWWByteService {
  virtual ~IObservableWWWByteService() = default;

  virtual Observable<Bytes> Get(std::string url) = 0;
};

/// A bundle that is cached under the hash or the version is not downloaded again. A `crc` of 0 asks for no check.
struct IObservableWWWAssetBundleService {
  virtual ~IObservableWWWAssetBundleService() = default;

  virtual Observable<std::shared_ptr<Bundle>> GetAssetBundle(std::string url, BundleHash hash, uint32_t crc,
                                                             int nbTry) = 0;
  virtual Observable<std::shared_ptr<Bundle>> GetAssetBundle(std::string url, uint32_t version, uint32_t crc,
                                                             int nbTry) = 0;
};

/// How a request failed.
struct WebRequestError : std::runtime_error {
  WebRequestError(std::optional<std::string> rawErrorMessage, HttpExchange request, std::string text = {});

  std::optional<std::string> RawErrorMessage;
  /// The message starts with a number, which is then the status code.
  bool HasResponse = false;
  int StatusCode = 0;
  std::string Text;
  HttpHeaders ResponseHeaders;
  HttpExchange WWW;
};

/// Its message is the HTTP client's own error: there is none for an answer that refuses.
struct HttpRequestErrorException : WebRequestError {
  using WebRequestError::WebRequestError;
};

/// Its message is the status line for an answer that refuses.
struct EngineWebRequestErrorException : WebRequestError {
  using WebRequestError::WebRequestError;
};

/// Hears from 0 to 1 on each frame of a request.
using ProgressReporter = Function<void(float)>;

/// Both emit a request that succeeded; the first fails with `HttpRequestErrorException`, the second with the other.
Observable<HttpExchange> ProceedHttpRequest(HttpRequest request, ProgressReporter downloadProgress = {},
                                            ProgressReporter uploadProgress = {});
Observable<HttpExchange> ProceedWebRequest(HttpRequest request, ProgressReporter downloadProgress = {},
                                           ProgressReporter uploadProgress = {});

/// Sets the server clock from each answer.
class ObservableHttpRequestService final : public Implements<IObservableWWWService> {
 public:
  using IObservableWWWService::Post;
  Observable<std::string> Get(std::string url) override;
  Observable<std::string> Post(std::string url, HttpHeaders header, Bytes data, int nbTry) override;

 private:
  InjectOptional<IServerTimeService> serverTimeService_;
};

/// Sets the server clock from what it gets, not from what it posts.
class ObservableHttpRequestByteService final : public Implements<IObservableWWWByteService> {
 public:
  Observable<Bytes> Get(std::string url) override;
  Observable<Bytes> Post(std::string url, HttpHeaders header, Bytes data, int nbTry = 0);

 private:
  InjectOptional<IServerTimeService> serverTimeService_;
};

class ObservableEngineWebRequestService final : public Implements<IObservableWWWService> {
 public:
  using IObservableWWWService::Post;
  Observable<std::string> Get(std::string url) override;
  Observable<std::string> Post(std::string url, HttpHeaders header, Bytes data, int nbTry) override;
};

/// Has no time-out and never fails: it gives whatever bytes came, whatever the status.
class ObservableEngineWebRequestByteService final : public Implements<IObservableWWWByteService> {
 public:
  Observable<Bytes> Get(std::string url) override;
};

class ObservableEngineWebRequestAssetBundleService final : public Implements<IObservableWWWAssetBundleService> {
 public:
  Observable<std::shared_ptr<Bundle>> GetAssetBundle(std::string url, BundleHash hash, uint32_t crc,
                                                     int nbTry) override;
  Observable<std::shared_ptr<Bundle>> GetAssetBundle(std::string url, uint32_t version, uint32_t crc,
                                                     int nbTry) override;
};

}  // namespace zedivi::web

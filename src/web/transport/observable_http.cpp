#include "web/transport/observable_http.h"

#include "engine/assets/bundle_download.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/io/text.h"
#include "web/transport/server_time.h"

namespace zedivi::web {
namespace {

template <class Error>
Task<HttpExchange> Proceed(HttpRequest request, ProgressReporter download, ProgressReporter upload,
                           CancellationToken token) {
  HttpCall call(request);
  while (!call.IsDone()) {
    co_await NextFrame(token);
    if (download) download(call.DownloadProgress());
    if (upload) upload(call.UploadProgress());
  }
  const std::string problem = call.Result().Problem();
  HttpExchange exchange(std::move(request), std::move(call.Result()));
  if (exchange.IsSuccess()) co_return exchange;
  throw Error(std::is_same_v<Error, HttpRequestErrorException> ? exchange.error : problem, exchange);
}

/// Subscribes again after each failure, `nbTry` times at most.
template <class T>
Observable<T> Retried(Observable<T> request, std::string verb, std::string url, int nbTry) {
  return request.Catch([=](std::exception_ptr error) {
    if (nbTry <= 0) {
      LogError("WebRequest {} ({}) error: {}", verb, url, MessageOf(error));
      return rx::Throw<T>(error);
    }
    LogWarning("WebRequest {} ({}) Retry after error: {}", verb, url, MessageOf(error));
    return Retried(request, verb, url, nbTry - 1);
  });
}

/// The body of each answer, as text or as bytes, once its date has gone to the clock if there is one.
template <class Body>
auto BodyOf(const Observable<HttpExchange>& request, Body body, Ref<IServerTimeService> clock = {}) {
  return request.Map([=](const HttpExchange& exchange) {
    SetServerTime(clock.Get(), *exchange.response);
    return std::invoke(body, *exchange.response);
  });
}

Task<std::shared_ptr<Bundle>> FetchBundle(BundleRequest request, CancellationToken token) {
  try {
    co_return co_await DownloadBundle(request, token);
  } catch (const AssetError& error) {
    throw EngineWebRequestErrorException(error.what(),
                                         {CreateGetRequest(request.url), {HttpState::Failed, error.what()}});
  }
}

Observable<std::shared_ptr<Bundle>> BundleOf(BundleRequest request, int nbTry) {
  request.timeout = kRequestTimeout;
  return Retried(rx::FromTask([request](CancellationToken token) { return FetchBundle(request, token); }), "Get",
                 request.url, nbTry);
}

}  // namespace

WebRequestError::WebRequestError(std::optional<std::string> rawErrorMessage, HttpExchange request, std::string text)
    : std::runtime_error(rawErrorMessage.value_or("") + (text.empty() ? "" : " " + text)),
      RawErrorMessage(std::move(rawErrorMessage)),
      Text(std::move(text)),
      WWW(std::move(request)) {
  const std::string message = RawErrorMessage.value_or("");
  const std::optional<int> status = ParseInt(message.substr(0, message.find_first_of(" :")));
  HasResponse = status.has_value();
  StatusCode = status.value_or(0);
  if (WWW.response) ResponseHeaders = WWW.response->headers;
}

Observable<HttpExchange> ProceedHttpRequest(HttpRequest request, ProgressReporter downloadProgress,
                                            ProgressReporter uploadProgress) {
  return rx::FromTask([=](CancellationToken token) {
    return Proceed<HttpRequestErrorException>(request, downloadProgress, uploadProgress, token);
  });
}

Observable<HttpExchange> ProceedWebRequest(HttpRequest request, ProgressReporter downloadProgress,
                                           ProgressReporter uploadProgress) {
  return rx::FromTask([=](CancellationToken token) {
    return Proceed<EngineWebRequestErrorException>(request, downloadProgress, uploadProgress, token);
  });
}

Observable<std::string> IObservableWWWService::Post(std::string url, HttpHeaders header, Bytes data) {
  return Post(std::move(url), std::move(header), std::move(data), 0);
}

Observable<std::string> ObservableHttpRequestService::Get(std::string url) {
  const auto request = ProceedHttpRequest(CreateGetRequest(url));
  return Retried(BodyOf(request, &HttpResponse::Text, serverTimeService_.Get()), "Get", url, 0);
}

Observable<std::string> ObservableHttpRequestService::Post(std::string url, HttpHeaders header, Bytes data, int nbTry) {
  const auto request = ProceedHttpRequest(CreatePostRequest(url, std::move(header), std::move(data)));
  return Retried(BodyOf(request, &HttpResponse::Text, serverTimeService_.Get()), "Post", url, nbTry);
}

Observable<Bytes> ObservableHttpRequestByteService::Get(std::string url) {
  const auto request = ProceedHttpRequest(CreateGetRequest(url));
  return Retried(BodyOf(request, &HttpResponse::body, serverTimeService_.Get()), "Get", url, 0);
}

Observable<Bytes> ObservableHttpRequestByteService::Post(std::string url, HttpHeaders header, Bytes data, int nbTry) {
  const auto request = ProceedHttpRequest(CreatePostRequest(url, std::move(header), std::move(data)));
  return Retried(BodyOf(request, &HttpResponse::body), "Post", url, nbTry);
}

Observable<std::string> ObservableEngineWebRequestService::Get(std::string url) {
  return Retried(BodyOf(ProceedWebRequest(CreateGetRequest(url)), &HttpResponse::Text), "Get", url, 0);
}

Observable<std::string> ObservableEngineWebRequestService::Post(std::string url, HttpHeaders header, Bytes data,
                                                                int nbTry) {
  const auto request = ProceedWebRequest(CreatePostRequest(url, std::move(header), std::move(data)));
  return Retried(BodyOf(request, &HttpResponse::Text), "Post", url, nbTry);
}

Observable<Bytes> ObservableEngineWebRequestByteService::Get(std::string url) {
  return rx::FromTask([url](CancellationToken token) { return SendHttp({.url = url, .timeout = 0s}, token); })
      .Map([](const HttpResult& result) { return result.response ? result.response->body : Bytes(); });
}

Observable<std::shared_ptr<Bundle>> ObservableEngineWebRequestAssetBundleService::GetAssetBundle(std::string url,
                                                                                                 BundleHash hash,
                                                                                                 uint32_t crc,
                                                                                                 int nbTry) {
  return BundleOf({.url = std::move(url), .hash = std::move(hash), .crc = crc}, nbTry);
}

Observable<std::shared_ptr<Bundle>> ObservableEngineWebRequestAssetBundleService::GetAssetBundle(std::string url,
                                                                                                 uint32_t version,
                                                                                                 uint32_t crc,
                                                                                                 int nbTry) {
  return BundleOf({.url = std::move(url), .version = version, .crc = crc}, nbTry);
}

}  // namespace zedivi::web

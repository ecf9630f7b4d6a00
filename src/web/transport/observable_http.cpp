#include "web/transport/observable_http.h"

#include "engine/assets/bundle_download.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/io/culture.h"
#include "engine/io/text.h"
#include "web/client.h"
#include "web/transport/server_time.h"

namespace zedivi::web {
namespace {

/// One try of the observable road: it reports its progress on each frame, and nothing to the monitoring.
Task<HttpExchange> Proceed(HttpRequest request, ProgressReporter download, ProgressReporter upload,
                           CancellationToken token) {
  HttpCall call(request);
  while (!call.IsDone()) {
    co_await NextFrame(token);
    if (download) download(call.DownloadProgress());
    if (upload) upload(call.UploadProgress());
  }
  co_return HttpExchange(std::move(request), std::move(call.Result()));
}

/// What a failed try says, and what the stream then fails with: the HTTP client's own error for the first kind, the
/// error or the status line for the other.
template <class Error>
std::optional<std::string> ErrorOf(const HttpExchange& exchange) {
  if (exchange.IsSuccess()) return std::nullopt;
  if constexpr (std::is_same_v<Error, HttpRequestErrorException>) return exchange.error.value_or("");
  return exchange.problem;
}

std::string NameOf(std::string_view verb, std::string_view url) { return fmt::format("WebRequest {} ({})", verb, url); }

/// One try of the observable road, whose failure is an `Error`.
template <class Error>
Road OneTry(ProgressReporter download = {}, ProgressReporter upload = {}) {
  return {.failure = &ErrorOf<Error>, .send = [download, upload](const HttpRequest& sent, CancellationToken token) {
            return Proceed(sent, download, upload, std::move(token));
          }};
}

/// An answer whose "Date" the clock cannot read fails as a transport error does; one without a "Date" does not.
std::optional<std::string> UnreadableDate(const HttpExchange& exchange) {
  const std::optional<std::string> date = exchange.response ? exchange.response->Header("Date") : std::nullopt;
  if (!date || ParseDate(*date, "r")) return std::nullopt;
  return fmt::format("The answer's date \"{}\" does not read", *date);
}

/// The observable road: `nbTry` retries after the first request, each failure reported under the request's name, no
/// monitoring, and, when there is a clock, the clock set from a success, whose date must read.
template <class Error>
Road ObservedRoad(std::string_view verb, const HttpRequest& request, int nbTry, bool clocked) {
  Road road = OneTry<Error>();
  road.tries = nbTry + 1;
  road.name = NameOf(verb, request.url);
  if (clocked) {
    road.failure = [](const HttpExchange& exchange) {
      std::optional<std::string> error = ErrorOf<Error>(exchange);
      return error ? error : UnreadableDate(exchange);
    };
  }
  return road;
}

template <class Error>
Task<HttpExchange> Tried(HttpRequest request, Road road, Ref<IServerTimeService> clock, CancellationToken token) {
  const auto failure = road.failure;
  HttpExchange exchange = co_await Exchange(std::move(request), std::move(road), clock, std::move(token));
  const std::optional<std::string> error = failure(exchange);
  if (!error) co_return exchange;
  // The HTTP client's error says nothing of an answer that came but is no success.
  const bool clientError = std::is_same_v<Error, HttpRequestErrorException> && !exchange.IsSuccess();
  throw Error(clientError ? exchange.error : error, exchange);
}

/// The body of the request's answer, as text or as bytes, after its tries; its date goes to the clock if there is one.
template <class Error, class Body>
auto BodyOf(std::string_view verb, HttpRequest request, int nbTry, Body body, Ref<IServerTimeService> clock = {}) {
  Road road = ObservedRoad<Error>(verb, request, nbTry, clock.Get() != nullptr);
  return rx::FromTask([=](CancellationToken token) { return Tried<Error>(request, road, clock, token); })
      .Map([=](const HttpExchange& exchange) { return std::invoke(body, *exchange.response); });
}

/// A bundle's try is not one HTTP exchange: a cached bundle is not downloaded, and a downloaded one is checked. It
/// reports as an exchange that failed with the download's error, and leaves what it got in `bundle`.
Task<HttpExchange> TryBundle(BundleRequest request, std::shared_ptr<std::shared_ptr<Bundle>> bundle,
                             CancellationToken token) {
  try {
    *bundle = co_await DownloadBundle(request, token);
    co_return HttpExchange(CreateGetRequest(request.url), {HttpState::Finished, "", std::nullopt});
  } catch (const AssetError& error) {
    co_return HttpExchange(CreateGetRequest(request.url), {HttpState::Failed, error.what()});
  }
}

Task<std::shared_ptr<Bundle>> FetchBundle(BundleRequest request, int nbTry, CancellationToken token) {
  auto bundle = std::make_shared<std::shared_ptr<Bundle>>();
  const Road road{
      .tries = nbTry + 1,
      .name = NameOf("Get", request.url),
      .failure = [](const HttpExchange& exchange) { return exchange.error; },
      .send = [request, bundle](const HttpRequest&,
                                CancellationToken token) { return TryBundle(request, bundle, std::move(token)); }};
  const HttpExchange exchange = co_await Exchange(CreateGetRequest(request.url), road, {}, std::move(token));
  if (exchange.error) throw EngineWebRequestErrorException(exchange.error, exchange);
  co_return std::move(*bundle);
}

Observable<std::shared_ptr<Bundle>> BundleOf(BundleRequest request, int nbTry) {
  request.timeout = kRequestTimeout;
  return rx::FromTask([request, nbTry](CancellationToken token) { return FetchBundle(request, nbTry, token); });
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
  const Road road = OneTry<HttpRequestErrorException>(downloadProgress, uploadProgress);
  return rx::FromTask(
      [=](CancellationToken token) { return Tried<HttpRequestErrorException>(request, road, {}, token); });
}

Observable<HttpExchange> ProceedWebRequest(HttpRequest request, ProgressReporter downloadProgress,
                                           ProgressReporter uploadProgress) {
  const Road road = OneTry<EngineWebRequestErrorException>(downloadProgress, uploadProgress);
  return rx::FromTask(
      [=](CancellationToken token) { return Tried<EngineWebRequestErrorException>(request, road, {}, token); });
}

Observable<std::string> IObservableWWWService::Post(std::string url, HttpHeaders header, Bytes data) {
  return Post(std::move(url), std::move(header), std::move(data), 0);
}

Observable<std::string> ObservableHttpRequestService::Get(std::string url) {
  return BodyOf<HttpRequestErrorException>("Get", CreateGetRequest(url), 0, &HttpResponse::Text,
                                           serverTimeService_.Get());
}

Observable<std::string> ObservableHttpRequestService::Post(std::string url, HttpHeaders header, Bytes data, int nbTry) {
  return BodyOf<HttpRequestErrorException>("Post", CreatePostRequest(url, std::move(header), std::move(data)), nbTry,
                                           &HttpResponse::Text, serverTimeService_.Get());
}

Observable<Bytes> ObservableHttpRequestByteService::Get(std::string url) {
  return BodyOf<HttpRequestErrorException>("Get", CreateGetRequest(url), 0, &HttpResponse::body,
                                           serverTimeService_.Get());
}

Observable<Bytes> ObservableHttpRequestByteService::Post(std::string url, HttpHeaders header, Bytes data, int nbTry) {
  return BodyOf<HttpRequestErrorException>("Post", CreatePostRequest(url, std::move(header), std::move(data)), nbTry,
                                           &HttpResponse::body);
}

Observable<std::string> ObservableEngineWebRequestService::Get(std::string url) {
  return BodyOf<EngineWebRequestErrorException>("Get", CreateGetRequest(url), 0, &HttpResponse::Text);
}

Observable<std::string> ObservableEngineWebRequestService::Post(std::string url, HttpHeaders header, Bytes data,
                                                                int nbTry) {
  return BodyOf<EngineWebRequestErrorException>("Post", CreatePostRequest(url, std::move(header), std::move(data)),
                                                nbTry, &HttpResponse::Text);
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

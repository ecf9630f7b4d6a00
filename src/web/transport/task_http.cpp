/*
 * Offers GET and POST as tasks that end in a `Result`, with the answer's body as text or bytes.
 * The public methods build a request and leave the rest to `Fetch`, which awaits `Exchange` and
 * sorts the outcome into a value or an error.
 */
#include "web/transport/task_http.h"

#include "web/client.h"
#include "web/transport/server_time.h"

namespace zedivi::web {
namespace {

// The client's own error comes first, then the body of a refusing answer, then the fixed text. A
// 404 whose body is "gone" gives "gone"; a time-out without an answer gives "Network Error", as it
// leaves `error` empty.
Exception FailureOf(const HttpExchange& exchange) {
  return Exception(exchange.error.value_or(exchange.response ? exchange.Text() : "Network Error"));
}

/// `body` is a member of the answer: its text or its bytes.
template <class T, class Body>
Task<Result<T>> Fetch(HttpRequest request, int nbTry, Body body, Ref<IServerTimeService> clock,
                      CancellationToken token) {
  // `nbTry` goes in as the number of tries itself, whereas the observable services add one to
  // theirs. Nothing is caught here, so an exception leaves the task as one and does not become an
  // `Err`.
  const HttpExchange exchange = co_await Exchange(std::move(request), {.tries = nbTry}, clock, std::move(token));
  if (!exchange.IsSuccess()) co_return Result<T>::Err(FailureOf(exchange));
  // Success implies a response, so the dereference holds. `std::invoke` takes a member function
  // such as `Text` and a data member such as `body` alike.
  co_return Result<T>::Ok(std::invoke(body, *exchange.response));
}

}  // namespace

Task<Result<std::string>> TaskHttpService::Get(std::string url, CancellationToken cancellationToken) {
  return Fetch<std::string>(CreateGetRequest(std::move(url)), 1, &HttpResponse::Text, serverTimeService_.Get(),
                            cancellationToken);
}

Task<Result<std::string>> TaskHttpService::Post(std::string url, HttpHeaders header, std::vector<uint8_t> data,
                                                CancellationToken cancellationToken) {
  return Post(std::move(url), std::move(header), std::move(data), 0, cancellationToken);
}

Task<Result<std::string>> TaskHttpService::Post(std::string url, HttpHeaders header, std::vector<uint8_t> data,
                                                int nbTry, CancellationToken cancellationToken) {
  return Fetch<std::string>(CreatePostRequest(std::move(url), std::move(header), std::move(data)), nbTry,
                            &HttpResponse::Text, serverTimeService_.Get(), cancellationToken);
}

Task<Result<std::vector<uint8_t>>> TaskHttpByteService::Get(std::string url, CancellationToken cancellationToken) {
  return Fetch<std::vector<uint8_t>>(CreateGetRequest(std::move(url)), 1, &HttpResponse::body, serverTimeService_.Get(),
                                     cancellationToken);
}

}  // namespace zedivi::web

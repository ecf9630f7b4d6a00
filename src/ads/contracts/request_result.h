#pragma once

#include <concepts>
#include <string>
#include <typeinfo>
#include <utility>

#include "ads/contracts/debug_extensions.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/rx/observable.h"

// The network's callbacks do not say which show caused them, so they are tied to the shows by order: a callback
// belongs to the latest show request.

namespace zedivi::ads {

namespace interstitial {
struct InterstitialRequest;
struct IShowInterstitialStream;
}  // namespace interstitial

template <class T>
std::string TextOf(const T& value) {
  return value.ToString();
}

template <class A, class B>
std::string TextOf(const std::pair<A, std::optional<B>>& value) {
  return "(" + TextOf(value.first) + ", " + (value.second ? TextOf(*value.second) : std::string()) + ")";
}

/// Ties the network's results to the show requests, by order.
struct StreamHelper {
  /// Each result paired with the latest request that this subscription has seen. A request gets only the first
  /// result after it: a later one is logged and dropped, and results before any request are dropped silently.
  template <class Request, class Result>
  static Observable<std::pair<Request, Result>> GetRequestResultStream(const IObservable<Request>& showStream,
                                                                       const IObservable<Result>& stream) {
    struct State {
      int lastId = -1;
      bool isNew = false;
      Request request;
      Result result;
    };
    return stream
        .WithLatestFrom(showStream,
                        [](const Result& result, const Request& request) { return std::pair(request, result); })
        .Scan(State{},
              [](const State& previous, const std::pair<Request, Result>& pair) {
                State next{pair.first.Id, pair.first.Id != previous.lastId, pair.first, pair.second};
                if (!next.isNew) {
                  LogWarning("Multiple {0} callback for a request {1} => {2}, last result: {3}",
                             TypeName(typeid(Result)), pair.first.ToString(), TextOf(pair.second),
                             TextOf(previous.result));
                }
                return next;
              })
        .Filter([](const State& state) { return state.isNew; })
        .Map([](const State& state) { return std::pair(state.request, state.result); });
  }

  /// For each interstitial request, the first result that follows it; a newer request drops the wait of the older
  /// one.
  template <class M, std::derived_from<interstitial::IShowInterstitialStream> ShowStream>
  static Observable<std::pair<interstitial::InterstitialRequest, M>> GetRequestResultStreamB(
      const ShowStream& showInterstitialStream, const IObservable<M>& stream) {
    const Observable<M> results(stream);
    return showInterstitialStream.SwitchMap([results](const auto& request) {
      return results.First().Map([request](const M& result) { return std::pair(request, result); });
    });
  }
};

}  // namespace zedivi::ads

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/io/json_record.h"
#include "web/client.h"

// How an answer's text becomes its record. Include it where an answer is read: in a feature's calls, or in the caller
// that a call hands the answer's text or its finished request to.

namespace zedivi::web {

using TextResult = Result<std::string>;

/// Debug builds show the text of a few answers.
inline TextResult Logged(std::string_view prefix, TextResult answer) {
  if (answer.IsOk()) LogDebug("{}{}", prefix, answer.Value());
  return answer;
}

/// On the task road, what cannot be read becomes the error.
template <class T>
Result<T> Read(const TextResult& answer) {
  return answer.MapSafe(ReadJson<T>);
}

/// Reads a `Record`, lets `complete` add what the server does not send, and hands it out as a `T`.
template <class Record, class T = Record, class Complete>
Result<T> Read(const TextResult& answer, Complete complete) {
  return answer.MapSafe([&](const std::string& text) -> T {
    Record record = ReadJson<Record>(text);
    complete(record);
    return record;
  });
}

/// What a caller makes of a finished request that a call handed it: `read` makes the record of its text, or throws.
/// `error` tells a failed call (the popup has shown) from an answer that did not read (nothing has shown).
template <class T, class ReadText>
Answer<T> ReadAnswer(const HttpExchange& request, ReadText read) {
  Answer<T> answer{.text = request.Text()};
  if (!request.IsSuccess()) {
    answer.error = AnswerError::Failed;
    answer.why = request.error.value_or("");
    return answer;
  }
  try {
    answer.record = read(answer.text);
  } catch (const std::exception& error) {
    answer.error = AnswerError::Unreadable;
    answer.why = error.what();
  }
  return answer;
}

template <class T>
Answer<T> ReadAnswer(const HttpExchange& request) {
  return ReadAnswer<T>(request, ReadJson<T>);
}

/// The record of a finished request, or nothing, for a caller that tells the player nothing more than the error popup.
/// A failed call logs its answer's text, else the transport's error, else "Unknown error"; an answer that did not
/// read logs why.
template <class T, class ReadText>
std::optional<T> ReadRecord(const HttpExchange& request, WebClient::ErrorAnswer errorAnswer, ReadText read) {
  const std::string text = request.Text();
  if (!request.response || (!request.IsSuccess() && errorAnswer == WebClient::ErrorAnswer::Fails)) {
    Log(LogLevel::Error, !text.empty() ? text : request.error.value_or("Unknown error"));
    return std::nullopt;
  }
  try {
    return read(text);
  } catch (const std::exception& error) {
    LogError("Unreadable answer for url \"{}\": {}", request.request.url, error.what());
    return std::nullopt;
  }
}

template <class T>
std::optional<T> ReadRecord(const HttpExchange& request,
                            WebClient::ErrorAnswer errorAnswer = WebClient::ErrorAnswer::Fails) {
  return ReadRecord<T>(request, errorAnswer, ReadJson<T>);
}

/// The end of a typed call on the callback road. `read` makes the record of a text, or throws.
template <class T, class ReadText>
RequestCallback Reading(WebClient& client, AnswerCallback<T> callback, WebClient::ErrorAnswer errorAnswer,
                        ReadText read) {
  return {client, [&client, callback, errorAnswer, read](const HttpExchange& request) {
            std::optional<T> record;
            client.ReadAnswer(request, errorAnswer, [&](const std::string& text) { record = read(text); });
            callback(record);
          }};
}

template <class T>
RequestCallback Reading(WebClient& client, AnswerCallback<T> callback,
                        WebClient::ErrorAnswer errorAnswer = WebClient::ErrorAnswer::Fails) {
  return Reading(client, std::move(callback), errorAnswer, ReadJson<T>);
}

}  // namespace zedivi::web

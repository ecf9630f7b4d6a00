#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/io/json_record.h"
#include "web/client.h"

// How the calls turn an answer's text into its record. Include it only where the calls are written: each record's
// reader is then made in that one file.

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

/// The end of a call on the callback road whose caller shows its own popup for an answer that does not read: that
/// answer is handed on as `Unreadable`, with no popup and no log line of the road's. `owner` is the client's.
template <class T, class ReadText>
RequestCallback Answering(Lifetime& owner, AnswerOrErrorCallback<T> callback, ReadText read) {
  return {owner, [callback, read](const HttpExchange& request) {
            Answer<T> answer{.text = request.Text()};
            if (!request.IsSuccess()) {
              answer.error = AnswerError::Failed;
              answer.why = request.error.value_or("");
            } else {
              try {
                answer.record = read(answer.text);
              } catch (const std::exception& error) {
                answer.error = AnswerError::Unreadable;
                answer.why = error.what();
              }
            }
            callback(answer);
          }};
}

template <class T>
RequestCallback Answering(Lifetime& owner, AnswerOrErrorCallback<T> callback) {
  return Answering(owner, std::move(callback), ReadJson<T>);
}

/// The end of a call whose answer nobody reads: `callback` hears only that it ended, whatever the answer said.
inline RequestCallback Ended(WebClient& client, WebCallback<> callback) {
  return {client, [callback](const HttpExchange&) { callback(); }};
}

}  // namespace zedivi::web

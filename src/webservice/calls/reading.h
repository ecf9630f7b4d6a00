#pragma once

#include "engine/core/log.h"
#include "engine/io/json_record.h"
#include "web/bodies.h"
#include "webservice/webservice.h"

// How the calls turn an answer's text into its record.

namespace zedivi::webservice {

using namespace web;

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

template <class T, class Read>
RequestCallback Webservice::Reading(AnswerCallback<T> callback, ErrorAnswer errorAnswer, Read read) {
  return {*this, [this, callback, errorAnswer, read](const HttpExchange& request) {
            std::optional<T> record;
            ReadAnswer(request, errorAnswer, [&](const std::string& text) { record = read(text); });
            callback(record);
          }};
}

template <class T>
RequestCallback Webservice::Reading(AnswerCallback<T> callback, ErrorAnswer errorAnswer) {
  return Reading(std::move(callback), errorAnswer, ReadJson<T>);
}

}  // namespace zedivi::webservice

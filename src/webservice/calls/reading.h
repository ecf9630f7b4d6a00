/*
 * Wraps a typed answer callback as a plain RequestCallback tied to client_, which must be set. The
 * templates stand in a header so that each source file using them can instantiate them.
 */
#pragma once

#include "web/bodies.h"
#include "web/reading.h"
#include "webservice/webservice.h"

namespace zedivi::webservice {

using namespace web;

template <class T, class ReadText>
RequestCallback Webservice::Reading(AnswerCallback<T> callback, ErrorAnswer errorAnswer, ReadText read) {
  return web::Reading(*client_, std::move(callback), errorAnswer, read);
}

template <class T>
RequestCallback Webservice::Reading(AnswerCallback<T> callback, ErrorAnswer errorAnswer) {
  return web::Reading(*client_, std::move(callback), errorAnswer);
}

}  // namespace zedivi::webservice

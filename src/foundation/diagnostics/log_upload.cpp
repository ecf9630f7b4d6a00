/*
 * Turns a log line into a POST whose address carries the customer token and the tags. The
 * controller reads both from the config and hands them to the service, which must happen before
 * the first upload. The three severity methods meet in `UploadLog`, which sends nothing while
 * `IsEnable` is false and otherwise starts `SendLog` as a routine, so callers never wait for the
 * network or learn of a failure.
 */
#include "foundation/diagnostics/log_upload.h"

#include "engine/core/log.h"
#include "engine/io/culture.h"
#include "engine/io/http.h"
#include "engine/io/text.h"
#include "engine/io/url.h"
#include "foundation/config/setting_keys.h"
#include "foundation/streams/bindings.h"

namespace zedivi::inline foundation {

void LogglyUploadService::Initialize(std::string token, Tags tags) {
  customerToken_ = std::move(token);
  // The given tags replace the earlier ones, so a second call does not pile up platform tags.
  defaultTags_ = std::move(tags);
  defaultTags_.push_back(GetPlatformTag());
}

std::string LogglyUploadService::GetContentMimeType(ContentType bodyContentType) {
  if (bodyContentType == ContentType::Json) return "application/json";
  return bodyContentType == ContentType::Xml ? "application/xml" : "text/plain";
}

void LogglyUploadService::Debug(const std::string& body, ContentType bodyContentType, const Tags& tags) {
  UploadLog(body, bodyContentType, "DEBUG", tags);
}

void LogglyUploadService::Warning(const std::string& body, ContentType bodyContentType, const Tags& tags) {
  UploadLog(body, bodyContentType, "WARNING", tags);
}

void LogglyUploadService::Error(const std::string& body, ContentType bodyContentType, const Tags& tags) {
  UploadLog(body, bodyContentType, "ERROR", tags);
}

void LogglyUploadService::UploadLog(const std::string& body, ContentType bodyContentType, const std::string& severity,
                                    const Tags& tags) {
  if (!IsEnable) return;
  // Works on a copy, so that one call's severity and tags do not leak into the next. Defaults "a"
  // and "ANDROID", an error and the tag "b" give "a,ANDROID,ERROR,b".
  Tags all = defaultTags_;
  all.push_back(severity);
  all.insert(all.end(), tags.begin(), tags.end());
  // The result contains the customer token, so the address is as secret as the token itself.
  const auto uri = FormatComposite(logglyUploadEndpoint, EscapeUrl(customerToken_), EscapeUrl(Join(all, ",")));
  StartRoutine(SendLog(uri, body, bodyContentType));
}

// The parameters are taken by value because the coroutine outlives `UploadLog`, whose locals are
// gone by the time the reply comes.
Task<> LogglyUploadService::SendLog(std::string uri, std::string body, ContentType bodyContentType) {
  HttpRequest request;
  request.url = std::move(uri);
  request.method = "POST";
  request.headers = {{"content-type", GetContentMimeType(bodyContentType)}};
  request.body = ToBytes(body);
  const HttpResult result = co_await SendHttp(std::move(request), Token());
  if (result.IsSuccess()) co_return;
  // With neither a response nor an error text there is no problem to describe, so a fixed text
  // stands in.
  LogError("Error while uploading logs: {}",
           result.response || !result.error.empty() ? result.Problem() : "Response is null");
}

void LoggingController::InitializeController() {
  logUploadService_->Initialize(mainConfig_->GetString(kCustomerTokenKey),
                                Split(mainConfig_->GetString(kMandatoryTagsKey), ','));
}

void LoggingInstaller::InstallBindings(Container& container) { BindController<LoggingController>(container); }

}  // namespace zedivi::inline foundation

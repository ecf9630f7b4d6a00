/*
 * Models what an app-request dialog gives back: one interface over two wordings of the answer, and
 * a result class that joins an answer to the library's own result. ParseApiResult builds the
 * mobile wording from the result's text and passes it to FacebookAppRequestResult, whose
 * constructor decides whether there is an error. The Fields methods pair each key with the member
 * that holds its value.
 */
#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "signin/facebook/facebook_status.h"

// What comes back from an app-request dialog.

namespace zedivi::signin {

struct IFacebookAppRequestResponse {
  /// None when the answer names nobody.
  using Recipients = std::optional<std::vector<std::string>>;

  virtual ~IFacebookAppRequestResponse() = default;

  virtual std::string GetRequest() const = 0;
  // The list can be absent or present but empty, so callers have to test for both.
  virtual Recipients GetTo() const = 0;
  virtual std::string GetError() const = 0;
};

class FacebookAppRequestMobileResponse final : public IFacebookAppRequestResponse {
 public:
  FacebookAppRequestMobileResponse(std::string request, Recipients to)
      : request_(std::move(request)), to_(std::move(to)) {}
  // Wraps the text as a list of one without splitting it: "12,34" stays a single recipient.
  FacebookAppRequestMobileResponse(std::string request, std::string to)
      : request_(std::move(request)), to_(std::vector{std::move(to)}) {}
  // A bare string literal as the only argument would pick this overload, since a pointer converts
  // to bool in preference to std::string. Error text must therefore already be a std::string.
  explicit FacebookAppRequestMobileResponse(bool cancelled) : cancelled_(cancelled) {}
  explicit FacebookAppRequestMobileResponse(std::string error) : error_(std::move(error)) {}

  std::string GetRequest() const override { return request_; }
  Recipients GetTo() const override { return to_; }
  std::string GetError() const override { return cancelled_ ? "Cancelled !" : error_; }
  // `error_` needs no test of its own, because the constructor that sets it leaves `request_`
  // empty.
  bool IsError() const { return cancelled_ || request_.empty() || !to_ || to_->empty(); }

 private:
  std::string request_;
  Recipients to_;
  bool cancelled_ = false;
  std::string error_;
};

/// The same answer, as the client's web variant words it.
struct FacebookAppRequestWebGlResponse final : IFacebookAppRequestResponse {
  // Marks that no code was given; any other value counts as an error, 0 included.
  static constexpr int kNoError = std::numeric_limits<int>::min();

  std::string GetRequest() const override { return request; }
  Recipients GetTo() const override { return to; }
  std::string GetError() const override { return error_message; }
  bool IsError() const { return error_code != kNoError || request.empty() || !to || to->empty(); }
  void Fields(auto& field) {
    field("request", request)("to", to)("error_code", error_code)("error_message", error_message);
  }

  std::string request;
  Recipients to;
  int error_code = kNoError;
  std::string error_message;
};

struct FacebookAppRequestWebGlAnswer {
  std::string callback_id;
  FacebookAppRequestWebGlResponse response;

  void Fields(auto& field) { field("callback_id", callback_id)("response", response); }
};

/// The answer with its recipients as one text.
struct FacebookAppRequestResponse {
  std::string request;
  std::string to;

  bool IsError() const { return request.empty() || to.empty(); }
  void Fields(auto& field) { field("request", request)("to", to); }
};

struct FacebookConsumeProductAnswer {
  // Stays false when the field is not filled in, so an answer without it counts as a failure.
  bool success = false;

  void Fields(auto& field) { field("success", success); }
};

/// The outcome of one app request: its answer, or one error that names the caller.
class FacebookAppRequestResult {
 public:
  // `requestResponse` must not be null, because the constructor and AppRequestResponse()
  // dereference it without a test.
  FacebookAppRequestResult(FacebookAPIResult apiResult, std::shared_ptr<IFacebookAppRequestResponse> requestResponse,
                           std::string logPrefix = {});

  /// The library's own result, as it was given.
  const FacebookAPIResult& FacebookApiResult() const { return facebookApiResult_; }
  // Copies of the result share this answer; the reference holds as long as one of them lives.
  const IFacebookAppRequestResponse& AppRequestResponse() const { return *appRequestResponse_; }
  const std::string& Error() const { return error_; }
  bool HasError() const { return !error_.empty(); }
  // Replaces an earlier error. The prefix is added even to an empty text, so this cannot clear an
  // error: HasError() is true after each call.
  void SetError(const std::string& errorDescription) { error_ = Prefixed(errorDescription); }

 private:
  // With the prefix "Share", the text "late" becomes "#FacebookAppRequest# Share - late".
  std::string Prefixed(const std::string& text) const { return "#FacebookAppRequest# " + logPrefix_ + " - " + text; }

  FacebookAPIResult facebookApiResult_;
  std::shared_ptr<IFacebookAppRequestResponse> appRequestResponse_;
  std::string error_;
  std::string logPrefix_;
};

struct FacebookAppRequestUtils {
  static FacebookAppRequestResult ParseApiResult(const FacebookAPIResult& facebookApiResult, std::string logPrefix);
};

}  // namespace zedivi::signin

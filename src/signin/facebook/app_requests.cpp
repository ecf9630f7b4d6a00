/*
 * Turns the raw result of an app-request dialog into one outcome. ParseApiResult has ReadResponse
 * read the text, then the constructor of FacebookAppRequestResult settles on one error or none,
 * looking at the library's own result before the parsed answer.
 */
#include "signin/facebook/app_requests.h"

#include "engine/core/log.h"
#include "engine/io/text.h"

namespace zedivi::signin {
namespace {

// Text counts only if it spells "true" in any case, so the text "1" is false while the number 1 is
// true. A value that yields no number is false.
bool ReadsAsTrue(const Json& value) {
  return value.IsText() ? EqualsIgnoreCase(value.AsText(), "true") : value.ToDouble().value_or(0) != 0;
}

FacebookAppRequestMobileResponse ReadResponse(const std::string& text) {
  const Json json = Json::TryParse(text).value_or(Json());
  // Valid JSON that is no object, such as an array, ends here too.
  if (!json.IsObject()) return FacebookAppRequestMobileResponse("Deserialization issue with '" + text + "'");
  if (ReadsAsTrue(json["cancelled"])) return FacebookAppRequestMobileResponse(true);
  IFacebookAppRequestResponse::Recipients to;
  // The recipients are expected as one text: "12,34" gives two. In any other form `to` stays
  // without a value.
  if (json["to"].IsText()) to = Split(json["to"].AsText(), ',');
  return {json["request"].ToText().value_or(""), to};
}

}  // namespace

FacebookAppRequestResult::FacebookAppRequestResult(FacebookAPIResult apiResult,
                                                   std::shared_ptr<IFacebookAppRequestResponse> requestResponse,
                                                   std::string logPrefix)
    : facebookApiResult_(std::move(apiResult)),
      appRequestResponse_(std::move(requestResponse)),
      logPrefix_(std::move(logPrefix)) {
  // Reads the members, because the parameters have been moved from.
  const auto& response = *appRequestResponse_;
  const std::string& text = facebookApiResult_.Text;
  // The first match wins, so a cancelled result that also carries an error text keeps that text.
  if (!facebookApiResult_.Error.empty()) {
    SetError(facebookApiResult_.Error);
  } else if (facebookApiResult_.Cancelled) {
    SetError("The action was cancelled");
  } else if (!response.GetError().empty()) {
    SetError(response.GetError());
  } else if (response.GetRequest().empty()) {
    SetError("Facebook answer was mis-formated. Cannot find the 'Request' field. FacebookAPIResult text : " + text);
  } else if (const auto to = response.GetTo(); to && !to->empty()) {
    Log(LogLevel::Info, Prefixed("Everything is ok. FacebookAPIResult text : " + text));
  } else {
    // Missing recipients are only logged: HasError() stays false, though the answer's own
    // IsError() is true.
    Log(LogLevel::Info, Prefixed("The 'To' node is empty or null. Is that normal ?"));
  }
}

FacebookAppRequestResult FacebookAppRequestUtils::ParseApiResult(const FacebookAPIResult& facebookApiResult,
                                                                 std::string logPrefix) {
  LogDebug("#FacebookAppRequest# FacebookAppRequestUtils - parsing {}", facebookApiResult.Text);
  return {facebookApiResult, std::make_shared<FacebookAppRequestMobileResponse>(ReadResponse(facebookApiResult.Text)),
          std::move(logPrefix)};
}

}  // namespace zedivi::signin

/*
 * Starts calls on Facebook's client and passes each answer through `Deliver` to a callback,
 * together with a session status. A log-in runs from `LogInIfNeeded` through `LogIn` to
 * `RequestFacebookPermissions`, which refills the permission map before the caller hears of it.
 * `HasPermission`, `HasAll` and `GetPermissions` read that map, so what they say is as old as the
 * last successful fetch.
 */
#include "signin/facebook/facebook_wrapper.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/io/text.h"
#include "sdk/kits.h"

namespace zedivi::signin {
namespace {

using sdk::IFacebook;

IFacebook& Client() { return sdk::Kit<IFacebook>(); }

IFacebook::Method MethodOf(HTTPMethod method) {
  using enum IFacebook::Method;
  return method == HTTPMethod::POST ? Post : method == HTTPMethod::DELETE ? Delete : Get;
}

// Both parameters are taken by value because the coroutine outlives the call that started it. The
// status is read after the await, so a log-in's callback sees the session which that log-in left
// behind.
Task<> Delivery(IFacebook::Answer answer, FacebookDelegate callback) {
  const auto result = FacebookAPIResult::CreateFacebookAPIResult(co_await answer);
  callback(result, FacebookStatus::CreateFacebookStatus());
}

}  // namespace

void FacebookWrapperAPI::Deliver(Answer answer, FacebookDelegate callback) {
  Delivery(std::move(answer), std::move(callback)).Forget(*this);
}

void FacebookWrapperAPI::FBInit() {
  // The handler can run long after this method has returned, so it holds a `Ref` and tests it
  // before use.
  const auto onGameShown = [wrapper = Ref<FacebookWrapperAPI>(this)](bool shown) {
    if (wrapper) wrapper->HideGame(shown);
  };
  InitCompleted(Client().Initialize({.applicationId = config->GetString(FacebookApplicationID),
                                     .clientToken = Client().ClientToken(),
                                     .onGameShown = onGameShown}))
      .Forget(*this);
}

// The event carries no error of its own: a listener has to look at `IsInitialized` in the status
// to tell success from failure.
Task<> FacebookWrapperAPI::InitCompleted(Task<> initialisation) {
  co_await initialisation;
  OnInitCompleted.Invoke(CurrentFacebookStatus());
}

void FacebookWrapperAPI::LogInIfNeeded(const std::string& permissions, FacebookDelegate callback) {
  Ids wanted = Split(permissions, ',');
  // An empty name would never be found among the permissions and would force a log-in each time.
  // With `permissions` as "", nothing is left in `wanted`, and `HasAll` then asks only that some
  // permissions are known.
  std::erase(wanted, "");
  if (!CurrentFacebookStatus().IsLoggedIn) return LogIn(permissions, wanted, callback);
  // The answer may come at once or after a request, so the lambda copies the arguments instead of
  // referring to them.
  GetPermissions({*this, [=, this](const Permissions&) {
                    if (!HasAll(wanted)) return LogIn(permissions, wanted, callback);
                    LogDebug("Facebook User Already connected with sufficient permissions");
                    // An empty result means success here, since callers judge by `Error` and by
                    // the status.
                    callback({}, CurrentFacebookStatus());
                  }});
}

// An empty map fails even when nothing is wanted. For example, `wanted` {} with an empty map gives
// false, while {} with {"user_friends": false} gives true, and {"user_friends"} with that same map
// gives false.
bool FacebookWrapperAPI::HasAll(const Ids& wanted) const {
  const auto missing = std::ranges::find_if_not(wanted, [this](const auto& name) { return HasPermission(name); });
  if (missing != wanted.end()) LogDebug("Didn't found permission : {}", *missing);
  return missing == wanted.end() && !facebookPermission_.empty();
}

// One publishing permission decides for the whole list: "user_friends,publish_actions" goes
// through the publish log-in as a single request.
IFacebook::Access FacebookWrapperAPI::GetLoginMethod(const std::string& permissions) {
  return permissions.find(PUBLISH_ACTIONS) == permissions.npos ? IFacebook::Access::Read : IFacebook::Access::Publish;
}

// The permissions are read again after the log-in, whether it succeeded or not, and only then does
// `callback` run. It receives the log-in's own result.
void FacebookWrapperAPI::LogIn(const std::string& permissions, Ids wanted, FacebookDelegate callback) {
  const auto login = GetLoginMethod(permissions) == IFacebook::Access::Publish
                         ? &FacebookWrapperAPI::LoginWithPublishPermissionsDelegate
                         : &FacebookWrapperAPI::LoginWithReadPermissionsDelegate;
  (this->*login)(std::move(wanted), {*this, [this, callback](const FacebookAPIResult& result, const FacebookStatus&) {
                                       RequestFacebookPermissions(callback, result);
                                     }});
}

void FacebookWrapperAPI::LoginWithReadPermissionsDelegate(Ids permissions, FacebookDelegate completion) {
  Deliver(Client().LogIn(IFacebook::Access::Read, std::move(permissions)), std::move(completion));
}

void FacebookWrapperAPI::LoginWithPublishPermissionsDelegate(Ids permissions, FacebookDelegate completion) {
  Deliver(Client().LogIn(IFacebook::Access::Publish, std::move(permissions)), std::move(completion));
}

// `result` is what the callback gets in the end; this request's answer serves only to fill the
// map. If the request fails, the old map stays, and a first failure leaves
// `hasRequestedPermissionOnce_` false, so `GetPermissions` will ask again.
void FacebookWrapperAPI::RequestFacebookPermissions(FacebookDelegate callback, FacebookAPIResult result) {
  const auto read = [this, callback, result](const FacebookAPIResult& answer, const FacebookStatus& status) {
    if (answer.Error.empty()) {
      LogDebug("Facebook Permissions : {}", answer.Text);
      // Clearing first drops permissions that are no longer in the answer. Text that can't be
      // parsed therefore leaves the map empty, not stale.
      facebookPermission_.clear();
      hasRequestedPermissionOnce_ = true;
      const Json json = Json::TryParse(answer.Text).value_or(Json());
      for (const Json& entry : json["data"].Items()) {
        const auto name = entry["permission"].ToText();
        // Entries without a name or a status are skipped. A status other than "granted" is stored
        // as false, which `HasPermission` treats like a missing name.
        if (name && entry.Has("status")) facebookPermission_[*name] = entry["status"].ToText() == "granted";
      }
    }
    callback(result, status);
  };
  Deliver(Client().Graph("/me/permissions", IFacebook::Method::Get, {}), {*this, read});
}

void FacebookWrapperAPI::FBLogout() { Client().LogOut(); }

// Without a session, or once a fetch has succeeded, the stored map is handed over at once, even if
// it is empty. Otherwise the callback waits for the fetch and gets whatever the map holds then,
// also after a failure. The empty result passed along is ignored by the lambda.
void FacebookWrapperAPI::GetPermissions(web::WebCallback<Permissions> callback) {
  if (!CurrentFacebookStatus().IsLoggedIn || hasRequestedPermissionOnce_) return callback(facebookPermission_);
  RequestFacebookPermissions({*this, [this, callback](auto&&...) { callback(facebookPermission_); }}, {});
}

bool FacebookWrapperAPI::HasPermission(const std::string& wantedPermission) const {
  const auto found = facebookPermission_.find(wantedPermission);
  return found != facebookPermission_.end() && found->second;
}

void FacebookWrapperAPI::GetFacebookFriends(web::WebCallback<Friends> callback) {
  const auto read = [this, callback](const FacebookAPIResult& answer, const FacebookStatus&) {
    if (!answer.Error.empty()) {
      LogDebug("Error facebook friends: {}", answer.Error);
      return callback(emptyList_);
    }
    const Json json = Json::TryParse(answer.Text).value_or(Json());
    const Json* data = json.Find("data");
    // A missing "data" gives the empty list, as an error does; an array gives its items; "data" of
    // another kind gives `nullopt`.
    callback(!data ? emptyList_ : data->IsArray() ? Friends(data->Items()) : std::nullopt);
  };
  FBAPIRequest("/me/friends", HTTPMethod::GET, {}, {*this, read});
}

void FacebookWrapperAPI::FBAPIRequest(const std::string& request, HTTPMethod method, const Form& data,
                                      FacebookDelegate callback) {
  const FacebookStatus status = CurrentFacebookStatus();
  // The status that `Deliver` brings is dropped in favour of the one captured above.
  Deliver(Client().Graph(request, MethodOf(method), data),
          {*this, [callback, status](const FacebookAPIResult& result, auto&) { callback(result, status); }});
}

void FacebookWrapperAPI::FBAPIRequest(const std::string& request, HTTPMethod method, const Form& data) {
  FBAPIRequest(request, method, data,
               {*this, [this](const FacebookAPIResult& result, auto&) { OnAPIRequestCompleted.Invoke(result); }});
}

void FacebookWrapperAPI::FBGraphObject(const std::string& graph, Form data, FacebookDelegate callBack) {
  data["fb:explicitly_shared"] = "true";
  // `logIn` is a copy so that an error can be written into it. The text is filled in only when the
  // log-in reported none, as after a cancelled dialog, so a real error is kept. With a product
  // name of "game" and a `graph` of "win", the path is "/me/game:win".
  const auto post = [=, this](FacebookAPIResult logIn, const FacebookStatus& status) {
    if (status.IsLoggedIn) {
      const auto path = fmt::format("/me/{0}:{1}", config->GetString(BaseFacebookProductName), graph);
      return FBAPIRequest(path, HTTPMethod::POST, data, callBack);
    }
    if (logIn.Error.empty()) logIn.Error = "No Facebook user is logged in";
    callBack(logIn, status);
  };
  LogInIfNeeded(PUBLISH_ACTIONS, {*this, post});
}

// The callback learns only that the dialog has ended, not whether the player shared, cancelled or
// met an error.
void FacebookWrapperAPI::FBFeedShare(std::string link, std::string name, std::string caption, std::string description,
                                     std::string picture, web::WebCallback<> callback) {
  Deliver(Client().ShowFeedShare({link, name, caption, description, picture}),
          {*this, [callback](auto&&...) { callback(); }});
}

IFacebook::RequestType FacebookWrapperAPI::ConvertActionType(OGActionType actionType) {
  return actionType == OGActionType::AskFor ? IFacebook::RequestType::AskFor : IFacebook::RequestType::Send;
}

void FacebookWrapperAPI::FBAppRequest(std::string message, Ids to, std::vector<Json> filters, Ids excludeIds,
                                      std::optional<int> maxRecipients, std::string data, std::string title,
                                      FacebookDelegate callback) {
  // The fields are matched by position. The two empty ones are the action type and object id that
  // the other overloads fill in.
  Deliver(Client().ShowAppRequest({message, {}, {}, to, filters, excludeIds, maxRecipients, data, title}), callback);
}

void FacebookWrapperAPI::FBAppRequest(std::string message, OGActionType actionType, std::string objectId, Ids,
                                      std::vector<Json> filters, Ids excludeIds, std::optional<int> maxRecipients,
                                      std::string data, std::string title, FacebookDelegate callback) {
  const auto type = ConvertActionType(actionType);
  Deliver(Client().ShowAppRequest({message, type, objectId, {}, filters, excludeIds, maxRecipients, data, title}),
          callback);
}

void FacebookWrapperAPI::FBAppRequest(std::string message, OGActionType actionType, std::string objectId, Ids to,
                                      std::string data, std::string title, FacebookDelegate callback) {
  const auto type = ConvertActionType(actionType);
  // The three empty fields are the filters, the excluded ids and the limit on recipients.
  Deliver(Client().ShowAppRequest({message, type, objectId, to, {}, {}, {}, data, title}), callback);
}

void FacebookWrapperAPI::FBDeepLink(FacebookDelegate callback) { Deliver(Client().GetAppLink(), callback); }

}  // namespace zedivi::signin

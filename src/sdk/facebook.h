#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/io/json.h"

namespace zedivi::sdk {

/// Facebook's client. It keeps the session itself, and shows its own dialogs.
class IFacebook {
 public:
  struct Options {
    std::string applicationId;
    std::string clientToken;
    bool cookie = true;
    bool logging = true;
    bool status = true;
    bool xfbml = false;
    bool frictionlessRequests = true;
    std::string webLocale = "en_US";
    /// Told false when a dialog covers the game, and true when it has gone.
    Function<void(bool)> onGameShown;
  };

  struct Session {
    std::string userId;
    std::string accessToken;
  };

  struct Outcome {
    std::string error;
    std::string text;
    bool cancelled = false;
  };
  /// The client may end an operation with no outcome at all.
  using Answer = Task<std::optional<Outcome>>;

  enum class Access { Read, Publish };
  enum class Method { Get, Post, Delete };
  enum class RequestType { AskFor, Send };
  using Form = std::map<std::string, std::string>;

  struct AppRequest {
    std::string message;
    std::optional<RequestType> type;
    std::string objectId;
    std::vector<std::string> to;
    std::vector<Json> filters;
    std::vector<std::string> excludeIds;
    std::optional<int> maxRecipients;
    std::string data;
    std::string title;
  };

  struct FeedPost {
    std::string link, name, caption, description, picture;
  };

  /// Never becomes initialised, and answers everything with an error.
  static std::shared_ptr<IFacebook> Desktop();
  virtual ~IFacebook() = default;

  virtual bool IsAvailable() const = 0;
  virtual std::string ClientToken() const = 0;
  virtual std::string GraphApiVersion() const = 0;
  /// Ends whether or not it worked.
  virtual Task<> Initialize(Options options) = 0;
  virtual bool IsInitialized() const = 0;
  /// None while nobody is logged in.
  virtual std::optional<Session> CurrentSession() const = 0;

  virtual Answer LogIn(Access access, std::vector<std::string> permissions) = 0;
  virtual void LogOut() = 0;
  virtual Answer Graph(std::string path, Method method, Form form) = 0;
  virtual Answer ShowAppRequest(AppRequest request) = 0;
  virtual Answer ShowFeedShare(FeedPost post) = 0;
  virtual Answer GetAppLink() = 0;
  virtual void ActivateApp() = 0;
};

}  // namespace zedivi::sdk

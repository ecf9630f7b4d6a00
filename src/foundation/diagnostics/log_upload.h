#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/config/config_asset.h"
#include "foundation/streams/controller.h"

namespace zedivi::inline engine {
class Container;
}

namespace zedivi::inline foundation {

enum class ContentType { Json = 1, PlainText = 2, Xml = 3 };

/// Uploads log lines to a collection service, once `IsEnable` is turned on.
class LogglyUploadService final : public Component {
 public:
  using Tags = std::vector<std::string>;

  static constexpr bool IsEnable = false;

  /// After the service's address: {0} is the customer token and {1} the tags.
  std::string logglyUploadEndpoint = "inputs/{0}/tag/{1}";

  void Initialize(std::string token, Tags tags);
  const Tags& DefaultTags() const { return defaultTags_; }
  static std::string GetPlatformTag() { return "ANDROID"; }
  static std::string GetContentMimeType(ContentType bodyContentType);

  void Debug(const std::string& body, ContentType bodyContentType, const Tags& tags = {});
  void Warning(const std::string& body, ContentType bodyContentType, const Tags& tags = {});
  void Error(const std::string& body, ContentType bodyContentType, const Tags& tags = {});
  void UploadLog(const std::string& body, ContentType bodyContentType, const std::string& severity, const Tags& tags);

  /// Posts the body; a failure is logged.
  Task<> SendLog(std::string uri, std::string body, ContentType bodyContentType);

 private:
  /// A secret: never logged.
  std::string customerToken_;
  Tags defaultTags_;
};

class LoggingController final : public AbstractController {
  void InitializeController() override;

  Inject<LogglyUploadService> logUploadService_;
  Inject<AbstractConfigAsset> mainConfig_;
};

struct LoggingInstaller {
  /// The context must also hold the scene's `LogglyUploadService`.
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::inline foundation

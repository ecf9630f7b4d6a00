// Feeds arbitrary text to the reader of links: the address, and the shared page that it may name. The input's first
// line is the address; the rest is the page that the web answers with.

#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/di/container.h"
#include "engine/io/text.h"
#include "engine/io/url.h"
#include "foundation/config/config_asset.h"
#include "fuzz/game_application.h"
#include "lobby/links/link_decoder.h"
#include "web/client.h"
#include "web/transport/task_http.h"

namespace {

using namespace zedivi;

struct Page final : web::ITaskWWWService {
  using Answer = Task<Result<std::string>>;
  Answer Get(std::string, CancellationToken) override { co_return Result<std::string>::Ok(text); }
  Answer Post(std::string, HttpHeaders, std::vector<uint8_t>, CancellationToken) override { return {}; }
  Answer Post(std::string, HttpHeaders, std::vector<uint8_t>, int, CancellationToken) override { return {}; }
  std::string text;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zedivi::fuzz::StartGameApplication();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = AsChars({data, size});
  const size_t end = input.find('\n');
  const std::string address(input.substr(0, end));
  if (const auto url = Url::Parse(address)) {
    url->PathAndQuery();
    url->Parameter("target_url");
  }
  UnescapeUrl(address, true);
  Page page;
  page.text = end == input.npos ? std::string() : std::string(input.substr(end + 1));
  Container container;
  container.BindInstance<web::ITaskWWWService>(page);
  const auto client = container.Create<web::TaskClient>();
  // As the lobby calls it: a bad link is refused, and anything that escapes is a crash.
  lobby::DecodeLink(address, &MainConfig(), client.get(), {}).TakeResult();
  return 0;
}

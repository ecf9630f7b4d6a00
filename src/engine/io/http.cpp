#include "engine/io/http.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/async/waits.h"
#include "engine/core/application.h"
#include "engine/core/global.h"
#include "engine/io/curl_library.h"
#include "engine/io/files.h"
#include "engine/io/text.h"
#include "engine/io/url.h"

namespace zedivi::inline engine {
namespace {

constexpr const char* kSchemes = "http,https";
constexpr long kMaxRedirects = 10;
constexpr size_t kMaxHeaders = 256;
/// In seconds. The library's own limit runs on the real clock, so it is put out of reach.
constexpr long kNever = 24 * 3600;

/// The connections that an application's requests share, once the library is open.
class Pool final : public NetworkParty {
 public:
  ~Pool() override { curl.multi_cleanup(multi); }

  const CurlLibrary& curl = *Curl();
  CURLM* const multi = curl.multi_init();
  /// What to call when each running transfer ends.
  std::map<CURL*, Function<void(CURLcode)>> running;

 private:
  bool Transfer() override {
    if (running.empty()) return false;
    int count = 0;
    curl.multi_perform(multi, &count);
    while (const CURLMsg* message = curl.multi_info_read(multi, &count)) {
      const auto ended = running.extract(message->easy_handle);
      if (ended) ended.mapped()(message->data.result);
    }
    return false;
  }
};

struct SharedPool {
  std::shared_ptr<Pool> pool = std::make_shared<Pool>();
};

bool IsOneLine(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) == text.npos; }

constexpr std::string_view kFileScheme = "file://";

bool IsFileAddress(std::string_view url) { return url.starts_with(kFileScheme); }

/// Reads the file that a file address names, inside the package's read-only folder only: an address that a server
/// gave can reach no other file of the machine.
HttpResult ReadLocalFile(std::string_view url, size_t maxBodySize) {
  namespace fs = std::filesystem;
  std::error_code folderError;
  std::error_code pathError;
  fs::path folder = fs::weakly_canonical(TheHost().Settings().assetFolder, folderError);
  // Without the empty name that a final "/" leaves.
  if (!folder.has_filename()) folder = folder.parent_path();
  const fs::path path = fs::weakly_canonical(fs::path(UnescapeUrl(url.substr(kFileScheme.size()))), pathError);
  const auto [end, inside] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  if (folderError || pathError || folder.empty() || end != folder.end() || inside == path.end()) {
    return {HttpState::Failed, "Refused a file outside the package"};
  }
  try {
    HttpResponse response{.status = 200, .statusMessage = "OK", .body = ReadFile(path, maxBodySize)};
    return {HttpState::Finished, "", std::move(response)};
  } catch (const FileError& failure) {
    return {HttpState::Failed, failure.what()};
  }
}

}  // namespace

struct HttpCall::Exchange {
  explicit Exchange(const HttpRequest& request) : request(request), maxBodySize(request.maxBodySize) {
    if (IsFileAddress(request.url)) {
      outcome = ReadLocalFile(request.url, maxBodySize);
      return;
    }
    if (!curl) {
      outcome = {HttpState::Failed, kCurlMissing};
      return;
    }
    const std::optional<Url> url = Url::Parse(request.url);
    if (!url) {
      outcome = {HttpState::Failed, "Invalid address"};
      return;
    }
    // A virtual clock would wait for an outside peer in real time, and a run would no longer repeat.
    if (TheHost().IsVirtual() && !NetworkLoop::ServesHere(url->host, url->port)) {
      outcome = {HttpState::Failed, fmt::format("Nothing on this machine serves {}:{}", url->host, url->port)};
      return;
    }
    if (!SetHeaders(request)) {
      outcome = {HttpState::Failed, "Invalid header"};
      return;
    }
    curl->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kSchemes);
    // Redirections are followed here, where it is known what the request carries and where they lead.
    curl->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl->easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kNever);
    curl->easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip");
    curl->easy_setopt(easy, CURLOPT_USERAGENT, "Zedivi");
    curl->easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodySize));
    if (request.method == "POST" || !request.body.empty()) {
      curl->easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      curl->easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.empty() ? "" : AsChars(request.body).data());
    }
    if (request.method == "HEAD") curl->easy_setopt(easy, CURLOPT_NOBODY, 1L);
    if (request.method != "POST") curl->easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    curl->easy_setopt(easy, CURLOPT_PREREQFUNCTION, OnConnected);
    curl->easy_setopt(easy, CURLOPT_PREREQDATA, this);
    curl->easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl->easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl->easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl->easy_setopt(easy, CURLOPT_WRITEDATA, this);
    Begin(*url, request.url);
  }

  ~Exchange() {
    if (!curl) return;
    pool->running.erase(easy);
    curl->multi_remove_handle(pool->multi, easy);
    curl->easy_cleanup(easy);
    curl->slist_free_all(headers);
  }

  float Fraction(CURLINFO doneInfo, CURLINFO totalInfo) const {
    curl_off_t done = 0;
    curl_off_t total = 0;
    if (curl) {
      curl->easy_getinfo(easy, doneInfo, &done);
      curl->easy_getinfo(easy, totalInfo, &total);
    }
    return total > 0 ? std::min(1.f, static_cast<float>(done) / static_cast<float>(total)) : 0;
  }

  bool SetHeaders(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers) {
      if (!IsOneLine(name) || !IsOneLine(value)) return false;
      headers = curl->slist_append(headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    // Keeps a large body from waiting for the server's leave.
    headers = curl->slist_append(headers, "Expect:");
    curl->easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    return true;
  }

  /// Starts the transfer to an address.
  void Begin(const Url& url, const std::string& address) {
    at = url;
    curl->easy_setopt(easy, CURLOPT_URL, address.c_str());
    curl->easy_setopt(easy, CURLOPT_PROXY, url.host == "127.0.0.1" || url.host == "localhost" ? "" : nullptr);
    pool->running[easy] = [this](CURLcode code) { End(code); };
    if (curl->multi_add_handle(pool->multi, easy) != CURLM_OK) End(CURLE_FAILED_INIT);
  }

  /// Whether the request's body or its own headers, which may hold a secret, would travel with it.
  bool CarriesSomething() const {
    return !request.body.empty() || !request.headers.empty() || (request.method != "GET" && request.method != "HEAD");
  }

  /// Sends the request on where the answer redirects it, as a browser would; true when it went on or failed.
  /// Another server is sent only a bare request, so that a body or a token meant for this one never reaches it.
  bool Redirected() {
    long status = 0;
    char* target = nullptr;
    curl->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl->easy_getinfo(easy, CURLINFO_REDIRECT_URL, &target);
    if (!target || (status != 301 && status != 302 && status != 303 && status != 307 && status != 308)) return false;
    const std::optional<Url> next = Url::Parse(target);
    const auto fail = [this](std::string error) {
      outcome = {HttpState::Failed, std::move(error)};
      return true;
    };
    if (++redirects > kMaxRedirects) return fail(curl->easy_strerror(CURLE_TOO_MANY_REDIRECTS));
    if (!next || (next->scheme != "https" && (next->scheme != "http" || at.scheme == "https"))) {
      return fail(curl->easy_strerror(CURLE_UNSUPPORTED_PROTOCOL));
    }
    const bool sameServer = EqualsIgnoreCase(next->host, at.host) &&
                            (next->port == at.port || (at.port == 80 && next->scheme == "https" && next->port == 443));
    if (!sameServer && CarriesSomething()) return fail("Refused a redirection to another server");
    // A form posted to a page that moved, or one that names another to see, is followed by a plain look at it.
    if (status == 303 ? request.method != "HEAD" : (status == 301 || status == 302) && request.method == "POST") {
      curl->easy_setopt(easy, CURLOPT_HTTPGET, 1L);
      curl->easy_setopt(easy, CURLOPT_CUSTOMREQUEST, nullptr);
    }
    const std::string address = target;
    curl->multi_remove_handle(pool->multi, easy);
    response = {};
    Begin(*next, address);
    return true;
  }

  void End(CURLcode code) {
    if (code == CURLE_OK && Redirected()) return;
    if (code != CURLE_OK) {
      outcome = {HttpState::Failed, curl->easy_strerror(tooLarge ? CURLE_FILESIZE_EXCEEDED : code)};
      return;
    }
    long status = 0;
    curl->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    outcome = {HttpState::Finished, "", std::move(response)};
  }

  static int OnConnected(void* self, char*, char*, int, int port) {
    static_cast<Exchange*>(self)->localPort = port;
    return CURL_PREREQFUNC_OK;
  }

  static size_t OnHeader(char* data, size_t, size_t size, void* self) {
    HttpResponse& response = static_cast<Exchange*>(self)->response;
    const std::string_view line(data, size);
    if (line.starts_with("HTTP/")) {
      // Each answer on the way, a redirection for one, starts afresh.
      const size_t message = line.find(' ', line.find(' ') + 1);
      response = {.statusMessage = message == line.npos ? "" : Trim(ToText(AsBytes(line.substr(message))))};
    } else if (const size_t colon = line.find(':'); colon != line.npos) {
      response.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
    }
    return response.headers.size() > kMaxHeaders ? 0 : size;
  }

  static size_t OnBody(char* data, size_t, size_t size, void* self) {
    Exchange& exchange = *static_cast<Exchange*>(self);
    std::vector<uint8_t>& body = exchange.response.body;
    exchange.tooLarge = body.size() + size > exchange.maxBodySize;
    if (exchange.tooLarge) return 0;
    const std::span<const uint8_t> bytes = AsBytes({data, size});
    body.insert(body.end(), bytes.begin(), bytes.end());
    return size;
  }

  const HttpRequest& request;
  /// Null when the library is not there or the address names a file, and so are `pool` and `easy`.
  const CurlLibrary* const curl = IsFileAddress(request.url) ? nullptr : Curl();
  const std::shared_ptr<Pool> pool = curl ? Global<SharedPool>().pool : nullptr;
  CURL* const easy = curl ? curl->easy_init() : nullptr;
  curl_slist* headers = nullptr;
  size_t maxBodySize;
  bool tooLarge = false;
  /// 0 until it is connected.
  int localPort = 0;
  /// Where the request is now.
  Url at;
  int redirects = 0;
  HttpResponse response;
  HttpResult outcome;
};

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
  for (const auto& [key, value] : headers) {
    if (EqualsIgnoreCase(key, name)) return value;
  }
  return std::nullopt;
}

std::string HttpResponse::Text() const { return ToText(body); }

std::string HttpResult::Problem() const {
  if (!response) return error;
  return IsSuccess() ? "" : Trim(std::to_string(response->status) + " " + response->statusMessage);
}

HttpCall::HttpCall(HttpRequest request)
    : request_(std::move(request)),
      exchange_(std::make_unique<Exchange>(request_)),
      sentAt_(RealTime()),
      sentFrame_(FrameCount()) {
  NetworkLoop::JoinFrame();
}

HttpCall::~HttpCall() = default;

float HttpCall::DownloadProgress() const {
  return IsDone() ? 1 : exchange_->Fraction(CURLINFO_SIZE_DOWNLOAD_T, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
}

float HttpCall::UploadProgress() const {
  return IsDone() ? 1 : exchange_->Fraction(CURLINFO_SIZE_UPLOAD_T, CURLINFO_CONTENT_LENGTH_UPLOAD_T);
}

void HttpCall::Abort() {
  if (IsDone()) return;
  exchange_.reset();
  result_ = {HttpState::Aborted, "The request was aborted"};
}

bool HttpCall::IsInFlight() const {
  return exchange_ && exchange_->outcome.state == HttpState::Running &&
         !Loop().heldClientPorts.contains(exchange_->localPort);
}

void HttpCall::Deliver() {
  if (IsDone() || FrameCount() == sentFrame_) return;
  const auto passed = [&](Seconds limit) { return limit > Seconds{0} && HasCome(sentAt_ + limit, RealTime()); };
  if (exchange_->outcome.state != HttpState::Running) {
    result_ = std::move(exchange_->outcome);
  } else if (exchange_->localPort == 0 && passed(request_.connectTimeout)) {
    result_ = {HttpState::TimedOut, "The connection timed out"};
  } else if (passed(request_.timeout)) {
    result_ = {HttpState::TimedOut, "The request timed out"};
  } else {
    return;
  }
  exchange_.reset();
  if (onDone) onDone();
}

Task<HttpResult> SendHttp(HttpRequest request, CancellationToken token) {
  token.ThrowIfCancellationRequested();
  HttpCall call(std::move(request));
  co_await WaitUntil([&call] { return call.IsDone(); }, token);
  co_return std::move(call.Result());
}

}  // namespace zedivi::inline engine

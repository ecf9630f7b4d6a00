/*
 * Drives the engine's HTTP client against a loopback server whose answers each test scripts
 * through handlers, published files or text commands such as "stall Count". A request goes out
 * either as a task that Await runs to its end, or as an HttpCall whose state a test inspects
 * between frames. Time is virtual and moves with the frames, so timeouts can be checked against
 * host.Now() without a real wait. The fixture's counter rises when the "Count" handler runs, not
 * when a request is sent, so a body of "count 2" tells both that a request was served and in which
 * order.
 */
#include <arpa/inet.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <set>

#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/io/text.h"
#include "engine/io/url.h"
#include "loopback_test.h"

namespace zedivi::standin {
namespace {

using testing::HasSubstr;

/// A port of another process that takes connections and never answers.
class MuteListener {
 public:
  MuteListener() {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {.s_addr = htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    // Port 0 lets the kernel pick a free port, so getsockname has to follow bind to learn which
    // one. The class never calls accept: the kernel completes connections within the backlog of 8
    // by itself, so a client connects and then hears nothing.
    if (bind(handle_, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(handle_, 8) != 0 ||
        getsockname(handle_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      throw std::runtime_error("no port");
    }
    port_ = ntohs(address.sin_port);
  }
  ~MuteListener() { close(handle_); }
  // The destructor closes the descriptor, so a copy would close the same number twice, perhaps
  // after another socket has taken it over.
  MuteListener(const MuteListener&) = delete;
  MuteListener& operator=(const MuteListener&) = delete;

  int Port() const { return port_; }

 private:
  // Set before the constructor's body runs, which binds it. If no socket could be made this is -1,
  // bind fails on it, and the constructor throws.
  int handle_ = socket(AF_INET, SOCK_STREAM, 0);
  int port_ = 0;
};

class HttpTest : public LoopbackTest {
 protected:
  HttpTest() {
    // The increment comes before the formatting, so the first request served reads "count 1".
    server.OnCall("Count", [this](const Call&) { return Reply::OfText(fmt::format("count {}", ++count)); });
  }

  // Hands back the task without waiting, so a test can hold several requests open at once; Get is
  // the variant that waits.
  Task<HttpResult> Send(std::string_view path, CancellationToken token = {}) {
    return SendHttp({.url = server.UrlOf(path)}, std::move(token));
  }
  HttpResult Get(std::string_view path) { return Await(Send(path)); }

  int count = 0;
};

TEST_F(HttpTest, ALargeExchangeTakesExactlyOneFrame) {
  Call received;
  // The assignment keeps the call for the checks further down, and its value supplies the bytes to
  // echo.
  server.OnCall("Lobby/Echo", [&](const Call& call) { return Reply::OfBytes((received = call).body); });
  // 6 << 20 is 6,291,456 bytes, more than one socket write usually takes, so the single frame
  // below has to cover many rounds of sending and receiving in both directions.
  const std::vector<uint8_t> body(6 << 20, 0);
  HttpCall call({.url = server.UrlOf("/web/Lobby/Echo?a=1"),
                 .method = "POST",
                 .headers = {{"X-Second", "2"}, {"X-First", "1"}},
                 .body = body});
  // A call must not finish inside its constructor; its result appears only once a frame has run.
  EXPECT_FALSE(call.IsDone());
  Frames(1);
  ASSERT_TRUE(call.Result().IsSuccess());
  EXPECT_TRUE(call.Result().response->body == body);
  // The date is a fixed one and not the day of the run, which keeps answers independent of the
  // real clock.
  EXPECT_EQ(call.Result().response->Header("date"), "Mon, 02 Mar 2026 12:00:00 GMT");
  EXPECT_EQ(received.query, "a=1");
  // The client may add headers of its own, so only those with the test's prefix are compared with
  // the request.
  std::erase_if(received.headers, [](const auto& header) { return !header.first.starts_with("X-"); });
  EXPECT_EQ(received.headers, call.Request().headers);
}

TEST_F(HttpTest, AStalledCallTimesOutOnUnscaledVirtualTime) {
  Command("stall Count");
  // With scaled time at a standstill, a timeout counted in scaled time would never come.
  SetTimeScale(0);
  // The connection itself succeeds, so the limit of 1 s for connecting must not end the call; the
  // stall has to last until the overall 20 s.
  const HttpResult result = Await(SendHttp({.url = server.UrlOf("/Count"), .connectTimeout = 1s, .timeout = 20s}, {}));
  EXPECT_EQ(result.state, HttpState::TimedOut);
  EXPECT_NEAR(host.Now().count(), 20, 0.05);
  EXPECT_FALSE(WasLogged("did not settle"));
  // The stall was used up by the call that timed out, and that call never reached the handler, or
  // this would read "count 2".
  EXPECT_EQ(Get("/Count").response->Text(), "count 1");
}

TEST_F(HttpTest, AStallHoldsOnlyItsCallAndEndsWhenTold) {
  // The first stall takes one call and lets it go after 3 s, the second has no end of its own.
  // Calls meet them in the order sent: late gets the first, held the second, and the third request
  // passes freely. The handler therefore runs for the third request, then for late at 3 s, then
  // for held after "clear", giving counts 1, 2 and 3.
  Command("stall Count 1 3");
  Command("stall Count");
  Task<HttpResult> late = Send("/Count");
  Task<HttpResult> held = Send("/Count");
  EXPECT_EQ(Get("/Count").response->Text(), "count 1");
  EXPECT_EQ(Await(std::move(late)).response->Text(), "count 2");
  EXPECT_NEAR(host.Now().count(), 3, 0.05);
  Command("clear");
  EXPECT_EQ(Await(std::move(held)).response->Text(), "count 3");
}

TEST_F(HttpTest, CancellingOrEndingTheApplicationAborts) {
  Command("stall Count always");
  CancellationSource source;
  Task<HttpResult> cancelled = Send("/Count", source.Token());
  HttpCall outlives({.url = server.UrlOf("/Count")});
  // Nobody awaits this one; it is bound to the owner and is still held when the application ends.
  Send("/Count").Forget(owner);
  Frames(2);
  source.Cancel();
  // Cancelling settles the task at once: no frame runs between Cancel and this line.
  EXPECT_THROW(cancelled.TakeResult(), OperationCanceled);
  Restart();
  // The object outlives the application that started it, so Abort has to be allowed even after the
  // restart.
  outlives.Abort();
  EXPECT_EQ(outlives.Result().state, HttpState::Aborted);

  EXPECT_EQ(Get("/Unknown").response->status, 404);
  Command("clear");
  // Three requests were held by the stall. Had "clear" released even one of them to the handler,
  // the count here would be above 1.
  EXPECT_EQ(Get("/Count").response->Text(), "count 1") << "an aborted call was still served";
}

TEST_F(HttpTest, FollowsRedirectionsOnlyToTheWeb) {
  WriteTextFile(home.Path() / "secret", "secret");
  // The file exists and can be read, so a failure below comes from the refusal of its scheme and
  // not from a missing file.
  const std::string file = "file://localhost" + (home.Path() / "secret").string();
  server.OnCall("Moved", [](const Call&) { return Reply::Redirect("/Count"); });
  server.OnCall("Sly", [&](const Call&) { return Reply::Redirect(file); });
  server.OnCall("Loop", [](const Call&) { return Reply::Redirect("/Loop"); });

  const HttpResult moved = Get("/Moved");
  EXPECT_EQ(moved.response->Text(), "count 1");
  // The result carries the headers of the last answer only, not those of the redirection that led
  // to it.
  EXPECT_FALSE(moved.response->Header("Location"));
  EXPECT_EQ(Get("/Sly").error, "Unsupported protocol");
  // This address leads back to itself, so the client has to give up after some number of hops
  // instead of following for ever.
  EXPECT_EQ(Get("/Loop").state, HttpState::Failed);
  EXPECT_EQ(Await(SendHttp({.url = file}, {})).state, HttpState::Failed);
}

TEST_F(HttpTest, ARedirectionToAnotherServerTakesNoBodyAndNoHeaderThere) {
  // A second server on the same machine: sharing the machine does not make it the same server to
  // the client.
  StandIn other(host, {.withAreas = false});
  const auto echo = [](const Call& call) {
    return Reply::OfText(call.method + " " + std::string(call.body.begin(), call.body.end()));
  };
  server.OnCall("Echo", echo);
  other.OnCall("Echo", echo);
  // Status 307 asks the client to repeat the method and body unchanged, so only the client's own
  // rule keeps the token from being passed on.
  server.OnCall("Away", [&](const Call&) { return Reply{307, {{"Location", other.UrlOf("/Echo")}}}; });
  const std::vector<uint8_t> token = ToBytes(R"({"userToken":"secret"})");
  // Each request has one thing that must stay with the first server: a body, a header, or a method
  // other than GET.
  for (const HttpRequest& request : {HttpRequest{.url = server.UrlOf("/Away"), .method = "POST", .body = token},
                                     HttpRequest{.url = server.UrlOf("/Away"), .headers = {{"X-Token", "secret"}}},
                                     HttpRequest{.url = server.UrlOf("/Away"), .method = "DELETE"}}) {
    const HttpResult result = Await(SendHttp(request, {}));
    EXPECT_EQ(result.state, HttpState::Failed) << request.method;
    EXPECT_EQ(result.error, "Refused a redirection to another server");
  }
  // The refusal must come before anything is sent; an error reported after the request had gone
  // out would leave a call here.
  EXPECT_THAT(other.Calls(), testing::IsEmpty());
  EXPECT_EQ(Get("/Away").response->Text(), "GET ") << "a bare look goes where it is sent";

  // On the same server a redirection is followed as a browser follows it.
  const struct {
    int status;
    const char* method;
    const char* heard;
  } cases[] = {{307, "POST", "POST {\"userToken\":\"secret\"}"},
               {308, "PUT", "PUT {\"userToken\":\"secret\"}"},
               {302, "POST", "GET "},
               {303, "PUT", "GET "},
               {301, "PUT", "PUT {\"userToken\":\"secret\"}"}};
  for (const auto& [status, method, heard] : cases) {
    // Registering the name again replaces the handler of the previous case.
    server.OnCall("Moved", [status](const Call&) { return Reply{status, {{"Location", "/Echo"}}}; });
    const HttpResult result = Await(
        SendHttp({.url = server.UrlOf("/Moved"), .method = method, .headers = {{"X-A", "b"}}, .body = token}, {}));
    ASSERT_TRUE(result.IsSuccess()) << status << " " << result.Problem();
    EXPECT_EQ(result.response->Text(), heard) << status;
  }
}

TEST_F(HttpTest, RefusesAnUntrustedCertificate) {
  StandIn impostor(host, {.withAreas = false, .identity = SelfSigned()});
  EXPECT_THAT(Await(SendHttp({.url = impostor.UrlOf("/Count")}, {})).error, HasSubstr("certificate"));
  // The connection ends in the handshake, so no request and none of its headers reach the other
  // side.
  EXPECT_THAT(impostor.Calls(), testing::IsEmpty());
}

TEST_F(HttpTest, RefusesAnOversizedBodyEvenWhenPacked) {
  // A run of 1001 equal bytes packs to far less than 1000, so the limit can only catch the packed
  // answer if it counts bytes after unpacking. The limit is inclusive: 1001 bytes fail under 1000
  // and pass under 1001.
  const std::vector<uint8_t> body(1001, 'x');
  server.Publish("/plain", body);
  server.OnCall("packed", [&](const Call&) { return Reply{200, {{"Content-Encoding", "gzip"}}, Gzip(body)}; });
  for (const char* path : {"/plain", "/packed"}) {
    EXPECT_THAT(Await(SendHttp({.url = server.UrlOf(path), .maxBodySize = 1000}, {})).error, HasSubstr("size"));
    EXPECT_EQ(Await(SendHttp({.url = server.UrlOf(path), .maxBodySize = 1001}, {})).response->body, body);
  }
}

TEST_F(HttpTest, OpensTheNetworkLibraryOnlyAtTheFirstCall) {
  // RTLD_NOLOAD gives a handle only if the library is already in the process, so asking does not
  // load it.
  const auto loaded = [](const char* file) { return dlopen(file, RTLD_LAZY | RTLD_NOLOAD) != nullptr; };
  // In a process of its own, where no earlier test has sent or digested anything. This program links the encryption
  // library itself, to make certificates, but not the TLS library, through which the engine opens both.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Expectations that fail in the child process would not count in the parent, so the child prints
  // its findings as one line, which is matched here. A digest alone must bring in the TLS library
  // but not the HTTP one, which arrives with the first request.
  EXPECT_EXIT(
      {
        const bool before = loaded("libcurl.so.4") || loaded("libssl.so.3");
        const bool digested = ToHex(Md5(AsBytes("abc"))) == "900150983cd24fb0d6963f7d28e17f72";
        const bool digestOpened = loaded("libssl.so.3") && !loaded("libcurl.so.4");
        const bool answered = Get("/Count").IsSuccess();
        fmt::print(stderr, "loaded before: {}, digested: {}, by the digest: {}, after: {}, answered: {}\n", before,
                   digested, digestOpened, loaded("libcurl.so.4"), answered);
        _exit(0);
      },
      testing::ExitedWithCode(0),
      "loaded before: false, digested: true, by the digest: true, after: true, answered: true");
}

/// A file of the package is read as an answer on a later frame, without the network library; any other file, by
/// whatever way round, is refused, since an address may come from a server.
TEST_F(HttpTest, AFileAddressReadsOnlyThePackagesOwnFiles) {
  const auto package = TheHost().Settings().assetFolder;
  struct Case {
    std::string url;
    HttpState state;
    std::string error;
  };
  // The path with ".." begins with the package folder as text, so comparing prefixes without
  // resolving it first would let it through. A missing file inside the package fails under its own
  // name, which tells it apart from a refusal.
  const std::vector<Case> cases{
      {FileUrl(package / "config.json"), HttpState::Finished, ""},
      {FileUrl(package / "no such file.json"), HttpState::Failed, "no such file.json"},
      {FileUrl(package / ".." / "CMakeLists.txt"), HttpState::Failed, "Refused a file outside the package"},
      {FileUrl(package), HttpState::Failed, "Refused a file outside the package"},
      {"file:///etc/hostname", HttpState::Failed, "Refused a file outside the package"},
  };
  for (const auto& [url, state, error] : cases) {
    const HttpCall call({.url = url});
    EXPECT_FALSE(call.IsDone()) << url;
    Frames(1);
    EXPECT_EQ(call.Result().state, state) << url;
    EXPECT_THAT(call.Result().error, HasSubstr(error)) << url;
  }
  const HttpResult read = Await(SendHttp({.url = FileUrl(package / "config.json")}, {}));
  ASSERT_TRUE(read.IsSuccess());
  EXPECT_EQ(read.response->body, ReadFile(package / "config.json"));
  // Spaces and percent signs are escaped while slashes stay. An unescaped "%d" would be read back
  // as the start of an escape.
  EXPECT_EQ(FileUrl("/a b/c%d.bin"), "file:///a%20b/c%25d.bin");
}

/// A host that the stand-in does not own is nothing that a virtual clock can wait for: it fails at once too, rather
/// than hold each frame for its name or its connection in real time.
TEST_F(HttpTest, BadRequestsAndAddressesThatNothingServesFailOnALaterFrame) {
  const MuteListener mute;
  // In order: no address, one without scheme and host, a closed port, a foreign name, a foreign
  // number, a listener that stays silent, and a header value with a line break, which would
  // otherwise begin a second header on the wire.
  for (const HttpRequest& request : std::vector<HttpRequest>{{.url = ""},
                                                             {.url = "Init/InitStartup"},
                                                             {.url = fmt::format("http://127.0.0.1:{}/", DeadPort())},
                                                             {.url = "https://zedivi.example/en/help"},
                                                             {.url = "http://192.0.2.1/Count"},
                                                             {.url = fmt::format("http://127.0.0.1:{}/", mute.Port())},
                                                             {server.UrlOf("/Count"), "GET", {{"A", "b\r\nC: d"}}}}) {
    // This clock measures real time, since a wait that blocks the process would not show on the
    // virtual one.
    const auto started = std::chrono::steady_clock::now();
    const HttpCall call(request);
    EXPECT_FALSE(call.IsDone());
    Frames(1);
    EXPECT_EQ(call.Result().state, HttpState::Failed) << request.url;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << request.url;
  }
  EXPECT_FALSE(WasLogged("did not settle"));
}

TEST_F(HttpTest, EachFaultStrikesOnce) {
  // hasEffect says whether the handler ran, rightBody whether its text arrived whole. The two
  // differ for "cut": the request is carried out, but the client gets only part of the answer.
  // "garbage" counts as a success of the transfer, so its problem is empty although the body is
  // wrong.
  const struct {
    const char* command;
    const char* problem;
    bool hasEffect;
    bool rightBody;
  } cases[] = {{"fail Count 1 503", "503 Service Unavailable", false, false},
               {"garbage Count", "", false, false},
               {"split Count", "", true, true},
               {"drop Count", "Failure when receiving data from the peer", false, false},
               {"cut Count", "Transferred a partial file", true, false},
               {"fail ount", "", true, true}};
  for (const auto& [command, problem, hasEffect, rightBody] : cases) {
    SCOPED_TRACE(command);
    count = 0;
    Command(command);
    // The command names "Count" without an area, and still applies to a request that has one.
    const HttpResult result = Get("/area/Count");
    EXPECT_EQ(result.Problem(), problem);
    EXPECT_EQ(count, hasEffect);
    EXPECT_EQ(result.response && result.response->Text() == "count 1", rightBody);
    // The fault is spent on the request before, so this one has to succeed.
    EXPECT_TRUE(Get("/area/Count").IsSuccess());
  }
}

TEST_F(HttpTest, OneSeedGivesOneRun) {
  const auto run = [&](int seed) {
    // Giving the command again restarts the random sequence from the seed, which lets the same
    // seed be compared with itself.
    Command(fmt::format("chaos 0.5 {}", seed));
    count = 0;
    // Frames are counted from the start of the run, as the runs follow one another on the same
    // clock.
    const int64_t start = FrameCount();
    std::vector<Task<HttpResult>> calls;
    // All 40 requests are open before the first is awaited, so the trace also covers how they
    // overlap.
    for (int i = 0; i < 40; ++i) calls.push_back(Send("/Count"));
    std::string trace;
    for (Task<HttpResult>& call : calls) {
      const HttpResult result = Await(std::move(call));
      trace += fmt::format("{} {}\n", FrameCount() - start, result.response ? result.response->Text() : result.error);
    }
    return trace;
  };
  const std::string first = run(5);
  EXPECT_EQ(run(5), first);
  // Without this, a trace that ignored the seed altogether would pass the check above.
  EXPECT_NE(run(6), first);
}

TEST_F(HttpTest, ChaosMeetsCallsWithEveryKindOfFault) {
  Command("chaos 0.5 3");
  std::vector<Task<HttpResult>> calls;
  for (int i = 0; i < 60; ++i) calls.push_back(Send("/Count"));
  for (Task<HttpResult>& call : calls) Await(std::move(call));
  std::set<std::string> faults;
  const Json logged = server.Command("calls Count")["calls"];
  for (const Json& call : logged.Items()) {
    // A call that met no fault has no text in this field and is skipped.
    if (call["fault"].IsText()) faults.insert(*call["fault"].ToText());
  }
  // Further kinds may turn up as well; these five must. The fixed seed makes the outcome
  // repeatable.
  EXPECT_THAT(faults, testing::IsSupersetOf({"fail", "stall", "garbage", "split", "drop"}));
}

TEST_F(HttpTest, CommandsListCallsAndExplainMistakes) {
  // The body has an unquoted key, and the list of calls shows it as strict JSON, {"id":4}. The
  // call is listed although the test gave the server no handler for it.
  Await(SendHttp({.url = server.UrlOf("/Shop/Buy"), .method = "POST", .body = ToBytes("{ id:4 }")}, {}));
  Get("/Count");
  const Json calls = server.Command("calls Buy")["calls"];
  ASSERT_EQ(calls.Size(), 1u);
  EXPECT_EQ(calls[0]["body"].Dump(), R"({"id":4})");
  // An unknown command, a missing name, a count that is no number and a negative chance. They go
  // to the server directly because the fixture's Command asserts success.
  for (const char* line : {"explode", "fail", "fail Buy twice", "chaos -1"}) {
    EXPECT_TRUE(server.Command(line)["error"].IsText()) << line;
  }
}

}  // namespace
}  // namespace zedivi::standin

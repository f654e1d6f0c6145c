/*
 * Sends requests to a local HTTP server, and to local files, and checks what each request reports
 * once it is delivered. The fixture registers its routes, starts the server and gives each test a
 * fresh WebClient. A transfer finishes in the background, but the request shows its result only
 * after a dispatch, which comes from DispatchCompleted, from SendAndWait, or from Runtime::Step
 * for the process-wide client. Routes that hang wait for the server's Release, which its
 * destructor also calls, so a test may leave such a handler waiting.
 */
#include "engine/web/WebRequest.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/web/WebClient.h"
#include "engine/web/WebForm.h"

#include "LocalServer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace {

using namespace engine;
using orvex::testing::LocalServer;
using orvex::testing::TempDir;

// An upper bound for waits, not a delay: a wait ends as soon as its condition holds, so a large
// value costs time only when a test fails.
constexpr auto GENEROUS = std::chrono::seconds(20);

// Dispatches, as the frame loop would, until the request is done.
bool RunUntilDone(WebClient& client, WebRequest& request)
{
    auto deadline = std::chrono::steady_clock::now() + GENEROUS;
    // One dispatch may finish other requests of the same client, or none, so the loop looks at
    // this request's own state. The short wait below brings it back to the deadline check at least
    // about every 200 ms.
    while (!request.isDone()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        client.WaitForCompleted(std::chrono::milliseconds(200));
        client.DispatchCompleted();
    }
    return true;
}

// A loopback port that nothing listens on.
int ClosedPort()
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the kernel for a free port; getsockname then reads back which one was given, and
    // closing the socket leaves nobody listening there.
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    // The address structure holds the port in network byte order, so it is converted before it
    // goes into a URL.
    return ntohs(addr.sin_port);
}

// A mono 16-bit WAV of `frames` frames of a ramp.
std::string MakeWav(int frames, int rate)
{
    // Writes the lowest byte first whatever the host's byte order, as WAV requires.
    auto u32 = [](std::string& s, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [](std::string& s, std::uint16_t v) {
        s += static_cast<char>(v & 0xFF);
        s += static_cast<char>(v >> 8);
    };
    std::string w = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 header bytes minus 8 is 36, plus 2 bytes
    // per frame. 800 frames give 1636 here and a string of 1644 bytes.
    u32(w, 36 + frames * 2);
    w += "WAVEfmt ";
    u32(w, 16);
    u16(w, 1);  // PCM
    u16(w, 1);  // mono
    u32(w, rate);
    // Bytes per second: one channel of 2-byte samples, so a rate of 8000 gives 16000. The next two
    // fields are bytes per frame and bits per sample, and must agree with it.
    u32(w, rate * 2);
    u16(w, 2);
    u16(w, 16);
    w += "data";
    u32(w, frames * 2);
    // Steps of 16 stay positive as signed samples up to 2048 frames; the 800 used here peak at 799
    // * 16 = 12784. Longer ramps wrap to negative values.
    for (int i = 0; i < frames; ++i) u16(w, static_cast<std::uint16_t>(i * 16));
    return w;
}

// The order of the members matters, as they are destroyed in reverse: the client first, then the
// server, which releases hung handlers and joins its thread, and last the png bytes that the
// /cover.png handler reads.
class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& s = server.server;
        s.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Song-Count", "12");
            res.set_content("hello from the server", "text/plain");
        });
        s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // Reports what arrived over the connection. A header that was not sent reads as an
            // empty string, which is how tests check that one is absent.
            nlohmann::json out{{"body", req.body},
                               {"contentType", req.get_header_value("Content-Type")},
                               {"userAgent", req.get_header_value("User-Agent")},
                               {"expect", req.get_header_value("Expect")},
                               {"injected", req.get_header_value("X-Injected")}};
            res.set_content(out.dump(), "application/json");
        });
        s.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            nlohmann::json out{{"raw", req.body}};
            // A URL-encoded body arrives as params and a multipart body as files, text fields
            // included, so a test must look under the key that matches the encoding it sent.
            for (const auto& [k, v] : req.params) out["fields"][k] = v;
            for (const auto& [k, f] : req.files) {
                out["files"][k] = {{"name", f.filename}, {"type", f.content_type}, {"size", f.content.size()}};
            }
            res.set_content(out.dump(), "application/json");
        });
        s.Get("/login", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Set-Cookie", "connect.sid=s.abc123; Path=/; HttpOnly");
            res.set_content("ok", "text/plain");
        });
        s.Get("/whoami", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Cookie"), "text/plain");
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("{\"message\":\"no such board\"}", "application/json");
        });
        s.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            // Holds the connection open with no answer until Release, or until WaitForRelease
            // gives up after 20 seconds.
            server.WaitForRelease();
            res.set_content("late", "text/plain");
        });
        s.Get("/to-file",
              [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
        s.Get("/cover.png", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(png.begin(), png.end()), "image/png");
        });
        // Status and content type both claim a good picture, so only decoding the body can reveal
        // the failure.
        s.Get("/broken.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>not a picture</html>", "image/png");
        });
        s.Get("/beep.wav", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(MakeWav(800, 8000), "audio/wav");
        });
        s.Get("/to-hello", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(2000, 'x'), "text/plain");
        });
        // Chunked: no length is declared before the body comes.
        s.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            // The provider is called again with the number of bytes sent so far: offsets 0, 500,
            // 1000 and 1500 each add a part, and 2000 ends the body. Returning true keeps the
            // transfer going; false would cancel it.
            res.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
                if (offset >= 2000) {
                    sink.done();
                    return true;
                }
                const std::string part(500, 'y');
                sink.write(part.data(), part.size());
                return true;
            });
        });
        // Comes last because the server thread reads the routes from here on.
        server.Start();
    }

    // Encodes with the engine's own writer, so the download test can compare sizes and pixels
    // against known values. The two pixels set here are the ones it reads back.
    static std::vector<std::uint8_t> MakePng()
    {
        Texture2D picture(3, 2);
        picture.SetPixel(0, 0, Color(1, 0, 0, 1));
        picture.SetPixel(2, 1, Color(0, 0, 1, 0.5f));
        return picture.EncodeToPNG();
    }

    std::vector<std::uint8_t> png = MakePng();
    LocalServer server;
    WebClient client;
};

TEST_F(WebRequestTest, GetDeliversTextAndHeadersOnlyWhenDispatched)
{
    auto request = WebRequest::Get(server.Url("/hello"));
    int calls = 0;
    request->OnCompleted([&](WebRequest& r) {
        ++calls;
        EXPECT_TRUE(r.isDone());
    });
    request->SendWebRequest(client);

    // Waits until a finished transfer is ready to be dispatched, without dispatching it, which
    // makes the undelivered state below observable.
    ASSERT_TRUE(client.WaitForCompleted(GENEROUS));
    // Finished on the worker, but nothing is visible until the main thread dispatches.
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->result(), WebResult::InProgress);
    EXPECT_EQ(calls, 0);

    // The count returned is the number of requests delivered by this call. The second call further
    // down returns 0 and must not run the handler again.
    EXPECT_EQ(client.DispatchCompleted(), 1u);
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(request->result(), WebResult::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->downloadHandler().text(), "hello from the server");
    // Header names match without regard to case: the server sent "X-Song-Count". An absent header
    // gives an empty string, not an error.
    EXPECT_EQ(request->GetResponseHeader("x-song-count"), "12");
    EXPECT_EQ(request->GetResponseHeader("X-Not-There"), "");
    EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
    EXPECT_EQ(client.pendingCount(), 0u);
    EXPECT_EQ(client.DispatchCompleted(), 0u);
    EXPECT_EQ(calls, 1);
}

TEST_F(WebRequestTest, AReplyOverItsSizeLimitIsRefusedWhetherItsLengthIsDeclaredOrNot)
{
    for (const char* path : {"/big", "/big-chunked"}) {
        SCOPED_TRACE(path);
        auto limited = WebRequest::Get(server.Url(path));
        // The 2000-byte body is twice the limit. For /big the declared length already shows that;
        // for /big-chunked it shows only by counting bytes as they come in. Either way no partial
        // text may remain.
        limited->SetMaxReplyBytes(1000);
        limited->SendWebRequest(client);
        ASSERT_TRUE(RunUntilDone(client, *limited));
        EXPECT_EQ(limited->result(), WebResult::DataProcessingError);
        EXPECT_EQ(limited->error(), "Reply larger than 1000 bytes");
        EXPECT_EQ(limited->downloadHandler().text(), "");

        auto roomy = WebRequest::Get(server.Url(path));
        // The limit is inclusive: a body of exactly 2000 bytes passes.
        roomy->SetMaxReplyBytes(2000);
        roomy->SendWebRequest(client);
        ASSERT_TRUE(RunUntilDone(client, *roomy));
        EXPECT_EQ(roomy->result(), WebResult::Success);
        EXPECT_EQ(roomy->downloadHandler().text().size(), 2000u);
    }
}

TEST_F(WebRequestTest, RedirectsAreFollowedOnTheWebOnly)
{
    auto good = WebRequest::Get(server.Url("/to-hello"));
    auto toFile = WebRequest::Get(server.Url("/to-file"));
    // Both are in flight together, so waiting for the first may deliver the second too; its own
    // wait then returns at once.
    good->SendWebRequest(client);
    toFile->SendWebRequest(client);
    ASSERT_TRUE(RunUntilDone(client, *good));
    ASSERT_TRUE(RunUntilDone(client, *toFile));
    EXPECT_EQ(good->downloadHandler().text(), "hello from the server");
    // A server must not be able to make us read local files.
    EXPECT_EQ(toFile->result(), WebResult::ConnectionError);
    EXPECT_TRUE(toFile->downloadHandler().text().empty());
}

TEST_F(WebRequestTest, JsonPostSendsBodyHeadersAndContentType)
{
    auto request = WebRequest::PostJson(server.Url("/echo"), R"({"score":123})");
    request->SetRequestHeader("User-Agent", "OrvexTest/1.0");
    request->SetRequestHeader("X-Injected", "a\r\nX-Evil: 1");  // dropped: would forge a header
    request->SetUseHttpContinue(false);
    // SendAndWait also dispatches, so the result can be read directly afterwards.
    ASSERT_TRUE(client.SendAndWait(*request, GENEROUS));

    // Stops the test before the parse, which would throw on an empty or non-JSON body.
    ASSERT_EQ(request->result(), WebResult::Success) << request->error();
    auto echo = nlohmann::json::parse(request->downloadHandler().text());
    EXPECT_EQ(echo["body"], R"({"score":123})");
    EXPECT_EQ(echo["contentType"], "application/json");
    EXPECT_EQ(echo["userAgent"], "OrvexTest/1.0");
    EXPECT_EQ(echo["expect"], "");
    // The whole header has to be missing. Cutting the value at the line break would still send "a"
    // and fail here.
    EXPECT_EQ(echo["injected"], "");
}

TEST_F(WebRequestTest, FormPostKeepsFieldOrderAndEscaping)
{
    WebForm form;
    form.AddField("authType", 1);
    form.AddField("playerId", "42");
    form.AddField("nonce", "");
    form.AddField("friends", "7,9");
    form.AddField("name", "J\xC3\xB6 & D");
    auto request = WebRequest::Post(server.Url("/form"), form);
    ASSERT_TRUE(client.SendAndWait(*request, GENEROUS));

    ASSERT_EQ(request->result(), WebResult::Success) << request->error();
    auto echo = nlohmann::json::parse(request->downloadHandler().text());
    // Order can be checked only in the raw body, since the JSON object sorts its keys. Here a
    // space becomes "+" and "&" becomes "%26"; the decoded fields below show that the server reads
    // the same values back.
    EXPECT_EQ(echo["raw"], "authType=1&playerId=42&nonce=&friends=7%2C9&name=J%C3%B6+%26+D");
    EXPECT_EQ(echo["fields"]["name"], "J\xC3\xB6 & D");
    EXPECT_EQ(echo["fields"]["nonce"], "");
    EXPECT_EQ(echo["fields"]["friends"], "7,9");
}

TEST_F(WebRequestTest, MultipartFormCarriesFilesAndFields)
{
    WebForm form;
    form.AddField("title", "cover");
    // The zero byte in the middle would shorten the part if the data were handled as a C string;
    // the size of 5 below shows that it is not.
    form.AddBinaryData("image", {1, 2, 3, 0, 5}, "cover.png", "image/png");
    auto request = WebRequest::Post(server.Url("/form"), form);
    ASSERT_TRUE(client.SendAndWait(*request, GENEROUS));

    ASSERT_EQ(request->result(), WebResult::Success) << request->error();
    auto echo = nlohmann::json::parse(request->downloadHandler().text());
    EXPECT_EQ(echo["files"]["image"]["name"], "cover.png");
    EXPECT_EQ(echo["files"]["image"]["type"], "image/png");
    EXPECT_EQ(echo["files"]["image"]["size"], 5);
    // The text field travels as a part of its own, so it is listed among the files with the 5
    // bytes of "cover".
    EXPECT_EQ(echo["files"]["title"]["size"], 5);
}

TEST_F(WebRequestTest, CookiesStayWithTheClientThatReceivedThem)
{
    auto login = WebRequest::Get(server.Url("/login"));
    ASSERT_TRUE(client.SendAndWait(*login, GENEROUS));
    auto again = WebRequest::Get(server.Url("/whoami"));
    ASSERT_TRUE(client.SendAndWait(*again, GENEROUS));
    // Only the name and value go back to the server; Path and HttpOnly are instructions to the
    // client.
    EXPECT_EQ(again->downloadHandler().text(), "connect.sid=s.abc123");

    auto cookies = client.Cookies();
    ASSERT_EQ(cookies.size(), 1u);
    EXPECT_EQ(cookies[0].name, "connect.sid");
    EXPECT_EQ(cookies[0].value, "s.abc123");
    EXPECT_EQ(cookies[0].domain, "127.0.0.1");

    // A second client has its own cookie store, so the login made through the first one must not
    // reach it.
    WebClient other;
    auto stranger = WebRequest::Get(server.Url("/whoami"));
    ASSERT_TRUE(other.SendAndWait(*stranger, GENEROUS));
    EXPECT_EQ(stranger->downloadHandler().text(), "");

    client.ClearCookies();
    EXPECT_TRUE(client.Cookies().empty());
    // Asking the server again shows that the cookie is no longer sent, not merely missing from the
    // list.
    auto cleared = WebRequest::Get(server.Url("/whoami"));
    ASSERT_TRUE(client.SendAndWait(*cleared, GENEROUS));
    EXPECT_EQ(cleared->downloadHandler().text(), "");
}

TEST_F(WebRequestTest, TextureDownloadsAreDecodedOrReportedAsDataErrors)
{
    auto cover = WebRequest::GetTexture(server.Url("/cover.png"));
    auto broken = WebRequest::GetTexture(server.Url("/broken.png"));
    cover->SendWebRequest(client);
    broken->SendWebRequest(client);
    ASSERT_TRUE(RunUntilDone(client, *cover));
    ASSERT_TRUE(RunUntilDone(client, *broken));

    ASSERT_EQ(cover->result(), WebResult::Success) << cover->error();
    ASSERT_NE(cover->texture(), nullptr);
    EXPECT_EQ(cover->texture()->width(), 3);
    EXPECT_EQ(cover->texture()->height(), 2);
    EXPECT_EQ(cover->texture()->GetPixel32(0, 0), Color32(255, 0, 0, 255));
    // An alpha of 0.5 is 127.5 on the 0 to 255 scale and is stored rounded up, as 128.
    EXPECT_EQ(cover->texture()->GetPixel32(2, 1).a, 128);
    // The undecoded bytes stay available beside the texture.
    EXPECT_EQ(cover->downloadHandler().data().size(), png.size());

    EXPECT_EQ(broken->result(), WebResult::DataProcessingError);
    EXPECT_EQ(broken->texture(), nullptr);
    // A decoding failure leaves the status and body in place, so a caller can still see what the
    // server really sent.
    EXPECT_EQ(broken->responseCode(), 200);
    EXPECT_EQ(broken->downloadHandler().text(), "<html>not a picture</html>");
}

TEST_F(WebRequestTest, AudioDownloadsBecomeClipsNamedAfterTheFile)
{
    // The clip's name is the last part of the path without query and extension: "/beep.wav?v=2"
    // gives "beep".
    auto beep = WebRequest::GetAudioClip(server.Url("/beep.wav?v=2"));
    auto notAudio = WebRequest::GetAudioClip(server.Url("/hello"));
    beep->SendWebRequest(client);
    notAudio->SendWebRequest(client);
    ASSERT_TRUE(RunUntilDone(client, *beep));
    ASSERT_TRUE(RunUntilDone(client, *notAudio));

    ASSERT_EQ(beep->result(), WebResult::Success) << beep->error();
    ASSERT_NE(beep->audioClip(), nullptr);
    EXPECT_EQ(beep->audioClip()->name(), "beep");
    EXPECT_EQ(beep->audioClip()->channels(), 1);
    EXPECT_EQ(beep->audioClip()->frequency(), 8000);
    EXPECT_EQ(beep->audioClip()->samples(), 800);

    EXPECT_EQ(notAudio->result(), WebResult::DataProcessingError);
    EXPECT_EQ(notAudio->audioClip(), nullptr);
}

// Fetches one address from a routine, as game components do.
class Fetcher : public Behaviour {
public:
    std::string url;
    std::string text;
    // Stays at -1 until the routine has its answer; the test loop uses that as its sign to go on.
    int frameDone = -1;

    // Runs in a later frame step, not inside AddComponent, which leaves the test time to set url
    // first.
    void Start() override { StartCoroutine(Fetch()); }

    Routine Fetch()
    {
        // Held by the routine itself, so the request stays alive while the routine is suspended at
        // co_await.
        auto request = WebRequest::Get(url);
        // With no client given, the request goes to the process-wide one, which the frame loop
        // dispatches.
        request->SendWebRequest();
        co_await request;
        text = request->downloadHandler().text();
        frameDone = static_cast<int>(Time::frameCount());
    }
};

TEST_F(WebRequestTest, TheFrameLoopDeliversRequestsOfTheProcessClient)
{
    // Starts from a fresh process client, so cookies or requests of earlier tests cannot affect
    // the counts below.
    ResetEngine();
    auto request = WebRequest::Get(server.Url("/hello"));
    bool completed = false;
    request->completed.Add([&](AsyncOperation& op) { completed = op.isDone(); });
    request->SendWebRequest();
    // The transfer is finished here but still undelivered; the frame step that follows does the
    // dispatch.
    ASSERT_TRUE(WebClient::Default().WaitForCompleted(GENEROUS));
    EXPECT_FALSE(request->isDone());
    Runtime::Step(1.0 / 72.0);
    EXPECT_TRUE(request->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(request->progress(), 1.0f);
    EXPECT_EQ(request->downloadHandler().text(), "hello from the server");

    auto* fetcher = GameObject::Create("Fetcher")->AddComponent<Fetcher>();
    fetcher->url = server.Url("/hello");
    Runtime::Step(1.0 / 72.0);  // Start sends the request
    // Waiting for the transfer before each step keeps the loop from using up its 100 frames while
    // the answer is still on its way. If the routine never finishes, the text check below fails.
    for (int frame = 0; frame < 100 && fetcher->frameDone < 0; ++frame) {
        WebClient::Default().WaitUntilIdle(GENEROUS);
        Runtime::Step(1.0 / 72.0);
    }
    EXPECT_EQ(fetcher->text, "hello from the server");

    auto login = WebRequest::Get(server.Url("/login"));
    ASSERT_TRUE(WebClient::Default().SendAndWait(*login, GENEROUS));
    EXPECT_EQ(WebClient::Default().Cookies().size(), 1u);
    ResetEngine();  // a fresh process client: no cookies
    EXPECT_TRUE(WebClient::Default().Cookies().empty());
    ResetEngine();
}

TEST_F(WebRequestTest, AnAwaitedRunDeliversEveryRequestAtTheNextFrame)
{
    ResetEngine();
    // Makes a frame step wait for outstanding requests, so a single Step has to be enough to
    // deliver this one.
    Runtime::SetAwaitBackgroundWork(true);
    auto request = WebRequest::Get(server.Url("/hang"));
    request->SendWebRequest();
    // The answer is let go only once the frame has begun: the frame waits for it.
    std::thread releaser;
    Runtime::AddHook(FramePhase::FrameStart, [&] {
        // Acts on the first frame start only, since assigning to a thread that is still joinable
        // ends the program. The hook refers to locals of this test, so it must not run after the
        // body returns.
        if (!releaser.joinable()) releaser = std::thread([&] { server.Release(); });
    });
    Runtime::Step(1.0 / 72.0);
    // The thread must be joined before it goes out of scope. If the hook had not run, join would
    // throw, so this also shows that the frame start was reached.
    releaser.join();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->downloadHandler().text(), "late");
    ResetEngine();
}

TEST_F(WebRequestTest, HttpErrorKeepsStatusAndBody)
{
    auto request = WebRequest::Get(server.Url("/missing"));
    ASSERT_TRUE(client.SendAndWait(*request, GENEROUS));
    // ProtocolError means that the server answered with an error status, unlike ConnectionError,
    // where no usable answer came. That is why code and body can be read here.
    EXPECT_EQ(request->result(), WebResult::ProtocolError);
    EXPECT_EQ(request->responseCode(), 404);
    EXPECT_NE(request->error().find("404"), std::string::npos) << request->error();
    EXPECT_EQ(request->downloadHandler().text(), "{\"message\":\"no such board\"}");
}

TEST_F(WebRequestTest, NetworkFailuresAreConnectionErrors)
{
    auto refused = WebRequest::Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x");
    ASSERT_TRUE(client.SendAndWait(*refused, GENEROUS));
    EXPECT_EQ(refused->result(), WebResult::ConnectionError);
    EXPECT_EQ(refused->error(), "Cannot connect to destination host");
    // No HTTP answer arrived, so there is no status and the code stays 0.
    EXPECT_EQ(refused->responseCode(), 0);

    auto slow = WebRequest::Get(server.Url("/hang"));
    // In seconds, and far below the time /hang holds its answer, so the timeout has to be what
    // ends the request.
    slow->SetTimeout(0.2);
    ASSERT_TRUE(client.SendAndWait(*slow, GENEROUS));
    EXPECT_EQ(slow->result(), WebResult::ConnectionError);
    EXPECT_EQ(slow->error(), "Request timeout");

    // An unsupported scheme is reported through the request like other failures: SendAndWait still
    // returns true and nothing is thrown.
    auto malformed = WebRequest::Get("gopher://127.0.0.1/");
    ASSERT_TRUE(client.SendAndWait(*malformed, GENEROUS));
    EXPECT_EQ(malformed->result(), WebResult::ConnectionError);
}

TEST_F(WebRequestTest, AbortEndsAtTheNextDispatchAndHandlersRunOnce)
{
    auto request = WebRequest::Get(server.Url("/hang"));
    int calls = 0;
    request->OnCompleted([&](WebRequest&) { ++calls; });
    request->SendWebRequest(client);
    // The handler on the server is still held, so the ending delivered below can come only from
    // the abort and not from a reply.
    request->Abort();
    EXPECT_FALSE(request->isDone());  // the ending comes with the dispatch
    EXPECT_EQ(calls, 0);

    // Delivers the abort without waiting for the transfer, which is still open at this point.
    client.DispatchCompleted();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebResult::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_EQ(calls, 1);
    // The transfer itself ends later; its answer must not overwrite the abort.
    server.Release();
    ASSERT_TRUE(client.WaitUntilIdle(GENEROUS));  // the worker has handed the dead transfer back
    // Takes in the transfer that ended late. The call count, error and empty text below show that
    // it changed nothing.
    client.DispatchCompleted();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_TRUE(request->downloadHandler().text().empty());
}

TEST_F(WebRequestTest, DestroyingARequestInFlightDropsItsHandlers)
{
    int calls = 0;
    {
        auto request = WebRequest::Get(server.Url("/hello"));
        request->OnCompleted([&](WebRequest&) { ++calls; });
        // The request is destroyed at the end of this scope, possibly while its transfer is still
        // running.
        request->SendWebRequest(client);
    }
    auto after = WebRequest::Get(server.Url("/hello"));
    ASSERT_TRUE(client.SendAndWait(*after, GENEROUS));
    // The later request may finish before the dropped one, so the client is drained first; a count
    // of zero means little while something is still pending.
    while (client.pendingCount() > 0) {
        client.WaitForCompleted(std::chrono::milliseconds(200));
        client.DispatchCompleted();
    }
    EXPECT_EQ(calls, 0);
}

TEST(WebFileRequest, ReadsLocalFilesByPlainPath)
{
    TempDir dir;
    auto file = dir / "My Song (v2).ogg";
    // The explicit length of 6 keeps the zero byte and the one after it; without it the string
    // would end after "OggS".
    orvex::testing::writeFile(file, std::string("OggS\0\x01", 6));
    WebClient client;

    // The path goes in as it is, with spaces and parentheses unescaped.
    auto request = WebRequest::Get("file://" + file.string());
    ASSERT_TRUE(client.SendAndWait(*request, GENEROUS));
    ASSERT_EQ(request->result(), WebResult::Success) << request->error();
    EXPECT_EQ(request->downloadHandler().text(), std::string("OggS\0\x01", 6));
    EXPECT_EQ(request->downloadHandler().data().size(), 6u);

    orvex::testing::writeFile(dir / "Long Song.wav", MakeWav(80, 8000));
    auto clip = WebRequest::GetAudioClip("file://" + (dir / "Long Song.wav").string(), true);
    ASSERT_TRUE(client.SendAndWait(*clip, GENEROUS));
    ASSERT_NE(clip->audioClip(), nullptr) << clip->error();
    // The space in the file name is kept, and only the extension is removed.
    EXPECT_EQ(clip->audioClip()->name(), "Long Song");
    EXPECT_EQ(clip->audioClip()->samples(), 80);

    auto missing = WebRequest::Get("file://" + (dir / "gone.ogg").string());
    ASSERT_TRUE(client.SendAndWait(*missing, GENEROUS));
    // A missing file gives the same result kind as a failed connection; the path in the error text
    // tells the two apart.
    EXPECT_EQ(missing->result(), WebResult::ConnectionError);
    EXPECT_NE(missing->error().find("gone.ogg"), std::string::npos);
}

}  // namespace

/*
 * Sends web requests from a running engine and checks when replies arrive and which ones are
 * refused. Some tests use the test server's own client, others the real curl client against the
 * server over HTTP and HTTPS. BootWith puts the chosen client into Settings before booting, and
 * replies are handed out as frames are stepped. Fetch therefore steps until its request is done.
 */
#include "engine/system/web_request.h"

#include "platform/services/curl_client.h"
#include "support/engine_test.h"
#include "support/web_server.h"

namespace engine {
namespace {

using testing::HasSubstr;

struct WebTest : support::EngineTest {
    void BootWith(std::shared_ptr<WebClient> client) {
        Server.Serve("/page", {.Body = "hello"});
        Settings.Platform.Web = std::move(client);
        Boot();
    }

    // Returns only when the request is done, so the query must be one that ends by a reply, an
    // error or its timeout.
    std::shared_ptr<WebRequest> Fetch(const WebQuery& query) {
        const auto request = WebRequest::Get(query);
        while (!request->IsDone()) {
            Step();
        }
        return request;
    }

    // The request is taken by value, which keeps it in the coroutine's frame and alive while the
    // routine waits.
    Routine Read(std::shared_ptr<WebRequest> request) {
        co_await request->Done();
        Heard.push_back("awaited " + request->Text());
    }

    support::WebServer Server;
    std::vector<std::string> Heard;
};

TEST_F(WebTest, ReplyReachesListenersAndRoutinesInALaterFrame) {
    BootWith(Server.Client());
    auto request = WebRequest::Get({.Url = "https://store.example/page?id=1", .Headers = {{"User-Agent", "Fox"}}});
    request->Completed += [this](const WebRequest& done) {
        Heard.push_back(done.Text());
        // Starting a request from inside a listener must work. Its reply comes in a later frame,
        // which is why it is missing from the first list below.
        WebRequest::Get({.Url = "http://store.example/gone"})->Completed +=
            [this](const WebRequest& next) { Heard.push_back(next.Error()); };
    };
    // After the move the test no longer holds the request itself. The routine waiting for it does.
    Node::Create("Host")->AddComponent<Component>()->StartRoutine(Read(std::move(request)));
    EXPECT_THAT(Heard, testing::IsEmpty());

    Step();
    // Listeners are called before waiting routines go on.
    EXPECT_THAT(Heard, testing::ElementsAre("hello", "awaited hello"));
    EXPECT_EQ(Server.LastHeader("User-Agent"), "Fox");
    Step(2);
    EXPECT_THAT(Heard, testing::ElementsAre("hello", "awaited hello", "HTTP status 404"));
}

TEST_F(WebTest, UnsafeOrEndlessAnswersAreErrorsWithoutABody) {
    BootWith(std::make_shared<platform::CurlClient>(Server.CertificateFile()));
    Server.Serve("/up", {.Status = 302, .Location = Server.HttpsUrl("/page")});
    Server.Serve("/down", {.Status = 302, .Location = Server.HttpUrl("/page")});
    Server.Serve("/ring", {.Status = 302, .Location = "/ring"});
    Server.Serve("/hang", {.Hangs = true});
    // Going from HTTP up to HTTPS is allowed, while the way down is refused below. The body has
    // exactly 5 bytes and the limit is inclusive; with 4 it is too long.
    EXPECT_EQ(Fetch({.Url = Server.HttpUrl("/up"), .MaxBytes = 5})->Text(), "hello");

    // The same server under another name: the connection succeeds, but the certificate isn't made
    // out to that name.
    std::string otherName = Server.HttpsUrl("/page");
    otherName.replace(otherName.find("127.0.0.1"), 9, "localhost");
    const std::pair<WebQuery, std::string> cases[] = {
        {{.Url = Server.HttpsUrl("/page"), .MaxBytes = 4}, "too long"},
        {{.Url = Server.HttpsUrl("/down")}, "protocol"},
        {{.Url = "file://" + Server.CertificateFile().string()}, "protocol"},
        {{.Url = Server.HttpUrl("/ring")}, "redirects"},
        {{.Url = Server.HttpUrl("/hang"), .TimeoutSeconds = 0.05f}, "Timeout"},
        {{.Url = otherName}, "certificate"},
    };
    for (const auto& [query, error] : cases) {
        const auto request = Fetch(query);
        EXPECT_THAT(request->Error(), HasSubstr(error)) << query.Url;
        EXPECT_EQ(request->Text(), "") << query.Url;
    }
}

TEST_F(WebTest, AStrangersCertificateIsRefused) {
    // Without the server's certificate file the client has no reason to accept it, so the same
    // page that loads above fails here.
    BootWith(std::make_shared<platform::CurlClient>());
    EXPECT_THAT(Fetch({.Url = Server.HttpsUrl("/page")})->Error(), HasSubstr("certificate"));
}

TEST_F(WebTest, FramesAndQuittingDoNotWaitForASilentServer) {
    BootWith(std::make_shared<platform::CurlClient>());
    Server.Serve("/hang", {.Hangs = true});
    // The timeout of 3600 seconds is far beyond the test, so it can't be what ends the request.
    const auto request = WebRequest::Get({Server.HttpUrl("/hang"), {{"Mark", "here"}}, 3600});
    // Waits until the server has seen the header, so that the request is truly under way before
    // frames and quitting are tried.
    while (Server.LastHeader("Mark").empty()) {
        Step();
    }
    Step(10);
    EXPECT_FALSE(request->IsDone());
    Quit();
    EXPECT_TRUE(request->HasError());
}

TEST_F(WebTest, AnOfflineDeviceSendsNothing) {
    Settings.Platform.Device.IsOnline = false;
    BootWith(Server.Client());
    EXPECT_TRUE(Fetch({.Url = "https://store.example/page"})->HasError());
    EXPECT_THAT(Server.Queries, testing::IsEmpty());
}

}  // namespace
}  // namespace engine

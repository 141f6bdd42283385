/*
 * Sends requests to a server on this machine and checks what the callback receives. Send stores
 * the answer, and Await runs frames until it is there, because answers are delivered by frames. A
 * test has to call GoOnline before Send to reach a real server; the last one stays offline and
 * gets made-up answers.
 */
#include "engine/platform/Http.h"

#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/Process.h"

namespace {

class HttpTest : public EngineTest {
protected:
    void Send(const HttpRequest& request) {
        response.reset();
        Http::Send(request, [this](const HttpResponse& answer) { response = answer; });
        // The callback must never run inside Send itself, not even for a request that fails at
        // once.
        EXPECT_FALSE(response);
    }

    // A lost answer fails the test rather than hanging it.
    HttpResponse Await() {
        if (!Eventually([this] {
                RunFrames();
                return response.has_value();
            }))
            throw std::runtime_error("no answer came");
        return *response;
    }

    std::optional<HttpResponse> response;
};

TEST_F(HttpTest, DeliversStatusHeadersAndBody) {
    const LoopbackServer server;
    Http::GoOnline();
    Send({.url = server.Url()});
    server.Answer("HTTP/1.1 404 Not Found\r\nDaTe: today\r\nContent-Length: 4\r\n\r\ngone");

    const HttpResponse answer = Await();
    // An error status is still an answer. Header names are matched without regard to case.
    EXPECT_EQ(answer.status, 404);
    EXPECT_EQ(answer.Header("date"), "today");
    EXPECT_EQ(answer.body, "gone");
}

TEST_F(HttpTest, ASilentServerOrAnAddressThatIsNotOnTheWebFails) {
    const LoopbackServer server;
    dataDirectory.Write("secret", "text");
    Http::GoOnline();
    // The server accepts no blame here: it is never told to answer. The file does exist, so
    // reading it would show up in the body.
    for (const std::string& url : {server.Url(), "file://" + (dataDirectory.Path() / "secret").string()}) {
        Send({.url = url, .timeoutSeconds = 0.05});
        EXPECT_EQ(Await().status, 0) << url;
        EXPECT_NE(response->error, "") << url;
        EXPECT_EQ(response->body, "") << url;
    }
}

TEST_F(HttpTest, TheEndOfTheRunGivesUpARequest) {
    const LoopbackServer server;
    Http::GoOnline();
    // With so long a timeout, only the restart can end the request. Its callback must then stay
    // silent for good.
    Send({.url = server.Url(), .timeoutSeconds = 1e6});
    RunFrames(3);
    RestartEngine();
    RunFrames(3);
    EXPECT_FALSE(response);
}

TEST_F(HttpTest, OfflineTheWallClockIsTheTimeServer) {
    using namespace std::chrono;
    // Offline, the Date header is made from this virtual clock, in UTC, while other addresses
    // fail.
    WallClock::SetVirtual(sys_days(2031y / March / 4) + 5h + 6min + 7s);
    Send({.url = "https://time.example", .headersOnly = true});
    EXPECT_EQ(Await().Header("date"), "Tue, 04 Mar 2031 05:06:07 GMT");
    Send({.url = "https://config.example"});
    EXPECT_FALSE(Await().IsSuccess());
}

}  // namespace

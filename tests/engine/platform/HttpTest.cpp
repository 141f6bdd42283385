#include "engine/platform/Http.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <thread>

#include "support/EngineTest.h"

namespace {

// A port on the loopback interface that takes connections and says nothing until it is told to.
class LoopbackServer {
public:
    LoopbackServer() {
        auto* address = reinterpret_cast<sockaddr*>(&_address);
        socklen_t size = sizeof _address;
        EXPECT_TRUE(bind(_socket, address, size) == 0 && listen(_socket, 4) == 0 &&
                    getsockname(_socket, address, &size) == 0);
    }
    ~LoopbackServer() { close(_socket); }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/", ntohs(_address.sin_port)); }

    void Answer(std::string_view reply) const {
        const int client = accept(_socket, nullptr, nullptr);
        char request[4096];
        EXPECT_GT(read(client, request, sizeof request), 0);
        EXPECT_GT(write(client, reply.data(), reply.size()), 0);
        close(client);
    }

private:
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in _address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

class HttpTest : public EngineTest {
protected:
    HttpTest() { setenv("no_proxy", "127.0.0.1", 1); }

    void Send(const HttpRequest& request) {
        response.reset();
        Http::Send(request, [this](const HttpResponse& answer) { response = answer; });
        EXPECT_FALSE(response);
    }

    HttpResponse Await() {
        while (!response) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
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
    EXPECT_EQ(answer.status, 404);
    EXPECT_EQ(answer.Header("date"), "today");
    EXPECT_EQ(answer.body, "gone");
}

TEST_F(HttpTest, ASilentServerOrAnAddressThatIsNotOnTheWebFails) {
    const LoopbackServer server;
    dataDirectory.Write("secret", "text");
    Http::GoOnline();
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
    Send({.url = server.Url(), .timeoutSeconds = 1e6});
    RunFrames(3);
    RestartEngine();
    RunFrames(3);
    EXPECT_FALSE(response);
}

TEST_F(HttpTest, OfflineTheWallClockIsTheTimeServer) {
    using namespace std::chrono;
    WallClock::SetVirtual(sys_days(2031y / March / 4) + 5h + 6min + 7s);
    Send({.url = "https://time.example", .headersOnly = true});
    EXPECT_EQ(Await().Header("date"), "Tue, 04 Mar 2031 05:06:07 GMT");
    Send({.url = "https://config.example"});
    EXPECT_FALSE(Await().IsSuccess());
}

}  // namespace

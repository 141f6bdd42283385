/*
 * Starts a routine for each request, tied to the run's Network. Transfer polls a worker once a
 * frame, while Respond asks the offline responder; both wait for a frame first, so the callback
 * never runs inside Send. The choice is made in Send, and going online or offline later does not
 * affect requests under way.
 */
#include "engine/platform/Http.h"

#include <fmt/chrono.h>

#include "engine/platform/HttpTransfer.h"
#include "engine/platform/RunScoped.h"
#include "engine/platform/Time.h"
#include "engine/tasks/Routine.h"

namespace {

HttpResponse AnswerAsTimeServer(const HttpRequest& request) {
    if (!request.headersOnly) return {.error = "Offline"};
    // Written as an HTTP date in GMT: time 0 gives "Thu, 01 Jan 1970 00:00:00 GMT".
    const std::tm now = fmt::gmtime(std::chrono::system_clock::to_time_t(WallClock::Now()));
    return {.status = 200, .headers = {{"date", fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", now)}}};
}

struct Network : Tracked {
    Http::Responder offlineResponder = AnswerAsTimeServer;
};

Routine Transfer(HttpRequest request, Http::Callback done) {
    HttpTransfer transfer(std::move(request));
    std::optional<HttpResponse> response;
    while (!response) {
        co_await NextFrame();
        response = transfer.Poll();
    }
    done(*response);
}

// Takes its arguments by value because the coroutine outlives the call to Send.
Routine Respond(Http::Responder responder, HttpRequest request, Http::Callback done) {
    co_await NextFrame();
    done(responder(request));
}

}  // namespace

std::optional<std::string> HttpResponse::Header(const std::string& lowerCaseName) const {
    const auto header = headers.find(lowerCaseName);
    return header == headers.end() ? std::nullopt : std::optional(header->second);
}

void Http::Send(const HttpRequest& request, Callback done) {
    const Network& network = RunScoped<Network>();
    if (network.offlineResponder) {
        StartRoutine(&network, Respond(network.offlineResponder, request, std::move(done)));
    } else {
        StartRoutine(&network, Transfer(request, std::move(done)));
    }
}

void Http::GoOnline() {
    // Having no responder is what Send takes as being online.
    RunScoped<Network>().offlineResponder = nullptr;
}

void Http::GoOffline(Responder responder) {
    RunScoped<Network>().offlineResponder = std::move(responder);
}

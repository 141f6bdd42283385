// Web requests that never hold up a frame or the exit.
//
// A run starts offline: no connection is opened, and a responder answers in the network's place. The one it starts
// with plays a time server (any request for headers gets the wall clock as its "date") and fails everything else.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

struct HttpRequest {
    std::string url;
    bool headersOnly = false;
    double timeoutSeconds = 10;
};

struct HttpResponse {
    int status = 0;                              // 0 when no server answered; `error` then says why
    std::map<std::string, std::string> headers;  // by lower-case name
    std::string body;
    std::string error;

    bool IsSuccess() const { return status >= 200 && status < 300; }
    std::optional<std::string> Header(const std::string& lowerCaseName) const;
};

class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    using Responder = std::function<HttpResponse(const HttpRequest&)>;

    // `done` runs once, on the main thread, in a later frame; or never, if the run ends first.
    static void Send(const HttpRequest& request, Callback done);

    static void GoOnline();
    static void GoOffline(Responder responder);
};

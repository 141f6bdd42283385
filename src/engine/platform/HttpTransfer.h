// One request on its way over the network, on a thread of its own. Destroying it gives the request up at once.
#pragma once

#include <future>
#include <optional>
#include <thread>

#include "engine/platform/Http.h"

class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request);

    // The answer, once; nothing while it is still awaited.
    std::optional<HttpResponse> Poll();

private:
    std::future<HttpResponse> _response;
    std::jthread _worker;
};

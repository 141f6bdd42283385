/*
 * Performs a request with libcurl on a worker thread and hands the response back through a future.
 * The constructor starts the worker, where Perform sets up the handle, Run drives it and the
 * answer is then gathered; Poll looks at the future without blocking. A stop request, such as a
 * std::jthread makes when it is destroyed, wakes the worker and cuts the transfer short.
 */
#include "engine/platform/HttpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "engine/math/Saturate.h"

namespace {

constexpr size_t MAX_BODY_BYTES = 1 << 20;
constexpr long MAX_REDIRECTS = 5;

size_t AppendToBody(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes libcurl fail the transfer, so a body over the limit is
    // an error and not a shortened answer.
    if (body.size() + count > MAX_BODY_BYTES) return 0;
    body.append(bytes, count);
    return count;
}

void Configure(CURL* easy, const HttpRequest& request, std::string& body) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // The option is read as a long from variable arguments, where a bare bool would arrive as an
    // int.
    curl_easy_setopt(easy, CURLOPT_NOBODY, long{request.headersOnly});
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // libcurl takes 0 as no time limit, hence the minimum of 1 ms; 0.5 seconds gives 500.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, Saturate<long>(request.timeoutSeconds * 1000)));
    // Keeps libcurl from using signals for timeouts, which does not suit a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up waits for a name look-up that may hang.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
}

CURLcode Run(CURL* easy, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;
    // Waking the multi handle is allowed from another thread. Declared after `multi`, the callback
    // is gone before the handle is freed.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });

    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        // Sleeps until there is traffic, a wake-up or a second has passed, then checks for a stop
        // again.
        curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    }
    int queued = 0;
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &queued);
    // A transfer that was stopped has left no message. The code is copied now because removing the
    // handle invalidates the message.
    const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return code;
}

HttpResponse Perform(const std::stop_token& stop, const HttpRequest& request) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
    if (!easy) return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};

    HttpResponse response;
    Configure(easy.get(), request, response.body);
    // A failure returns a new response, so a partial body is dropped and the status stays 0.
    if (const CURLcode code = Run(easy.get(), stop); code != CURLE_OK) return {.error = curl_easy_strerror(code)};

    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // The -1 picks the last response after any redirects. When a name repeats, the last value
    // wins.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy.get(), CURLH_HEADER, -1, header));) {
        std::string name = header->name;
        for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        response.headers[name] = header->value;
    }
    return response;
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request) {
    // The task stores an exception from the worker in the future, and Poll then rethrows it.
    std::packaged_task<HttpResponse(std::stop_token, HttpRequest)> task(Perform);
    _response = task.get_future();
    _worker = std::jthread(std::move(task), std::move(request));
}

std::optional<HttpResponse> HttpTransfer::Poll() {
    // Taking the result makes the future invalid, so the response is handed out once and later
    // polls return nothing.
    if (!_response.valid() || _response.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return {};
    return _response.get();
}

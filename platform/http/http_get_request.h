#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace platform {

// One HTTP GET (http or https only; server certificates validated against the system's CA
// bundle, or against the CA file given) on a worker thread of its own. `ended` runs on the worker once the result is kept; the owner polls `finished` or waits
// for `ended`, then takes the result, which joins the worker first. Destroying the request
// aborts a transfer still running.
class HttpGetRequest {
public:
    struct Result {
        bool ok = false;
        long status = 0;
        std::string body{};
        std::string error{};
    };

    // Replies longer than the cap (this by default) fail, so a bad server cannot fill the memory.
    static constexpr std::size_t kMaxBodyBytes = 1 << 20;

    // An empty `caFile` keeps the system's CA bundle; a named one (PEM) replaces it.
    HttpGetRequest(std::string url, std::chrono::milliseconds timeout, std::function<void()> ended = {},
                   std::size_t maxBodyBytes = kMaxBodyBytes, std::string caFile = {});
    ~HttpGetRequest();
    HttpGetRequest(const HttpGetRequest&) = delete;
    HttpGetRequest& operator=(const HttpGetRequest&) = delete;

    bool finished() const { return m_finished.load(std::memory_order_acquire); }
    // Waits for the worker and hands over the result; a second call answers an empty failure.
    Result Take();

private:
    void Run(const std::string& url, std::chrono::milliseconds timeout, std::size_t maxBodyBytes,
             const std::string& caFile);

    std::atomic<bool> m_abort{false};
    std::atomic<bool> m_finished{false};
    std::function<void()> m_ended;
    Result m_result;
    std::thread m_worker;
};

}  // namespace platform

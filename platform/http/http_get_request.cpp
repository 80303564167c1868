/*
 * Performs one blocking libcurl GET on a worker thread and leaves the outcome in m_result. The
 * constructor starts the worker, which calls Run, sets m_finished and then calls `ended`. During
 * the transfer libcurl calls back into AppendBody and Progress, which share a Transfer living on
 * Run's stack. m_result has no lock: the worker writes it, and Take reads it only after joining.
 */
#include "platform/http/http_get_request.h"

#include <memory>
#include <utility>

#include "platform/http/curl_library.h"

namespace platform {

namespace {

struct Transfer {
    std::string* body;
    const std::atomic<bool>* abort;
    std::size_t maxBodyBytes;
};

std::size_t AppendBody(char* data, const std::size_t size, const std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Returning fewer bytes than were offered makes libcurl fail the transfer. With a cap of 10
    // and 8 bytes held, a block of 2 is kept and a block of 3 is refused.
    if (transfer->body->size() + bytes > transfer->maxBodyBytes) return 0;
    transfer->body->append(data, bytes);
    return bytes;
}

// Non-zero aborts the transfer.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const Transfer*>(user)->abort->load() ? 1 : 0;
}

}  // namespace

HttpGetRequest::HttpGetRequest(std::string url, const std::chrono::milliseconds timeout, std::function<void()> ended,
                               const std::size_t maxBodyBytes, std::string caFile)
    : m_ended(std::move(ended)) {
    m_worker = std::thread([this, url = std::move(url), timeout, maxBodyBytes, caFile = std::move(caFile)] {
        Run(url, timeout, maxBodyBytes, caFile);
        // The release store pairs with the acquire load in finished(), so a thread that sees true
        // also sees the completed m_result.
        m_finished.store(true, std::memory_order_release);
        // This still runs on the worker, so `ended` must not call Take or destroy the request: the
        // thread would be joining itself.
        if (m_ended) m_ended();
    });
}

HttpGetRequest::~HttpGetRequest() {
    // Must be set before the join; Progress reads it and stops the transfer, which could otherwise
    // run until its time-out.
    m_abort = true;
    if (m_worker.joinable()) m_worker.join();
}

HttpGetRequest::Result HttpGetRequest::Take() {
    if (m_worker.joinable()) m_worker.join();
    return std::exchange(m_result, Result{.error = "taken"});
}

void HttpGetRequest::Run(const std::string& url, const std::chrono::milliseconds timeout, const std::size_t maxBodyBytes,
                         const std::string& caFile) {
    const CurlLibrary& library = CurlLibrary::Get();
    if (!library.loaded()) {
        m_result.error = library.error;
        return;
    }
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(library.easy_init(), library.easy_cleanup);
    if (!curl) {
        m_result.error = "curl_easy_init failed";
        return;
    }
    std::string body;
    Transfer transfer{&body, &m_abort, maxBodyBytes};
    CURL* const handle = curl.get();
    // NOSIGNAL matters because this is not the main thread, and NOPROGRESS must be 0 or libcurl
    // never calls Progress.
    const auto set = library.easy_setopt;
    set(handle, CURLOPT_URL, url.c_str());
    set(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    set(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    set(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty()) set(handle, CURLOPT_CAINFO, caFile.c_str());
    set(handle, CURLOPT_NOSIGNAL, 1L);
    set(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    set(handle, CURLOPT_WRITEFUNCTION, &AppendBody);
    set(handle, CURLOPT_WRITEDATA, &transfer);
    set(handle, CURLOPT_XFERINFOFUNCTION, &Progress);
    set(handle, CURLOPT_XFERINFODATA, &transfer);
    set(handle, CURLOPT_NOPROGRESS, 0L);
    const CURLcode code = library.easy_perform(handle);
    // Read before the error check so that a failed transfer still reports a status if one arrived;
    // otherwise it is 0.
    library.easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &m_result.status);
    if (code != CURLE_OK) {
        m_result.error = library.easy_strerror(code);
        return;
    }
    // Redirects are not followed, so a 301 ends here as an error, with its status kept and its
    // body dropped.
    if (m_result.status < 200 || m_result.status > 299) {
        m_result.error = "HTTP status " + std::to_string(m_result.status);
        return;
    }
    m_result.ok = true;
    m_result.body = std::move(body);
}

}  // namespace platform

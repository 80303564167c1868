#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace test {

// An HTTP server on an ephemeral loopback port, answering GETs of its paths on a thread of its
// own for the lifetime of the object.
class LocalHttpServer {
public:
    LocalHttpServer() = default;
    ~LocalHttpServer() { Stop(); }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    httplib::Server& server() { return m_server; }

    // Call after adding the handlers.
    void Start() {
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // Stop only works once the accept loop runs.
        while (!m_server.is_running()) std::this_thread::yield();
    }
    void Stop() {
        m_server.stop();
        if (m_thread.joinable()) m_thread.join();
    }

    int port() const { return m_port; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
};

}  // namespace test

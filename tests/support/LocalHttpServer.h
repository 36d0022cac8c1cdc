// A real HTTP server on 127.0.0.1 for tests of code that talks to endpoints: routes are added
// before Start, which picks a free port and serves on its own thread until the object ends.
#pragma once

#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

namespace testing_support {

class LocalHttpServer {
public:
    LocalHttpServer() = default;
    ~LocalHttpServer() { Stop(); }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Routes go on here before Start: server.Get("/path", handler), server.Post(...).
    httplib::Server server;

    // Binds a free port; false when the machine gives none.
    bool Start() {
        // One request per connection: a kept-alive connection would hold Stop for seconds.
        server.set_keep_alive_max_count(1);
        m_Port = server.bind_to_any_port("127.0.0.1");
        if (m_Port <= 0) return false;
        m_Thread = std::thread([this] { server.listen_after_bind(); });
        // A stop before the server loop runs would be lost, and the loop would never end.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    }
    void Stop() {
        if (m_Thread.joinable()) {
            server.stop();
            m_Thread.join();
        }
    }
    int port() const { return m_Port; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_Port) + path;
    }

private:
    int m_Port = 0;
    std::thread m_Thread;
};

}  // namespace testing_support

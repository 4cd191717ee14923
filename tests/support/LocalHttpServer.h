/*
 * Listens on a loopback port and serves one connection at a time on its own thread: it reads a
 * request, stores the body, waits out the delay and sends the fixed reply. The test's thread and
 * the server's share the stored bodies, under a mutex, and an atomic stop flag; status, reply and
 * delay do not change after construction. Stop raises the flag, waits for the thread and only then
 * closes the listening socket, and the destructor calls it too.
 */
#pragma once
// A one-thread HTTP server on 127.0.0.1 for the tests of the on-line member check: it answers every
// request with the status and body given, and keeps each request's body for the test to read.
//
//   testsupport::LocalHttpServer server(200, "TrackingNumber=2024-0001-23\n");
//   client = suite::MemberDataClient(server.Address());
//   ... server.Bodies() ...
//
// A closed port (Address of a server that was stopped) stands for a service that is down; a delay longer
// than the client's time-out for one that hangs.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class LocalHttpServer {
public:
    LocalHttpServer(int status, std::string body, std::chrono::milliseconds delay = {})
        : status_(status), body_(std::move(body)), delay_(delay) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port, so test programs running at once do not
        // collide; getsockname then reads back which one it was.
        addr.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        ::listen(fd_, 8);
        // Started last, when the socket already listens and port_ is set: a client may connect as
        // soon as the constructor returns, and waits in the backlog until the thread accepts it.
        thread_ = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() { Stop(); }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Address(const std::string& path = "/membercheck") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // A copy, as the server thread may append meanwhile. A body is stored before its reply is
    // sent, so a client that has its answer finds its request here.
    std::vector<std::string> Bodies() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return bodies_;
    }
    // Stops listening: the port is closed from then on.
    void Stop() {
        // Only the first call does the work; the destructor after an explicit Stop would otherwise
        // close the descriptor twice.
        if (stop_.exchange(true)) return;
        if (thread_.joinable()) thread_.join();
        ::close(fd_);
    }

private:
    void Serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            // Waits at most 50 ms at a time, so that the loop sees stop_ even when nobody
            // connects.
            if (::poll(&p, 1, 50) <= 0) continue;
            int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) continue;
            Answer(client);
            ::close(client);
        }
    }
    void Answer(int client) {
        std::string request;
        char buf[4096];
        std::size_t headerEnd = std::string::npos, length = 0;
        while (true) {
            pollfd p{client, POLLIN, 0};
            // Two seconds of silence end the reading; what has come so far is still recorded and
            // answered.
            if (::poll(&p, 1, 2000) <= 0) break;
            const ssize_t n = ::recv(client, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, static_cast<std::size_t>(n));
            if (headerEnd == std::string::npos) {
                headerEnd = request.find("\r\n\r\n");
                if (headerEnd != std::string::npos) {
                    auto cl = request.find("Content-Length:");
                    if (cl == std::string::npos) cl = request.find("content-length:");
                    // A match beyond the headers belongs to the body and is ignored. The 15 skips
                    // "Content-Length:" itself, and without that header length stays 0.
                    if (cl != std::string::npos && cl < headerEnd)
                        length = std::strtoul(request.c_str() + cl + 15, nullptr, 10);
                }
            }
            // The 4 is the blank line's "\r\n\r\n": with headerEnd 100 and length 20 the request
            // is whole at 124 bytes.
            if (headerEnd != std::string::npos && request.size() >= headerEnd + 4 + length) break;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            bodies_.push_back(headerEnd == std::string::npos ? std::string() : request.substr(headerEnd + 4));
        }
        const auto until = std::chrono::steady_clock::now() + delay_;
        // Slept in short steps so that Stop need not wait out a long delay.
        while (!stop_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Sent with MSG_NOSIGNAL: a client that timed out has closed its end, and SIGPIPE would
        // end the test program.
        const std::string reply = "HTTP/1.1 " + std::to_string(status_) + " X\r\nContent-Type: text/plain\r\n" +
                                  "Content-Length: " + std::to_string(body_.size()) +
                                  "\r\nConnection: close\r\n\r\n" + body_;
        ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    int status_;
    std::string body_;
    std::chrono::milliseconds delay_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> bodies_;
    std::thread thread_;
};

} // namespace testsupport

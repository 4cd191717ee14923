#pragma once
// A TCP relay on loopback between workstations and a server, standing for the network between them: it
// passes bytes both ways until it is silenced (a cable pulled, a switch down: nothing passes, and neither end
// is told; what each sends stays unread), and its end closes both sides of every connection.
//
//   testsupport::TcpRelay relay(serverPort);   // workstations connect to 127.0.0.1:relay.port()
//   relay.Silence();
//   relay.Close();
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

class TcpRelay {
public:
    explicit TcpRelay(int serverPort) : serverPort_(serverPort) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = loopback(0);
        socklen_t len = sizeof a;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            throw std::runtime_error("the relay cannot listen");
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { run(); });
    }
    ~TcpRelay() { Close(); }
    TcpRelay(const TcpRelay&) = delete;
    TcpRelay& operator=(const TcpRelay&) = delete;

    int port() const { return port_; }
    // Nothing passes any more, either way; the connections stay open.
    void Silence() { silent_ = true; }
    // Every connection closed on both sides (the network back, and the relay gone).
    void Close() {
        if (stop_.exchange(true)) return;
        if (thread_.joinable()) thread_.join();
        for (auto [a, b] : pairs_) {
            ::close(a);
            ::close(b);
        }
        pairs_.clear();
        if (listener_ >= 0) ::close(listener_);
        listener_ = -1;
    }

private:
    static sockaddr_in loopback(int port) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(port));
        return a;
    }
    // Copies what one side has sent to the other; false when that side is gone.
    static bool pass(int from, int to) {
        char buf[16384];
        const ssize_t n = ::read(from, buf, sizeof buf);
        if (n <= 0) return false;
        for (ssize_t sent = 0; sent < n;) {
            const ssize_t k = ::write(to, buf + sent, static_cast<size_t>(n - sent));
            if (k <= 0) return false;
            sent += k;
        }
        return true;
    }
    void run() {
        while (!stop_) {
            std::vector<pollfd> fds{{listener_, POLLIN, 0}};
            if (!silent_)
                for (auto [a, b] : pairs_) {
                    fds.push_back({a, POLLIN, 0});
                    fds.push_back({b, POLLIN, 0});
                }
            if (::poll(fds.data(), fds.size(), 50) <= 0) continue;
            if (fds[0].revents & POLLIN) {
                const int client = ::accept(listener_, nullptr, nullptr);
                if (client >= 0) {
                    const int server = ::socket(AF_INET, SOCK_STREAM, 0);
                    sockaddr_in a = loopback(serverPort_);
                    if (server >= 0 && ::connect(server, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
                        pairs_.emplace_back(client, server);
                    } else {
                        ::close(client);
                        if (server >= 0) ::close(server);
                    }
                }
            }
            if (silent_) continue;
            std::vector<std::pair<int, int>> open;
            for (std::size_t i = 1; i + 1 < fds.size(); i += 2) {
                const auto [a, b] = pairs_[(i - 1) / 2];
                bool up = true;
                if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) up = pass(a, b);
                if (up && fds[i + 1].revents & (POLLIN | POLLHUP | POLLERR)) up = pass(b, a);
                // One side gone: the other is told by the connection's end, as without the relay.
                if (up) {
                    open.emplace_back(a, b);
                } else {
                    ::close(a);
                    ::close(b);
                }
            }
            // and those accepted in this turn, not yet polled
            for (std::size_t k = (fds.size() - 1) / 2; k < pairs_.size(); ++k)
                open.push_back(pairs_[k]);
            pairs_ = std::move(open);
        }
    }

    int serverPort_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> silent_{false};
    std::atomic<bool> stop_{false};
    std::vector<std::pair<int, int>> pairs_; // (workstation's side, server's side); the relay's thread's
    std::thread thread_;
};

} // namespace testsupport

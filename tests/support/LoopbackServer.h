// A web server on a free port of this machine, for tests of downloads. An unknown path is a 404.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace brontar {

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    // Each of these gives the page's address.
    std::string serve(const std::string& path, const std::string& body);
    std::string redirect(const std::string& path, const std::string& target);
    /// Takes the request and never answers.
    std::string hang(const std::string& path) { return answer(path, {}); }
    std::string addressOf(const std::string& path) const;

    /// The paths asked for so far, in order.
    std::vector<std::string> requests() const;

private:
    std::string answer(const std::string& path, std::string response);
    void listenUntilClosed();
    /// False if the connection is to be left hanging.
    bool handle(int connection);

    int socket_, port_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> responses_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

} // namespace brontar

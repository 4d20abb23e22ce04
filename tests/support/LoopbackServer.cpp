#include "support/LoopbackServer.h"

#include <fmt/core.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>

namespace brontar {
namespace {

std::string response(const std::string& statusAndHeaders, const std::string& body = {}) {
    return fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", statusAndHeaders,
                       body.size(), body);
}

} // namespace

LoopbackServer::LoopbackServer() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    // The port is left at 0, so the system picks a free one, which getsockname reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* general = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(socket_, general, size) || listen(socket_, SOMAXCONN) || getsockname(socket_, general, &size))
        throw std::runtime_error("cannot listen on the loopback interface");
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { listenUntilClosed(); });
}

LoopbackServer::~LoopbackServer() {
    // Shutting down makes the waiting accept fail, which ends the loop in the thread. The socket
    // is closed after the join, so the thread cannot use a number that has been given out again.
    shutdown(socket_, SHUT_RDWR);
    thread_.join();
    close(socket_);
}

std::string LoopbackServer::addressOf(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

std::string LoopbackServer::serve(const std::string& path, const std::string& body) {
    return answer(path, response("200 OK", body));
}

std::string LoopbackServer::redirect(const std::string& path, const std::string& target) {
    return answer(path, response("302 Found\r\nLocation: " + target));
}

// An empty text leaves the request unanswered, with its connection open until the server closes.
std::string LoopbackServer::answer(const std::string& path, std::string text) {
    const std::scoped_lock lock(mutex_);
    responses_[path] = std::move(text);
    return addressOf(path);
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

void LoopbackServer::listenUntilClosed() {
    std::vector<int> hanging;
    for (int connection; (connection = accept(socket_, nullptr, nullptr)) >= 0;) {
        if (handle(connection)) close(connection);
        else hanging.push_back(connection);
    }
    for (const int connection : hanging) close(connection);
}

// Tells whether the connection can be closed. The head is read byte by byte up to the blank line;
// a client that stops earlier gets no answer and is not noted.
bool LoopbackServer::handle(int connection) {
    std::string request, method, path;
    for (char byte; !request.ends_with("\r\n\r\n"); request += byte)
        if (read(connection, &byte, 1) != 1) return true;
    std::istringstream(request) >> method >> path;

    const std::scoped_lock lock(mutex_);
    requests_.push_back(path);
    const std::string text = responses_.contains(path) ? responses_[path] : response("404 Not Found");
    // MSG_NOSIGNAL keeps a client that has gone away from ending the test process with SIGPIPE.
    send(connection, text.data(), text.size(), MSG_NOSIGNAL);
    return !text.empty();
}

} // namespace brontar

#include "page_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace tavrilo::testing {

namespace {

constexpr int kPollMs = 50;
constexpr std::size_t kMostRequestBytes = 64 * 1024;

int BoundLoopbackSocket(int* port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  *port = ntohs(address.sin_port);
  return fd;
}

std::string PathOf(const std::string& request) {
  const std::size_t start = request.find(' ');
  const std::size_t end = request.find(' ', start + 1);
  if (start == std::string::npos || end == std::string::npos) return "";
  return request.substr(start + 1, end - start - 1);
}

void SendAll(int fd, const std::string& text) {
  std::size_t sent = 0;
  while (sent < text.size()) {
    const ssize_t count = send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (count <= 0) return;
    sent += std::size_t(count);
  }
}

}  // namespace

PageServer::PageServer() {
  listener_ = BoundLoopbackSocket(&port_);
  listen(listener_, SOMAXCONN);
  thread_ = std::thread([this] { Serve(); });
}

PageServer::~PageServer() {
  stopping_ = true;
  thread_.join();
  close(listener_);
}

std::string PageServer::Address(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int PageServer::Requests(const std::string& path) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  const auto found = requests_.find(path);
  return found == requests_.end() ? 0 : found->second;
}

bool PageServer::WaitForRequests(const std::string& path, int count,
                                 std::chrono::milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (Requests(path) < count) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
  }
  return true;
}

// Browsers open connections ahead of need and leave them idle, so every
// connection waits in the same poll and none holds up another.
void PageServer::Serve() {
  struct Connection {
    int fd;
    std::string request;
  };
  std::vector<Connection> connections;
  while (!stopping_) {
    std::vector<pollfd> ready = {{listener_, POLLIN, 0}};
    for (const Connection& connection : connections) ready.push_back({connection.fd, POLLIN, 0});
    if (poll(ready.data(), ready.size(), kPollMs) <= 0) continue;
    if (ready[0].revents & POLLIN) {
      const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd >= 0) connections.push_back({fd, ""});
    }
    for (std::size_t i = 1; i < ready.size(); ++i) {
      if (!(ready[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      Connection& connection = connections[i - 1];
      char bytes[4096];
      const ssize_t count = recv(connection.fd, bytes, sizeof bytes, 0);
      if (count > 0) connection.request.append(bytes, std::size_t(count));
      const bool complete = connection.request.find("\r\n\r\n") != std::string::npos;
      if (complete) {
        {
          const std::lock_guard<std::mutex> lock(mutex_);
          ++requests_[PathOf(connection.request)];
        }
        const std::string body = "<html><body><p>" + PathOf(connection.request) + "</p></body></html>";
        SendAll(connection.fd,
                "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n"
                "Content-Length: " +
                    std::to_string(body.size()) + "\r\n\r\n" + body);
      }
      if (complete || count <= 0 || connection.request.size() > kMostRequestBytes) {
        close(connection.fd);
        connection.fd = -1;
      }
    }
    std::erase_if(connections, [](const Connection& connection) { return connection.fd < 0; });
  }
  for (const Connection& connection : connections) close(connection.fd);
}

std::string UnreachableAddress(const std::string& path) {
  // Bound but never listening: the port stays ours, and refuses everyone.
  static int port = 0;
  static const int socket = BoundLoopbackSocket(&port);
  (void)socket;
  return "http://127.0.0.1:" + std::to_string(port) + path;
}

}  // namespace tavrilo::testing

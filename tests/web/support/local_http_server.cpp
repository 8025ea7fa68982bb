#include "tests/web/support/local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace tavrilo::test {

namespace {

constexpr int kPollMs = 20;
constexpr std::size_t kMaxRequestBytes = 64 * 1024;
constexpr char kHeaderEnd[] = "\r\n\r\n";

std::string RequestPath(const std::string& request) {
  const auto firstSpace = request.find(' ');
  if (firstSpace == std::string::npos) return {};
  const auto secondSpace = request.find(' ', firstSpace + 1);
  return request.substr(firstSpace + 1, secondSpace - firstSpace - 1);
}

std::string HttpResponse(const std::string& status, const std::string& body) {
  return "HTTP/1.1 " + status +
         "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + body;
}

void SendAll(int socket, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t count = send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (count <= 0) return;
    sent += std::size_t(count);
  }
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener_, SOMAXCONN) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("cannot listen on 127.0.0.1");
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
  stopping_ = true;
  thread_.join();
  close(listener_);
}

std::string LocalHttpServer::Address(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::SetPage(const std::string& path, const std::string& html) {
  std::lock_guard lock(mutex_);
  pages_[path] = html;
}

int LocalHttpServer::RequestCount(const std::string& path) const {
  std::lock_guard lock(mutex_);
  const auto found = requests_.find(path);
  return found == requests_.end() ? 0 : found->second;
}

bool LocalHttpServer::WaitForRequests(const std::string& path, int count,
                                      std::chrono::milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (RequestCount(path) < count) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
  }
  return true;
}

std::string LocalHttpServer::Respond(const std::string& request) {
  const std::string path = RequestPath(request);
  std::lock_guard lock(mutex_);
  ++requests_[path];
  if (const auto page = pages_.find(path); page != pages_.end()) return HttpResponse("200 OK", page->second);
  if (path == "/favicon.ico") return HttpResponse("404 Not Found", "");
  return HttpResponse("200 OK", "<!doctype html><html><head><title>" + path + "</title></head><body><h1>" +
                                    path + "</h1></body></html>");
}

void LocalHttpServer::Serve() {
  struct Connection {
    int socket;
    std::string received;
  };
  std::vector<Connection> connections;
  while (!stopping_) {
    std::vector<pollfd> watched{{listener_, POLLIN, 0}};
    for (const Connection& connection : connections) watched.push_back({connection.socket, POLLIN, 0});
    if (poll(watched.data(), watched.size(), kPollMs) <= 0) continue;

    std::vector<Connection> stillOpen;
    for (std::size_t i = 0; i < connections.size(); ++i) {
      Connection& connection = connections[i];
      bool open = true;
      if (watched[i + 1].revents != 0) {
        char bytes[4096];
        const ssize_t count = recv(connection.socket, bytes, sizeof bytes, 0);
        if (count <= 0) {
          open = false;
        } else {
          connection.received.append(bytes, std::size_t(count));
          if (connection.received.find(kHeaderEnd) != std::string::npos) {
            SendAll(connection.socket, Respond(connection.received));
            open = false;
          } else if (connection.received.size() > kMaxRequestBytes) {
            open = false;
          }
        }
      }
      if (open)
        stillOpen.push_back(std::move(connection));
      else
        close(connection.socket);
    }
    connections = std::move(stillOpen);

    if (watched[0].revents & POLLIN) {
      const int accepted = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (accepted >= 0) connections.push_back({accepted, {}});
    }
  }
  for (const Connection& connection : connections) close(connection.socket);
}

}  // namespace tavrilo::test

namespace tavrilo::test {

int ClosedLoopbackPort() {
  const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  close(probe);
  return ntohs(address.sin_port);
}

}  // namespace tavrilo::test

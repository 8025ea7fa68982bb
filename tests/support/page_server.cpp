#include "page_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "deadline.h"

namespace tavrilo::testing {

namespace {

constexpr int kPollMs = 20;
constexpr std::size_t kMostRequestBytes = 64 * 1024;
constexpr char kHeaderEnd[] = "\r\n\r\n";

// A socket on 127.0.0.1 at a port the system picks, or -1 and why not.
int BoundLoopbackSocket(int* port, std::string* failure) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    *failure = std::string("cannot bind a port on 127.0.0.1: ") + std::strerror(errno);
    if (fd >= 0) close(fd);
    return -1;
  }
  *port = ntohs(address.sin_port);
  return fd;
}

std::string PathOf(const std::string& request) {
  const std::size_t start = request.find(' ');
  const std::size_t end = request.find(' ', start + 1);
  if (start == std::string::npos || end == std::string::npos) return "";
  return request.substr(start + 1, end - start - 1);
}

std::string HttpResponse(const std::string& status, const std::string& body,
                         const std::string& moreHeaders = "") {
  return "HTTP/1.1 " + status + "\r\n" + moreHeaders +
         "Content-Type: text/html; charset=utf-8\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + body;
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
  std::string failure;
  listener_ = BoundLoopbackSocket(&port_, &failure);
  if (listener_ >= 0 && listen(listener_, SOMAXCONN) != 0)
    failure = std::string("cannot listen on 127.0.0.1: ") + std::strerror(errno);
  if (!failure.empty()) {
    if (listener_ >= 0) close(listener_);
    throw std::runtime_error(failure);
  }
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

void PageServer::SetPage(const std::string& path, const std::string& html) {
  SetPage(path, [html] { return html; });
}

void PageServer::SetPage(const std::string& path, std::function<std::string()> makePage) {
  const std::lock_guard<std::mutex> lock(mutex_);
  pages_[path] = std::move(makePage);
}

void PageServer::SetRedirect(const std::string& path, const std::string& location) {
  const std::lock_guard<std::mutex> lock(mutex_);
  redirects_[path] = location;
}

int PageServer::Requests(const std::string& path) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return int(std::count(log_.begin(), log_.end(), path));
}

std::vector<std::string> PageServer::RequestLog() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return log_;
}

bool PageServer::WaitForRequests(const std::string& path, int count,
                                 std::chrono::milliseconds timeout) const {
  return WaitUntil("request " + std::to_string(count) + " for " + Address(path), timeout,
                   [&] { return Requests(path) >= count; });
}

std::string PageServer::Respond(const std::string& request) {
  const std::string path = PathOf(request);
  const std::lock_guard<std::mutex> lock(mutex_);
  log_.push_back(path);
  if (const auto page = pages_.find(path); page != pages_.end())
    return HttpResponse("200 OK", page->second());
  if (const auto redirect = redirects_.find(path); redirect != redirects_.end())
    return HttpResponse("302 Found", "", "Location: " + redirect->second + "\r\n");
  if (path == "/favicon.ico") return HttpResponse("404 Not Found", "");
  return HttpResponse("200 OK", "<!doctype html><html><head><title>" + path + "</title></head><body><h1>" +
                                    path + "</h1></body></html>");
}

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
    for (std::size_t i = 1; i < ready.size(); ++i) {
      if (!(ready[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      Connection& connection = connections[i - 1];
      char bytes[4096];
      const ssize_t count = recv(connection.fd, bytes, sizeof bytes, 0);
      if (count > 0) connection.request.append(bytes, std::size_t(count));
      const bool complete = connection.request.find(kHeaderEnd) != std::string::npos;
      if (complete) SendAll(connection.fd, Respond(connection.request));
      if (complete || count <= 0 || connection.request.size() > kMostRequestBytes) {
        close(connection.fd);
        connection.fd = -1;
      }
    }
    std::erase_if(connections, [](const Connection& connection) { return connection.fd < 0; });
    if (ready[0].revents & POLLIN) {
      const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd >= 0) connections.push_back({fd, ""});
    }
  }
  for (const Connection& connection : connections) close(connection.fd);
}

int FreeLoopbackPort() {
  int port = 0;
  std::string failure;
  const int probe = BoundLoopbackSocket(&port, &failure);
  if (probe < 0) throw std::runtime_error(failure);
  close(probe);
  return port;
}

std::string UnreachableAddress(const std::string& path) {
  // Bound but never listening: the port stays ours, and refuses everyone.
  static int port = 0;
  static std::string failure;
  static const int socket = BoundLoopbackSocket(&port, &failure);
  if (socket < 0) throw std::runtime_error(failure);
  return "http://127.0.0.1:" + std::to_string(port) + path;
}

}  // namespace tavrilo::testing

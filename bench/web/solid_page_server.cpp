#include "solid_page_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <stdexcept>

namespace tavrilo::bench {

namespace {

// Far from every colour of the web window's picture. The page is drawn by
// an SVG rectangle, which counts as content: a page of a bare background
// colour would let the browser hold the previous page on screen for a while.
constexpr unsigned long kPageColours[] = {0xC02080, 0x20A0C0};
constexpr int kPollMs = 50;
constexpr int kReadChunk = 4096;
constexpr auto kWaitStep = std::chrono::microseconds(200);

std::string PageOfColour(unsigned long rgb) {
  char body[320];
  std::snprintf(body, sizeof body,
                "<!DOCTYPE html><html><head><title>page</title></head>"
                "<body style=\"margin:0;background:#%06lX\">"
                "<svg style=\"position:fixed;left:0;top:0\" width=\"100%%\" height=\"100%%\">"
                "<rect width=\"100%%\" height=\"100%%\" fill=\"#%06lX\"/></svg></body></html>",
                rgb, rgb);
  return body;
}

void SendAll(int connection, const std::string& text) {
  size_t sent = 0;
  while (sent < text.size()) {
    const ssize_t count = send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (count <= 0) return;
    sent += size_t(count);
  }
}

}  // namespace

SolidPageServer::SolidPageServer() {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener_, 16) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("cannot listen on the loopback");
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

SolidPageServer::~SolidPageServer() {
  stopping_ = true;
  thread_.join();
  close(listener_);
}

std::string SolidPageServer::Address(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

unsigned long SolidPageServer::NextColour() const {
  return kPageColours[PagesServed() % std::size(kPageColours)];
}

int SolidPageServer::PagesServed() const {
  const std::lock_guard lock(mutex_);
  return int(requests_.size());
}

bool SolidPageServer::WaitForRequest(int page, Clock::time_point deadline,
                                     Clock::time_point* requestedAt) const {
  while (Clock::now() < deadline) {
    {
      const std::lock_guard lock(mutex_);
      if (int(requests_.size()) > page) {
        *requestedAt = requests_[size_t(page)];
        return true;
      }
    }
    std::this_thread::sleep_for(kWaitStep);
  }
  return false;
}

// Browsers open connections ahead of time and keep them idle: each is read
// only when it has something to say.
void SolidPageServer::Serve() {
  std::map<int, std::string> pending;
  while (!stopping_) {
    std::vector<pollfd> watched{{listener_, POLLIN, 0}};
    for (const auto& [connection, bytes] : pending) watched.push_back({connection, POLLIN, 0});
    if (poll(watched.data(), watched.size(), kPollMs) <= 0) continue;
    if (watched[0].revents & POLLIN) {
      const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (connection >= 0) pending[connection];
    }
    for (size_t i = 1; i < watched.size(); ++i) {
      if (!watched[i].revents) continue;
      const int connection = watched[i].fd;
      char bytes[kReadChunk];
      const ssize_t count = read(connection, bytes, sizeof bytes);
      if (count <= 0) {
        close(connection);
        pending.erase(connection);
        continue;
      }
      std::string& request = pending[connection];
      request.append(bytes, size_t(count));
      if (request.find("\r\n\r\n") == std::string::npos) continue;
      Answer(connection, request);
      close(connection);
      pending.erase(connection);
    }
  }
  for (const auto& [connection, bytes] : pending) close(connection);
}

void SolidPageServer::Answer(int connection, const std::string& request) {
  const bool isPage = request.rfind("GET / ", 0) == 0 || request.rfind("GET /guide/ ", 0) == 0;
  if (!isPage) {
    SendAll(connection, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    return;
  }
  const Clock::time_point arrived = Clock::now();
  const unsigned long colour = NextColour();
  const std::string body = PageOfColour(colour);
  {
    const std::lock_guard lock(mutex_);
    requests_.push_back(arrived);
  }
  SendAll(connection,
          "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nCache-Control: no-store\r\nContent-Length: " +
              std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
}

}  // namespace tavrilo::bench

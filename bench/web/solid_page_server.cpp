#include "solid_page_server.h"

#include <cstdio>
#include <iterator>

#include "tests/support/deadline.h"

namespace tavrilo::bench {

namespace {

// Far from every colour of the web window's picture. The page is drawn by
// an SVG rectangle, which counts as content: a page of a bare background
// colour would let the browser hold the previous page on screen for a while.
constexpr unsigned long kPageColours[] = {0xC02080, 0x20A0C0};
constexpr const char* kColouredPaths[] = {"/", "/guide/"};

unsigned long ColourOfPage(size_t page) { return kPageColours[page % std::size(kPageColours)]; }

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

}  // namespace

SolidPageServer::SolidPageServer() {
  for (const char* path : kColouredPaths) server_.SetPage(path, [this] { return NextPage(); });
}

// Called as the request arrives.
std::string SolidPageServer::NextPage() {
  const std::lock_guard lock(mutex_);
  requests_.push_back(Clock::now());
  return PageOfColour(ColourOfPage(requests_.size() - 1));
}

unsigned long SolidPageServer::NextColour() const { return ColourOfPage(size_t(PagesServed())); }

int SolidPageServer::PagesServed() const {
  const std::lock_guard lock(mutex_);
  return int(requests_.size());
}

bool SolidPageServer::WaitForRequest(int page, Clock::duration timeout,
                                     Clock::time_point* requestedAt) const {
  const bool requested = testing::WaitUntil("request " + std::to_string(page + 1) + " for a page",
                                            std::chrono::duration_cast<std::chrono::milliseconds>(timeout),
                                            [&] { return PagesServed() > page; });
  if (!requested) return false;
  const std::lock_guard lock(mutex_);
  *requestedAt = requests_[size_t(page)];
  return true;
}

}  // namespace tavrilo::bench

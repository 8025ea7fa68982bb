#pragma once

// Where the web window's pages may go and what they may load. Frames show
// web pages (http, https, about:blank) and nothing else: no local scheme,
// no program of the desktop's. What a page loads into itself is what
// browsers allow a web page (also data:, blob:, and ws: and wss: sockets).
// The game's own pages, under schemes that whoever creates the page names,
// are open to the game itself and to those pages, never to a page from the
// web.

#include <QStringList>
#include <QUrl>

namespace tavrilo {

class PageReach {
 public:
  explicit PageReach(QStringList ownSchemes = {});

  // The game's own navigations: to web pages and to the game's own.
  bool GameMayShow(const QUrl& address) const;
  // The asker is the address of the page that sends the frame there or
  // loads it; one that is not known is not the game's.
  bool FrameMayShow(const QUrl& address, const QUrl& asker) const;
  bool PageMayLoad(const QUrl& address, const QUrl& asker) const;

 private:
  bool IsOwn(const QUrl& address) const;

  QStringList ownSchemes_;
};

}  // namespace tavrilo

#include "ui/web/link/web_helper_location.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "ui/web/link/web_link_protocol.h"

namespace tavrilo {

QString FindWebHelper(const QString& gameDirectory) {
  const QString helperName = QString::fromLatin1(web_link::kHelperName);
  const QDir game(gameDirectory);
  const QStringList candidates = {
      game.filePath(helperName),
      game.filePath(QStringLiteral(TAVRILO_INSTALLED_HELPER_DIR "/") + helperName),
  };
  for (const QString& candidate : candidates) {
    const QFileInfo helper(candidate);
    if (helper.isFile() && helper.isExecutable()) return QDir::cleanPath(candidate);
  }
  return candidates.front();
}

}  // namespace tavrilo

#include "ui/web/link/web_helper_location.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "ui/web/link/build_settings.h"
#include "ui/web/link/web_link_protocol.h"

namespace tavrilo {

QString FindWebHelper(const QString& gameDirectory) {
  const QString helperName = QString::fromLatin1(web_link::kHelperName);
  const QDir game(gameDirectory);
  const QStringList candidates = {
      game.filePath(helperName),
      game.filePath(QString::fromUtf8(build_settings::kInstalledHelperDir) + u'/' + helperName),
  };
  for (const QString& candidate : candidates) {
    const QFileInfo helper(candidate);
    if (helper.isFile() && helper.isExecutable()) return QDir::cleanPath(candidate);
  }
  return candidates.front();
}

}  // namespace tavrilo

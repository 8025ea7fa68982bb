#include "web_helper_location.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "build_settings.h"
#include "ui/common/web_channel/web_channel.h"

namespace tavrilo {

QStringList WebHelperPlaces(const QString& gameDirectory) {
  const QString helperName = QString::fromLatin1(web_link::kHelperName);
  const QDir game(gameDirectory);
  return {
      QDir::cleanPath(game.filePath(helperName)),
      QDir::cleanPath(
          game.filePath(QString::fromUtf8(build_settings::kInstalledHelperDir) + u'/' + helperName)),
  };
}

QString FindWebHelper(const QString& gameDirectory) {
  const QStringList candidates = WebHelperPlaces(gameDirectory);
  for (const QString& candidate : candidates) {
    const QFileInfo helper(candidate);
    if (helper.isFile() && helper.isExecutable()) return candidate;
  }
  return candidates.front();
}

}  // namespace tavrilo

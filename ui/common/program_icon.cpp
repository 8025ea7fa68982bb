#include "program_icon.h"

#include <QSize>
#include <QString>

namespace tavrilo {

QIcon ProgramIcon() {
  QIcon icon;
  icon.addFile(QStringLiteral(":/assets/icon-16.png"), QSize(16, 16));
  icon.addFile(QStringLiteral(":/assets/icon-32.png"), QSize(32, 32));
  return icon;
}

}  // namespace tavrilo

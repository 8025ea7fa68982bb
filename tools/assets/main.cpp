// tavrilo-assets: draws the game's pictures and icons into the folder given.
// The build's regenerate-assets target runs it on the source tree's assets/,
// where the pictures are kept.

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <exception>

#include "artwork.h"

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  QTextStream errors(stderr);
  const QStringList arguments = application.arguments();
  if (arguments.size() != 2) {
    errors << "usage: tavrilo-assets OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    tavrilo::art::WriteArtwork(QDir(arguments[1]));
  } catch (const std::exception& failure) {
    errors << "tavrilo-assets: " << failure.what() << '\n';
    return 1;
  }
  return 0;
}

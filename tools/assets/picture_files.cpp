#include "picture_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <stdexcept>

namespace tavrilo::art {
namespace {

constexpr int kJpegQuality = 92;

void MakeFolderFor(const QString& path) {
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
    throw std::runtime_error("cannot create the folder for " + path.toStdString());
  }
}

void Write(QImageWriter& writer, const QImage& picture, const QString& path) {
  MakeFolderFor(path);
  writer.setFileName(path);
  if (!writer.write(picture)) {
    throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                             writer.errorString().toStdString());
  }
}

}  // namespace

QImage RenderPicture(QSize size, int scale, const Drawing& draw) {
  QImage picture(size * scale, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::black);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(scale, scale);
  draw(painter);
  painter.end();
  return picture;
}

void SaveJpeg(const QImage& picture, const QString& path) {
  QImageWriter writer;
  writer.setFormat("jpeg");
  writer.setQuality(kJpegQuality);
  Write(writer, picture.convertToFormat(QImage::Format_RGB32), path);
}

void SavePng(const QImage& picture, const QString& path) {
  QImageWriter writer;
  writer.setFormat("png");
  Write(writer, picture, path);
}

void SaveBytes(const QByteArray& bytes, const QString& path) {
  MakeFolderFor(path);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
}

}  // namespace tavrilo::art

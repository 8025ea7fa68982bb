#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <functional>

namespace tavrilo::art {

using Drawing = std::function<void(QPainter&)>;

// The drawing at `scale` times `size`; the drawing always works in pixels of
// scale 1, so the larger pictures are drawn afresh, not enlarged.
QImage RenderPicture(QSize size, int scale, const Drawing& draw);

// Each of these throws std::runtime_error when the file cannot be written.
void SaveJpeg(const QImage& picture, const QString& path);
void SavePng(const QImage& picture, const QString& path);
void SaveBytes(const QByteArray& bytes, const QString& path);

}  // namespace tavrilo::art

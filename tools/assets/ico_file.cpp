#include "ico_file.h"

#include <QDataStream>
#include <QIODevice>

namespace tavrilo::art {
namespace {

constexpr quint16 kIconResourceType = 1;
constexpr int kDirectorySize = 6;
constexpr int kEntrySize = 16;
constexpr quint32 kBitmapHeaderSize = 40;
constexpr quint32 kNoCompression = 0;

// Bitmap rows are padded to whole 32-bit words.
int RowBytes(int width, int bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

void WriteBytes(QDataStream& out, const QByteArray& bytes) {
  out.writeRawData(bytes.constData(), static_cast<int>(bytes.size()));
}

QByteArray PackedRow(const std::vector<quint8>& values, int row, int width, int bitsPerPixel) {
  QByteArray packed(RowBytes(width, bitsPerPixel), '\0');
  const int perByte = 8 / bitsPerPixel;
  for (int x = 0; x < width; ++x) {
    const int shift = 8 - bitsPerPixel * (x % perByte + 1);
    packed[x / perByte] =
        static_cast<char>(static_cast<quint8>(packed[x / perByte]) | (values[row * width + x] << shift));
  }
  return packed;
}

QByteArray Bitmap(const PalettedIcon& icon) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  const int size = icon.size;
  const quint32 colourBytes = RowBytes(size, icon.bitsPerPixel) * size;
  const quint32 maskBytes = RowBytes(size, 1) * size;
  // The bitmap's height counts the colour rows and the mask rows together.
  out << kBitmapHeaderSize << qint32(size) << qint32(2 * size) << quint16(1) << quint16(icon.bitsPerPixel)
      << kNoCompression << (colourBytes + maskBytes) << qint32(0) << qint32(0) << quint32(icon.colours.size())
      << quint32(0);
  for (const QRgb colour : icon.colours) {
    out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);
  }
  const std::vector<quint8> mask(icon.transparent.begin(), icon.transparent.end());
  // Bitmaps run from the bottom row up.
  for (int row = size - 1; row >= 0; --row) {
    WriteBytes(out, PackedRow(icon.indices, row, size, icon.bitsPerPixel));
  }
  for (int row = size - 1; row >= 0; --row) WriteBytes(out, PackedRow(mask, row, size, 1));
  return bytes;
}

}  // namespace

QByteArray IcoFile(const std::vector<PalettedIcon>& images) {
  std::vector<QByteArray> bitmaps;
  for (const PalettedIcon& image : images) bitmaps.push_back(Bitmap(image));

  QByteArray file;
  QDataStream out(&file, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  out << quint16(0) << kIconResourceType << quint16(images.size());
  quint32 offset = kDirectorySize + kEntrySize * static_cast<quint32>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const PalettedIcon& image = images[i];
    out << quint8(image.size) << quint8(image.size) << quint8(image.colours.size()) << quint8(0) << quint16(1)
        << quint16(image.bitsPerPixel) << quint32(bitmaps[i].size()) << offset;
    offset += bitmaps[i].size();
  }
  for (const QByteArray& bitmap : bitmaps) WriteBytes(out, bitmap);
  return file;
}

}  // namespace tavrilo::art

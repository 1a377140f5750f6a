// Renders the program icon's SVG into the PNGs an icon theme keeps beside the scalable one:
//   korvex-render-icon SVG OUT_DIR SIZE...         writes OUT_DIR/SIZExSIZE/apps/korvex.png
// or into the program's own copies, which it shows at start without drawing the SVG: its width
// and height as two native 32-bit numbers, then its raw premultiplied ARGB32 pixels:
//   korvex-render-icon --raw SVG OUT_DIR SIZE...   writes OUT_DIR/korvex-SIZE.argb
//   korvex-render-icon --raw SVG OUT_DIR           writes OUT_DIR/NAME.argb at the SVG's own size
// Run by the build, so the pictures always match the SVG and no bitmap is kept in the sources.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// Draws the whole picture into a transparent image of `pixels`. In the premultiplied format
// this is exactly how the program draws a picture, so the raw copies are its own.
QImage Draw(QSvgRenderer& renderer, QSize pixels, QImage::Format format) {
  QImage image(pixels, format);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter);
  return image;
}

int WriteRaw(const QImage& image, const QString& folder, const QString& name) {
  const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".argb");
  QFile out(file);
  const std::uint32_t size[2] = {static_cast<std::uint32_t>(image.width()),
                                 static_cast<std::uint32_t>(image.height())};
  const auto bytes = static_cast<qint64>(image.sizeInBytes());
  if (!QDir().mkpath(folder) || !out.open(QIODevice::WriteOnly) ||
      out.write(reinterpret_cast<const char*>(size), sizeof size) != qint64{sizeof size} ||
      out.write(reinterpret_cast<const char*>(image.constBits()), bytes) != bytes) {
    std::fprintf(stderr, "korvex-render-icon: cannot write %s\n", qPrintable(file));
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool raw = argc > 1 && std::strcmp(argv[1], "--raw") == 0;
  if (raw) {
    --argc;
    ++argv;
  }
  if (argc < (raw ? 3 : 4)) {
    std::fprintf(stderr, "usage: korvex-render-icon [--raw] SVG OUT_DIR [SIZE...]\n");
    return 2;
  }
  // Painting a picture without text into an image needs no application object and no display.
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "korvex-render-icon: %s is no SVG picture\n", argv[1]);
    return 1;
  }
  if (raw && argc == 3) {
    const QString name = QFileInfo(QString::fromLocal8Bit(argv[1])).completeBaseName();
    return WriteRaw(Draw(renderer, renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied),
                    QString::fromLocal8Bit(argv[2]), name);
  }
  for (int i = 3; i < argc; ++i) {
    const int side = QString::fromLatin1(argv[i]).toInt();
    if (side <= 0 || side > 1024) {
      std::fprintf(stderr, "korvex-render-icon: %s is no icon size\n", argv[i]);
      return 2;
    }
    if (raw) {
      const int written =
          WriteRaw(Draw(renderer, QSize(side, side), QImage::Format_ARGB32_Premultiplied),
                   QString::fromLocal8Bit(argv[2]), QStringLiteral("korvex-%1").arg(side));
      if (written != 0) return written;
      continue;
    }
    const QImage image = Draw(renderer, QSize(side, side), QImage::Format_ARGB32);
    const QString folder =
        QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(side);
    const QString file = folder + QStringLiteral("/korvex.png");
    if (!QDir().mkpath(folder) || !image.save(file, "PNG")) {
      std::fprintf(stderr, "korvex-render-icon: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}

// Renders the program icon's SVG into the PNGs an icon theme keeps beside the scalable one:
//   korvex-render-icon SVG OUT_DIR SIZE...         writes OUT_DIR/SIZExSIZE/apps/korvex.png
// or into the program's own copies, the raw premultiplied ARGB32 pixels it hands the window
// system at start without drawing the SVG:
//   korvex-render-icon --raw SVG OUT_DIR SIZE...   writes OUT_DIR/korvex-SIZE.argb
// Run by the build, so the pictures always match the SVG and no bitmap is kept in the sources.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
  const bool raw = argc > 1 && std::strcmp(argv[1], "--raw") == 0;
  if (raw) {
    --argc;
    ++argv;
  }
  if (argc < 4) {
    std::fprintf(stderr, "usage: korvex-render-icon [--raw] SVG OUT_DIR SIZE...\n");
    return 2;
  }
  // Painting a picture without text into an image needs no application object and no display.
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "korvex-render-icon: %s is no SVG picture\n", argv[1]);
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    const int side = QString::fromLatin1(argv[i]).toInt();
    if (side <= 0 || side > 1024) {
      std::fprintf(stderr, "korvex-render-icon: %s is no icon size\n", argv[i]);
      return 2;
    }
    // The raw pixels are drawn exactly as the program draws a picture, so they are its own.
    QImage image(side, side, raw ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      renderer.render(&painter);
    }
    if (raw) {
      const QString file =
          QStringLiteral("%1/korvex-%2.argb").arg(QString::fromLocal8Bit(argv[2])).arg(side);
      QFile out(file);
      const auto bytes = static_cast<qint64>(image.sizeInBytes());
      if (!QDir().mkpath(QString::fromLocal8Bit(argv[2])) || !out.open(QIODevice::WriteOnly) ||
          out.write(reinterpret_cast<const char*>(image.constBits()), bytes) != bytes) {
        std::fprintf(stderr, "korvex-render-icon: cannot write %s\n", qPrintable(file));
        return 1;
      }
      continue;
    }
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

#include "picture_list.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QVariant>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <tuple>

namespace korvex {
namespace {

// The file names say what each picture of the image list shows; the position in this table is
// the number the window asks for.
constexpr std::array<const char*, kImgListCount> kImgListFiles = {
    "img_01_voice_off.svg",       "img_02_voice_on.svg",       "img_03_copy_off.svg",
    "img_04_copy_on.svg",         "img_05_paste_off.svg",      "img_06_paste_on.svg",
    "img_07_mortgage.svg",        "img_08_expression.svg",     "img_09_unused.svg",
    "img_10_history.svg",         "img_11_thousand_off.svg",   "img_12_thousand_on.svg",
    "img_13_minimize.svg",        "img_14_minimize_hover.svg", "img_15_mini_mode.svg",
    "img_16_mini_mode_hover.svg", "img_17_exit.svg",           "img_18_exit_hover.svg",
    "img_19_two_rows_off.svg",    "img_20_two_rows_on.svg",
};

QString ResourcePath(const char* file) {
  return QStringLiteral(":/pictures/") + QLatin1String(file);
}

// Paints the whole picture of `renderer` into a transparent image of `pixels`.
QImage Paint(QSvgRenderer& renderer, QSize pixels) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter);
  return image;
}

// The picture the build drew beforehand from the SVG, exactly as Paint draws, where it did so at
// `pixels`: the pictures of the main window at their own size and the program icon at its usual
// sizes (the window system is handed all of them with the first window). Drawing them at start
// cost it about a tenth of its time. Null otherwise.
QImage Predrawn(const QString& resource, QSize pixels) {
  const QResource raw(resource);
  // Its width and height as two native 32-bit numbers, then the pixels.
  constexpr qint64 kHead = 2 * sizeof(std::uint32_t);
  if (!raw.isValid() || raw.compressionAlgorithm() != QResource::NoCompression ||
      raw.size() != kHead + qint64{pixels.width()} * pixels.height() * 4)
    return {};
  std::uint32_t size[2];
  std::memcpy(size, raw.data(), sizeof size);
  if (QSize(static_cast<int>(size[0]), static_cast<int>(size[1])) != pixels) return {};
  // Copied: the resource's bytes need not be aligned as an image's rows must be.
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  std::memcpy(image.bits(), raw.data() + kHead, static_cast<std::size_t>(image.sizeInBytes()));
  return image;
}

// The predrawn copy of a picture file of the resources, by its name.
QString PredrawnResource(const QString& path) {
  return QStringLiteral(":/predrawn/") + QFileInfo(path).completeBaseName() +
         QStringLiteral(".argb");
}

// Renders into device pixels and tags the result with the ratio, so a widget of `size` logical
// pixels shows it sharp on a high-density screen instead of scaling a small bitmap up.
QPixmap RenderOnce(const QString& path, QSize size, qreal device_pixel_ratio) {
  if (device_pixel_ratio == 1.0) {
    if (const QImage image = Predrawn(PredrawnResource(path), size); !image.isNull())
      return QPixmap::fromImage(image);
  }
  if (device_pixel_ratio <= 0) return {};
  const QImage image = DrawSvg(path, size * device_pixel_ratio);
  if (image.isNull()) return {};
  QPixmap pixmap = QPixmap::fromImage(image);
  pixmap.setDevicePixelRatio(device_pixel_ratio);
  return pixmap;
}

// The pictures drawn this run, by file, size and pixel ratio. The tool pictures change with
// every switch and every hover of a title button, and nine controls show the link pointer:
// reading and drawing the SVG each time cost the start about a thirtieth of its time. Kept by
// the application object, so that they go with it.
class DrawnPictures : public QObject {
 public:
  using Key = std::tuple<QString, int, int, qreal>;

  static DrawnPictures* OfApplication() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return nullptr;
    auto* kept =
        dynamic_cast<DrawnPictures*>(app->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
    return kept ? kept : new DrawnPictures(app);
  }

  std::map<Key, QPixmap> pixmaps;

 private:
  static constexpr QLatin1StringView kName{"korvex_drawn_pictures"};

  explicit DrawnPictures(QObject* parent) : QObject(parent) { setObjectName(kName); }
};

QPixmap Render(const QString& path, QSize size, qreal device_pixel_ratio) {
  DrawnPictures* drawn = DrawnPictures::OfApplication();
  if (!drawn) return RenderOnce(path, size, device_pixel_ratio);
  const DrawnPictures::Key key{path, size.width(), size.height(), device_pixel_ratio};
  auto kept = drawn->pixmaps.find(key);
  if (kept == drawn->pixmaps.end())
    kept = drawn->pixmaps.emplace(key, RenderOnce(path, size, device_pixel_ratio)).first;
  return kept->second;
}

// The sizes desktops and notification areas ask a program icon for.
constexpr std::array kIconSides = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr int kLargestIconSide = 1024;

// The program icon at a size only when that size is first asked for, and kept: the usual sizes
// predrawn, any other drawn from one reading of the SVG. Drawing every size up front for the
// application, each window and the tray cost the start about a tenth of its time. Our own
// pixmaps rather than the SVG icon engine, so the icon does not depend on an image plugin being
// installed.
class ProgramIconEngine : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    Renderer().render(painter, rect);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    // Drawn for the size asked for, so that a wish between two usual sizes is as sharp.
    const int side = Side(size);
    if (side <= 0 || side > kLargestIconSide) return {};
    auto kept = pixmaps_.find(side);
    if (kept == pixmaps_.end()) {
      QImage image =
          Predrawn(QStringLiteral(":/predrawn/korvex-%1.argb").arg(side), QSize(side, side));
      if (image.isNull()) {
        if (!Renderer().isValid()) return {};
        image = Paint(Renderer(), QSize(side, side));
      }
      kept = pixmaps_.emplace(side, QPixmap::fromImage(image)).first;
    }
    return kept->second;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    return QSize(Side(size), Side(size));
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const int side : kIconSides) sizes.append(QSize(side, side));
    return sizes;
  }

  QIconEngine* clone() const override { return new ProgramIconEngine; }
  QString key() const override { return QStringLiteral("korvex-program-icon"); }

 private:
  // The icon is square: the largest square that fits the wish.
  static int Side(const QSize& size) { return std::max(0, std::min(size.width(), size.height())); }

  // Read at the first size that is not predrawn.
  QSvgRenderer& Renderer() {
    if (!renderer_) renderer_ = std::make_unique<QSvgRenderer>(ProgramIconPath());
    return *renderer_;
  }

  std::unique_ptr<QSvgRenderer> renderer_;
  std::map<int, QPixmap> pixmaps_;
};

}  // namespace

QString ImgListPath(int index) {
  if (index < 1 || index > kImgListCount) return {};
  return ResourcePath(kImgListFiles[static_cast<std::size_t>(index - 1)]);
}

QSize ImgListSize(int index) {
  const QString path = ImgListPath(index);
  if (path.isEmpty()) return {};
  return QSvgRenderer(path).defaultSize();
}

QPixmap ImgListPixmap(int index, QSize size, qreal device_pixel_ratio) {
  const QString path = ImgListPath(index);
  if (path.isEmpty()) return {};
  return Render(path, size, device_pixel_ratio);
}

QString LogoPath() { return ResourcePath("logo.svg"); }
QString ProgramIconPath() { return ResourcePath("korvex.svg"); }
QString LinkCursorPath() { return ResourcePath("link_cursor.svg"); }

QPixmap LogoPixmap(QSize size, qreal device_pixel_ratio) {
  return Render(LogoPath(), size, device_pixel_ratio);
}

QPixmap PaymentPixmap(QSize size, qreal device_pixel_ratio) {
  return Render(ResourcePath("payment.svg"), size, device_pixel_ratio);
}

QIcon ProgramIcon() {
  // One icon for the application, its windows and the tray, so that each size is drawn once a
  // run: Qt hands X11 every size of the application's icon and again of each window's. It is
  // kept by the application object and goes with it.
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return QIcon(new ProgramIconEngine);
  constexpr char kKept[] = "korvex_program_icon";
  const QVariant kept = app->property(kKept);
  if (kept.canConvert<QIcon>()) return kept.value<QIcon>();
  const QIcon icon(new ProgramIconEngine);
  app->setProperty(kKept, QVariant::fromValue(icon));
  return icon;
}

QImage DrawSvg(const QString& path, QSize pixels) {
  QSvgRenderer renderer(path);
  if (!renderer.isValid() || pixels.isEmpty()) return {};
  return Paint(renderer, pixels);
}

QCursor LinkCursor(qreal device_pixel_ratio) {
  const qreal ratio = device_pixel_ratio > 0 ? device_pixel_ratio : 1.0;
  const QPixmap pixmap = Render(LinkCursorPath(), QSize(32, 32), ratio);
  // The X11 cursor takes its hot spot in the pixmap's device pixels.
  return QCursor(pixmap, qRound(kLinkCursorHotSpot.x() * ratio),
                 qRound(kLinkCursorHotSpot.y() * ratio));
}

}  // namespace korvex

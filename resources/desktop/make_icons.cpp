// Makes the program's desktop icons from its pixel-art icons.
//
//   make_icons ICON16.xpm ICON32.xpm OUTDIR
//
// writes OUTDIR/NxN/apps/org.keyspell.Keyspell.png for the sizes a desktop
// asks for. Every picture is enlarged by whole pixels only, each source pixel
// becoming a square block, so the icons stay as crisp as the originals and
// transparent pixels stay transparent.
#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

const char *const appId = "org.keyspell.Keyspell";

// Each source pixel becomes a factor-by-factor block.
QImage enlarge(const QImage &source, int factor)
{
  QImage out(source.width() * factor, source.height() * factor, QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    const QRgb *from = reinterpret_cast<const QRgb *>(source.constScanLine(y / factor));
    QRgb *to = reinterpret_cast<QRgb *>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      to[x] = from[x / factor];
  }
  return out;
}

bool load(const char *path, int size, QImage &image)
{
  QImage read;
  if (!read.load(QString::fromLocal8Bit(path), "XPM")) {
    std::fprintf(stderr, "make_icons: cannot read %s\n", path);
    return false;
  }
  if (read.width() != size || read.height() != size) {
    std::fprintf(stderr, "make_icons: %s is %dx%d, not %dx%d\n", path, read.width(),
                 read.height(), size, size);
    return false;
  }
  image = read.convertToFormat(QImage::Format_ARGB32);
  return true;
}

} // namespace

int main(int argc, char **argv)
{
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_icons ICON16.xpm ICON32.xpm OUTDIR\n");
    return 2;
  }
  QImage icon16, icon32;
  if (!load(argv[1], 16, icon16) || !load(argv[2], 32, icon32))
    return 1;

  // 48 is the 16-pixel drawing at three times: it fills the square like the
  // other sizes do, where the 32-pixel drawing would sit small in a wide margin.
  struct Icon {
    int size;
    const QImage *source;
    int factor;
  };
  const Icon icons[] = {
    {16, &icon16, 1}, {32, &icon32, 1}, {48, &icon16, 3},
    {64, &icon32, 2}, {128, &icon32, 4}, {256, &icon32, 8},
  };

  const QString outDir = QString::fromLocal8Bit(argv[3]);
  for (const Icon &icon : icons) {
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(outDir).arg(icon.size);
    const QString file = QStringLiteral("%1/%2.png").arg(dir, QLatin1String(appId));
    if (!QDir().mkpath(dir) || !enlarge(*icon.source, icon.factor).save(file, "PNG")) {
      std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}

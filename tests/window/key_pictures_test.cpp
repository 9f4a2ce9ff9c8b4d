// The keys' pictures and captions at the scale the test runs at
// (QT_SCALE_FACTOR; see CMakeLists.txt): the pictures as they were, pixel for
// pixel, at scale 1, crisp whole-number blow-ups at whole scales and in
// proportion between them; the captions inside the keys' faces.

#include "phone_fixture.h"
#include "pictures.h"
#include "speed_button.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <cmath>

using namespace keyspell;
using namespace keyspell::testing;

namespace {

// The widget as the screen shows it, in device pixels.
QImage shown(QWidget *widget) { return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

// Whether the picture's opaque pixels, each blown up to factor x factor,
// appear unchanged somewhere in the image.
bool showsPicture(const QImage &image, const QImage &picture, int factor)
{
    const QImage blownUp = picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    for (int top = 0; top + blownUp.height() <= image.height(); ++top)
        for (int left = 0; left + blownUp.width() <= image.width(); ++left) {
            bool same = true;
            for (int y = 0; same && y < blownUp.height(); ++y)
                for (int x = 0; same && x < blownUp.width(); ++x) {
                    const QRgb pixel = blownUp.pixel(x, y);
                    same = qAlpha(pixel) == 0 || image.pixel(left + x, top + y) == pixel;
                }
            if (same)
                return true;
        }
    return false;
}

// The smallest rectangle that holds every pixel not wholly transparent.
QRect opaqueBounds(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QRect bounds;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

class KeyPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void picturesAreCrisp();
    void captionsStayInsideTheKeys();
    void bevelsAreEvenOnEveryKey();
    void windowOffersItsIconAtEverySize();
    void picturesAreInProportionAtEveryRatio();
};

void KeyPicturesTest::picturesAreCrisp()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    const qreal ratio = phone.devicePixelRatio();
    const int factor = std::max(1, static_cast<int>(std::floor(ratio + 0.01)));
    if (std::abs(ratio - factor) >= 0.01)
        QSKIP("between whole ratios the pictures are resampled in proportion (picturesAreInProportionAtEveryRatio)");
    qInfo("device pixel ratio %g: pictures blown up %d times", ratio, factor);
    for (const bool listsOpen : {false, true}) { // the keys enabled, then disabled
        fixture.type(listsOpen ? QStringLiteral("2") : QString());
        if (listsOpen)
            fixture.typeKey(Qt::Key_J, Qt::AltModifier);
        for (SpeedButton *key : keyButtons(phone)) {
            const QImage picture = key->currentImage();
            if (!picture.isNull())
                QVERIFY2(showsPicture(shown(key), picture, factor), qPrintable(key->objectName()));
        }
    }
}

void KeyPicturesTest::captionsStayInsideTheKeys()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    const qreal ratio = phone.devicePixelRatio();
    phone.setKeypad(KeypadKind::Modern);
    QCOMPARE(digitKey(phone, 7)->text(), QStringLiteral("PQRS"));
    for (SpeedButton *key : {digitKey(phone, 7), digitKey(phone, 9), digitKey(phone, 2), button(phone, "starKey"),
                             button(phone, "poundKey")}) {
        for (const bool enabled : {true, false}) {
            key->setEnabled(enabled);
            const QImage withCaption = shown(key);
            const QString caption = key->text();
            key->setText(QStringLiteral(" "));
            const QImage without = shown(key);
            key->setText(caption);
            // The caption's pixels are those that differ; none may lie on the bevel.
            const int edge = qCeil(SpeedButton::BevelWidth * ratio);
            int captionPixels = 0;
            for (int y = 0; y < withCaption.height(); ++y)
                for (int x = 0; x < withCaption.width(); ++x) {
                    if (withCaption.pixel(x, y) == without.pixel(x, y))
                        continue;
                    ++captionPixels;
                    const bool onBevel = x < edge || y < edge || x >= withCaption.width() - edge ||
                                         y >= withCaption.height() - edge;
                    QVERIFY2(!onBevel, qPrintable(QStringLiteral("%1 (%2) at %3,%4 of %5")
                                                      .arg(caption, enabled ? QStringLiteral("enabled")
                                                                            : QStringLiteral("disabled"))
                                                      .arg(x)
                                                      .arg(y)
                                                      .arg(withCaption.width())));
                }
            QVERIFY2(captionPixels > 0, qPrintable(caption));
        }
    }
}

// Drawn at a device pixel ratio, a key's picture takes its size at scale 1
// times the ratio, give or take a device pixel: at 1.5 beside captions of 1.5
// times their size, not at its size at scale 1.
void KeyPicturesTest::picturesAreInProportionAtEveryRatio()
{
    const QImage picture = keyspellPicture(QStringLiteral("key5"));
    QVERIFY(!picture.isNull());
    const QRect opaque = opaqueBounds(picture);
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        QImage canvas(QSize(64, 64) * 4, QImage::Format_ARGB32);
        canvas.fill(Qt::transparent);
        canvas.setDevicePixelRatio(ratio);
        QPainter painter(&canvas);
        drawPixelPicture(painter, QPoint(4, 4), picture);
        painter.end();
        const QRect drawn = opaqueBounds(canvas);
        const QString what = QStringLiteral("ratio %1: %2x%3 drawn for %4x%5")
                                 .arg(ratio)
                                 .arg(drawn.width())
                                 .arg(drawn.height())
                                 .arg(opaque.width())
                                 .arg(opaque.height());
        QVERIFY2(std::abs(drawn.width() - opaque.width() * ratio) <= 1.0, qPrintable(what));
        QVERIFY2(std::abs(drawn.height() - opaque.height() * ratio) <= 1.0, qPrintable(what));
    }
}

void KeyPicturesTest::windowOffersItsIconAtEverySize()
{
    PhoneFixture fixture;
    // Set once the phone is on screen.
    QTRY_VERIFY(!fixture.phone().windowIcon().availableSizes().isEmpty());
    const QIcon icon = fixture.phone().windowIcon();
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
        // Each size is a picture of its own, rendered from the scalable icon.
        const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(image.hasAlphaChannel());
    }
    // The small sizes are drawn in whole pixels: each pixel is one of the
    // icon's few colours, fully there or not at all, none a blur of two.
    for (const int size : {16, 24}) {
        const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        const QList<QRgb> colours{qRgb(0x80, 0x80, 0x80), qRgb(0, 0, 0), qRgb(0, 0xff, 0), qRgb(0xc0, 0xc0, 0xc0)};
        int blurred = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) != 0 && (qAlpha(pixel) != 255 || !colours.contains(pixel | 0xff000000)))
                    ++blurred;
            }
        QVERIFY2(blurred == 0, qPrintable(QStringLiteral("%1 px: %2 pixels blurred").arg(size).arg(blurred)));
    }
}

// Each key's bevel, seen in the whole window, where a key may begin half way
// through a device pixel: its light outer and inner lines above and to the
// left, and its shadow below and to the right, each as many device pixels
// wide as the scale rounded, on every key alike.
void KeyPicturesTest::bevelsAreEvenOnEveryKey()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    const qreal ratio = phone.devicePixelRatio();
    const int width = std::max(1, qRound(ratio));
    const QImage window = shown(&phone);
    // The run of `color` met first going from `from` in steps of `step`.
    const auto runOf = [&window](QPoint from, QPoint step, QRgb color) {
        while (window.rect().contains(from) && window.pixel(from) != color)
            from += step;
        int run = 0;
        for (; window.rect().contains(from) && window.pixel(from) == color; from += step)
            ++run;
        return run;
    };
    const QRgb white = qRgb(255, 255, 255), lightGrey = qRgb(223, 223, 223), shadow = qRgb(128, 128, 128);
    int keys = 0;
    for (SpeedButton *key : keyButtons(phone)) {
        if (key->isFlat())
            continue; // no bevel but under the mouse
        ++keys;
        const QRectF place(QPointF(key->mapTo(&phone, QPoint(0, 0))) * ratio, QSizeF(key->size()) * ratio);
        const QPoint centre = place.center().toPoint();
        const int above = qFloor(place.top()) - 1, before = qFloor(place.left()) - 1;
        const int below = qCeil(place.bottom()) + 1, after = qCeil(place.right()) + 1;
        const struct {
            const char *side;
            QPoint from, step;
            QRgb color;
        } lines[] = {
            {"top", {centre.x(), above}, {0, 1}, white},      {"top inner", {centre.x(), above}, {0, 1}, lightGrey},
            {"left", {before, centre.y()}, {1, 0}, white},    {"left inner", {before, centre.y()}, {1, 0}, lightGrey},
            {"bottom", {centre.x(), below}, {0, -1}, shadow}, {"right", {after, centre.y()}, {-1, 0}, shadow},
        };
        for (const auto &line : lines)
            QVERIFY2(runOf(line.from, line.step, line.color) == width,
                     qPrintable(QStringLiteral("%1 of %2: %3 device pixels, not %4")
                                    .arg(QLatin1String(line.side), key->objectName())
                                    .arg(runOf(line.from, line.step, line.color))
                                    .arg(width)));
    }
    QCOMPARE(keys, 12);
}

KEYSPELL_WINDOW_TEST(KeyPicturesTest);
#include "key_pictures_test.moc"

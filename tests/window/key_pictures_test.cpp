// The keys' pictures and captions at any scale: the pictures as they were,
// pixel for pixel, at scale 1 and crisp whole-number blow-ups above it; the
// captions inside the keys' faces.

#include "phone_fixture.h"

#include <QImage>
#include <QTest>

using namespace keyspell;
using namespace keyspell::testing;

namespace {

QImage render(QWidget *widget, qreal ratio)
{
    QImage image(QSize(qCeil(widget->width() * ratio), qCeil(widget->height() * ratio)), QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    widget->render(&image);
    return image;
}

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

} // namespace

class KeyPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void picturesAreCrispAtEveryScale_data();
    void picturesAreCrispAtEveryScale();
    void captionsStayInsideTheKeys_data();
    void captionsStayInsideTheKeys();
};

void KeyPicturesTest::picturesAreCrispAtEveryScale_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("factor");
    QTest::newRow("1: as drawn pixel by pixel") << 1.0 << 1;
    QTest::newRow("2") << 2.0 << 2;
    QTest::newRow("3") << 3.0 << 3;
}

void KeyPicturesTest::picturesAreCrispAtEveryScale()
{
    QFETCH(qreal, ratio);
    QFETCH(int, factor);
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    fixture.type(QStringLiteral("2")); // the mode buttons' lamps lit
    for (SpeedButton *key : keyButtons(phone)) {
        const QImage picture = key->currentImage();
        if (picture.isNull())
            continue;
        QVERIFY2(showsPicture(render(key, ratio), picture, factor), qPrintable(key->objectName()));
    }
}

void KeyPicturesTest::captionsStayInsideTheKeys_data()
{
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0})
        QTest::newRow(qPrintable(QString::number(ratio))) << ratio;
}

void KeyPicturesTest::captionsStayInsideTheKeys()
{
    QFETCH(qreal, ratio);
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    phone.setKeypad(KeypadKind::Modern);
    QCOMPARE(digitKey(phone, 7)->text(), QStringLiteral("PQRS"));
    for (SpeedButton *key : {digitKey(phone, 7), digitKey(phone, 9), digitKey(phone, 2), button(phone, "starKey"),
                             button(phone, "poundKey")}) {
        for (const bool enabled : {true, false}) {
            key->setEnabled(enabled);
            const QImage withCaption = render(key, ratio);
            const QString caption = key->text();
            key->setText(QStringLiteral(" "));
            const QImage without = render(key, ratio);
            key->setText(caption);
            // The caption's pixels are those that differ; none may lie on the bevel.
            const int edge = qCeil((SpeedButton::BevelWidth) * ratio);
            int captionPixels = 0;
            for (int y = 0; y < withCaption.height(); ++y)
                for (int x = 0; x < withCaption.width(); ++x) {
                    if (withCaption.pixel(x, y) == without.pixel(x, y))
                        continue;
                    ++captionPixels;
                    const bool onBevel = x < edge || y < edge || x >= withCaption.width() - edge ||
                                         y >= withCaption.height() - edge;
                    QVERIFY2(!onBevel, qPrintable(QStringLiteral("%1 (%2) at %3,%4")
                                                      .arg(caption, enabled ? "enabled" : "disabled")
                                                      .arg(x)
                                                      .arg(y)));
                }
            QVERIFY2(captionPixels > 0, qPrintable(caption));
        }
    }
}

KEYSPELL_WINDOW_TEST_MAIN(KeyPicturesTest)
#include "key_pictures_test.moc"

#include "speed_button.h"

#include <QAction>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <cmath>

namespace keyspell {

QString withoutMnemonic(const QString &caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i; // "&&" keeps one
        plain += caption[i];
    }
    return plain;
}

QImage withTransparentLowerLeft(const QImage &picture)
{
    if (picture.isNull())
        return picture;
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == transparent)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return image;
}

void drawPixelPicture(QPainter &painter, const QPoint &at, const QImage &picture)
{
    const qreal ratio = painter.device()->devicePixelRatio();
    if (ratio == 1.0 || picture.isNull()) {
        painter.drawImage(at, picture);
        return;
    }
    // At a whole ratio each pixel of the picture becomes a square of factor x
    // factor device pixels, so nothing is resampled. Between whole ratios
    // (1.25, 1.5) the picture is blown up so to the next whole factor and
    // brought down smoothly to its size at the ratio: in proportion to the
    // captions beside it, and as sharp as that size allows. Drawn in device
    // pixels, centred in the space the picture takes at the ratio.
    const int factor = std::max(1, static_cast<int>(std::floor(ratio + 0.01)));
    QImage scaled = picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (std::abs(ratio - factor) >= 0.01) {
        const QSize inProportion(qRound(picture.width() * ratio), qRound(picture.height() * ratio));
        scaled = picture.scaled(picture.size() * (factor + 1), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                     .scaled(inProportion, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    const QPoint inset(qRound((picture.width() * ratio - scaled.width()) / 2),
                       qRound((picture.height() * ratio - scaled.height()) / 2));
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.translate(at);
    painter.scale(1 / ratio, 1 / ratio);
    painter.drawImage(inset, scaled);
    painter.restore();
}

// How wide the caption is drawn at a device pixel ratio, in logical pixels:
// glyphs are shaped at the device's size, so a caption can be wider than its
// width at scale 1.
qreal SpeedButton::captionWidthAt(const QString &caption, qreal ratio) const
{
    QFont deviceFont = font();
    if (deviceFont.pixelSize() > 0)
        deviceFont.setPixelSize(qRound(deviceFont.pixelSize() * ratio));
    else
        deviceFont.setPointSizeF(deviceFont.pointSizeF() * ratio);
    return QFontMetricsF(deviceFont).horizontalAdvance(caption) / ratio + 1;
}

SpeedButton::SpeedButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void SpeedButton::setDefaultAction(QAction *action)
{
    if (defaultAction_)
        disconnect(this, &QAbstractButton::clicked, defaultAction_, &QAction::trigger);
    defaultAction_ = action;
    if (action)
        connect(this, &QAbstractButton::clicked, action, &QAction::trigger);
}

void SpeedButton::setText(const QString &caption)
{
    QAbstractButton::setText(caption);
    setShortcut(QKeySequence()); // the key the caption's mnemonic grabbed, released
}

bool SpeedButton::event(QEvent *event)
{
    // A disabled button takes left clicks so that they do not fall through
    // it, as Qt's buttons do, but what an enabled button leaves to the control
    // beneath goes on there from a disabled one too: a right click (the
    // window opens its menu), a middle click (it pastes) and the mouse's
    // moves (the hints box follows them).
    if (!isEnabled()) {
        switch (event->type()) {
        case QEvent::ContextMenu:
        case QEvent::MouseMove: event->ignore(); return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton) {
                event->ignore();
                return false;
            }
            break;
        default: break;
        }
    }
    return QAbstractButton::event(event);
}

void SpeedButton::setGlyph(const QImage &glyph)
{
    glyph_ = glyph;
    transparentGlyph_ = withTransparentLowerLeft(glyph);
    if (!glyph.isNull() && glyph.height() > 0 && glyph.width() % glyph.height() == 0) {
        const int count = glyph.width() / glyph.height();
        if (count >= 1 && count <= 4)
            numGlyphs_ = count;
    }
    update();
}

void SpeedButton::setNumGlyphs(int count)
{
    numGlyphs_ = std::clamp(count, 1, 4);
    update();
}

QImage SpeedButton::currentImage() const
{
    if (transparentGlyph_.isNull())
        return {};
    const int width = transparentGlyph_.width() / numGlyphs_;
    const int index = !isEnabled() && numGlyphs_ > 1 ? 1 : 0;
    return transparentGlyph_.copy(index * width, 0, width, transparentGlyph_.height());
}

void SpeedButton::setFlat(bool flat)
{
    flat_ = flat;
    update();
}

void SpeedButton::setCaptionColor(const QColor &color)
{
    QPalette p = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::ButtonText, color);
    setPalette(p);
}

void SpeedButton::enterEvent(QEnterEvent *event)
{
    update();
    QAbstractButton::enterEvent(event);
}

void SpeedButton::leaveEvent(QEvent *event)
{
    update();
    QAbstractButton::leaveEvent(event);
}

void SpeedButton::drawFrame(QPainter &painter)
{
    // Classic 3D edges: light top-left and dark bottom-right, swapped while down.
    const bool down = isDown() || isChecked();
    const QColor face(192, 192, 192), light(Qt::white), shadow(128, 128, 128), dark(Qt::black);
    if (flat_ && !(underMouse() && isEnabled()) && !down)
        return;
    // Every line is a whole number of device pixels wide and lies on whole
    // device pixels, wherever the key falls on them: at a scale of 1.5 a line
    // of one pixel would otherwise be one device pixel on some keys and two
    // on others. At scale 1 these are the key's own pixels.
    const QTransform toDevice = painter.deviceTransform();
    const QTransform toWidget = toDevice.inverted();
    const QRectF area = toDevice.mapRect(QRectF(rect()));
    const int left = qRound(area.left()), top = qRound(area.top());
    const int right = qRound(area.right()), bottom = qRound(area.bottom()); // just outside
    const int t = std::max(1, qRound(painter.device()->devicePixelRatio()));
    const auto band = [&](int x0, int y0, int x1, int y1, const QColor &color) {
        painter.fillRect(toWidget.mapRect(QRectF(QPointF(x0, y0), QPointF(x1, y1))), color);
    };
    if (!flat_)
        band(left, top, right, bottom, face);
    const QColor outerTopLeft = down ? dark : light;
    const QColor outerBottomRight = down ? light : dark;
    band(left, top, right - t, top + t, outerTopLeft);
    band(left, top, left + t, bottom - t, outerTopLeft);
    band(left, bottom - t, right, bottom, outerBottomRight);
    band(right - t, top, right, bottom, outerBottomRight);
    if (!flat_) {
        const QColor innerTopLeft = down ? shadow : QColor(223, 223, 223);
        const QColor innerBottomRight = down ? QColor(223, 223, 223) : shadow;
        band(left + t, top + t, right - 2 * t, top + 2 * t, innerTopLeft);
        band(left + t, top + t, left + 2 * t, bottom - 2 * t, innerTopLeft);
        band(left + t, bottom - 2 * t, right - t, bottom - t, innerBottomRight);
        band(right - 2 * t, top + t, right - t, bottom - t, innerBottomRight);
    }
}

void SpeedButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(painter);

    const QImage image = currentImage();
    const QSize glyphSize = image.isNull() ? QSize(0, 0) : image.size();
    const QString caption = withoutMnemonic(text());
    const QFontMetrics metrics(font());
    const QSize textSize = caption.isEmpty() ? QSize(0, 0)
                                             : QSize(metrics.horizontalAdvance(caption), metrics.height());
    const int gap = glyphSize.isEmpty() || textSize.isEmpty() ? 0 : spacing_;
    const int shift = isDown() || isChecked() ? 1 : 0;

    QPoint glyphAt, textAt;
    if (layout_ == GlyphLayout::Top) {
        const int total = glyphSize.height() + gap + textSize.height();
        const int top = margin_ >= 0 ? margin_ : (height() - total + 1) / 2;
        glyphAt = QPoint((width() - glyphSize.width() + 1) / 2, top);
        textAt = QPoint((width() - textSize.width() + 1) / 2, top + glyphSize.height() + gap);
    } else {
        const int total = glyphSize.width() + gap + textSize.width();
        const int left = margin_ >= 0 ? margin_ : (width() - total + 1) / 2;
        glyphAt = QPoint(left, (height() - glyphSize.height() + 1) / 2);
        textAt = QPoint(left + glyphSize.width() + gap, (height() - textSize.height() + 1) / 2);
    }
    if (!image.isNull())
        drawPixelPicture(painter, glyphAt + QPoint(shift, shift), image);
    if (!caption.isEmpty()) {
        painter.setFont(font());
        QRect textRect(textAt + QPoint(shift, shift), textSize);
        // A caption wider than a key's face (PQRS, WXYZ) is narrowed to fit
        // inside it, a device pixel clear of the bevel, its emboss included.
        const qreal ratio = painter.device()->devicePixelRatio();
        const qreal inside = (std::ceil(BevelWidth * ratio) + 1) / ratio;
        const qreal face = width() - 2 * inside - 1;
        const qreal drawnWidth = std::max<qreal>(textSize.width(), captionWidthAt(caption, ratio));
        if (!flat_ && drawnWidth > face) {
            painter.translate(inside + shift, 0);
            painter.scale(face / drawnWidth, 1);
            textRect.moveLeft(0);
        } else if (flat_ && textRect.left() + drawnWidth > width()) {
            // A flat button's caption too long for the button (a translated
            // mode name) is narrowed to end at its edge.
            const qreal room = width() - 1 - textRect.left();
            painter.translate(textRect.left(), 0);
            painter.scale(room / drawnWidth, 1);
            textRect.moveLeft(0);
        }
        if (isEnabled()) {
            painter.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
        } else {
            // Disabled captions are embossed: a white copy below right, grey on top.
            painter.setPen(Qt::white);
            painter.drawText(textRect.translated(1, 1), Qt::AlignLeft | Qt::AlignTop, caption);
            painter.setPen(QColor(128, 128, 128));
        }
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop, caption);
    }
}

} // namespace keyspell

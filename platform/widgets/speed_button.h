#pragma once
// A speed button: a raised key or a flat button showing a picture and/or a
// caption. A picture may hold several images side by side (enabled, disabled);
// the colour of its lower-left pixel is transparent.

#include <QAbstractButton>
#include <QImage>
#include <QPointer>

class QAction;

namespace keyspell {

class SpeedButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class GlyphLayout { Left, Top };

    explicit SpeedButton(QWidget *parent = nullptr);

    // Sets the picture. When its width is a whole multiple (up to four) of its
    // height, it is split into that many images; otherwise the image count stays.
    void setGlyph(const QImage &glyph);
    QImage glyph() const { return glyph_; }
    void setNumGlyphs(int count);
    int numGlyphs() const { return numGlyphs_; }
    // The image drawn now: the first while enabled, the second while disabled.
    QImage currentImage() const;

    void setFlat(bool flat);
    bool isFlat() const { return flat_; }
    void setGlyphLayout(GlyphLayout layout)
    {
        layout_ = layout;
        update();
    }
    // Distance of the picture from the edge (-1: centred) and between picture and caption.
    void setMargin(int margin)
    {
        margin_ = margin;
        update();
    }
    void setSpacing(int spacing)
    {
        spacing_ = spacing;
        update();
    }
    void setCaptionColor(const QColor &color);

    // The action a click triggers, as a tool button's default action: its
    // shortcut, the key that does the same, is told to screen readers. The
    // button grabs no key of its own, so the action's shortcut works while
    // the button is greyed too.
    void setDefaultAction(QAction *action);
    // Sets the caption. A caption's mnemonic ("&Nur") grabs no key, as a
    // button's would: the default action's shortcuts are the button's keys.
    void setText(const QString &caption);
    QAction *defaultAction() const { return defaultAction_; }

    // The help topic "What's This?" shows for the button (0: none).
    int helpContext() const { return helpContext_; }
    void setHelpContext(int context) { helpContext_ = context; }

    QSize sizeHint() const override { return size(); }

    // The raised edge of a key that is not flat, in pixels on each side.
    static constexpr int BevelWidth = 2;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void drawFrame(QPainter &painter);
    qreal captionWidthAt(const QString &caption, qreal ratio) const;

    QImage glyph_;
    QImage transparentGlyph_;
    int numGlyphs_ = 1;
    bool flat_ = false;
    GlyphLayout layout_ = GlyphLayout::Left;
    int margin_ = -1;
    int spacing_ = 4;
    int helpContext_ = 0;
    QPointer<QAction> defaultAction_;
};

// A caption without its mnemonic marker: "&Nur" is "Nur", "&&" is "&". The
// buttons draw no underline: their Alt keys are told in their hints.
QString withoutMnemonic(const QString &caption);

// The picture with its lower-left pixel's colour made transparent.
QImage withTransparentLowerLeft(const QImage &picture);

// Draws a picture made pixel by pixel with its top left at `at`, crisp at any
// device pixel ratio: scaled by whole numbers only, centred in its place.
void drawPixelPicture(QPainter &painter, const QPoint &at, const QImage &picture);

} // namespace keyspell

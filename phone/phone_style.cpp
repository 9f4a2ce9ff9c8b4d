/*
 * Supplies the fixed palette and pixel-sized font of the phone's controls, and recolours single
 * widgets on top of the palette they already have.
 */
#include "phone_style.h"

#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <memory>

namespace keyspell {

QPalette phonePalette()
{
    // Fusion's own light palette: grey keys with black captions, as the phone was drawn.
    static const QPalette palette = [] {
        // Runs on the first call only; the style is needed just to read its palette and is deleted
        // at once.
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        return fusion ? fusion->standardPalette() : QPalette(Qt::lightGray);
    }();
    return palette;
}

QFont arialPixels(int pixels, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void setColors(QWidget *widget, const QColor &text, const QColor &background)
{
    QPalette p = widget->palette();
    // Disabled is set too, so that a disabled widget keeps these same colours.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::WindowText, text);
        if (background.isValid()) {
            p.setColor(group, QPalette::Base, background);
            p.setColor(group, QPalette::Window, background);
        }
    }
    widget->setPalette(p);
}

} // namespace keyspell

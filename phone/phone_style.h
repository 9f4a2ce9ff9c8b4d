#pragma once
// The phone's own colours and fonts. They are the phone's, not the desktop's:
// the keys, captions, number box, hints box and lists look the same under any
// style and palette.

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

namespace keyspell {

namespace PhoneColors {
inline const QColor Lime(0, 255, 0);
inline const QColor Green(0, 128, 0);
inline const QColor Grey(128, 128, 128);
inline const QColor Silver(192, 192, 192);
} // namespace PhoneColors

// The palette the phone's controls are drawn with, whatever the desktop's.
QPalette phonePalette();

// Arial (or the desktop's sans serif) at a size in pixels.
QFont arialPixels(int pixels, bool bold = false);

// Text and background colours of a widget in every state; an invalid
// background leaves the background alone.
void setColors(QWidget *widget, const QColor &text, const QColor &background = QColor());

} // namespace keyspell

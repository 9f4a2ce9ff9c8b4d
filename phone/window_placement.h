#pragma once
// Where the phone opens: at its stored place, pulled onto the screen that holds
// that place (the primary screen when none does), all in the window's own units.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace keyspell {

// `screens` lists the screens' geometries, the primary first. A missing left or
// top centres the window on the primary screen.
QPoint placeWindow(std::optional<int> left, std::optional<int> top, const QSize &window, const QList<QRect> &screens);

// The screens of this desktop, the primary first.
QList<QRect> desktopScreens();

} // namespace keyspell

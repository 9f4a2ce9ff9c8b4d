#include "window_placement.h"

#include <QGuiApplication>
#include <QScreen>

namespace keyspell {

QPoint PlaceWindow(std::optional<int> left, std::optional<int> top, const QSize &window,
                   const QList<QRect> &screens)
{
    const QRect primary = screens.isEmpty() ? QRect(QPoint(0, 0), window) : screens.first();
    int x = left.value_or(primary.left() + (primary.width() - window.width()) / 2);
    int y = top.value_or(primary.top() + (primary.height() - window.height()) / 2);

    QRect screen = primary;
    for (const QRect &candidate : screens) {
        if (candidate.contains(x, y)) {
            screen = candidate;
            break;
        }
    }
    x = std::max(x, screen.left());
    y = std::max(y, screen.top());
    if (x + window.width() > screen.left() + screen.width())
        x = screen.left() + screen.width() - window.width();
    if (y + window.height() > screen.top() + screen.height())
        y = screen.top() + screen.height() - window.height();
    // A window larger than its screen keeps its top-left corner, and with it
    // the title it is moved by, on the screen.
    return {std::max(x, screen.left()), std::max(y, screen.top())};
}

QList<QRect> DesktopScreens()
{
    QList<QRect> screens;
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        screens << primary->geometry();
    for (const QScreen *screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            screens << screen->geometry();
    return screens;
}

} // namespace keyspell

#include "window_placement.h"

#include <QGuiApplication>
#include <QScreen>

namespace keyspell {

QPoint placeWindow(std::optional<int> left, std::optional<int> top, const QSize &window, const QList<QRect> &screens)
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
    // Pulled in from the right and bottom edges, then from the left and top:
    // a window larger than its screen keeps its top-left corner, and with it
    // the title it is moved by, on the screen.
    x = std::max(std::min(x, screen.left() + screen.width() - window.width()), screen.left());
    y = std::max(std::min(y, screen.top() + screen.height() - window.height()), screen.top());
    return {x, y};
}

QList<QRect> desktopScreens()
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

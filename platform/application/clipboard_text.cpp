#include "clipboard_text.h"

#include "x11_selection.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>

namespace keyspell {

namespace {

// An empty clipboard answers at once; an owner that never answers is given
// up on only after the window system's timeout of some seconds.
constexpr qint64 UnansweredAfterMs = 1000;

} // namespace

std::optional<QString> readClipboardText(QClipboard::Mode mode, qsizetype maxBytes)
{
    // On X11 the start of a long text is read alone, from another program's
    // clipboard; the program's own and any other platform's go through Qt.
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const bool ours = mode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard();
    if (maxBytes >= 0 && !ours && QGuiApplication::platformName() == QLatin1String("xcb")) {
        const X11SelectionText read = readX11SelectionText(mode == QClipboard::Selection, maxBytes,
                                                           static_cast<int>(2 * UnansweredAfterMs));
        if (read.status == X11SelectionText::Read)
            return QString::fromUtf8(read.text);
        if (read.status == X11SelectionText::Unanswered)
            return std::nullopt;
    }
    QElapsedTimer waited;
    waited.start();
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(mode);
    // The formats are asked for first: when that goes unanswered, the text is
    // not asked for too, which would mean waiting as long again.
    if (!data || data->formats().isEmpty())
        return waited.elapsed() >= UnansweredAfterMs ? std::nullopt : std::optional<QString>(QString());
    return data->hasText() ? data->text() : QString();
}

} // namespace keyspell

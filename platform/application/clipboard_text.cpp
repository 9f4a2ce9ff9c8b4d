#include "clipboard_text.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>

namespace keyspell {

namespace {

// An empty clipboard answers at once; an owner that never answers is given
// up on only after the window system's timeout of some seconds.
constexpr qint64 UnansweredAfterMs = 1000;

} // namespace

std::optional<QString> readClipboardText(QClipboard::Mode mode)
{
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

#pragma once
// Reading the X11 clipboard or primary selection ourselves, at most a given
// number of bytes of its UTF-8 text: Qt's clipboard reads a text of any size
// whole, and holds it twice more as it converts it, so a paste of 50 MB would
// cost the phone some 180 MB. A connection of its own, so Qt's event thread
// never sees the transfer.

#include <QByteArray>

namespace keyspell {

struct X11SelectionText {
    enum Status {
        Read,        // `text` holds up to the bytes asked for
        NoUtf8,      // the owner offers no UTF-8 text (or none owns it): ask Qt
        Unanswered,  // the owner did not answer in time
        Unavailable, // no X display to ask
    } status = Unavailable;
    QByteArray text;
};

// `primary`: the selection a middle click pastes, else the clipboard.
X11SelectionText readX11SelectionText(bool primary, qsizetype maxBytes, int timeoutMs);

} // namespace keyspell

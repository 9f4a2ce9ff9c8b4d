#include "x11_selection.h"

#include <QDeadlineTimer>
#include <cstdlib>
#include <memory>
#include <poll.h>
#include <xcb/xcb.h>

namespace keyspell {

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The next event, waiting until the deadline; null when it passed or the connection broke.
Reply<xcb_generic_event_t> nextEvent(xcb_connection_t *connection, const QDeadlineTimer &deadline)
{
    for (;;) {
        if (xcb_generic_event_t *event = xcb_poll_for_event(connection))
            return {event, &std::free};
        if (xcb_connection_has_error(connection) || deadline.hasExpired())
            return {nullptr, &std::free};
        pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
        ::poll(&wait, 1, static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
    }
}

// Reads and deletes the property: at most `room` bytes of it.
Reply<xcb_get_property_reply_t> takeProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property,
                                             qsizetype room)
{
    const auto words = static_cast<uint32_t>(std::min<qsizetype>(room / 4 + 1, 1 << 20));
    return {xcb_get_property_reply(
                connection, xcb_get_property(connection, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, words),
                nullptr),
            &std::free};
}

void append(QByteArray &text, const xcb_get_property_reply_t &reply, qsizetype maxBytes)
{
    const int length = xcb_get_property_value_length(&reply);
    const qsizetype taken = std::min<qsizetype>(length, maxBytes - text.size());
    text.append(static_cast<const char *>(xcb_get_property_value(&reply)), taken);
}

// How long the parts of a text past what is read are let come and go, unread,
// before the transfer is left: the rest of a text a little too long ends in
// that time; the owner of a longer one sees our window go, as when any
// reader quits.
constexpr int DrainingMs = 200;

} // namespace

X11SelectionText readX11SelectionText(bool primary, qsizetype maxBytes, int timeoutMs)
{
    X11SelectionText result;
    int screenNumber = 0;
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> owned(xcb_connect(nullptr, &screenNumber),
                                                                             &xcb_disconnect);
    xcb_connection_t *connection = owned.get();
    if (xcb_connection_has_error(connection))
        return result;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0)
        return result;
    const xcb_screen_t *screen = screens.data;

    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, XCB_CW_EVENT_MASK, &events);
    const xcb_atom_t selection = primary ? static_cast<xcb_atom_t>(XCB_ATOM_PRIMARY)
                                         : atomNamed(connection, "CLIPBOARD");
    const xcb_atom_t utf8 = atomNamed(connection, "UTF8_STRING");
    const xcb_atom_t incremental = atomNamed(connection, "INCR");
    const xcb_atom_t property = atomNamed(connection, "KEYSPELL_PASTE");
    xcb_convert_selection(connection, window, selection, utf8, property, XCB_CURRENT_TIME);
    xcb_flush(connection);

    // One deadline for the owner's first answer and for each part of a long text after it.
    QDeadlineTimer deadline(timeoutMs);
    QDeadlineTimer draining(QDeadlineTimer::Forever); // for the parts past what is read
    bool incrementally = false;
    result.status = X11SelectionText::Unanswered;
    while (auto event = nextEvent(connection, deadline)) {
        const uint8_t type = event->response_type & 0x7F;
        if (!incrementally && type == XCB_SELECTION_NOTIFY) {
            const auto *notify = reinterpret_cast<const xcb_selection_notify_event_t *>(event.get());
            if (notify->property == XCB_ATOM_NONE) {
                result.status = X11SelectionText::NoUtf8;
                break;
            }
            const auto reply = takeProperty(connection, window, property, maxBytes);
            if (!reply)
                break;
            if (reply->type != incremental) {
                append(result.text, *reply, maxBytes);
                result.status = X11SelectionText::Read;
                break;
            }
            incrementally = true; // deleting the property asked for the first part
            xcb_flush(connection);
            deadline.setRemainingTime(timeoutMs);
        } else if (incrementally && type == XCB_PROPERTY_NOTIFY) {
            const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event.get());
            if (notify->atom != property || notify->state != XCB_PROPERTY_NEW_VALUE)
                continue;
            const bool full = result.text.size() >= maxBytes;
            // Once full, each part is only measured and deleted, unread, so
            // the owner ends its transfer as it would with any reader.
            const auto reply = full ? Reply<xcb_get_property_reply_t>(
                                          xcb_get_property_reply(connection,
                                                                 xcb_get_property(connection, 0, window, property,
                                                                                  XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
                                                                 nullptr),
                                          &std::free)
                                    : takeProperty(connection, window, property, maxBytes - result.text.size());
            if (!reply)
                break;
            if (!full)
                append(result.text, *reply, maxBytes);
            // A part read only in part is deleted all the same: the owner then sends the next.
            if (full || reply->bytes_after > 0)
                xcb_delete_property(connection, window, property);
            const bool last = full ? reply->bytes_after == 0 : xcb_get_property_value_length(reply.get()) == 0;
            if (last || (full && draining.hasExpired())) {
                result.status = X11SelectionText::Read;
                break;
            }
            if (!full && result.text.size() >= maxBytes) {
                result.status = X11SelectionText::Read; // whatever becomes of the rest
                draining.setRemainingTime(DrainingMs);
            }
            xcb_flush(connection);
            deadline.setRemainingTime(timeoutMs);
        }
    }
    xcb_destroy_window(connection, window);
    xcb_flush(connection);
    return result;
}

} // namespace keyspell

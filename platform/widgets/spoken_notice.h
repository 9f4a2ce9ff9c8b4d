#pragma once
// A notice for screen readers only: an invisible part of the window that
// screen readers read out whenever it is given a text, as they read a
// desktop notification, wherever the keyboard focus is. The phone's number
// box never has the focus, so what is dialled is told this way.

#include <QWidget>

namespace keyspell {

class SpokenNotice : public QWidget {
    Q_OBJECT
public:
    explicit SpokenNotice(QWidget *parent);

    // Has screen readers read `text` out now.
    void tell(const QString &text);
    QString text() const { return text_; }

private:
    QString text_;
};

} // namespace keyspell

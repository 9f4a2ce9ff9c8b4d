#include "spoken_notice.h"

#include "accessibility.h"

#include <QAccessible>

namespace keyspell {

SpokenNotice::SpokenNotice(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("spokenNotice"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1); // shown, so that screen readers take it as there, but drawn nowhere
}

void SpokenNotice::tell(const QString &text)
{
    text_ = text;
    if (!screenReadersListen())
        return;
    // A notification that comes into view is read out: the name changes,
    // then the showing state is announced anew.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    tellScreenReaders(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    tellScreenReaders(&shown);
}

} // namespace keyspell

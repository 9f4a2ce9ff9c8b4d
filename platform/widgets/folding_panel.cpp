/*
 * Folds a panel by masking it to one pixel, and finds whether a widget has a folded panel above
 * it.
 */
#include "folding_panel.h"

#include "accessibility.h"

#include <QAccessible>

namespace keyspell {

void FoldingPanel::setFolded(bool folded)
{
    if (folded)
        setMask(QRegion(0, 0, 1, 1));
    else
        clearMask();
    // The mask is renewed on each call, but screen readers hear only of a change.
    if (folded == folded_)
        return;
    folded_ = folded;
    if (screenReadersListen()) {
        QAccessibleEvent event(this, folded ? QAccessible::ObjectHide : QAccessible::ObjectShow);
        tellScreenReaders(&event);
    }
}

bool isFoldedAway(const QWidget *widget)
{
    // The search starts at the widget itself, so a folded panel counts too.
    for (; widget; widget = widget->parentWidget())
        if (const auto *panel = qobject_cast<const FoldingPanel *>(widget); panel && panel->isFolded())
            return true;
    return false;
}

} // namespace keyspell

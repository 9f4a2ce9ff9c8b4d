/*
 * Shows a warning box, titled as the application, that names a file whose earlier contents were
 * put back.
 */
#include "cut_short_writes.h"

#include "application.h"
#include "dialogs.h"
#include "visible_text.h"

#include <QCoreApplication>

namespace keyspell {

void tellCutShortWriteUndone(QWidget *parent, const QString &path)
{
    Application *app = Application::instance();
    // A free function has no tr() of its own, so the translation context is spelt out here.
    app->dialogs().showWarning(parent, app->title(),
                               QCoreApplication::translate("keyspell::CutShortWrites",
                                                           "The last write of %1 was cut short; its earlier "
                                                           "contents were put back whole.")
                                   .arg(visibleText(path)));
}

} // namespace keyspell

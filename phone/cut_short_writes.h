#pragma once
// Telling the user that a file's last write was cut short (the phone was
// killed while saving it) and that its earlier contents are back.

#include <QString>

class QWidget;

namespace keyspell {

// A warning box over `parent` naming the file at `path`.
void tellCutShortWriteUndone(QWidget *parent, const QString &path);

} // namespace keyspell

#include "pictures.h"

#include <QIcon>
#include <QtGlobal>

void initKeyspellPictures()
{
    // The pictures live in a static library: this reference keeps them linked in.
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(window_icons);
}

QIcon programIcon()
{
    initKeyspellPictures();
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1").arg(size), QSize(size, size));
    return icon;
}

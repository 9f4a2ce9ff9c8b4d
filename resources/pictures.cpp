/*
 * Serves pictures compiled into the program by two routes. The icon is gathered from Qt resource
 * files, one for each size, while the other pictures are XPM arrays that a fixed table ties to
 * their names for lookup.
 */
#include "pictures.h"

#include <QIcon>
#include <QtGlobal>

QIcon programIcon()
{
    // The icons live in a static library: this reference keeps them linked in.
    Q_INIT_RESOURCE(window_icons);
    QIcon icon;
    // A single arg call fills both %1 places, so 24 gives ":/icons/24x24.png".
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1.png").arg(size), QSize(size, size));
    return icon;
}

// The pictures as C arrays, which QImage reads without an image reader.
namespace {
#include "pictures/beeps1.xpm"
#include "pictures/beeps2.xpm"
#include "pictures/icon16.xpm"
#include "pictures/icon32.xpm"
#include "pictures/key0.xpm"
#include "pictures/key1.xpm"
#include "pictures/key2.xpm"
#include "pictures/key3.xpm"
#include "pictures/key4.xpm"
#include "pictures/key5.xpm"
#include "pictures/key6.xpm"
#include "pictures/key7.xpm"
#include "pictures/key8.xpm"
#include "pictures/key9.xpm"
#include "pictures/lamp.xpm"
#include "pictures/pound.xpm"
#include "pictures/star.xpm"

struct BuiltInPicture {
    const char *name;
    const char *const *xpm;
};
// A new picture needs both an include above and a row here; without the row the lookup returns a
// null image.
const BuiltInPicture BuiltInPictures[] = {
    {"beeps1", beeps1_xpm}, {"beeps2", beeps2_xpm}, {"icon16", icon16_xpm}, {"icon32", icon32_xpm}, {"key0", key0_xpm},
    {"key1", key1_xpm},     {"key2", key2_xpm},     {"key3", key3_xpm},     {"key4", key4_xpm},     {"key5", key5_xpm},
    {"key6", key6_xpm},     {"key7", key7_xpm},     {"key8", key8_xpm},     {"key9", key9_xpm},     {"lamp", lamp_xpm},
    {"pound", pound_xpm},   {"star", star_xpm},
};
} // namespace

QImage keyspellPicture(const QString &name)
{
    // Names match exactly, case included. Each call parses the XPM anew.
    for (const BuiltInPicture &picture : BuiltInPictures)
        if (name == QLatin1String(picture.name))
            return QImage(picture.xpm);
    return {};
}

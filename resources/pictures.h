#pragma once
// The pictures built into the program.

#include <QImage>
#include <QString>

class QIcon;

// The program's icon at every size it is built in at (16 to 256 px, the
// resources ":/icons/NxN.png").
QIcon programIcon();

// The built-in picture `name` (pictures/NAME.xpm), made from its XPM compiled
// in, not read through Qt's image reader: that would first offer it to every
// image plugin installed, which loads them all and costs the phone's start
// more than the pictures themselves. Null for an unknown name.
QImage keyspellPicture(const QString &name);

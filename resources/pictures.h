#pragma once

// Makes the pictures built into the program available under ":/pictures/",
// and the window's icon at 16 to 256 px under ":/icons/NxN".
void initKeyspellPictures();

#include <QImage>
#include <QString>

class QIcon;

// The program's icon at every size it is built in at.
QIcon programIcon();

// The built-in picture `name`, the one at ":/pictures/NAME", made from the
// same XPM compiled in: an image read through Qt's image reader is first
// offered to every image plugin installed, which loads them all and costs
// the phone's start more than the pictures themselves. Null for an unknown name.
QImage keyspellPicture(const QString &name);

#pragma once

// Makes the pictures built into the program available under ":/pictures/",
// and the window's icon at 16 to 256 px under ":/icons/NxN".
void initKeyspellPictures();

class QIcon;

// The program's icon at every size it is built in at.
QIcon programIcon();

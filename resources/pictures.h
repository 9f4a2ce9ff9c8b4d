#pragma once

// Makes the pictures built into the program available under ":/pictures/".
void initKeyspellPictures();

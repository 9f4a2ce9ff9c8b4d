#include "pictures.h"

#include <QtGlobal>

void initKeyspellPictures()
{
    // The pictures live in a static library: this reference keeps them linked in.
    Q_INIT_RESOURCE(pictures);
}

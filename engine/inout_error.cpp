#include "inout_error.h"

#include <cerrno>
#include <cstring>

namespace keyspell {

EInOutError EInOutError::FromErrno(int error)
{
    switch (error) {
    case ENOENT:
        return EInOutError("File not found");
    case EACCES:
    case EPERM:
        return EInOutError("File access denied");
    default:
        return EInOutError(std::strerror(error));
    }
}

} // namespace keyspell

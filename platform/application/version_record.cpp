/*
 * Fills the record from macros set at compile time; a field whose macro is undefined stays an
 * empty optional.
 */
#include "version_record.h"

namespace keyspell {

VersionRecord programVersionRecord()
{
    VersionRecord record;
#ifdef KEYSPELL_FILE_VERSION
    record.fileVersion = QStringLiteral(KEYSPELL_FILE_VERSION);
#endif
#ifdef KEYSPELL_LEGAL_COPYRIGHT
    record.legalCopyright = QString::fromUtf8(KEYSPELL_LEGAL_COPYRIGHT);
#endif
    return record;
}

} // namespace keyspell

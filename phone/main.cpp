// Keyspell/32: start the application, create the phone window, run.

#include "application.h"
#include "heap_policy.h"
#include "help_system.h"
#include "phone.h"
#include "tone_player.h"

#include <QStyleFactory>

int main(int argc, char **argv)
{
    using namespace keyspell;
    KeepHeapBetweenRuns();
    TApplication app(argc, argv);
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    PhoneServices services;
    services.programDir = QCoreApplication::applicationDirPath();
    QtTonePlayer tones;
    QtHelpSystem help(services.programDir + QStringLiteral("/KEYSPELL.HLP"));
    services.tones = &tones;
    services.help = &help;
    services.version = ProgramVersionRecord();

    TKeysForm keysForm(services);
    keysForm.show();
    return app.exec();
}

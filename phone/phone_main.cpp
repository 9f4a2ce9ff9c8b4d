// Keyspell/32's start: the application, the phone window, the event loop.

#include "phone_main.h"

#include "application.h"
#include "command_line.h"
#include "display_check.h"
#include "heap_policy.h"
#include "help_system.h"
#include "interface_language.h"
#include "phone_window.h"
#include "termination_signals.h"
#include "tone_player.h"

#include <QSessionManager>
#include <QStyleFactory>
#include <fontconfig/fontconfig.h>
#include <thread>

namespace keyspell {

int runPhone(int argc, char **argv, const std::function<void(PhoneWindow &)> &beforeShow)
{
    // --help and --version need no display, so they are answered before it is looked for.
    std::string number;
    const int status = handleCommandLine(argc, argv, number);
    if (status >= 0)
        return status;
    exitCleanlyWithoutDisplay();
    keepHeapBetweenRuns();
    // Reading the font configuration is a tenth of the start: it is read on a
    // thread of its own while the application connects to the display, and
    // waited for before the first control asks for a font.
    std::thread fontConfiguration([] { FcInit(); });
    Application app(argc, argv);
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    PhoneServices services;
    // Texts, standard buttons, help and the first dictionary in the user's language.
    services.interfaceLanguage = installTranslations(QLocale::system());
    services.files = ProgramFiles::forThisProgram(services.interfaceLanguage);
    PulseTonePlayer tones;
    QtHelpSystem help(services.files.helpPath);
    services.tones = &tones;
    services.help = &help;
    services.version = programVersionRecord();

    fontConfiguration.join();
    PhoneWindow phone(services);
    // At logout the phone closes without asking about unsaved keyspells.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &phone,
                     [&phone](QSessionManager &) { phone.endSession(); });
    // Ended by a signal, the phone ends as at logout: the settings are
    // written, nothing is asked and no keyspells are saved.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &phone, [&phone] {
        phone.endSession();
        phone.close();
        QCoreApplication::exit(0);
    });
    // The sound server's library is loaded once the phone is on screen.
    QObject::connect(&phone, &PhoneWindow::firstPainted, [&tones] { tones.prepare(); });
    if (!number.empty())
        phone.enterStartNumber(QString::fromUtf8(number.data(), static_cast<qsizetype>(number.size())));
    if (beforeShow)
        beforeShow(phone);
    phone.show();
    const int exitStatus = app.exec();
    termination.endAsReceived();
    return exitStatus;
}

} // namespace keyspell

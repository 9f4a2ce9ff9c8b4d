/*
 * Chooses the interface language and keeps its translators alive while they are installed.
 * installTranslations drops the previous pair, then walks the locale's languages in order until
 * one is English or has a program translation that loads. The two static holders are shared state,
 * so a later call replaces what an earlier one installed.
 */
#include "interface_language.h"

#include "languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace keyspell {

namespace {

// Qt does not take ownership of an installed translator, so this static holder must keep it alive.
std::unique_ptr<QTranslator> &installedQt()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator> &installedOwn()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void removeTranslations()
{
    for (std::unique_ptr<QTranslator> *translator : {&installedQt(), &installedOwn()}) {
        if (*translator)
            QCoreApplication::removeTranslator(translator->get());
        translator->reset();
    }
}

} // namespace

std::string installTranslations(const QLocale &locale, const TranslationFinder &find)
{
    // Removed before the search, so each return that answers English leaves none of the earlier
    // translations behind.
    removeTranslations();
    for (const QString &uiLanguage : locale.uiLanguages()) {
        // "de-DE", "de": the language is the part before the region.
        const std::string code = uiLanguage.section(QLatin1Char('-'), 0, 0).toLower().toStdString();
        if (code == DefaultLanguage)
            return DefaultLanguage;
        if (!languageWithCode(code))
            continue;
        auto own = std::make_unique<QTranslator>();
        if (!own->load(QString::fromStdString(find(code))) || own->isEmpty())
            continue; // missing or broken: the next language the user reads, else English
        auto qt = std::make_unique<QTranslator>();
        // Qt's own translation is optional: without it the program's is still installed.
        if (qt->load(QStringLiteral("qtbase_") + QString::fromStdString(code),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            installedQt() = std::move(qt);
        }
        // Qt searches the translator installed last first, so the program's texts come before
        // Qt's.
        QCoreApplication::installTranslator(own.get());
        installedOwn() = std::move(own);
        return code;
    }
    return DefaultLanguage;
}

std::string installTranslations(const QLocale &locale) { return installTranslations(locale, translationPathFor); }

} // namespace keyspell

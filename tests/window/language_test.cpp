// The phone in German, French and Spanish: its texts, Qt's buttons, the About
// box and the help in the interface's language, English when a translation
// cannot be loaded; and the Dictionary submenu with its setting.

#include "phone_fixture.h"

#include "about_box.h"
#include "error_text.h"
#include "file_paths.h"
#include "interface_language.h"
#include "languages.h"
#include "error_description.h"
#include "phone_settings.h"
#include "speed_button.h"

#include <QActionGroup>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QTimer>

using namespace keyspell;
using namespace keyspell::testing;

namespace {

const QString TranslationsDir = QStringLiteral(KEYSPELL_BUILD_DIR "/translations");

// Gives installTranslations the path for a language: "de" becomes dir/keyspell_de.qm. The folder
// is captured by value, so the finder does not depend on the caller's string. It does not look
// whether the file exists, so a missing translation reaches installTranslations as a path with
// nothing there.
TranslationFinder finderIn(const QString &dir)
{
    return [dir](const std::string &language) {
        return (dir + QStringLiteral("/keyspell_") + QString::fromStdString(language) + QStringLiteral(".qm"))
            .toStdString();
    };
}

} // namespace

// Translations are installed for the whole application, so a test that builds a phone in another
// language installs them first and makes the fixture afterwards. The recording dialogs of the
// fixture stand in for the message boxes, and settings and dictionaries are taken from the paths
// in fixture.files.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this after each test function and each of its data rows, even one that failed
    // half way, so the next test starts in English.
    void cleanup() { installTranslations(QLocale::c(), finderIn(TranslationsDir)); }

    void phoneSpeaksTheLanguage_data();
    void phoneSpeaksTheLanguage();
    void modeButtonsTellTheirAltKeys_data();
    void modeButtonsTellTheirAltKeys();
    void everyHintFitsTheHintsBox_data();
    void everyHintFitsTheHintsBox();
    void engineMessagesReachTheErrorBoxTranslated();
    void everyErrorIsTranslated();
    void fileErrorsAreToldInTheLanguage();
    void brokenTranslationLeavesEnglish_data();
    void brokenTranslationLeavesEnglish();
    void helpComesInTheLanguage_data();
    void helpComesInTheLanguage();
    void dictionaryMenuListsInstalledLanguages();
    void switchingLanguageClosesListsAndIsWrittenOnlyWhenSwitched();
    void unknownLanguageSettingFallsBackAndStays();
};

void LanguageTest::phoneSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    // The test reads this list by position, so the order must match in each row and in
    // phoneSpeaksTheLanguage.
    QTest::addColumn<QString>("language");
    // Clear, All real words, exit, a menu item, the hints box, a hint, Ready, the submenu
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("answers"); // Yes, No, Cancel
    QTest::addColumn<QString>("aboutLine");
    // The English texts, byte for byte as they were before the translations.
    QTest::newRow("C") << "C"
                       << "en"
                       << QStringList{QStringLiteral("Clear"),
                                      QStringLiteral("All real words"),
                                      QStringLiteral("exit"),
                                      QStringLiteral("Help Contents"),
                                      QStringLiteral(
                                          "Grab the phone by its \ncaption to move it. \nRight-click for help."),
                                      QStringLiteral("Clear the phone number (or press Esc)"),
                                      QStringLiteral("Ready"),
                                      QStringLiteral("Dictionary")}
                       << QStringList{QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel")}
                       << "Turns phone numbers into words.";
    // The ampersand marks the letter that works with Alt, so "&Nur" gives this button Alt+N beside
    // Alt+A. modeButtonsTellTheirAltKeys checks those keys.
    QTest::newRow("de") << "de_DE"
                        << "de"
                        << QStringList{QStringLiteral("Leeren"),
                                       QStringLiteral("&Nur echte Wörter"),
                                       QStringLiteral("Ende"),
                                       QStringLiteral("Hilfe-Inhalt"),
                                       QStringLiteral(
                                           "Zum Verschieben das \nTelefon am Titel fassen. \nRechtsklick für Hilfe."),
                                       QStringLiteral("Telefonnummer leeren (oder Esc drücken)"),
                                       QStringLiteral("Bereit"),
                                       QStringLiteral("Wörterbuch")}
                        << QStringList{QStringLiteral("Ja"), QStringLiteral("Nein"), QStringLiteral("Abbrechen")}
                        << "Macht aus Telefonnummern Wörter.";
    QTest::newRow("fr") << "fr_FR"
                        << "fr"
                        << QStringList{QStringLiteral("Vider"),
                                       QStringLiteral("&Mots réels uniquement"),
                                       QStringLiteral("fin"),
                                       QStringLiteral("Sommaire de l'aide"),
                                       QStringLiteral(
                                           "Déplacez le téléphone \npar son titre. \nClic droit pour l'aide."),
                                       QStringLiteral("Vider le numéro (ou appuyez sur Échap)"),
                                       QStringLiteral("Prêt"),
                                       QStringLiteral("Dictionnaire")}
                        << QStringList{QStringLiteral("Oui"), QStringLiteral("Non"), QStringLiteral("Annuler")}
                        << "Transforme les numéros de téléphone en mots.";
    // The marker may stand inside the caption: "Solo &palabras" gives Alt+P.
    QTest::newRow("es") << "es_ES"
                        << "es"
                        << QStringList{QStringLiteral("Limpiar"),
                                       QStringLiteral("Solo &palabras"),
                                       QStringLiteral("salir"),
                                       QStringLiteral("Contenido de la ayuda"),
                                       QStringLiteral(
                                           "Mueva el teléfono \narrastrando su título. \nClic derecho: ayuda."),
                                       QStringLiteral("Limpiar el número (o pulse Esc)"),
                                       QStringLiteral("Listo"),
                                       QStringLiteral("Diccionario")}
                        << QStringList{QStringLiteral("Sí"), QStringLiteral("No"), QStringLiteral("Cancelar")}
                        << "Convierte números de teléfono en palabras.";
}

void LanguageTest::phoneSpeaksTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, answers);
    QFETCH(QString, aboutLine);
    // The return value is the language that was really loaded, without the country: "de_DE" gives
    // "de", and the C locale gives "en".
    QCOMPARE(QString::fromStdString(installTranslations(QLocale(locale), finderIn(TranslationsDir))), language);

    // Built after the translations are in place, so the captions and hints are taken from them.
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    QCOMPARE(button(phone, "clearButton")->text(), texts[0]);
    QCOMPARE(button(phone, "allRealButton")->text(), texts[1]);
    QCOMPARE(button(phone, "starKey")->text(), texts[2]);
    QCOMPARE(action(phone, "windowHelpContents")->text(), texts[3]);
    QCOMPARE(hintsBox(phone)->toPlainText(), texts[4]);
    QCOMPARE(hintOf(button(phone, "clearButton")), texts[5]);
    QCOMPARE(grid(phone)->currentIndex().data().toString(), texts[6]); // the one row of "Ready"
    QCOMPARE(action(phone, "dictionary")->text(), texts[7]);

    // The About box.
    AboutBox about(&phone, VersionRecord{});
    // The box is made from an empty version record, as its description does not depend on one.
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("creditLabel1"))->text(), aboutLine);
    // Keyed by the language installTranslations returned, not by the locale.
    const QHash<QString, QString> copyrights{
        {QStringLiteral("en"), QStringLiteral("Copyright (C) 2026 The Keyspell/32 developers")},
        {QStringLiteral("de"), QStringLiteral("Copyright © 2026 Keyspell/32-Entwickler")},
        {QStringLiteral("fr"), QStringLiteral("Copyright © 2026 Développeurs de Keyspell/32")},
        {QStringLiteral("es"), QStringLiteral("Copyright © 2026 Desarrolladores de Keyspell/32")}};
    const QString ownLine = QStringLiteral("Copyright (C) 2026 The Keyspell/32 developers");
    // The version record holds the program's own line in English, and exactly that line is
    // replaced by its translation. The check further down passes a line of someone else, which
    // must come back unchanged.
    QCOMPARE(AboutBox::copyrightLine(VersionRecord{QStringLiteral("1.0.0.0"), ownLine}), copyrights.value(language));
    {
        AboutBox own(&phone, VersionRecord{QStringLiteral("1.0.0.0"), ownLine});
        const QLabel *line = own.findChild<QLabel *>(QStringLiteral("copyrightLabel"));
        QCOMPARE(line->text(), copyrights.value(language));
        // Measured from the text and not from the label's width, since a label can be narrower
        // than its text and cut it off. Eight pixels stay free at the right edge.
        QVERIFY(line->x() + line->fontMetrics().horizontalAdvance(line->text()) <= own.width() - 8); // inside the box
    }
    QCOMPARE(AboutBox::copyrightLine(VersionRecord{QStringLiteral("1.0.0.0"), QStringLiteral("(C) 2026 Someone")}),
             QStringLiteral("(C) 2026 Someone"));

    // The save question, asked by the real message box with Qt's own buttons.
    Application::instance()->setDialogs(std::make_unique<QtDialogs>());
    // From here on the dialogs are real and wait for a click, unlike those of the fixture, which
    // answer from a list.
    fixture.type(QStringLiteral("2255"));
    phone.make(MakeMode::AllReal);
    // An unsaved selected keyspell is what makes closing the lists ask its question.
    phone.lists().addCurrentToSelected();
    QStringList seen;
    // Armed before closeLists(), which does not return while the box is open. The timer fires
    // inside the box's own event loop, reads the buttons and then presses Cancel to let the call
    // end.
    QTimer::singleShot(0, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        for (auto which : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            seen << box->button(which)->text().remove(QLatin1Char('&'));
        box->button(QMessageBox::Cancel)->click();
    });
    phone.closeLists();
    QCOMPARE(seen, answers);
    QVERIFY(phone.listsOpen()); // cancelled
}

void LanguageTest::engineMessagesReachTheErrorBoxTranslated()
{
    installTranslations(QLocale(QStringLiteral("de_DE")), finderIn(TranslationsDir));
    PhoneFixture fixture(false); // no dictionary
    fixture.type(QStringLiteral("2255"));
    // The missing dictionary makes the engine throw, and runGuarded turns the exception into an
    // error box as the program does for its own actions. The box adds the full stop; the texts in
    // the table below come straight from errorText and have none.
    runGuarded([&fixture] { fixture.phone().make(MakeMode::AllReal); });
    QCOMPARE(fixture.dialogs().errors, QStringList{QStringLiteral("Datei nicht gefunden.")});
    // The parts that vary are kept; a file named is shown before the description.
    const auto error = [](ErrorCode code, std::vector<std::string> values = {}, std::string path = {}) {
        // The path is a field of its own and not one of the values, so it is set after
        // construction.
        Error e(code, std::move(values));
        e.path = std::move(path);
        return e;
    };
    // The kind says what was found in the folder's place, and the wording follows from it:
    // RegularFile gives "eine normale Datei".
    Error folder = error(ErrorCode::CannotMakeFolder, {}, "/tmp/a");
    folder.kind = FileKind::RegularFile;
    // The values fill the message in the order given: {"1", "11"} reads "nach 1 bleiben 11
    // Ziffern", one digit kept in front and eleven left to spell. These cases need no phone, just
    // the installed language.
    const struct {
        Error error;
        const char *shown;
    } cases[] = {
        {error(ErrorCode::NotADictionary), "Kein Keyspell-Wörterbuch"},
        {error(ErrorCode::FileAccessDenied, {}, "/tmp/a"), "/tmp/a: Zugriff auf die Datei verweigert"},
        {error(ErrorCode::NotAKeypadCharacter, {"x"}),
         "\u201Ex\u201C ist weder Ziffer noch Tastenbuchstabe noch Trennzeichen"},
        {error(ErrorCode::TooLongToSpell, {"1", "11"}),
         "nach 1 bleiben 11 Ziffern zum Buchstabieren, höchstens zehn sind möglich \u2013 schalten Sie "
         "\u201EVorwahl behalten\u201C (Rechtsklick auf das Telefon) ein"},
        {error(ErrorCode::TooManyDigits, {"16", "15"}), "die Nummer hat 16 Ziffern; höchstens 15 sind erlaubt"},
        {error(ErrorCode::TooLarge, {"1048576"}), "sie ist größer als 1048576 Byte"},
        {folder, "der Ordner /tmp/a lässt sich nicht anlegen: es ist eine normale Datei"},
        {error(ErrorCode::LabelBeforeNumber, {"Tel"}),
         "\u201ETel\u201C ist ein Wort, das abgesetzt vor der Nummer steht, kein Teil von ihr; Buchstaben "
         "wählen nur, wenn sie an die Nummer anschließen, wie in 555-CALL"},
        {error(ErrorCode::DigitsRunOnTooLong, {"15"}),
         "seine Ziffern sind zu viele für eine Telefonnummer, die höchstens 15 hat"},
        {error(ErrorCode::NoNumberInText), "darin steht keine Nummer"},
        // Outside text keeps its control characters visible.
        {error(ErrorCode::NotAKeypadCharacter, {"\u202E"}),
         "\u201EU+202E\u201C ist weder Ziffer noch Tastenbuchstabe noch Trennzeichen"},
    };
    for (const auto &c : cases)
        QCOMPARE(errorText(c.error), QString::fromUtf8(c.shown));
}

// Every error is worded in each language (the system's own texts come from the
// C library), and in English the window says what the command line says.
void LanguageTest::everyErrorIsTranslated()
{
    // Collected once and then worded in each language, so that index i means the same error in
    // every pass.
    std::vector<Error> errors;
    // Goes through the codes as numbers, from the one after None up to and including
    // LastErrorCode. The enumeration therefore has to stay without gaps, and LastErrorCode has to
    // name its last member, for a new code to be covered.
    for (int code = static_cast<int>(ErrorCode::None) + 1; code <= static_cast<int>(LastErrorCode); ++code) {
        if (static_cast<ErrorCode>(code) == ErrorCode::SystemError)
            continue;
        // Two values are given whatever the code.
        Error e(static_cast<ErrorCode>(code), {"1", "11"});
        // With an empty first value no digits come before the part to be spelled, which takes a
        // different wording. These codes are therefore in the list twice: once as "", "11" here
        // and once as "1", "11" below.
        if (e.code == ErrorCode::TooLongToSpell || e.code == ErrorCode::TooLongToSpellKept)
            errors.push_back(Error(e.code, {"", "11"}));
        // The wording of these three depends on what was found at the path, so they go in once for
        // each of the eight kinds, 24 entries together.
        if (e.code == ErrorCode::NotARegularFile || e.code == ErrorCode::SymlinkToNotRegular ||
            e.code == ErrorCode::CannotMakeFolder) {
            for (const FileKind kind : {FileKind::RegularFile, FileKind::Folder, FileKind::Device, FileKind::Fifo,
                                        FileKind::Socket, FileKind::Symlink, FileKind::Other, FileKind::Nothing}) {
                e.kind = kind;
                errors.push_back(e);
            }
        } else {
            errors.push_back(e);
        }
    }
    // errorText uses the language installed at the moment of the call, so the English texts are
    // gathered first and kept for comparison.
    installTranslations(QLocale(QStringLiteral("C")), finderIn(TranslationsDir));
    QStringList english;
    for (const Error &e : errors) {
        // The same error must read alike in the window and on the command line. The one difference
        // allowed is how the setting is named, so the menu's name is replaced by the option's
        // before comparing.
        english << errorText(e);
        // Each names keep area code as its users turn it on.
        QCOMPARE(
            QString(english.last())
                .replace(QStringLiteral("Keep area code (right-click the phone)"), QStringLiteral("--keep-area-code")),
            QString::fromStdString(describeError(e)));
    }
    for (const char *locale : {"de_DE", "fr_FR", "es_ES"}) {
        installTranslations(QLocale(QString::fromLatin1(locale)), finderIn(TranslationsDir));
        for (size_t i = 0; i < errors.size(); ++i) {
            const QString shown = errorText(errors[i]);
            // A text missing from a translation falls back to English, so being equal to the
            // English text is the sign of a gap. The message shows the locale and the text
            // concerned.
            QVERIFY2(!shown.isEmpty() && shown != english[static_cast<qsizetype>(i)],
                     qPrintable(QStringLiteral("%1: %2").arg(QString::fromLatin1(locale), shown)));
        }
    }
    installTranslations(QLocale(QStringLiteral("C")), finderIn(TranslationsDir));
}

// What the engine says of a file reaches the box in the user's language, the
// parts that vary kept.
void LanguageTest::fileErrorsAreToldInTheLanguage()
{
    installTranslations(QLocale(QStringLiteral("de_DE")), finderIn(TranslationsDir));
    PhoneFixture fixture;
    QTemporaryDir base;
    // An ordinary file named "config" where the settings path needs a folder, so the folder cannot
    // be made.
    QFile blocker(base.filePath(QStringLiteral("config")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    fixture.files.settingsPath = pathBytes(base.filePath(QStringLiteral("config/keyspell/KEYSPELL.INI")));
    // The phone is made anew to take up the changed path. Closing it tries to write the settings,
    // which gives the first error.
    fixture.recreate();
    fixture.phone().close();
    QFile large(base.filePath(QStringLiteral("KEYSPELL.INI")));
    // 5 << 20 is 5,242,880 bytes, over the limit of 1,048,576 that the message names. resize()
    // gives the file that length without writing the contents.
    QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(5 << 20));
    large.close();
    fixture.files.settingsPath = pathBytes(large.fileName());
    // Here the error comes from reading at the start. Closing the phone afterwards adds none, as
    // the list below has two entries.
    fixture.recreate();
    fixture.phone().close();
    installTranslations(QLocale(QStringLiteral("C")), finderIn(TranslationsDir));
    // The dialogs keep their record when the phone is recreated, so both errors are here in the
    // order they happened. The first names the folder that stood in the way, "config", and not the
    // deeper "config/keyspell" that was wanted.
    QCOMPARE(fixture.dialogs().errors,
             (QStringList{
                 QStringLiteral("%1 lässt sich nicht schreiben: der Ordner %2 lässt sich nicht anlegen: es ist "
                                "eine normale Datei.")
                     .arg(base.filePath(QStringLiteral("config/keyspell/KEYSPELL.INI")),
                          base.filePath(QStringLiteral("config"))),
                 QStringLiteral("%1 lässt sich nicht lesen: sie ist größer als 1048576 Byte.").arg(large.fileName())}));
}

// English and every translation.
void LanguageTest::modeButtonsTellTheirAltKeys_data()
{
    // helpFile is relative to the folder of help sources; the English file lies at its top and the
    // translated ones in a folder per language.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("helpFile");
    QTest::addColumn<QStringList>("keys"); // of All real words, Some real words, Just letters, as the hints tell them
    QTest::newRow("C") << "C"
                       << "KEYSPELL.HLP"
                       << QStringList{QStringLiteral("Alt+A"), QStringLiteral("Alt+S"), QStringLiteral("Alt+J")};
    // The English letter works in each language, and the caption's own marked letter is added
    // after it: Alt+A stays beside the N of "Nur".
    QTest::newRow("de") << "de_DE"
                        << "de/KEYSPELL.HLP"
                        << QStringList{QStringLiteral("Alt+A oder Alt+N"), QStringLiteral("Alt+S oder Alt+T"),
                                       QStringLiteral("Alt+J oder Alt+B")};
    QTest::newRow("fr") << "fr_FR"
                        << "fr/KEYSPELL.HLP"
                        << QStringList{QStringLiteral("Alt+A ou Alt+M"), QStringLiteral("Alt+S ou Alt+Q"),
                                       QStringLiteral("Alt+J ou Alt+L")};
    QTest::newRow("es") << "es_ES"
                        << "es/KEYSPELL.HLP"
                        << QStringList{QStringLiteral("Alt+A o Alt+P"), QStringLiteral("Alt+S o Alt+G"),
                                       QStringLiteral("Alt+J o Alt+L")};
}

void LanguageTest::modeButtonsTellTheirAltKeys()
{
    QFETCH(QString, locale);
    QFETCH(QString, helpFile);
    QFETCH(QStringList, keys);
    installTranslations(QLocale(locale), finderIn(TranslationsDir));
    QFile help(QStringLiteral(KEYSPELL_SOURCE_DIR "/resources/help/") + helpFile);
    QVERIFY(help.open(QIODevice::ReadOnly));
    // Split into lines, because a table row is looked up below as a whole line and not as a part
    // of one.
    const QStringList helpLines = QString::fromUtf8(help.readAll()).split(u'\n');
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    fixture.type(QStringLiteral("2255")); // the mode buttons enabled
    // Records the requests the keypad sends, so the test sees which mode a key asked for without
    // reading the lists.
    QList<MakeMode> made;
    connect(&phone.keypad(), &Keypad::makeRequested, this, [&made](MakeMode mode) { made << mode; });
    // In the order of the MakeMode values: the index i is cast to the mode below and also picks
    // the entry of keys.
    const char *modeButtons[] = {"allRealButton", "someRealButton", "justLettersButton"};
    for (int i = 0; i < 3; ++i) {
        SpeedButton *mode = button(phone, modeButtons[i]);
        const QString caption = withoutMnemonic(mode->text());
        // The hint ends with the keys; the caption reads without its marker.
        QVERIFY2(hintOf(mode).endsWith(QStringLiteral(" (") + keys[i] + u')'), qPrintable(hintOf(mode)));
        QCOMPARE(mode->accessibleName(), caption);
        // Every key makes that mode's keyspells, greyed button or not.
        const QList<QKeySequence> shortcuts = mode->defaultAction()->shortcuts();
        // The number of keys is counted from the hint's own wording: "Alt+A oder Alt+N" holds
        // "Alt+" twice, so the action must have two shortcuts.
        QCOMPARE(shortcuts.size(), keys[i].count(QStringLiteral("Alt+")));
        QStringList tableKeys;
        for (const QKeySequence &key : shortcuts) {
            // Emptied for each key, so the comparison proves that this key alone sent exactly one
            // request, for the right mode.
            made.clear();
            QTest::keySequence(&phone, key);
            QCOMPARE(made, QList<MakeMode>{static_cast<MakeMode>(i)});
            // The key opened the lists, so they are closed again before the next key is tried.
            // Nothing was selected, so no question comes up.
            phone.closeLists();
            // The portable form spells the keys as "Alt+A" whatever the language, which is also
            // how the help writes them.
            tableKeys << key.toString(QKeySequence::PortableText);
        }
        // The help's keyboard table names the same keys for the mode.
        const QString row = QStringLiteral("| %1 | %2 |").arg(tableKeys.join(QStringLiteral(", ")), caption);
        QVERIFY2(helpLines.contains(row), qPrintable(row));
    }
}

void LanguageTest::everyHintFitsTheHintsBox_data()
{
    QTest::addColumn<QString>("locale");
    for (const char *locale : {"C", "de_DE", "fr_FR", "es_ES"})
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

void LanguageTest::everyHintFitsTheHintsBox()
{
    QFETCH(QString, locale);
    installTranslations(QLocale(locale), finderIn(TranslationsDir));
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    // Hints are gathered from three places: the box's own text, the widgets, and the status tips
    // of the menu items. A new widget or action below the phone is thereby covered without being
    // named here.
    QStringList hints{hintsBox(phone)->toPlainText()}; // the first one, until the mouse moves
    for (const QWidget *widget : phone.findChildren<QWidget *>())
        hints << hintOf(widget);
    for (const QAction *item : phone.findChildren<QAction *>())
        hints << item->statusTip();
    // What the box says of a key that cannot be taken: one digit too many, a + after digits.
    fixture.type(QStringLiteral("1234567890123456"));
    hints << hintsBox(phone)->toPlainText();
    // Clears the number, so that the plus below comes after a single digit.
    fixture.typeKey(Qt::Key_Escape);
    fixture.type(QStringLiteral("1+"));
    hints << hintsBox(phone)->toPlainText();
    hints.removeAll(QString());
    hints.removeDuplicates();
    // Guards against an empty check: if the hints could no longer be found, the loop below would
    // have nothing to measure and would pass.
    QVERIFY(hints.size() > 20);
    // The box shows a hint whole: it neither scrolls nor grows.
    QPlainTextEdit *box = hintsBox(phone);
    // The document keeps this margin on both sides, so twice its width and height are lost to the
    // text.
    const int margin = static_cast<int>(box->document()->documentMargin());
    // The width decides where the lines break. The height of 1000 is merely large enough not to
    // limit the measured rectangle.
    const QRect room(0, 0, box->viewport()->width() - 2 * margin, 1000);
    QStringList tooLong;
    for (const QString &hint : hints)
        if (QFontMetrics(box->font()).boundingRect(room, Qt::TextWordWrap, hint).height() >
            box->viewport()->height() - 2 * margin)
            tooLong << hint;
    // The long hints are collected first, so that one run names them together.
    QVERIFY2(tooLong.isEmpty(), qPrintable(tooLong.join(QStringLiteral(" | "))));
}

// The damaged files are made from the real German translation and from plain bytes.
void LanguageTest::brokenTranslationLeavesEnglish_data()
{
    QTest::addColumn<QByteArray>("contents");
    QFile real(TranslationsDir + QStringLiteral("/keyspell_de.qm"));
    QVERIFY(real.open(QIODevice::ReadOnly));
    const QByteArray bytes = real.readAll();
    QTest::newRow("garbage") << QByteArray("this is no translation file\n");
    // The first third of a real file: it begins as a translation should but ends too early, so
    // looking at its beginning is not enough to reject it.
    QTest::newRow("cut short") << bytes.left(bytes.size() / 3);
    QTest::newRow("empty") << QByteArray();
}

void LanguageTest::brokenTranslationLeavesEnglish()
{
    QFETCH(QByteArray, contents);
    QTemporaryDir dir;
    // The folder holds this one file under the name the finder gives for "de", so there is no
    // other German translation to fall back on.
    QFile broken(dir.filePath(QStringLiteral("keyspell_de.qm")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write(contents);
    broken.close();

    // The returned language must be the one really in use, since the help is chosen by it.
    QCOMPARE(installTranslations(QLocale(QStringLiteral("de_DE")), finderIn(dir.path())), std::string("en"));
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    QCOMPARE(button(phone, "clearButton")->text(), QStringLiteral("Clear"));
    QCOMPARE(action(phone, "windowHelpContents")->text(), QStringLiteral("Help Contents"));
    QCOMPARE(hintOf(button(phone, "deleteButton")), QStringLiteral("Delete the last digit (or press Backspace)"));
    // Qt's own translation is not loaded either: its buttons agree with the program's texts.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    // Nor is a missing one.
    QCOMPARE(installTranslations(QLocale(QStringLiteral("fr_FR")), finderIn(dir.path())), std::string("en"));
}

void LanguageTest::helpComesInTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("body");
    QTest::newRow("C") << "C"
                       << "Keyspell/32 Help"
                       << "Keyspell/32 Help Contents"
                       << "Keyspell/32 turns a telephone number into words.";
    QTest::newRow("de") << "de_DE"
                        << "Keyspell/32-Hilfe"
                        << "Keyspell/32 – Hilfe-Inhalt"
                        << "Keyspell/32 macht aus einer Telefonnummer Wörter.";
    QTest::newRow("fr") << "fr_FR"
                        << "Aide de Keyspell/32"
                        << "Keyspell/32 – Sommaire de l'aide"
                        << "Keyspell/32 change un numéro de téléphone en mots.";
    QTest::newRow("es") << "es_ES"
                        << "Ayuda de Keyspell/32"
                        << "Keyspell/32 – Contenido de la ayuda"
                        << "Keyspell/32 convierte un número de teléfono en palabras.";
}

void LanguageTest::helpComesInTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, title);
    QFETCH(QString, heading);
    QFETCH(QString, body);
    // The language that was loaded picks the help file, so the help and the program's texts agree
    // even when a translation is missing.
    const std::string language = installTranslations(QLocale(locale), finderIn(TranslationsDir));
    // The build folder is a portable program's: the help files lie beside it.
    const std::string path = helpPathFor(language, KEYSPELL_BUILD_DIR, LayoutEnvironment::current());
    QtHelpSystem help(path);
    QVERIFY(help.showContents());
    QCOMPARE(help.viewer()->windowTitle(), title);
    auto *text = help.viewer()->findChild<QTextBrowser *>(QStringLiteral("helpText"));
    QVERIFY(text);
    QCOMPARE(text->accessibleName(), heading);
    // simplified() turns line breaks and runs of spaces into single spaces, so the sentence is
    // found however the page is laid out.
    QVERIFY2(text->toPlainText().simplified().contains(body), qPrintable(text->toPlainText().left(200)));
    help.viewer()->close();
}

namespace {

// A phone whose folder holds a German dictionary too: the modern keypad's
// words, so a make action tells which dictionary it read.
void addGermanDictionary(PhoneFixture &fixture)
{
    // The name carries the language code, and the file lies beside the English dictionary. It has
    // to be there before the program's files are worked out and the phone is made anew. Callers
    // fetch fixture.phone() after this, since recreate() replaces the phone.
    QVERIFY(QFile::copy(QStringLiteral(KEYSPELL_MODERN_FIXTURE_DICT), fixture.path(QStringLiteral("KEYSPELL-de.DAT"))));
    fixture.files = ProgramFiles::inFolder(pathBytes(fixture.dir()));
    fixture.recreate();
}

// The menu's captions in order, with " *" after the checked one, so a single comparison covers
// both what is offered and what is chosen.
QStringList dictionaryItems(const PhoneWindow &phone)
{
    QStringList items;
    for (QAction *item : child<QMenu>(phone, "dictionaryMenu")->actions())
        items << item->text() + (item->isChecked() ? QStringLiteral(" *") : QString());
    return items;
}

// Gives an empty array when the file cannot be opened. A check that something is absent would then
// pass too, so it needs a second check that the file was written.
QByteArray settingsFile(const PhoneFixture &fixture)
{
    QFile file(fixture.path(QStringLiteral("KEYSPELL.INI")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void LanguageTest::dictionaryMenuListsInstalledLanguages()
{
    PhoneFixture fixture;
    // With no other dictionary in the folder the menu still has its English entry, and it is
    // checked.
    QCOMPARE(dictionaryItems(fixture.phone()), QStringList{QStringLiteral("English *")});
    addGermanDictionary(fixture);
    PhoneWindow &phone = fixture.phone();
    QCOMPARE(dictionaryItems(phone), (QStringList{QStringLiteral("English *"), QStringLiteral("Deutsch")}));
    for (QAction *item : child<QMenu>(phone, "dictionaryMenu")->actions()) {
        QVERIFY(item->isCheckable());
        // The exclusive group is what unchecks the old language when another is chosen.
        QVERIFY(item->actionGroup() && item->actionGroup()->isExclusive());
    }
    // The dictionary menu comes after the checkable items of the window menu.
    const QList<QAction *> windowItems = child<QMenu>(phone, "windowMenu")->actions();
    QCOMPARE(windowItems.last()->objectName(), QStringLiteral("dictionary"));
    QCOMPARE(windowItems.at(windowItems.size() - 2)->objectName(), QStringLiteral("commonWords"));

    // A phone whose interface is German starts with the German dictionary.
    fixture.interfaceLanguage = "de";
    // No language has been chosen in the settings, so the new phone goes by the interface's
    // language, for which a dictionary is installed.
    fixture.recreate();
    QCOMPARE(dictionaryItems(fixture.phone()), (QStringList{QStringLiteral("English"), QStringLiteral("Deutsch *")}));
    // This German dictionary has no word counts: Common words first says why
    // it is off, in words, without the path.
    fixture.phone().menus().prepareWindowMenu(&fixture.phone());
    // Whether Common words first is available is settled when the menu is prepared, so the test
    // prepares it as opening the menu would.
    QVERIFY(!action(fixture.phone(), "commonWords")->isEnabled());
    const QString why = action(fixture.phone(), "commonWords")->statusTip();
    // The tip is for the user: neither a slash of a path nor the .LVL file ending may show in it.
    QVERIFY2(!why.isEmpty() && !why.contains(QLatin1Char('/')) && !why.contains(QStringLiteral(".LVL")),
             qPrintable(why));
}

void LanguageTest::switchingLanguageClosesListsAndIsWrittenOnlyWhenSwitched()
{
    PhoneFixture fixture;
    addGermanDictionary(fixture);
    PhoneWindow &phone = fixture.phone();
    fixture.type(QStringLiteral("2255"));
    phone.make(MakeMode::AllReal);
    QCOMPARE(possibleKeyspells(phone),
             (QStringList{QStringLiteral("BALL"), QStringLiteral("CALL"), QStringLiteral("A ALL")}));
    // Now there is something unsaved, so a switch of language has to ask first.
    phone.lists().addCurrentToSelected();

    // The lists close first, asking about the unsaved keyspell; cancelled, nothing changes.
    fixture.dialogs().answers = {Answer::Cancel};
    action(phone, "dictionary_de")->trigger();
    QCOMPARE(fixture.dialogs().questions.size(), 1);
    QVERIFY(phone.listsOpen());
    // Triggering a checkable action in an exclusive group moves the check mark by itself, so after
    // Cancel the phone has to put it back on English. The next line checks that.
    QCOMPARE(phone.language(), std::string("en"));
    QCOMPARE(dictionaryItems(phone), (QStringList{QStringLiteral("English *"), QStringLiteral("Deutsch")}));

    fixture.dialogs().answers = {Answer::No};
    // No gives up the unsaved keyspell: the lists close and the switch goes ahead.
    action(phone, "dictionary_de")->trigger();
    QVERIFY(!phone.listsOpen());
    QCOMPARE(phone.language(), std::string("de"));
    QCOMPARE(dictionaryItems(phone), (QStringList{QStringLiteral("English"), QStringLiteral("Deutsch *")}));
    // The German file is read now: here a dictionary for the other keypad.
    runGuarded([&phone] { phone.make(MakeMode::AllReal); });
    // The copied file is made for the modern keypad while the phone has the classic one, so this
    // error proves that the German file was opened. value(0) gives an empty string if there was no
    // error, which fails the comparison without reading past the end.
    QCOMPARE(fixture.dialogs().errors.value(0), QStringLiteral("Not a dictionary for the classic keypad."));
    phone.closeLists();

    phone.close();
    // The settings are written when the phone closes, so the file is read after that.
    QVERIFY(settingsFile(fixture).contains("Language=de"));

    // Started again, it keeps German; closed without switching, the value stays as it is.
    fixture.recreate();
    QCOMPARE(fixture.phone().language(), std::string("de"));
    // Switched back and forth, nothing changed: nothing more is written.
    QFile::remove(fixture.path(QStringLiteral("KEYSPELL.INI")));
    // Starts without a settings file, and so without a Language value that would have to be kept.
    fixture.recreate();
    action(fixture.phone(), "dictionary_de")->trigger();
    action(fixture.phone(), "dictionary_en")->trigger();
    fixture.phone().close();
    // Shows that the settings were written at all; settingsFile() gives empty text for a missing
    // file, and the next check would pass on that.
    QVERIFY(settingsFile(fixture).contains("Beeps"));
    QVERIFY(!settingsFile(fixture).contains("Language"));
}

void LanguageTest::unknownLanguageSettingFallsBackAndStays()
{
    PhoneFixture fixture;
    addGermanDictionary(fixture);
    const QByteArray written = "[Settings]\r\nLanguage=xx\r\n";
    // Writes the settings as a user's file might hold them, with a language code the program does
    // not know.
    const auto writeSettings = [&] {
        QFile file(fixture.path(QStringLiteral("KEYSPELL.INI")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(written);
    };
    writeSettings();
    // An unknown value falls back to the interface's language, then English.
    for (const auto &[ui, expected] : {std::pair<std::string, std::string>{"de", "de"}, {"fr", "en"}}) {
        fixture.interfaceLanguage = ui;
        fixture.recreate();
        QCOMPARE(fixture.phone().language(), expected);
        fixture.phone().close();
        // Closing writes the settings again, but the fallback is not stored as a choice: the
        // user's value stays. The second round of the loop therefore still starts from "xx".
        QVERIFY(settingsFile(fixture).contains("Language=xx"));
    }
    // A language named whose dictionary is not there does too (French is not installed here).
    const QByteArray french = "[Settings]\r\nLanguage=fr\r\n";
    // Replaces the whole file, as WriteOnly empties it first.
    QFile file(fixture.path(QStringLiteral("KEYSPELL.INI")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(french);
    file.close();
    // With an English interface both steps of the fallback lead to English.
    fixture.interfaceLanguage = "en";
    fixture.recreate();
    QCOMPARE(fixture.phone().language(), std::string("en"));
    fixture.phone().close();
    // The value is kept for the day the French dictionary is installed, and the phone runs in
    // English until then.
    QVERIFY(settingsFile(fixture).contains("Language=fr"));
}

KEYSPELL_WINDOW_TEST(LanguageTest);
#include "language_test.moc"

/*
 * Gives each window test a phone in a temporary folder and runs one test class by name.
 * PhoneFixture installs scripted dialogs, copies the dictionary, and then recreate builds and
 * shows the phone from the current files, language, tone player and help, so changes to those take
 * effect at the next recreate. Test classes enter a shared table during static initialisation, and
 * runWindowTest looks one up there before it makes the Application.
 */
#include "phone_fixture.h"

#include <QFile>
#include <QStyleFactory>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace keyspell::testing {

PhoneFixture::PhoneFixture(bool withDictionary)
{
    // The plain pointer is taken before ownership moves to the Application, so tests can script
    // the dialogs and read them back.
    auto dialogs = std::make_unique<ScriptedDialogs>();
    dialogs_ = dialogs.get();
    Application::instance()->setDialogs(std::move(dialogs));
    if (withDictionary)
        QVERIFY2(QFile::copy(QStringLiteral(KEYSPELL_FIXTURE_DICT), dir_.filePath(QStringLiteral("KEYSPELL.DAT"))),
                 KEYSPELL_FIXTURE_DICT);
    files = ProgramFiles::inFolder(pathBytes(dir_.path()));
    recreate();
}

PhoneFixture::~PhoneFixture()
{
    // The phone goes first, while the scripted dialogs it may still call are in place.
    phone_.reset();
    Application::instance()->setDialogs(std::make_unique<QtDialogs>());
}

void PhoneFixture::recreate()
{
    // The old window is destroyed before the new one is built, so two never coexist. References
    // obtained from phone() before this call dangle afterwards.
    phone_.reset();
    PhoneServices services;
    services.files = files;
    services.interfaceLanguage = interfaceLanguage;
    services.tones = tonePlayer_;
    services.help = &help;
    services.version.fileVersion = QStringLiteral("1.0.0.0");
    phone_ = std::make_unique<PhoneWindow>(services);
    phone_->show();
    QApplication::setActiveWindow(phone_.get());
    QVERIFY(QTest::qWaitForWindowExposed(phone_.get()));
}

void PhoneFixture::useTones(TonePlayer *player)
{
    tonePlayer_ = player;
    recreate();
}

void PhoneFixture::type(const QString &text)
{
    // One widget receives the whole text, even if a character in it moves the focus.
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClicks(focus ? focus : phone_.get(), text);
}

void PhoneFixture::typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : phone_.get(), key, modifiers);
}

QStringList possibleKeyspells(const PhoneWindow &phone)
{
    QStringList list;
    for (size_t i = 0; i < phone.lists().possibleCount(); ++i)
        list << phone.lists().possibleAt(i);
    return list;
}

QList<SpeedButton *> keyButtons(const QWidget &phone)
{
    // Callers index this list: 0 to 9 are the digits, 10 Clear, 11 Delete, 12 star and 13 pound.
    QList<SpeedButton *> keys;
    for (int digit = 0; digit <= 9; ++digit)
        keys << digitKey(phone, digit);
    for (const char *name : {"clearButton", "deleteButton", "starKey", "poundKey", "allRealButton", "someRealButton",
                             "justLettersButton", "tonesButton"})
        keys << button(phone, name);
    return keys;
}

namespace {

std::map<std::string, MakeWindowTest> &windowTests()
{
    // Created at the first call, because registrations run before main in an order between source
    // files that C++ leaves open.
    static std::map<std::string, MakeWindowTest> tests;
    return tests;
}

} // namespace

bool registerWindowTest(const char *name, MakeWindowTest make)
{
    windowTests()[name] = make;
    return true;
}

int runWindowTest(int argc, char **argv)
{
    const auto found = argc >= 2 ? windowTests().find(argv[1]) : windowTests().end();
    if (found == windowTests().end()) {
        std::fprintf(stderr, "Usage: window_tests CLASS [Qt Test's arguments]; the classes:");
        for (const auto &[name, make] : windowTests())
            std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    const std::unique_ptr<QObject> test(found->second());
    // Qt Test reads the arguments after the class's name, as its own program's.
    argv[1] = argv[0];
    // The class name is dropped: "window_tests PhoneWindowTest starExits" becomes "window_tests
    // starExits", with a count of 2.
    int testArgc = argc - 1;
    Application app(testArgc, argv + 1);
    // A fixed style, whatever the desktop's own, as some tests compare pixels.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    return QTest::qExec(test.get(), testArgc, argv + 1);
}

void pickBall(PhoneFixture &fixture)
{
    fixture.type(QStringLiteral("2255"));
    QTest::mouseClick(button(fixture.phone(), "allRealButton"), Qt::LeftButton);
    fixture.phone().lists().addCurrentToSelected();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace keyspell::testing

#include "phone_fixture.h"

#include <QFile>
#include <QStyleFactory>

namespace keyspell::testing {

PhoneFixture::PhoneFixture(bool withDictionary)
{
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
    phone_.reset();
    Application::instance()->setDialogs(std::make_unique<QtDialogs>());
}

void PhoneFixture::recreate()
{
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
    QList<SpeedButton *> keys;
    for (int digit = 0; digit <= 9; ++digit)
        keys << digitKey(phone, digit);
    for (const char *name : {"clearButton", "deleteButton", "starKey", "poundKey", "allRealButton", "someRealButton",
                             "justLettersButton", "tonesButton"})
        keys << button(phone, name);
    return keys;
}

int runWindowTest(QObject &test, int argc, char **argv)
{
    Application app(argc, argv);
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    return QTest::qExec(&test, argc, argv);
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

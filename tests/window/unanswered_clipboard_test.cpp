// A clipboard whose owner never answers is said to be unreadable, not taken
// for text without a number. Runs on a real X display (xvfb-run), with a
// program that takes the clipboard and then hangs.

#include "clipboard_text.h"
#include "phone_fixture.h"

#include <QProcess>

using namespace keyspell;
using namespace keyspell::testing;

class UnansweredClipboardTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void anEmptyClipboardIsNoError();
    void aHungOwnerIsSaidToBeUnreadable();
    void onlyTheStartOfALongTextIsRead();

private:
    QProcess owner_;
};

void UnansweredClipboardTest::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display: run under xvfb-run with QT_QPA_PLATFORM=xcb");
}

void UnansweredClipboardTest::cleanupTestCase()
{
    owner_.kill();
    owner_.waitForFinished();
}

void UnansweredClipboardTest::anEmptyClipboardIsNoError()
{
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    QCOMPARE(readClipboardText(QClipboard::Clipboard), std::optional<QString>(QString()));
    QGuiApplication::clipboard()->setText(QStringLiteral("2255"));
    QCOMPARE(readClipboardText(QClipboard::Clipboard), std::optional<QString>(QStringLiteral("2255")));
}

void UnansweredClipboardTest::aHungOwnerIsSaidToBeUnreadable()
{
    owner_.start(QStringLiteral(KEYSPELL_SILENT_OWNER), {});
    QVERIFY(owner_.waitForReadyRead(10'000));
    QCOMPARE(owner_.readLine().trimmed(), QByteArray("ready"));

    PhoneFixture fixture;
    fixture.type(QStringLiteral("22"));
    fixture.typeKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(
        fixture.dialogs().errors,
        QStringList{QStringLiteral("The clipboard could not be read: the program that holds it does not answer.")});
    QCOMPARE(fixture.phone().keypad().number(), QStringLiteral("22"));
}

void UnansweredClipboardTest::onlyTheStartOfALongTextIsRead()
{
    QProcess owner;
    owner.start(QStringLiteral(KEYSPELL_SILENT_OWNER), {QStringLiteral("--answer"), QStringLiteral("3000000")});
    QVERIFY(owner.waitForReadyRead(10'000));
    QCOMPARE(owner.readLine().trimmed(), QByteArray("ready"));
    // Three megabytes, sent in parts: the first thousand bytes are read, and no
    // more; the owner is left able to answer the next reader.
    for (const qsizetype bytes : {1000, 2000}) {
        const std::optional<QString> start = readClipboardText(QClipboard::Clipboard, bytes);
        QVERIFY(start);
        QCOMPARE(start->size(), bytes);
        QVERIFY(start->startsWith(QStringLiteral("Call 555-1234 xxx")));
    }

    PhoneFixture fixture;
    fixture.typeKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(fixture.phone().keypad().number(), QStringLiteral("5551234"));
    QCOMPARE(fixture.dialogs().errors, QStringList());
    owner.kill();
    owner.waitForFinished();
}

KEYSPELL_WINDOW_TEST(UnansweredClipboardTest);
#include "unanswered_clipboard_test.moc"

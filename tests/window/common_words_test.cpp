// "Common words first" in the window menu: there only when the dictionary has
// its levels file, applied from the next list made, and remembered in the
// settings only when switched.

#include "phone_fixture.h"
#include "word_levels.h"

#include <QFile>
#include <QTimer>

using namespace keyspell;
using namespace keyspell::testing;

namespace {

// The fixture's folder with the 64 words and their levels as the phone's dictionary.
void useDictionaryWithLevels(PhoneFixture &fixture)
{
    for (const char *suffix : {".DAT", ".LVL"}) {
        const QString from = QStringLiteral(KEYSPELL_COMMON_FIXTURE_DICT).chopped(4) + QLatin1String(suffix);
        const QString to = fixture.path(QStringLiteral("KEYSPELL") + QLatin1String(suffix));
        QFile::remove(to);
        QVERIFY2(QFile::copy(from, to), qPrintable(from));
    }
    fixture.recreate();
}

QStringList firstRows(PhoneFixture &fixture, int count) { return possibleKeyspells(fixture.phone()).mid(0, count); }

} // namespace

class CommonWordsTest : public QObject {
    Q_OBJECT
private slots:
    void withoutLevelsTheItemIsGreyedAndSaysWhy();
    void theItemRanksTheNextListAndIsRemembered();
};

void CommonWordsTest::withoutLevelsTheItemIsGreyedAndSaysWhy()
{
    PhoneFixture fixture; // the 64 words, built without levels
    PhoneWindow &phone = fixture.phone();
    phone.menus().prepareWindowMenu(&phone);
    QAction *item = action(phone, "commonWords");
    QVERIFY(item->isCheckable());
    QVERIFY(!item->isEnabled());
    // Said in words, without the file's path, which would not fit the hints box.
    QCOMPARE(item->statusTip(), QStringLiteral("Not available: the dictionary has no word counts"));

    // Levels no builder writes are damage: the item says so.
    useDictionaryWithLevels(fixture);
    QFile levels(fixture.path(QStringLiteral("KEYSPELL.LVL")));
    QVERIFY(levels.open(QIODevice::ReadWrite));
    QVERIFY(levels.seek(LevelsHeaderBytes));
    levels.write(QByteArray(8, '\xFF'));
    levels.close();
    fixture.phone().menus().prepareWindowMenu(&fixture.phone());
    item = action(fixture.phone(), "commonWords");
    QVERIFY(!item->isEnabled());
    QCOMPARE(item->statusTip(), QStringLiteral("Not available: the dictionary's word counts are damaged"));
}

void CommonWordsTest::theItemRanksTheNextListAndIsRemembered()
{
    PhoneFixture fixture;
    useDictionaryWithLevels(fixture);
    PhoneWindow &phone = fixture.phone();
    phone.menus().prepareWindowMenu(&phone);
    QAction *item = action(phone, "commonWords");
    QVERIFY(item->isEnabled());
    QVERIFY(!item->isChecked());
    QCOMPARE(item->statusTip(), QStringLiteral("List the best-known words first, from the next list made"));

    // 36464: by length DOG 6 I comes first; the common order puts DOG 64 first.
    fixture.type(QStringLiteral("36464"));
    fixture.typeKey(Qt::Key_S, Qt::AltModifier);
    QCOMPARE(firstRows(fixture, 2), (QStringList{QStringLiteral("DOG 6 I"), QStringLiteral("FOG 6 I")}));
    item->trigger();
    QCOMPARE(firstRows(fixture, 2),
             (QStringList{QStringLiteral("DOG 6 I"), QStringLiteral("FOG 6 I")})); // the list on show keeps its order
    fixture.typeKey(Qt::Key_S, Qt::AltModifier);
    QCOMPARE(firstRows(fixture, 2), (QStringList{QStringLiteral("DOG 64"), QStringLiteral("FOG 64")}));

    // Remembered when switched; a phone that never switched writes no Rank.
    fixture.phone().close();
    QVERIFY(readFile(fixture.path(QStringLiteral("KEYSPELL.INI"))).contains("Rank=Common"));
    fixture.recreate();
    fixture.phone().menus().prepareWindowMenu(&fixture.phone());
    QVERIFY(action(fixture.phone(), "commonWords")->isChecked());
    QFile::remove(fixture.path(QStringLiteral("KEYSPELL.INI")));
    fixture.recreate();
    fixture.phone().close();
    QVERIFY(!readFile(fixture.path(QStringLiteral("KEYSPELL.INI"))).contains("Rank"));
}

KEYSPELL_WINDOW_TEST(CommonWordsTest);
#include "common_words_test.moc"

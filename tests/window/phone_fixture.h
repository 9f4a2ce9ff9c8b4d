#pragma once
// Test doubles for the phone's outside world, and a phone in a folder of its own.

#include "application.h"
#include "file_paths.h"
#include "help_system.h"
#include "possible_list_view.h"
#include "hints_box.h"
#include "keypad.h"
#include "phone_menus.h"
#include "phone_style.h"
#include "phone_window.h"
#include "result_lists.h"
#include "speed_button.h"
#include "tone_player.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QDir>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace keyspell::testing {

class RecordingTonePlayer : public TonePlayer {
public:
    void play(int tone) override { played << tone; }
    QList<int> played;
};

class RecordingHelp : public HelpSystem {
public:
    bool showContents() override
    {
        requests << 0;
        return true;
    }
    bool showPopup(int context, QWidget *) override
    {
        requests << -context; // popups recorded as negative context numbers
        return true;
    }
    QList<int> requests;
};

// Dialogs that answer from a script and remember what they were asked.
class ScriptedDialogs : public Dialogs {
public:
    QString askSaveFileName(QWidget *, const SaveFileRequest &request) override
    {
        saveRequests << request;
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    }
    Answer askYesNoCancel(QWidget *, const QString &, const QString &question) override
    {
        questions << question;
        return answers.isEmpty() ? Answer::Cancel : answers.takeFirst();
    }
    void showError(QWidget *, const QString &title, const QString &message) override
    {
        errorTitles << title;
        errors << message;
        // A real error box takes the focus while it is open.
        if (takeFocusOnError && QApplication::focusWidget())
            QApplication::focusWidget()->clearFocus();
    }

    void showWarning(QWidget *, const QString &, const QString &message) override { warnings << message; }

    bool takeFocusOnError = false;

    QStringList saveAnswers; // "" = cancelled
    QList<Answer> answers;
    QList<SaveFileRequest> saveRequests;
    QStringList questions;
    QStringList warnings;
    QStringList errors;
    QStringList errorTitles;
};

// A phone whose program folder is a fresh temporary folder holding the
// 64-word test dictionary.
class PhoneFixture {
public:
    explicit PhoneFixture(bool withDictionary = true);
    ~PhoneFixture();

    PhoneWindow &phone() { return *phone_; }
    ScriptedDialogs &dialogs() { return *dialogs_; }
    RecordingTonePlayer tones;
    RecordingHelp help;
    QString dir() const { return dir_.path(); }
    QString path(const QString &name) const { return dir_.filePath(name); }
    // The files the phone uses: all in the folder, unless a test points one elsewhere.
    ProgramFiles files;
    // The interface's language the phone is told of (its first dictionary's).
    std::string interfaceLanguage = "en";
    // Makes the phone anew with the same files (after writing settings, say).
    void recreate();
    // Makes the phone anew with another tone player.
    void useTones(TonePlayer *player);
    // Types text into the window as the keyboard would.
    void type(const QString &text);
    void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

private:
    QTemporaryDir dir_{QDir::tempPath() + QStringLiteral("/keyspell-test-XXXXXX")};
    ScriptedDialogs *dialogs_ = nullptr;
    TonePlayer *tonePlayer_ = &tones;
    std::unique_ptr<PhoneWindow> phone_;
};

// Dials 2255, makes its real-word keyspells and picks the first, BALL.
void pickBall(PhoneFixture &fixture);

// The phone's controls by their object names, for tests only.
template <class T = QWidget>
T *child(const QWidget &phone, const char *name)
{
    T *found = phone.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("the phone has no %s", name);
    return found;
}
inline SpeedButton *button(const QWidget &phone, const char *name) { return child<SpeedButton>(phone, name); }
inline SpeedButton *digitKey(const QWidget &phone, int digit)
{
    return child<SpeedButton>(phone, qPrintable(QStringLiteral("key%1").arg(digit)));
}
inline QAction *action(const QWidget &phone, const char *name) { return child<QAction>(phone, name); }
inline PossibleListView *grid(const QWidget &phone) { return child<PossibleListView>(phone, "possibleList"); }
inline QListWidget *selectedList(const QWidget &phone) { return child<QListWidget>(phone, "selectedList"); }
inline QLineEdit *numberBox(const QWidget &phone) { return child<QLineEdit>(phone, "numberBox"); }
inline QPlainTextEdit *hintsBox(const QWidget &phone) { return child<QPlainTextEdit>(phone, "hintsBox"); }
// The keyspells the possible list holds, in order.
QStringList possibleKeyspells(const PhoneWindow &phone);
// The eighteen keys and buttons in the order their help contexts are looked
// for: the digits 0-9, then Clear, Delete, *, #, the three modes and the tones.
QList<SpeedButton *> keyButtons(const QWidget &phone);

// A file's bytes, or "<missing>" when it cannot be read.
QByteArray readFile(const QString &path);
// Writes `bytes` as the whole file.
void writeFile(const QString &path, const QByteArray &bytes);

// The window tests are one program, window_tests, that runs one test class
// at a time, named by its first argument: each class registers itself under
// its name (KEYSPELL_WINDOW_TEST). Answers true.
using MakeWindowTest = QObject *(*)();
bool registerWindowTest(const char *name, MakeWindowTest make);
// `window_tests CLASS [Qt Test's arguments]`: runs CLASS inside the program's
// own application object.
int runWindowTest(int argc, char **argv);

} // namespace keyspell::testing

#define KEYSPELL_WINDOW_TEST(TestClass)                                                                                \
    static const bool TestClass##IsRegistered = keyspell::testing::registerWindowTest(                                 \
        #TestClass, []() -> QObject * { return new TestClass; })

#pragma once
// Test doubles for the phone's outside world, and a phone in a folder of its own.

#include "application.h"
#include "help_system.h"
#include "phone.h"
#include "tone_player.h"

#include <QApplication>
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

    bool takeFocusOnError = false;

    QStringList saveAnswers; // "" = cancelled
    QList<Answer> answers;
    QList<SaveFileRequest> saveRequests;
    QStringList questions;
    QStringList errors;
    QStringList errorTitles;
};

// A phone whose program folder is a fresh temporary folder holding the
// 64-word test dictionary.
class PhoneFixture {
public:
    explicit PhoneFixture(bool withDictionary = true);
    ~PhoneFixture();

    TKeysForm &phone() { return *phone_; }
    ScriptedDialogs &dialogs() { return *dialogs_; }
    RecordingTonePlayer tones;
    RecordingHelp help;
    QString dir() const { return dir_.path(); }
    QString path(const QString &name) const { return dir_.filePath(name); }
    // The files the phone uses: all in the folder, unless a test points one elsewhere.
    ProgramFiles files;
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
    std::unique_ptr<TKeysForm> phone_;
};

// Runs a test class inside the program's own application object.
int runWindowTest(QObject &test, int argc, char **argv);

} // namespace keyspell::testing

#define KEYSPELL_WINDOW_TEST_MAIN(TestClass)                                                                 \
    int main(int argc, char **argv)                                                                          \
    {                                                                                                        \
        TestClass test;                                                                                      \
        return keyspell::testing::runWindowTest(test, argc, argv);                                           \
    }

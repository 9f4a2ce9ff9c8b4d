#pragma once
// The keypad: the number box, the twelve keys, Clear, Delete, the tones button
// and the three mode buttons, and typing on the keyboard. Each key and button
// triggers its action, which the keyboard triggers too: Ctrl+B turns the
// tones on or off, Alt+A/S/J make keyspells, Esc clears (or closes the open
// lists), Backspace deletes, "#" asks to close the lists and "*" to leave.
// Typed digits and letters dial.

#include "generators.h"
#include "written_number.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <array>

class QAction;
class QKeyEvent;
class QKeySequence;
class QLineEdit;
class QWidget;

namespace keyspell {

class SpeedButton;
class TonePlayer;

class SpokenNotice;

class Keypad : public QObject {
    Q_OBJECT
public:
    // Makes the controls on `window`, in the places of the phone's left half.
    Keypad(QWidget *window, TonePlayer *tones);

    QString number() const;
    QLineEdit *numberBox() const { return numberBox_; }

    // The letters on the keys: the classic keypad's (7 = PRS, 9 = WXY) or the
    // modern one's (7 = PQRS, 9 = WXYZ), shown on 7 and 9 and dialled when typed.
    KeypadKind kind() const { return kind_; }
    void setKind(KeypadKind kind);

    // Keep area code: the national prefix and the area or toll-free code of
    // the number stay digits; only the rest is spelt.
    bool keepAreaCode() const { return keepAreaCode_; }
    void setKeepAreaCode(bool keep)
    {
        keepAreaCode_ = keep;
        updateLamps();
    }
    // Where a number without a country code is dialled (see user_region.h).
    void setRegion(const std::string &region)
    {
        region_ = region;
        updateLamps();
    }
    // The number read for spelling: its kept groups and the part to spell.
    // Throws ShownError with the reason when it cannot be spelt; an
    // empty number has nothing to spell.
    WrittenNumber writtenNumber() const;

    bool tonesOn() const { return tonesOn_; }
    void setTonesOn(bool on);
    void toggleTones();
    // Plays a tone (see key_tones.h) when tones are on; a tone still playing is cut off.
    void playTone(int tone);

    // Open lists lock the keypad: the digits, Clear and Delete are disabled,
    // "#" is enabled and the number turns green.
    void setListsOpen(bool open);

    // Handles a digit, a letter or a + typed anywhere in the window; answers
    // whether it was used up. While the lists are open the keypad is locked:
    // they are used up and dial nothing.
    bool typeKey(const QKeyEvent *event);

    // Pastes the first phone number in the text ("Call us at 1-800-FLOWERS
    // today" dials 18003569377) as typing it would dial it: letters become
    // digits, separators are left out, and a number written with a country
    // code starts with +. Text with no number, or a number that would pass 15
    // digits, is refused with an error (ShownError) and the number stays.
    void paste(const QString &text);
    // Enters the number the phone was started with (a tel: link) as paste
    // does; throws std::runtime_error with the reason when it cannot.
    void enterGivenNumber(const QString &text);
    // The number as Keep area code would read it; no kept groups when it
    // has no area code or cannot be read.
    WrittenNumber writtenNumberKeepingAreaCode() const;

    // The help context of the key at a point of the window, or 0.
    int keyContextAt(const QPoint &windowPoint) const;

    // What screen readers are told through, wherever the focus is.
    SpokenNotice *notice() const { return notice_; }
    // Tells that keyspells need a number first (Alt+A, S or J on an empty one).
    void refuseMakeWithoutNumber();

signals:
    void makeRequested(keyspell::MakeMode mode);
    void closeListsRequested();
    void exitRequested();
    // The number changed, so the selected keyspells no longer belong to it.
    void numberChanged();
    // A typed or clicked key could not be taken; `why` says so.
    void keyRefused(const QString &why);
    // The user turned the tones on or off.
    void tonesSwitched(bool on);

private:
    // Tells why a key was not taken: in the hints box, and to screen readers.
    void refuseKey(const QString &why);
    void createKeys(QWidget *window);
    SpeedButton *flatButton(QWidget *window, const char *name, const QRect &place, int helpContext,
                            const QString &caption, const QString &hint);
    // The action of a key or button, triggered by its click and by `key`; a
    // window shortcut unless `windowShortcut` is false (the digits, which
    // typeKey dials with the letters).
    template <class Handler>
    QAction *keyAction(SpeedButton *button, const char *name, const QKeySequence &key, Handler handler,
                       bool windowShortcut = true);
    void createActions();
    void escape();
    // What paste and enterGivenNumber share; `refusal` is the message, with
    // the text as %1 and the reason as %2.
    void enter(const QString &text, const QString &refusal);
    // `echoed`: the digit's own key was typed, which screen readers already say.
    void dial(int digit, bool echoed = false);
    // Lights the mode buttons' lamps for a number that can be spelt.
    void updateLamps();
    // A letter dials its key, an accented one its base letters' keys (É is 3,
    // ß is 77), as the dictionary builder folds words; false for any other
    // character and for a letter the keypad lacks.
    bool dialLetter(QChar ch);
    void typePlus();
    int digitCount() const;
    NumberReading reading() const;
    void clearNumber();
    void deleteLastDigit();
    void numberEdited();
    void fitNumber();
    void showTonesPicture();
    void setDigitHints(const QString &hint);
    void showKeyLetters();

    TonePlayer *tones_;
    KeypadKind kind_ = KeypadKind::Classic;
    bool tonesOn_ = false;
    bool keepAreaCode_ = false;
    bool listsOpen_ = false;
    std::string region_ = "US";
    QLineEdit *numberBox_ = nullptr;
    SpokenNotice *notice_ = nullptr;
    SpeedButton *tonesButton_ = nullptr;
    SpeedButton *clearButton_ = nullptr;
    SpeedButton *deleteButton_ = nullptr;
    std::array<SpeedButton *, 10> digitKeys_{};
    SpeedButton *starKey_ = nullptr;
    SpeedButton *poundKey_ = nullptr;
    std::array<SpeedButton *, 3> modeButtons_{}; // in MakeMode's order
};

} // namespace keyspell

#pragma once
// The keypad: the number box, the twelve keys, Clear, Delete, the tones button
// and the three mode buttons, and typing on the keyboard. Every key press,
// clicked or typed, goes through here: digits and letters dial, "#" and Esc
// ask to close the lists, "*" to leave, Ctrl+B turns the tones on or off.

#include "generators.h"
#include "written_number.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <array>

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
    void setKeepAreaCode(bool keep) { keepAreaCode_ = keep; }
    // Where a number without a country code is dialled (see user_region.h).
    void setRegion(const std::string &region) { region_ = region; }
    // The number read for spelling: its kept groups and the part to spell.
    // Throws std::runtime_error with the reason when it cannot be spelt; an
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

    // Handles a character typed anywhere in the window; answers whether it was
    // used up. `gridHasFocus`: Enter then goes on to the possible list.
    bool typeCharacter(QChar ch, bool listsOpen, bool gridHasFocus);

    // Pastes the first phone number in the text ("Call us at 1-800-FLOWERS
    // today" dials 18003569377) as typing it would dial it: letters become
    // digits, separators are left out, and a number written with a country
    // code starts with +. Text with no number, or a number that would pass 15
    // digits, is refused with an error (std::runtime_error) and the number stays.
    void paste(const QString &text);

    // The help context of the key at a point of the window, or 0.
    int keyContextAt(const QPoint &windowPoint) const;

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

private:
    // Tells why a key was not taken: in the hints box, and to screen readers.
    void refuseKey(const QString &why);
    void createKeys(QWidget *window);
    SpeedButton *flatButton(QWidget *window, const char *name, const QRect &place, int tag, const QString &caption,
                            const QString &hint);
    void dial(int digit);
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
    void tellKeyBindings();

    TonePlayer *tones_;
    KeypadKind kind_ = KeypadKind::Classic;
    bool tonesOn_ = false;
    bool keepAreaCode_ = false;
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

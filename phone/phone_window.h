#pragma once
// The phone window: a frameless telephone handset. Closed, only its left half
// shows, with the number box and the keypad; open, a right half with the
// possible and the selected keyspells unfolds and the keypad is locked.
// The window owns the shape, the two states and the moves between them,
// painting, moving by the title, and closing; its parts do the rest.

#include "generators.h"
#include "phone_settings.h"
#include "program_files.h"
#include "version_record.h"

#include <QRegion>
#include <QWidget>

class QLabel;

namespace keyspell {

class HelpSystem;
class HintsBox;
class Keypad;
class PhoneMenus;
class ResultLists;
class SpokenFeedback;
class TonePlayer;

// What the window uses from outside; tests give their own.
struct PhoneServices {
    ProgramFiles files;
    TonePlayer *tones = nullptr;
    HelpSystem *help = nullptr;
    VersionRecord version;
    // The language of the texts (installTranslations'), whose dictionary the
    // phone takes when the settings name none it has.
    std::string interfaceLanguage = "en";
};

class PhoneWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int WindowWidth = 389;
    static constexpr int WindowHeight = 471;

    explicit PhoneWindow(const PhoneServices &services, QWidget *parent = nullptr);
    ~PhoneWindow() override;

    bool listsOpen() const { return listsOpen_; }

    // Enters the number the phone was started with; one that cannot be
    // read leaves the number empty, and the hints box says why.
    void enterStartNumber(const QString &text);

    // Unfolds the lists and locks the keypad.
    void openLists();
    // Makes keyspells of the number: opens the lists first when they are closed.
    void make(MakeMode mode);
    // "#": closes the lists, asking first about unsaved selected keyspells.
    void closeLists();
    // "*": leaves the program, asking the same.
    void exit();
    // Changes the keypad: open lists are closed first as "#" closes them, and
    // the keypad stays as it was when they stay open.
    void setKeypad(KeypadKind keypad);
    // Changes the dictionary's language ("de"), closing open lists first as
    // setKeypad does.
    void setLanguage(const std::string &language);
    const std::string &language() const { return language_; }
    // The languages the phone has a dictionary for, English first.
    std::vector<std::string> dictionaryLanguages() const;
    // The desktop session is ending: closing asks nothing and saves no keyspells.
    void endSession() { sessionEnding_ = true; }

    // The parts, for the tests that drive them.
    Keypad &keypad() const { return *keypad_; }
    ResultLists &lists() const { return *lists_; }
    PhoneMenus &menus() const { return *menus_; }
    HintsBox &hints() const { return *hints_; }
    // The two shapes.
    const QRegion &closedShape() const { return closedShape_; }
    const QRegion &openShape() const { return openShape_; }

signals:
    // The window has been painted for the first time: what can wait until
    // the phone is on screen starts now.
    void firstPainted();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Says in the hints box when keeping the area code would find real words.
    void adviseKeepingTheAreaCode();
    void createTitle();
    // The keys' letters and the dictionary of a keypad, without asking anything.
    void useKeypad(KeypadKind keypad);
    // The dictionary of the language for the keypad.
    std::string dictionaryPath(const std::string &language, KeypadKind keypad) const;
    void setShape(const QRegion &region);
    void setTitleColors(bool active);
    void titlePressed(QMouseEvent *event);
    // Copy, paste, the menu keys, Delete in the selected list, and the keys
    // that only speak: Ctrl+N the number; Tab, while the lists are folded,
    // where the user is.
    void createEditingActions();
    void popUpMenuOfFocus();
    void pasteSelection();
    // The settings as they are now.
    PhoneSettings currentSettings() const;
    void writeSettings();

    PhoneServices services_;
    QLabel *title_ = nullptr;
    Keypad *keypad_ = nullptr;
    HintsBox *hints_ = nullptr;
    ResultLists *lists_ = nullptr;
    PhoneMenus *menus_ = nullptr;
    SpokenFeedback *feedback_ = nullptr;
    QAction *whereAction_ = nullptr; // Tab while the lists are folded
    QRegion closedShape_;
    QRegion openShape_;
    bool listsOpen_ = false;
    bool making_ = false;
    bool painted_ = false;       // painted at least once
    bool exitConfirmed_ = false; // "*" has asked about unsaved keyspells already
    bool sessionEnding_ = false;
    std::string language_ = "en"; // the dictionary's
    // The settings as the phone took them at start; the switchable ones are
    // written back only when they changed.
    PhoneSettings settingsAtStart_;
    // Moving the window by hand where the window system does not.
    QPoint moveOffset_;
    bool movingByHand_ = false;
};

} // namespace keyspell

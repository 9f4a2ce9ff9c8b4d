#pragma once
// The phone window: a frameless telephone handset. Closed, only its left half
// shows the number box and the keypad; open, a right half with the possible and
// the selected keyspells unfolds and the keypad is locked.

#include "dictionary.h"
#include "generators.h"
#include "keyspell_list.h"
#include "program_files.h"
#include "version_record.h"

#include <QPointer>
#include <QRegion>
#include <QStringList>
#include <QWidget>
#include <array>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;

namespace keyspell {

class DrawGrid;
class HelpSystem;
class SpeedButton;
class TonePlayer;
struct GridCellState;

enum TListState { lsReady = 0, lsWorking = 1, lsNone = 2, lsResults = 3 };

// What the window uses from outside; tests give their own.
struct PhoneServices {
    ProgramFiles files;
    TonePlayer *tones = nullptr;
    HelpSystem *help = nullptr;
    VersionRecord version;
};

// Help context numbers of the parts of the phone.
enum HelpContext {
    hcDigitKeys = 4,
    hcNumberBox = 10,
    hcHintsBox = 11,
    hcPossibleList = 12,
    hcSelectedList = 13,
};

class TKeysForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int FormWidth = 389;
    static constexpr int FormHeight = 471;
    static constexpr int RightHalfLeft = 172; // where the open shape's second half begins
    static const QColor Lime;
    static const QColor Green;
    static const QColor Grey;
    static const QColor Silver;

    explicit TKeysForm(const PhoneServices &services, QWidget *parent = nullptr);
    ~TKeysForm() override;

    // Controls, by their names.
    QLabel *lblName = nullptr;
    QLineEdit *edPhone = nullptr;
    SpeedButton *sbBeeps = nullptr;
    SpeedButton *sbClear = nullptr;
    SpeedButton *sbDelete = nullptr;
    std::array<SpeedButton *, 10> sbDigits{}; // sb0 ... sb9
    SpeedButton *sbStar = nullptr;
    SpeedButton *sbPound = nullptr;
    SpeedButton *sbAllReal = nullptr;
    SpeedButton *sbSomeReal = nullptr;
    SpeedButton *sbJustLetters = nullptr;
    QPlainTextEdit *memHints = nullptr;
    QLabel *lblPossible = nullptr;
    DrawGrid *dgOnly = nullptr;
    QLabel *lblSelected = nullptr;
    QListWidget *lbSelected = nullptr;

    QMenu *PopupMenu1 = nullptr;
    QAction *WhatsThis1 = nullptr;
    QAction *HelpContents1 = nullptr;
    QAction *AboutKeySpell1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QAction *WhatsThis2 = nullptr;
    QAction *HelpContents2 = nullptr;
    QAction *AboutKeyspell2 = nullptr;
    QAction *Savelist1 = nullptr;
    QAction *Chooseline1 = nullptr;
    QMenu *PopupMenu3 = nullptr;
    QAction *WhatsThis3 = nullptr;
    QAction *HelpContents3 = nullptr;
    QAction *AboutKeyspell3 = nullptr;
    QAction *Savelist2 = nullptr;
    QAction *Clearlist1 = nullptr;

    // Fields.
    std::array<SpeedButton *, 18> KeyButtons{};
    KeyspellList PossibleList;
    TListState ListState = lsReady;
    MakeMode Mode = MakeMode::AllReal;
    bool ListsOpen = false;
    bool SelectedModified = false;
    bool BeepsOn = false;
    int WhatsThisContext = 0;
    QRegion ClosedRegion;
    QRegion OpenRegion;
    Dictionary dictionary_;

    // Window states.
    void openLists();
    void closeLists();
    void exit();
    // The desktop session is ending: closing asks nothing and saves no keyspells.
    void endSession();

    // Keypad and number entry.
    QString number() const;
    void btnShareClick(SpeedButton *sender);
    void sbClearClick();
    void sbDeleteClick();
    void edPhoneChange();
    // Answers whether the character was swallowed.
    bool formKeyPress(QChar &ch);
    void playKeyTone(int tone);
    void sbBeepsClick();

    // Result lists.
    void wordBtnsClick(SpeedButton *sender);
    bool formKeyDown(int key, Qt::KeyboardModifiers shift);
    void dgOnlyDrawCell(QPainter &painter, int column, int row, const QRect &rect, GridCellState state);
    void addCurrentToSelected();
    void dgOnlyKeyPress(QChar ch);
    bool lbSelectedDragOver(QObject *source) const;
    void lbSelectedDragDrop();
    void popupMenu2Popup();
    void popupMenu3Popup();
    void savelist1Click();
    void savelist2Click();
    void clearlist1Click();
    bool confirmSaveSelected();
    QStringList selectedItems() const;

    // Settings and help.
    void readSettings();
    void writeSettings();
    QString settingsPath() const;
    void helpContents1Click();
    void popupMenu1Popup(QWidget *component);
    void whatsThis1Click();
    enum class HelpCommand { Contents, Context, ContextPopup };
    bool appHelp(HelpCommand command, int data);
    void appHint(const QString &hint);
    // The hint of whatever is at a point of the window.
    QString hintAt(const QPoint &windowPoint) const;
    void aboutKeySpell1Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void formCreate();
    void createControls();
    void createKeypad();
    void createLists();
    void createMenus();
    void nameControlsForScreenReaders();
    void setShape(const QRegion &region);
    void setKeyHints(const QString &hint);
    void setNumberColor(const QColor &color);
    void setTitleColors(bool active);
    void titleMousePress(QMouseEvent *event);
    void loadBeepsPicture();
    void writeList(const QStringList &lines, const QString &path);
    QString askSaveName(const QString &title, const QString &suffix);
    bool handleKeyPreview(QObject *target, QKeyEvent *event);
    void followMouseHint();
    void showPopupMenu(QMenu *menu, const QPoint &globalPos);
    void gridMousePress(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, const QPoint &at);
    void gridMouseMove(QMouseEvent *event);
    bool selectedListEvent(QEvent *event);

    PhoneServices services_;
    QWidget *rightHalf_ = nullptr; // holds the two lists and their labels
    QString hint_; // the window's own hint, shown where nothing nearer has one
    QString currentHint_;
    bool making_ = false;
    bool exitConfirmed_ = false; // "*" has asked about unsaved keyspells already
    bool sessionEnding_ = false;
    bool menuOpen_ = false;
    // Dragging: the press that may start a drag, and a window moved by hand.
    QPoint dragStart_;
    bool dragArmed_ = false;
    QPoint moveOffset_;
    bool movingByHand_ = false;
};

// Sets and reads the hint of a control (shown in the hints box, never as a tooltip).
void setHint(QWidget *widget, const QString &hint);
QString hintOf(const QWidget *widget);

} // namespace keyspell

#pragma once
// The phone window: a frameless telephone handset. Closed, only its left half
// shows the number box and the keypad; open, a right half with the possible and
// the selected keyspells unfolds and the keypad is locked.

#include "dictionary.h"
#include "generators.h"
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
    StringList PossibleList;
    TListState ListState = lsReady;
    TMakeMode Mode = mmAllReal;
    bool ListsOpen = false;
    bool SelectedModified = false;
    bool BeepsOn = false;
    int WhatsThisContext = 0;
    QRegion ClosedRegion;
    QRegion OpenRegion;
    TWordDictionary Dictionary;

    // Window states.
    void OpenLists();
    void CloseLists();
    void Exit();
    // The desktop session is ending: closing asks nothing and saves no keyspells.
    void EndSession();

    // Keypad and number entry.
    QString number() const;
    void btnShareClick(SpeedButton *sender);
    void sbClearClick();
    void sbDeleteClick();
    void edPhoneChange();
    // Answers whether the character was swallowed.
    bool FormKeyPress(QChar &ch);
    void PlayKeyTone(int tone);
    void sbBeepsClick();

    // Result lists.
    void WordBtnsClick(SpeedButton *sender);
    bool FormKeyDown(int key, Qt::KeyboardModifiers shift);
    void dgOnlyDrawCell(QPainter &painter, int column, int row, const QRect &rect, GridCellState state);
    void AddCurrentToSelected();
    void dgOnlyKeyPress(QChar ch);
    bool lbSelectedDragOver(QObject *source) const;
    void lbSelectedDragDrop();
    void PopupMenu2Popup();
    void PopupMenu3Popup();
    void Savelist1Click();
    void Savelist2Click();
    void Clearlist1Click();
    bool ConfirmSaveSelected();
    QStringList selectedItems() const;

    // Settings and help.
    void ReadSettings();
    void WriteSettings();
    QString settingsPath() const;
    void HelpContents1Click();
    void PopupMenu1Popup(QWidget *component);
    void WhatsThis1Click();
    enum class HelpCommand { Contents, Context, ContextPopup };
    bool AppHelp(HelpCommand command, int data);
    void AppHint(const QString &hint);
    // The hint of whatever is at a point of the window.
    QString HintAt(const QPoint &windowPoint) const;
    void AboutKeySpell1Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void FormCreate();
    void CreateControls();
    void CreateKeypad();
    void CreateLists();
    void CreateMenus();
    void NameControlsForScreenReaders();
    void SetShape(const QRegion &region);
    void SetKeyHints(const QString &hint);
    void SetNumberColor(const QColor &color);
    void SetTitleColors(bool active);
    void TitleMousePress(QMouseEvent *event);
    void LoadBeepsPicture();
    void WriteList(const QStringList &lines, const QString &path);
    QString AskSaveName(const QString &title, const QString &suffix);
    bool HandleKeyPreview(QObject *target, QKeyEvent *event);
    void FollowMouseHint();
    void ShowPopupMenu(QMenu *menu, const QPoint &globalPos);
    void GridMousePress(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, const QPoint &at);
    void GridMouseMove(QMouseEvent *event);
    bool SelectedListEvent(QEvent *event);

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
void SetHint(QWidget *widget, const QString &hint);
QString HintOf(const QWidget *widget);

} // namespace keyspell

// The phone window: its controls, creation, two states, shape, painting,
// moving by the title label and closing.

#include "phone.h"

#include "application.h"
#include "draw_grid.h"
#include "key_tones.h"
#include "pictures.h"
#include "regions.h"
#include "speed_button.h"
#include "sunken_line_edit.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QWindow>

namespace keyspell {

// Lime and Green are the number's two colours: Lime while digits can be entered, Green while the
// lists are open.
const QColor TKeysForm::Lime(0, 255, 0);
const QColor TKeysForm::Green(0, 128, 0);
const QColor TKeysForm::Grey(128, 128, 128);
const QColor TKeysForm::Silver(192, 192, 192);

namespace {

const char KeyHintClosed[] = "Type letters, type numbers, or press buttons";
const char KeyHintOpen[] = "Press # to enter a new number";

// Sizes are in pixels, not points, because the controls have fixed pixel places and the text must
// fit them at any screen resolution. The style hint picks another sans serif where Arial is not
// installed.
QFont arialPixels(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QRect &place, const QString &caption)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

// All three groups get the same colours because the number box and the hints box are disabled, and
// Qt would otherwise draw them in the greyed Disabled colours. Text and Base serve edit boxes,
// WindowText and Window serve labels. An invalid background leaves the old one in place.
void setColors(QWidget *widget, const QColor &text, const QColor &background)
{
    QPalette p = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::WindowText, text);
        if (background.isValid()) {
            p.setColor(group, QPalette::Base, background);
            p.setColor(group, QPalette::Window, background);
        }
    }
    widget->setPalette(p);
}

} // namespace

// The hint travels with the widget as a dynamic property, so a control of any class can carry one
// without a subclass. For a widget that was given none, hintOf returns an empty string.
void setHint(QWidget *widget, const QString &hint)
{
    widget->setProperty("keyspellHint", hint);
    // A screen reader tells what the hints box would.
    widget->setAccessibleDescription(hint);
}

QString hintOf(const QWidget *widget) { return widget->property("keyspellHint").toString(); }

// The pictures are set up first because formCreate loads glyphs and icons by their :/pictures
// paths.
TKeysForm::TKeysForm(const PhoneServices &services, QWidget *parent) : QWidget(parent), services_(services)
{
    setObjectName(QStringLiteral("KeysForm"));
    initKeyspellPictures();
    formCreate();
}

// formCreate put this object on the application as an event filter. qApp is null when the
// application object is already gone, and then there is nothing to take it off.
TKeysForm::~TKeysForm()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

// Builds the window in numbered steps whose order matters: the keys must exist before they are
// looked up by name, the lamp must be loaded before it is shared, and KeyButtons must be filled
// before the controls are named for screen readers or openLists and closeLists run.
void TKeysForm::formCreate()
{
    // 2. No border and no caption; the shape shows through a translucent
    //    background where the window system ignores masks.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // The regions and control places are fixed pixel positions, so the window must not be resized.
    setFixedSize(FormWidth, FormHeight);
    setWindowTitle(QStringLiteral("Keyspell/32"));
    setFont(arialPixels(12));
    hint_ = QStringLiteral("Grab the phone by its caption to move it. Right-click for help.");
    setMouseTracking(true);
    createControls();

    // 3. Where the window stood and whether tones were on.
    readSettings();

    // 4. Pictures: the tones button and the window's icon.
    loadBeepsPicture();
    QIcon icon;
    icon.addPixmap(QPixmap(QStringLiteral(":/pictures/icon32")));
    icon.addPixmap(QPixmap(QStringLiteral(":/pictures/icon16")));
    setWindowIcon(icon);

    // 5. Start state; the dictionary.
    ListsOpen = false;
    SelectedModified = false;
    dictionary_.setPath(services_.files.dictionaryPath.toStdString());

    // 6. The keys by name; every digit key takes the hint of sb0.
    for (int digit = 0; digit <= 9; ++digit)
        KeyButtons[digit] = findChild<SpeedButton *>(QStringLiteral("sb%1").arg(digit));
    // createKeypad gives a hint to key 0 but not to the other digits, so it is copied from there.
    for (int digit = 1; digit <= 9; ++digit)
        setHint(KeyButtons[digit], hintOf(KeyButtons[0]));
    // The order is a contract: 0 to 9 are the digits, 10 is Clear and 11 is Delete, and openLists
    // and closeLists switch exactly 0 to 11. A button inserted before sbStar would be locked with
    // the digits, and one of these two might no longer be.
    const std::array<SpeedButton *, 8> others = {sbClear,  sbDelete,   sbStar,        sbPound,
                                                 sbAllReal, sbSomeReal, sbJustLetters, sbBeeps};
    std::copy(others.begin(), others.end(), KeyButtons.begin() + 10);

    // 7. The three mode buttons share one lamp picture.
    sbSomeReal->setGlyph(sbAllReal->glyph());
    sbJustLetters->setGlyph(sbAllReal->glyph());

    // 8. No keyspells yet.
    PossibleList.clear();
    ListState = lsReady;

    // 9. The two shapes; closed to begin with.
    ClosedRegion = roundRectRegion(2, 2, 171, 432, 32, 32);
    // The open shape is the closed one joined with a copy moved 170 pixels right, so the second
    // half's left edge lies at 2 + 170 = 172.
    OpenRegion = ClosedRegion + ClosedRegion.translated(170, 0);
    setShape(ClosedRegion);

    nameControlsForScreenReaders();

    // 10. Key preview, hints and help requests for the whole program.
    qApp->installEventFilter(this);
    memHints->setPlainText(QStringLiteral("Grab the phone by its \ncaption to move it. \nRight-click for help."));
    // The grid holds the keyboard focus even while it is hidden; the number and hints boxes refuse
    // focus.
    dgOnly->setFocus();
}

void TKeysForm::createControls()
{
    lblName = makeLabel(this, "lblName", QRect(16, 8, 139, 16), QStringLiteral("KEYSPELL/32"));
    lblName->setProperty("tag", 10);
    lblName->setFont(arialPixels(13, true));
    // A label does not paint its own background by default, so without this the title colours set
    // below would show only in the text.
    lblName->setAutoFillBackground(true);
    // Unlike NoContextMenu, which passes the request on to the parent, this keeps right-clicks on
    // the label itself.
    lblName->setContextMenuPolicy(Qt::PreventContextMenu);
    lblName->setCursor(Qt::ArrowCursor);
    setTitleColors(true);

    edPhone = new SunkenLineEdit(this);
    edPhone->setObjectName(QStringLiteral("edPhone"));
    edPhone->setGeometry(16, 28, 139, 30);
    edPhone->setFont(arialPixels(19));
    // The box holds ten characters at most; Qt cuts longer text, even when it is set by code.
    edPhone->setMaxLength(10);
    edPhone->setReadOnly(true);
    edPhone->setEnabled(false);
    edPhone->setFocusPolicy(Qt::NoFocus);
    edPhone->setContextMenuPolicy(Qt::NoContextMenu);
    setNumberColor(Lime);
    setHint(edPhone, QStringLiteral("Type a phone number - letters will be converted to digits"));
    // textChanged also fires when code sets the text, which textEdited would not. As the box is
    // read-only, that is how its number changes.
    connect(edPhone, &QLineEdit::textChanged, this, [this] { runGuarded([this] { edPhoneChange(); }); });

    // Tags do not identify a button by themselves: Clear has tag 2 here, and so has the key 2 made
    // in createKeypad.
    auto flatButton = [this](const char *name, const QRect &place, int tag, const QString &caption,
                             const QString &hint) {
        auto *button = new SpeedButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(place);
        button->setFlat(true);
        button->setTag(tag);
        button->setText(caption);
        button->setFont(arialPixels(12));
        button->setCaptionColor(Lime);
        setHint(button, hint);
        return button;
    };
    sbBeeps = flatButton("sbBeeps", QRect(16, 61, 19, 19), 1, QString(),
                         QStringLiteral("Press button (or Ctrl+B) to turn beep tones on/off."));
    sbClear = flatButton("sbClear", QRect(43, 61, 51, 19), 2, QStringLiteral("Clear"),
                         QStringLiteral("Clear the phone number (or press Esc)"));
    sbDelete = flatButton("sbDelete", QRect(102, 61, 53, 19), 3, QStringLiteral("Delete"),
                          QStringLiteral("Delete the last digit (or press Backspace)"));
    connect(sbBeeps, &QAbstractButton::clicked, this, [this] { runGuarded([this] { sbBeepsClick(); }); });
    connect(sbClear, &QAbstractButton::clicked, this, [this] { runGuarded([this] { sbClearClick(); }); });
    connect(sbDelete, &QAbstractButton::clicked, this, [this] { runGuarded([this] { sbDeleteClick(); }); });

    createKeypad();

    const struct {
        const char *name;
        int top, tag;
        const char *caption, *hint;
    } modes[] = {
        {"sbAllReal", 282, 7, "All real words", "Create keyspells that use only real words"},
        {"sbSomeReal", 304, 8, "Some real words", "Create keyspells with at least one real word"},
        {"sbJustLetters", 326, 9, "Just letters", "Create keyspells from all combinations of letters"},
    };
    // Addresses of the members, so that the loop can store each new button in its own field: pass
    // 0 fills sbAllReal, pass 1 sbSomeReal, pass 2 sbJustLetters. The order must match the table
    // above.
    SpeedButton **modeButtons[] = {&sbAllReal, &sbSomeReal, &sbJustLetters};
    for (int i = 0; i < 3; ++i) {
        SpeedButton *button = flatButton(modes[i].name, QRect(16, modes[i].top, 139, 21), modes[i].tag,
                                         QString::fromLatin1(modes[i].caption), QString::fromLatin1(modes[i].hint));
        button->setGlyphLayout(SpeedButton::GlyphLayout::Left);
        button->setMargin(6);
        button->setSpacing(6);
        button->setEnabled(false);
        connect(button, &QAbstractButton::clicked, this,
                [this, button] { runGuarded([this, button] { wordBtnsClick(button); }); });
        *modeButtons[i] = button;
    }
    // Only this button loads the lamp. formCreate copies its glyph to the other two, so it has to
    // be set before that step.
    sbAllReal->setGlyph(QImage(QStringLiteral(":/pictures/lamp")));

    memHints = new QPlainTextEdit(this);
    memHints->setObjectName(QStringLiteral("memHints"));
    memHints->setGeometry(16, 350, 139, 65);
    memHints->setFont(arialPixels(12));
    memHints->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memHints->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memHints->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memHints->setReadOnly(true);
    memHints->setEnabled(false);
    memHints->setFocusPolicy(Qt::NoFocus);
    memHints->setContextMenuPolicy(Qt::NoContextMenu);
    // The box is disabled, and keeps these colours only because setColors covers the Disabled
    // group.
    setColors(memHints, Lime, Grey);

    createLists();
    createMenus();

    // No control shows its hint as a tooltip, and every one reports the mouse.
    for (QWidget *child : findChildren<QWidget *>()) {
        child->setToolTip(QString());
        // Without tracking, Qt reports mouse moves only while a button is held down. The search
        // for children comes after the lists and menus are made so that it reaches their widgets
        // too.
        child->setMouseTracking(true);
    }
}

void TKeysForm::createKeypad()
{
    // Keys stand on a grid with a step of 49 pixels: columns at 16, 65 and 114, rows from 89 to
    // 236. Each key is 41 pixels square, which leaves gaps of 8.
    const struct {
        const char *name;
        int left, top, tag;
        const char *caption, *picture;
    } keys[] = {
        {"sb1", 16, 89, 1, " ", "key1"},     {"sb2", 65, 89, 2, "ABC", "key2"},
        {"sb3", 114, 89, 3, "DEF", "key3"},  {"sb4", 16, 138, 4, "GHI", "key4"},
        {"sb5", 65, 138, 5, "JKL", "key5"},  {"sb6", 114, 138, 6, "MNO", "key6"},
        {"sb7", 16, 187, 7, "PRS", "key7"},  {"sb8", 65, 187, 8, "TUV", "key8"},
        {"sb9", 114, 187, 9, "WXY", "key9"}, {"sbStar", 16, 236, 5, "exit", "star"},
        {"sb0", 65, 236, 0, " ", "key0"},    {"sbPound", 114, 236, 6, "close", "pound"},
    };
    for (const auto &key : keys) {
        auto *button = new SpeedButton(this);
        button->setObjectName(QString::fromLatin1(key.name));
        button->setGeometry(key.left, key.top, 41, 41);
        button->setTag(key.tag);
        button->setText(QString::fromLatin1(key.caption));
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(13);
        button->setFont(font);
        button->setCaptionColor(palette().color(QPalette::Active, QPalette::ButtonText));
        button->setGlyphLayout(SpeedButton::GlyphLayout::Top);
        button->setSpacing(0);
        button->setNumGlyphs(2);
        button->setGlyph(QImage(QStringLiteral(":/pictures/%1").arg(QString::fromLatin1(key.picture))));
        const QString name = button->objectName();
        // Star and pound are told apart by name because their tags, 5 and 6, are also those of two
        // digit keys. Stored by tag, they would replace sbDigits[5] and sbDigits[6].
        if (name == QLatin1String("sbStar")) {
            sbStar = button;
            setHint(button, QStringLiteral("Exit KeySpell"));
            // Within the class, exit means TKeysForm::exit, which asks and closes the window, and
            // not the C library function that ends the process.
            connect(button, &QAbstractButton::clicked, this, [this] { runGuarded([this] { exit(); }); });
        } else if (name == QLatin1String("sbPound")) {
            sbPound = button;
            // There are no lists to close yet; openLists enables this key and closeLists disables
            // it again.
            button->setEnabled(false);
            setHint(button, QStringLiteral("Close the keyspell lists and enter a new number"));
            connect(button, &QAbstractButton::clicked, this, [this] { runGuarded([this] { closeLists(); }); });
        } else {
            sbDigits[key.tag] = button;
            connect(button, &QAbstractButton::clicked, this,
                    [this, button] { runGuarded([this, button] { btnShareClick(button); }); });
        }
    }
    setHint(sbDigits[0], QString::fromLatin1(KeyHintClosed));
}

void TKeysForm::nameControlsForScreenReaders()
{
    setAccessibleName(QStringLiteral("Keyspell/32"));
    for (int digit = 0; digit <= 9; ++digit) {
        // Keys 0 and 1 have a blank caption, which trims to nothing, so they are named by the
        // digit alone; key 2 becomes "2 ABC".
        const QString letters = KeyButtons[digit]->text().trimmed();
        KeyButtons[digit]->setAccessibleName(letters.isEmpty() ? QString::number(digit)
                                                               : QStringLiteral("%1 %2").arg(digit).arg(letters));
    }
    sbStar->setAccessibleName(QStringLiteral("* Exit"));
    sbPound->setAccessibleName(QStringLiteral("# Close"));
    sbBeeps->setAccessibleName(QStringLiteral("Tones on/off"));
    for (SpeedButton *button : {sbClear, sbDelete, sbAllReal, sbSomeReal, sbJustLetters})
        button->setAccessibleName(button->text());
    edPhone->setAccessibleName(QStringLiteral("Phone number"));
    memHints->setAccessibleName(QStringLiteral("Hints"));
    dgOnly->setAccessibleName(QStringLiteral("Possible keyspells"));
    lbSelected->setAccessibleName(QStringLiteral("Selected keyspells"));
}

// Switches the window between its two shapes. The closed state leaves the right half a mask of one
// pixel, not an empty one, because Qt takes an empty mask to mean no mask and would show
// everything.
void TKeysForm::setShape(const QRegion &region)
{
    // A fresh copy each time: the window keeps what it is given.
    setMask(QRegion(region));
    // Where the window system ignores masks (Wayland), nothing may paint outside
    // the shape: the closed window's right half is masked away inside the window
    // too. Its controls stay where they are (the grid keeps the focus), unseen.
    if (region == ClosedRegion)
        rightHalf_->setMask(QRegion(0, 0, 1, 1));
    else
        rightHalf_->clearMask();
}

// Changes the digit keys only; Clear and Delete keep their own hints even while they are locked.
void TKeysForm::setKeyHints(const QString &hint)
{
    for (int digit = 0; digit <= 9; ++digit)
        setHint(KeyButtons[digit], hint);
}

void TKeysForm::setNumberColor(const QColor &color) { setColors(edPhone, color, Grey); }

// Locks number entry and shows the right half. closeLists undoes these steps, so a control
// switched here needs its counterpart there.
void TKeysForm::openLists()
{
    SelectedModified = false;
    // Repainting is held back so that the twelve buttons change together and not one after
    // another.
    setUpdatesEnabled(false);
    for (int i = 0; i <= 11; ++i)
        KeyButtons[i]->setEnabled(false);
    setKeyHints(QString::fromLatin1(KeyHintOpen));
    setUpdatesEnabled(true);
    sbPound->setEnabled(true);
    edPhone->setEnabled(false);
    setNumberColor(Green);
    setShape(OpenRegion);
    update();
    followMouseHint(); // the lists now lie under the mouse, or the keys' hints changed
}

// Goes back to number entry. The question about unsaved keyspells comes before any change, so a
// refusal leaves the lists open and the keypad locked as they were; the tone has sounded by then.
void TKeysForm::closeLists()
{
    playKeyTone(PoundTone);
    if (!confirmSaveSelected())
        return;
    setUpdatesEnabled(false);
    for (int i = 0; i <= 11; ++i)
        KeyButtons[i]->setEnabled(true);
    setKeyHints(QString::fromLatin1(KeyHintClosed));
    setUpdatesEnabled(true);
    setNumberColor(Lime);
    sbPound->setEnabled(false);
    setShape(ClosedRegion);
    ListsOpen = false;
    update();
    followMouseHint();
}

void TKeysForm::exit()
{
    playKeyTone(StarTone);
    if (!confirmSaveSelected())
        return;
    // close() runs closeEvent before it returns. The flag tells closeEvent that the question has
    // been answered, so the user is not asked twice. It is cleared afterwards so that a later
    // close by the window manager asks again.
    exitConfirmed_ = true;
    close();
    exitConfirmed_ = false;
}

// Only leaves a note for closeEvent, which then skips the question.
void TKeysForm::endSession() { sessionEnding_ = true; }

void TKeysForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Only the shape is painted: outside it the window stays transparent.
    painter.setClipRegion(mask().isEmpty() ? ClosedRegion : mask());
    // Both states draw the open shape; the clip set above decides whether only the left half of it
    // appears.
    fillRegion(painter, OpenRegion, Qt::black);
    frameRegion(painter, OpenRegion, Silver, 2, 2);
}

void TKeysForm::closeEvent(QCloseEvent *event)
{
    // Closed by the window manager, the phone asks about unsaved keyspells as
    // "*" does; a session that is ending cannot wait for an answer.
    bool goOn = exitConfirmed_ || sessionEnding_;
    // goOn stays false unless the question comes back with consent, so the window remains open in
    // every other case.
    if (!goOn)
        runGuarded([&] { goOn = confirmSaveSelected(); });
    if (!goOn) {
        // The close is refused before the settings are written, so they are saved only when the
        // phone really closes.
        event->ignore();
        return;
    }
    // A settings file that cannot be written is reported; the phone closes anyway.
    runGuarded([this] { writeSettings(); });
    event->accept();
}

void TKeysForm::setTitleColors(bool active)
{
    // The desktop palette is read anew on each call, so changed desktop colours are picked up the
    // next time the window gains or loses activation.
    const QPalette desktop = QApplication::palette();
    QColor background = desktop.color(QPalette::Active, QPalette::Highlight);
    QColor text = desktop.color(QPalette::Active, QPalette::HighlightedText);
    if (!active) {
        // Inactive: the desktop's dark grey with light text, as an inactive caption.
        background = desktop.color(QPalette::Active, QPalette::Dark);
        text = desktop.color(QPalette::Active, QPalette::Light);
        // Where the desktop's dark colour equals its highlight, an inactive title would have the
        // same background as an active one, so the shadow colour takes its place.
        if (background == desktop.color(QPalette::Active, QPalette::Highlight))
            background = desktop.color(QPalette::Active, QPalette::Shadow);
    }
    QPalette p = lblName->palette();
    // Both groups get the same colours because the argument decides the look, not Qt's own choice
    // of group for the label.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, background);
        p.setColor(group, QPalette::WindowText, text);
    }
    lblName->setPalette(p);
}

void TKeysForm::changeEvent(QEvent *event)
{
    // Qt sends this event after the activation has changed, so isActiveWindow already gives the
    // new state.
    if (event->type() == QEvent::ActivationChange)
        setTitleColors(isActiveWindow());
    QWidget::changeEvent(event);
}

// Starts moving the window by its title. If startSystemMove accepts, the window system does the
// rest and movingByHand_ stays false; otherwise the mouse handlers below carry the move until a
// button is released.
void TKeysForm::titleMousePress(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The window system moves the window where it can; elsewhere (no window
    // manager, for one) the window follows the mouse itself.
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    movingByHand_ = true;
    // The distance from the window's corner to the pointer is kept during the move. With the
    // corner at (480, 290) and the pointer at (500, 300) it is (20, 10); a pointer at (510, 305)
    // then puts the corner at (490, 295).
    moveOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
    // The press landed on the label, which would otherwise receive the moves and the release; the
    // grab sends them to this window, also when the pointer leaves it.
    grabMouse();
}

void TKeysForm::mouseMoveEvent(QMouseEvent *event)
{
    // Global positions are used because local ones shift with the window as it moves.
    if (movingByHand_)
        move(event->globalPosition().toPoint() - moveOffset_);
    QWidget::mouseMoveEvent(event);
}

void TKeysForm::mouseReleaseEvent(QMouseEvent *event)
{
    // Ends the move and gives the mouse back. Without releaseMouse the window would go on taking
    // mouse events meant for other widgets.
    if (movingByHand_) {
        movingByHand_ = false;
        releaseMouse();
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace keyspell

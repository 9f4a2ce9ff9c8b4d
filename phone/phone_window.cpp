#include "phone_window.h"

#include "application.h"
#include "accessibility.h"
#include "clipboard_text.h"
#include "cut_short_writes.h"
#include "possible_list_view.h"
#include "spoken_feedback.h"
#include "folding_panel.h"
#include "hints_box.h"
#include "key_tones.h"
#include "keypad.h"
#include "number_in_text.h"
#include "phone_menus.h"
#include "phone_settings.h"
#include "phone_style.h"
#include "pictures.h"
#include "regions.h"
#include "result_lists.h"
#include "user_region.h"
#include "window_placement.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace keyspell {

namespace {

// The text to paste; a clipboard that could not be read is said so, rather
// than taken for one without a number.
QString clipboardTextOrThrow(QClipboard::Mode mode)
{
    // Of a longer text, a few bytes more than the number reader reads: it
    // then says that the rest was not read.
    const std::optional<QString> text = readClipboardText(mode, static_cast<qsizetype>(MaxPastedBytes) + 4);
    if (!text)
        throw ShownError(
            mode == QClipboard::Selection
                ? PhoneWindow::tr("The selection could not be read: the program that holds it does not answer")
                : PhoneWindow::tr("The clipboard could not be read: the program that holds it does not answer"));
    return *text;
}

} // namespace

PhoneWindow::PhoneWindow(const PhoneServices &services, QWidget *parent) : QWidget(parent), services_(services)
{
    setObjectName(QStringLiteral("phoneWindow"));
    installAccessibleInterfaces(); // before any control is made
    // No border and no caption. On X11 the window's mask is its shape, and
    // an opaque window shows sooner: no visual with alpha, and no backing
    // store cleared to transparent before every paint. Where the window
    // system ignores masks (Wayland, or no window system at all) the shape
    // shows through a translucent background.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(WindowWidth, WindowHeight);
    setWindowTitle(QStringLiteral("Keyspell/32"));
    setAccessibleName(QStringLiteral("Keyspell/32"));
    setFont(arialPixels(12));
    // The phone has colours of its own: keys, captions, boxes and lists look
    // the same under any desktop theme. Its title, dialogs and menus follow the desktop.
    setPalette(phonePalette());
    setMouseTracking(true);

    createTitle();
    keypad_ = new Keypad(this, services_.tones);
    hints_ = new HintsBox(this, tr("Grab the phone by its caption to move it. Right-click for help."));
    lists_ = new ResultLists(this, services_.files.dictionaryPath, services_.files.saveDir);
    menus_ = new PhoneMenus(this, *keypad_, *lists_, *hints_, services_.help, services_.version);
    connect(keypad_, &Keypad::makeRequested, this, [this](MakeMode mode) { runGuarded([this, mode] { make(mode); }); });
    connect(keypad_, &Keypad::closeListsRequested, this, [this] { runGuarded([this] { closeLists(); }); });
    connect(keypad_, &Keypad::exitRequested, this, [this] { runGuarded([this] { exit(); }); });
    connect(keypad_, &Keypad::numberChanged, lists_, &ResultLists::emptySelected);
    connect(keypad_, &Keypad::keyRefused, this, [this](const QString &why) {
        QApplication::beep();
        hints_->showHint(why);
    });

    // Every control reports the mouse: the hints box follows it.
    for (QWidget *child : findChildren<QWidget *>())
        child->setMouseTracking(true);

    // Where the window stood and whether tones were on.
    const PhoneSettings settings = PhoneSettings::read(services_.files.settingsPath);
    if (settings.restoredCutShortWrite) {
        // Said once the window is up, not before it.
        const QString path = QString::fromLocal8Bit(services_.files.settingsPath.c_str());
        QTimer::singleShot(0, this, [this, path] { tellCutShortWriteUndone(this, path); });
    }
    move(placeWindow(settings.left, settings.top, size(), desktopScreens()));
    keypad_->setTonesOn(settings.tonesOn);
    keypad_->setRegion(userRegion());
    keypad_->setKeepAreaCode(settings.keepAreaCode);
    // The settings' language when the phone has its dictionary, else the
    // interface's, else English; a language named in the file stays there.
    const std::vector<std::string> languages = dictionaryLanguages();
    const auto has = [&languages](const std::string &code) {
        return std::find(languages.begin(), languages.end(), code) != languages.end();
    };
    language_ = has(settings.language)             ? settings.language
                : has(services_.interfaceLanguage) ? services_.interfaceLanguage
                                                   : std::string("en");
    lists_->setRankCommon(settings.rankCommon);
    useKeypad(settings.keypad);
    menus_->showKeypad();
    menus_->setDictionaryLanguages(languages);
    menus_->showLanguage(language_);
    settingsAtStart_ = settings;
    settingsAtStart_.language = language_;
    connect(menus_, &PhoneMenus::languageRequested, this, [this](const std::string &language) {
        runGuarded([this, &language] { setLanguage(language); });
        menus_->showLanguage(language_); // a cancelled change leaves the item as it was
    });
    connect(menus_, &PhoneMenus::keypadRequested, this,
            [this](KeypadKind keypad) { runGuarded([this, keypad] { setKeypad(keypad); }); });

    // The two shapes; closed to begin with.
    closedShape_ = roundRectRegion(2, 2, 171, 432, 32, 32);
    openShape_ = closedShape_ + closedShape_.translated(170, 0);
    setShape(closedShape_);

    feedback_ = new SpokenFeedback(this, *keypad_, *lists_);
    createEditingActions();
    // Key preview: typed digits and letters dial from whatever has the focus
    // (the lists, or the window itself when nothing has).
    installEventFilter(this);
    for (QWidget *control : findChildren<QWidget *>())
        if (control->focusPolicy() != Qt::NoFocus)
            control->installEventFilter(this);
    title_->installEventFilter(this);
    lists_->possibleList()->setFocus(); // hidden, but it has the focus
}

PhoneWindow::~PhoneWindow() = default;

void PhoneWindow::createEditingActions()
{
    const auto add = [this](const char *name, const QList<QKeySequence> &keys, auto handler, QWidget *owner = nullptr,
                            Qt::ShortcutContext context = Qt::WindowShortcut) {
        auto *action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        action->setShortcutContext(context);
        (owner ? owner : this)->addAction(action);
        connect(action, &QAction::triggered, this, [handler] { runGuarded(handler); });
    };
    // Folded, the lists are not there: what shows is the number.
    add("copyAction", QKeySequence::keyBindings(QKeySequence::Copy), [this] {
        const QString text = listsOpen_ ? lists_->currentKeyspell() : keypad_->number();
        if (!text.isEmpty())
            QGuiApplication::clipboard()->setText(text);
    });
    QList<QKeySequence> pasteKeys = QKeySequence::keyBindings(QKeySequence::Paste);
    if (!pasteKeys.contains(QKeySequence(Qt::SHIFT | Qt::Key_Insert)))
        pasteKeys << QKeySequence(Qt::SHIFT | Qt::Key_Insert);
    // The number changes only while the lists are closed.
    add("pasteAction", pasteKeys, [this] {
        if (!listsOpen_)
            keypad_->paste(clipboardTextOrThrow(QClipboard::Clipboard));
    });
    add("menuAction", {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)},
        [this] { popUpMenuOfFocus(); });
    add(
        "removeSelectedAction", {QKeySequence(Qt::Key_Delete)},
        [this] {
            if (listsOpen_)
                lists_->removeCurrentSelected();
        },
        lists_->selectedList(), Qt::WidgetShortcut);
    add("sayNumberAction", {QKeySequence(Qt::CTRL | Qt::Key_N)}, [this] { feedback_->tellNumber(); });
    // Folded, the lists are not there to go to: Tab tells where the user is instead.
    whereAction_ = new QAction(this);
    whereAction_->setObjectName(QStringLiteral("whereAction"));
    whereAction_->setShortcuts(
        {QKeySequence(Qt::Key_Tab), QKeySequence(Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::Key_Backtab)});
    whereAction_->setShortcutContext(Qt::WindowShortcut);
    addAction(whereAction_);
    connect(whereAction_, &QAction::triggered, this, [this] { feedback_->tellWhereTheUserIs(); });
}

void PhoneWindow::createTitle()
{
    title_ = new QLabel(QStringLiteral("KEYSPELL/32"), this);
    title_->setObjectName(QStringLiteral("titleLabel"));
    title_->setGeometry(16, 8, 139, 16);
    title_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title_->setFont(arialPixels(13, true));
    title_->setAutoFillBackground(true);
    title_->setContextMenuPolicy(Qt::PreventContextMenu); // the window's caption: no menu
    title_->setCursor(Qt::ArrowCursor);
    setTitleColors(true);
}

void PhoneWindow::setShape(const QRegion &region)
{
    // A fresh copy each time: the window keeps what it is given.
    setMask(QRegion(region));
    // Where the window system ignores masks (Wayland), nothing may paint outside
    // the shape: the closed window's right half is masked away inside the window
    // too. Its controls stay where they are (the grid keeps the focus), unseen
    // and, for screen readers, not showing.
    lists_->panel()->setFolded(region == closedShape_);
}

// ---- The two states ----

void PhoneWindow::openLists()
{
    lists_->forgetModified();
    keypad_->setListsOpen(true);
    setShape(openShape_);
    update();
    hints_->followMouse(); // the lists now lie under the mouse, or the keys' hints changed
}

void PhoneWindow::make(MakeMode mode)
{
    // Input waiting while the window paints during a make action is not
    // handled then, so a make action never starts inside another.
    if (making_)
        return;
    making_ = true;
    struct EndOfMaking {
        bool &making;
        ~EndOfMaking() { making = false; }
    } endOfMaking{making_};

    // No number makes no keyspells: that is told, and the lists stay as they are.
    if (!listsOpen_ && keypad_->number().isEmpty()) {
        keypad_->refuseMakeWithoutNumber();
        return;
    }
    // A number that cannot be spelt is told before the lists open.
    const WrittenNumber number = keypad_->writtenNumber();
    if (!listsOpen_)
        openLists();
    listsOpen_ = true;
    whereAction_->setEnabled(false);
    lists_->setListsOpen(true);
    lists_->make(mode, QString::fromStdString(number.spelled), QString::fromStdString(number.keptText()));
    if (mode == MakeMode::AllReal && lists_->possibleCount() == 0 && !keypad_->keepAreaCode())
        adviseKeepingTheAreaCode();
}

void PhoneWindow::adviseKeepingTheAreaCode()
{
    // The area code is spelt, and 0 and 1 have no letters: kept as digits,
    // it may leave a rest that words spell (800 of 800-FLOWERS).
    const WrittenNumber kept = keypad_->writtenNumberKeepingAreaCode();
    if (kept.kept.empty() || !lists_->hasAllRealWords(QString::fromStdString(kept.spelled)))
        return;
    hints_->showHint(tr("No real words spell the whole number, but they spell it after its area code %1: "
                        "check Keep area code (right-click the phone).")
                         .arg(QString::fromStdString(kept.keptText()).chopped(1)));
}

void PhoneWindow::closeLists()
{
    keypad_->playTone(PoundTone);
    if (!lists_->confirmSaveSelected(keypad_->number()))
        return;
    keypad_->setListsOpen(false);
    setShape(closedShape_);
    listsOpen_ = false;
    whereAction_->setEnabled(true);
    lists_->setListsOpen(false);
    update();
    hints_->followMouse();
    feedback_->tellWhereTheUserIs();
}

void PhoneWindow::setKeypad(KeypadKind keypad)
{
    if (keypad == keypad_->kind())
        return;
    if (listsOpen_) {
        closeLists();
        if (listsOpen_)
            return; // the save question was cancelled
    }
    useKeypad(keypad);
}

void PhoneWindow::setLanguage(const std::string &language)
{
    if (language == language_)
        return;
    if (listsOpen_) {
        closeLists();
        if (listsOpen_)
            return; // the save question was cancelled
    }
    language_ = language;
    useKeypad(keypad_->kind());
}

std::vector<std::string> PhoneWindow::dictionaryLanguages() const
{
    std::vector<std::string> languages{"en"};
    for (const LanguageDictionaries &other : services_.files.otherDictionaries)
        languages.push_back(other.language);
    return languages;
}

std::string PhoneWindow::dictionaryPath(const std::string &language, KeypadKind keypad) const
{
    const bool modern = keypad == KeypadKind::Modern;
    for (const LanguageDictionaries &other : services_.files.otherDictionaries)
        if (other.language == language)
            return modern ? other.modernDictionaryPath : other.dictionaryPath;
    return modern ? services_.files.modernDictionaryPath : services_.files.dictionaryPath;
}

void PhoneWindow::useKeypad(KeypadKind keypad)
{
    keypad_->setKind(keypad);
    lists_->setKeypad(keypad, dictionaryPath(language_, keypad));
}

void PhoneWindow::exit()
{
    keypad_->playTone(StarTone);
    if (!lists_->confirmSaveSelected(keypad_->number()))
        return;
    exitConfirmed_ = true;
    close();
    exitConfirmed_ = false;
}

void PhoneWindow::closeEvent(QCloseEvent *event)
{
    // Closed by the window manager, the phone asks about unsaved keyspells as
    // "*" does; a session that is ending cannot wait for an answer.
    bool goOn = exitConfirmed_ || sessionEnding_;
    if (!goOn)
        runGuarded([&] { goOn = lists_->confirmSaveSelected(keypad_->number()); });
    if (!goOn) {
        event->ignore();
        return;
    }
    // A settings file that cannot be written is reported; the phone closes anyway.
    runGuarded([this] { writeSettings(); });
    event->accept();
}

PhoneSettings PhoneWindow::currentSettings() const
{
    PhoneSettings settings;
    settings.left = x();
    settings.top = y();
    settings.tonesOn = keypad_->tonesOn();
    settings.keypad = keypad_->kind();
    settings.keepAreaCode = keypad_->keepAreaCode();
    settings.rankCommon = lists_->rankCommon();
    settings.language = language_;
    return settings;
}

void PhoneWindow::writeSettings() { currentSettings().write(services_.files.settingsPath, settingsAtStart_); }

// ---- Painting, the title, moving ----

void PhoneWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Only the shape is painted: outside it the window stays transparent.
    painter.setClipRegion(mask().isEmpty() ? closedShape_ : mask());
    fillRegion(painter, openShape_, Qt::black);
    frameRegion(painter, openShape_, PhoneColors::Silver, 2, 2);
    if (!painted_) {
        painted_ = true;
        // After this paint reaches the screen, while the user reads the keys.
        QTimer::singleShot(0, this, [this] {
            emit firstPainted();
            // The window manager takes an icon set now as one set at the
            // start, and its seven pictures are not read before the phone shows.
            setWindowIcon(programIcon());
            lists_->prepareFirstMake();
        });
    }
}

void PhoneWindow::setTitleColors(bool active)
{
    const QPalette desktop = QApplication::palette();
    QColor background = desktop.color(QPalette::Active, QPalette::Highlight);
    QColor text = desktop.color(QPalette::Active, QPalette::HighlightedText);
    if (!active) {
        // Inactive: the desktop's dark grey with light text, as an inactive caption.
        background = desktop.color(QPalette::Active, QPalette::Dark);
        text = desktop.color(QPalette::Active, QPalette::Light);
        if (background == desktop.color(QPalette::Active, QPalette::Highlight))
            background = desktop.color(QPalette::Active, QPalette::Shadow);
    }
    QPalette p = title_->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, background);
        p.setColor(group, QPalette::WindowText, text);
    }
    title_->setPalette(p);
}

void PhoneWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange)
        setTitleColors(isActiveWindow());
    QWidget::changeEvent(event);
}

void PhoneWindow::titlePressed(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The window system moves the window where it can; elsewhere (no window
    // manager, for one) the window follows the mouse itself.
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    movingByHand_ = true;
    moveOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
    grabMouse();
}

void PhoneWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (movingByHand_)
        move(event->globalPosition().toPoint() - moveOffset_);
    QWidget::mouseMoveEvent(event);
}

void PhoneWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (movingByHand_) {
        movingByHand_ = false;
        releaseMouse();
    }
    QWidget::mouseReleaseEvent(event);
}

void PhoneWindow::contextMenuEvent(QContextMenuEvent *event)
{
    // Right clicks on the window's background, its disabled controls and the
    // keys all come here: the window's own menu, for the window.
    menus_->popUpWindowMenu(this, event->globalPos());
    event->accept();
}

// ---- Keys ----

void PhoneWindow::enterStartNumber(const QString &text)
{
    try {
        keypad_->enterGivenNumber(text);
    } catch (const ShownError &refused) {
        hints_->showHint(withFullStop(refused.message()));
    }
}

void PhoneWindow::pasteSelection()
{
    // Middle-click pastes what is selected in any program (X11's primary
    // selection); a click with nothing selected does nothing.
    if (!QGuiApplication::clipboard()->supportsSelection())
        return;
    runGuarded([this] {
        const QString selected = clipboardTextOrThrow(QClipboard::Selection);
        if (!selected.trimmed().isEmpty())
            keypad_->paste(selected);
    });
}

void PhoneWindow::popUpMenuOfFocus()
{
    // The menu opens beside what has the focus: a list's current row, else the window's number box.
    if (listsOpen_ && lists_->possibleList()->hasFocus()) {
        PossibleListView *grid = lists_->possibleList();
        const QRect row = grid->cellRect(grid->row());
        menus_->popUpPossibleMenu(grid->viewport()->mapToGlobal(row.bottomLeft()));
    } else if (listsOpen_ && lists_->selectedList()->hasFocus()) {
        QListWidget *list = lists_->selectedList();
        const QRect item = list->currentItem() ? list->visualItemRect(list->currentItem()) : QRect();
        menus_->popUpSelectedMenu(list->viewport()->mapToGlobal(item.bottomLeft()));
    } else {
        menus_->popUpWindowMenuAtNumberBox();
    }
}

void PhoneWindow::mousePressEvent(QMouseEvent *event)
{
    // A middle click that no control took (keys, labels and the disabled
    // boxes leave it to the window) pastes X11's primary selection.
    if (event->button() == Qt::MiddleButton && !listsOpen_) {
        pasteSelection();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

bool PhoneWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == title_ && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        titlePressed(static_cast<QMouseEvent *>(event));
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    // A key goes to the focused control (or the window when none has the
    // focus) and then, unhandled, to its parents: it is looked at once, first.
    QWidget *focus = QApplication::focusWidget();
    if (watched != (focus && focus->window() == this ? focus : static_cast<QWidget *>(this)))
        return false;
    bool usedUp = true; // a key whose action fails is used up all the same: it must not act twice
    runGuarded([&] { usedUp = keypad_->typeKey(static_cast<QKeyEvent *>(event)); });
    return usedUp;
}

} // namespace keyspell

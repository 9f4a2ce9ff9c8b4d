// The result lists: making keyspells, the possible list's grid, the selected
// list, dragging between them, and saving either one.

#include "phone.h"

#include "application.h"
#include "draw_grid.h"
#include "file_replace.h"
#include "inout_error.h"
#include "keyspell_pieces.h"
#include "speed_button.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>

namespace keyspell {

namespace {

// Makes the possible keyspells, shows them in the grid, and lets the user collect and save the
// good ones. wordBtnsClick fills PossibleList and moves ListState from working to none or results;
// drawing, dragging, adding and the grid's menu all go by that state. Double click, Enter, the
// menu item and a drop end in addCurrentToSelected, which copies the grid's current row.
// SelectedModified is set there, and confirmSaveSelected uses it to decide whether to ask before
// closing. Both lists are saved through askSaveName and then writeList.
const char RowMimeType[] = "application/x-keyspell-row";

QLabel *makeListLabel(QWidget *parent, const char *name, int top, int tag, const QString &caption,
                      const QString &hint)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    // Left edges are written as window coordinates and shifted into the right half: 178 - 172 = 6.
    label->setGeometry(178 - TKeysForm::RightHalfLeft, top, 154, 15);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setProperty("tag", tag);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, TKeysForm::Lime);
    label->setPalette(p);
    // A right click then arrives as a signal for this label and does not go on to the window's
    // contextMenuEvent.
    label->setContextMenuPolicy(Qt::CustomContextMenu);
    setHint(label, hint);
    return label;
}

void setSilverBackground(QWidget *widget)
{
    QPalette p = widget->palette();
    // Set for all three groups, so the colours stay the same when the window loses the focus or
    // the widget is disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, TKeysForm::Silver);
        p.setColor(group, QPalette::Text, Qt::black);
    }
    widget->setPalette(p);
}

} // namespace

// The handlers connected here look up the popup menus only when clicked, so the menus may be
// created later.
void TKeysForm::createLists()
{
    // The lists sit in the right half, which only shows while the window is open.
    rightHalf_ = new QWidget(this);
    rightHalf_->setObjectName(QStringLiteral("rightHalf"));
    rightHalf_->setGeometry(RightHalfLeft, 0, FormWidth - RightHalfLeft, FormHeight);
    lblPossible = makeListLabel(rightHalf_, "lblPossible", 8, 12, QStringLiteral("Possible Keyspells"),
                                QStringLiteral("Drag good keyspells into the list below."));
    lblSelected = makeListLabel(rightHalf_, "lblSelected", 284, 13, QStringLiteral("Selected Keyspells"),
                                QStringLiteral("Drag good keyspells from the list above"));
    for (QLabel *label : {lblPossible, lblSelected})
        connect(label, &QWidget::customContextMenuRequested, this, [this, label](const QPoint &at) {
            runGuarded([&] {
                popupMenu1Popup(label);
                showPopupMenu(PopupMenu1, label->mapToGlobal(at));
            });
        });

    dgOnly = new DrawGrid(rightHalf_);
    dgOnly->setObjectName(QStringLiteral("dgOnly"));
    dgOnly->setGeometry(178 - RightHalfLeft, 28, 154, 247);
    dgOnly->setColumnWidth(144);
    dgOnly->setRowHeight(20);
    // The status texts are drawn in a cell, so one row is needed even before there are results.
    dgOnly->setRowCount(1);
    setSilverBackground(dgOnly);
    dgOnly->setContextMenuPolicy(Qt::CustomContextMenu);
    setHint(dgOnly, QStringLiteral("Drag good keyspells into the list below."));
    dgOnly->setCellDrawer([this](QPainter &painter, int column, int row, const QRect &rect, GridCellState state) {
        dgOnlyDrawCell(painter, column, row, rect, state);
    });
    connect(dgOnly, &DrawGrid::cellDoubleClicked, this, [this] { runGuarded([this] { addCurrentToSelected(); }); });
    connect(dgOnly, &DrawGrid::cellPressed, this,
            [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, const QPoint &at) {
                gridMousePress(buttons, modifiers, at);
            });
    connect(dgOnly, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        runGuarded([&] {
            popupMenu2Popup();
            showPopupMenu(PopupMenu2, dgOnly->mapToGlobal(at));
        });
    });

    lbSelected = new QListWidget(rightHalf_);
    lbSelected->setObjectName(QStringLiteral("lbSelected"));
    lbSelected->setGeometry(178 - RightHalfLeft, 302, 154, 113);
    lbSelected->setSelectionMode(QAbstractItemView::SingleSelection);
    lbSelected->setSortingEnabled(false);
    lbSelected->setUniformItemSizes(true);
    lbSelected->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lbSelected->setLineWidth(2);
    lbSelected->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbSelected->setAcceptDrops(true);
    // Drops arrive at the viewport, where eventFilter picks them up. DropOnly below keeps the list
    // from starting drags of its own.
    lbSelected->viewport()->setAcceptDrops(true);
    lbSelected->setDragDropMode(QAbstractItemView::DropOnly);
    setSilverBackground(lbSelected);
    lbSelected->setContextMenuPolicy(Qt::CustomContextMenu);
    setHint(lbSelected, QStringLiteral("Drag good keyspells from the list above"));
    connect(lbSelected, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        runGuarded([&] {
            popupMenu3Popup();
            showPopupMenu(PopupMenu3, lbSelected->mapToGlobal(at));
        });
    });

    setTabOrder(dgOnly, lbSelected);
}

// ---- Making keyspells ----

void TKeysForm::wordBtnsClick(SpeedButton *sender)
{
    // Input waiting while the window paints below is not handled then, so a
    // make action never starts inside another.
    if (making_)
        return;
    making_ = true;
    // However the action ends, it is over and the dictionary is closed again.
    struct EndOfMaking {
        bool &making;
        Dictionary &dictionary;
        ~EndOfMaking()
        {
            making = false;
            // Runs on the normal path too, after the close below, and also when open() throws.
            // Dictionary::close must therefore bear being called twice and on a dictionary that
            // did not open.
            dictionary.close();
        }
    } endOfMaking{making_, dictionary_};

    if (!ListsOpen)
        openLists();
    // From here on formKeyPress no longer dials, so typing cannot change the number under its
    // results.
    ListsOpen = true;
    // The tag names the mode: 7 gives the MakeMode with value 0, 8 the one with value 1. A new
    // make button needs a tag that follows this.
    Mode = static_cast<MakeMode>(sender->tag() - 7);
    // Set before the list is emptied, so a paint in between draws "Working..." and does not look
    // for a row.
    ListState = lsWorking;
    dgOnly->setRowCount(1);
    dgOnly->setRow(0);
    PossibleList.clear();
    dgOnly->refresh();

    dictionary_.open();
    // make() runs on this same thread and holds up painting, so "Working..." has to reach the
    // screen first.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    KeyspellMaker().make(Mode, dictionary_, number().toStdString(), PossibleList);
    dictionary_.close();

    // Dragging and adding require lsResults, so an empty result shuts them both off.
    ListState = PossibleList.empty() ? lsNone : lsResults;
    dgOnly->setRowCount(static_cast<int>(PossibleList.size()));
    dgOnly->setRow(0);
    dgOnly->refresh();
    // With the focus on the grid, Enter adds the current row straight away; formKeyPress would
    // swallow it otherwise.
    dgOnly->setFocus();
}

bool TKeysForm::formKeyDown(int key, Qt::KeyboardModifiers shift)
{
    // Alt must be the only modifier, apart from the keypad flag: Alt+A counts, Alt+Shift+A does
    // not. Answering true below keeps the key from being treated as typing as well.
    if ((shift & ~Qt::KeypadModifier) != Qt::AltModifier)
        return false;
    SpeedButton *button = key == Qt::Key_A   ? sbAllReal
                          : key == Qt::Key_S ? sbSomeReal
                          : key == Qt::Key_J ? sbJustLetters
                                             : nullptr;
    if (!button)
        return false;
    wordBtnsClick(button);
    return true;
}

// ---- The possible list ----

void TKeysForm::dgOnlyDrawCell(QPainter &painter, int, int row, const QRect &rect, GridCellState)
{
    const QPoint start = rect.topLeft() + QPoint(1, 1);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    // Saves and restores the painter around the clip, so the clip does not carry over to later
    // drawing.
    const auto drawClipped = [&](const QString &text) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
        painter.drawText(QRect(start, rect.bottomRight()), flags, text);
        painter.restore();
    };
    // Outside lsResults the text depends on the state alone, whatever the row.
    switch (ListState) {
    case lsReady: drawClipped(QStringLiteral("Ready")); return;
    case lsWorking: drawClipped(QStringLiteral("Working...")); return;
    case lsNone: drawClipped(QStringLiteral("*None!*")); return;
    case lsResults: break;
    }
    // The grid's row count is set separately from PossibleList, so the row is checked before it is
    // used as an index.
    if (row < 0 || row >= static_cast<int>(PossibleList.size()))
        return;
    const QString result = QString::fromLatin1(PossibleList.at(static_cast<size_t>(row)));
    // Only SomeReal results are split into words and digits; the other modes draw the line in one
    // piece.
    if (Mode != MakeMode::SomeReal) {
        drawClipped(result);
        return;
    }
    // Words in bold between plain runs of digits, each piece keeping its space.
    painter.fillRect(rect, painter.brush());
    const QFont plain = painter.font();
    QFont bold = plain;
    bold.setBold(true);
    int x = start.x();
    for (const KeyspellPiece &piece : keyspellPieces(result)) {
        painter.setFont(piece.word ? bold : plain);
        const QFontMetrics metrics(painter.font());
        // Measured in the font of this piece, since bold is wider. x moves on by exactly this
        // width, so with x at 11 and a width of 30 the next piece starts at 41.
        const int width = metrics.horizontalAdvance(piece.text);
        painter.drawText(QRect(x, start.y(), width + 1, metrics.height()), flags, piece.text);
        x += width;
    }
    // The painter gets its plain font back, or a line ending in a word would leave bold behind.
    painter.setFont(plain);
}

// Does nothing unless there are results and the grid's row lies within them.
void TKeysForm::addCurrentToSelected()
{
    if (ListState != lsResults)
        return;
    const int row = dgOnly->row();
    if (row < 0 || row >= static_cast<int>(PossibleList.size()))
        return;
    const QString item = QString::fromLatin1(PossibleList.at(static_cast<size_t>(row)));
    // Duplicates are found without regard to case: with "FLOWERS" in the list, "Flowers" is not
    // added and SelectedModified stays as it was.
    for (const QString &existing : selectedItems())
        if (existing.compare(item, Qt::CaseInsensitive) == 0)
            return;
    // Constructing the item with the list as parent appends it and hands it over to the list; a
    // separate addItem is not needed.
    auto *entry = new QListWidgetItem(item, lbSelected);
    entry->setSizeHint(QSize(0, 15));
    SelectedModified = true;
}

void TKeysForm::dgOnlyKeyPress(QChar ch)
{
    if (ch == QChar(u'\r') && ListsOpen)
        addCurrentToSelected();
}

// Answers the lines in the order they were added, since the list does not sort. The duplicate
// check and both ways of saving the selected list rely on it.
QStringList TKeysForm::selectedItems() const
{
    QStringList items;
    for (int i = 0; i < lbSelected->count(); ++i)
        items << lbSelected->item(i)->text();
    return items;
}

// ---- Dragging a row into the selected list ----

void TKeysForm::gridMousePress(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, const QPoint &at)
{
    // A press arms a drag only with the left button alone, no modifier and a row under the mouse.
    // Any other press disarms it.
    dragArmed_ = buttons == Qt::LeftButton && (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier &&
                 dgOnly->rowAt(at) >= 0;
    dragStart_ = at;
}

void TKeysForm::gridMouseMove(QMouseEvent *event)
{
    if (!dragArmed_ || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint moved = event->position().toPoint() - dragStart_;
    // A drag starts once the mouse is 5 pixels away in either direction: (4, 4) is still a click,
    // (5, 0) is a drag.
    if (std::abs(moved.x()) < 5 && std::abs(moved.y()) < 5)
        return;
    // Disarmed before exec, which handles further events until the drop; one press starts one drag
    // at most.
    dragArmed_ = false;
    // The grid is named as the source because lbSelectedDragOver compares with it. Qt deletes the
    // QDrag afterwards, and the mime data goes with it.
    auto *drag = new QDrag(dgOnly);
    auto *data = new QMimeData;
    // Qt starts no drag without mime data. The drop does not read this number; it adds the grid's
    // current row.
    data->setData(QString::fromLatin1(RowMimeType), QByteArray::number(dgOnly->row()));
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

// A drag from another program has no source object here and is refused, as is one made while there
// are no results.
bool TKeysForm::lbSelectedDragOver(QObject *source) const { return source == dgOnly && ListState == lsResults; }

void TKeysForm::lbSelectedDragDrop() { addCurrentToSelected(); }

// Answers true for drags it refuses as well, so the list widget does not judge them a second time.
bool TKeysForm::selectedListEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // A drag enter event is a kind of drag move event, so one cast serves both cases.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (lbSelectedDragOver(drag->source())) {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (lbSelectedDragOver(drop->source())) {
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            runGuarded([this] { lbSelectedDragDrop(); });
        }
        return true;
    }
    default:
        return false;
    }
}

// ---- Menus of the lists ----

void TKeysForm::popupMenu2Popup()
{
    // The grid's topic is known without looking under the mouse. This has to run before
    // showPopupMenu, which shows the items as they are then.
    WhatsThisContext = hcPossibleList;
    Savelist1->setEnabled(ListState == lsResults);
    Chooseline1->setEnabled(ListState == lsResults);
}

void TKeysForm::popupMenu3Popup()
{
    WhatsThisContext = hcSelectedList;
    // Goes by the list itself and not by ListState, since selected keyspells outlast the search
    // they came from.
    Savelist2->setEnabled(lbSelected->count() > 0);
    Clearlist1->setEnabled(lbSelected->count() > 0);
}

// ---- Saving ----

QString TKeysForm::askSaveName(const QString &title, const QString &suffix)
{
    SaveFileRequest request;
    request.title = title;
    // The suggested name is the number with the suffix: 2255 and ".possible.TXT" give
    // "2255.possible.TXT". An empty answer means that no file was chosen, and the callers then
    // write nothing.
    request.fileName = number() + suffix;
    request.initialDirectory = services_.files.saveDir;
    request.defaultSuffix = QStringLiteral("TXT");
    request.filter = QStringLiteral("Text files (*.TXT *.txt)");
    return Application::instance()->dialogs().askSaveFileName(this, request);
}

void TKeysForm::writeList(const QStringList &lines, const QString &path)
{
    QByteArray bytes;
    // Each line ends in CR LF, the last one too: "AB" and "CD" make 8 bytes. Characters are
    // written in the system's local encoding.
    for (const QString &line : lines)
        bytes += line.toLocal8Bit() + "\r\n";
    // The chosen file is replaced only once the whole list is on the disk.
    try {
        replaceFile(QFile::encodeName(path).toStdString(), bytes.constData(), static_cast<size_t>(bytes.size()));
    } catch (const InOutError &e) {
        // Thrown again as the same type, with the path added for the error box. Passing both
        // values in one arg() call keeps a "%2" inside the path from being replaced.
        throw InOutError(QStringLiteral("Cannot write %1: %2").arg(path, QString::fromLocal8Bit(e.what())).toStdString());
    }
}

// Leaves SelectedModified alone, which speaks only for the selected list.
void TKeysForm::savelist1Click()
{
    const QString path = askSaveName(QStringLiteral("Save possible keyspells"), QStringLiteral(".possible.TXT"));
    if (path.isEmpty())
        return;
    QStringList lines;
    lines.reserve(static_cast<int>(PossibleList.size()));
    for (size_t i = 0; i < PossibleList.size(); ++i)
        lines << QString::fromLatin1(PossibleList.at(i));
    writeList(lines, path);
}

void TKeysForm::savelist2Click()
{
    if (!ListsOpen || lbSelected->count() == 0)
        return;
    const QString path = askSaveName(QStringLiteral("Save selected keyspells"), QStringLiteral(".selected.TXT"));
    if (path.isEmpty())
        return;
    writeList(selectedItems(), path);
    // Reached only when the write has succeeded. After an error or a cancelled dialog the flag
    // stays set, and confirmSaveSelected will still ask.
    SelectedModified = false;
}

void TKeysForm::clearlist1Click()
{
    lbSelected->clear();
    // An emptied list has nothing left to save, so closing asks no question.
    SelectedModified = false;
}

// Answers whether the close or exit may go on; only Cancel says no.
bool TKeysForm::confirmSaveSelected()
{
    // The count is tested as well as the flag, because edPhoneChange empties the list without
    // resetting SelectedModified.
    if (lbSelected->count() == 0 || !SelectedModified)
        return true;
    const Answer answer = Application::instance()->dialogs().askYesNoCancel(
        this, Application::instance()->title(), QStringLiteral("Save selected keyspells first?"));
    switch (answer) {
    case Answer::Cancel:
        return false;
    case Answer::Yes: {
        const QString path =
            askSaveName(QStringLiteral("Save selected keyspells"), QStringLiteral(".keyspells.TXT"));
        // An empty name writes nothing, and the close still goes on.
        if (!path.isEmpty()) {
            // A failed write ends here with the error box; the close or exit is abandoned.
            writeList(selectedItems(), path);
            SelectedModified = false;
        }
        QThread::msleep(100);
        return true;
    }
    case Answer::No:
        // With the list empty, a second call answers true without asking again.
        lbSelected->clear();
        return true;
    }
    return true;
}

} // namespace keyspell

#include "result_lists.h"

#include "file_paths.h"

#include "accessibility.h"
#include "application.h"
#include "cut_short_writes.h"
#include "error_text.h"
#include "file_replace.h"
#include "folding_panel.h"
#include "hints_box.h"
#include "inout_error.h"
#include "keyspell_pieces.h"
#include "phone_style.h"
#include "possible_list_delegate.h"
#include "possible_list_view.h"
#include "visible_text.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QThread>

namespace keyspell {

namespace {

// Where the right half begins in the window, and the lists' left edge in it.
constexpr int PanelLeft = 172;
constexpr int ListLeft = 178 - PanelLeft;

QLabel *makeListLabel(QWidget *parent, const char *name, int top, const QString &caption, const QString &hint)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(ListLeft, top, 154, 15);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setColors(label, PhoneColors::Lime);
    label->setContextMenuPolicy(Qt::CustomContextMenu);
    setHint(label, hint);
    return label;
}

void setSilverBackground(QWidget *widget)
{
    QPalette p = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, PhoneColors::Silver);
        p.setColor(group, QPalette::Text, Qt::black);
    }
    widget->setPalette(p);
}

// The selected list. Its items drag out as plain text, into an editor or a
// browser, and are only ever copied: a drop elsewhere never takes them away.
class SelectedListWidget : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    QStringList mimeTypes() const override { return {QStringLiteral("text/plain")}; }
    QMimeData *mimeData(const QList<QListWidgetItem *> &items) const override
    {
        QStringList texts;
        for (const QListWidgetItem *item : items)
            texts << item->text();
        auto *copied = new QMimeData;
        copied->setText(texts.join(QLatin1Char('\n')));
        return copied;
    }
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }
    void focusInEvent(QFocusEvent *event) override
    {
        QListWidget::focusInEvent(event);
        // Going into the list reads its current item, the first when it has
        // none yet. Made current only now: a screen reader takes a new current
        // item for a move of the focus.
        if (!currentItem() && count() > 0)
            setCurrentItem(item(0), QItemSelectionModel::NoUpdate);
        tellCurrentItem(this);
    }
};

} // namespace

ResultLists::ResultLists(QWidget *window, const std::string &dictionaryPath, const QString &saveFolder)
    : QObject(window), saveFolder_(saveFolder)
{
    dictionary_.setPath(dictionaryPath);
    // The lists sit in the right half, which only shows while the lists are open.
    panel_ = new FoldingPanel(window);
    panel_->setObjectName(QStringLiteral("listsPanel"));
    panel_->setGeometry(PanelLeft, 0, window->width() - PanelLeft, window->height());
    possibleLabel_ = makeListLabel(panel_, "possibleLabel", 8, tr("Possible Keyspells"),
                                   tr("Drag good keyspells into the list below."));
    selectedLabel_ = makeListLabel(panel_, "selectedLabel", 284, tr("Selected Keyspells"),
                                   tr("Drag good keyspells from the list above"));
    createPossibleList();
    createSelectedList();
    QWidget::setTabOrder(grid_, selected_);
}

void ResultLists::createPossibleList()
{
    model_ = new PossibleListModel(this);
    model_->showState(ListState::Ready, stateText(ListState::Ready));
    grid_ = new PossibleListView(panel_);
    grid_->setObjectName(QStringLiteral("possibleList"));
    grid_->setGeometry(ListLeft, 28, 154, 247);
    grid_->setItemDelegate(new PossibleListDelegate(QSize(144, 20), grid_));
    grid_->setModel(model_);
    grid_->setRow(0);
    setSilverBackground(grid_);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    grid_->setAccessibleName(tr("Possible keyspells"));
    setHint(grid_, tr("Drag good keyspells into the list below."));
    // A screen reader's user is told the keys instead.
    grid_->setAccessibleDescription(
        tr("Up and Down choose a keyspell, Enter or Space selects it, Tab goes to the selected keyspells."));
    // A row drags once the mouse has moved 5 pixels from the press.
    QApplication::setStartDragDistance(5);
    connect(grid_, &PossibleListView::rowDoubleClicked, this,
            [this] { runGuarded([this] { addCurrentToSelected(); }); });
    grid_->installEventFilter(this);
}

void ResultLists::createSelectedList()
{
    selected_ = new SelectedListWidget(panel_);
    selected_->setObjectName(QStringLiteral("selectedList"));
    selected_->setGeometry(ListLeft, 302, 154, 113);
    selected_->setSelectionMode(QAbstractItemView::SingleSelection);
    selected_->setSortingEnabled(false);
    selected_->setUniformItemSizes(true);
    selected_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    selected_->setLineWidth(2);
    selected_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    selected_->setAcceptDrops(true);
    selected_->viewport()->setAcceptDrops(true);
    selected_->setDragEnabled(true);
    selected_->setDragDropMode(QAbstractItemView::DragDrop);
    selected_->setDefaultDropAction(Qt::CopyAction);
    setSilverBackground(selected_);
    selected_->setContextMenuPolicy(Qt::CustomContextMenu);
    selected_->setAccessibleName(tr("Selected keyspells"));
    setHint(selected_, tr("Drag good keyspells from the list above"));
    selected_->setAccessibleDescription(
        tr("Delete removes a keyspell, F2 saves the list, Shift+Tab goes back to the possible keyspells."));
    selected_->installEventFilter(this);
    selected_->viewport()->installEventFilter(this);
}

// ---- Making keyspells ----

void ResultLists::setKeypad(KeypadKind keypad, const std::string &dictionaryPath)
{
    maker_.setKeypad(keypad);
    dictionary_.setPath(dictionaryPath);
}

bool ResultLists::hasAllRealWords(const QString &number)
{
    struct CloseAtEnd {
        Dictionary &dictionary;
        ~CloseAtEnd() { dictionary.close(); }
    } closeAtEnd{dictionary_};
    dictionary_.open();
    if (dictionary_.keypad() != maker_.keypad())
        return false;
    KeyspellList found;
    maker_.make(MakeMode::AllReal, dictionary_, number.toStdString(), found);
    return found.size() > 0;
}

void ResultLists::make(MakeMode mode, const QString &number, const QString &kept)
{
    mode_ = mode;
    kept_ = kept;
    showState(ListState::Working);
    possible_.clear();
    ranked_ = nullptr;
    grid_->refresh();

    // The dictionary is open for this one action, whatever the mode, however it ends.
    struct CloseAtEnd {
        Dictionary &dictionary;
        ~CloseAtEnd() { dictionary.close(); }
    } closeAtEnd{dictionary_};
    dictionary_.open();
    // Another keypad's words would be spelt with letters the number was not dialled with.
    if (mode != MakeMode::JustLetters && dictionary_.keypad() != maker_.keypad())
        throw ShownError(maker_.keypad() == KeypadKind::Modern ? tr("Not a dictionary for the modern keypad")
                                                               : tr("Not a dictionary for the classic keypad"));
    // Without usable levels the lists keep the order by length; the menu item says why.
    levels_.clear();
    if (rankCommon_ && mode != MakeMode::JustLetters) {
        try {
            levels_.load(dictionary_.path());
        } catch (const InOutError &) {
            levels_.clear();
        }
    }
    maker_.rankByCommonness(&levels_);
    // The reshaped window and "Working..." are painted before the work starts.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Some real words stay ranked keys: only the rows on show are written out.
    if (mode == MakeMode::SomeReal)
        ranked_ = &maker_.makeRanked(dictionary_, number.toStdString());
    else
        maker_.make(mode, dictionary_, number.toStdString(), possible_);
    dictionary_.close();

    if (possibleCount() == 0)
        showState(ListState::None);
    else
        model_->showResults(
            possibleCount(), [this](size_t row) { return keyspellAt(row); }, kept_, mode == MakeMode::SomeReal);
    grid_->setRow(0);
    grid_->refresh();
    grid_->setFocus();
}

void ResultLists::prepareFirstMake()
{
    // Every character a row or a state shows, plain and bold, drawn once as
    // the grid draws them: the font's glyphs are then made and kept.
    const QWidget *viewport = grid_->viewport();
    QImage image(QSize(4, 4), QImage::Format_RGB32);
    image.setDevicePixelRatio(viewport->devicePixelRatioF());
    QPainter painter(&image);
    QString characters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -()+.");
    for (const ListState state : {ListState::Ready, ListState::Working, ListState::None})
        characters += stateText(state);
    QFont font = grid_->font();
    for (const bool bold : {false, true}) {
        font.setBold(bold);
        painter.setFont(font);
        painter.drawText(QPoint(0, 2), characters);
    }
    painter.end();
    // Room for the results of a ten-digit number of common letters (2222222222 has 59,997).
    maker_.reserve(1 << 16);
}

QString ResultLists::commonRankProblem() const
{
    // Said in words, short enough for the hints box: the file's path is no help there.
    try {
        WordLevels levels;
        if (levels.load(dictionary_.path()))
            return {};
        return tr("the dictionary has no word counts");
    } catch (const InOutError &e) {
        switch (e.error().code) {
        case ErrorCode::LevelsOfAnotherDictionary: return tr("the word counts are those of another dictionary");
        case ErrorCode::DamagedLevels:
        case ErrorCode::NotALevelsFile: return tr("the dictionary's word counts are damaged");
        default: return tr("the dictionary's word counts cannot be read");
        }
    }
}

size_t ResultLists::possibleCount() const { return ranked_ ? ranked_->size() : possible_.size(); }

QString ResultLists::possibleAt(size_t row) const { return kept_ + keyspellAt(row); }

QString ResultLists::keyspellAt(size_t row) const
{
    if (ranked_)
        return QString::fromStdString(ranked_->at(row));
    const std::string_view text = possible_.at(row);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// ---- The possible list ----

void ResultLists::showState(ListState state)
{
    model_->showState(state, stateText(state));
    grid_->setRow(0);
}

// What the grid shows in place of keyspells, or "" when it shows keyspells.
QString ResultLists::stateText(ListState state)
{
    switch (state) {
    case ListState::Ready: return tr("Ready");
    case ListState::Working: return tr("Working...");
    case ListState::None: return tr("*None!*");
    case ListState::Results: break;
    }
    return {};
}

void ResultLists::addCurrentToSelected()
{
    const QString item = model_->keyspellRow(grid_->row());
    if (item.isEmpty())
        return;
    for (const QString &existing : selectedItems())
        if (existing.compare(item, Qt::CaseInsensitive) == 0) {
            emit keyspellPicked(item, true);
            return;
        }
    auto *entry = new QListWidgetItem(item, selected_);
    entry->setSizeHint(QSize(0, 15));
    selectedModified_ = true;
    emit keyspellPicked(item, false);
}

QStringList ResultLists::selectedItems() const
{
    QStringList items;
    for (int i = 0; i < selected_->count(); ++i)
        items << selected_->item(i)->text();
    return items;
}

void ResultLists::emptySelected() { selected_->clear(); }

QString ResultLists::currentKeyspell() const
{
    if (selected_->hasFocus())
        return selected_->currentItem() ? selected_->currentItem()->text() : QString();
    return model_->keyspellRow(grid_->row());
}

void ResultLists::removeCurrentSelected()
{
    if (QListWidgetItem *item = selected_->currentItem()) {
        const QString text = item->text();
        delete item;
        selectedModified_ = true;
        emit keyspellRemoved(text);
    }
}

// ---- Dragging a row into the selected list ----

QMimeData *ResultLists::rowMimeData(int row) const { return model_->mimeData({model_->index(row, 0)}); }

bool ResultLists::acceptsDrop(QObject *source) const { return source == grid_ && state() == ListState::Results; }

bool ResultLists::selectedListDragEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (acceptsDrop(drag->source())) {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (acceptsDrop(drop->source())) {
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            // The press that started the drag made its row the current one.
            runGuarded([this] { addCurrentToSelected(); });
        }
        return true;
    }
    default: return false;
    }
}

bool ResultLists::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == selected_->viewport())
        return selectedListDragEvent(event);
    if (event->type() == QEvent::KeyPress && (watched == grid_ || watched == selected_)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // F2 is "Save list" of the list's menu; when that item is disabled the key is used up.
        if (key == Qt::Key_F2)
            return true;
        // Enter and Space select the keyspell, as a double click does.
        if (watched == grid_ && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
            if (listsOpen_)
                runGuarded([this] { addCurrentToSelected(); });
            return true;
        }
    }
    return false;
}

// ---- Saving ----

QString ResultLists::askSaveName(const QString &title, const QString &number, const QString &suffix)
{
    SaveFileRequest request;
    request.title = title;
    request.fileName = number + suffix;
    request.initialDirectory = saveFolder_;
    request.defaultSuffix = QStringLiteral("TXT");
    request.filter = tr("Text files (*.TXT *.txt)");
    return Application::instance()->dialogs().askSaveFileName(grid_->window(), request);
}

void ResultLists::writeList(const QStringList &lines, const QString &path)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toLocal8Bit() + "\r\n";
    // The chosen file is replaced only once the whole list is on the disk.
    bool restored = false;
    try {
        restored = recoverInterruptedWrite(pathBytes(path));
        replaceFile(pathBytes(path), bytes.constData(), static_cast<size_t>(bytes.size()));
    } catch (const InOutError &e) {
        throw ShownError(tr("Cannot write %1: %2").arg(visibleText(path), errorText(e.error())));
    }
    if (restored)
        tellCutShortWriteUndone(grid_->window(), path);
}

void ResultLists::savePossible(const QString &number)
{
    const QString path = askSaveName(tr("Save possible keyspells"), number, QStringLiteral(".possible.TXT"));
    if (path.isEmpty())
        return;
    QStringList lines;
    lines.reserve(static_cast<int>(possibleCount()));
    for (size_t i = 0; i < possibleCount(); ++i)
        lines << possibleAt(i);
    writeList(lines, path);
}

void ResultLists::saveSelected(const QString &number)
{
    if (!listsOpen_ || selected_->count() == 0)
        return;
    const QString path = askSaveName(tr("Save selected keyspells"), number, QStringLiteral(".selected.TXT"));
    if (path.isEmpty())
        return;
    writeList(selectedItems(), path);
    selectedModified_ = false;
}

void ResultLists::clearSelected()
{
    selected_->clear();
    selectedModified_ = false;
}

bool ResultLists::confirmSaveSelected(const QString &number)
{
    if (selected_->count() == 0 || !selectedModified_)
        return true;
    Application *app = Application::instance();
    switch (app->dialogs().askYesNoCancel(grid_->window(), app->title(), tr("Save selected keyspells first?"))) {
    case Answer::Cancel: return false;
    case Answer::Yes: {
        const QString path = askSaveName(tr("Save selected keyspells"), number, QStringLiteral(".keyspells.TXT"));
        if (!path.isEmpty()) {
            // A failed write ends here with the error box; the close or exit is abandoned.
            writeList(selectedItems(), path);
            selectedModified_ = false;
        }
        QThread::msleep(100);
        return true;
    }
    case Answer::No: selected_->clear(); return true;
    }
    return true;
}

} // namespace keyspell

#include "help_system.h"

#include "application.h"
#include "file_paths.h"
#include "help_document.h"
#include "spoken_notice.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace keyspell {

QRect helpWindowPlace(const QRect &beside, QSize wanted, const QRect &area, const QMargins &frame)
{
    const QRect inner = area.marginsRemoved(frame);
    const QSize size = wanted.boundedTo(inner.size());
    const int gap = frame.left() + frame.right();
    int x;
    if (beside.right() + 1 + gap + size.width() <= inner.right() + 1)
        x = beside.right() + 1 + gap;
    else if (beside.left() - gap - size.width() >= inner.left())
        x = beside.left() - gap - size.width();
    else // no room on either side: the side with more room, as far from the window as fits
        x = inner.right() - beside.right() > beside.left() - inner.left() ? inner.right() + 1 - size.width()
                                                                          : inner.left();
    const int y = std::clamp(beside.isValid() ? beside.top() : inner.top() + (inner.height() - size.height()) / 2,
                             inner.top(), inner.bottom() + 1 - size.height());
    if (!beside.isValid())
        x = inner.left() + (inner.width() - size.width()) / 2;
    return {QPoint(x, y), size};
}

QtHelpSystem::~QtHelpSystem()
{
    delete viewer_;
    delete popup_;
}

bool QtHelpSystem::load()
{
    // Read afresh each time, so that a help file put in place later is found.
    QString error;
    if (!file_.load(path_, &error)) {
        Application::instance()->showErrorMessage(error);
        return false;
    }
    // The first malformed line is named; the rest of the help still shows.
    if (!file_.problems().isEmpty())
        Application::instance()->showErrorMessage(file_.problems().first());
    return true;
}

bool QtHelpSystem::showContents()
{
    if (!load())
        return false;
    // Help asked for from a modal dialog must be usable over it: a viewer of
    // its own, modal too, that Esc closes without touching the dialog.
    QWidget *modal = QApplication::activeModalWidget();
    QWidget *askedFrom = QApplication::activeWindow();
    if (viewer_ && viewer_->parentWidget() != modal)
        delete viewer_;
    if (!viewer_) {
        viewer_ = new QWidget(modal, Qt::Window);
        viewer_->setObjectName(QStringLiteral("HelpViewer"));
        viewer_->setAttribute(Qt::WA_QuitOnClose, false); // the program ends with the phone
        if (modal)
            viewer_->setWindowModality(Qt::ApplicationModal);
        auto *layout = new QVBoxLayout(viewer_);
        layout->setContentsMargins(0, 0, 0, 0);
        viewerText_ = new HelpBrowser(viewer_);
        viewerText_->setObjectName(QStringLiteral("helpText"));
        layout->addWidget(viewerText_);
        // Screen readers read the lines the arrow keys reach; a heading that
        // H reaches is told.
        // H reaches is told (by a notice made then: one made with the window is read out
        // as an empty notification when the window opens).
        QObject::connect(viewerText_, &HelpBrowser::headingReached, viewer_,
                         [viewer = viewer_.data()](const QString &heading) {
                             auto *notice = viewer->findChild<SpokenNotice *>();
                             if (!notice)
                                 notice = new SpokenNotice(viewer);
                             notice->tell(heading);
                         });
        QObject::connect(viewerText_, &HelpBrowser::topicRequested, viewerText_, [this](int context) {
            if (file_.hasTopic(context))
                showTopicInViewer(context);
        });
        viewer_->setWindowTitle(QCoreApplication::translate("keyspell::QtHelpSystem", "Keyspell/32 Help"));
        // Closes as other viewer windows do.
        auto *close = new QAction(viewer_);
        QList<QKeySequence> keys{QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)};
        for (const QKeySequence &key : QKeySequence::keyBindings(QKeySequence::Close))
            if (!keys.contains(key))
                keys << key;
        close->setShortcuts(keys);
        QObject::connect(close, &QAction::triggered, viewer_, &QWidget::close);
        viewer_->addAction(close);
    }
    showTopicInViewer(0);
    if (!viewer_->isVisible()) {
        // Beside the phone, never over its lists, and wholly on the screen.
        const QWidget *phone = askedFrom && askedFrom != viewer_ ? askedFrom : nullptr;
        const QRect phoneFrame = phone ? phone->frameGeometry() : QRect();
        const QScreen *screen = phone ? phone->screen() : QGuiApplication::primaryScreen();
        if (screen)
            viewer_->setGeometry(
                helpWindowPlace(phoneFrame, QSize(560, 620), screen->availableGeometry(), QMargins(4, 28, 4, 4)));
    }
    viewer_->show();
    viewer_->raise();
    viewer_->activateWindow();
    return true;
}

void QtHelpSystem::showTopicInViewer(int context)
{
    // The contents carry their own heading; other topics get their title as one.
    const HelpTopic topic = file_.topic(context);
    viewerText_->setAccessibleName(topic.title); // what a screen reader calls the text
    viewerText_->showTopic(context == 0 ? QString() : topic.title, topic.markdown);
}

bool QtHelpSystem::showPopup(int context, QWidget *owner)
{
    if (!load())
        return false;
    if (!file_.hasTopic(context)) {
        Application::instance()->showErrorMessage(
            QCoreApplication::translate("keyspell::QtHelpSystem", "The help file %1 has no topic for context %2")
                .arg(displayPath(path_))
                .arg(context));
        return false;
    }
    delete popup_;
    // A small yellowish note that closes at the next click or key, as popup help does.
    auto *frame = new QFrame(owner, Qt::Popup);
    frame->setObjectName(QStringLiteral("HelpPopup"));
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setFrameShape(QFrame::Box);
    frame->setStyleSheet(
        QStringLiteral("QFrame#HelpPopup { background: #ffffe1; border: 1px solid black; }"
                       "QTextBrowser { background: #ffffe1; border: none; color: black; }"));
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(6, 6, 6, 6);
    auto *text = new HelpBrowser(frame);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const HelpTopic topic = file_.topic(context);
    fillHelpDocument(text->document(), QString(), QStringLiteral("**%1**\n\n%2").arg(topic.title, topic.markdown));
    text->document()->setTextWidth(300);
    const QSize textSize = text->document()->size().toSize();
    text->setFixedSize(300, textSize.height() + 4);
    layout->addWidget(text);
    frame->adjustSize();

    QPoint at = QCursor::pos() + QPoint(8, 8);
    if (const QScreen *screen = QGuiApplication::screenAt(QCursor::pos())) {
        const QRect area = screen->availableGeometry();
        at.setX(std::min(at.x(), area.right() - frame->width()));
        at.setY(std::min(at.y(), area.bottom() - frame->height()));
    }
    frame->move(at);
    frame->show();
    popup_ = frame;
    // The note takes no focus: screen readers are told its text.
    (new SpokenNotice(frame))->tell(text->document()->toPlainText().simplified());
    return true;
}

QWidget *QtHelpSystem::viewer() const { return viewer_; }
QWidget *QtHelpSystem::popup() const { return popup_; }

} // namespace keyspell

#include "accessibility.h"

#include "button_accessible.h"
#include "folding_panel.h"
#include "speed_button.h"
#include "spoken_notice.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QTimer>

namespace keyspell {

namespace {

AccessibleEventObserver observer = nullptr;

// Folded, the panel is not showing and its controls are not there to find.
class FoldingPanelAccessible : public QAccessibleWidget {
public:
    explicit FoldingPanelAccessible(FoldingPanel *panel) : QAccessibleWidget(panel, QAccessible::Pane) {}

    int childCount() const override { return panel()->isFolded() ? 0 : QAccessibleWidget::childCount(); }
    QAccessibleInterface *child(int index) const override
    {
        return panel()->isFolded() ? nullptr : QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return panel()->isFolded() ? -1 : QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        return panel()->isFolded() ? nullptr : QAccessibleWidget::childAt(x, y);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (panel()->isFolded()) {
            state.invisible = true;
            state.offscreen = true;
        }
        return state;
    }

private:
    FoldingPanel *panel() const { return static_cast<FoldingPanel *>(widget()); }
};

// Read as a notification whose name is its latest text.
class SpokenNoticeAccessible : public QAccessibleWidget {
public:
    explicit SpokenNoticeAccessible(SpokenNotice *notice) : QAccessibleWidget(notice, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<SpokenNotice *>(widget())->text() : QString();
    }
};

QAccessibleInterface *keyspellInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("keyspell::SpokenNotice"))
        return new SpokenNoticeAccessible(static_cast<SpokenNotice *>(object));
    if (className == QLatin1String("keyspell::SpeedButton"))
        return new ButtonAccessible(static_cast<SpeedButton *>(object));
    if (className == QLatin1String("keyspell::FoldingPanel"))
        return new FoldingPanelAccessible(static_cast<FoldingPanel *>(object));
    // A plain widget that is a window (the phone, the help viewer) is read as
    // a window with its title, not as a filler.
    if (className == QLatin1String("QWidget") && object->isWidgetType() && static_cast<QWidget *>(object)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(keyspellInterface);
        return true;
    }();
    (void)installed;
}

bool screenReadersListen() { return QAccessible::isActive() || observer; }

void tellScreenReaders(QAccessibleEvent *event)
{
    if (observer && event->accessibleInterface())
        observer(event);
    QAccessible::updateAccessibility(event);
}

void tellCurrentItem(QAbstractItemView *view)
{
    if (!screenReadersListen())
        return;
    // After the list's own focus event, which screen readers would otherwise read last.
    QTimer::singleShot(0, view, [view] {
        const QModelIndex current = view->currentIndex();
        if (!current.isValid() || !view->hasFocus())
            return;
        // A one-column list's items are its rows.
        QAccessibleEvent focused(view, QAccessible::Focus);
        focused.setChild(current.row());
        tellScreenReaders(&focused);
    });
}

void setAccessibleEventObserver(AccessibleEventObserver newObserver) { observer = newObserver; }

} // namespace keyspell

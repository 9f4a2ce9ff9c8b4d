#pragma once
// What a screen reader's user hears of the actions a sighted user sees: where
// they are when the phone starts or folds its lists, the tones switched,
// keyspells picked and removed, options switched, the number on demand.
// Everything is said through the keypad's notice, wherever the focus is.

#include <QObject>

class QAction;
class QMenu;

namespace keyspell {

class Keypad;
class ResultLists;
class SpokenNotice;

class SpokenFeedback : public QObject {
    Q_OBJECT
public:
    // Says what happens in `window`; its menus are followed from then on.
    SpokenFeedback(QWidget *window, Keypad &keypad, ResultLists &lists);

    // The number and what the user can do with it, while the lists are folded.
    void tellWhereTheUserIs();
    // The number as it is, digit by digit.
    void tellNumber();
    // The state of a checkable menu item, once it is switched.
    void tellSwitched(const QAction *action);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followMenu(QMenu *menu);
    void tell(const QString &text);

    QWidget *window_;
    Keypad &keypad_;
    ResultLists &lists_;
};

// A menu item's text as it is read: without its & marks.
QString spokenActionText(const QAction *action);

} // namespace keyspell

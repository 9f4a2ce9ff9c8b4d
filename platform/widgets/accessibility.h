#pragma once
// The program's own accessible interfaces, for the controls Qt knows nothing
// about or tells too little of: the speed buttons, the folding panel and the
// spoken notice (the help viewer installs its text's own).

class QAbstractItemView;
class QAccessibleEvent;

namespace keyspell {

// Makes screen readers use them; once is enough, more is harmless.
void installAccessibleInterfaces();

// Whether anyone listens to the program's own events: a screen reader, or an observer.
bool screenReadersListen();
// Sends one of the program's own events to screen readers and to the observer.
void tellScreenReaders(QAccessibleEvent *event);
// Follows those events also where no screen reader can listen (the tests'
// offscreen platform); nullptr stops it.
// Tells screen readers which item of a list view is current, as its focused
// item (Qt tells only of moves, not of the focus coming back to the list).
void tellCurrentItem(QAbstractItemView *view);
using AccessibleEventObserver = void (*)(QAccessibleEvent *event);
void setAccessibleEventObserver(AccessibleEventObserver observer);

} // namespace keyspell

#pragma once
// The program's own accessible interfaces, for the controls Qt knows nothing
// about or tells too little of: the speed buttons, the folding panel and the
// spoken notice (the help viewer installs its text's own).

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
using AccessibleEventObserver = void (*)(QAccessibleEvent *event);
void setAccessibleEventObserver(AccessibleEventObserver observer);

} // namespace keyspell

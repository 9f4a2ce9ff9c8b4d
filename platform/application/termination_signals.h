#pragma once
// SIGTERM, SIGHUP and SIGINT (a desktop's logout, a closed terminal, Ctrl+C)
// turned into a Qt signal, so that the program ends as a session's end ends it
// instead of dying where it stands.

#include <QObject>

class QSocketNotifier;

namespace keyspell {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // One at a time: the handlers are the process's.
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // The signal that asked the program to end, or 0.
    int received() const { return received_; }
    // Ends the process as the signal would have, once the program is done:
    // the caller sees it end by that signal. Does nothing when none came.
    void endAsReceived() const;

signals:
    void terminationRequested(int signal);

private:
    void readSignal();

    QSocketNotifier *notifier_ = nullptr;
    int received_ = 0;
};

} // namespace keyspell

#include "termination_signals.h"

#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace keyspell {

namespace {

int signalSocket[2] = {-1, -1};
constexpr int Handled[] = {SIGTERM, SIGHUP, SIGINT};

// Only what is safe in a signal handler: the number goes down the socket, and
// the handler is undone, so a second Ctrl+C ends a program that hangs.
void onSignal(int number)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    (void)!::write(signalSocket[0], &byte, 1);
    std::signal(number, SIG_DFL);
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSocket) != 0)
        return; // without it the signals keep their default: the program ends as before
    notifier_ = new QSocketNotifier(signalSocket[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : Handled)
        ::sigaction(number, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    for (const int number : Handled)
        if (number != received_)
            std::signal(number, SIG_DFL);
    delete notifier_;
    for (int &fd : signalSocket) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void TerminationSignals::readSignal()
{
    unsigned char byte = 0;
    while (::read(signalSocket[1], &byte, 1) == 1) {
        if (received_ == 0) {
            received_ = byte;
            emit terminationRequested(byte);
        }
    }
}

void TerminationSignals::endAsReceived() const
{
    if (received_ == 0)
        return;
    std::signal(received_, SIG_DFL);
    ::raise(received_);
}

} // namespace keyspell

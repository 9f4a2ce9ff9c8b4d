// The phone's start to its first paint: the phone program as it is, ended
// the moment its window has been painted for the first time. Built beside
// the phone, so that it finds the same files (scripts/bench-phone.sh).

#include "phone_main.h"
#include "phone_window.h"

#include <cstdlib>

int main(int argc, char **argv)
{
    return keyspell::runPhone(argc, argv, [](keyspell::PhoneWindow &phone) {
        QObject::connect(&phone, &keyspell::PhoneWindow::firstPainted, [] { std::_Exit(0); });
    });
}

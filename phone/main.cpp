// Keyspell/32: the phone.

#include "phone_main.h"

int main(int argc, char **argv) { return keyspell::runPhone(argc, argv); }

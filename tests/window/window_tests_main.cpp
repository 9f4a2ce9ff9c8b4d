// The window tests' program: `window_tests CLASS [Qt Test's arguments]` runs
// the test class CLASS (phone_fixture.h).

#include "phone_fixture.h"

int main(int argc, char **argv) { return keyspell::testing::runWindowTest(argc, argv); }

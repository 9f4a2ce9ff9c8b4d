#pragma once
// The settings file: where the phone stood, whether tones were on and which
// keypad it has. It is the user's file: only these values change, every other
// byte stays as it was.

#include "keyletters.h"

#include <QString>
#include <optional>

namespace keyspell {

struct PhoneSettings {
    std::optional<int> left; // where the window stood, when the file says
    std::optional<int> top;
    bool tonesOn = false;
    // [Settings] Keypad=Classic or Modern (any case); Classic when missing or unknown.
    KeypadKind keypad = KeypadKind::Classic;
    // Keypad is written only when the user changed it, so a file that never
    // named it does not gain it.
    bool keypadChanged = false;
    // [Settings] KeepAreaCode=1 or 0, written only when the user switched it.
    bool keepAreaCode = false;
    bool keepAreaCodeChanged = false;

    // Reads the file; one that is missing or cannot be read gives the defaults.
    static PhoneSettings read(const QString &path);
    // Writes the values into the file, which is replaced whole or not at all.
    // Throws InOutError, "Unable to write to PATH: why" (or "Unable to read"
    // when the old file cannot be read, which is then left as it is).
    void write(const QString &path) const;
};

} // namespace keyspell

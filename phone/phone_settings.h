#pragma once
// The settings file: where the phone stood, whether tones were on and which
// keypad it has. It is the user's file: only these values change, every other
// byte stays as it was.

#include "keyletters.h"

#include <QString>
#include <optional>
#include <string>

namespace keyspell {

struct PhoneSettings {
    std::optional<int> left; // where the window stood, when the file says
    std::optional<int> top;
    bool tonesOn = false;
    // [Settings] Keypad=Classic or Modern (any case); Classic when missing or unknown.
    KeypadKind keypad = KeypadKind::Classic;
    // [Settings] KeepAreaCode=1 or 0.
    bool keepAreaCode = false;
    // [Settings] Rank=Common or Length (any case): whether the lists put the
    // best-known words first; Length when missing or unknown.
    bool rankCommon = false;
    // [Settings] Language=en, de, fr or es: the dictionary's language as the
    // file names it ("" when it does not); the phone falls back from one it
    // has no dictionary for.
    std::string language;

    // Whether read() found the file's last write cut short and put its
    // earlier contents back first (recoverInterruptedWrite).
    bool restoredCutShortWrite = false;

    // Reads the file; one that is missing or cannot be read gives the defaults.
    static PhoneSettings read(const std::string &path);
    // Writes the values into the file, which is replaced whole or not at all:
    // the place and the tones always, Keypad, KeepAreaCode, Rank and Language
    // only where they differ from `atStart` (what the phone took from the file
    // when it started), so a file that never named one does not gain it.
    // Throws ShownError, "Unable to write to PATH: why" (or "Unable to read"
    // when the old file cannot be read, which is then left as it is).
    // An empty path is nowhere to write: said so, with nothing written.
    void write(const std::string &path, const PhoneSettings &atStart) const;
};

} // namespace keyspell

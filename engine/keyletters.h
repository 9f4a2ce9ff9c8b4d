#pragma once
// The keypad's letters. Two keypads are known:
//   classic  digits 2 to 9 carry three letters each; there is no Q and no Z;
//   modern   the ITU E.161 keypad: 7 carries PQRS and 9 carries WXYZ, the
//            other keys three letters as on the classic one.
// On both, 0 and 1 carry no letters.

namespace keyspell {

enum class KeypadKind { Classic, Modern };

inline constexpr char KeyLetters[] = "ABCDEFGHIJKLMNOPRSTUVWXY";
inline constexpr char ModernKeyLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Where each key's letters start in its keypad's letters, for digits 2..9, and
// where the next key's start (index 8).
inline constexpr int ClassicKeyStarts[9] = {0, 3, 6, 9, 12, 15, 18, 21, 24};
inline constexpr int ModernKeyStarts[9] = {0, 3, 6, 9, 12, 15, 19, 22, 26};

constexpr const char *keypadLetters(KeypadKind keypad)
{
    return keypad == KeypadKind::Modern ? ModernKeyLetters : KeyLetters;
}

constexpr const int *keyStarts(KeypadKind keypad)
{
    return keypad == KeypadKind::Modern ? ModernKeyStarts : ClassicKeyStarts;
}

// How many letters the key of digit d (2..9) carries: 3, or 4 on the modern 7 and 9.
constexpr int lettersOnKey(int digit, KeypadKind keypad = KeypadKind::Classic)
{
    return keyStarts(keypad)[digit - 1] - keyStarts(keypad)[digit - 2];
}

// The most letters any key of the keypad carries: the base of its choice indexes.
constexpr int choiceBase(KeypadKind keypad) { return keypad == KeypadKind::Modern ? 4 : 3; }

// Letter for digit d (2..9) and choice c (0..lettersOnKey(d) - 1).
constexpr char keyLetter(int digit, int choice, KeypadKind keypad = KeypadKind::Classic)
{
    return keypadLetters(keypad)[keyStarts(keypad)[digit - 2] + choice];
}

// Where a letter (either case) lies on the keypad: its key's digit and its
// place on that key, 0 for the first; both -1 for a letter the keypad lacks
// and for non-letters.
struct LetterPlace {
    int digit;
    int choice;
};
constexpr LetterPlace placeOfLetter(char ch, KeypadKind keypad = KeypadKind::Classic)
{
    if (ch >= 'a' && ch <= 'z')
        ch = static_cast<char>(ch - 'a' + 'A');
    const char *letters = keypadLetters(keypad);
    const int *starts = keyStarts(keypad);
    for (int digit = 2; digit <= 9; ++digit)
        for (int i = starts[digit - 2]; i < starts[digit - 1]; ++i)
            if (letters[i] == ch)
                return {digit, i - starts[digit - 2]};
    return {-1, -1};
}

// The position of a letter on its key, or -1 (see placeOfLetter).
constexpr int choiceOfLetter(char ch, KeypadKind keypad = KeypadKind::Classic)
{
    return placeOfLetter(ch, keypad).choice;
}

// Digit whose key carries the letter (either case), or -1 for non-letters and,
// on the classic keypad, for Q and Z.
constexpr int digitOfLetter(char ch, KeypadKind keypad = KeypadKind::Classic)
{
    return placeOfLetter(ch, keypad).digit;
}

} // namespace keyspell

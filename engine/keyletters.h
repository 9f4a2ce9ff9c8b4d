#pragma once
// The keypad's letters: digits 2 to 9 carry three letters each, in this order.
// There is no Q and no Z; 0 and 1 carry no letters.

namespace keyspell {

inline constexpr char KeyLetters[] = "ABCDEFGHIJKLMNOPRSTUVWXY";

// Letter for digit d (2..9) and choice c (0..2).
constexpr char keyLetter(int digit, int choice) { return KeyLetters[(digit - 2) * 3 + choice]; }

// Digit whose key carries the letter (either case), or -1 for Q, Z and non-letters.
constexpr int digitOfLetter(char ch)
{
    if (ch >= 'a' && ch <= 'z')
        ch = static_cast<char>(ch - 'a' + 'A');
    for (int i = 0; i < 24; ++i)
        if (KeyLetters[i] == ch)
            return 2 + i / 3;
    return -1;
}

} // namespace keyspell

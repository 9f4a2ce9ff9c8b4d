#pragma once
// An error as a code and its values, not a sentence: the engine and the
// number reader say what went wrong, and each program describes it in its
// user's language (the phone through Qt's translations, the command-line
// programs through gettext), so no message is ever translated back.

#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace keyspell {

// What a file is, for an error about one that is not a regular file.
enum class FileKind { RegularFile, Folder, Device, Fifo, Socket, Symlink, Other, Nothing };

FileKind fileKindOf(unsigned mode);

enum class ErrorCode {
    None, // no error (yet)
    // Files; `path`, when set, names the file before the description.
    FileNotFound,     // the dictionary's own words for ENOENT
    FileAccessDenied, // EACCES and EPERM
    SystemError,      // `systemError` in the C library's own words (strerror)
    NotADictionary,
    ReadBeyondEnd, // a dictionary cut short while read
    FileEndedEarly,
    NotALevelsFile,
    LevelsOfAnotherDictionary,
    DamagedLevels,        // values no dictionary builder writes
    DamagedDictionary,    // path: the dictionary; values: the record, the section
    NoTemporaryFile,      // none could be made beside a replaced file
    NotARegularFile,      // `kind`
    SpecialFile,          // not a regular file, whatever it is
    SymlinkToNotRegular,  // `kind`: what the symlink leads to
    SymlinkOfAnotherUser, // in a shared, sticky folder
    DanglingSymlink,
    TooLarge,          // values: the limit in bytes
    CannotMakeFolder,  // path: the folder; `kind` found there, or `systemError`
    LineNotText,       // values: the line holding a NUL byte
    NoGradedWordLists, // a levels folder without english-*.N or american-*.N
    NoCountedWords,    // word counts with no word of letters A to Z
    NotATextFile,
    // Numbers as people write them.
    NoDigits,
    TooManyDigits, // values: the digits, the most allowed
    PlusNotFirst,
    NotOnClassicKeypad,  // values: the character (Q or Z)
    NotAKeypadCharacter, // values: the character
    NotAsciiCharacter,   // where only ASCII is read
    ControlCharacter,
    NotUtf8,             // bytes that are not UTF-8
    LabelBeforeNumber,   // values: the word written apart before the number
    TextTooLong,         // values: the text's bytes, the most a number is written in
    DigitsRunOnTooLong,  // values: the most digits a number has
    NoNumberInFirstPart, // values: the megabytes read
    NoNumberInText,
    LettersOnlyTooLong,
    UnknownCallingCode,       // values: the first digits after the +
    NoDigitsAfterCountryCode, // values: the country code
    TooLongToSpell,      // values: the kept groups ("1-800", or ""), the digits left; keeping the area code would do
    TooLongToSpellKept,  // the same where keeping the area code would not do, or it is kept
    PhoneNumbersMissing, // values: why libphonenumber's module cannot be used
};

// The last code: what walks every code (the tests of each language's wording) ends here.
constexpr ErrorCode LastErrorCode = ErrorCode::PhoneNumbersMissing;

struct Error {
    Error() = default;
    explicit Error(ErrorCode errorCode, std::vector<std::string> errorValues = {})
        : code(errorCode), values(std::move(errorValues))
    {
    }

    ErrorCode code = ErrorCode::None;
    std::vector<std::string> values;
    std::string path;
    int systemError = 0;
    FileKind kind = FileKind::Other;
};

// Thrown with an Error. what() names the code only, for a debugger: the user
// is told the programs' description of error().
class KeyspellError : public std::exception {
public:
    explicit KeyspellError(Error error);
    const Error &error() const { return error_; }
    const char *what() const noexcept override { return what_.c_str(); }

private:
    Error error_;
    std::string what_;
};

} // namespace keyspell

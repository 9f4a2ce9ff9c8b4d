/*
 * Turns an Error into text in the user's language. describeError gets the text for the error's
 * code from `description` and puts the path before it, unless the text holds the path already.
 * Codes that depend on what was found at the path pass the FileKind to one of three helpers. The
 * error's own figures and characters come in through `value` by position, so their order here must
 * match the order in which the error was filled.
 */
#include "error_description.h"

#include "translated.h"

#include <cstring>

namespace keyspell {

namespace {

// For a path that itself leads to something other than a regular file. Kinds without a case of
// their own get the general wording.
const char *notRegularText(FileKind kind)
{
    switch (kind) {
    case FileKind::Folder: return _("it is a folder, not a regular file");
    case FileKind::Device: return _("it is a device, not a regular file");
    case FileKind::Fifo: return _("it is a FIFO, not a regular file");
    case FileKind::Socket: return _("it is a socket, not a regular file");
    case FileKind::Symlink: return _("it is a symlink, not a regular file");
    default: return _("it is not a regular file");
    }
}

// `kind` is here that of the thing the symlink leads to, so Symlink has no case and would get the
// general text.
const char *symlinkToText(FileKind kind)
{
    switch (kind) {
    case FileKind::Folder: return _("it is a symlink to a folder, not to a regular file");
    case FileKind::Device: return _("it is a symlink to a device, not to a regular file");
    case FileKind::Fifo: return _("it is a symlink to a FIFO, not to a regular file");
    case FileKind::Socket: return _("it is a symlink to a socket, not to a regular file");
    default: return _("it is a symlink to something that is not a regular file");
    }
}

// What stands where a folder should: "it is a regular file".
const char *inTheWayText(FileKind kind)
{
    // A folder is what was wanted here, so a regular file is in the way too, unlike in the two
    // helpers above. The result follows the colon of "cannot make the folder".
    switch (kind) {
    case FileKind::RegularFile: return _("it is a regular file");
    case FileKind::Device: return _("it is a device");
    case FileKind::Fifo: return _("it is a FIFO");
    case FileKind::Socket: return _("it is a socket");
    case FileKind::Symlink: return _("it is a symlink");
    default: return _("it is no folder");
    }
}

// A value that was not given reads as an empty string instead of running past the vector's end.
// The two TooLongToSpell codes treat an empty first value as "nothing to name" and pick the
// shorter message.
std::string value(const Error &error, size_t i) { return i < error.values.size() ? error.values[i] : std::string(); }

std::string quoted(const std::string &character) { return "'" + character + "'"; }

std::string description(const Error &e)
{
    // There is no default case, so a compiler that checks enum switches can point out a code added
    // without a text. A code with no case gets the empty string after the switch.
    switch (e.code) {
    case ErrorCode::None: return {};
    case ErrorCode::FileNotFound: return _("File not found");
    case ErrorCode::FileAccessDenied: return _("File access denied");
    // strerror may reuse its buffer on a later call; returning a std::string copies the text at
    // once.
    case ErrorCode::SystemError: return std::strerror(e.systemError);
    case ErrorCode::NotADictionary: return _("Not a Keyspell dictionary");
    case ErrorCode::ReadBeyondEnd: return _("Read beyond end of file");
    case ErrorCode::FileEndedEarly: return _("the file ended early");
    case ErrorCode::NotALevelsFile: return _("not a Keyspell levels file, or a damaged one");
    case ErrorCode::LevelsOfAnotherDictionary:
        return _("made for another dictionary (build both again with keyspell-dict build)");
    case ErrorCode::DamagedLevels:
        return _("damaged: it holds values no dictionary builder writes (build both again with keyspell-dict build)");
    case ErrorCode::DamagedDictionary:
        // Value 0 is the record and value 1 the section. The path stands inside the sentence, so
        // describeError must not add it again.
        return withValues(_("The dictionary %1 is damaged at record %2 of section %3"),
                          {e.path, value(e, 0), value(e, 1)});
    case ErrorCode::NoTemporaryFile: return _("no temporary file could be made beside it");
    case ErrorCode::NotARegularFile: return notRegularText(e.kind);
    case ErrorCode::SpecialFile: return _("not a regular file");
    case ErrorCode::SymlinkToNotRegular: return symlinkToText(e.kind);
    case ErrorCode::SymlinkOfAnotherUser: return _("it is a symlink of another user in a shared folder");
    case ErrorCode::DanglingSymlink: return _("it is a symlink that leads to no file");
    // Figures arrive as text in `values`, so no number is formatted here. The places are numbered,
    // %1 and %2, so that a translation may change their order.
    case ErrorCode::TooLarge: return withValues(_("it is larger than %1 bytes"), {value(e, 0)});
    case ErrorCode::CannotMakeFolder:
        // A nonzero systemError gives the system's own reason; otherwise `kind` tells what stands
        // in the way, as in "cannot make the folder A: it is a FIFO".
        return withValues(_("cannot make the folder %1: %2"),
                          {e.path, e.systemError ? std::strerror(e.systemError) : inTheWayText(e.kind)});
    case ErrorCode::LineNotText:
        return withValues(_("line %1 holds a NUL byte: a binary file, not a word list"), {value(e, 0)});
    case ErrorCode::NoCountedWords: return _("it counts no word of letters A to Z");
    case ErrorCode::NotATextFile: return _("not a text file");
    case ErrorCode::NoGradedWordLists: return _("it holds no graded word lists (english-*.N or american-*.N)");
    case ErrorCode::NoDigits: return _("the number has no digits");
    case ErrorCode::TooManyDigits:
        return withValues(_("the number has %1 digits; at most %2 are allowed"), {value(e, 0), value(e, 1)});
    case ErrorCode::PlusNotFirst: return _("a + comes only before the number's first digit");
    case ErrorCode::NotOnClassicKeypad:
        return withValues(_("%1 is on no key of the classic keypad (there is no Q and no Z; --keypad modern has them)"),
                          {quoted(value(e, 0))});
    case ErrorCode::NotAKeypadCharacter:
        return withValues(_("%1 is not a digit, a keypad letter or a separator"), {quoted(value(e, 0))});
    // This text and the next do not show the character, unlike NotAKeypadCharacter, which quotes
    // it.
    case ErrorCode::NotAsciiCharacter: return _("a non-ASCII character is not a digit, a keypad letter or a separator");
    case ErrorCode::ControlCharacter: return _("a control character is not a digit, a keypad letter or a separator");
    case ErrorCode::NotUtf8:
        return _(
            "the text is not UTF-8: a byte of it starts no character, or a character is cut short or written too "
            "long");
    case ErrorCode::LabelBeforeNumber:
        return withValues(_("%1 is a word written apart before the number, not part of it; letters dial only when "
                            "joined to the number, as in 555-CALL"),
                          {quoted(value(e, 0))});
    case ErrorCode::TextTooLong:
        return withValues(_("the text is %1 bytes long; a phone number is written in at most %2"),
                          {value(e, 0), value(e, 1)});
    case ErrorCode::DigitsRunOnTooLong:
        return withValues(_("its digits run on too long for a phone number, which has at most %1"), {value(e, 0)});
    case ErrorCode::NoNumberInFirstPart:
        return withValues(_("there is no number in its first %1 MB, and the rest was not read"), {value(e, 0)});
    case ErrorCode::NoNumberInText: return _("there is no number in it");
    case ErrorCode::LettersOnlyTooLong:
        return _("letters only: a number of more than ten digits starts with its digits, as 1-800-FLOWERS does");
    case ErrorCode::UnknownCallingCode:
        return withValues(_("no country has a calling code that +%1 starts with"), {value(e, 0)});
    case ErrorCode::NoDigitsAfterCountryCode:
        return withValues(_("the number has no digits after its country code %1"), {value(e, 0)});
    case ErrorCode::TooLongToSpell:
        // Value 0 names what comes off before the count, value 1 is the number of digits left.
        // With "" and "12" the text starts "the number leaves 12 digits to spell". The option's
        // name goes in as a value, which keeps it out of the text to translate.
        return value(e, 0).empty()
                   ? withValues(_("the number leaves %1 digits to spell; at most ten \u2014 try %2"),
                                {value(e, 1), "--keep-area-code"})
                   : withValues(_("after %1 the number leaves %2 digits to spell; at most ten \u2014 try %3"),
                                {value(e, 0), value(e, 1), "--keep-area-code"});
    case ErrorCode::TooLongToSpellKept:
        // The same two forms, without the hint to try --keep-area-code.
        return value(e, 0).empty() ? withValues(_("the number leaves %1 digits to spell; at most ten"), {value(e, 1)})
                                   : withValues(_("after %1 the number leaves %2 digits to spell; at most ten"),
                                                {value(e, 0), value(e, 1)});
    case ErrorCode::PhoneNumbersMissing:
        return withValues(_("cannot read numbers with a country code: %1"), {value(e, 0)});
    }
    return {};
}

} // namespace

std::string describeError(const Error &error)
{
    const std::string text = description(error);
    // The two codes named here carry the path within their text. Another error with the path A.DAT
    // gives "A.DAT: File not found"; with an empty path the text stands alone.
    return error.path.empty() || error.code == ErrorCode::CannotMakeFolder || error.code == ErrorCode::DamagedDictionary
               ? text
               : error.path + ": " + text;
}

} // namespace keyspell

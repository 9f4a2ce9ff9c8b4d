/*
 * Turns an Error into one message for the user. errorText picks a template by the error's code,
 * fills it with the error's values, kind or system error number, and puts the path in front unless
 * the sentence already holds it. The templates share the ErrorText translation context, while
 * system texts come from the C library. Values are positional: each case fixes what value(0) and
 * value(1) mean, so the code that fills an Error must keep to that order.
 */
#include "error_text.h"

#include "file_paths.h"
#include "visible_text.h"

#include <cstring>

namespace keyspell {

namespace {

// The kind is that of the path itself, so a link is reported as a link. Kinds without a case of
// their own share the general wording.
QString notRegularText(FileKind kind)
{
    switch (kind) {
    case FileKind::Folder: return ErrorText::tr("it is a folder, not a regular file");
    case FileKind::Device: return ErrorText::tr("it is a device, not a regular file");
    case FileKind::Fifo: return ErrorText::tr("it is a FIFO, not a regular file");
    case FileKind::Socket: return ErrorText::tr("it is a socket, not a regular file");
    case FileKind::Symlink: return ErrorText::tr("it is a symlink, not a regular file");
    default: return ErrorText::tr("it is not a regular file");
    }
}

// Here the kind is that of the link's target, so there is no Symlink case. Whole sentences, not
// joined parts, let a translation order its words freely.
QString symlinkToText(FileKind kind)
{
    switch (kind) {
    case FileKind::Folder: return ErrorText::tr("it is a symlink to a folder, not to a regular file");
    case FileKind::Device: return ErrorText::tr("it is a symlink to a device, not to a regular file");
    case FileKind::Fifo: return ErrorText::tr("it is a symlink to a FIFO, not to a regular file");
    case FileKind::Socket: return ErrorText::tr("it is a symlink to a socket, not to a regular file");
    default: return ErrorText::tr("it is a symlink to something that is not a regular file");
    }
}

// What stands where a folder should: "it is a regular file".
QString inTheWayText(FileKind kind)
{
    // RegularFile has a text here, unlike in the two functions above, because a plain file also
    // blocks a folder.
    switch (kind) {
    case FileKind::RegularFile: return ErrorText::tr("it is a regular file");
    case FileKind::Device: return ErrorText::tr("it is a device");
    case FileKind::Fifo: return ErrorText::tr("it is a FIFO");
    case FileKind::Socket: return ErrorText::tr("it is a socket");
    case FileKind::Symlink: return ErrorText::tr("it is a symlink");
    default: return ErrorText::tr("it is no folder");
    }
}

// The texts of the system come in the user's language from the C library.
QString systemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// A part quoted as 'this', in the quotation marks of the user's language.
QString quoted(const QString &part) { return ErrorText::tr("'%1'", "quotation marks around a quoted part").arg(part); }

} // namespace

// The switch has no default: an ErrorCode without a case leaves the text empty, and the user sees
// only the path, if there is one. Cases assign to text and go on to the common ending.
QString errorText(const Error &e)
{
    // Gives an empty string for an absent value, so a short list leaves a gap in the sentence
    // rather than reading past the end. Line feeds in a value are written out, so that it cannot
    // break the message into lines.
    const auto value = [&e](size_t i) {
        return i < e.values.size() ? visibleText(QString::fromStdString(e.values[i])) : QString();
    };
    // Keep area code, as the phone's menu names it.
    const QString keepAreaCode = ErrorText::tr("Keep area code (right-click the phone)");
    QString text;
    switch (e.code) {
    case ErrorCode::None: break;
    case ErrorCode::FileNotFound: text = ErrorText::tr("File not found"); break;
    case ErrorCode::FileAccessDenied: text = ErrorText::tr("File access denied"); break;
    case ErrorCode::SystemError: text = systemText(e.systemError); break;
    case ErrorCode::NotADictionary: text = ErrorText::tr("Not a Keyspell dictionary"); break;
    case ErrorCode::ReadBeyondEnd: text = ErrorText::tr("Read beyond end of file"); break;
    case ErrorCode::FileEndedEarly: text = ErrorText::tr("the file ended early"); break;
    case ErrorCode::NotALevelsFile: text = ErrorText::tr("not a Keyspell levels file, or a damaged one"); break;
    case ErrorCode::LevelsOfAnotherDictionary:
        text = ErrorText::tr("made for another dictionary (build both again with keyspell-dict build)");
        break;
    case ErrorCode::DamagedLevels:
        text = ErrorText::tr(
            "damaged: it holds values no dictionary builder writes (build both again with "
            "keyspell-dict build)");
        break;
    // The path stands inside this sentence, so the case returns at once; going on would put it in
    // front a second time.
    case ErrorCode::DamagedDictionary:
        return ErrorText::tr("The dictionary %1 is damaged at record %2 of section %3")
            .arg(displayPath(e.path), value(0), value(1));
    case ErrorCode::NoTemporaryFile: text = ErrorText::tr("no temporary file could be made beside it"); break;
    case ErrorCode::NotARegularFile: text = notRegularText(e.kind); break;
    case ErrorCode::SpecialFile: text = ErrorText::tr("not a regular file"); break;
    case ErrorCode::SymlinkToNotRegular: text = symlinkToText(e.kind); break;
    case ErrorCode::SymlinkOfAnotherUser:
        text = ErrorText::tr("it is a symlink of another user in a shared folder");
        break;
    case ErrorCode::DanglingSymlink: text = ErrorText::tr("it is a symlink that leads to no file"); break;
    case ErrorCode::TooLarge: text = ErrorText::tr("it is larger than %1 bytes").arg(value(0)); break;
    // A system error number wins over the kind. With 0 the reason is what stands in the folder's
    // place, as in "cannot make the folder /a/b: it is a regular file".
    case ErrorCode::CannotMakeFolder:
        text = ErrorText::tr("cannot make the folder %1: %2")
                   .arg(displayPath(e.path), e.systemError ? systemText(e.systemError) : inTheWayText(e.kind));
        break;
    case ErrorCode::LineNotText:
        text = ErrorText::tr("line %1 holds a NUL byte: a binary file, not a word list").arg(value(0));
        break;
    case ErrorCode::NoCountedWords: text = ErrorText::tr("it counts no word of letters A to Z"); break;
    case ErrorCode::NotATextFile: text = ErrorText::tr("not a text file"); break;
    case ErrorCode::NoGradedWordLists:
        text = ErrorText::tr("it holds no graded word lists (english-*.N or american-*.N)");
        break;
    case ErrorCode::NoDigits: text = ErrorText::tr("the number has no digits"); break;
    // value(0) is the count found and value(1) the limit: 25 and 20 read as "the number has 25
    // digits; at most 20 are allowed".
    case ErrorCode::TooManyDigits:
        text = ErrorText::tr("the number has %1 digits; at most %2 are allowed").arg(value(0), value(1));
        break;
    case ErrorCode::PlusNotFirst: text = ErrorText::tr("a + comes only before the number's first digit"); break;
    case ErrorCode::NotOnClassicKeypad:
        text = ErrorText::tr("%1 is on no key of the classic keypad (there is no Q and no Z; --keypad modern has them)")
                   .arg(quoted(value(0)));
        break;
    case ErrorCode::NotAKeypadCharacter:
        text = ErrorText::tr("%1 is not a digit, a keypad letter or a separator").arg(quoted(value(0)));
        break;
    case ErrorCode::NotAsciiCharacter:
        text = ErrorText::tr("a non-ASCII character is not a digit, a keypad letter or a separator");
        break;
    case ErrorCode::ControlCharacter:
        text = ErrorText::tr("a control character is not a digit, a keypad letter or a separator");
        break;
    case ErrorCode::NotUtf8:
        text = ErrorText::tr(
            "the text is not UTF-8: a byte of it starts no character, or a character is cut short or "
            "written too long");
        break;
    case ErrorCode::LabelBeforeNumber:
        text = ErrorText::tr(
                   "%1 is a word written apart before the number, not part of it; letters dial only when "
                   "joined to the number, as in 555-CALL")
                   .arg(quoted(value(0)));
        break;
    case ErrorCode::TextTooLong:
        text =
            ErrorText::tr("the text is %1 bytes long; a phone number is written in at most %2").arg(value(0), value(1));
        break;
    case ErrorCode::DigitsRunOnTooLong:
        text = ErrorText::tr("its digits run on too long for a phone number, which has at most %1").arg(value(0));
        break;
    case ErrorCode::NoNumberInFirstPart:
        text = ErrorText::tr("there is no number in its first %1 MB, and the rest was not read").arg(value(0));
        break;
    case ErrorCode::NoNumberInText: text = ErrorText::tr("there is no number in it"); break;
    case ErrorCode::LettersOnlyTooLong:
        text = ErrorText::tr(
            "letters only: a number of more than ten digits starts with its digits, as 1-800-FLOWERS does");
        break;
    case ErrorCode::UnknownCallingCode:
        text = ErrorText::tr("no country has a calling code that +%1 starts with").arg(value(0));
        break;
    case ErrorCode::NoDigitsAfterCountryCode:
        text = ErrorText::tr("the number has no digits after its country code %1").arg(value(0));
        break;
    // value(0) may be empty, which selects the wording without "after". With "+1" and "12" the
    // text reads "after +1 the number leaves 12 digits to spell; at most ten", followed by the
    // advice to try the menu entry.
    case ErrorCode::TooLongToSpell:
        text = value(0).isEmpty() ? ErrorText::tr("the number leaves %1 digits to spell; at most ten — try %2")
                                        .arg(value(1), keepAreaCode)
                                  : ErrorText::tr("after %1 the number leaves %2 digits to spell; at most ten — try %3")
                                        .arg(value(0), value(1), keepAreaCode);
        break;
    // The same values and choice as for TooLongToSpell, without the advice to try the menu entry.
    case ErrorCode::TooLongToSpellKept:
        text =
            value(0).isEmpty()
                ? ErrorText::tr("the number leaves %1 digits to spell; at most ten").arg(value(1))
                : ErrorText::tr("after %1 the number leaves %2 digits to spell; at most ten").arg(value(0), value(1));
        break;
    case ErrorCode::PhoneNumbersMissing:
        text = ErrorText::tr("cannot read numbers with a country code: %1").arg(value(0));
        break;
    }
    // CannotMakeFolder has already put the path in its sentence, and an error without a path needs
    // no prefix.
    if (e.path.empty() || e.code == ErrorCode::CannotMakeFolder)
        return text;
    // Both strings go in through one arg call: a path such as a%2 stays as it is, while two
    // chained calls would put the text into the path as well.
    return QStringLiteral("%1: %2").arg(displayPath(e.path), text);
}

} // namespace keyspell

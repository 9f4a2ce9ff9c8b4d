// keyspell-words: prints the keyspells of phone numbers, one a line.

#include "cli_support.h"
#include "cut_short_writes.h"
#include "error_description.h"
#include "dictionary.h"
#include "file_layout.h"
#include "generators.h"
#include "heap_policy.h"
#include "inout_error.h"
#include "keyspell_printer.h"
#include "languages.h"
#include "line_reader.h"
#include "output_buffer.h"
#include "phone_numbers.h"
#include "terminal_text.h"
#include "translated.h"
#include "user_region.h"
#include "word_levels.h"
#include "written_number.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

using namespace keyspell;

namespace {

const std::string Program = "keyspell-words";

// A number is a few dozen characters at most; a longer line holds none.
constexpr size_t MaxNumberLine = 1000;

// N_ only marks the text for translation. This constant is set before main runs, so the lookup
// itself waits for _() there, after setUpTranslations.
const char *const Description = N_(
    "Prints the keyspells of each NUMBER: the ways of writing it with the letters of a phone's keys "
    "(2 = ABC, 3 = DEF, ... 9 = WXY on the classic keypad, which has no Q and no Z; 7 = PQRS and "
    "9 = WXYZ on the modern one, with --keypad modern; 0 and 1 have none). A NUMBER is written as on a phone or a web "
    "page: keypad letters stand for their digits, any script's digits count, and spaces, hyphens, dashes, dots, "
    "slashes, parentheses and tel: are ignored. A NUMBER has up to 15 digits; the part spelt has up to ten. A "
    "NUMBER written with its country code (after +, after the international prefix of its region, which "
    "libphonenumber knows for each: 011 in the US, 00 in Germany, or as 1 and ten digits) or with more than ten "
    "digits keeps the country code and the area or toll-free code as digits, and with --keep-area-code a "
    "shorter NUMBER keeps its national prefix and area code too. The kept groups are written before the "
    "keyspell as people write them: with hyphens in the North American plan (1-800-FLOWERS), in ITU-T "
    "E.123's international form elsewhere (+33 1 A FILM PUY), with spaces in a national one (0800 ...). Letters "
    "written past the end of a number (1-800-SWITCHME) are spelt too, with the area code kept when they would "
    "leave more than ten digits to spell; the network ignores them, and --digits leaves them out. "
    "A NUMBER without a country code is dialled in the region of the locale (LC_ALL, LC_MESSAGES, LANG; the "
    "US when it names none) or of --region. NUMBER - reads numbers from standard input, one a line, "
    "skipping blank lines and lines that start with #. With one NUMBER each line is a keyspell; with "
    "more, or with -, each line is NUMBER<TAB>KEYSPELL, NUMBER as all its digits. A bad NUMBER is reported "
    "on standard error and the others are still done.");

const char *const Modes = N_(
    "Modes:\n"
    "  all      every way of cutting the number into dictionary words; a lone 0\n"
    "           or 1 stands for itself\n"
    "  some     dictionary words mixed with runs of digits, best first: the\n"
    "           longest word, then the most letters, then alphabetical\n"
    "  letters  every letter combination; reads no dictionary\n");

const char *const Ranks = N_(
    "Ranks:\n"
    "  length   the modes' own order (the default)\n"
    "  common   all and some best first by how common their words are, from the\n"
    "           dictionary's levels file (KEYSPELL.LVL beside KEYSPELL.DAT): every\n"
    "           word costs more the rarer it is, every piece and every digit\n"
    "           costs, and the cheapest keyspell comes first; equal ones keep\n"
    "           the length order\n");

const char *const Languages = N_(
    "Languages:\n"
    "  The dictionary is the one of --lang, else of the locale's language when it\n"
    "  is installed (the first installed one of LANGUAGE, a list such as fr:de,\n"
    "  else the one of the first of LC_ALL, LC_MESSAGES and LANG that is set; C\n"
    "  and POSIX name none), else English's. For the classic and the modern\n"
    "  keypad, English has KEYSPELL.DAT and KEYSPELL-E161.DAT, German (de)\n"
    "  KEYSPELL-de.DAT and KEYSPELL-E161-de.DAT, French (fr) and Spanish (es)\n"
    "  likewise. Each lies beside this program when KEYSPELL.DAT does (a portable\n"
    "  copy); else it is looked for in ~/.local/share/keyspell\n"
    "  ($XDG_DATA_HOME/keyspell), so a dictionary of your own comes first, then in\n"
    "  this program's ../share/keyspell, then in each of $XDG_DATA_DIRS.\n");

const char *const ExitStatus = N_(
    "Exit status:\n"
    "  0  keyspells were printed and every number was good\n"
    "  1  every number was good, but none has a keyspell\n"
    "  2  a bad number, or an error (the dictionary, the output, the arguments)\n");

const char Examples[] =
    "  $ keyspell-words 2255\n"
    "  $ keyspell-words --mode=some 800-FLOWER\n"
    "  $ keyspell-words -m some --rank common --best 3 468-5865\n"
    "  $ keyspell-words -m some --keep-area-code 435-569-6753\n"
    "  $ keyspell-words --region DE -m some '00 33 1 23 45 67 89'\n"
    "  $ keyspell-words --region GB -a -m some '0800 123 4567'\n"
    "  $ keyspell-words --digits 1-800-FLOWERS\n"
    "  $ keyspell-words --keypad modern QUIZ\n"
    "  $ keyspell-words --lang de 4287\n"
    "  $ seq 4355696700 4355696799 | keyspell-words -m some --best 1 -\n";

// What the command line gave, mostly still as text. The check functions refuse bad values while
// parsing, so run can turn mode, keypad and best into their own types without testing them again.
// The initial values are the defaults.
struct Options {
    std::string dictPath; // the language's dictionary for the keypad when empty
    std::string language; // the locale's when empty
    std::string keypad = "classic";
    std::string mode = "all";
    std::string best;
    std::string region; // the locale's when empty
    bool keepAreaCode = false;
    bool digitsOnly = false;
    std::string rank = "length";
    std::vector<std::string> numbers;
};

// Any name but some and letters gives AllReal, so checkMode must have refused unknown names first.
// A new mode has to be added to both functions.
MakeMode modeNamed(const std::string &name)
{
    return name == "some" ? MakeMode::SomeReal : name == "letters" ? MakeMode::JustLetters : MakeMode::AllReal;
}

// An empty answer accepts the value; any other text is the message that refuses it. checkRegion,
// checkCount and the check of --rank in main answer the same way.
std::string checkMode(const std::string &name)
{
    if (name == "all" || name == "some" || name == "letters")
        return {};
    return withValues(_("unknown mode %1 (use all, some or letters)"), {inQuotes(name)});
}

// Changes only the ASCII letters a to z, whatever the locale, and leaves other bytes alone: "gb"
// becomes "GB".
std::string upperCase(std::string text)
{
    for (char &ch : text)
        ch = ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
    return text;
}

// Case does not matter, but the accepted text is not changed, so run has to put it in capitals
// again. The exception for missing phone number data becomes a refusal here and so does not pass
// through the parser.
std::string checkRegion(const std::string &name)
{
    try {
        if (isKnownRegion(upperCase(name)))
            return {};
    } catch (const PhoneNumbersMissing &missing) {
        return describeError(missing.error());
    }
    return withValues(_("unknown region %1 (use a two-letter country code such as US, CA, GB or DE)"),
                      {inQuotes(name)});
}

// At most nine digits are let through, so stoul cannot overflow even where unsigned long has 32
// bits (999999999 is below 4294967295). The digit test comes first because stoul throws on text
// without a number and would accept a sign or leading blanks. "007" passes as 7, while "000" has
// only digits but is refused as zero.
std::string checkCount(const std::string &text)
{
    const bool digits = !text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == std::string::npos;
    if (digits && std::stoul(text) > 0)
        return {};
    return withValues(_("%1 is not a whole number from 1 to 999999999"), {inQuotes(text)});
}

// Runs the numbers through the printer, reporting bad ones and going on.
class NumberRun {
public:
    // digitsOnly: each number's digits as dialled are printed, not its keyspells.
    NumberRun(KeyspellPrinter &printer, OutputBuffer &out, const NumberReading &how, bool digitsOnly)
        : printer_(printer), out_(out), how_(how), digitsOnly_(digitsOnly)
    {
    }

    // Reads one number into number_ and then does one of three things: reports it as bad, prints
    // its digits, or prints its keyspells. `where` tells the user which argument or input line a
    // bad number came from.
    void take(const std::string &text, const std::string &where)
    {
        Error error;
        if (!readWrittenNumber(text, how_, number_, error)) {
            bad(where, withValues(_("cannot use %1: %2"), {inQuotes(text), describeError(error)}));
        } else if (digitsOnly_) {
            out_.append(number_.dialled());
            out_.append('\n');
            // With --digits each good number counts as one printed result, so exitStatus answers
            // success for it.
            ++printed_;
        } else if (number_.kept.empty()) {
            // No group is kept, so the whole number is spelt and the printer's default empty
            // prefix texts apply.
            printed_ += printer_.print(number_.spelled);
        } else {
            // The spelt part is the tail of all the digits, so cutting its length off the end
            // leaves the kept digits. For 1-800-FLOWERS, 18003569377 has 11 digits and 3569377 has
            // 7, which leaves the first 4: 1800.
            const std::string all = number_.digits();
            printed_ += printer_.print(number_.spelled, number_.keptText(),
                                       all.substr(0, all.size() - number_.spelled.size()));
        }
    }

    // A bad number does not end the run: it is reported and remembered, and exitStatus later turns
    // it into an error however many other numbers were good.
    void bad(const std::string &where, const std::string &message)
    {
        out_.flush(); // the keyspells of earlier numbers come first on a terminal
        // TRANSLATORS: where a bad number was found, and why it is bad.
        fail(Program, withValues(_("%1: %2"), {where, message}));
        anyBad_ = true;
    }

    // Reads numbers from standard input; answers false after a fatal error.
    bool takeStandardInput()
    {
        LineReader reader(STDIN_FILENO, MaxNumberLine);
        std::string line;
        for (;;) {
            LineReader::Status status;
            try {
                status = reader.next(line);
            } catch (const InOutError &e) {
                out_.flush(); // what was made before the fault is kept, and comes first
                fail(Program, withValues(_("cannot read standard input: %1"), {describeError(e.error())}));
                return false;
            }
            // Made after the read, so that the line number is that of the line just read.
            const std::string where = withValues(_("standard input line %1"), {std::to_string(reader.lineNumber())});
            if (status == LineReader::End)
                return true;
            // A NUL byte ends the whole run, unlike a line that is too long, which below counts as
            // one bad number before reading goes on.
            if (status == LineReader::Binary) {
                out_.flush();
                fail(Program, withValues(_("%1 holds a NUL byte: standard input is not text"), {where}));
                return false;
            }
            if (status == LineReader::TooLong) {
                bad(where, withValues(_("longer than %1 bytes"), {std::to_string(MaxNumberLine)}));
                continue;
            }
            // Only spaces and tabs count as blank. A line whose first other character is # is a
            // comment even when it is indented, so a number cannot start with #. The line goes to
            // take with its leading blanks still on it.
            const size_t first = line.find_first_not_of(" \t");
            if (first == std::string::npos || line[first] == '#')
                continue;
            take(line, where);
            // Reading on would be wasted once the output has failed. The answer is still true
            // because the input was not at fault: run reports the output error after its final
            // flush.
            if (out_.failed())
                return true;
        }
    }

    // A bad number outweighs everything printed: nine good numbers and a bad one still give
    // ExitError. ExitNothing is left for runs in which every number was good but nothing came out.
    int exitStatus() const { return anyBad_ ? ExitError : printed_ > 0 ? ExitSuccess : ExitNothing; }

private:
    KeyspellPrinter &printer_;
    OutputBuffer &out_;
    NumberReading how_;
    bool digitsOnly_;
    WrittenNumber number_; // kept between numbers, so its memory is reused
    size_t printed_ = 0;
    bool anyBad_ = false;
};

// The dictionary of the language of --lang, else of the locale's, else
// English's, for the keypad, when --dict names none. Answers an exit status
// when --lang names no installed language, else -1.
int chooseDictionary(const Options &options, KeypadKind keypad, std::string &dictPath)
{
    const bool modern = keypad == KeypadKind::Modern;
    const std::vector<std::string> installed = installedLanguages(modern);
    // Matters only without --dict, when the language must have a dictionary for this very keypad.
    // With --dict it is enough that the code is a known one, so --lang de passes there even if no
    // German dictionary is installed.
    const bool isInstalled = std::find(installed.begin(), installed.end(), options.language) != installed.end();
    // With --dict the language is not used, but a misspelt one is still an error.
    if (!options.language.empty() &&
        (options.dictPath.empty() ? !isInstalled : languageWithCode(options.language) == nullptr)) {
        std::string names;
        // Every code from installedLanguages must be one that languageWithCode knows, because its
        // answer is dereferenced here.
        for (const std::string &code : installed)
            names += (names.empty() ? "" : ", ") + code + " (" + languageWithCode(code)->ownName + ")";
        const char *const message = keypad == KeypadKind::Modern
                                        ? _("no dictionary for the language %1 on the modern keypad; installed: %2")
                                        : _("no dictionary for the language %1 on the classic keypad; installed: %2");
        return fail(Program, withValues(message, {inQuotes(options.language), names.empty() ? _("none") : names}));
    }
    // The caller has already set dictPath to the file of --dict, so it stays as it is.
    if (!options.dictPath.empty())
        return -1;
    // An explicit --lang wins. Otherwise the environment is matched against the languages
    // installed for this keypad, and an empty result falls back to DefaultLanguage below.
    std::string language = options.language;
    if (language.empty())
        language = languageFromEnvironment(LocaleEnvironment::current(), installed);
    dictPath = dictionaryPathFor(language.empty() ? DefaultLanguage : language, modern);
    return -1;
}

// Sets everything up in the order of dependence: the dictionary's path, the open dictionary, its
// levels, then the output, the printer and the reading rules. It then feeds the arguments one by
// one to a NumberRun. Faults of the dictionary or the output end the run with a message; bad
// numbers only show in the exit status.
int run(const Options &options)
{
    const MakeMode mode = modeNamed(options.mode);
    const KeypadKind keypad = options.keypad == "modern" ? KeypadKind::Modern : KeypadKind::Classic;
    std::string dictPath = options.dictPath;
    const int refused = chooseDictionary(options, keypad, dictPath);
    if (refused >= 0)
        return refused;
    const bool readsInput = std::find(options.numbers.begin(), options.numbers.end(), "-") != options.numbers.end();
    // A lone - counts as many, since standard input can hold any number of lines. This decides
    // both whether lines start with NUMBER and a tab and whether the dictionary is read into
    // memory.
    const bool many = options.numbers.size() > 1 || readsInput;

    keepHeapBetweenRuns();
    Dictionary dict;
    dict.setPath(dictPath);
    // Letters mode and --digits look up no words, so they work with no dictionary installed. The
    // dictionary then stays closed, which is why the keypad test below asks isOpen first. A wrong
    // --lang is refused even so, as chooseDictionary has already run.
    const bool readsDictionary = mode != MakeMode::JustLetters && !options.digitsOnly;
    // Has to come before the dictionary is opened, so that the file read is the one left after any
    // recovery. The levels file below is treated the same way before it is loaded.
    if (readsDictionary)
        recoverCutShortWrite(Program, dictPath);
    try {
        // Many numbers make many lookups: the file is read into memory once.
        if (readsDictionary)
            many ? dict.openInMemory() : dict.open();
    } catch (const InOutError &e) {
        return fail(Program, dictPath + ": " + describeError(e.error()).c_str());
    }
    // The words of another keypad's file would be spelt with letters the numbers were not typed with.
    if (dict.isOpen() && dict.keypad() != keypad)
        return fail(Program, withValues(keypad == KeypadKind::Modern
                                            ? _("%1: a dictionary for the classic keypad, not the modern one")
                                            : _("%1: a dictionary for the modern keypad, not the classic one"),
                                        {dictPath}));

    // Ranking by commonness needs the dictionary's levels; without them the modes keep their own order.
    WordLevels levels;
    if (options.rank == "common" && readsDictionary) {
        recoverCutShortWrite(Program, levelsPathOf(dictPath));
        try {
            // A missing file makes load answer false, and a file that cannot be read makes it
            // throw. Neither is fatal: the status that fail answers is dropped, so the message
            // appears and the keyspells are still printed.
            if (!levels.load(dictPath))
                fail(Program,
                     withValues(_("%1: no such file, so no levels: ranking by length"), {levelsPathOf(dictPath)}));
        } catch (const InOutError &e) {
            fail(Program,
                 withValues(_("%1: %2: ranking by length"), {levelsPathOf(dictPath), describeError(e.error())}));
        }
    }

    OutputBuffer out(STDOUT_FILENO);
    // A best of 0 means no limit. The printer keeps references to dict and out, so both are
    // declared before it and outlive it.
    KeyspellPrinter printer(mode, dict, options.best.empty() ? 0 : std::stoul(options.best), many, out, keypad);
    printer.rankByCommonness(&levels);
    NumberReading how;
    // The region of --region is put in capitals here because checkRegion accepts small letters
    // without changing them.
    how.region = options.region.empty() ? userRegion() : upperCase(options.region);
    how.keepAreaCode = options.keepAreaCode;
    how.keypad = keypad;
    how.spelling = !options.digitsOnly;
    NumberRun run(printer, out, how, options.digitsOnly);
    try {
        // Stops early once the output has failed, for instance when the reader of a pipe has gone;
        // the flush after the loop then reports it. The position in the message counts only the
        // NUMBER arguments, from 1, not the options: after --best 3 the first number is still
        // argument 1.
        for (size_t i = 0; i < options.numbers.size() && !out.failed(); ++i) {
            if (options.numbers[i] != "-")
                run.take(options.numbers[i], withValues(_("argument %1"), {std::to_string(i + 1)}));
            else if (!run.takeStandardInput())
                return ExitError;
        }
    } catch (const DamagedDictionary &e) {
        out.flush();
        return fail(Program, describeError(e.error())); // the description names the file
    } catch (const InOutError &e) {
        // Read faults of standard input are caught inside takeStandardInput, so one that arrives
        // here is put down to the dictionary and named with its path. The flush puts the keyspells
        // made so far ahead of the message.
        out.flush();
        return fail(Program, dictPath + ": " + describeError(e.error()).c_str());
    }
    // Output still in the buffer is written only here, so an error such as a full disk may first
    // show now. The test comes before exitStatus because that counts keyspells as printed when
    // they are handed to the buffer, and would answer success for output that was lost.
    if (!out.flush())
        return fail(Program, withValues(_("cannot write to standard output: %1"), {out.errorText()}));
    return run.exitStatus();
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before the first _(), because the help texts are translated at the moment they are
    // passed to the calls below.
    setUpTranslations();
    CommandLine line(_(Description), Program);
    line.footer(std::string(_(Modes)) + "\n" + _(Ranks) + "\n" + _(Languages) + "\n" + _(ExitStatus) + "\n" +
                _("Examples:") + "\n" + Examples);

    // The options are tied to these fields, which parse fills in, so the object has to exist
    // before the calls below and last until run has finished.
    Options options;
    line.option("-d,--dict", options.dictPath,
                _("The dictionary (default: the one of the language for the keypad, such as KEYSPELL.DAT or "
                  "KEYSPELL-E161.DAT, found as Languages says); it must be for the keypad of --keypad"),
                "FILE");
    line.option("-l,--lang", options.language,
                _("The language of the dictionary: en (English), de (German), fr (French) or es (Spanish), "
                  "one installed (default: the locale's; see Languages)"),
                "LANG");
    line.option("-k,--keypad", options.keypad,
                _("classic (the default: 7 = PRS, 9 = WXY, no Q, no Z) or modern (7 = PQRS, 9 = WXYZ): the keypad "
                  "whose letters spell the keyspells and stand for digits in a NUMBER"),
                "KEYPAD", checkKeypad);
    line.option("-m,--mode", options.mode, _("all (the default), some or letters; see Modes"), "MODE", checkMode);
    line.option("-r,--rank", options.rank, _("length (the default) or common: the order of all and some; see Ranks"),
                "RANK", [](const std::string &name) {
                    // run compares the rank only with common, so without this check a misspelt
                    // name would quietly mean length.
                    return name == "length" || name == "common"
                               ? std::string()
                               : withValues(_("unknown rank %1 (use length or common)"), {inQuotes(name)});
                });
    line.option("-b,--best", options.best, _("Print only the first N keyspells of each number"), "N", checkCount);
    line.flag("-a,--keep-area-code", options.keepAreaCode,
              _("Keep the national prefix and the area or toll-free code as digits (435-LO WORLD) of a NUMBER of "
                "ten digits or fewer too, as of a longer one; only the rest is spelt"));
    line.option("--region", options.region,
                _("Where a NUMBER without a country code is dialled: a two-letter country code (default: the "
                  "locale's, else US)"),
                "CC", checkRegion);
    line.flag("--digits", options.digitsOnly,
              _("Print each NUMBER's digits as dialled (1-800-FLOWERS is 18003569377), not its keyspells"));
    line.arguments("NUMBER", options.numbers, _("A phone number, or - for numbers on standard input"));

    const int status = line.parse(argc, argv);
    // As in keyspell-tones, only a negative status goes on to the work. The work runs inside
    // runCatchingOutOfMemory, so that running out of memory anywhere in run is handled in one
    // place.
    return status >= 0 ? status : runCatchingOutOfMemory(Program, [&] { return run(options); });
}

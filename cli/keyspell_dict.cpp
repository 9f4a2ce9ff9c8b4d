// keyspell-dict: builds, lists and checks dictionary files.

#include "cli_support.h"
#include "cut_short_writes.h"
#include "error_description.h"
#include "dict_inspect.h"
#include "dict_writer.h"
#include "file_replace.h"
#include "inout_error.h"
#include "level_lists.h"
#include "word_counts.h"
#include "word_pairs.h"
#include "output_buffer.h"
#include "terminal_text.h"
#include "translated.h"
#include "word_levels.h"
#include "word_filter.h"
#include "word_list.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace keyspell;

namespace {

const std::string Program = "keyspell-dict";

// Set up before main calls setUpTranslations, so N_ just marks the text for translation and main
// looks it up with _.
const char *const ExitStatus = N_(
    "Exit status:\n"
    "  0  the dictionary was written, listed or found sound\n"
    "  1  build: no word was kept, nothing was written; check: the file is not a\n"
    "     sound dictionary (the first rule it breaks is printed)\n"
    "  2  an error: bad arguments, a file that cannot be read or written, an\n"
    "     output that is not a regular file or is one of the word lists\n");

const char Examples[] =
    "  $ keyspell-dict build -o KEYSPELL.DAT /usr/share/dict/words\n"
    "  $ keyspell-dict build --counts /usr/share/onboard/models/en_US.lm -o KEYSPELL.DAT /usr/share/dict/words\n"
    "  $ keyspell-dict build --counts /usr/share/onboard/models/en_US.lm --pairs /usr/share/onboard/models/en_US.lm \\\n"
    "      -o KEYSPELL.DAT /usr/share/dict/words\n"
    "  $ keyspell-dict build --keypad modern -o KEYSPELL-E161.DAT /usr/share/dict/words\n"
    "  $ keyspell-dict build --keep-capitals --counts /usr/share/onboard/models/de_DE.lm \\\n"
    "      -o KEYSPELL-de.DAT /usr/share/dict/ngerman\n"
    "  $ keyspell-dict dump KEYSPELL.DAT | grep ' CALL$'\n"
    "  $ keyspell-dict dump --levels KEYSPELL.DAT | grep ' CALL '\n"
    "  $ keyspell-dict check KEYSPELL.DAT\n";

// Filled in by the command line. Rules between options, such as --counts against --levels, are
// checked in buildDictionary. An empty `levels`, `counts` or `pairs` means that the option was not
// given.
struct BuildOptions {
    std::string output;
    std::vector<std::string> lists;
    bool keepCapitals = false;
    bool quiet = false;
    std::string keypad = "classic";
    std::string levels; // the graded lists' folder; the default one when it exists
    bool noLevels = false;
    std::string counts; // a count of words the levels file is made from instead
    std::string pairs;  // and a count of word pairs, for the pairs it holds
};

// A word of this many letters or fewer that the counts do not know is
// dropped, where they count words of its length: short abbreviations fill a list's first rows with keyspells no one
// means (0800-1 A EG LOS).
constexpr size_t ShortWordLetters = 3;
// A word of the counts at least this common is added to the dictionary,
// whatever its case (costs as in common_score.h). A longer word once in two
// million words or more: Onboard's models stop at about that, and what they
// hold there is words and names (PAYPAL, USPS, ALLSTATE). A short one once in
// a million or more: the rare short ones are mostly abbreviations (ADV, CWT).
constexpr unsigned AddedWordCost = 63;
// Costs are tenths of a decade of rarity, so 60 is one in 10^6, a million, and 63 one in 10^6.3,
// about two million. A lower cost means a more common word, hence the <= in wordsToAdd.
constexpr unsigned AddedShortWordCost = 60;

// "such as A, B, C" of the first few `words`, or "".
std::string suchAs(const std::vector<std::string> &words)
{
    // Two words A and EG give " (such as A, EG)", with the leading space, so the result can follow
    // a noun directly. Words after the fifth are left out without a mark.
    std::string text;
    for (size_t i = 0; i < words.size() && i < 5; ++i)
        text += (i == 0 ? std::string(" (") + _("such as") + " " : std::string(", ")) + words[i];
    return text.empty() ? text : text + ")";
}

// The words of the counts common enough to be added, the most common first.
std::vector<std::string> wordsToAdd(const WordCounts &counts)
{
    std::vector<std::pair<uint64_t, std::string>> common;
    // The limit depends on the length: at cost 62 a word of three letters is passed over, and one
    // of four letters is taken.
    for (const auto &[word, count] : counts.words())
        if (counts.cost(word) <= (word.size() <= ShortWordLetters ? AddedShortWordCost : AddedWordCost))
            common.emplace_back(count, word);
    // Equal counts are ordered by the word, so the result does not depend on the order in which
    // the counts are walked. The order also decides the report's examples, as suchAs takes the
    // first five.
    std::sort(common.begin(), common.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<std::string> words;
    for (auto &entry : common)
        words.push_back(std::move(entry.second));
    return words;
}

// Inode numbers repeat across file systems, so the device is compared too. Hard links to one file
// compare equal, and so do symlinks that stat has followed.
bool sameFile(const struct stat &a, const struct stat &b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// stat follows symlinks, so a link to a folder counts as one; a path that is missing or cannot be
// examined does not.
bool isFolder(const std::string &path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The levels of the dictionary at `path` from its companion file: none when
// it has none; a companion that cannot be used fails with its path and why.
// `checksumAlways`, for a check: the dictionary is read for its checksum
// whatever its time, and the word pairs are read and checked whole.
bool loadLevels(const std::string &path, WordLevels &levels, std::string &error, bool checksumAlways = false)
{
    // There are three outcomes: true; false with `error` left empty, when there is no companion;
    // false with `error` set, when it cannot be used. Callers have to look at `error` to tell the
    // last two apart.
    try {
        if (!levels.load(path, checksumAlways))
            return false;
        // Thrown to the handler just below, so damaged pairs are reported with the companion's
        // path like a failure to load.
        if (checksumAlways && levels.hasPairs() && !levels.readAllPairs())
            throw InOutError(ErrorCode::DamagedLevels);
        return true;
    } catch (const InOutError &e) {
        error = levelsPathOf(path) + ": " + describeError(e.error());
        return false;
    }
}

// Reads the counts in `path` (WordCounts or WordPairs) into `counts`, when a
// path is given: -1, or the exit status of the failure it told.
template <class Counts>
int readCounts(const std::string &path, std::optional<Counts> &counts)
{
    if (path.empty())
        return -1;
    try {
        counts = Counts::read(path);
    } catch (const InOutError &e) {
        return fail(Program, withValues(_("cannot read the word counts in %1: %2"), {path, describeError(e.error())}));
    }
    return -1;
}

// Refuses, before any work, an output that is not a regular file (or a
// symlink to one) or that is one of the word lists.
int checkOutput(const BuildOptions &options)
{
    std::string target;
    try {
        target = replacementTarget(options.output);
    } catch (const InOutError &e) {
        return fail(Program, withValues(_("will not write %1: %2"), {options.output, describeError(e.error())}));
    }
    struct stat output;
    if (::stat(target.c_str(), &output) != 0)
        return -1; // a new file
    for (const std::string &list : options.lists) {
        struct stat input;
        // A list that cannot be examined is passed over here and left for readWordList to report.
        // Comparing the files and not their names finds a list given under another path or through
        // a link, which writing the output would otherwise overwrite.
        if (::stat(list.c_str(), &input) == 0 && sameFile(input, output))
            return fail(Program, withValues(_("will not write %1: it is the word list %2"), {options.output, list}));
    }
    return -1;
}

// Whether the words dropped for `reason` are many enough to point to the option
// that keeps them: a fifth of all the words dropped, or as many as a twentieth
// of the words kept. The second catches a list whose drops are mostly words no
// option keeps, as German's long compounds; English, with few words with Q or
// Z, is not told about the modern keypad.
bool droppedMany(const WordFilter &filter, size_t overlong, DropReason reason)
{
    // With 100 words dropped in all, 30 for `reason` are enough, as 30 * 5 >= 100. 10 are not,
    // unless at most 200 words were kept, as 10 * 20 >= 200. Without the test for 0, a reason that
    // dropped nothing would pass when nothing was dropped at all. Overlong lines are added because
    // the filter does not count them.
    const size_t count = filter.dropped(reason);
    const size_t allDropped = filter.droppedTotal() + overlong;
    return count > 0 && (count * 5 >= allDropped || count * 20 >= filter.words().size());
}

// The share of the words dropped for `reason`, P% of as many as were kept.
size_t droppedPercent(const WordFilter &filter, DropReason reason)
{
    // Adding half the divisor rounds to the nearest percent: 7 dropped and 40 kept give (700 + 20)
    // / 40 = 18. At least one word must have been kept, which buildDictionary makes sure of by
    // returning early; the result can exceed 100.
    return (filter.dropped(reason) * 100 + filter.words().size() / 2) / filter.words().size();
}

// Reads the counts, the word lists and the graded lists before it touches the output, so bad input
// leaves an older dictionary in place. Then it writes the dictionary, after it the levels file,
// and prints the report last. The return value is the exit status.
int buildDictionary(const BuildOptions &options)
{
    const int refused = checkOutput(options);
    if (refused >= 0)
        return refused;

    // --counts and --levels are two sources for the same file and --no-levels asks for none, so
    // --counts goes with neither.
    if (!options.counts.empty() && (!options.levels.empty() || options.noLevels))
        return fail(Program, _("--counts makes the levels file: give it without --levels or --no-levels"));
    if (!options.pairs.empty() && options.counts.empty())
        return fail(Program, _("--pairs adds to the levels file --counts makes: give it with --counts"));
    // These stay empty when the option was not given, and the steps below test them for that.
    std::optional<WordCounts> counts;
    std::optional<WordPairs> pairs;
    if (const int failed = readCounts(options.counts, counts); failed >= 0)
        return failed;
    if (const int failed = readCounts(options.pairs, pairs); failed >= 0)
        return failed;
    if (pairs && pairs->size() == 0)
        return fail(Program, withValues(_("%1 counts no pair of words of letters A to Z"), {options.pairs}));

    const KeypadKind keypad = options.keypad == "modern" ? KeypadKind::Modern : KeypadKind::Classic;
    // One filter takes in all the lists, so its words and its counts of dropped words span them
    // together.
    WordFilter filter(options.keepCapitals, keypad);
    size_t overlong = 0;
    for (const std::string &list : options.lists) {
        try {
            overlong += readWordList(list, filter);
        } catch (const InOutError &e) {
            return fail(Program, withValues(_("cannot read %1: %2"), {list, describeError(e.error())}));
        }
    }
    // The words people use that the lists lack, names and brands among them,
    // and none of the short words no one uses.
    std::vector<std::string> added, droppedShort;
    if (counts) {
        for (const std::string &word : wordsToAdd(*counts))
            if (filter.takeKnown(word))
                added.push_back(word);
        droppedShort = filter.dropShort(ShortWordLetters, [&counts](const std::string &word) {
            return counts->countsLength(word.size()) && counts->count(word) == 0;
        });
    }
    if (filter.words().empty()) {
        // The status of `fail` is not used: keeping no word has an exit status of its own.
        fail(Program, withValues(_("no words kept; %1 not written"), {options.output}));
        return ExitNothing;
    }
    std::vector<std::string> levelLists;
    const std::string levelsFolder = options.levels.empty() ? DefaultLevelsFolder : options.levels;
    // The default folder may be absent without complaint, and then no levels are written. A folder
    // given with --levels skips that test, so a wrong one is reported below.
    if (!counts && !options.noLevels && (!options.levels.empty() || isFolder(DefaultLevelsFolder))) {
        try {
            levelLists = levelListsIn(levelsFolder);
        } catch (const InOutError &e) {
            return fail(Program, withValues(_("cannot read the graded word lists in %1: %2"),
                                            {levelsFolder, describeError(e.error())}));
        }
    }
    // The costs or levels below are worked out from this same image, so the levels file describes
    // the very records written here.
    const std::vector<unsigned char> image = buildDictionaryImage(filter.words(), keypad);
    recoverCutShortWrite(Program, options.output);
    try {
        replaceFile(options.output, image.data(), image.size());
    } catch (const InOutError &e) {
        return fail(Program, withValues(_("cannot write %1: %2"), {options.output, describeError(e.error())}));
    }
    const std::string levelsPath = levelsPathOf(options.output);
    size_t graded = 0;
    std::vector<WordPair> recordPairs;
    if (counts) {
        try {
            for (const std::string &word : filter.words())
                graded += counts->count(word) != 0;
            if (pairs)
                recordPairs = pairs->ofRecords(image);
            // The time is read after the dictionary was written. Later commands match a dictionary
            // to its levels file by size and modification time, and a time taken before the write
            // would be that of the older file.
            const std::vector<unsigned char> levelsImage = buildLevelsImage(
                image, costsOfRecords(image, *counts), fileTime(options.output), LevelsKind::Costs, recordPairs);
            replaceFile(levelsPath, levelsImage.data(), levelsImage.size());
        } catch (const InOutError &e) {
            return fail(Program, withValues(_("cannot write %1: %2"), {levelsPath, describeError(e.error())}));
        }
    } else if (!levelLists.empty()) {
        try {
            const std::vector<uint8_t> levels = levelsOfRecords(image, levelLists);
            // UnknownLevel marks a record no graded list holds: 100 records with 12 so marked
            // leave 88 graded.
            graded = levels.size() - static_cast<size_t>(std::count(levels.begin(), levels.end(), UnknownLevel));
            const std::vector<unsigned char> levelsImage = buildLevelsImage(image, levels, fileTime(options.output));
            recoverCutShortWrite(Program, levelsPath);
            replaceFile(levelsPath, levelsImage.data(), levelsImage.size());
        } catch (const InOutError &e) {
            return fail(Program, withValues(_("cannot write %1: %2"), {levelsPath, describeError(e.error())}));
        }
    }
    if (!options.quiet) {
        // The strings visibleOnTerminal returns live until printf is done, so c_str() stays valid.
        // The short words dropped for the counts are added to the filter's total; overlong lines
        // are not, and have a line of their own below.
        std::printf(_("%s: kept %zu words, dropped %zu\n"), visibleOnTerminal(options.output).c_str(),
                    filter.words().size(), filter.droppedTotal() + droppedShort.size());
        // Value 0 is not reported, and Count ends the loop, so a new reason placed before Count is
        // listed without a change here.
        for (int r = 1; r < static_cast<int>(DropReason::Count); ++r) {
            const auto reason = static_cast<DropReason>(r);
            if (reason == DropReason::QOrZ && keypad == KeypadKind::Modern)
                continue; // the modern keypad has them
            std::printf("  %8zu %s\n", filter.dropped(reason), _(dropReasonText(reason)));
        }
        std::printf(_("  %8zu lines longer than %zu bytes\n"), overlong, MaxWordListLine);
        if (counts) {
            std::printf(_("  %8zu words of %zu letters or fewer that the counts do not know%s\n"), droppedShort.size(),
                        ShortWordLetters, visibleOnTerminal(suchAs(droppedShort)).c_str());
            // The rates and the 3 letters in this text restate AddedWordCost, AddedShortWordCost
            // and ShortWordLetters, as does the help of --counts; they have to be changed
            // together.
            std::printf(_("%s: added %zu words of the counts%s, each counted once in two million words or more, or "
                          "once in a million if of 3 letters or fewer\n"),
                        visibleOnTerminal(options.output).c_str(), added.size(),
                        visibleOnTerminal(suchAs(added)).c_str());
            std::printf(_("%s: the costs of %zu words, %zu of them counted in %s\n"),
                        visibleOnTerminal(levelsPath).c_str(), filter.words().size(), graded,
                        visibleOnTerminal(options.counts).c_str());
            if (pairs)
                std::printf(_("%s: %zu pairs of words that cost less together, counted in %s\n"),
                            visibleOnTerminal(levelsPath).c_str(), recordPairs.size(),
                            visibleOnTerminal(options.pairs).c_str());
        }
        if (!levelLists.empty())
            std::printf(_("%s: the levels of %zu words, %zu of them in the graded lists of %s\n"),
                        visibleOnTerminal(levelsPath).c_str(), filter.words().size(), graded,
                        visibleOnTerminal(levelsFolder).c_str());
        if (droppedMany(filter, overlong, DropReason::Capital))
            std::printf(translatedPlural("%zu word was dropped for a capital letter (%zu%% as many as were kept), "
                                         "such as names or German nouns; --keep-capitals keeps such words.\n",
                                         "%zu words were dropped for a capital letter (%zu%% as many as were kept), "
                                         "such as names or German nouns; --keep-capitals keeps such words.\n",
                                         filter.dropped(DropReason::Capital)),
                        filter.dropped(DropReason::Capital), droppedPercent(filter, DropReason::Capital));
        if (droppedMany(filter, overlong, DropReason::QOrZ))
            std::printf(translatedPlural("%zu word was dropped for Q or Z (%zu%% as many as were kept); --keypad "
                                         "modern makes the file for the modern keypad (7 = PQRS, 9 = WXYZ), which "
                                         "keeps such words.\n",
                                         "%zu words were dropped for Q or Z (%zu%% as many as were kept); --keypad "
                                         "modern makes the file for the modern keypad (7 = PQRS, 9 = WXYZ), which "
                                         "keeps such words.\n",
                                         filter.dropped(DropReason::QOrZ)),
                        filter.dropped(DropReason::QOrZ), droppedPercent(filter, DropReason::QOrZ));
    }
    // printf fills a buffer, so a failure such as a full disk may not show before this flush. It
    // makes the command fail even though the files are written by now.
    return flushStandardOutput(Program) ? ExitSuccess : ExitError;
}

// The levels are loaded and the records checked before the first word is printed, so a refused
// file prints none. A dictionary cut short is different: the words it holds are listed, then the
// command fails.
int dumpDictionary(const std::string &path, bool withLevels)
{
    recoverCutShortWrite(Program, path);
    if (withLevels)
        recoverCutShortWrite(Program, levelsPathOf(path));
    WordLevels levels;
    if (withLevels) {
        std::string error;
        // An empty `error` means that there is no companion. That is a failure here, as the user
        // asked for levels, while checkDictionary accepts it.
        if (!loadLevels(path, levels, error))
            return fail(Program, error.empty() ? withValues(_("%1: no such file; the dictionary has no levels"),
                                                            {levelsPathOf(path)})
                                               : error);
    }
    DictionaryFile file;
    try {
        // `true` asks for the reader's rules, so the whole records of a file cut short are listed
        // and not refused.
        file = readDictionaryFile(path, true);
    } catch (const InOutError &e) {
        return fail(Program, path + ": " + describeError(e.error()));
    }
    if (!file.fault.empty())
        return fail(Program, withValues(_("%1: not a sound dictionary: %2"), {path, file.fault}));
    OutputBuffer out(STDOUT_FILENO);
    // Counts records across the sections in the order forEachStoredWord visits them, the place by
    // which `levels` is asked. It has to advance once for each record: leaving one out would shift
    // the levels of the words after it.
    uint32_t record = 0;
    forEachStoredWord(file.image, [&](const StoredWord &word) {
        const std::string number = word.number();
        out.append(number);
        out.append(' ');
        out.append(Dictionary::decodeCombination(word.index, number, file.keypad));
        if (withLevels) {
            out.append(' ');
            out.append(std::to_string(levels.level(record++)));
        }
        out.append('\n');
    });
    if (!out.flush())
        return fail(Program, withValues(_("cannot write to standard output: %1"), {out.errorText()}));
    if (file.cutShort)
        return fail(Program, withValues(_("%1: the file ends before its last section does: the words after its end "
                                          "are missing"),
                                        {path}));
    return ExitSuccess;
}

// The verdict is the command's result and goes to standard output, whether sound or not; `fail` is
// kept for a file that cannot be read. A broken rule, in the dictionary or its levels file, ends
// in ExitNothing.
int checkDictionary(const std::string &path)
{
    recoverCutShortWrite(Program, path);
    recoverCutShortWrite(Program, levelsPathOf(path));
    DictionaryFile file;
    try {
        file = readDictionaryFile(path);
    } catch (const InOutError &e) {
        return fail(Program, path + ": " + describeError(e.error()));
    }
    if (file.fault.empty())
        std::printf(_("%s: sound\n"), visibleOnTerminal(path).c_str());
    else
        std::printf("%s: %s\n", visibleOnTerminal(path).c_str(), file.fault.c_str());
    // The companion of a sound dictionary, when there is one, must be its own.
    bool levelsSound = true;
    // The levels file is held against the dictionary, so it is looked at just when the dictionary
    // itself keeps the rules.
    if (file.fault.empty()) {
        WordLevels levels;
        std::string error;
        // `true` has the checksum compared even when size and time match, so a change that left
        // both alike is found too.
        if (loadLevels(path, levels, error, true))
            std::printf(_("%s: sound, the levels of %zu words\n"), visibleOnTerminal(levelsPathOf(path)).c_str(),
                        levels.size());
        else if (!error.empty())
            std::printf("%s\n", visibleOnTerminal(error).c_str());
        // An empty `error` covers a sound companion and none at all: a dictionary without a levels
        // file passes.
        levelsSound = error.empty();
    }
    if (!flushStandardOutput(Program))
        return ExitError;
    return file.fault.empty() && levelsSound ? ExitSuccess : ExitNothing;
}

} // namespace

int main(int argc, char **argv)
{
    // Has to run before the first use of _, or the help texts built below would stay untranslated.
    setUpTranslations();
    CommandLine line(_("Makes, lists and checks the dictionary files that keyspell-words and the phone read."),
                     Program);
    line.footer(std::string(_(ExitStatus)) + "\n" + _("Examples:") + "\n" + Examples);

    // Parsing writes into these variables and the chosen command reads them afterwards, so they
    // live in main, beyond the call to line.parse.
    BuildOptions build;
    CommandLine &buildCommand = line.command(
        "build", _("Makes the dictionary FILE from word lists: UTF-8 text, one word a line. It folds accented Latin "
                   "letters to their base letters, as a phone's keys do (e acute to E, sharp s to SS), and keeps "
                   "words of 1 to 10 letters A to Z, except words with a capital letter (unless --keep-capitals), "
                   "with Q or Z (for the classic keypad, which has neither), without a vowel or Y, one-letter words "
                   "other than A and I, and duplicates, and reports how many it kept and dropped. The file is for the "
                   "classic keypad (9 = WXY) unless --keypad modern makes it for the modern one (7 = PQRS, "
                   "9 = WXYZ). FILE is replaced as a whole and only when it is a regular file or a symlink to one "
                   "(the link stays), and not one of the word lists."));
    buildCommand.requiredOption("-o,--output", build.output, _("The dictionary to write (replaced as a whole)"),
                                "FILE");
    buildCommand.flag("--keep-capitals", build.keepCapitals, _("Keep words with capital letters too"));
    buildCommand.flag("-q,--quiet", build.quiet, _("Print no report of the words kept and dropped"));
    buildCommand.option(
        "--keypad", build.keypad,
        _("classic (the default: no Q, no Z) or modern (7 = PQRS, 9 = WXYZ): the keypad the file is for"), "KEYPAD",
        checkKeypad);
    // `build.levels` stays empty when the option is not given, although the help names a default:
    // this is how buildDictionary knows that a missing default folder is no error.
    buildCommand.option(
        "--levels", build.levels,
        withValues(_("Also write FILE's levels file (FILE with the extension .LVL): how common each "
                     "word is, from the word lists graded by commonness in DIR, named english-KIND.N and "
                     "american-KIND.N, N the level (default: %1, when it exists; Debian's package "
                     "scowl, whose lists are English: give --no-levels for a dictionary of another "
                     "language)"),
                   {DefaultLevelsFolder}),
        "DIR");
    buildCommand.flag("--no-levels", build.noLevels, _("Write no levels file"));
    buildCommand.option("--counts", build.counts,
                        _("Write FILE's levels file from a count of words in running text instead: lines COUNT WORD, "
                          "or the unigrams of a language model (the \\1-grams: section of an ARPA-like file, as "
                          "/usr/share/onboard/models/LANG.lm of Debian's onboard-data). Each word then costs as much "
                          "as it is rare; a word the counts hold once in two million words or more (once in a million "
                          "if of 3 letters or fewer) is added, whatever its case, and a word of 3 letters or fewer "
                          "that they do not hold is dropped"),
                        "FILE");
    buildCommand.option("--pairs", build.pairs,
                        _("With --counts: also write into the levels file the pairs of words FILE counts together "
                          "more often than by chance (the \\2-grams: section of an ARPA-like file, lines COUNT FIRST "
                          "SECOND, with its \\1-grams: on the same scale), where the second word costs less after "
                          "the first, so that JET BLUE comes before LET BLUE"),
                        "FILE");
    buildCommand.arguments("WORDLIST", build.lists, _("Word lists to read"));

    // Kept apart from BuildOptions: --levels names a folder for build but is a plain switch for
    // dump.
    std::string dumpPath, checkPath;
    bool dumpLevels = false;
    CommandLine &dumpCommand = line.command(
        "dump", _("Prints every word stored in FILE, a dictionary for either keypad, as NUMBER WORD, in file order."));
    dumpCommand.flag("--levels", dumpLevels,
                     _("Print NUMBER WORD LEVEL, LEVEL from FILE's levels file: the word's cost when it was "
                       "made from word counts (tenths of a decade of rarity), else its graded level (0: a word "
                       "no graded list holds)"));
    dumpCommand.argument("FILE", dumpPath, _("The dictionary"));
    CommandLine &checkCommand = line.command(
        "check",
        _("Checks that FILE is a sound dictionary for either keypad: the sections start right after the "
          "header and follow each other up to the file's end, in whole records sorted by number, of numbers "
          "made of the digits 2 to 9 with choice indexes in range (no fourth letter on a key of three), each "
          "word stored once. Prints \"sound\" or the first rule the file breaks, and checks its levels file, when "
          "it has one, against it, by the checksum of all its bytes (the other commands and keyspell-words "
          "take a dictionary whose size and modification time are the ones its levels file names as its own)."));
    checkCommand.argument("FILE", checkPath, _("The dictionary"));
    for (CommandLine *command : {&buildCommand, &dumpCommand, &checkCommand})
        command->group(_("Commands"));

    // A status of 0 or more ends the program here, with nothing left to run; a negative one means
    // that a command is to be carried out.
    const int status = line.parse(argc, argv);
    if (status >= 0)
        return status;
    // The word lists' words and the dictionary image are held in memory whole, so a lack of memory
    // is caught around the command as a whole.
    if (buildCommand.chosen())
        return runCatchingOutOfMemory(Program, [&] { return buildDictionary(build); });
    if (dumpCommand.chosen())
        return runCatchingOutOfMemory(Program, [&] { return dumpDictionary(dumpPath, dumpLevels); });
    if (checkCommand.chosen())
        return runCatchingOutOfMemory(Program, [&] { return checkDictionary(checkPath); });
    // The message and the hint both go to standard error, and the status is the one for bad
    // arguments.
    fail(Program, _("no command given: build, dump or check"));
    std::fprintf(stderr, "%s\n", tryHelp(Program).c_str());
    return ExitError;
}

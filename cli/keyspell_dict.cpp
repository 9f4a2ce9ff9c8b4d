// keyspell-dict: builds, lists and checks dictionary files.

#include "cli_support.h"
#include "dict_inspect.h"
#include "dict_writer.h"
#include "file_replace.h"
#include "inout_error.h"
#include "level_lists.h"
#include "output_buffer.h"
#include "terminal_text.h"
#include "word_levels.h"
#include "word_filter.h"
#include "word_list.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace keyspell;

namespace {

const std::string Program = "keyspell-dict";

const char Footer[] =
    "Exit status:\n"
    "  0  the dictionary was written, listed or found sound\n"
    "  1  build: no word was kept, nothing was written; check: the file is not a\n"
    "     sound dictionary (the first rule it breaks is printed)\n"
    "  2  an error: bad arguments, a file that cannot be read or written, an\n"
    "     output that is not a regular file or is one of the word lists\n"
    "\n"
    "Examples:\n"
    "  $ keyspell-dict build -o KEYSPELL.DAT /usr/share/dict/words\n"
    "  $ keyspell-dict build --keypad modern -o KEYSPELL-E161.DAT /usr/share/dict/words\n"
    "  $ keyspell-dict build --keep-capitals --no-levels -o KEYSPELL-de.DAT /usr/share/dict/ngerman\n"
    "  $ keyspell-dict dump KEYSPELL.DAT | grep ' CALL$'\n"
    "  $ keyspell-dict dump --levels KEYSPELL.DAT | grep ' CALL '\n"
    "  $ keyspell-dict check KEYSPELL.DAT\n";

struct BuildOptions {
    std::string output;
    std::vector<std::string> lists;
    bool keepCapitals = false;
    bool quiet = false;
    std::string keypad = "classic";
    std::string levels; // the graded lists' folder; the default one when it exists
    bool noLevels = false;
};

bool sameFile(const struct stat &a, const struct stat &b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool isFolder(const std::string &path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The levels of the dictionary at `path` from its companion file: none when
// it has none; a companion that cannot be used fails with its path and why.
// `checksumAlways`: the dictionary is read for its checksum whatever its time.
bool loadLevels(const std::string &path, WordLevels &levels, std::string &error, bool checksumAlways = false)
{
    try {
        return levels.load(path, checksumAlways);
    } catch (const InOutError &e) {
        error = levelsPathOf(path) + ": " + e.what();
        return false;
    }
}

// Refuses, before any work, an output that is not a regular file (or a
// symlink to one) or that is one of the word lists.
int checkOutput(const BuildOptions &options)
{
    std::string target;
    try {
        target = replacementTarget(options.output);
    } catch (const InOutError &e) {
        return fail(Program, "will not write " + options.output + ": " + e.what());
    }
    struct stat output;
    if (::stat(target.c_str(), &output) != 0)
        return -1; // a new file
    for (const std::string &list : options.lists) {
        struct stat input;
        if (::stat(list.c_str(), &input) == 0 && sameFile(input, output))
            return fail(Program, "will not write " + options.output + ": it is the word list " + list);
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
    const size_t count = filter.dropped(reason);
    const size_t allDropped = filter.droppedTotal() + overlong;
    return count > 0 && (count * 5 >= allDropped || count * 20 >= filter.words().size());
}

// "N words were dropped for WHY (P% as many as were kept)".
std::string droppedShare(const WordFilter &filter, DropReason reason, const char *why)
{
    const size_t count = filter.dropped(reason);
    const size_t percent = (count * 100 + filter.words().size() / 2) / filter.words().size();
    return std::to_string(count) + (count == 1 ? " word was" : " words were") + " dropped for " + why + " (" +
           std::to_string(percent) + "% as many as were kept)";
}

int buildDictionary(const BuildOptions &options)
{
    const int refused = checkOutput(options);
    if (refused >= 0)
        return refused;

    const KeypadKind keypad = options.keypad == "modern" ? KeypadKind::Modern : KeypadKind::Classic;
    WordFilter filter(options.keepCapitals, keypad);
    size_t overlong = 0;
    for (const std::string &list : options.lists) {
        try {
            overlong += readWordList(list, filter);
        } catch (const InOutError &e) {
            return fail(Program, "cannot read " + list + ": " + e.what());
        }
    }
    if (filter.words().empty()) {
        std::fprintf(stderr, "%s: no words kept; %s not written\n", Program.c_str(),
                     visibleOnTerminal(options.output).c_str());
        return ExitNothing;
    }
    std::vector<std::string> levelLists;
    const std::string levelsFolder = options.levels.empty() ? DefaultLevelsFolder : options.levels;
    if (!options.noLevels && (!options.levels.empty() || isFolder(DefaultLevelsFolder))) {
        try {
            levelLists = levelListsIn(levelsFolder);
        } catch (const InOutError &e) {
            return fail(Program, "cannot read the graded word lists in " + levelsFolder + ": " + e.what());
        }
    }
    const std::vector<unsigned char> image = buildDictionaryImage(filter.words(), keypad);
    try {
        replaceFile(options.output, image.data(), image.size());
    } catch (const InOutError &e) {
        return fail(Program, "cannot write " + options.output + ": " + e.what());
    }
    const std::string levelsPath = levelsPathOf(options.output);
    size_t graded = 0;
    if (!levelLists.empty()) {
        try {
            const std::vector<uint8_t> levels = levelsOfRecords(image, levelLists);
            graded = levels.size() - static_cast<size_t>(std::count(levels.begin(), levels.end(), UnknownLevel));
            const std::vector<unsigned char> levelsImage = buildLevelsImage(image, levels, fileTime(options.output));
            replaceFile(levelsPath, levelsImage.data(), levelsImage.size());
        } catch (const InOutError &e) {
            return fail(Program, "cannot write " + levelsPath + ": " + e.what());
        }
    }
    if (!options.quiet) {
        std::printf("%s: kept %zu words, dropped %zu\n", options.output.c_str(), filter.words().size(),
                    filter.droppedTotal());
        for (int r = 1; r < static_cast<int>(DropReason::Count); ++r) {
            const auto reason = static_cast<DropReason>(r);
            if (reason == DropReason::QOrZ && keypad == KeypadKind::Modern)
                continue; // the modern keypad has them
            std::printf("  %8zu %s\n", filter.dropped(reason), dropReasonText(reason));
        }
        std::printf("  %8zu lines longer than %zu bytes\n", overlong, MaxWordListLine);
        if (!levelLists.empty())
            std::printf("%s: the levels of %zu words, %zu of them in the graded lists of %s\n", levelsPath.c_str(),
                        filter.words().size(), graded, levelsFolder.c_str());
        if (droppedMany(filter, overlong, DropReason::Capital))
            std::printf("%s, such as names or German nouns; --keep-capitals keeps such words.\n",
                        droppedShare(filter, DropReason::Capital, "a capital letter").c_str());
        if (droppedMany(filter, overlong, DropReason::QOrZ))
            std::printf("%s; --keypad modern makes the file for the modern keypad (7 = PQRS, 9 = WXYZ), "
                        "which keeps such words.\n",
                        droppedShare(filter, DropReason::QOrZ, "Q or Z").c_str());
    }
    return flushStandardOutput(Program) ? ExitSuccess : ExitError;
}

int dumpDictionary(const std::string &path, bool withLevels)
{
    WordLevels levels;
    if (withLevels) {
        std::string error;
        if (!loadLevels(path, levels, error))
            return fail(Program, error.empty() ? levelsPathOf(path) + ": no such file; the dictionary has no levels"
                                               : error);
    }
    DictionaryFile file;
    try {
        file = readDictionaryFile(path, true);
    } catch (const InOutError &e) {
        return fail(Program, path + ": " + e.what());
    }
    if (!file.fault.empty())
        return fail(Program, path + ": not a sound dictionary: " + file.fault);
    OutputBuffer out(STDOUT_FILENO);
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
        return fail(Program, "cannot write to standard output: " + out.errorText());
    if (file.cutShort)
        return fail(Program, path + ": the file ends before its last section does: the words after its end are missing");
    return ExitSuccess;
}

int checkDictionary(const std::string &path)
{
    DictionaryFile file;
    try {
        file = readDictionaryFile(path);
    } catch (const InOutError &e) {
        return fail(Program, path + ": " + e.what());
    }
    if (file.fault.empty())
        std::printf("%s: sound\n", visibleOnTerminal(path).c_str());
    else
        std::printf("%s: %s\n", visibleOnTerminal(path).c_str(), file.fault.c_str());
    // The companion of a sound dictionary, when there is one, must be its own.
    bool levelsSound = true;
    if (file.fault.empty()) {
        WordLevels levels;
        std::string error;
        if (loadLevels(path, levels, error, true))
            std::printf("%s: sound, the levels of %zu words\n", levelsPathOf(path).c_str(), levels.size());
        else if (!error.empty())
            std::printf("%s\n", error.c_str());
        levelsSound = error.empty();
    }
    if (!flushStandardOutput(Program))
        return ExitError;
    return file.fault.empty() && levelsSound ? ExitSuccess : ExitNothing;
}

} // namespace

int main(int argc, char **argv)
{
    CLI::App app("Makes, lists and checks the dictionary files that keyspell-words and the phone read.", Program);
    setUpCommandLine(app);
    app.footer(Footer);

    BuildOptions build;
    CLI::App *buildCommand = app.add_subcommand(
        "build", "Makes the dictionary FILE from word lists: UTF-8 text, one word a line. It folds accented Latin "
                 "letters to their base letters, as a phone's keys do (e acute to E, sharp s to SS), and keeps "
                 "words of 1 to 10 letters A to Z, except words with a capital letter (unless --keep-capitals), "
                 "with Q or Z (for the classic keypad, which has neither), without a vowel or Y, one-letter words "
                 "other than A and I, and duplicates, and reports how many it kept and dropped. The file is for the "
                 "classic keypad (9 = WXY) unless --keypad modern makes it for the modern one (7 = PQRS, "
                 "9 = WXYZ). FILE is replaced as a whole and only when it is a regular file or a symlink to one "
                 "(the link stays), and not one of the word lists.");
    buildCommand->add_option("-o,--output", build.output, "The dictionary to write (replaced as a whole)")
        ->required()
        ->type_name("FILE");
    buildCommand->add_flag("--keep-capitals", build.keepCapitals, "Keep words with capital letters too");
    buildCommand->add_flag("-q,--quiet", build.quiet, "Print no report of the words kept and dropped");
    buildCommand
        ->add_option("--keypad", build.keypad,
                     "classic (the default: no Q, no Z) or modern (7 = PQRS, 9 = WXYZ): the keypad the file is for")
        ->type_name("KEYPAD")
        ->check([](const std::string &name) {
            return name == "classic" || name == "modern"
                       ? std::string()
                       : "unknown keypad " + inQuotes(name) + " (use classic or modern)";
        });
    buildCommand
        ->add_option("--levels", build.levels,
                     std::string("Also write FILE's levels file (FILE with the extension .LVL): how common each word "
                                 "is, from the word lists graded by commonness in DIR, named english-KIND.N and "
                                 "american-KIND.N, N the level (default: ") +
                         DefaultLevelsFolder + ", when it exists; Debian's package scowl, whose lists are English: give "
                                             "--no-levels for a dictionary of another language)")
        ->type_name("DIR");
    buildCommand->add_flag("--no-levels", build.noLevels, "Write no levels file");
    buildCommand->add_option("WORDLIST", build.lists, "Word lists to read")->required()->type_name("");

    std::string dumpPath, checkPath;
    bool dumpLevels = false;
    CLI::App *dumpCommand = app.add_subcommand(
        "dump", "Prints every word stored in FILE, a dictionary for either keypad, as NUMBER WORD, in file order.");
    dumpCommand->add_flag("--levels", dumpLevels,
                          "Print NUMBER WORD LEVEL, LEVEL from FILE's levels file (0: a word no graded list holds)");
    dumpCommand->add_option("FILE", dumpPath, "The dictionary")->required()->type_name("");
    CLI::App *checkCommand = app.add_subcommand(
        "check", "Checks that FILE is a sound dictionary for either keypad: the sections start right after the "
                 "header and follow each other up to the file's end, in whole records sorted by number, of numbers "
                 "made of the digits 2 to 9 with choice indexes in range (no fourth letter on a key of three), each "
                 "word stored once. Prints \"sound\" or the first rule the file breaks, and checks its levels file, when "
                 "it has one, against it, by the checksum of all its bytes (the other commands and keyspell-words "
                 "take a dictionary whose size and modification time are the ones its levels file names as its own).");
    checkCommand->add_option("FILE", checkPath, "The dictionary")->required()->type_name("");
    for (CLI::App *command : app.get_subcommands({}))
        command->group("Commands");

    const int status = parseCommandLine(app, argc, argv);
    if (status >= 0)
        return status;
    if (buildCommand->parsed())
        return runCatchingOutOfMemory(Program, [&] { return buildDictionary(build); });
    if (dumpCommand->parsed())
        return runCatchingOutOfMemory(Program, [&] { return dumpDictionary(dumpPath, dumpLevels); });
    if (checkCommand->parsed())
        return runCatchingOutOfMemory(Program, [&] { return checkDictionary(checkPath); });
    return fail(Program, "no command given: build, dump or check\nTry '" + Program + " --help' for more information.");
}

// keyspell-dict: builds, lists and checks dictionary files.

#include "dict_inspect.h"
#include "dict_writer.h"
#include "inout_error.h"
#include "word_filter.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace keyspell;

namespace {

const char Usage[] =
    "Usage:\n"
    "  keyspell-dict build -o FILE [--keep-capitals] [--quiet] WORDLIST...\n"
    "      Makes a dictionary from word lists (UTF-8, one word a line).\n"
    "  keyspell-dict dump FILE     Prints every stored word as NUMBER WORD.\n"
    "  keyspell-dict check FILE    Exits 0 when FILE is a sound dictionary,\n"
    "                              1 with the first fault found.\n";

// Returns 2 for main to exit with, which keeps 1 free for a fault found by `check`.
int Fail(const std::string &message)
{
    std::fprintf(stderr, "keyspell-dict: %s\n", message.c_str());
    return 2;
}

int Build(const std::vector<std::string> &args)
{
    std::string output;
    bool keepCapitals = false, quiet = false;
    std::vector<std::string> lists;
    for (size_t i = 0; i < args.size(); ++i) {
        // Takes the next argument as the file name even if it starts with a dash; a later -o
        // replaces an earlier one. An -o at the very end has no name to take and falls through to
        // the unknown option error.
        if (args[i] == "-o" && i + 1 < args.size())
            output = args[++i];
        else if (args[i] == "--keep-capitals")
            keepCapitals = true;
        else if (args[i] == "--quiet")
            quiet = true;
        else if (!args[i].empty() && args[i][0] == '-')
            return Fail("unknown option " + args[i] + "\n" + Usage);
        else
            lists.push_back(args[i]);
    }
    if (output.empty() || lists.empty())
        return Fail(std::string("build needs -o FILE and at least one word list\n") + Usage);

    // One filter serves all the lists, so the words and the dropped counts cover them together.
    WordFilter filter(keepCapitals);
    for (const std::string &path : lists) {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return Fail("cannot read " + path);
        std::string line;
        bool first = true;
        while (std::getline(in, line)) {
            // A UTF-8 byte order mark is stripped from the first line of each list, or it would
            // stick to the first word.
            if (first && line.compare(0, 3, "\xEF\xBB\xBF") == 0)
                line.erase(0, 3);
            first = false;
            filter.Take(line);
        }
        // getline stops at the end of the file as well as on a read error; only the error sets
        // bad().
        if (in.bad())
            return Fail("cannot read " + path);
    }
    // Writing starts after every list has been read, so an unreadable list leaves an existing
    // output file untouched.
    try {
        WriteDictionaryFile(output, filter.Words());
    } catch (const EInOutError &e) {
        return Fail("cannot write " + output + ": " + e.what());
    }
    if (!quiet) {
        std::printf("%s: kept %zu words, dropped %zu\n", output.c_str(), filter.Words().size(),
                    filter.DroppedTotal());
        // Starts at 1, so the reason with value 0 gets no line; Count only marks the end.
        for (int r = 1; r < static_cast<int>(DropReason::Count); ++r) {
            const auto reason = static_cast<DropReason>(r);
            std::printf("  %8zu %s\n", filter.Dropped(reason), DropReasonText(reason));
        }
    }
    return 0;
}

// An unreadable file ends both commands with 2. A fault is the answer `check` was asked for, so it
// goes to stdout with exit code 1; for `dump` it is a failure, reported on stderr with 2 before
// any word is printed.
int DumpOrCheck(const std::string &command, const std::string &path)
{
    std::vector<unsigned char> image;
    try {
        image = ReadWholeFile(path);
    } catch (const EInOutError &e) {
        return Fail(path + ": " + e.what());
    }
    const std::string fault = FindDictionaryFault(image);
    if (command == "check") {
        if (!fault.empty()) {
            std::printf("%s: %s\n", path.c_str(), fault.c_str());
            return 1;
        }
        std::printf("%s: sound\n", path.c_str());
        return 0;
    }
    if (!fault.empty())
        return Fail(path + ": " + fault);
    // Prints lines such as "2255 BALL". The number is passed on because the index only picks among
    // the letters of its digits.
    ForEachStoredWord(image, [](const StoredWord &word) {
        const std::string number = word.Number();
        std::printf("%s %s\n", number.c_str(), TWordDictionary::DecodeCombination(word.index, number).c_str());
    });
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
        return Fail(std::string("no command given\n") + Usage);
    const std::string &command = args[0];
    if (command == "-h" || command == "--help") {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (command == "build")
        return Build({args.begin() + 1, args.end()});
    // Exactly one file is accepted; with none or several, the usage error below answers.
    if ((command == "dump" || command == "check") && args.size() == 2)
        return DumpOrCheck(command, args[1]);
    return Fail("unknown command or wrong arguments\n" + std::string(Usage));
}

// libFuzzer target: any bytes as a dictionary file, then lookups and generation.
// Every failure must be an EInOutError; nothing may read outside the file.

#include "dictionary.h"
#include "generators.h"
#include "inout_error.h"

#include <cstdio>
#include <string>
#include <unistd.h>

using namespace keyspell;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string path = "/tmp/keyspell-fuzz-" + std::to_string(::getpid()) + ".dat";
    // The last bytes pick the number to try; the rest is the file.
    std::string number = "4355696753";
    if (size > 0) {
        const size_t digits = 1 + data[size - 1] % 10;
        number.clear();
        for (size_t i = 0; i < digits && i + 1 < size; ++i)
            number += static_cast<char>('2' + data[size - 2 - i] % 8);
        if (number.empty())
            number = "2";
    }
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    TWordDictionary dict;
    dict.DictPath = path;
    try {
        dict.Open();
        StringList words;
        dict.LookupNumber(number, words);
        StringList out;
        MakeAllReal(dict, number, out);
        out.clear();
        MakeSomeReal(dict, number.substr(0, 7), out);
    } catch (const EInOutError &) {
    }
    return 0;
}

// The words and word pairs of a CMU Sphinx language model as word counts, for
// the build:
//   sphinx-word-counts MODEL > COUNTS
// MODEL is a model libsphinxbase reads (Debian's pocketsphinx-en-us has
// /usr/share/pocketsphinx/model/en-us/en-us.lm.bin, in its binary form, and
// ARPA text is read too). Prints a "\1-grams:" section of lines COUNT WORD,
// each word's count its share of a billion words of the model's text, and a
// "\2-grams:" section of lines COUNT FIRST SECOND on the same scale, for the
// pairs of words of letters alone, of ten letters or fewer together, whose
// second word follows the first more often than it comes at all.
//
// libsphinxbase gives every probability, but Debian's build of it does not
// export the calls that list a model's pairs, and its converter to text stops
// after the unigrams of this model: the pairs are listed here from the
// model's file (its binary trie, or the lines of the text form), and each is
// checked to be one the library knows.

#include <sphinxbase/err.h>
#include <sphinxbase/logmath.h>
#include <sphinxbase/ngram_model.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double WordsCounted = 1e9;
// The model's probabilities are logarithms to the base 1.0001, fine enough
// that no count below is off by more than a hundredth of a percent.
constexpr double LogBase = 1.0001;
// A pair of more letters spells no telephone number.
constexpr size_t MostPairLetters = 10;

using Pairs = std::vector<std::pair<int32, int32>>; // (first, second) word ids

std::string fileBytes(const char *path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint32_t load32(const std::string &bytes, size_t at)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

int bitsFor(uint32_t largest)
{
    int bits = 0;
    for (; largest != 0; largest >>= 1)
        ++bits;
    return bits;
}

// The pairs of a model in libsphinxbase's binary trie: a header, the
// quantisation tables, the unigrams (two floats and the start of their
// entries below), then the bigram entries packed in bits: word, backoff,
// probability, start of their trigrams. The trie is keyed by the later word:
// the entries under a unigram are the words before it. Empty when the file
// is not of this form.
Pairs pairsOfTrie(const std::string &bytes, int32 words)
{
    static const char Magic[] = "Trie Language Model";
    const size_t magic = sizeof Magic - 1;
    if (bytes.compare(0, magic, Magic) != 0 || bytes.size() < magic + 1)
        return {};
    const int order = static_cast<unsigned char>(bytes[magic]);
    if (order < 2 || static_cast<int32>(load32(bytes, magic + 1)) != words)
        return {};
    size_t at = magic + 1 + 4 * static_cast<size_t>(order);
    const uint32_t bigrams = load32(bytes, magic + 1 + 4);
    const uint32_t below = order > 2 ? load32(bytes, magic + 1 + 8) : 0;
    at += 4;                                                    // the quantisation's kind: 16 bits
    at += 4 * 65536 * static_cast<size_t>((order - 2) * 2 + 1); // its tables
    const size_t unigrams = at;
    at += 12 * (static_cast<size_t>(words) + 1);
    const int wordBits = bitsFor(static_cast<uint32_t>(words));
    const int entryBits = wordBits + 32 + (order > 2 ? bitsFor(below) : 0);
    const size_t entries = at;
    if (entries + (static_cast<size_t>(bigrams + 1) * entryBits + 7) / 8 + 8 > bytes.size())
        return {};
    Pairs pairs;
    pairs.reserve(bigrams);
    for (int32 word = 0; word < words; ++word) {
        const uint32_t first = load32(bytes, unigrams + 12 * static_cast<size_t>(word) + 8);
        const uint32_t end = load32(bytes, unigrams + 12 * static_cast<size_t>(word + 1) + 8);
        for (uint64_t i = first; i < end && i < bigrams; ++i) {
            const uint64_t bit = i * static_cast<uint64_t>(entryBits);
            uint64_t packed = 0;
            std::memcpy(&packed, bytes.data() + entries + bit / 8, sizeof packed); // little-endian, as written
            pairs.emplace_back(static_cast<int32>((packed >> bit % 8) & ((uint64_t{1} << wordBits) - 1)), word);
        }
    }
    return pairs;
}

// The pairs of a model in ARPA text: the lines of its "\2-grams:" section.
Pairs pairsOfText(const std::string &bytes, ngram_model_t *model)
{
    Pairs pairs;
    std::istringstream in(bytes);
    std::string line;
    bool bigrams = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '\\') {
            bigrams = line.rfind("\\2-grams:", 0) == 0;
            continue;
        }
        std::istringstream fields(line);
        std::string probability, first, second;
        if (bigrams && fields >> probability >> first >> second)
            pairs.emplace_back(ngram_wid(model, first.c_str()), ngram_wid(model, second.c_str()));
    }
    return pairs;
}

bool ofLetters(const char *word)
{
    for (; *word != '\0'; ++word)
        if (*word < 'a' || *word > 'z')
            return false;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: sphinx-word-counts MODEL > COUNTS\n");
        return 2;
    }
    err_set_logfp(nullptr); // the library's progress notes; a failure is told below
    logmath_t *logMath = logmath_init(LogBase, 0, 0);
    ngram_model_t *model = logMath ? ngram_model_read(nullptr, argv[1], NGRAM_AUTO, logMath) : nullptr;
    if (!model) {
        std::fprintf(stderr, "sphinx-word-counts: cannot read the language model %s\n", argv[1]);
        return 1;
    }
    const int32 words = static_cast<int32>(ngram_model_get_counts(model)[0]);
    std::vector<double> shares(static_cast<size_t>(words));
    std::printf("\\1-grams:\n");
    for (int32 word = 0; word < words; ++word) {
        int32 used = 0;
        shares[word] = std::pow(10.0, logmath_log_to_log10(logMath, ngram_ng_prob(model, word, nullptr, 0, &used)));
        const double count = std::round(WordsCounted * shares[word]);
        if (count >= 1) // not <s>, which no text counts
            std::printf("%.0f %s\n", count, ngram_word(model, word));
    }

    const std::string bytes = fileBytes(argv[1]);
    Pairs pairs = pairsOfTrie(bytes, words);
    if (pairs.empty())
        pairs = pairsOfText(bytes, model);
    std::printf("\\2-grams:\n");
    int status = 0;
    for (const auto &[first, second] : pairs) {
        const char *firstWord = ngram_word(model, first), *secondWord = ngram_word(model, second);
        if (!firstWord || !secondWord || !ofLetters(firstWord) || !ofLetters(secondWord) ||
            std::strlen(firstWord) + std::strlen(secondWord) > MostPairLetters)
            continue;
        int32 history[1] = {first}, used = 0;
        const double after = std::pow(10.0,
                                      logmath_log_to_log10(logMath, ngram_ng_prob(model, second, history, 1, &used)));
        if (used != 2) {
            std::fprintf(stderr, "sphinx-word-counts: %s: the pair %s %s is not one of the model's\n", argv[1],
                         firstWord, secondWord);
            status = 1;
            break;
        }
        const double count = std::round(WordsCounted * shares[first] * after);
        if (after > shares[second] && count >= 1)
            std::printf("%.0f %s %s\n", count, firstWord, secondWord);
    }
    const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
    ngram_model_free(model);
    logmath_free(logMath);
    if (!written) {
        std::fprintf(stderr, "sphinx-word-counts: cannot write the counts\n");
        return 1;
    }
    return status;
}

// The words of a CMU Sphinx language model as word counts, for the build:
//   sphinx-word-counts MODEL > COUNTS
// MODEL is a model libsphinxbase reads (Debian's pocketsphinx-en-us has
// /usr/share/pocketsphinx/model/en-us/en-us.lm.bin, in its binary form, and
// ARPA text is read too). Prints the lines of a "\1-grams:" section, COUNT
// WORD, each word's count its share of a billion words of the model's text.
// Only the unigrams: Debian's libsphinxbase declares calls that would list a
// model's word pairs but does not export them, and its own converter to text
// stops after the unigrams of this model.

#include <sphinxbase/err.h>
#include <sphinxbase/logmath.h>
#include <sphinxbase/ngram_model.h>

#include <cmath>
#include <cstdio>

namespace {

constexpr double WordsCounted = 1e9;
// The model's probabilities are logarithms to the base 1.0001, fine enough
// that no count below is off by more than a hundredth of a percent.
constexpr double LogBase = 1.0001;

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
    std::printf("\\1-grams:\n");
    for (int32 word = 0; word < words; ++word) {
        int32 used = 0;
        const double log10Share = logmath_log_to_log10(logMath, ngram_ng_prob(model, word, nullptr, 0, &used));
        const double count = std::round(WordsCounted * std::pow(10.0, log10Share));
        if (count >= 1) // not <s>, which no text counts
            std::printf("%.0f %s\n", count, ngram_word(model, word));
    }
    const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
    ngram_model_free(model);
    logmath_free(logMath);
    if (!written) {
        std::fprintf(stderr, "sphinx-word-counts: cannot write the counts\n");
        return 1;
    }
    return 0;
}

// libFuzzer target: any bytes as the help file's UTF-8 text. Parsing must not
// fail, and each topic it keeps must stand in the text as "@topic N" with that
// very number: a number out of range is refused, never taken as another
// topic (or as a negative one, which the help could never show). Each topic is
// then read as the viewer reads it: its shown text stays within the limits,
// and links lead only to topics. It is then built into the viewer's document.
// Under libFuzzer each topic must also be read and built within a time in
// proportion to its size (topicTimeLimitMs); `make fuzz` gives each input a
// time limit too, so a reading slower than linear is a finding.

#include "help_document.h"
#include "help_file.h"
#include "help_markup.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSet>
#include <QStringList>
#include <QTextDocument>
#include <memory>

using namespace keyspell;

namespace {

// The numbers the text's "@topic N" lines give, without leading zeros.
QSet<QString> writtenNumbers(const QString &text)
{
    QSet<QString> numbers;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.startsWith(QLatin1String("@topic")))
            continue;
        const qsizetype word = 6; // past "@topic"
        qsizetype at = word;
        while (at < trimmed.size() && trimmed.at(at).isSpace())
            ++at;
        if (at == word)
            continue; // "@topics", say
        const auto digitAt = [&trimmed](qsizetype i) {
            return i < trimmed.size() && trimmed.at(i) >= QLatin1Char('0') && trimmed.at(i) <= QLatin1Char('9');
        };
        while (digitAt(at) && digitAt(at + 1) && trimmed.at(at) == QLatin1Char('0'))
            ++at;
        QString digits;
        while (digitAt(at))
            digits += trimmed.at(at++);
        numbers.insert(digits);
    }
    return numbers;
}

#ifdef KEYSPELL_FUZZ_TIME_LIMITS
// The viewer opens a topic of 20,000 links or 50 tables of 300 rows (some
// hundreds of kilobytes) in well under a second; under the sanitizers, and on
// a busy machine, a topic may take a fifth of a second and 10 ms a kilobyte.
// A reading slower than linear takes many times that on a large input.
qint64 topicTimeLimitMs(qsizetype characters) { return 200 + characters / 100; }
#endif

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Documents need the fonts of a GUI application, on no display.
    static std::unique_ptr<QGuiApplication> application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "help_fuzzer";
        static char *argv[] = {name, nullptr};
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    HelpFile help;
    help.parse(text);
    const QSet<QString> written = writtenNumbers(text);
    for (const int context : help.contexts()) {
        if (context < 0 || !help.hasTopic(context) || !written.contains(QString::number(context)))
            __builtin_trap();
        QElapsedTimer clock;
        clock.start();
        const QList<HelpBlock> blocks = readHelpMarkup(help.topic(context).markdown);
        QTextDocument document;
        fillHelpDocument(&document, help.topic(context).title, help.topic(context).markdown);
#ifdef KEYSPELL_FUZZ_TIME_LIMITS
        if (clock.elapsed() > topicTimeLimitMs(help.topic(context).markdown.size()))
            __builtin_trap();
#endif
        for (const HelpBlock &block : blocks)
            if (block.startsTable && (block.tableRows < 1 || block.tableRows > HelpLimits().maxTableRows ||
                                      block.tableColumns < 0 || block.tableColumns > MaxTableColumns))
                __builtin_trap();
        const HelpLimits limits;
        if (blocks.size() > limits.maxBlocks + 1)
            __builtin_trap();
        qsizetype shown = 0;
        const auto count = [&shown](const QList<HelpSpan> &spans) {
            for (const HelpSpan &span : spans) {
                shown += span.text.size();
                if (span.topicLink < -1)
                    __builtin_trap();
            }
        };
        for (const HelpBlock &block : blocks) {
            count(block.spans);
            for (const QList<HelpSpan> &cell : block.cells)
                count(cell);
        }
        // Escapes and markers only ever take characters away; the note adds a line.
        if (shown > limits.maxCharacters + 64)
            __builtin_trap();
    }
    return 0;
}

// The phone's make action end to end: from the press of "Some real words" to
// the grid showing the results, over the largest system word list. Runs on the
// offscreen platform unless another is chosen.

#include "application.h"
#include "possible_list_view.h"
#include "file_paths.h"
#include "keypad.h"
#include "phone_window.h"
#include "result_lists.h"
#include "run_benchmarks.h"
#include "speed_button.h"
#include "tone_player.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>

using namespace keyspell;

namespace {

class SilentTones : public TonePlayer {
public:
    void play(int) override {}
};

struct Phone {
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/keyspell-bench-XXXXXX")};
    SilentTones tones;
    std::unique_ptr<PhoneWindow> form;

    explicit Phone(const QString &number)
    {
        QFile::link(QStringLiteral(KEYSPELL_HUGE_DICT), dir.filePath(QStringLiteral("KEYSPELL.DAT")));
        PhoneServices services;
        services.files = ProgramFiles::inFolder(pathBytes(dir.path()));
        services.tones = &tones;
        form = std::make_unique<PhoneWindow>(services);
        form->show();
        for (const QChar digit : number) {
            const QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (digit.unicode() - u'0'), Qt::NoModifier, digit);
            form->keypad().typeKey(&press);
        }
        // Shown and painted, with what follows the first paint done, as a
        // phone is long before anybody presses a mode button.
        bool painted = false;
        QObject::connect(form.get(), &PhoneWindow::firstPainted, [&painted] { painted = true; });
        form->repaint();
        while (!painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
};

// The first make action of a phone just shown, against the same action made
// again. Only the process's first phone is cold (fonts, the grid's first
// layout, fresh memory), so this runs first, once: run window_bench a few
// times for more samples. Each action comes after a pause, as a person's
// presses do: a processor left idle is slower to start on anything, the
// first action or a later one.
void idleFor(int milliseconds)
{
    QEventLoop idle;
    QTimer::singleShot(milliseconds, &idle, &QEventLoop::quit);
    idle.exec();
}

void firstSomeRealWords(benchmark::State &state)
{
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    double first = 0, later = 0;
    for (auto _ : state) {
        Phone phone(QStringLiteral("2222222222"));
        idleFor(300);
        Clock::time_point start = Clock::now();
        phone.form->make(MakeMode::SomeReal);
        first = seconds(Clock::now() - start);
        idleFor(300);
        start = Clock::now();
        phone.form->make(MakeMode::SomeReal);
        later = seconds(Clock::now() - start);
        state.SetIterationTime(first);
    }
    state.counters["later_ms"] = later * 1000;
    state.counters["first_over_later"] = first / later;
}
BENCHMARK(firstSomeRealWords)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void clickSomeRealWords(benchmark::State &state)
{
    Phone phone(QStringLiteral("2222222222"));
    for (auto _ : state) {
        phone.form->make(MakeMode::SomeReal); // ends with the grid repainted
        benchmark::DoNotOptimize(phone.form->lists().possibleCount());
    }
    state.counters["results"] = static_cast<double>(phone.form->lists().possibleCount());
}
BENCHMARK(clickSomeRealWords)->Unit(benchmark::kMillisecond);

void scrollToLastRow(benchmark::State &state)
{
    Phone phone(QStringLiteral("2222222222"));
    phone.form->make(MakeMode::SomeReal);
    PossibleListView *grid = phone.form->lists().possibleList();
    bool last = false;
    for (auto _ : state) {
        grid->setRow(last ? 0 : grid->rowCount() - 1);
        grid->refresh();
        last = !last;
    }
    state.counters["rows"] = grid->rowCount();
}
BENCHMARK(scrollToLastRow)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    return runBenchmarks(argc, argv);
}

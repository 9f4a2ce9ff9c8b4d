// The key tones as a listener hears them: a private PulseAudio server with a
// null sink, its monitor recorded with parec while keys are typed into the
// phone, and the recording decoded back into DTMF keys.

#include "key_tones.h"
#include "phone_fixture.h"
#include "tone_player.h"

#include <QProcess>
#include <QStandardPaths>
#include <cmath>

using namespace keyspell;
using namespace keyspell::testing;

namespace {

// Each 10 ms step looks at 20 ms of sound: long enough to tell 697 Hz from
// 770 Hz, short enough to time a 100 ms tone.
constexpr int StepSamples = 110;
constexpr int WindowSamples = 220;
// A whole tone of 1102 samples holds at least 9 windows, a cut one fewer; one
// partly inside at each end may count too, so a whole tone is 9 to 11 frames.
constexpr int WholeToneFrames = 9;
constexpr int LongestToneFrames = 11;

struct HeardKey {
    char key;
    int frames; // how long it was heard, in 10 ms frames
};

double goertzelPower(const int16_t *samples, int count, double frequency)
{
    const double coefficient = 2 * std::cos(2 * M_PI * frequency / ToneSampleRate);
    double previous = 0, beforePrevious = 0;
    for (int i = 0; i < count; ++i) {
        const double current = samples[i] + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    return previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
}

// The DTMF key of one frame, or 0 for silence and anything else.
char keyOfFrame(const int16_t *samples)
{
    static const double rows[] = {697, 770, 852, 941};
    static const double columns[] = {1209, 1336, 1477};
    static const char keys[4][3] = {{'1', '2', '3'}, {'4', '5', '6'}, {'7', '8', '9'}, {'*', '0', '#'}};
    auto strongest = [&](const double *frequencies, int count, double &power) {
        int best = 0;
        double total = 0;
        power = 0;
        for (int i = 0; i < count; ++i) {
            const double p = goertzelPower(samples, WindowSamples, frequencies[i]);
            total += p;
            if (p > power) {
                power = p;
                best = i;
            }
        }
        // The strongest must stand well clear of the others of its group.
        return power > 0.8 * total ? best : -1;
    };
    double rowPower = 0, columnPower = 0;
    const int row = strongest(rows, 4, rowPower);
    const int column = strongest(columns, 3, columnPower);
    // A component of amplitude 8192 gives about (8192 * 110)^2; a tenth of that
    // amplitude is still a tone, noise is not.
    const double threshold = std::pow(819.0 * WindowSamples / 2, 2);
    if (row < 0 || column < 0 || rowPower < threshold || columnPower < threshold)
        return 0;
    return keys[row][column];
}

// The keys heard, in order, each with its length; a single frame where one
// tone gives way to the next is not a key of its own.
QList<HeardKey> decodeKeys(const QByteArray &recording)
{
    const auto *samples = reinterpret_cast<const int16_t *>(recording.constData());
    const int frames = static_cast<int>((recording.size() / 2 - WindowSamples) / StepSamples);
    QList<HeardKey> heard;
    char previous = 0;
    for (int f = 0; f < frames; ++f) {
        const char key = keyOfFrame(samples + f * StepSamples);
        const bool continues = key && key == previous;
        previous = key;
        if (!key)
            continue;
        if (continues)
            ++heard.last().frames;
        else
            heard.append({key, 1});
    }
    QList<HeardKey> keys;
    for (const HeardKey &key : heard)
        if (key.frames > 1)
            keys.append(key);
    return keys;
}

QString describe(const QList<HeardKey> &keys)
{
    QStringList parts;
    for (const HeardKey &key : keys)
        parts << QStringLiteral("%1x%2").arg(QLatin1Char(key.key)).arg(key.frames);
    return parts.join(QLatin1Char(' '));
}

// A PulseAudio server of the test's own, with one null sink, and a recorder
// listening to that sink.
class PrivateSoundServer {
public:
    bool start(QString &why)
    {
        const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        const QString parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
        if (pulseaudio.isEmpty() || parec.isEmpty()) {
            why = QStringLiteral("pulseaudio and parec are needed (scripts/install-deps.sh installs them)");
            return false;
        }
        QDir(dir_.path()).mkdir(QStringLiteral("run"));
        QFile::setPermissions(dir_.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir_.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dir_.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("PULSE_STATE_PATH"), dir_.filePath(QStringLiteral("state")));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        server_.setProcessEnvironment(env);
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start(pulseaudio,
                      {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                       QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes"),
                       QStringLiteral("--log-level=error"),
                       QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket(),
                       QStringLiteral("--load=module-null-sink sink_name=keyspell_test")});
        if (!server_.waitForStarted(5000)) {
            why = QStringLiteral("pulseaudio did not start");
            return false;
        }
        for (int waited = 0; !QFileInfo::exists(socket()) && waited < 10000; waited += 50)
            QTest::qWait(50);
        if (!QFileInfo::exists(socket())) {
            why = QStringLiteral("pulseaudio made no socket");
            return false;
        }
        recorder_.setStandardOutputFile(recording());
        recorder_.start(parec,
                        {QStringLiteral("--server=unix:") + socket(), QStringLiteral("--device=keyspell_test.monitor"),
                         QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(ToneSampleRate),
                         QStringLiteral("--channels=1"), QStringLiteral("--raw"),
                         // Small fragments: what was heard is in the file when recording stops.
                         QStringLiteral("--latency-msec=30")});
        // Recording has begun once the monitor's silence arrives.
        for (int waited = 0; QFileInfo(recording()).size() == 0 && waited < 10000; waited += 20)
            QTest::qWait(20);
        if (QFileInfo(recording()).size() == 0) {
            why = QStringLiteral("parec recorded nothing");
            return false;
        }
        return true;
    }

    QString socket() const { return dir_.filePath(QStringLiteral("native")); }

    QByteArray stopRecording()
    {
        recorder_.terminate();
        recorder_.waitForFinished(5000);
        QFile file(recording());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QByteArray samples = file.readAll();
        samples.truncate(samples.size() & ~1);
        return samples;
    }

    ~PrivateSoundServer()
    {
        for (QProcess *process : {&recorder_, &server_}) {
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
        }
    }

private:
    QString recording() const { return dir_.filePath(QStringLiteral("monitor.raw")); }

    QTemporaryDir dir_{QDir::tempPath() + QStringLiteral("/keyspell-sound-XXXXXX")};
    QProcess server_;
    QProcess recorder_;
};

} // namespace

class TonePlaybackTest : public QObject {
    Q_OBJECT
private slots:
    void everyTypedKeyIsHeardWholeAndInOrder();
    void aKeyTypedWhileTheSoundLibraryLoadsIsHeard();
    void noServerMeansSilenceWithoutError();
};

void TonePlaybackTest::everyTypedKeyIsHeardWholeAndInOrder()
{
    PrivateSoundServer server;
    QString why;
    QVERIFY2(server.start(why), qPrintable(why));
    qputenv("PULSE_SERVER", (QStringLiteral("unix:") + server.socket()).toLocal8Bit());

    PulseTonePlayer player;
    player.prepare(); // as the phone does once it is on screen
    PhoneFixture fixture;
    fixture.useTones(&player);
    fixture.phone().keypad().setTonesOn(true);
    QTest::qWait(300); // connected by the time a person reaches for the keys

    // Six keys a quarter of a second apart, then two quick ones: the second
    // cuts the first short.
    for (const char *key : {"1", "2", "3", "4", "5", "6"}) {
        fixture.type(QString::fromLatin1(key));
        QTest::qWait(250);
    }
    fixture.type(QStringLiteral("7"));
    QTest::qWait(80);
    fixture.type(QStringLiteral("8"));
    QTest::qWait(700);
    QCOMPARE(fixture.phone().keypad().number(), QStringLiteral("12345678"));

    const QList<HeardKey> heard = decodeKeys(server.stopRecording());
    const QString description = describe(heard);
    QVERIFY2(heard.size() == 8, qPrintable(description));
    for (int i = 0; i < 8; ++i)
        QVERIFY2(heard[i].key == '1' + i, qPrintable(description));
    for (int i = 0; i < 6; ++i)
        QVERIFY2(heard[i].frames >= WholeToneFrames && heard[i].frames <= LongestToneFrames, qPrintable(description));
    QVERIFY2(heard[6].frames < WholeToneFrames, qPrintable(description)); // cut off
    QVERIFY2(heard[7].frames >= WholeToneFrames, qPrintable(description));
}

void TonePlaybackTest::aKeyTypedWhileTheSoundLibraryLoadsIsHeard()
{
    PrivateSoundServer server;
    QString why;
    QVERIFY2(server.start(why), qPrintable(why));
    qputenv("PULSE_SERVER", (QStringLiteral("unix:") + server.socket()).toLocal8Bit());

    PulseTonePlayer player; // nothing loaded yet: the key's tone loads it
    PhoneFixture fixture;
    fixture.useTones(&player);
    fixture.phone().keypad().setTonesOn(true);
    // Key 0: the first of the tones, whose index is easy to take for "none".
    fixture.type(QStringLiteral("0"));
    QTest::qWait(3000); // loading and connecting, on a machine as busy as a test run makes it

    const QList<HeardKey> heard = decodeKeys(server.stopRecording());
    const QString description = describe(heard);
    QVERIFY2(heard.size() == 1 && heard[0].key == '0', qPrintable(description));
    QVERIFY2(heard[0].frames >= WholeToneFrames, qPrintable(description));
}

void TonePlaybackTest::noServerMeansSilenceWithoutError()
{
    QTemporaryDir nowhere;
    qputenv("PULSE_SERVER", (QStringLiteral("unix:") + nowhere.filePath(QStringLiteral("no-server"))).toLocal8Bit());
    PulseTonePlayer player;
    PhoneFixture fixture;
    fixture.useTones(&player);
    fixture.phone().keypad().setTonesOn(true);
    fixture.type(QStringLiteral("2255"));
    QTest::qWait(100);
    fixture.type(QStringLiteral("#"));
    QCOMPARE(fixture.phone().keypad().number(), QStringLiteral("2255"));
    QVERIFY(fixture.dialogs().errors.isEmpty());
}

KEYSPELL_WINDOW_TEST(TonePlaybackTest);
#include "tone_playback_test.moc"

// keyspell-tones: writes the twelve key tones as WAV files into a folder, and
// on request the C++ source that builds them into the program.

#include "cli_support.h"
#include "key_tones.h"
#include "translated.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

using namespace keyspell;

namespace {

const std::string Program = "keyspell-tones";

const char *const Description = N_(
    "Writes the phone's twelve key tones into the folder DIR as WAV files: tone10.wav to tone19.wav for "
    "the keys 0 to 9, tone20.wav for * and tone21.wav for #. Each is the key's pair of DTMF sine waves, "
    "1102 samples at 11025 per second, 16-bit mono.");

const char *const ExitStatus = N_(
    "Exit status:\n"
    "  0  every file was written\n"
    "  2  an error: bad arguments, or a file that cannot be written\n");

const char Examples[] =
    "  $ mkdir tones && keyspell-tones tones\n"
    "  $ keyspell-tones --cpp-source tone_waves.cpp tones\n";

// Stops at the first file that cannot be written and leaves those before it in place. The folder
// is not created here, so a missing DIR already fails on the first tone.
bool writeWaves(const std::string &dir)
{
    // The tone number itself goes into the file name, so tone 10 becomes tone10.wav.
    for (int tone = FirstTone; tone <= PoundTone; ++tone) {
        const auto wave = toneWave(tone);
        const std::string path = dir + "/tone" + std::to_string(tone) + ".wav";
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char *>(wave.data()), static_cast<std::streamsize>(wave.size()));
        // Closing writes out what the stream still buffers, so a full disk may show only now. A
        // failed open or write also leaves the stream failed, so the one test below covers all
        // three steps.
        out.close();
        if (!out) {
            fail(Program, withValues(_("cannot write %1: %2"), {path, std::strerror(errno)}));
            return false;
        }
    }
    return true;
}

// Writes a table with one row per tone and a function that finds a row as tone - 10. The rows must
// therefore follow the loop's rising order without a gap: tone 10 is row 0 and tone 21 row 11.
bool writeSource(const std::string &path)
{
    std::ofstream out(path);
    out << "// Made by keyspell-tones: the key tones' WAV files.\n"
           "#include \"tone_player.h\"\n\n"
           "namespace keyspell {\n\nnamespace {\n\n"
           "const unsigned char ToneWaves[12]["
        << ToneWaveBytes << "] = {\n";
    for (int tone = FirstTone; tone <= PoundTone; ++tone) {
        out << "    {";
        int column = 0;
        for (const uint8_t byte : toneWave(tone)) {
            // The line breaks before bytes 0, 20, 40 and so on. Without the cast to int the stream
            // would write each byte as a character, not as a number.
            out << (column % 20 == 0 ? "\n     " : " ") << static_cast<int>(byte) << ",";
            ++column;
        }
        out << "},\n";
    }
    // fromRawData copies nothing: the array it makes points into ToneWaves, which lasts as long as
    // the program.
    out << "};\n\n} // namespace\n\n"
           "QByteArray embeddedToneWave(int tone)\n{\n"
           "    if (tone < 10 || tone > 21)\n        return {};\n"
           "    return QByteArray::fromRawData(reinterpret_cast<const char *>(ToneWaves[tone - 10]), "
        << ToneWaveBytes << ");\n}\n\n} // namespace keyspell\n";
    out.close();
    if (!out) {
        fail(Program, withValues(_("cannot write %1: %2"), {path, std::strerror(errno)}));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    setUpTranslations();
    CommandLine line(_(Description), Program);
    line.footer(std::string(_(ExitStatus)) + "\n" + _("Examples:") + "\n" + Examples);

    std::string dir, source;
    line.option("--cpp-source", source,
                _("Also write FILE, the C++ source that builds the tones into the program (the build uses it)"),
                "FILE");
    line.argument("DIR", dir, _("The folder to write the WAV files into; it must exist"));

    // A negative status means go on; any other is the exit status to end with.
    const int status = line.parse(argc, argv);
    if (status >= 0)
        return status;
    // The source is written only when a path was given and every WAV file went well.
    if (!writeWaves(dir) || (!source.empty() && !writeSource(source)))
        return ExitError;
    return ExitSuccess;
}

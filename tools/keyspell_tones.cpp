// keyspell-tones: writes the twelve key tones as WAV files into a folder, and
// optionally as a C++ source that builds them into the program.

#include "key_tones.h"

#include <cstdio>
#include <fstream>
#include <string>

using namespace keyspell;

// Any failure ends the run with status 2 at once, and tone files written before it stay in DIR.
// The folder must already exist, because opening an ofstream does not create one.
int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "Usage: keyspell-tones DIR [SOURCE.cpp]\n"
                             "Writes tone10.wav ... tone21.wav into DIR (and the C++ source).\n");
        return 2;
    }
    const std::string dir = argv[1];
    for (int tone = FirstTone; tone <= PoundTone; ++tone) {
        const auto wave = ToneWave(tone);
        const std::string path = dir + "/tone" + std::to_string(tone) + ".wav";
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char *>(wave.data()), static_cast<std::streamsize>(wave.size()));
        if (!out) {
            std::fprintf(stderr, "keyspell-tones: cannot write %s\n", path.c_str());
            return 2;
        }
    }
    if (argc > 2) {
        std::ofstream out(argv[2]);
        // Each row is declared with ToneWaveBytes elements, so a longer wave would stop the
        // generated source from compiling, and a shorter one would be padded with zeros.
        out << "// Made by keyspell-tones: the key tones' WAV files.\n"
               "#include \"tone_player.h\"\n\n"
               "namespace keyspell {\n\nnamespace {\n\n"
               "const unsigned char ToneWaves[12][" << ToneWaveBytes << "] = {\n";
        for (int tone = FirstTone; tone <= PoundTone; ++tone) {
            out << "    {";
            int column = 0;
            for (const uint8_t byte : ToneWave(tone)) {
                // Columns 0, 20, 40 and so on start a new line. The cast makes the stream print a
                // number; a uint8_t would come out as a raw character.
                out << (column % 20 == 0 ? "\n     " : " ") << static_cast<int>(byte) << ",";
                ++column;
            }
            out << "},\n";
        }
        // The generated function maps tone 10 to row 0 and tone 21 to row 11. fromRawData does not
        // copy, which works because the array lives as long as the program.
        out << "};\n\n} // namespace\n\n"
               "QByteArray EmbeddedToneWave(int tone)\n{\n"
               "    if (tone < 10 || tone > 21)\n        return {};\n"
               "    return QByteArray::fromRawData(reinterpret_cast<const char *>(ToneWaves[tone - 10]), "
            << ToneWaveBytes << ");\n}\n\n} // namespace keyspell\n";
        if (!out) {
            std::fprintf(stderr, "keyspell-tones: cannot write %s\n", argv[2]);
            return 2;
        }
    }
    return 0;
}

#pragma once
// Playing the key tones: starts at once, never waits, and a new tone cuts off
// the one still playing. Without an audio device nothing is heard.

#include <QByteArray>
#include <QObject>
#include <array>

class QAudioSink;
class QBuffer;

namespace keyspell {

class TonePlayer {
public:
    virtual ~TonePlayer() = default;
    virtual void play(int tone) = 0; // tone 10..21
};

class QtTonePlayer : public QObject, public TonePlayer {
    Q_OBJECT
public:
    explicit QtTonePlayer(QObject *parent = nullptr);
    ~QtTonePlayer() override;
    void play(int tone) override;

private:
    std::array<QByteArray, 12> samples_; // PCM data of tones 10..21
    QAudioSink *sink_ = nullptr;
    QBuffer *buffer_ = nullptr;
};

// The WAV file of a tone as built into the program (tone 10..21).
QByteArray EmbeddedToneWave(int tone);

} // namespace keyspell

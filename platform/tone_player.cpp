#include "tone_player.h"

#include "key_tones.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

namespace keyspell {

QtTonePlayer::QtTonePlayer(QObject *parent) : QObject(parent)
{
    for (int tone = FirstTone; tone <= PoundTone; ++tone) {
        const QByteArray wave = EmbeddedToneWave(tone);
        samples_[tone - FirstTone] = wave.mid(44); // the data chunk's samples
    }
}

QtTonePlayer::~QtTonePlayer()
{
    if (sink_)
        sink_->stop();
}

void QtTonePlayer::play(int tone)
{
    if (tone < FirstTone || tone > PoundTone)
        return;
    if (!sink_) {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return; // no sound output: the tone is simply not heard
        QAudioFormat format;
        format.setSampleRate(ToneSampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format))
            return;
        sink_ = new QAudioSink(device, format, this);
        buffer_ = new QBuffer(this);
    }
    sink_->stop(); // cuts off a tone still playing
    buffer_->close();
    buffer_->setData(samples_[tone - FirstTone]);
    buffer_->open(QIODevice::ReadOnly);
    sink_->start(buffer_);
}

} // namespace keyspell

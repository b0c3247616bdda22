// The classic speech interface of the voice test, over the one catalogue.
#include "platform/classicspeech.h"

SpeechChannel::SpeechChannel(const QString &voiceId, QObject *parent) : SpeechSynthesizer(parent)
{
    m_voiceTaken = !voiceId.isEmpty() && setVoice(voiceId);
}

bool SpeechChannel::Speak(const QString &text) { return startSpeakingString(text); }

bool SpeechChannel::startSpeakingString(const QString &text)
{
    // Another voice than the one asked for would answer the wrong question.
    return m_voiceTaken && SpeechSynthesizer::startSpeakingString(text);
}

SpeechChannel *ClassicVoice::NewChannel(QObject *owner) const
{
    return new SpeechChannel(id, owner);
}

int ClassicSpeech::VoiceCount() const { return SpeechSynthesizer::availableVoicesCount(); }

ClassicVoice ClassicSpeech::Voice(int number) const
{
    const QList<SpeechVoice> &voices = SpeechSynthesizer::voices();
    if (number < 1 || number > voices.size())
        return {};
    const SpeechVoice &v = voices.at(number - 1);
    return {v.name, v.id};
}

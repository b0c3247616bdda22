#pragma once
// The classic speech interface of the voice test, over the same catalogue of
// voices as SpeechSynthesizer: voices by 1-based number with their names, a
// speech channel for a voice, and speaking on it.
#include "platform/speech.h"

#include <QString>

// A synthesizer set to one voice: it speaks with that voice or not at all.
class SpeechChannel : public SpeechSynthesizer {
    Q_OBJECT
public:
    SpeechChannel(const QString &voiceId, QObject *parent);
    // True when speaking has started; false when the voice could not be
    // taken or nothing could be started.
    bool Speak(const QString &text);
    bool startSpeakingString(const QString &text) override;

private:
    bool m_voiceTaken = false;
};

struct ClassicVoice {
    QString Name;
    QString id;
    // A new channel for this voice, owned by owner.
    SpeechChannel *NewChannel(QObject *owner) const;
};

class ClassicSpeech {
public:
    int VoiceCount() const;
    // The voice of a number from 1 to VoiceCount(); an empty one outside.
    ClassicVoice Voice(int number) const;
};

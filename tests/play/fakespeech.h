/*
 * Stands in for a synthesizer without any engine: requests are logged and answered at once, no
 * signal is emitted, and an utterance lasts until a stop or until the test clears the flag.
 */
#pragma once
// A synthesizer that records what it is asked to do.
#include "platform/speech.h"

#include <QStringList>

class FakeSpeech : public SpeechSynthesizer {
public:
    explicit FakeSpeech(QObject *parent = nullptr) : SpeechSynthesizer(NoEngine{}, parent) {}

    bool speaking = false;
    bool voiceWorks = true;
    QStringList voicesSet;
    QStringList said;
    int stops = 0;

    bool isSpeaking() const override { return speaking; }
    void stopSpeaking() override
    {
        ++stops;
        speaking = false;
    }
    bool setVoice(const QString &id) override
    {
        // Logged before the answer, so refused voices are listed too.
        voicesSet << id;
        return voiceWorks;
    }
    bool startSpeakingString(const QString &text) override
    {
        said << text;
        speaking = true;
        return true;
    }
};

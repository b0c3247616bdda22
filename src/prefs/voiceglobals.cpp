/*
 * Holds the shared voice state and creates a synthesizer only while the guarded pointer is null.
 */
#include "prefs/voiceglobals.h"

namespace VoiceGlobals {

QString voices[5];
qint64 voicepos[5] = {0, 0, 0, 0, 0};
QString defaultvoicename;
QPointer<SpeechSynthesizer> speech;

SpeechSynthesizer *CreateSpeech(QObject *owner)
{
    if (!speech)
        speech = new SpeechSynthesizer(owner);
    return speech;
}

} // namespace VoiceGlobals

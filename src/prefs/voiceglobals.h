#pragma once
// The chosen voice and the one speech synthesizer of the program.
#include "platform/speech.h"

#include <QPointer>
#include <QString>

namespace VoiceGlobals {

// Index 3 only: the display name of the voice chosen in the preferences window.
extern QString voices[5];
// Index 3 only: that voice's 0-based position in the voice list.
extern qint64 voicepos[5];
// The identifier of the voice every utterance is spoken with.
extern QString defaultvoicename;
// The one synthesizer; none until the main window opens.
extern QPointer<SpeechSynthesizer> speech;

// Creates the synthesizer once (owned by owner); later calls keep the first.
SpeechSynthesizer *CreateSpeech(QObject *owner);

} // namespace VoiceGlobals

// The rules of the voice popup.
#include "prefs/voicechoice.h"

#include "prefs/voiceglobals.h"

namespace VoiceChoice {

State current()
{
    return {VoiceGlobals::voices[3], VoiceGlobals::voicepos[3], VoiceGlobals::defaultvoicename};
}

void store(const State &s)
{
    VoiceGlobals::voices[3] = s.name;
    VoiceGlobals::voicepos[3] = s.position;
    VoiceGlobals::defaultvoicename = s.id;
}

int findVoiceByName(const QList<SpeechVoice> &voices, const QString &name)
{
    for (qsizetype i = 0; i < voices.size(); ++i) {
        if (voices.at(i).name == name)
            return int(i);
    }
    return -1;
}

QString idAt(const QList<SpeechVoice> &voices, qint64 position)
{
    if (position < 0 || position >= voices.size())
        return {};
    return voices.at(qsizetype(position)).id;
}

void choose(State &s, const QList<SpeechVoice> &voices, int row, const QString &rowText,
            int firstOfName)
{
    if (row <= 0) {
        s.name.clear();
    } else {
        s.name = rowText;
        const int i = firstOfName >= 0 ? firstOfName : findVoiceByName(voices, rowText);
        if (i >= 0)
            s.position = i;
    }
    s.id = idAt(voices, s.position);
}

int savedVoiceRow(State &s, const QList<SpeechVoice> &voices)
{
    const int k = findVoiceByName(voices, s.name);
    if (k >= 0) {
        s.position = k + 1;
        return k + 1;
    }
    // No voice has the name: "Available Voices", and the voice at the
    // position goes on speaking. (Taking the position as a row number would
    // show, and switch to, the voice before it.)
    return 0;
}

void afterSavedVoiceSelected(State &s, const QList<SpeechVoice> &voices)
{
    s.id = idAt(voices, s.position);
}

} // namespace VoiceChoice

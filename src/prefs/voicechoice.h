#pragma once
// The rules of the voice popup: finding a voice by its display name, a row
// chosen, and the row that shows the saved voice again. Rows: row 0 is
// "Available Voices" (no voice), row j + 1 is voice j of the catalogue.
#include "platform/speech.h"

#include <QList>
#include <QString>

namespace VoiceChoice {

// The first row of the popup, standing for no voice.
inline const QString kNoVoiceRow = QStringLiteral("Available Voices");

// The chosen voice as the program keeps it (VoiceGlobals).
struct State {
    QString name;        // display name of the chosen voice
    qint64 position = 0; // 0-based position in the catalogue
    QString id;          // identifier the play window speaks with
};
State current();
void store(const State &s);

// The first position whose display name is name; -1 when none has it.
int findVoiceByName(const QList<SpeechVoice> &voices, const QString &name);
// The identifier at a position; empty outside the catalogue.
QString idAt(const QList<SpeechVoice> &voices, qint64 position);

// A row was selected, by the user or by code: its text becomes the name; a
// voice of that name becomes the position (the first of equal names); the
// voice at the position speaks. Row 0 names no voice: the name is emptied
// (the placeholder's text is never kept as a voice name) and the voice at
// the position speaks on. firstOfName, when known (0 or more), is the
// position of the first voice named as the row, found a moment before.
void choose(State &s, const QList<SpeechVoice> &voices, int row, const QString &rowText,
            int firstOfName = -1);

// The row to select so that the saved voice shows: the row of the first
// voice with the saved name, or row 0 when none has it. Selecting that row
// runs choose(); then the voice at the position speaks
// (afterSavedVoiceSelected).
int savedVoiceRow(State &s, const QList<SpeechVoice> &voices);
void afterSavedVoiceSelected(State &s, const QList<SpeechVoice> &voices);

} // namespace VoiceChoice

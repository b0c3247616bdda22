#pragma once
// The user's settings kept between runs: the five-line file "Vantoli Preferences2"
// in the user's configuration folder.
#include <QString>

namespace Preferences {

extern QString defaultfont;    // passage and word-list font family; line 2
extern qint64 defaultfontsize; // passage font size; line 3

// Start-up: the file's settings, or the defaults written to a new file.
void InitPreferences();
// InitPreferences in the two halves the start-up runs around the main
// window's first show. The first reads the file and applies its font, so
// that a passage is laid out once in it; false when there is no file to read.
bool LoadPreferencesFile();
// The second, only when the first found no file: the defaults, with the first
// voice, written to a new file (one that cannot be read is left alone), or a
// box saying that it could not be written, in front of the shown window.
void SetStartupDefaults();
// Path of the preferences file (it may not exist); empty when there is no folder for it.
QString GetPreferenceFolder();
// Reads the five lines of text into the settings and applies a named font to the main window.
void LoadPreferences(const QString &text);
// The five lines for the current settings.
QString SavePreferences();
// Writes the file anew; says so when it cannot be written.
void UpdatePreferences();
void PreferenceDefaults();
// The first installed system voice becomes the one to speak with (none: empty).
void initVoice();

// The number at the start of a size line, cut toward zero; 0 when there is none.
qint64 sizeFromLine(const QString &line);
// A font chosen in the preferences window or the text-format sheet: applied
// to the main window and kept as the default font (size cut to a whole number).
void ApplyFontChoice(const QString &family, double size);

} // namespace Preferences

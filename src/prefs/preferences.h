#pragma once
// The user's settings kept between runs: the five-line file "Vantoli Preferences2"
// in the user's configuration folder.
#include <QString>

namespace Preferences {

extern QString defaultfont;    // passage and word-list font family; empty: system font
extern qint64 defaultfontsize; // passage font size in points

// Start-up: the file's settings, or the defaults written to a new file.
void InitPreferences();
// Path of the preferences file (it may not exist); empty when there is no folder for it.
QString GetPreferenceFolder();
// Reads the five lines of text into the settings and applies a named font to the main window.
void LoadPreferences(const QString &text);
// The five lines for the current settings.
QString SavePreferences();
// Writes the file anew; says so when it cannot be written.
void UpdatePreferences();
void PreferenceDefaults();
// The first installed system voice becomes the one to speak with.
void initVoice();

} // namespace Preferences

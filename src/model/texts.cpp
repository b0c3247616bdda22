// The named texts: keys, English defaults and the look-up of translations.
#include "model/texts.h"

#include <QCoreApplication>

// The table and the accessors keep one line each, however long.
// clang-format off
namespace {
// Both pointers refer to string literals, which live as long as the program, so there is nothing
// to copy or free. The key is plain ASCII and is read as Latin-1; the English text may hold other
// characters and is read as UTF-8.
struct Entry { const char *key; const char *english; };
// A row is known to the accessors below by its number alone: the first is 0, the last 135. A row
// put in or taken out in the middle shifts all later ones, and the accessors would then return a
// neighbour's text without any compile error. Add new rows at the end, or renumber the accessors
// after the change. The array takes its size from the rows, so no count has to be kept in step.
constexpr Entry kTable[] = {
    {"App.kFile", "File"},
    {"App.kNew", "New Cloze..."},
    {"App.kFileOpenGame", "Open Game..."},
    {"App.kFileSaveGame", "Save Game..."},
    {"App.kFileImportCloze", "Import Cloze..."},
    {"App.kFilePageSetup", "Page Setup..."},
    {"App.kFilePrint", "Print..."},
    {"App.kFileQuit", "Quit"},
    {"App.kEdit", "Edit"},
    {"App.kEditCut", "Cut"},
    {"App.kEditCopy", "Copy"},
    {"App.kEditPaste", "Paste"},
    {"App.kPreferences", "Preferences..."},
    {"App.kOptions", "Options"},
    {"App.kOptionsReset", "Reset Answers"},
    {"App.kTBFormat", "Format"},
    {"App.kLanguageExamples", "Cloze Examples"},
    {"App.kLanguageFrench", "French Example"},
    {"App.kLanguageGerman", "German Example"},
    {"App.kLanguageSpanish", "Spanish Example"},
    {"App.kLanguageEnglish", "English Example"},
    {"App.kHelp", "Help"},
    {"App.kMenuHelp", "Vantoli Help"},
    {"App.kAbout", "About Vantoli Player"},
    {"App.kTBOpenGame", "Open Game"},
    {"App.kTBSaveGame", "Save Game"},
    {"App.kTBPrint", "Print"},
    {"App.kTBFormat1", "Change the text Font and Size"},
    {"App.kTBReset", "Reset"},
    {"App.kTBReset1", "Clear all the current answers"},
    {"App.kTBSpeakOff", "Speech Off"},
    {"App.kTBSpeakOn", "Speech On"},
    {"App.kTBSpeak5", "Listen to the highlighted text On/Off"},
    {"App.kTBDictionaryOff", "Defn Off"},
    {"App.kTBDictionaryOn", "Defn On"},
    {"App.kTBDictionary1", "Dictionary definition lookup"},
    {"App.kTBClockOff", "Clock Off"},
    {"App.kTBClockOn", "Clock On"},
    {"App.kTBClock1", "Timer On/Off"},
    {"App.kGraphicOn", "Show Image"},
    {"App.kGraphicOff", "Hide Image"},
    {"App.kTBHelp", "Help"},
    {"App.kMsgClick", "Click on a blank and then a word from the list!"},
    {"App.kMsgCorrect", "Correct word placement!"},
    {"App.kMsgCorrect1", "Wrong location, select again!"},
    {"App.kCongratulations", "CONGRATULATIONS YOU DID IT!"},
    {"App.kCorrect", "Correct"},
    {"App.kCorrect1", "Incorrect Selections"},
    {"App.kWordLeft", "Words Left!"},
    {"App.kMsgClickGoogle", "Click on the passage to hear it or see a Google definition"},
    {"App.kWordList1", "Double-Click to hear the word or see Definition"},
    {"App.kWordList", "WORDLIST"},
    {"App.kFilename", "Filename:"},
    {"App.kWordTotal", "Total Words:"},
    {"App.kWordExtra", "Extra Words:"},
    {"App.kRandom", "Random"},
    {"App.kRandom1", "Random Every Turn"},
    {"App.kMsgTitle", "Vantoli Player - "},
    {"App.kMsgTitle1", "Vantoli Player - Timer Off"},
    {"App.kMsgNoTime", "No Time Available"},
    {"App.kMsgPrint", "Do you want to PRINT the cloze in it's current state?"},
    {"App.kPrintMsg", "Nothing to Print, Open a CLOZE Game first."},
    {"App.kMsgClozeAlert", "Cloze Alert"},
    {"App.kMsgTimerAlert", "Stopping the timer will reset all the words. Are you sure you want to do this?"},
    {"App.kErrorAlert1", "You need to load a Cloze first."},
    {"App.kMsgSpeak", "Click on the text and I will read to the end of the sentence"},
    {"App.kmeaning", "meaning+of+"},
    {"App.kClozePassage", "Cloze Passage"},
    {"App.kMsg1", "Save Cloze Passage?"},
    {"App.kMsg2", "Save file "},
    {"App.kMsg3", " first?"},
    {"App.kMsg4", "Select a Vantoli Creator file to play."},
    {"App.kFileSave3", "Select a Saved Vantoli Game file."},
    {"App.kFileSave4", "Save Vantoli Game?"},
    {"App.kMsg5", "Enter a filename"},
    {"App.kMsg6", "This file is not a Vantoli file"},
    {"App.kMsg7", "There was a problem opening the Cloze Passage."},
    {"App.kMsgSaveProb", "There was a problem saving the Cloze Game."},
    {"App.kReport1", "Enter your name and then select the type of printout you wish."},
    {"App.kReport2", "Report Only will print the results and statistics, while Report + Wordlist Cloze will give you the statistics plus the incorrect attempts."},
    {"App.kName1", "Name:"},
    {"App.kReport3", "Correct:"},
    {"App.kReport4", "Incorrect:"},
    {"App.kPercent", "Percentage: "},
    {"App.kReport5", "Report and Cloze"},
    {"App.kReport6", "Report Only"},
    {"App.kReport7", "Report + Wordlist"},
    {"App.kReport", "Vantoli Report"},
    {"App.kTime", "Time: "},
    {"App.kClozeAnalysis", "Cloze Analysis"},
    {"App.kCongratulations1", "Congratulations all word placements were correct!!"},
    {"App.kEnterName", "Enter Your Name:"},
    {"App.kCreateMsg1", "Open a TEXT file or Copy and PASTE some text below. Add a GRAPHIC and APPLY your options to create a CLOZE passage game."},
    {"App.kCreateMsg11", "Open Text"},
    {"App.kCreateMsg2", "Word List Order:"},
    {"App.kCreateMsg5", "Same order as Word List"},
    {"App.kCreateMsg6", "Randomized at Start of Game"},
    {"App.kCreateMsg7", "After Every Turn"},
    {"App.kCreateMsg4", "Alphabetical"},
    {"App.kCreateMsg3", "Word Hint Options:"},
    {"App.kCreateMsg8", "Normal"},
    {"App.kCreateMsg9", "First letter in word"},
    {"App.kCreateMsg10", "Show # letters"},
    {"App.kCreateRemove1", "Every"},
    {"App.kCreateRemove", "th Word removed"},
    {"App.kCreateAdded", "Added extra word(s)"},
    {"App.kCreateGraphic", "Add Image"},
    {"App.kCreateClear", "Clear"},
    {"App.kAddImage", "Add an Image"},
    {"App.kApply", "Apply"},
    {"App.kCreateError", "You need to add some text first."},
    {"App.kFileImportClozeMsg", "Use this option to import a Vantoli (.vtptext OR .vtp) files made with the Vantoli creator program. Vantoli is a separate program that can create customised Cloze Exercises and printed worksheets."},
    {"App.kPreferences1", "Preferences"},
    {"App.kTBSpeak4", "Voices"},
    {"App.kFonts", "Fonts"},
    {"App.kTBSpeak3", "You can set the voice of the of the spoken text to any of those in the list. This may be useful depending on your location and language spoken to aid in understanding the text in the cloze."},
    {"App.kTBSpeak", "Speak"},
    {"App.kTBSpeak1", "Would you like me to sound like..."},
    {"App.kFonts1", "Select a default size and font below to enhance the readability of the Cloze text."},
    {"App.kFonts2", "Fonts:"},
    {"App.kFonts3", "Size:"},
    {"App.kFonts4", "Sample Font"},
    {"App.kFileSave2", "Save"},
    {"App.kPreferencesError", "Problems writing Preferences."},
    {"App.kDictWindow", "Dictionary"},
    {"App.kDictInstructions", "Click a word in the passage OR double-click a word in the list to find its meaning."},
    {"App.kMsg10Copyright", "The Vantoli Player is used to play clozes made with Vantoli."},
    {"App.kCancel", "Cancel"},
    // Texts of the program's own, beyond the specified table.
    {"App.kMsgSaveTooLong", "The passage is too long to be saved as a game."},
    {"App.kPrintNotWritten", "The printed file \u201c%1\u201d could not be written: nothing was printed to it."},
    {"App.kLinkNotOpened", "No web browser or mail program opened the address \u201c%1\u201d."},
    {"App.kMsgTextTooLong", "This text is too long to make a Cloze Passage."},
    {"App.kMsgTextTooLongWhy", "It makes %1 words, spaces and punctuation marks, and a passage holds at most %2. Use a shorter text."},
    {"App.kMsgGameTooLong", "The passage will be too long to be saved as a game."},
    {"App.kMsgGameTooLongWhy", "It shows %1 bytes of text, and a game holds at most %2. You can play it, but not save it."},
    {"App.kMsgTextNoMemory", "There is not enough memory to make a Cloze Passage of this text."},
};
} // namespace
// clang-format on

QString AppTexts::lookup(const char *key, const char *englishDefault, const QString &language)
{
    // Translations are installed as QTranslators in the "App" context for the
    // current language; another language is not carried by the program.
    if (language.isEmpty()) {
        // The source text handed to Qt is the key with its "App." prefix, not the English wording,
        // so a translation must be filed under context "App" and source "App.kFile". English
        // wording can therefore change without losing translations, while renaming a key loses
        // them. Nothing is cached: a translator installed later takes effect at the next call. As
        // the key arrives through a pointer, Qt's lupdate cannot collect it from this call.
        const QString translated = QCoreApplication::translate("App", key);
        // When no installed translator knows the key, translate hands the key itself back, and the
        // user would see "App.kFile" on a menu. The comparison catches that case, and the empty
        // test catches a translation that exists but has no text. Both fall through to the English
        // default.
        if (!translated.isEmpty() && translated != QLatin1String(key))
            return translated;
    }
    // Reached when a language is named, when no translation is found and when the translation is
    // empty. The name of the language is not examined: "fr" and "en" both give the English
    // default, even while a French translator is installed.
    return QString::fromUtf8(englishDefault);
}

// Gives the keys with their English defaults. It does not go through lookup, so installed
// translators have no effect on the result. Entry n of the list is row n of kTable, the same
// number the accessors use.
QList<QPair<QString, QString>> AppTexts::table()
{
    // The list is built anew at each call, with two new strings for every row. The caller may
    // change its copy without touching kTable, and one that needs the list often does better to
    // keep it.
    QList<QPair<QString, QString>> all;
    for (const Entry &e : kTable)
        all.append({QString::fromLatin1(e.key), QString::fromUtf8(e.english)});
    return all;
}

// clang-format off
QString AppTexts::kFile(const QString &language) { return lookup(kTable[0].key, kTable[0].english, language); }
// The accessors stand in table order, which makes a wrong number easy to spot. Both arguments must
// name the same row: with two different numbers, one row's translation would be paired with
// another row's English default, and the mistake would show only where that translation is absent
// or a language is named.
QString AppTexts::kNew(const QString &language) { return lookup(kTable[1].key, kTable[1].english, language); }
// This text ends in three dots; kTBOpenGame (row 24) has the same words without them. They are
// separate keys, so a translator has to supply both. The same goes for kFileSaveGame and
// kTBSaveGame, and for kFilePrint and kTBPrint.
QString AppTexts::kFileOpenGame(const QString &language) { return lookup(kTable[2].key, kTable[2].english, language); }
QString AppTexts::kFileSaveGame(const QString &language) { return lookup(kTable[3].key, kTable[3].english, language); }
QString AppTexts::kFileImportCloze(const QString &language) { return lookup(kTable[4].key, kTable[4].english, language); }
QString AppTexts::kFilePageSetup(const QString &language) { return lookup(kTable[5].key, kTable[5].english, language); }
QString AppTexts::kFilePrint(const QString &language) { return lookup(kTable[6].key, kTable[6].english, language); }
QString AppTexts::kFileQuit(const QString &language) { return lookup(kTable[7].key, kTable[7].english, language); }
QString AppTexts::kEdit(const QString &language) { return lookup(kTable[8].key, kTable[8].english, language); }
QString AppTexts::kEditCut(const QString &language) { return lookup(kTable[9].key, kTable[9].english, language); }
QString AppTexts::kEditCopy(const QString &language) { return lookup(kTable[10].key, kTable[10].english, language); }
QString AppTexts::kEditPaste(const QString &language) { return lookup(kTable[11].key, kTable[11].english, language); }
// The form with three dots. kPreferences1 (row 112) holds the bare word under its own key.
QString AppTexts::kPreferences(const QString &language) { return lookup(kTable[12].key, kTable[12].english, language); }
QString AppTexts::kOptions(const QString &language) { return lookup(kTable[13].key, kTable[13].english, language); }
QString AppTexts::kOptionsReset(const QString &language) { return lookup(kTable[14].key, kTable[14].english, language); }
// The longer text kTBFormat1 is not the next row but row 27. A 1 at the end of a name says nothing
// about where its row stands.
QString AppTexts::kTBFormat(const QString &language) { return lookup(kTable[15].key, kTable[15].english, language); }
QString AppTexts::kLanguageExamples(const QString &language) { return lookup(kTable[16].key, kTable[16].english, language); }
QString AppTexts::kLanguageFrench(const QString &language) { return lookup(kTable[17].key, kTable[17].english, language); }
QString AppTexts::kLanguageGerman(const QString &language) { return lookup(kTable[18].key, kTable[18].english, language); }
QString AppTexts::kLanguageSpanish(const QString &language) { return lookup(kTable[19].key, kTable[19].english, language); }
QString AppTexts::kLanguageEnglish(const QString &language) { return lookup(kTable[20].key, kTable[20].english, language); }
// Row 41, kTBHelp, has the same English word under another key. Changing one leaves the other as
// it was, and a translation may word them differently.
QString AppTexts::kHelp(const QString &language) { return lookup(kTable[21].key, kTable[21].english, language); }
QString AppTexts::kMenuHelp(const QString &language) { return lookup(kTable[22].key, kTable[22].english, language); }
QString AppTexts::kAbout(const QString &language) { return lookup(kTable[23].key, kTable[23].english, language); }
QString AppTexts::kTBOpenGame(const QString &language) { return lookup(kTable[24].key, kTable[24].english, language); }
QString AppTexts::kTBSaveGame(const QString &language) { return lookup(kTable[25].key, kTable[25].english, language); }
QString AppTexts::kTBPrint(const QString &language) { return lookup(kTable[26].key, kTable[26].english, language); }
QString AppTexts::kTBFormat1(const QString &language) { return lookup(kTable[27].key, kTable[27].english, language); }
QString AppTexts::kTBReset(const QString &language) { return lookup(kTable[28].key, kTable[28].english, language); }
QString AppTexts::kTBReset1(const QString &language) { return lookup(kTable[29].key, kTable[29].english, language); }
// Rows 30 and 31 hold the Off text first and the On text second, and the dictionary (33, 34) and
// the clock (36, 37) follow the same order. Keep that in mind when choosing between two of them by
// a flag.
QString AppTexts::kTBSpeakOff(const QString &language) { return lookup(kTable[30].key, kTable[30].english, language); }
QString AppTexts::kTBSpeakOn(const QString &language) { return lookup(kTable[31].key, kTable[31].english, language); }
QString AppTexts::kTBSpeak5(const QString &language) { return lookup(kTable[32].key, kTable[32].english, language); }
QString AppTexts::kTBDictionaryOff(const QString &language) { return lookup(kTable[33].key, kTable[33].english, language); }
QString AppTexts::kTBDictionaryOn(const QString &language) { return lookup(kTable[34].key, kTable[34].english, language); }
QString AppTexts::kTBDictionary1(const QString &language) { return lookup(kTable[35].key, kTable[35].english, language); }
QString AppTexts::kTBClockOff(const QString &language) { return lookup(kTable[36].key, kTable[36].english, language); }
QString AppTexts::kTBClockOn(const QString &language) { return lookup(kTable[37].key, kTable[37].english, language); }
QString AppTexts::kTBClock1(const QString &language) { return lookup(kTable[38].key, kTable[38].english, language); }
// Here the On text comes first, the reverse of the speech, dictionary and clock pairs: On is "Show
// Image" in row 39, Off is "Hide Image" in row 40.
QString AppTexts::kGraphicOn(const QString &language) { return lookup(kTable[39].key, kTable[39].english, language); }
QString AppTexts::kGraphicOff(const QString &language) { return lookup(kTable[40].key, kTable[40].english, language); }
QString AppTexts::kTBHelp(const QString &language) { return lookup(kTable[41].key, kTable[41].english, language); }
QString AppTexts::kMsgClick(const QString &language) { return lookup(kTable[42].key, kTable[42].english, language); }
QString AppTexts::kMsgCorrect(const QString &language) { return lookup(kTable[43].key, kTable[43].english, language); }
// Despite its name this is the message for a wrong placement; the one for a correct placement is
// kMsgCorrect, one row earlier.
QString AppTexts::kMsgCorrect1(const QString &language) { return lookup(kTable[44].key, kTable[44].english, language); }
QString AppTexts::kCongratulations(const QString &language) { return lookup(kTable[45].key, kTable[45].english, language); }
QString AppTexts::kCorrect(const QString &language) { return lookup(kTable[46].key, kTable[46].english, language); }
// Again the name misleads: the text is "Incorrect Selections", the opposite of kCorrect. Swapping
// the two would turn the meaning of a count around while everything still compiles.
QString AppTexts::kCorrect1(const QString &language) { return lookup(kTable[47].key, kTable[47].english, language); }
QString AppTexts::kWordLeft(const QString &language) { return lookup(kTable[48].key, kTable[48].english, language); }
QString AppTexts::kMsgClickGoogle(const QString &language) { return lookup(kTable[49].key, kTable[49].english, language); }
// The name with the 1 comes first here: row 50 is the double-click hint, and row 51, kWordList, is
// the heading. Sorting these two by name would require swapping their numbers as well.
QString AppTexts::kWordList1(const QString &language) { return lookup(kTable[50].key, kTable[50].english, language); }
QString AppTexts::kWordList(const QString &language) { return lookup(kTable[51].key, kTable[51].english, language); }
QString AppTexts::kFilename(const QString &language) { return lookup(kTable[52].key, kTable[52].english, language); }
QString AppTexts::kWordTotal(const QString &language) { return lookup(kTable[53].key, kTable[53].english, language); }
QString AppTexts::kWordExtra(const QString &language) { return lookup(kTable[54].key, kTable[54].english, language); }
QString AppTexts::kRandom(const QString &language) { return lookup(kTable[55].key, kTable[55].english, language); }
QString AppTexts::kRandom1(const QString &language) { return lookup(kTable[56].key, kTable[56].english, language); }
// The default ends in " - ", so that more text can follow directly. A translation has to keep the
// closing space, or the two parts run together.
QString AppTexts::kMsgTitle(const QString &language) { return lookup(kTable[57].key, kTable[57].english, language); }
// Contains the words of kMsgTitle once more and is not composed from it. A change to the title's
// wording has to be made in both rows.
QString AppTexts::kMsgTitle1(const QString &language) { return lookup(kTable[58].key, kTable[58].english, language); }
QString AppTexts::kMsgNoTime(const QString &language) { return lookup(kTable[59].key, kTable[59].english, language); }
// Easily confused with kPrintMsg in the next row: this one asks whether to print, while kPrintMsg
// says that there is nothing to print.
QString AppTexts::kMsgPrint(const QString &language) { return lookup(kTable[60].key, kTable[60].english, language); }
QString AppTexts::kPrintMsg(const QString &language) { return lookup(kTable[61].key, kTable[61].english, language); }
QString AppTexts::kMsgClozeAlert(const QString &language) { return lookup(kTable[62].key, kTable[62].english, language); }
QString AppTexts::kMsgTimerAlert(const QString &language) { return lookup(kTable[63].key, kTable[63].english, language); }
QString AppTexts::kErrorAlert1(const QString &language) { return lookup(kTable[64].key, kTable[64].english, language); }
QString AppTexts::kMsgSpeak(const QString &language) { return lookup(kTable[65].key, kTable[65].english, language); }
// Not a sentence but a fragment with plus signs where spaces would be, including one at the end so
// that a word can be joined on: with "tree" it becomes "meaning+of+tree". A translation has to
// keep that form. The lower-case m after the k is part of the key as well, and keys are compared
// exactly.
QString AppTexts::kmeaning(const QString &language) { return lookup(kTable[66].key, kTable[66].english, language); }
QString AppTexts::kClozePassage(const QString &language) { return lookup(kTable[67].key, kTable[67].english, language); }
QString AppTexts::kMsg1(const QString &language) { return lookup(kTable[68].key, kTable[68].english, language); }
// First half of a question whose second half is kMsg3. The space at the end here and the one at
// the start of kMsg3 separate whatever is put between them: "Save file " and "story" and " first?"
// make "Save file story first?". Trimming either text would glue the words together.
QString AppTexts::kMsg2(const QString &language) { return lookup(kTable[69].key, kTable[69].english, language); }
QString AppTexts::kMsg3(const QString &language) { return lookup(kTable[70].key, kTable[70].english, language); }
QString AppTexts::kMsg4(const QString &language) { return lookup(kTable[71].key, kTable[71].english, language); }
// The kFileSave names are scattered: 3 and 4 stand here in rows 72 and 73, between kMsg4 and
// kMsg5, while kFileSave2 is row 122. Go by the table and not by the digit in the name.
QString AppTexts::kFileSave3(const QString &language) { return lookup(kTable[72].key, kTable[72].english, language); }
QString AppTexts::kFileSave4(const QString &language) { return lookup(kTable[73].key, kTable[73].english, language); }
QString AppTexts::kMsg5(const QString &language) { return lookup(kTable[74].key, kTable[74].english, language); }
QString AppTexts::kMsg6(const QString &language) { return lookup(kTable[75].key, kTable[75].english, language); }
QString AppTexts::kMsg7(const QString &language) { return lookup(kTable[76].key, kTable[76].english, language); }
QString AppTexts::kMsgSaveProb(const QString &language) { return lookup(kTable[77].key, kTable[77].english, language); }
QString AppTexts::kReport1(const QString &language) { return lookup(kTable[78].key, kTable[78].english, language); }
// This explanation quotes "Report Only", which is also the whole text of kReport6 (row 85). If
// that label is reworded or translated, the quotation here has to follow, or the explanation names
// a choice that the user cannot find.
QString AppTexts::kReport2(const QString &language) { return lookup(kTable[79].key, kTable[79].english, language); }
QString AppTexts::kName1(const QString &language) { return lookup(kTable[80].key, kTable[80].english, language); }
QString AppTexts::kReport3(const QString &language) { return lookup(kTable[81].key, kTable[81].english, language); }
QString AppTexts::kReport4(const QString &language) { return lookup(kTable[82].key, kTable[82].english, language); }
// The default ends in a space, as does kTime (row 88), so a value can be appended directly.
// kReport3 and kReport4 end at the colon, and code that joins a value to them must supply its own
// gap.
QString AppTexts::kPercent(const QString &language) { return lookup(kTable[83].key, kTable[83].english, language); }
QString AppTexts::kReport5(const QString &language) { return lookup(kTable[84].key, kTable[84].english, language); }
QString AppTexts::kReport6(const QString &language) { return lookup(kTable[85].key, kTable[85].english, language); }
QString AppTexts::kReport7(const QString &language) { return lookup(kTable[86].key, kTable[86].english, language); }
QString AppTexts::kReport(const QString &language) { return lookup(kTable[87].key, kTable[87].english, language); }
QString AppTexts::kTime(const QString &language) { return lookup(kTable[88].key, kTable[88].english, language); }
QString AppTexts::kClozeAnalysis(const QString &language) { return lookup(kTable[89].key, kTable[89].english, language); }
// A different text from kCongratulations (row 45): that one is a short exclamation in capitals,
// this one a full sentence saying that all placements were correct.
QString AppTexts::kCongratulations1(const QString &language) { return lookup(kTable[90].key, kTable[90].english, language); }
QString AppTexts::kEnterName(const QString &language) { return lookup(kTable[91].key, kTable[91].english, language); }
QString AppTexts::kCreateMsg1(const QString &language) { return lookup(kTable[92].key, kTable[92].english, language); }
// From here the digits in the kCreateMsg names do not follow the rows: 11 is row 93, 2 is row 94,
// 5 is row 95. Numbers worked out from the names would return the wrong texts.
QString AppTexts::kCreateMsg11(const QString &language) { return lookup(kTable[93].key, kTable[93].english, language); }
QString AppTexts::kCreateMsg2(const QString &language) { return lookup(kTable[94].key, kTable[94].english, language); }
QString AppTexts::kCreateMsg5(const QString &language) { return lookup(kTable[95].key, kTable[95].english, language); }
QString AppTexts::kCreateMsg6(const QString &language) { return lookup(kTable[96].key, kTable[96].english, language); }
QString AppTexts::kCreateMsg7(const QString &language) { return lookup(kTable[97].key, kTable[97].english, language); }
// In table order this comes after kCreateMsg7, so the four word list orders run 5, 6, 7, 4 in rows
// 95 to 98. The heading for the hint options, kCreateMsg3, follows in row 99, ahead of its choices
// 8, 9 and 10.
QString AppTexts::kCreateMsg4(const QString &language) { return lookup(kTable[98].key, kTable[98].english, language); }
QString AppTexts::kCreateMsg3(const QString &language) { return lookup(kTable[99].key, kTable[99].english, language); }
QString AppTexts::kCreateMsg8(const QString &language) { return lookup(kTable[100].key, kTable[100].english, language); }
QString AppTexts::kCreateMsg9(const QString &language) { return lookup(kTable[101].key, kTable[101].english, language); }
QString AppTexts::kCreateMsg10(const QString &language) { return lookup(kTable[102].key, kTable[102].english, language); }
// Made to stand before a number, with kCreateRemove after it: "Every", 5 and "th Word removed"
// read as "Every 5th Word removed". This text has no space at its end, so the gap has to come from
// the layout or the caller. A translation must split its sentence around the number in the same
// way.
QString AppTexts::kCreateRemove1(const QString &language) { return lookup(kTable[103].key, kTable[103].english, language); }
QString AppTexts::kCreateRemove(const QString &language) { return lookup(kTable[104].key, kTable[104].english, language); }
QString AppTexts::kCreateAdded(const QString &language) { return lookup(kTable[105].key, kTable[105].english, language); }
QString AppTexts::kCreateGraphic(const QString &language) { return lookup(kTable[106].key, kTable[106].english, language); }
QString AppTexts::kCreateClear(const QString &language) { return lookup(kTable[107].key, kTable[107].english, language); }
QString AppTexts::kAddImage(const QString &language) { return lookup(kTable[108].key, kTable[108].english, language); }
QString AppTexts::kApply(const QString &language) { return lookup(kTable[109].key, kTable[109].english, language); }
QString AppTexts::kCreateError(const QString &language) { return lookup(kTable[110].key, kTable[110].english, language); }
// The file endings .vtptext and .vtp are written out inside this text. It is not derived from any
// list of accepted endings, so a change to those has to be repeated here and in the translations.
QString AppTexts::kFileImportClozeMsg(const QString &language) { return lookup(kTable[111].key, kTable[111].english, language); }
QString AppTexts::kPreferences1(const QString &language) { return lookup(kTable[112].key, kTable[112].english, language); }
// The kTBSpeak texts of this group are out of order and interrupted: 4 is row 113, kFonts is row
// 114, then 3, the one without a digit and 1 follow in rows 115 to 117. kTBSpeak5 stands far
// above, in row 32.
QString AppTexts::kTBSpeak4(const QString &language) { return lookup(kTable[113].key, kTable[113].english, language); }
QString AppTexts::kFonts(const QString &language) { return lookup(kTable[114].key, kTable[114].english, language); }
QString AppTexts::kTBSpeak3(const QString &language) { return lookup(kTable[115].key, kTable[115].english, language); }
QString AppTexts::kTBSpeak(const QString &language) { return lookup(kTable[116].key, kTable[116].english, language); }
QString AppTexts::kTBSpeak1(const QString &language) { return lookup(kTable[117].key, kTable[117].english, language); }
QString AppTexts::kFonts1(const QString &language) { return lookup(kTable[118].key, kTable[118].english, language); }
QString AppTexts::kFonts2(const QString &language) { return lookup(kTable[119].key, kTable[119].english, language); }
// The label "Size:" has no trailing space, like "Fonts:" in the row before, so neither leaves a
// gap for a value joined directly to it.
QString AppTexts::kFonts3(const QString &language) { return lookup(kTable[120].key, kTable[120].english, language); }
QString AppTexts::kFonts4(const QString &language) { return lookup(kTable[121].key, kTable[121].english, language); }
QString AppTexts::kFileSave2(const QString &language) { return lookup(kTable[122].key, kTable[122].english, language); }
QString AppTexts::kPreferencesError(const QString &language) { return lookup(kTable[123].key, kTable[123].english, language); }
QString AppTexts::kDictWindow(const QString &language) { return lookup(kTable[124].key, kTable[124].english, language); }
QString AppTexts::kDictInstructions(const QString &language) { return lookup(kTable[125].key, kTable[125].english, language); }
QString AppTexts::kMsg10Copyright(const QString &language) { return lookup(kTable[126].key, kTable[126].english, language); }
QString AppTexts::kCancel(const QString &language) { return lookup(kTable[127].key, kTable[127].english, language); }
// Rows 128 to 135 come after the specified table and were added at its end, which left the numbers
// of the earlier accessors unchanged. They go through lookup in the same way, so they can be
// translated under their keys too.
QString AppTexts::kMsgSaveTooLong(const QString &language) { return lookup(kTable[128].key, kTable[128].english, language); }
QString AppTexts::kPrintNotWritten(const QString &language) { return lookup(kTable[129].key, kTable[129].english, language); }
QString AppTexts::kLinkNotOpened(const QString &language) { return lookup(kTable[130].key, kTable[130].english, language); }
QString AppTexts::kMsgTextTooLong(const QString &language) { return lookup(kTable[131].key, kTable[131].english, language); }
// Holds two markers: %1 is the number of items the text makes and %2 the most a passage holds.
// Each arg call replaces the lowest marker left, so the count must be given first: 12 and then 10
// give "It makes 12 words, ... holds at most 10". A translation may place the markers in another
// order, since they are matched by number and not by position.
QString AppTexts::kMsgTextTooLongWhy(const QString &language) { return lookup(kTable[132].key, kTable[132].english, language); }
// Speaks of a passage that will be too long to save, while kMsgSaveTooLong (row 128) says that it
// is too long.
QString AppTexts::kMsgGameTooLong(const QString &language) { return lookup(kTable[133].key, kTable[133].english, language); }
// Takes its two values in the same order as kMsgTextTooLongWhy, the actual size first and the
// limit second, but here they are bytes of text and not items.
QString AppTexts::kMsgGameTooLongWhy(const QString &language) { return lookup(kTable[134].key, kTable[134].english, language); }
// The last row. An accessor for a further text would use 136, and its row has to be added to
// kTable with it: reading past the end of the array is undefined behaviour, and the compiler need
// not reject it.
QString AppTexts::kMsgTextNoMemory(const QString &language) { return lookup(kTable[135].key, kTable[135].english, language); }
// clang-format on

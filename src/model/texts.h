/*
 * Declares static accessors, one for each named text, and keeps no state of its own. A text is
 * reached by calling a function, so a misspelt name fails to compile instead of putting a wrong
 * label on the screen. An accessor takes an optional language and returns a QString by value.
 * lookup() is the general form, where the caller supplies the key and the English default, and
 * table() hands out such pairs as data. Texts with placeholders such as "%1" come back unfilled,
 * because an accessor takes nothing but a language; the caller puts the values in.
 */
#pragma once
// The program's named texts. Each read looks up "App." + name in the installed
// translations and falls back to the English default kept here.
#include <QList>
#include <QPair>
#include <QString>

// Used as a scope, without an object: AppTexts::kFile(). A returned QString is the caller's own
// copy, so a widget that was given one keeps the old wording after the language changes and must
// be given the result of a new call. For the same reason a result kept in a static constant stays
// in the language of its first read.
class AppTexts {
public:
    // The text for key, or englishDefault when no translation holds the key.
    // An empty language asks for the user's current language.
    static QString lookup(const char *key, const char *englishDefault, const QString &language = {});
    // Every (key, English default) pair, in table order.
    static QList<QPair<QString, QString>> table();

    // The accessors from here on share one signature, so a pointer of type QString (*)(const
    // QString &) can hold any of them. The default argument is not part of that type: a call
    // through such a pointer must pass a language, or QString() for the current one.
    static QString kFile(const QString &language = {});
    static QString kNew(const QString &language = {});
    static QString kFileOpenGame(const QString &language = {});
    static QString kFileSaveGame(const QString &language = {});
    static QString kFileImportCloze(const QString &language = {});
    static QString kFilePageSetup(const QString &language = {});
    static QString kFilePrint(const QString &language = {});
    static QString kFileQuit(const QString &language = {});
    static QString kEdit(const QString &language = {});
    static QString kEditCut(const QString &language = {});
    static QString kEditCopy(const QString &language = {});
    static QString kEditPaste(const QString &language = {});
    static QString kPreferences(const QString &language = {});
    static QString kOptions(const QString &language = {});
    static QString kOptionsReset(const QString &language = {});
    static QString kTBFormat(const QString &language = {});
    static QString kLanguageExamples(const QString &language = {});
    // The language in the name has no bearing on the language of the result. kLanguageFrench(x)
    // and kLanguageGerman(x) are both asked for in x, and without an argument both are asked for
    // in the user's current language.
    static QString kLanguageFrench(const QString &language = {});
    static QString kLanguageGerman(const QString &language = {});
    static QString kLanguageSpanish(const QString &language = {});
    static QString kLanguageEnglish(const QString &language = {});
    static QString kHelp(const QString &language = {});
    static QString kMenuHelp(const QString &language = {});
    static QString kAbout(const QString &language = {});
    static QString kTBOpenGame(const QString &language = {});
    static QString kTBSaveGame(const QString &language = {});
    static QString kTBPrint(const QString &language = {});
    // The digit is part of the name: kTBFormat and kTBFormat1 are two functions, as are kTBReset
    // and kTBReset1. Mixing them up still compiles, so check the name when wording seems to appear
    // in the wrong place.
    static QString kTBFormat1(const QString &language = {});
    static QString kTBReset(const QString &language = {});
    static QString kTBReset1(const QString &language = {});
    // For the Off and On pairs here the caller picks the one that fits its state, since the
    // accessor is told nothing but the language. When the state flips, the caller has to ask for
    // the other text.
    static QString kTBSpeakOff(const QString &language = {});
    static QString kTBSpeakOn(const QString &language = {});
    static QString kTBSpeak5(const QString &language = {});
    static QString kTBDictionaryOff(const QString &language = {});
    static QString kTBDictionaryOn(const QString &language = {});
    static QString kTBDictionary1(const QString &language = {});
    static QString kTBClockOff(const QString &language = {});
    static QString kTBClockOn(const QString &language = {});
    static QString kTBClock1(const QString &language = {});
    static QString kGraphicOn(const QString &language = {});
    static QString kGraphicOff(const QString &language = {});
    static QString kTBHelp(const QString &language = {});
    static QString kMsgClick(const QString &language = {});
    static QString kMsgCorrect(const QString &language = {});
    static QString kMsgCorrect1(const QString &language = {});
    static QString kCongratulations(const QString &language = {});
    static QString kCorrect(const QString &language = {});
    static QString kCorrect1(const QString &language = {});
    static QString kWordLeft(const QString &language = {});
    static QString kMsgClickGoogle(const QString &language = {});
    static QString kWordList1(const QString &language = {});
    static QString kWordList(const QString &language = {});
    static QString kFilename(const QString &language = {});
    static QString kWordTotal(const QString &language = {});
    static QString kWordExtra(const QString &language = {});
    static QString kRandom(const QString &language = {});
    static QString kRandom1(const QString &language = {});
    static QString kMsgTitle(const QString &language = {});
    static QString kMsgTitle1(const QString &language = {});
    static QString kMsgNoTime(const QString &language = {});
    static QString kMsgPrint(const QString &language = {});
    static QString kPrintMsg(const QString &language = {});
    static QString kMsgClozeAlert(const QString &language = {});
    static QString kMsgTimerAlert(const QString &language = {});
    static QString kErrorAlert1(const QString &language = {});
    static QString kMsgSpeak(const QString &language = {});
    // Spelt with a small m, unlike its neighbours; C++ names are case-sensitive, so kMeaning would
    // not compile.
    static QString kmeaning(const QString &language = {});
    static QString kClozePassage(const QString &language = {});
    // The numbers are no index and cannot be looped over. kMsg1 to kMsg4 are followed by
    // kFileSave3 and kFileSave4 before kMsg5 goes on, and after kMsg7 the next number used is in
    // kMsg10Copyright.
    static QString kMsg1(const QString &language = {});
    static QString kMsg2(const QString &language = {});
    static QString kMsg3(const QString &language = {});
    static QString kMsg4(const QString &language = {});
    static QString kFileSave3(const QString &language = {});
    static QString kFileSave4(const QString &language = {});
    static QString kMsg5(const QString &language = {});
    static QString kMsg6(const QString &language = {});
    static QString kMsg7(const QString &language = {});
    static QString kMsgSaveProb(const QString &language = {});
    static QString kReport1(const QString &language = {});
    static QString kReport2(const QString &language = {});
    static QString kName1(const QString &language = {});
    static QString kReport3(const QString &language = {});
    static QString kReport4(const QString &language = {});
    static QString kPercent(const QString &language = {});
    static QString kReport5(const QString &language = {});
    static QString kReport6(const QString &language = {});
    static QString kReport7(const QString &language = {});
    static QString kReport(const QString &language = {});
    static QString kTime(const QString &language = {});
    static QString kClozeAnalysis(const QString &language = {});
    static QString kCongratulations1(const QString &language = {});
    static QString kEnterName(const QString &language = {});
    // Declared in the order 1, 11, 2, 5, 6, 7, 4, 3, 8, 9, 10, so kCreateMsg11 comes second and
    // not last. The numbers 1 to 11 are all taken; a further text of this series needs 12 or
    // above.
    static QString kCreateMsg1(const QString &language = {});
    static QString kCreateMsg11(const QString &language = {});
    static QString kCreateMsg2(const QString &language = {});
    static QString kCreateMsg5(const QString &language = {});
    static QString kCreateMsg6(const QString &language = {});
    static QString kCreateMsg7(const QString &language = {});
    static QString kCreateMsg4(const QString &language = {});
    static QString kCreateMsg3(const QString &language = {});
    static QString kCreateMsg8(const QString &language = {});
    static QString kCreateMsg9(const QString &language = {});
    static QString kCreateMsg10(const QString &language = {});
    static QString kCreateRemove1(const QString &language = {});
    static QString kCreateRemove(const QString &language = {});
    static QString kCreateAdded(const QString &language = {});
    static QString kCreateGraphic(const QString &language = {});
    static QString kCreateClear(const QString &language = {});
    static QString kAddImage(const QString &language = {});
    static QString kApply(const QString &language = {});
    static QString kCreateError(const QString &language = {});
    static QString kFileImportClozeMsg(const QString &language = {});
    static QString kPreferences1(const QString &language = {});
    // The kTBSpeak series is split: 5 stands beside kTBSpeakOn, while 4, 3, the plain name and 1
    // are here. No kTBSpeak2 is declared.
    static QString kTBSpeak4(const QString &language = {});
    static QString kFonts(const QString &language = {});
    static QString kTBSpeak3(const QString &language = {});
    static QString kTBSpeak(const QString &language = {});
    static QString kTBSpeak1(const QString &language = {});
    static QString kFonts1(const QString &language = {});
    static QString kFonts2(const QString &language = {});
    static QString kFonts3(const QString &language = {});
    static QString kFonts4(const QString &language = {});
    static QString kFileSave2(const QString &language = {});
    static QString kPreferencesError(const QString &language = {});
    static QString kDictWindow(const QString &language = {});
    static QString kDictInstructions(const QString &language = {});
    static QString kMsg10Copyright(const QString &language = {});
    static QString kCancel(const QString &language = {});

    // Texts of the program's own, beyond the specified table.
    // Added to the save box when the shown passage is longer than a game file holds.
    static QString kMsgSaveTooLong(const QString &language = {});
    // "%1": the printed file's path.
    static QString kPrintNotWritten(const QString &language = {});
    // "%1": the address that no program opened.
    static QString kLinkNotOpened(const QString &language = {});
    // Apply refuses a text that makes more items than a passage file holds;
    // "%1": the items it makes, "%2": the most a passage holds.
    static QString kMsgTextTooLong(const QString &language = {});
    // QString::arg fills placeholders by number, not by their place in the sentence. For 40 items
    // against a limit of 30, .arg(40).arg(30) puts 40 at "%1" and 30 at "%2", even where a
    // translation names "%2" first.
    static QString kMsgTextTooLongWhy(const QString &language = {});
    // Apply asks before it makes a passage that cannot be saved as a game;
    // "%1": the bytes of the shown passage, "%2": the most a game holds.
    static QString kMsgGameTooLong(const QString &language = {});
    // Counts bytes, where the pair above counts items, so the two limits are not interchangeable.
    // QString::size() does not give this number either: it counts UTF-16 units.
    static QString kMsgGameTooLongWhy(const QString &language = {});
    // Apply could not get the memory to make the passage.
    static QString kMsgTextNoMemory(const QString &language = {});
};

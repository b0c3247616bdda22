// Finding a voice by its display name and choosing a row of the voice popup,
// over catalogues of a few voices.
#include "prefsfixture.h"
#include "prefs/voicechoice.h"

// Table-driven checks: each _data slot fills the rows that the slot of the same name is run with,
// one at a time. The look-up is judged by the position it returns. choose() is judged by all three
// fields of a State filled in beforehand, so a field wrongly left alone shows up too. Neither
// needs an application object.
class TestVoiceChoice : public QObject {
    Q_OBJECT
private slots:
    void findVoiceByName_data();
    void findVoiceByName();
    void choose_data();
    void choose();
};

void TestVoiceChoice::findVoiceByName_data()
{
    QTest::addColumn<QList<SpeechVoice>>("voices");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("position");
    const QList<SpeechVoice> few = PrefsFixture::fewVoices(); // Aurora Bruno Bruno Celia Dario
    QTest::newRow("the first") << few << "Aurora" << 0;
    QTest::newRow("the last") << few << "Dario" << 4;
    QTest::newRow("duplicates: the first of them") << few << "Bruno" << 1;
    QTest::newRow("no voice of that name") << few << "Zelda" << -1;
    QTest::newRow("letter case counts") << few << "celia" << -1;
    QTest::newRow("the no-voice row") << few << "Available Voices" << -1;
    QTest::newRow("an empty name") << few << "" << -1;
    QTest::newRow("no voice installed") << QList<SpeechVoice>{} << "Aurora" << -1;
}

void TestVoiceChoice::findVoiceByName()
{
    QFETCH(QList<SpeechVoice>, voices);
    QFETCH(QString, name);
    QFETCH(int, position);
    QCOMPARE(VoiceChoice::findVoiceByName(voices, name), position);
}

void TestVoiceChoice::choose_data()
{
    QTest::addColumn<QList<SpeechVoice>>("voices");
    QTest::addColumn<qint64>("positionBefore");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("rowText");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<QString>("id");
    using PrefsFixture::voices;
    const QList<SpeechVoice> few = PrefsFixture::fewVoices();
    const QString none = VoiceChoice::kNoVoiceRow;
    // Row 0 is the no-voice row, so row 4 stands for position 3. The fixture's ids end in name and
    // position, which shows the voice the id was taken from.
    QTest::newRow("a voice") << few << qint64(0) << 4 << "Celia" << "Celia" << qint64(3) << "xx_XX/Celia3";
    // Row 3 is position 2, the second Bruno, yet 1 is expected: the row's text is looked up, and
    // the first match wins.
    QTest::newRow("the second of two equal names") << few << qint64(4) << 3 << "Bruno" << "Bruno" << qint64(1)
                                                   << "xx_XX/Bruno1";
    QTest::newRow("no voice after voice 4: 4 speaks on, no name kept")
        << few << qint64(4) << 0 << none << "" << qint64(4) << "xx_XX/Dario4";
    // Zelda is not found, so position 9 stays; with five voices it points at none, and the id is
    // emptied while the name is kept.
    QTest::newRow("a position past the list: silence") << few << qint64(9) << 6 << "Zelda" << "Zelda" << qint64(9)
                                                       << "";
    QTest::newRow("no voice installed: silence") << QList<SpeechVoice>{} << qint64(0) << 0 << none << ""
                                                 << qint64(0) << "";
    // The row number, not its text, marks the no-voice row: row 2 with the same text still selects
    // position 1.
    QTest::newRow("a voice named as the first row") << voices({"Aurora", "Available Voices"}) << qint64(0) << 2
                                                    << none << none << qint64(1) << "xx_XX/Available Voices1";
}

void TestVoiceChoice::choose()
{
    QFETCH(QList<SpeechVoice>, voices);
    QFETCH(qint64, positionBefore);
    QFETCH(int, row);
    QFETCH(QString, rowText);
    QFETCH(QString, name);
    QFETCH(qint64, position);
    QFETCH(QString, id);
    // "before" is neither empty nor a voice's name or id, so a cleared field differs from an
    // untouched one.
    VoiceChoice::State s{QStringLiteral("before"), positionBefore, QStringLiteral("before")};
    VoiceChoice::choose(s, voices, row, rowText);
    QCOMPARE(s.name, name);
    QCOMPARE(s.position, position);
    QCOMPARE(s.id, id);
}

QTEST_APPLESS_MAIN(TestVoiceChoice)
#include "tst_voicechoice.moc"

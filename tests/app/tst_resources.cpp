/*
 * Tests what Resources hands out: pictures, sounds read from a folder, and paths of files inside
 * that folder. What Resources has loaded is kept for the whole process, so init() drops it before
 * each test and cleanup() drops it again after clearing the folder settings. A test therefore
 * names its folder first and asks for a picture or sound afterwards. Pictures and sounds keep a
 * success alike but differ on a miss: a missing picture is looked for again, a missing sound is
 * not.
 */
#include "app/resources.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QtTest>

class TestResources : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyPictureIsBuiltIn_data();
    void everyPictureIsBuiltIn();
    void missingPictureIsLookedForAgain();
    void pictureNamesAreTakenAsGiven();
    void soundIsLoadedOnceAndShared();
    void missingSoundIsTriedOnlyOnce();
    void soundChecks_data();
    void soundChecks();
    void shippedSounds();
    void shippedSoundsDecode_data();
    void shippedSoundsDecode();
    void fileStaysInsideTheFolder();
};

namespace {
// VANTOLI_SOURCE_DIR must be defined by the build as a string literal, since it is joined to the
// rest at compile time.
const QString kShipped = QStringLiteral(VANTOLI_SOURCE_DIR "/resources/files");

// A QVERIFY that fails in here returns from this helper only; the calling test is marked as failed
// but runs on.
void writePng(const QString &path, QColor colour)
{
    QImage img(8, 8, QImage::Format_ARGB32);
    img.fill(colour);
    QVERIFY(img.save(path, "PNG"));
}

void copyFile(const QString &from, const QString &to) { QVERIFY(QFile::copy(from, to)); }

// Duration of a 16-bit PCM WAV file from its header.
double wavSeconds(const QString &path)
{
    QFile f(path);
    // -1 lies below each range that shippedSounds() accepts, so an unreadable file fails there.
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray all = f.readAll();
    QDataStream s(all);
    s.setByteOrder(QDataStream::LittleEndian);
    // Counts on the fmt chunk standing first: the channel count is then at byte 22 and the sample
    // rate at 24. Skipping the byte rate and block alignment (4 + 2 bytes) leads to the bits per
    // sample at 34.
    s.skipRawData(22);
    quint16 channels;
    quint32 rate;
    s >> channels >> rate;
    s.skipRawData(6);
    quint16 bits;
    s >> bits;
    // Searched for rather than taken at a fixed offset, because other chunks may stand before the
    // samples.
    const qsizetype data = all.indexOf("data");
    if (data < 0)
        return -1;
    // The four bytes after the chunk's name hold its length in bytes.
    QDataStream d(all.mid(data + 4, 4));
    d.setByteOrder(QDataStream::LittleEndian);
    quint32 bytes;
    d >> bytes;
    // For example, 44100 bytes at 22050 Hz, one channel and 16 bits give 44100 / (22050 * 1 * 2) =
    // 1 second.
    return double(bytes) / (rate * channels * (bits / 8));
}
} // namespace

void TestResources::init() { Resources::resetForTesting(); }

// The temporary folders are gone once their tests return, so no later test may still be pointed at
// one or be given something loaded from it.
void TestResources::cleanup()
{
    Resources::setPictureFolderForTesting({});
    Resources::setFolderForTesting({});
    Resources::resetForTesting();
}

void TestResources::everyPictureIsBuiltIn_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QSize>("size"); // empty: any size
    const QSize icon(32, 32);
    // The names only label the rows. Row i is tested with entry i of the accessor list in
    // everyPictureIsBuiltIn(), so both lists must keep the same order and length.
    const char *names[] = {"icons8open32", "icons8save32", "icons8print32", "New32",
                           "icons8broom32", "Girl32", "icons8dictionary32", "icons8timer32",
                           "icons8Graphic32", "Help32", "Girl1Pict", "iconapp76x761x",
                           "PellamyMobile", "PellamyMobileDark", "ClozeWordmark",
                           "ClozeTextBkgnd", "ClozeSplash2", "iconsplash4", "PellamyLoadPic",
                           "PellamyLoadPicDark"};
    // Rows 0 to 9, up to Help32, are the 32 x 32 icons and must stay in front; the others get an
    // invalid size, which switches the size check off.
    for (int i = 0; i < 20; ++i)
        QTest::newRow(names[i]) << i << (i < 10 ? icon : QSize());
}

void TestResources::everyPictureIsBuiltIn()
{
    QFETCH(int, which);
    QFETCH(QSize, size);
    using F = QImage (*)();
    const F accessors[] = {Resources::icons8open32, Resources::icons8save32,
                           Resources::icons8print32, Resources::New32,
                           Resources::icons8broom32, Resources::Girl32,
                           Resources::icons8dictionary32, Resources::icons8timer32,
                           Resources::icons8Graphic32, Resources::Help32, Resources::Girl1Pict,
                           Resources::iconapp76x761x, Resources::PellamyMobile,
                           Resources::PellamyMobileDark, Resources::ClozeWordmark,
                           Resources::ClozeTextBkgnd, Resources::ClozeSplash2,
                           Resources::iconsplash4, Resources::PellamyLoadPic,
                           Resources::PellamyLoadPicDark};
    // Copies of a QImage share one cacheKey, while a second decoding of the same file would get a
    // new one; that is how the last check tells them apart.
    const QImage first = accessors[which]();
    QVERIFY(!first.isNull());
    if (size.isValid())
        QCOMPARE(first.size(), size);
    // The same picture every time, not a fresh load.
    QCOMPARE(accessors[which]().cacheKey(), first.cacheKey());
}

void TestResources::missingPictureIsLookedForAgain()
{
    QTemporaryDir dir;
    Resources::setPictureFolderForTesting(dir.path());
    // Asked twice, so that a null picture remembered by the first call would also show once the
    // file is there.
    QVERIFY(Resources::iconsplash4().isNull());
    QVERIFY(Resources::iconsplash4().isNull());

    writePng(dir.filePath("iconsplash4.png"), Qt::red);
    const QImage found = Resources::iconsplash4();
    QVERIFY(!found.isNull());

    // Once found it is kept, even when the file goes away.
    QVERIFY(QFile::remove(dir.filePath("iconsplash4.png")));
    QCOMPARE(Resources::iconsplash4().cacheKey(), found.cacheKey());
}

void TestResources::pictureNamesAreTakenAsGiven()
{
    QTemporaryDir dir;
    Resources::setPictureFolderForTesting(dir.path());
    // The blanks and the extension are part of this one name.
    writePng(dir.filePath("Girl1Pict.png"), Qt::blue);
    // Two near misses: one file lacks the blanks, the other has them but the wrong extension.
    // Neither may be accepted.
    writePng(dir.filePath("Girl 1 Pict.png"), Qt::blue);
    QVERIFY(Resources::Girl1Pict().isNull());
    QImage jpeg(8, 8, QImage::Format_RGB32);
    jpeg.fill(Qt::green);
    QVERIFY(jpeg.save(dir.filePath("Girl 1 Pict.jpg"), "JPEG"));
    QVERIFY(!Resources::Girl1Pict().isNull());

    // Every other picture by its bare name.
    writePng(dir.filePath("Help32.png"), Qt::yellow);
    // PNG keeps colours exactly, so the pixel can be compared; the JPEG above is only checked for
    // being there.
    QCOMPARE(Resources::Help32().pixelColor(0, 0), QColor(Qt::yellow));
}

void TestResources::soundIsLoadedOnceAndShared()
{
    QTemporaryDir dir;
    copyFile(kShipped + "/CorrectSnd.mp3", dir.filePath("CorrectSnd.mp3"));
    Resources::setFolderForTesting(dir.path());
    // The pointer itself is compared further down: a second call has to give the same Sound
    // object, not an equal one.
    Sound *first = Resources::CorrectSnd();
    QVERIFY(first);
    QCOMPARE(first->path(), dir.filePath("CorrectSnd.mp3"));
    // The folder is not consulted again: the sound stays even when the file goes.
    QVERIFY(QFile::remove(dir.filePath("CorrectSnd.mp3")));
    QCOMPARE(Resources::CorrectSnd(), first);
}

void TestResources::missingSoundIsTriedOnlyOnce()
{
    QTemporaryDir dir;
    Resources::setFolderForTesting(dir.path());
    // This null answer is remembered, so the file copied in next is not noticed.
    QVERIFY(!Resources::wrongnd());
    copyFile(kShipped + "/wrongnd.wav", dir.filePath("wrongnd.wav"));
    QVERIFY(!Resources::wrongnd());
}

void TestResources::soundChecks_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<bool>("loads");
    // The length is given because the text holds zero bytes: without it the array would end after
    // "RIFF" and \x24, 5 bytes instead of 16. The row also shows that these 16 bytes are enough to
    // be accepted, with no samples behind them.
    QByteArray wav("RIFF\x24\x00\x00\x00WAVEfmt ", 16);
    QTest::newRow("wav header") << wav << true << true;
    QTest::newRow("text named .wav") << QByteArray("not a sound at all") << true << false;
    QTest::newRow("empty file") << QByteArray() << true << false;
    // The content is good here, so only the missing folder can make the load fail.
    QTest::newRow("no resources folder") << wav << false << false;
}

void TestResources::soundChecks()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, folderExists);
    QFETCH(bool, loads);
    QTemporaryDir dir;
    QFile f(dir.filePath("Clapping.wav"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    // Closed before the load, so that the buffered bytes are in the file when it is read.
    f.close();
    Resources::setFolderForTesting(folderExists ? dir.path() : dir.filePath("gone"));
    QCOMPARE(Resources::Clapping() != nullptr, loads);
}

void TestResources::shippedSounds()
{
    Resources::setFolderForTesting(kShipped);
    QVERIFY(Resources::CorrectSnd());
    QVERIFY(Resources::wrongnd());
    QVERIFY(Resources::Clapping());
    // The bounds are loose on purpose: a short buzz and a few seconds of applause, not exact
    // lengths.
    const double wrong = wavSeconds(kShipped + "/wrongnd.wav");
    QVERIFY2(wrong > 0.1 && wrong < 1.0, qPrintable(QString::number(wrong)));
    const double clap = wavSeconds(kShipped + "/Clapping.wav");
    QVERIFY2(clap >= 2.0 && clap <= 3.0, qPrintable(QString::number(clap)));
    // Playing needs no device to succeed; it must simply not fail or block.
    Resources::wrongnd()->play();
    Resources::CorrectSnd()->play();
    Resources::CorrectSnd()->stop();
}

void TestResources::shippedSoundsDecode_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("chime") << "CorrectSnd.mp3";
    QTest::newRow("buzz") << "wrongnd.wav";
    QTest::newRow("applause") << "Clapping.wav";
}

void TestResources::shippedSoundsDecode()
{
    // What Sound::play() hands the file to must be able to decode it: an MP3
    // needs the platform's MPEG audio decoder.
    QFETCH(QString, file);
    const QUrl url = QUrl::fromLocalFile(kShipped + "/" + file);
    // QSoundEffect plays uncompressed sound only, so the MP3 goes through QMediaPlayer below.
    if (file.endsWith(".wav")) {
        QSoundEffect effect;
        effect.setSource(url);
        // Loading may go on in the background, so the status is final only once it has left
        // Loading.
        QTRY_VERIFY_WITH_TIMEOUT(effect.status() != QSoundEffect::Loading, 10000);
        QCOMPARE(effect.status(), QSoundEffect::Ready);
        return;
    }
    QMediaPlayer player;
    QString error;
    connect(&player, &QMediaPlayer::errorOccurred, this,
            [&error](QMediaPlayer::Error, const QString &text) { error = text; });
    player.setSource(url);
    // Waits for success or either kind of failure, so a missing decoder is reported at once and
    // not after ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(player.mediaStatus() == QMediaPlayer::LoadedMedia
                                 || player.mediaStatus() == QMediaPlayer::InvalidMedia
                                 || !error.isEmpty(),
                             10000);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A missing decoder ends in an error or InvalidMedia instead.
    QCOMPARE(player.mediaStatus(), QMediaPlayer::LoadedMedia);
}

void TestResources::fileStaysInsideTheFolder()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("inner"));
    // The file really exists one level up, so the empty answer below comes from the path leaving
    // the folder and not from a missing file.
    QFile outside(dir.filePath("secret.pdf"));
    QVERIFY(outside.open(QIODevice::WriteOnly));
    outside.close();
    Resources::setFolderForTesting(dir.filePath("inner"));
    QVERIFY(Resources::file("../secret.pdf").isEmpty());
    QVERIFY(Resources::file("").isEmpty());
    QVERIFY(Resources::file("missing.pdf").isEmpty());
    // With the folder moved up one level the same file is inside it, and its full path is
    // returned.
    Resources::setFolderForTesting(dir.path());
    QCOMPARE(Resources::file("secret.pdf"), dir.filePath("secret.pdf"));
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"

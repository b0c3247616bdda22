// What `cmake --install` puts on the desktop: the program, its desktop entry,
// the two own file types and the icon, and that they agree with the program.
#include "app/filetypegroup1.h"

#include <QDir>
#include <QImageReader>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

// Runs the real install step once into a temporary prefix, then inspects the resulting tree.
// initTestCase() has to succeed first: it fills m_prefix, which the later tests read through
// share(), and sets up the program's file types, which one data table reads through pointers. Some
// checks hold the installed files against the program's own values, others against text spelled
// out here. Tests that depend on desktop tools are skipped where the tool, or what it would have
// written, is absent.
class TestShellInstall : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void programAndEntryInstalled();
    void desktopEntryIsValid();
    void fileTypesMatchTheProgram_data();
    void fileTypesMatchTheProgram();
    void desktopKnowsTheTypes_data();
    void desktopKnowsTheTypes();
    void iconInstalledWhenDrawn();

private:
    // Takes a path without a leading slash: "mime/mime.cache" gives share/mime/mime.cache below
    // the prefix.
    QString share(const QString &rel) const { return m_prefix.filePath(QStringLiteral("share/") + rel); }
    QTemporaryDir m_prefix;
};

void TestShellInstall::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    QProcess cmake;
    // Errors and normal output come back as one text, so the failure message below shows what
    // cmake complained about.
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // CMake puts DESTDIR in front of the install prefix. If the caller's environment had it set,
    // the files would land outside m_prefix and each later test would miss them.
    env.remove(QStringLiteral("DESTDIR"));
    cmake.setProcessEnvironment(env);
    cmake.start(QStringLiteral("cmake"), {QStringLiteral("--install"), QStringLiteral(VANTOLI_BINARY_DIR),
                                          QStringLiteral("--prefix"), m_prefix.path()});
    // False when cmake cannot be started as well as when two minutes run out; the exit code means
    // something only after this has passed.
    QVERIFY(cmake.waitForFinished(120000));
    QVERIFY2(cmake.exitCode() == 0, cmake.readAll().constData());
    // Has to come before fileTypesMatchTheProgram_data(), which follows the type pointers to fill
    // its rows.
    FileTypeGroup1::Initialize();
}

void TestShellInstall::programAndEntryInstalled()
{
    QVERIFY(QFileInfo(m_prefix.filePath(QStringLiteral("bin/vantoli-player"))).isExecutable());
    QFile file(share(QStringLiteral("applications/vantoli-player.desktop")));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QHash<QString, QString> entry;
    // Splits at the first equals sign, so a value may contain more of them: "Exec=vantoli-player
    // %F" has it at 4, giving the key "Exec" and the value from position 5. Group headers and
    // blank lines have none and fall out. Groups are not told apart, and a repeated key keeps its
    // last value.
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            entry.insert(line.left(eq), line.mid(eq + 1));
    }
    // %F stands for a list of files, so several documents opened together reach one start of the
    // program.
    QCOMPARE(entry.value(QStringLiteral("Exec")), QStringLiteral("vantoli-player %F"));
    QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(entry.value(QStringLiteral("Icon")), QStringLiteral("vantoli-player"));
    // The program's own two types only.
    QCOMPARE(entry.value(QStringLiteral("MimeType")),
             QStringLiteral("application/x-vantoli-passage;application/x-vantoli-game;"));
}

void TestShellInstall::desktopEntryIsValid()
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed (desktop-file-utils)");
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(validator, {share(QStringLiteral("applications/vantoli-player.desktop"))});
    QVERIFY(p.waitForFinished(30000));
    const QByteArray out = p.readAll();
    // The validator can print a warning and still exit with 0, so any output counts as a failure
    // too and becomes the message.
    QVERIFY2(p.exitCode() == 0 && out.trimmed().isEmpty(), out.constData());
}

void TestShellInstall::fileTypesMatchTheProgram_data()
{
    QTest::addColumn<QString>("mimeType");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("extensions");
    // The pair deduces const char * for both texts although their lengths differ, which gives the
    // list the single element type it needs.
    for (const auto &[mime, type] : {std::pair{"application/x-vantoli-game", &FileTypeGroup1::vantoligame()},
                                     std::pair{"application/x-vantoli-passage", &FileTypeGroup1::vantolifile()}})
        QTest::newRow(mime) << QString::fromLatin1(mime) << type->Name << type->Extensions;
}

void TestShellInstall::fileTypesMatchTheProgram()
{
    QFETCH(QString, mimeType);
    QFETCH(QString, name);
    QFETCH(QStringList, extensions);
    QFile xml(share(QStringLiteral("mime/packages/vantoli-player.xml")));
    QVERIFY(xml.open(QIODevice::ReadOnly));
    QXmlStreamReader r(&xml);
    QString current, comment;
    QStringList globs;
    bool found = false;
    // current holds the type of the mime-type element being read, so comments and globs of other
    // types are passed over. readElementText() stops on the comment's own end tag, and the next
    // readNext() goes on from there.
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("mime-type"))
            current = r.attributes().value(QLatin1String("type")).toString();
        else if (r.isStartElement() && current == mimeType && r.name() == QLatin1String("comment"))
            comment = r.readElementText();
        else if (r.isStartElement() && current == mimeType && r.name() == QLatin1String("glob"))
            globs << r.attributes().value(QLatin1String("pattern")).toString();
        else if (r.isEndElement() && r.name() == QLatin1String("mime-type")) {
            // found is kept apart from the collected values, so an absent type fails as such and
            // not as a wrong comment.
            found = found || current == mimeType;
            current.clear();
        }
    }
    // atEnd() is also true after a parse error, so a broken file would otherwise pass for a
    // finished one.
    QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
    QVERIFY(found);
    QCOMPARE(comment, name);
    // An extension ".vtg" is expected as the pattern "*.vtg". The lists are compared in order, so
    // the XML must name its globs in the order of Extensions.
    QStringList expected;
    for (const QString &ext : extensions)
        expected << QLatin1Char('*') + ext;
    QCOMPARE(globs, expected);
}

void TestShellInstall::desktopKnowsTheTypes_data()
{
    // The names are written out by hand, so a wrong extension shared by the program and the XML
    // still shows up here. The long forms begin like the short ones: "lesson.vtgtext" has to be
    // matched by its whole ending.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("mimeType");
    QTest::newRow("game") << "lesson.vtg" << "application/x-vantoli-game";
    QTest::newRow("game, text form") << "lesson.vtgtext" << "application/x-vantoli-game";
    QTest::newRow("passage") << "story.vtp" << "application/x-vantoli-passage";
    QTest::newRow("passage, text form") << "story.vtptext" << "application/x-vantoli-passage";
}

void TestShellInstall::desktopKnowsTheTypes()
{
    QFETCH(QString, file);
    QFETCH(QString, mimeType);
    // The database update run by the install compiles our types next to the XML.
    if (!QFile::exists(share(QStringLiteral("mime/mime.cache"))))
        QSKIP("update-mime-database is not installed (shared-mime-info)");
    QVERIFY(QFile::exists(share(QStringLiteral("mime/") + mimeType + QStringLiteral(".xml"))));
    // A static's initialiser runs once, on the first row to get here, so the path is set before
    // this test's first lookup and stays for the later rows.
    static bool pointed = [this] {
        qputenv("XDG_DATA_DIRS", QFile::encodeName(m_prefix.filePath(QStringLiteral("share"))));
        return true;
    }();
    Q_UNUSED(pointed);
    // Matching by extension looks at the name alone, so lesson.vtg need not exist.
    QCOMPARE(QMimeDatabase().mimeTypeForFile(file, QMimeDatabase::MatchExtension).name(), mimeType);
}

void TestShellInstall::iconInstalledWhenDrawn()
{
    const QString source = QStringLiteral(VANTOLI_SOURCE_DIR "/resources/icons/vantoli-player.svg");
    const QString installed = share(QStringLiteral("icons/hicolor/scalable/apps/vantoli-player.svg"));
    // Both present or both absent passes: an icon not yet drawn is no failure, but one drawn and
    // not installed is.
    QCOMPARE(QFile::exists(installed), QFile::exists(source));
    // Every size drawn goes to the theme's folder of that size, and is that size.
    const QDir drawn(QStringLiteral(VANTOLI_SOURCE_DIR "/resources/icons/hicolor"));
    QStringList sizes = drawn.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Drops the size folders that hold no icon of this program; what is left must be installed.
    sizes.removeIf([&](const QString &size) {
        return !QFile::exists(drawn.filePath(size + QStringLiteral("/apps/vantoli-player.png")));
    });
    // The least set that must be drawn. Without it, an empty source folder would leave the loop
    // below nothing to check.
    for (const char *size : {"16x16", "24x24", "32x32", "48x48", "64x64", "128x128", "256x256"})
        QVERIFY2(sizes.contains(QLatin1String(size)), size);
    for (const QString &size : sizes) {
        const QString png =
            share(QStringLiteral("icons/hicolor/%1/apps/vantoli-player.png").arg(size));
        QVERIFY2(QFile::exists(png), qPrintable(png));
        // "48x48" gives 48, and the image must be 48 by 48. An unreadable file has an invalid size
        // and fails the same comparison.
        const int px = size.section(QLatin1Char('x'), 0, 0).toInt();
        QCOMPARE(QImageReader(png).size(), QSize(px, px));
    }
}

QTEST_GUILESS_MAIN(TestShellInstall)
#include "tst_shell_install.moc"

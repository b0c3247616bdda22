// The layers hold: this test links every object of the widget-free core and
// nothing of QtWidgets, and each folder of src/ includes only what
// docs/ARCHITECTURE.md allows it.
#include <QDirIterator>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QtTest>

// Checks the layering in two ways: by looking at the libraries loaded into this very process, and
// by reading the include lines of the source folders. The second check collects all offending
// includes of a folder before it fails, so one run lists them together.
class TestCoreLayer : public QObject {
    Q_OBJECT
private slots:
    void noWidgetsInTheProcess();
    void includes_data();
    void includes();
};

void TestCoreLayer::noWidgetsInTheProcess()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    // Shows that the map does name loaded Qt libraries; without this, the missing widgets library
    // below would prove nothing.
    QVERIFY(mapped.contains("libQt6Gui"));
    QVERIFY(!mapped.contains("libQt6Widgets"));
}

void TestCoreLayer::includes_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("allowed"); // project folders it may include
    QTest::addColumn<bool>("coreQtOnly");     // Qt headers of QtCore and QtGui alone
    QTest::newRow("model") << "model" << QStringList{"model"} << true;
    QTest::newRow("formats") << "formats" << QStringList{"model", "formats"} << true;
    // The platform folder may include any Qt header; only its project folders are checked.
    QTest::newRow("platform") << "platform" << QStringList{"model", "formats", "platform"} << false;
}

void TestCoreLayer::includes()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, allowed);
    QFETCH(bool, coreQtOnly);
    const QString headers = QLibraryInfo::path(QLibraryInfo::HeadersPath);
    // The first capture tells quotes from angle brackets, the second is the path.
    const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"),
                                     QRegularExpression::MultilineOption);
    QStringList wrong;
    // Looks only at files directly in the folder, not in subfolders.
    QDirIterator it(QStringLiteral(VANTOLI_SOURCE_DIR "/src/") + folder, {"*.h", "*.cpp"},
                    QDir::Files);
    int files = 0;
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        ++files;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto m = include.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            const QString name = match.captured(2);
            if (match.captured(1) == QLatin1String("\"")) {
                // The part before the first slash is the folder, so a quoted name without one is
                // reported too.
                if (!allowed.contains(name.section(QLatin1Char('/'), 0, 0)))
                    wrong << it.fileName() + ": " + name;
            } else if (coreQtOnly && name.startsWith(QLatin1Char('Q'))) {
                const QString module = name.section(QLatin1Char('/'), 0, 0);
                // <QtGui/QImage> is judged by its module, plain <QImage> by which module's header
                // folder has it.
                const bool found =
                    name.contains(QLatin1Char('/'))
                        ? (module == QLatin1String("QtCore") || module == QLatin1String("QtGui"))
                        : (QFile::exists(headers + "/QtCore/" + name)
                           || QFile::exists(headers + "/QtGui/" + name));
                if (!found)
                    wrong << it.fileName() + ": <" + name + ">";
            }
        }
    }
    // A wrong path would find no files and pass unnoticed.
    QVERIFY(files > 0);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
}

// Creates a QCoreApplication, which needs no widgets library.
QTEST_GUILESS_MAIN(TestCoreLayer)
#include "tst_corelayer.moc"

#include "support/fixtures.h"

#include <QDataStream>
#include <QFile>

namespace Fixtures {

void buildPassage(const QString &text, const QList<int> &blanks, int randomize, int hintStyle,
                  int dummyWords)
{
    using namespace Globals;
    ResetAllForTesting();
    QStringList items;
    QString word;
    for (const QChar c : text) {
        // A line feed is a word character to IsWord; here it is a paragraph break.
        if (c != QLatin1Char('\n') && IsWord(QString(c))) {
            word += c;
        } else {
            if (!word.isEmpty())
                items << word;
            word.clear();
            items << QString(c);
        }
    }
    if (!word.isEmpty())
        items << word;

    Randomize = randomize;
    MissingWordDisplayOptions = hintStyle;
    DummyWordCount = dummyWords;
    int blankNo = 0;
    for (const QString &item : items) {
        ++TotalWordCount;
        Words.append(item);
        if (item == LineEnd || !IsWord(item)) {
            EditedWords.append(item);
            continue;
        }
        ++RemovedWordCount;
        WordPositions.append(TotalWordCount);
        TaggedWords.append(item);
        const bool blank = blanks.contains(int(RemovedWordCount));
        WordStatus.append(blank);
        WordStatusSaved.append(blank);
        if (blank) {
            ++SelectedWordCount;
            ++blankNo;
            EditedWords.append(BuildMissingWordFormat(
                QStringLiteral("{%1}________________").arg(blankNo), TotalWordCount));
        } else {
            EditedWords.append(item);
        }
    }
    LoadAnswerWords();
    ClozeLoaded = true;
}

bool writePassageFile(const QString &path, const QString &header)
{
    using namespace Globals;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    auto pstring = [&out](const QString &item) {
        const QByteArray bytes = item == LineEnd ? QByteArray("^^") : item.toUtf8();
        out << quint8(bytes.size());
        out.writeRawData(bytes.constData(), int(bytes.size()));
    };
    pstring(header);
    out << qint16(Randomize) << qint16(DummyWordCount) << qint16(MissingWordDisplayOptions)
        << quint16(TotalWordCount) << qint16(RemovedWordCount);
    for (qint64 i = 1; i <= TotalWordCount; ++i)
        pstring(Words[i]);
    for (qint64 i = 1; i <= TotalWordCount; ++i)
        pstring(EditedWords[i]);
    for (qint64 k = 1; k <= RemovedWordCount; ++k)
        out << quint8(WordStatus[k] ? 1 : 0);
    for (qint64 k = 1; k <= RemovedWordCount; ++k)
        out << qint16(WordPositions[k]);
    return out.status() == QDataStream::Ok && file.flush();
}

} // namespace Fixtures

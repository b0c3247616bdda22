#include "platform/linewrap.h"

#include "model/linebreaks.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

#include <functional>

namespace {

// What a paragraph is known to hold, kept as its block's user state (a new
// block starts at -1).
enum BlockState { Unknown = -1, NoLongRun = 0, LongRun = 1 };

const char *const kFollowerName = "LineWrapFollower";

// Lives in the document. The document tells of a change (contentsChange)
// before its layout hears of it, so the wrap set here is the one the change
// is laid out with. The wrap is set through the area, which keeps its own copy
// and would otherwise put its own back.
class Follower : public QObject {
public:
    using SetWrap = std::function<void(QTextOption::WrapMode)>;

    Follower(QTextDocument *document, QTextOption::WrapMode normal, SetWrap setWrap)
        : QObject(document), m_document(document),
          m_normal(normal == QTextOption::WrapAnywhere ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                       : normal),
          m_setWrap(std::move(setWrap))
    {
        setObjectName(QString::fromLatin1(kFollowerName));
        connect(document, &QTextDocument::contentsChange, this, &Follower::changed);
        changed(0, 0, document->characterCount());
    }

    QTextOption::WrapMode normal() const { return m_normal; }

    void setWrap(QTextOption::WrapMode mode)
    {
        if (m_document->defaultTextOption().wrapMode() != mode)
            m_setWrap(mode);
    }

private:
    void changed(int from, int removed, int added)
    {
        // An empty text fits either wrap. Keeping the one set spares the text
        // that comes next being laid out twice, once in each wrap: a plain
        // text area's setPlainText tells of the emptying as a change of its own.
        if (m_document->isEmpty()) {
            m_document->firstBlock().setUserState(NoLongRun);
            return;
        }
        QTextBlock block = m_document->findBlock(from);
        if (!block.isValid())
            block = m_document->lastBlock();
        const int last = qMax(from, from + added - 1);
        bool anyLong = false;
        bool pastChange = false;
        for (; block.isValid(); block = block.next()) {
            // Past the change only the blocks it made are new to us.
            if (pastChange && block.userState() != Unknown)
                break;
            anyLong = look(block, from, removed, added) || anyLong;
            pastChange = pastChange || last < block.position() + block.length();
        }
        if (anyLong)
            setWrap(QTextOption::WrapAnywhere);
        else if (m_document->defaultTextOption().wrapMode() != m_normal && !longRunLeft())
            setWrap(m_normal);
    }

    // Finds out and keeps whether a block the change touched holds a long run.
    static bool look(QTextBlock &block, int from, int removed, int added)
    {
        const QString text = block.text();
        bool isLong;
        if (removed == 0 && block.userState() == NoLongRun) {
            // Text was only added to a block without a long run: a long run now
            // must run through what was added.
            const int start = from - block.position();
            isLong = LineBreaks::hasLongRunNear(text, start, start + added);
        } else {
            isLong = LineBreaks::hasLongRun(text);
        }
        block.setUserState(isLong ? LongRun : NoLongRun);
        return isLong;
    }

    bool longRunLeft() const
    {
        for (QTextBlock b = m_document->begin(); b.isValid(); b = b.next()) {
            if (b.userState() == LongRun)
                return true;
        }
        return false;
    }

    QTextDocument *m_document;
    QTextOption::WrapMode m_normal;
    SetWrap m_setWrap;
};

Follower *followerOf(const QTextDocument *document)
{
    // Found by its name: only a follower carries it.
    return static_cast<Follower *>(document->findChild<QObject *>(
        QString::fromLatin1(kFollowerName), Qt::FindDirectChildrenOnly));
}

template <class Area>
void followArea(Area *area)
{
    if (!followerOf(area->document()))
        new Follower(area->document(), area->wordWrapMode(),
                     [area](QTextOption::WrapMode mode) { area->setWordWrapMode(mode); });
}

template <class Area>
void replaceText(Area *area, const QString &text)
{
    const Follower *follower = followerOf(area->document());
    const QTextOption::WrapMode normal =
        follower ? follower->normal() : QTextOption::WrapAtWordBoundaryOrAnywhere;
    const QTextOption::WrapMode mode =
        LineBreaks::hasLongRun(text) ? QTextOption::WrapAnywhere : normal;
    if (area->wordWrapMode() != mode) {
        // A new wrap lays the document out again: let it find nothing there.
        area->clear();
        area->setWordWrapMode(mode);
    }
    area->setPlainText(text);
}

} // namespace

namespace LineWrap {

void follow(QTextEdit *area) { followArea(area); }

void follow(QPlainTextEdit *area) { followArea(area); }

void setPlainText(QTextEdit *area, const QString &text) { replaceText(area, text); }

void setPlainText(QPlainTextEdit *area, const QString &text) { replaceText(area, text); }

} // namespace LineWrap

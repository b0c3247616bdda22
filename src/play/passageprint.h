#pragma once
// Prints a text document block by block: each block is a band of the page of a
// given height, cut between lines. Every block takes at least one line, so the
// page loop always reaches the end, even for a line taller than a block.
#include <QTextDocument>

#include <memory>

class QPainter;
class QPaintDevice;

class StyledTextPrinter {
public:
    // Lays out a copy of source, width units wide, for device.
    StyledTextPrinter(const QTextDocument &source, QPaintDevice *device, int width);

    bool atEnd() const;
    // Draws the next block with its top-left corner at (x, y), at most height high.
    void drawBlock(QPainter &painter, int x, int y, int height);
    // Where the next block starts in the laid-out text.
    qreal position() const { return m_top; }

private:
    // The y of the first line that does not fit from m_top within height.
    qreal breakAfter(qreal height) const;

    std::unique_ptr<QTextDocument> m_doc;
    qreal m_top = 0;
    qreal m_total = 0;
};

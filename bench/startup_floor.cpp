// The floor of the start-up benchmark: a fresh process that links the same Qt
// modules as the player and does the least the toolkit needs to show the same
// passage text and word-list rows in a bare window of the same size: the text
// set before the window first shows, with its scroll bar there from the start
// (without it a long text has its first lines laid out twice, at the width
// without the bar and then beside it).
//
//   startup_floor [<text file> <rows file>]   UTF-8; the rows one a line
//
// The passage and the list take the font the benchmark's preferences file
// names for the player (DejaVu Sans, 18 pixels; the list 18 too).
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QTableWidget>
#include <QTextEdit>
#include <QWidget>

namespace {

QString readText(const char *path)
{
    QFile f(QString::fromLocal8Bit(path));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString text = argc >= 3 ? readText(argv[1]) : QString();
    const QStringList rows =
        argc >= 3 ? readText(argv[2]).split(QLatin1Char('\n'), Qt::SkipEmptyParts) : QStringList();

    // The sizes the player's window, passage and word list take on the
    // offscreen platform's screen (800 x 600: the player's window is held at
    // its least size).
    QWidget window;
    window.resize(1300, 796);
    auto *passage = new QTextEdit(&window);
    passage->setReadOnly(true);
    passage->setUndoRedoEnabled(false);
    passage->setGeometry(20, 143, 1013, 632);
    auto *list = new QTableWidget(0, 1, &window);
    list->setGeometry(1050, 94, 230, 681);
    list->verticalHeader()->hide();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(18);
    passage->setFont(font);
    list->setFont(font);

    passage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    passage->setPlainText(text);
    list->setRowCount(int(rows.size()));
    QAbstractItemModel *model = list->model();
    model->blockSignals(true);
    for (int r = 0; r < rows.size(); ++r)
        list->setItem(r, 0, new QTableWidgetItem(rows.at(r)));
    model->blockSignals(false);
    if (!rows.isEmpty())
        emit model->dataChanged(model->index(0, 0), model->index(int(rows.size()) - 1, 0));
    window.show();
    passage->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return app.exec();
}

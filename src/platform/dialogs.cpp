/*
 * Sends each request for a dialog, a beep or a desktop opener to whichever Provider is installed,
 * so the calling code is the same with real dialogs and with scripted ones. The free functions
 * build a Message and pass it to provider(), which picks the installed object or a built-in
 * QtProvider. QtProvider blocks in exec() until the user answers, except when opening addresses
 * and documents, where the answer arrives through a callback. ScriptedProvider records each
 * request and answers at once from its queues.
 */
#include "platform/dialogs.h"

#include "platform/pagesetupdialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

namespace Dialogs {

namespace {
// Null means the Qt provider. The pointer is not owned, so whoever installs a provider must reset
// it before that object dies.
Provider *g_provider = nullptr;

// Inverse of fromStandard() for the four real buttons; a new Button value needs a case in both, or
// its click comes back as None.
QMessageBox::StandardButton toStandard(Button b)
{
    switch (b) {
    case Button::OK: return QMessageBox::Ok;
    case Button::Cancel: return QMessageBox::Cancel;
    case Button::Yes: return QMessageBox::Yes;
    case Button::No: return QMessageBox::No;
    case Button::None: break;
    }
    return QMessageBox::NoButton;
}

Button fromStandard(int b)
{
    switch (b) {
    case QMessageBox::Ok: return Button::OK;
    case QMessageBox::Cancel: return Button::Cancel;
    case QMessageBox::Yes: return Button::Yes;
    case QMessageBox::No: return Button::No;
    default: return Button::None;
    }
}
} // namespace

// The Qt provider is built on the first call, even if another one is installed. Ask again for each
// request: a kept reference goes on naming the old provider after setProvider().
Provider &provider()
{
    static QtProvider qt;
    return g_provider ? *g_provider : qt;
}

void setProvider(Provider *p) { g_provider = p; }

Button message(Icon icon, const QString &text, const QString &informative, QList<Button> buttons,
               Button defaultButton, QWidget *parent, const QString &title)
{
    Message m;
    m.icon = icon;
    m.title = title;
    m.text = text;
    m.informative = informative;
    m.buttons = buttons;
    m.defaultButton = defaultButton;
    m.parent = parent;
    return provider().message(m);
}

void stop(const QString &text, QWidget *parent)
{
    message(Icon::Stop, text, {}, {Button::OK}, Button::OK, parent);
}

void plain(const QString &text, QWidget *parent)
{
    message(Icon::None, text, {}, {Button::OK}, Button::OK, parent);
}

// ---- Qt ----

Button QtProvider::message(const Message &m)
{
    QMessageBox box(m.parent);
    // Texts may come from files or the user: never interpret them as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(m.text);
    box.setInformativeText(m.informative);
    // QMessageBox guesses the explanation's format (and opens links in it):
    // its label is told to take plain text as well.
    if (auto *info = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        info->setTextFormat(Qt::PlainText);
    if (!m.title.isEmpty())
        box.setWindowTitle(m.title);
    switch (m.icon) {
    case Icon::Note: box.setIcon(QMessageBox::Information); break;
    case Icon::Caution: box.setIcon(QMessageBox::Warning); break;
    case Icon::Stop: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    }
    // OK and Cancel get fixed English labels in place of Qt's own; Yes and No keep the text Qt
    // gives them.
    for (Button b : m.buttons) {
        QPushButton *pb = box.addButton(toStandard(b));
        if (b == Button::OK)
            pb->setText(QStringLiteral("OK"));
        else if (b == Button::Cancel)
            pb->setText(QStringLiteral("Cancel"));
    }
    // Must follow the loop above: Qt looks the default up among the buttons already in the box and
    // ignores one that is not there.
    if (m.defaultButton != Button::None)
        box.setDefaultButton(toStandard(m.defaultButton));
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    // Closed without a click: this counts as Cancel only where Cancel was offered, so callers must
    // be ready for None.
    if (!clicked)
        return m.buttons.contains(Button::Cancel) ? Button::Cancel : Button::None;
    return fromStandard(box.standardButton(clicked));
}

QString QtProvider::file(const FileRequest &r)
{
    QFileDialog dlg(r.parent, r.title, r.directory);
    dlg.setNameFilters(r.filters);
    if (r.kind == FileRequest::Save) {
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        // The save dialog asks about replacing a file itself; callers that change
        // the name afterwards ask again for the final name.
        dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
        if (!r.prompt.isEmpty())
            dlg.setLabelText(QFileDialog::FileName, r.prompt);
        if (!r.suggestedName.isEmpty())
            dlg.selectFile(r.suggestedName);
    } else {
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        dlg.setFileMode(QFileDialog::ExistingFile);
    }
    if (dlg.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = dlg.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

bool QtProvider::pageSetup(QPrinter *printer, QWidget *parent)
{
    // Qt's own dialog serves printers of the system only ("cannot be used on
    // non-native printers"): a PDF printer, the only kind there is while no
    // printer is installed, gets ours.
    if (printer->outputFormat() != QPrinter::NativeFormat) {
        // The dialog starts from the printer's layout, and the printer is changed only after
        // acceptance, so cancelling leaves it as it was.
        PageSetupDialog dlg(printer->pageLayout(), parent);
        if (dlg.exec() != QDialog::Accepted)
            return false;
        printer->setPageLayout(dlg.pageLayout());
        return true;
    }
    QPageSetupDialog dlg(printer, parent);
    return dlg.exec() == QDialog::Accepted;
}

bool QtProvider::print(QPrinter *printer, QWidget *parent)
{
    QPrintDialog dlg(printer, parent);
    return dlg.exec() == QDialog::Accepted;
}

int QtProvider::exec(QDialog *dialog) { return dialog->exec(); }

namespace {

// Qt starts the desktop's opener detached and so reports success even when
// the desktop has no program for the address: run the opener ourselves and
// listen for its answer.
void openWithDesktop(const QString &argument, const QUrl &url,
                     std::function<void(bool opened)> done)
{
    // Without xdg-open on the search path Qt's own opener is used, and done runs before this
    // function returns.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        done(QDesktopServices::openUrl(url));
        return;
    }
    // Not parented: a viewer still open when the program quits must not be ended
    // with it, as a QProcess ends its process when it is destroyed.
    auto *process = new QProcess;
    process->setProgram(opener);
    process->setArguments({argument});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // Shared because each connection below holds its own copy of the lambda; a plain bool would be
    // one flag per copy, and done could run twice.
    auto answered = std::make_shared<bool>(false);
    auto answer = [process, done, answered](bool opened) {
        if (*answered)
            return;
        *answered = true;
        // Deletion waits for the event loop, as this runs inside a signal of the process itself.
        process->deleteLater();
        done(opened);
    };
    // Only a normal exit with code 0 counts as opened: code 3 gives false, and so does a crash
    // whatever its code.
    QObject::connect(process, &QProcess::finished, process,
                     [answer](int code, QProcess::ExitStatus status) {
                         answer(status == QProcess::NormalExit && code == 0);
                     });
    // A process that fails to start never emits finished, so it is answered here. A crash does
    // emit it and is left to the handler above.
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [answer](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart)
                             answer(false);
                     });
    // Started last, so that a failure reported during start() already finds its handler connected.
    process->start();
}

} // namespace

void QtProvider::openUrl(const QUrl &url, std::function<void(bool opened)> done)
{
    openWithDesktop(url.toString(QUrl::FullyEncoded), url, std::move(done));
}

// The opener gets the plain path as one argument, so spaces need no quoting; only the fallback
// uses the file address.
void QtProvider::openDocument(const QString &path, std::function<void(bool opened)> done)
{
    openWithDesktop(path, QUrl::fromLocalFile(path), std::move(done));
}

void QtProvider::beep() { QApplication::beep(); }

// ---- scripted ----

Button ScriptedProvider::message(const Message &m)
{
    messages.append(m);
    if (!messageAnswers.isEmpty())
        return messageAnswers.takeFirst();
    // With the queue empty the most cautious button wins: Yes, No, Cancel gives Cancel, Yes, No
    // gives No, and a lone OK gives OK.
    if (m.buttons.contains(Button::Cancel))
        return Button::Cancel;
    if (m.buttons.contains(Button::No))
        return Button::No;
    return m.buttons.isEmpty() ? Button::None : m.buttons.last();
}

QString ScriptedProvider::file(const FileRequest &r)
{
    files.append(r);
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

bool ScriptedProvider::pageSetup(QPrinter *, QWidget *)
{
    ++pageSetups;
    return pageSetupAnswers.isEmpty() ? false : pageSetupAnswers.takeFirst();
}

bool ScriptedProvider::print(QPrinter *, QWidget *)
{
    ++prints;
    return printAnswers.isEmpty() ? false : printAnswers.takeFirst();
}

int ScriptedProvider::exec(QDialog *dialog)
{
    // The title is noted before the scripted answer runs, as that function may alter the dialog.
    // The answer leaves the queue before it is called, so a dialog opened inside it takes the next
    // one.
    execTitles.append(dialog->windowTitle());
    if (!execAnswers.isEmpty())
        return execAnswers.takeFirst()(dialog);
    return QDialog::Rejected;
}

void ScriptedProvider::openUrl(const QUrl &url, std::function<void(bool opened)> done)
{
    openedUrls.append(url);
    // done runs before this returns, unlike the process route of QtProvider, and an empty queue
    // means success here, not refusal.
    done(openUrlAnswers.isEmpty() ? true : openUrlAnswers.takeFirst());
}

void ScriptedProvider::openDocument(const QString &path, std::function<void(bool opened)> done)
{
    openUrl(QUrl::fromLocalFile(path), std::move(done));
}

void ScriptedProvider::beep() { ++beeps; }

} // namespace Dialogs

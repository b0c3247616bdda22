#pragma once
// Every modal message box, question, file dialog, page-setup and print dialog,
// modal sheet and desktop hand-off goes through here, so that tests can script
// the answers instead of blocking on a dialog.
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QWidget;
class QDialog;
class QPrinter;

namespace Dialogs {

enum class Icon { None, Note, Caution, Stop, Question };
enum class Button { None, OK, Cancel, Yes, No };

struct Message {
    Icon icon = Icon::None;
    QString title;
    QString text;          // the message, always plain text
    QString informative;   // the explanation, plain text
    QList<Button> buttons; // in the order shown
    Button defaultButton = Button::None;
    QWidget *parent = nullptr;
};

struct FileRequest {
    enum Kind { Open, Save } kind = Open;
    QWidget *parent = nullptr;
    QString title;
    QString prompt;        // save dialogs: the label of the name field
    QString directory;     // first folder shown
    QString suggestedName; // save dialogs
    QStringList filters;   // Qt name filters, e.g. "Vantoli File (*.vtptext *.vtp)"
};

class Provider {
public:
    virtual ~Provider() = default;
    virtual Button message(const Message &m) = 0;
    // The chosen path, or an empty string when cancelled.
    virtual QString file(const FileRequest &r) = 0;
    virtual bool pageSetup(QPrinter *printer, QWidget *parent) = 0;
    virtual bool print(QPrinter *printer, QWidget *parent) = 0;
    // Runs a dialog modally; returns its result code (QDialog::Accepted / Rejected).
    virtual int exec(QDialog *dialog) = 0;
    // Opens an address with the desktop's default program; done(false) when
    // no program opened it (answered as openDocument does).
    virtual void openUrl(const QUrl &url, std::function<void(bool opened)> done) = 0;
    // Opens a local file with the desktop's program for its type; done(false)
    // when no program could open it. The answer may come later, from the event
    // loop: a desktop without a program for the type only says so when it tries.
    virtual void openDocument(const QString &path, std::function<void(bool opened)> done) = 0;
    virtual void beep() = 0;
};

// The provider in use; a Qt one unless a test installed its own.
Provider &provider();
// Installs p (not owned); nullptr restores the Qt provider.
void setProvider(Provider *p);

// Shorthands over provider().message().
Button message(Icon icon, const QString &text, const QString &informative = {},
               QList<Button> buttons = {Button::OK}, Button defaultButton = Button::OK,
               QWidget *parent = nullptr, const QString &title = {});
// A message box with a stop icon and OK.
void stop(const QString &text, QWidget *parent = nullptr);
// A plain message box with OK.
void plain(const QString &text, QWidget *parent = nullptr);

// The real dialogs.
class QtProvider : public Provider {
public:
    Button message(const Message &m) override;
    QString file(const FileRequest &r) override;
    bool pageSetup(QPrinter *printer, QWidget *parent) override;
    bool print(QPrinter *printer, QWidget *parent) override;
    int exec(QDialog *dialog) override;
    void openUrl(const QUrl &url, std::function<void(bool opened)> done) override;
    void openDocument(const QString &path, std::function<void(bool opened)> done) override;
    void beep() override;
};

// A scripted double for tests: answers are taken from queues in order; every
// request is recorded. With an empty queue a message gets its last button
// (Cancel or No where offered), a file dialog is cancelled, page setup and
// print are cancelled, and a modal dialog is rejected. A document is recorded
// as a file address among openedUrls and answered at once like an address.
class ScriptedProvider : public Provider {
public:
    QList<Button> messageAnswers;
    QStringList fileAnswers;
    QList<bool> pageSetupAnswers;
    QList<bool> printAnswers;
    // Called with the dialog instead of running it; returns its result code.
    QList<std::function<int(QDialog *)>> execAnswers;
    QList<bool> openUrlAnswers;

    QList<Message> messages;
    QList<FileRequest> files;
    int pageSetups = 0;
    int prints = 0;
    QStringList execTitles;
    QList<QUrl> openedUrls;
    int beeps = 0;

    Button message(const Message &m) override;
    QString file(const FileRequest &r) override;
    bool pageSetup(QPrinter *printer, QWidget *parent) override;
    bool print(QPrinter *printer, QWidget *parent) override;
    int exec(QDialog *dialog) override;
    void openUrl(const QUrl &url, std::function<void(bool opened)> done) override;
    void openDocument(const QString &path, std::function<void(bool opened)> done) override;
    void beep() override;

    // Installs itself for its lifetime.
    ScriptedProvider() { setProvider(this); }
    ~ScriptedProvider() override { setProvider(nullptr); }
};

} // namespace Dialogs

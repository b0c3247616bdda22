// The model's two modal notes, answered through the scripted dialog seam.
#include "platform/dialogs.h"
#include "platform/messages.h"

#include <QtTest>

using namespace Globals;

class TestMessages : public QObject {
    Q_OBJECT
private slots:
    void messageDialogs();
};

void TestMessages::messageDialogs()
{
    Dialogs::ScriptedProvider dialogs;
    // The answers are used in order, one for each MessageOkCancel call: OK comes back as 1 and
    // Cancel as 0. MessageOK returns no result to check, so its note is judged only by what was
    // recorded.
    dialogs.messageAnswers = {Dialogs::Button::OK, Dialogs::Button::Cancel, Dialogs::Button::OK};
    QCOMPARE(MessageOkCancel("Cloze Alert", "Stop?", "Cancel"), 1);
    QCOMPARE(MessageOkCancel("Cloze Alert", "Stop?", "anything"), 0);
    QCOMPARE(MessageOkCancel("", "", ""), 1);
    MessageOK("m", "e", "not used");
    QCOMPARE(dialogs.messages.size(), 4);
    using B = Dialogs::Button;
    // The third argument does not become a caption: "Cancel" and "anything" both lead to the same
    // OK and Cancel pair.
    QCOMPARE(dialogs.messages[0].buttons, (QList<B>{B::OK, B::Cancel}));
    QCOMPARE(dialogs.messages[1].buttons, (QList<B>{B::OK, B::Cancel}));
    QCOMPARE(dialogs.messages[2].buttons, QList<B>{B::OK});
    QCOMPARE(dialogs.messages[2].text, QString());
    QCOMPARE(dialogs.messages[3].buttons, QList<B>{B::OK});
    QCOMPARE(dialogs.messages[3].informative, QString("e"));
    for (const auto &m : dialogs.messages)
        QCOMPARE(m.icon, Dialogs::Icon::Note);
}

QTEST_MAIN(TestMessages)
#include "tst_messages.moc"

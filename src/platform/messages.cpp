// The model's two modal notes, through the dialog seam.
#include "platform/messages.h"

#include "platform/dialogs.h"

namespace Globals {

void MessageOK(const QString &message, const QString &explanation, const QString &)
{
    Dialogs::message(Dialogs::Icon::Note, message, explanation, {Dialogs::Button::OK},
                     Dialogs::Button::OK);
}

int MessageOkCancel(const QString &message, const QString &explanation, const QString &cancel)
{
    QList<Dialogs::Button> buttons{Dialogs::Button::OK};
    // Only whether this text is empty counts: it decides on the button, and its wording is not
    // shown.
    if (!cancel.isEmpty())
        buttons.append(Dialogs::Button::Cancel);
    const Dialogs::Button answer =
        Dialogs::message(Dialogs::Icon::Note, message, explanation, buttons, Dialogs::Button::OK);
    // Any answer but OK gives 0, so the result can be tested as a yes or no.
    return answer == Dialogs::Button::OK ? 1 : 0;
}

} // namespace Globals

#include "reports/reportwnd.h"

#include "model/globals.h"
#include "model/texts.h"
#include "platform/appearance.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

ReportWnd::ReportWnd() : QDialog(nullptr)
{
    setWindowTitle(AppTexts::kReport());
    Appearance::applySecondaryBackground(this);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    NameEF = new QLineEdit(this);
    CorrectEF = new QLabel(this);
    IncorrectEF = new QLabel(this);
    PercentageEF = new QLabel(this);
    for (QLabel *l : {CorrectEF, IncorrectEF, PercentageEF})
        l->setTextFormat(Qt::PlainText);
    form->addRow(AppTexts::kName1(), NameEF);
    form->addRow(AppTexts::kReport3(), CorrectEF);
    form->addRow(AppTexts::kReport4(), IncorrectEF);
    form->addRow(AppTexts::kPercent(), PercentageEF);
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        Globals::PlayerName = NameEF->text();
        accept();
    });
    layout->addWidget(buttons);
    Event_Open();
}

void ReportWnd::Event_Open()
{
    Globals::starttimer = false;
    const qint64 s = Globals::SelectedWordCount;
    const qint64 i = Globals::IncorrectWordCount;
    NameEF->setText(Globals::PlayerName);
    CorrectEF->setText(QString::number(s - i) + QStringLiteral("/") + QString::number(s));
    IncorrectEF->setText(QString::number(i));
    // Cut toward zero, shown with one decimal; no blanks gives 0 rather than a division by zero.
    const qint64 percent = s == 0 ? 0 : qint64(double(s - i) / double(s) * 100.0);
    // "##.0": a zero shows no digit before the point.
    PercentageEF->setText((percent == 0 ? QString() : QString::number(percent)) +
                          QStringLiteral(".0 %"));
}

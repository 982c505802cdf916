/*
 * Builds a modal dialog around two date boxes and keeps OK in step with them. Each text change and
 * each SetDatum call ends in UpdateOK, which reads both boxes back; the two buttons just set the
 * modal result.
 */
#include "Frmdaterange.h"

#include "Pickerbasis.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Qumodlg.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

TDateRangeForm::TDateRangeForm(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(QStringLiteral("Opdrachten binnen periode"));
    FBegin = Basescreens::DateBox(this, QStringLiteral("EDBegindatum"));
    FEinde = Basescreens::DateBox(this, QStringLiteral("EDEinddatum"));
    auto* form = new QFormLayout();
    form->addRow(QStringLiteral("&Begindatum"), FBegin);
    form->addRow(QStringLiteral("&Einddatum"), FEinde);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    Basescreens::AddOkAnnuleren(this, layout, FOK, FAnnuleren);
    connect(FOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FAnnuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(FBegin, &QLineEdit::textChanged, this, [this] { UpdateOK(); });
    connect(FEinde, &QLineEdit::textChanged, this, [this] { UpdateOK(); });
    // Settles the state of OK before the first edit, since the connections above react to later
    // changes only.
    UpdateOK();
    adjustSize();
    Basescreens::CenterOnScreen(*this);
}

TDateRangeForm::~TDateRangeForm() = default;

QDate TDateRangeForm::GetDatum(int index) const
{
    if (index == 0)
        return FBegin->Date();
    if (index == 1)
        return FEinde->Date();
    return QDate();
}

void TDateRangeForm::SetDatum(int index, const QDate& value)
{
    if (index == 0)
        FBegin->SetDate(value);
    else if (index == 1)
        FEinde->SetDate(value);
    UpdateOK();
}

void TDateRangeForm::UpdateOK()
{
    const QDate begin = FBegin->Date();
    const QDate einde = FEinde->Date();
    // Equal dates pass, so a period of one day is allowed: 1 to 1 March enables OK, 2 to 1 March
    // does not.
    FOK->setEnabled(begin.isValid() && einde.isValid() && begin <= einde);
}

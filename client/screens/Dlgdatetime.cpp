/*
 * Lets the user enter a date and a time of day, which Tijdstip joins into one value and
 * SetTijdstip splits again. Every edit of either box runs UpdateOK, so OK can only be pressed on
 * an accepted combination and its click handler needs no further check. The check box stays hidden
 * until SetVinkText gives it a caption.
 */
#include "Dlgdatetime.h"

#include "Pickerbasis.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

TDateTimeDialog::TDateTimeDialog(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(QStringLiteral("Geef datum en tijd"));
    FDatum = Basescreens::DateBox(this, QStringLiteral("EDDatum"));
    FTijd = Named<QTimeEdit>(QStringLiteral("EDTijd"), this);
    FTijd->setDisplayFormat(QStringLiteral("HH:mm"));
    FTijd->setTime(QTime(0, 0));
    FVink = Named<QCheckBox>(QStringLiteral("CBVink"), this);
    FVink->setVisible(false);
    auto* form = new QFormLayout();
    form->addRow(QStringLiteral("&Datum"), FDatum);
    form->addRow(QStringLiteral("&Tijd"), FTijd);
    form->addRow(FVink);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    Basescreens::AddOkAnnuleren(this, layout, FOK, FAnnuleren);
    connect(FOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FAnnuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(FDatum, &QLineEdit::textChanged, this, [this] { UpdateOK(); });
    connect(FTijd, &QTimeEdit::timeChanged, this, [this] { UpdateOK(); });
    // The time starts at 00:00, so OK begins disabled.
    UpdateOK();
    adjustSize();
    Basescreens::CenterOnScreen(*this);
}

TDateTimeDialog::~TDateTimeDialog() = default;

QDateTime TDateTimeDialog::Tijdstip() const
{
    const QDate date = FDatum->Date();
    // Without a valid date the time is ignored and the result is an invalid QDateTime. The
    // midnight rule is not applied here, only to the button.
    if (!date.isValid())
        return QDateTime();
    return QDateTime(date, FTijd->time());
}

void TDateTimeDialog::SetTijdstip(const QDateTime& value)
{
    // An invalid value resets both boxes: no date and 00:00, which also disables OK.
    FDatum->SetDate(value.isValid() ? value.date() : QDate());
    FTijd->setTime(value.isValid() ? value.time() : QTime(0, 0));
    UpdateOK();
}

bool TDateTimeDialog::GetVink() const
{
    return FVink->isChecked();
}

void TDateTimeDialog::SetVink(bool value)
{
    FVink->setChecked(value);
}

QString TDateTimeDialog::VinkText() const
{
    return FVink->text();
}

void TDateTimeDialog::SetVinkText(const QString& text)
{
    FVink->setText(text);
    FVink->setVisible(!text.isEmpty());
}

void TDateTimeDialog::UpdateOK()
{
    // A time of exactly midnight counts as no time.
    const QTime time = FTijd->time();
    // 00:00 gives 0 milliseconds and keeps OK disabled; 00:01 gives 60000 and enables it once the
    // date is valid.
    FOK->setEnabled(FDatum->Date().isValid() && time.isValid() && time.msecsSinceStartOfDay() != 0);
}

/*
 * Offers modal dialogs for a moment, a period and a date range, with two ways of validating. The
 * moment and range dialogs recompute OK on each edit, so invalid input cannot be confirmed. The
 * period dialog leaves OK enabled and checks on the click, which lets it tell the user what is
 * wrong. GetPeriodeDatums wraps that dialog for callers who only want the two dates.
 */
#include "Dlgdatums.h"

#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// Makes a date box that the owner widget deletes as its Qt child. The object name allows it to be
// found with findChild.
TQumoDBDateEdit* DateBox(QWidget* owner, const QString& name)
{
    auto* box = new TQumoDBDateEdit(owner);
    box->setObjectName(name);
    return box;
}

} // namespace

// --- date and time

TDateTimeDialog::TDateTimeDialog(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(QStringLiteral("Geef datum en tijd"));
    FDatum = DateBox(this, QStringLiteral("EDDatum"));
    FTijd = new QTimeEdit(this);
    FTijd->setObjectName(QStringLiteral("EDTijd"));
    FTijd->setDisplayFormat(QStringLiteral("HH:mm"));
    FTijd->setTime(QTime(0, 0));
    FVink = new QCheckBox(this);
    FVink->setObjectName(QStringLiteral("CBVink"));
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
    // Sets the first state of OK after the signals are connected: disabled, as the time is still
    // 00:00.
    UpdateOK();
    adjustSize();
    Basescreens::CenterOnScreen(*this);
}

TDateTimeDialog::~TDateTimeDialog() = default;

QDateTime TDateTimeDialog::Tijdstip() const
{
    const QDate date = FDatum->Date();
    // A time alone is not a moment, so a missing date gives an invalid QDateTime whatever the time
    // box holds.
    if (!date.isValid())
        return QDateTime();
    return QDateTime(date, FTijd->time());
}

void TDateTimeDialog::SetTijdstip(const QDateTime& value)
{
    // An invalid QDateTime serves as "clear": the date is emptied and the time goes back to 00:00.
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
    // Setting the text decides the visibility too, so a caller who never sets one gets a dialog
    // without the check box. Hiding it leaves its checked state unchanged.
    FVink->setVisible(!text.isEmpty());
}

void TDateTimeDialog::UpdateOK()
{
    // A time of exactly midnight counts as no time.
    const QTime time = FTijd->time();
    // Both parts must be valid. A valid date with 00:00 is refused, while the same date with 00:01
    // (60000 milliseconds) is accepted.
    FOK->setEnabled(FDatum->Date().isValid() && time.isValid() && time.msecsSinceStartOfDay() != 0);
}

// --- period

TPeriodeDialog::TPeriodeDialog(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(QStringLiteral("Geef een periode in"));
    FVan = DateBox(this, QStringLiteral("EDVan"));
    FTot = DateBox(this, QStringLiteral("EDTot"));
    auto* form = new QFormLayout();
    form->addRow(QStringLiteral("&Van"), FVan);
    form->addRow(QStringLiteral("&Tot"), FTot);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    Basescreens::AddOkAnnuleren(this, layout, FOK, FAnnuleren);
    // An error raised by CheckPeriode skips SetModalResult, so the dialog stays open with the
    // dates as entered and the user can correct them.
    connect(FOK, &QPushButton::clicked, this, Guarded([this] {
                CheckPeriode();
                SetModalResult(mrOk);
            }));
    connect(FAnnuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    adjustSize();
    Basescreens::CenterOnMainWindow(*this);
}

TPeriodeDialog::~TPeriodeDialog() = default;

QDate TPeriodeDialog::GetD(int index) const
{
    // The indexes match the order of the arguments of GetPeriodeDatums: van is 0 and tot is 1.
    if (index == 0)
        return FVan->Date();
    if (index == 1)
        return FTot->Date();
    return QDate();
}

void TPeriodeDialog::SetD(int index, const QDate& value)
{
    if (index == 0)
        FVan->SetDate(value);
    else if (index == 1)
        FTot->SetDate(value);
}

void TPeriodeDialog::CheckPeriode() const
{
    const QDate van = FVan->Date();
    const QDate tot = FTot->Date();
    // Missing dates are tested before the comparisons, since an invalid QDate would still compare
    // and could give a misleading message about the order.
    if (!van.isValid())
        Qumoutils::RaiseClientError(QStringLiteral("Geen van datum ingegeven"));
    if (!tot.isValid())
        Qumoutils::RaiseClientError(QStringLiteral("Geen tot datum ingegeven"));
    // Equal dates pass this test. 10 March to 10 March is accepted when not strict and refused by
    // the next test when strict; 11 March to 10 March is refused in both cases.
    if (van > tot)
        Qumoutils::RaiseClientError(QStringLiteral("De \"van\" datum moet voor \"tot\" datum liggen"));
    if (FStrict && van == tot)
        Qumoutils::RaiseClientError(
            QStringLiteral("De \"van\" datum moet strikt voor de \"tot\" datum liggen"));
}

// The arguments are both input and output: their values fill the boxes first. On anything but OK
// they are left untouched, so the caller can keep using the old period.
bool GetPeriodeDatums(QDate& van, QDate& tot, bool strict)
{
    TPeriodeDialog dialog;
    dialog.SetStrict(strict);
    dialog.SetD(0, van);
    dialog.SetD(1, tot);
    if (dialog.ShowModal() != mrOk)
        return false;
    // Reached only after CheckPeriode has passed, so both dates are valid and in order here.
    van = dialog.GetD(0);
    tot = dialog.GetD(1);
    return true;
}

// --- date range

TDateRangeForm::TDateRangeForm(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(QStringLiteral("Opdrachten binnen periode"));
    FBegin = DateBox(this, QStringLiteral("EDBegindatum"));
    FEinde = DateBox(this, QStringLiteral("EDEinddatum"));
    auto* form = new QFormLayout();
    form->addRow(QStringLiteral("&Begindatum"), FBegin);
    form->addRow(QStringLiteral("&Einddatum"), FEinde);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    Basescreens::AddOkAnnuleren(this, layout, FOK, FAnnuleren);
    // No check is needed on the click, because UpdateOK keeps the button disabled for a range that
    // is not acceptable.
    connect(FOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FAnnuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(FBegin, &QLineEdit::textChanged, this, [this] { UpdateOK(); });
    connect(FEinde, &QLineEdit::textChanged, this, [this] { UpdateOK(); });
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
    // Refreshes OK after a date set from code as well; for an unknown index nothing has changed
    // and the outcome is the same.
    UpdateOK();
}

void TDateRangeForm::UpdateOK()
{
    const QDate begin = FBegin->Date();
    const QDate einde = FEinde->Date();
    // A range of one day is allowed: 1 May to 1 May enables OK, 2 May to 1 May does not. Validity
    // is tested first, so an empty box disables OK whatever the comparison would give.
    FOK->setEnabled(begin.isValid() && einde.isValid() && begin <= einde);
}

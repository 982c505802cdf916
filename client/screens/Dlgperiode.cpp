/*
 * Asks for a from and a to date and hands them back once they form a valid period.
 * GetPeriodeDatums loads the dates into the dialog, runs it and copies the result out;
 * CheckPeriode stands between the OK button and closing.
 */
#include "Dlgperiode.h"

#include "Pickerbasis.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Qumodlg.h"
#include "comn/Qumoutils.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

TPeriodeDialog::TPeriodeDialog(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(QStringLiteral("Geef een periode in"));
    FVan = Basescreens::DateBox(this, QStringLiteral("EDVan"));
    FTot = Basescreens::DateBox(this, QStringLiteral("EDTot"));
    auto* form = new QFormLayout();
    form->addRow(QStringLiteral("&Van"), FVan);
    form->addRow(QStringLiteral("&Tot"), FTot);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    Basescreens::AddOkAnnuleren(this, layout, FOK, FAnnuleren);
    connect(FOK, &QPushButton::clicked, this, Guarded([this] {
                // Raises an error on a bad period, which skips SetModalResult, so the dialog stays
                // open for a correction.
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
    // Missing dates are refused before the comparisons, which need two valid dates. The same day
    // twice, for example 1 September to 1 September, passes the first comparison and is refused
    // only with FStrict set.
    if (!van.isValid())
        Qumoutils::RaiseClientError(QStringLiteral("Geen van datum ingegeven"));
    if (!tot.isValid())
        Qumoutils::RaiseClientError(QStringLiteral("Geen tot datum ingegeven"));
    if (van > tot)
        Qumoutils::RaiseClientError(QStringLiteral("De \"van\" datum moet voor \"tot\" datum liggen"));
    if (FStrict && van == tot)
        Qumoutils::RaiseClientError(
            QStringLiteral("De \"van\" datum moet strikt voor de \"tot\" datum liggen"));
}

bool GetPeriodeDatums(QDate& van, QDate& tot, bool strict)
{
    TPeriodeDialog dialog;
    dialog.SetStrict(strict);
    dialog.SetD(0, van);
    dialog.SetD(1, tot);
    // A cancelled dialog leaves the caller's van and tot untouched.
    if (dialog.ShowModal() != mrOk)
        return false;
    van = dialog.GetD(0);
    tot = dialog.GetD(1);
    return true;
}

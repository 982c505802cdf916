/*
 * Two modal dialogs that collect a refusal or a new status for placements. The caller's public
 * members go into the controls when the dialog is shown, each change of a control decides again
 * whether OK is enabled, and OKClick checks the dates before it writes the choice back. A failed
 * check raises before anything is written or closed, so the dialog stays open with its result
 * members unchanged.
 */
#include "Dlgvwoplaatsingen.h"

#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Today is not yet the future, and an invalid date never is, so callers must test for a missing
// date themselves.
bool InToekomst(const QDate& datum)
{
    return datum.isValid() && datum > QDate::currentDate();
}

// The list as its look-up shows it: code and description.
void ToonCodeEnOmschrijving(TDataSource* bron)
{
    TDataSet* lijst = bron ? bron->DataSet() : nullptr;
    if (lijst && lijst->Active())
        lijst->ShowOnlyFields({{"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}});
}

} // namespace

// --- the refusal of a placement

TVWOPlaatsingsWeigeringDialoog::TVWOPlaatsingsWeigeringDialoog(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Keuzes plaatsingsweigering..."));
    setObjectName(S("TVWOPlaatsingsWeigeringDialoog"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    FAantalLabel = Named<QLabel>(S("LAantalAanmeldingen"), S("0"), this);
    form->addRow(S("Aantal aanmeldingen"), FAantalLabel);
    FType = Named<TQumoCustomLookupEdit>(S("LUTypeWeigering"), this);
    // UpdateOK uses the type, the date box and the OK button without null checks, so no change may
    // be signalled until all three have been made.
    FType->OnChange = [this] { UpdateOK(); };
    form->addRow(S("Type weigering"), FType);
    FDatum = Basescreens::DateBox(this, S("EConclusieDatum"));
    connect(FDatum, &QLineEdit::textChanged, this, [this] { UpdateOK(); });
    form->addRow(S("Conclusiedatum"), FDatum);
    layout->addLayout(form);
    FOK = AddOkButton(S("&OK"), S("BOK"), [this] { OKClick(); });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    UpdateOK();
}

// The number is for display only; neither UpdateOK nor OKClick looks at it.
void TVWOPlaatsingsWeigeringDialoog::SetAantalAanmeldingen(int aantal)
{
    FAantal = aantal;
    FAantalLabel->setText(QString::number(aantal));
}

void TVWOPlaatsingsWeigeringDialoog::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Filling the controls again then would overwrite the date the user had typed.
    if (!event->spontaneous()) {
        ToonCodeEnOmschrijving(FDSType);
        FType->SetLookupDataSet(FDSType ? FDSType->DataSet() : nullptr, S("P_ID"), S("P_CODE"));
        FDatum->SetDate(FConclusieDatum);
        UpdateOK();
    }
    TQumoDlg::showEvent(event);
}

void TVWOPlaatsingsWeigeringDialoog::UpdateOK()
{
    const qint64 id = FType->GetLookupID();
    bool standaard = id == FStandaardType;
    TDataSet* types = FType->LookupDataSet();
    // The "?" entry is found by its code, which needs an open list; without one only the
    // comparison with FStandaardType counts. With FStandaardType 4, id 4 keeps OK disabled, and so
    // does id 9 if its code is "?".
    if (id > 0 && types != nullptr && types->Active())
        standaard = standaard || types->Lookup(S("P_ID"), id, S("P_CODE")).toString() == QLatin1String("?");
    // A future date or one before the registration does not disable OK; OKClick refuses those with
    // a message that gives the reason.
    FOK->setEnabled(FDatum->Date().isValid() && id > 0 && !standaard);
}

void TVWOPlaatsingsWeigeringDialoog::OKClick()
{
    const QDate datum = FDatum->Date();
    if (InToekomst(datum))
        Qumoutils::RaiseClientError(S("Conclusiedatum mag niet in de toekomst vallen"));
    // The same day is allowed: with a registration on 10 March, a conclusion on 9 March is refused
    // and one on 10 March passes.
    if (FAanmeldDatum.isValid() && datum.isValid() && datum < FAanmeldDatum)
        Qumoutils::RaiseClientError(S("Aanmelddatum mag niet na de conclusiedatum vallen."));
    FTypeWeigering = int(FType->GetLookupID());
    FConclusieDatum = datum;
    // Closes the dialog with 1, the value the caller compares exec() with, so the members must be
    // filled before this.
    done(1);
}

// --- a new placement status

TVWOPlaatsingsStatusDialoog::TVWOPlaatsingsStatusDialoog(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Keuzes plaatsingsstatus..."));
    setObjectName(S("TVWOPlaatsingsStatusDialoog"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    FAantalLabel = Named<QLabel>(S("LAantalPlaatsingen"), S("0"), this);
    form->addRow(S("Aantal plaatsingen"), FAantalLabel);
    FReservatieLabel = Named<QLabel>(S("LReservatieDatum"), this);
    form->addRow(S("Reservatiedatum"), FReservatieLabel);
    FStatusEdit = Named<TQumoCustomLookupEdit>(S("LUPlaatsingsStatus"), this);
    FStatusEdit->OnChange = [this] { UpdateControls(); };
    form->addRow(S("Plaatsingsstatus"), FStatusEdit);
    FDatum = Basescreens::DateBox(this, S("EToewijzingsDatum"));
    // Kept as a member because UpdateControls changes its text with the chosen status.
    FDatumLabel = Named<QLabel>(S("LDatum"), S("Toewijzingsdatum"), this);
    FDatumLabel->setBuddy(FDatum);
    form->addRow(FDatumLabel, FDatum);
    layout->addLayout(form);
    FOK = AddOkButton(S("&OK"), S("BOK"), [this] { OKClick(); });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    UpdateControls();
}

void TVWOPlaatsingsStatusDialoog::SetAantalPlaatsingen(int aantal)
{
    FAantal = aantal;
    FAantalLabel->setText(QString::number(aantal));
}

void TVWOPlaatsingsStatusDialoog::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        ToonCodeEnOmschrijving(FDSStatus);
        FStatusEdit->SetLookupDataSet(FDSStatus ? FDSStatus->DataSet() : nullptr, S("P_ID"), S("P_CODE"));
        // Without a reservation date the label is emptied, which also removes the text of an
        // earlier showing. The date box is not filled here, as FToewijzingsDatum only carries the
        // result.
        FReservatieLabel->setText(FReservatieDatum.isValid() ? FReservatieDatum.toString(S("dd/MM/yyyy")) : QString());
        UpdateControls();
    }
    TQumoDlg::showEvent(event);
}

QString TVWOPlaatsingsStatusDialoog::StatusCode() const
{
    const qint64 id = FStatusEdit->GetLookupID();
    TDataSet* statussen = FStatusEdit->LookupDataSet();
    // An empty code matches none of the codes compared below, so without a choice or an open list
    // the label stays "Toewijzingsdatum" and no date is demanded.
    if (id <= 0 || !statussen || !statussen->Active())
        return QString();
    return statussen->Lookup(S("P_ID"), id, S("P_CODE")).toString();
}

void TVWOPlaatsingsStatusDialoog::UpdateControls()
{
    const QString code = StatusCode();
    const bool stopzetting = code == QLatin1String("NT_TOEGEWEZEN") || code == QLatin1String("NT_INGESCHREVEN");
    FDatumLabel->setText(stopzetting ? S("Stopzettingsdatum") : S("Toewijzingsdatum"));
    const qint64 id = FStatusEdit->GetLookupID();
    // The date plays no part here, because whether it is required depends on the status; OKClick
    // checks that. With FHuidigeStatus 5, id 5 keeps OK disabled and id 6 enables it.
    FOK->setEnabled(id > 0 && id != FHuidigeStatus);
}

void TVWOPlaatsingsStatusDialoog::OKClick()
{
    const QDate datum = FDatum->Date();
    const QString code = StatusCode();
    if (InToekomst(datum))
        Qumoutils::RaiseClientError(S("Toewijzingsdatum mag niet in de toekomst vallen"));
    // Only TOEGEWEZEN and NT_TOEGEWEZEN demand a date. With another status it may stay empty, and
    // the caller then finds an invalid FToewijzingsDatum.
    if (!datum.isValid() && code == QLatin1String("TOEGEWEZEN"))
        Qumoutils::RaiseClientError(S("Toewijzingsdatum moet ingevuld worden bij status TOEGEWEZEN"));
    if (!datum.isValid() && code == QLatin1String("NT_TOEGEWEZEN"))
        Qumoutils::RaiseClientError(S("Stopzettingsdatum moet ingevuld worden bij status NT_TOEGEWEZEN"));
    FToewijzingsDatum = datum;
    FStatus = int(FStatusEdit->GetLookupID());
    done(1);
}

/*
 * Shows the amounts to pay back for one school and lets the user mark the rows to print. A new
 * master source sets FSCID and calls Openen, which prepares the server job and opens the dataset
 * on the job's id. The marks live in the J_BOOLEAN1 field of the rows: the grid and the two
 * buttons set them, and printing filters on them for as long as it runs. Closing the screen cleans
 * the job.
 */
#include "Frmdkoterugtebetalen.h"

#include "Screenrights.h"
#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dkobetalingsoverzichtregels.h"
#include "Dkonaamsortering.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumostatus.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto cBedragenProvider = "DSPDKOVerschuldigdeBedragen";
constexpr int cJobVerschuldigdeBedragen = 247;
constexpr auto cRapportenMap = ":/artscourses/payments/reports";

} // namespace

TDKOTerugTeBetalenForm::TDKOTerugTeBetalenForm(QWidget* parent)
    : TQumoDBForm(parent), FJob(*this, cJobVerschuldigdeBedragen)
{
    SetCaption(S("DKO Terug te betalen bedragen"));
    SetTabCaption(S("Terug te betalen"));
    SetGroup(S("DKO Leerlingen"));
    SetDefaultBrowserForm(S("TDKOBrowseLeerlingInstellingenForm"));

    FBedragen = CreateClientDataSet(S(cBedragenProvider), S("CDSDKOVerschuldigdeBedragen"));
    FBedragen->SetIDField(S("J_ID"));
    // Runs at each opening, so labels, hidden keys, formats and sort order are applied again after
    // Openen has reopened the list.
    FBedragen->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"NAAM", "Naam"},
                             {"VOORNAAM", "Voornaam"},
                             {"BANKREKENING", "Bankrekening"},
                             {"INSCHRIJVINGSGELD", "Inschrijvingsgeld Totaal"},
                             {"BETAALD", "Betaald"},
                             {"TEBETALEN", "Te betalen"},
                             {"TERUGTEBETALEN", "Terug te betalen"},
                             {"J_BOOLEAN1", "Afdrukken"}});
        ds.HideFields({"J_ID", "J_JOBID", "LL_ID", "IU_ID", "DIU_ID"});
        for (const char* veld : {"INSCHRIJVINGSGELD", "BETAALD", "TEBETALEN", "TERUGTEBETALEN"})
            ds.FieldByName(S(veld))->SetDisplayFormat(S("#,##0.00"));
        // The cast holds because this handler is attached to FBedragen alone, which is a
        // TQumoClientDataSet.
        static_cast<TQumoClientDataSet&>(ds).Sort(S("NAAM;VOORNAAM"));
    };
    FBedragen->AfterClose = [this](TDataSet&) { UpdateKnoppen(); };
    FDSBedragen = CreateDataSource(FBedragen);
    SetMainDataSource(FDSBedragen);
    Screenrights::NoInsertOrDelete(*this);
    SetShippedReportFolder(S(cRapportenMap));
    AddReportDef(S("Terug te betalen"), S("odkoterugtebetalen.arf"), true);

    FGrid = Schermdelen::Grid(this, "GRBedragen", FDSBedragen);
    // Makes the mark a check box in the grid; the same field is written by Selecteer and filtered
    // on by DoBeforePrint.
    FGrid->SetCheckField(S("J_BOOLEAN1"));
    FAlles = Named<QPushButton>(S("BAlles"), S("Alle&s selecteren"), this);
    FNiets = Named<QPushButton>(S("BNiets"), S("&Niets selecteren"), this);
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(FAlles);
    knoppen->addWidget(FNiets);
    knoppen->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FGrid, 1);
    layout->addLayout(knoppen);
    connect(FAlles, &QPushButton::clicked, this, Guarded([this] { Selecteer(true); }));
    connect(FNiets, &QPushButton::clicked, this, Guarded([this] { Selecteer(false); }));
    UpdateKnoppen();
}

void TDKOTerugTeBetalenForm::InitDataModule() { UpdateKnoppen(); }

// A null master stops after the base call and leaves the list and FSCID as they were. Otherwise a
// source with an SC_ID field must be found, or a client error is raised.
void TDKOTerugTeBetalenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!master)
        return;
    TDataSource* scholen = FindDataSourceWithField(master, S("SC_ID"));
    if (!scholen || !scholen->DataSet())
        Qumoutils::RaiseClientError(S("Kon de instelling niet bepalen"));
    TDataSet* rijen = scholen->DataSet();
    // A closed or empty master list gives -1 as the school, and the list is still reopened with
    // it.
    FSCID = rijen->Active() && !rijen->IsEmpty() ? rijen->FieldByName(S("SC_ID"))->AsInteger() : -1;
    Openen();
}

void TDKOTerugTeBetalenForm::Openen()
{
    Qumostatus::TCursorGuard wacht;
    // The list is closed before the job is prepared anew, so it does not stay open on the rows of
    // the previous job. The parameter can be filled only after Prepare, which determines the id.
    FBedragen->Close();
    FJob.Prepare(Dkobetalingsoverzichtregels::VerschuldigdeBedragenData(FSCID, Adminprefs::WerkDatum().date()), true);
    FBedragen->ParamByName(S("J_JOBID"))->SetValue(FJob.JobID());
    FBedragen->Open();
    UpdateKnoppen();
}

void TDKOTerugTeBetalenForm::Selecteer(bool afdrukken)
{
    // This method is public, so it checks for rows itself and does not rely on the buttons being
    // disabled.
    if (!FBedragen->Active() || FBedragen->IsEmpty())
        return;
    FBedragen->SetSelectedField(S("J_BOOLEAN1"), afdrukken);
}

void TDKOTerugTeBetalenForm::UpdateKnoppen()
{
    // FNiets is the last button the constructor makes, so once it exists FAlles does too; an
    // earlier call returns here.
    if (!FNiets)
        return;
    const bool rijen = FBedragen->Active() && !FBedragen->IsEmpty();
    FAlles->setEnabled(rijen);
    FNiets->setEnabled(rijen);
}

bool TDKOTerugTeBetalenForm::CanClose()
{
    // An edit still open is dropped, not posted. The Active test is needed because a closed
    // dataset is not in browse state either.
    if (FBedragen->State() != TDataSetState::dsBrowse && FBedragen->Active())
        FBedragen->Cancel();
    FJob.Clean();
    return TQumoDBForm::CanClose();
}

// The report prints the rows marked "Afdrukken".
bool TDKOTerugTeBetalenForm::DoBeforePrint(const QString& reportName)
{
    if (!FBedragen->Active())
        Qumoutils::RaiseClientError(S("Er zijn geen gegevens om af te drukken."));
    // Posts a mark that is still being edited, so that the filter below sees it on the current
    // row.
    if (FBedragen->State() != TDataSetState::dsBrowse)
        FBedragen->Post();
    // A marked row holds '+' in this field; rows with any other value stay out of the report.
    FBedragen->SetFilter(S("J_BOOLEAN1 = '+'"));
    FBedragen->SetFiltered(true);
    return TQumoDBForm::DoBeforePrint(reportName);
}

void TDKOTerugTeBetalenForm::DoAfterPrint(const QString& reportName)
{
    // Lifts the print filter, so the unmarked rows are back in the grid.
    FBedragen->SetFiltered(false);
    FBedragen->SetFilter(QString());
    TQumoDBForm::DoAfterPrint(reportName);
}

// The report gets the job id and the school that the rows on screen were prepared with.
void TDKOTerugTeBetalenForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("J_JOBID=%1").arg(FJob.JobID()) << S("SC_ID=%1").arg(FSCID);
    TQumoDBForm::DoOnGetPrintParams(params);
}

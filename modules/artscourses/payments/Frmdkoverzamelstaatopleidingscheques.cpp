/*
 * Drives a two-step server job from one button whose text and action follow the state of the
 * screen. The chosen institution and school year are turned into job data, and after preparation
 * the details and totals datasets open on the same job id. From then on the choices are locked and
 * the button executes the job, until Leegmaken closes both lists, cleans the job and unlocks them.
 * UpdateKnoppen derives the buttons from that state and is called after each step. The totals page
 * opens only when there are details, and printing needs details as well.
 */
#include "Frmdkoverzamelstaatopleidingscheques.h"

#include "Screenrights.h"
#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dkobetalingsoverzichtregels.h"
#include "Dkogekozeninstelling.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QGridLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cChequesProvider = "DSPDKOOpleidingsChequesVerzameling";
constexpr auto cTotalenProvider = "DSPDKOOpleidingsChequesTotaal";
constexpr auto cSchooljarenProvider = "DSPSelectSJ";
constexpr int cJobOpleidingscheques = 234;
constexpr auto cRapportenMap = ":/artscourses/payments/reports";
constexpr auto cVoorbereiden = "&Voorbereiden";
constexpr auto cUitvoeren = "&Uitvoeren";

// The values are tab indexes, so they must follow the order of the addTab calls in the
// constructor.
enum TPagina { pDetails, pTotalen };

using Buddylabel::Label;

} // namespace

TDKOVerzamelstaatOpleidingschequesForm::TDKOVerzamelstaatOpleidingschequesForm(QWidget* parent)
    : TQumoDBForm(parent), FJob(*this, cJobOpleidingscheques)
{
    SetCaption(S("DKO verzamelstaat opleidingscheques"));
    SetTabCaption(S("Verzamelstaat opleidingscheques"));
    SetGroup(S("DKO Leerlingen"));
    SetDefaultBrowserForm(S("TDKOStructBrowseInstellingenForm"));

    FSchooljaren = Basescreens::NewReadOnlyDataSet(*this, S(cSchooljarenProvider), S("CDSSelectSJ"));
    FCheques = Basescreens::NewReadOnlyDataSet(*this, S(cChequesProvider), S("CDSCheques"));
    // Runs at each opening, which restores the labels, formats and sort order after the list has
    // been closed and reopened for another job.
    FCheques->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_LONGTEXT1", "Naam"},
                             {"J_LONGTEXT2", "Voornaam"},
                             {"J_TEXT1", "Referentie"},
                             {"J_SHORTTEXT1", "Opleidingscode ACCOR"},
                             {"J_INTEGER3", "Aantal"},
                             {"J_CURRENCY1", "Zichtwaarde"},
                             {"J_CURRENCY2", "Bedrag"}});
        ds.HideFields({"J_ID", "J_JOBID", "IU_ID", "LL_ID"});
        for (const char* veld : {"J_CURRENCY1", "J_CURRENCY2"})
            ds.FieldByName(S(veld))->SetDisplayFormat(S("#,##0.00"));
        static_cast<TQumoClientDataSet&>(ds).Sort(S("J_LONGTEXT1"));
    };
    FTotalen = Basescreens::NewReadOnlyDataSet(*this, S(cTotalenProvider), S("CDSTotalen"));
    FTotalen->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_CURRENCY1", "Zichtwaarde"}, {"J_INTEGER1", "Aantal"}, {"J_CURRENCY2", "Totale waarde"}});
        ds.HideFields({"J_ID", "J_JOBID"});
        for (const char* veld : {"J_CURRENCY1", "J_CURRENCY2"})
            ds.FieldByName(S(veld))->SetDisplayFormat(S("#,##0.00"));
        ds.FieldByName(S("J_INTEGER1"))->SetDisplayFormat(S("0"));
    };
    auto* dsCheques = CreateDataSource(FCheques);
    auto* dsTotalen = CreateDataSource(FTotalen);
    // The details are the main source of the form; the totals reach the report through
    // ExtraReportDataSets.
    SetMainDataSource(dsCheques);
    Screenrights::NoRecordChanges(*this);
    SetShippedReportFolder(S(cRapportenMap));
    AddReportDef(S("Verzamelstaat opleidingscheques"), S("ocverzamelstaat.arf"), true);
    AddReportDef(S("Totalen volgens model"), S("ocafgifte.arf"));

    auto* boven = new QGridLayout();
    // Gets no dataset here, unlike the school year below; DoSetMasterBrowser initialises this
    // lookup from the master list.
    FInstelling = Schermdelen::Keuze(this, "LUInstelling", nullptr, "IS_ID", "IS_CODE");
    FInstelling->SetSearchTitle(S("Selecteer een instelling"));
    FInstelling->OnChange = [this] { InstellingGekozen(); };
    FSchooljaar = Schermdelen::Keuze(this, "LUSchooljaar", FSchooljaren, "SJ_ID", "SJ_CODE");
    FSchooljaar->OnChange = [this] { UpdateKnoppen(); };
    boven->addWidget(Label(S("&Instelling"), FInstelling), 0, 0);
    boven->addWidget(FInstelling, 0, 1);
    boven->addWidget(Label(S("&Schooljaar"), FSchooljaar), 1, 0);
    boven->addWidget(FSchooljaar, 1, 1);
    FVoorbereiden = Named<QPushButton>(S("BVoorbereiden"), S(cVoorbereiden), this);
    FLeegmaken = Named<QPushButton>(S("BLeegmaken"), S("&Leegmaken"), this);
    boven->addWidget(FVoorbereiden, 0, 2);
    boven->addWidget(FLeegmaken, 1, 2);
    boven->setColumnStretch(3, 1);

    FPaginas = Named<QTabWidget>(S("PCCheques"), this);
    auto* details = Basescreens::NewReadOnlyGrid(FPaginas, "GRCheques", dsCheques);
    auto* totalen = Basescreens::NewReadOnlyGrid(FPaginas, "GRTotalen", dsTotalen);
    FPaginas->addTab(details, S("Details"));
    FPaginas->addTab(totalen, S("Totalen"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    layout->addWidget(FPaginas, 1);

    connect(FVoorbereiden, &QPushButton::clicked, this, Guarded([this] { VoorbereidenClick(); }));
    connect(FLeegmaken, &QPushButton::clicked, this, Guarded([this] { Leegmaken(); }));
    // Connected after the tabs have been added, because adding the first tab already emits
    // currentChanged.
    connect(FPaginas, &QTabWidget::currentChanged, this, [this](int pagina) { PaginaGewijzigd(pagina); });
    UpdateKnoppen();
}

void TDKOVerzamelstaatOpleidingschequesForm::InitDataModule()
{
    // The school years must be open before the work year is set as the lookup's choice.
    FSchooljaren->Open();
    FSchooljaar->SetLookupID(Adminprefs::WerkJaarID());
    UpdateKnoppen();
}

void TDKOVerzamelstaatOpleidingschequesForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FInstelling, master);
    // Called directly, so FISID and FSCID follow the initial choice whether or not filling the
    // lookup fires OnChange.
    InstellingGekozen();
}

void TDKOVerzamelstaatOpleidingschequesForm::InstellingGekozen()
{
    // Both ids come from the same choice and are replaced together, so they cannot belong to
    // different institutions.
    std::tie(FISID, FSCID) = Dkogekozeninstelling::Van(*FInstelling);
    UpdateKnoppen();
}

// The shared test behind executing, printing and leaving the details page: the list must be open
// and hold at least one row.
bool TDKOVerzamelstaatOpleidingschequesForm::DetailsGevuld() const { return FCheques->Active() && !FCheques->IsEmpty(); }

void TDKOVerzamelstaatOpleidingschequesForm::UpdateKnoppen()
{
    // FLeegmaken is the last button the constructor makes, so a call before that point returns
    // without touching a null pointer.
    if (!FLeegmaken)
        return;
    if (FJob.Voorbereid() || FCheques->Active()) {
        FVoorbereiden->setText(S(cUitvoeren));
        // A prepared job without rows leaves the button on "&Uitvoeren" but disabled, so an empty
        // statement cannot be executed.
        FVoorbereiden->setEnabled(DetailsGevuld());
    } else {
        FVoorbereiden->setText(S(cVoorbereiden));
        // Preparing needs an institution, a school and a school year, each with an id above 0; the
        // initial -1 therefore keeps the button disabled.
        FVoorbereiden->setEnabled(FISID > 0 && FSCID > 0 && FSchooljaar->GetLookupID() > 0);
    }
    FLeegmaken->setEnabled(FCheques->Active());
}

void TDKOVerzamelstaatOpleidingschequesForm::VoorbereidenClick()
{
    // The method is public; testing the button applies the rules of UpdateKnoppen to a call from
    // code too.
    if (!FVoorbereiden->isEnabled())
        return;
    if (FCheques->Active())
        Uitvoeren();
    else
        Voorbereiden();
}

void TDKOVerzamelstaatOpleidingschequesForm::Voorbereiden()
{
    Qumostatus::TCursorGuard wacht;
    // The choices are locked first, because DoOnGetPrintParams reads them again later and they
    // must still be the ones the job was prepared with.
    FInstelling->setEnabled(false);
    FSchooljaar->setEnabled(false);
    try {
        FJob.Prepare(Dkobetalingsoverzichtregels::OpleidingschequesData(FISID, FSCID, FSchooljaar->Text(),
                                                                        Adminprefs::WerkDatum().date()));
        // Both lists read the rows of the same job. Each is closed before its parameter changes,
        // so that opening it fetches the rows of the new id.
        for (TQumoClientDataSet* lijst : {FCheques, FTotalen}) {
            lijst->Close();
            lijst->ParamByName(S("JobID"))->SetValue(FJob.JobID());
            lijst->Open();
        }
    } catch (...) {
        // After a failure the user can choose again; the error itself is passed on to the caller.
        FInstelling->setEnabled(true);
        FSchooljaar->setEnabled(true);
        UpdateKnoppen();
        throw;
    }
    UpdateKnoppen();
}

void TDKOVerzamelstaatOpleidingschequesForm::Uitvoeren()
{
    QString resultaat;
    {
        Qumostatus::TCursorGuard wacht;
        resultaat = FJob.Execute();
    }
    // An empty result means there is nothing to tell, so no message appears.
    if (!resultaat.isEmpty())
        Qumodlg::ShowMessage(resultaat);
    UpdateKnoppen();
}

void TDKOVerzamelstaatOpleidingschequesForm::Leegmaken()
{
    if (!FLeegmaken->isEnabled())
        return;
    // The lists are closed before the job whose rows they show is cleaned.
    FCheques->Close();
    FTotalen->Close();
    FInstelling->setEnabled(true);
    FSchooljaar->setEnabled(true);
    FJob.Clean();
    {
        // Blocking the signals keeps PaginaGewijzigd from running on this switch, so FVorigePagina
        // is set by hand below.
        const QSignalBlocker stil(FPaginas);
        FPaginas->setCurrentIndex(pDetails);
    }
    FVorigePagina = pDetails;
    UpdateKnoppen();
}

// The totals are only worth a look once there are details: the "Details"
// tab is left only when it has rows.
void TDKOVerzamelstaatOpleidingschequesForm::PaginaGewijzigd(int pagina)
{
    // With no details, a click on "Totalen" arrives here as page 1 while FVorigePagina is 0, and
    // the page is set back to 0. With details the test fails and 1 is remembered.
    if (FVorigePagina == pDetails && pagina != pDetails && !DetailsGevuld()) {
        // Without the blocker, switching back would call this method again from within itself.
        const QSignalBlocker stil(FPaginas);
        FPaginas->setCurrentIndex(pDetails);
        return;
    }
    FVorigePagina = pagina;
}

bool TDKOVerzamelstaatOpleidingschequesForm::DoBeforePrint(const QString& reportName)
{
    if (!DetailsGevuld())
        Qumoutils::RaiseClientError(S("Er zijn geen gegevens om af te drukken."));
    return TQumoDBForm::DoBeforePrint(reportName);
}

// Passes the ids, the job and the school year's text. The lookups stay locked while a list is
// open, so these values belong to the rows being printed.
void TDKOVerzamelstaatOpleidingschequesForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("IS_ID=%1").arg(FISID) << S("SC_ID=%1").arg(FSCID) << S("SJ_ID=%1").arg(FSchooljaar->GetLookupID())
           << S("JobID=%1").arg(FJob.JobID()) << S("Schooljaar=") + FSchooljaar->Text();
    TQumoDBForm::DoOnGetPrintParams(params);
}

QList<TDataSet*> TDKOVerzamelstaatOpleidingschequesForm::ExtraReportDataSets() const { return {FTotalen}; }

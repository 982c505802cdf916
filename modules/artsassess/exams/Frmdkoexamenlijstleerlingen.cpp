/*
 * Shows the exam lists of an institution for the work year and, in a second screen, the
 * participants of one list, whose certificates can be printed in one run. The overview is the
 * master browser of the participant screen, and DX_ID links the two. There the user picks a list,
 * Ophalen loads its rows, ticks mark the participants, and the print run walks those rows. For
 * each certificate the run sets a template that GetReportFileName hands to the print code, while
 * DoOnGetPrintParams reads the parameters from the current row. UpdateActies follows the list
 * choice and the loaded rows to enable the actions.
 */
#include "Frmdkoexamenlijstleerlingen.h"

#include "Schermdelen.h"
#include "Dkoexamenlijst.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cGroep = "DKO Evaluatie";
constexpr auto cOverzichtProvider = "DSPDKOBrowseInstellingExamenlijsten";
constexpr auto cDeelnemersProvider = "DSPDKOBrowseExamenlijstLeerlingen";
// This text is the key of the certificate report: it registers the report, starts the print and is
// compared in GetReportFileName, so the three uses have to stay equal.
constexpr auto cStudiebewijzen = "Afdrukken studiebewijzen";
constexpr auto cPV = "PV";

// Gives a time field an hours and minutes display, so 14:05:00 reads as 14:05. In this format nn
// stands for minutes, as mm is the month. A field that the data set lacks is skipped.
void Tijdveld(TDataSet& dataSet, const char* veld)
{
    if (TField* field = dataSet.FindField(S(veld)))
        field->SetDisplayFormat(S("hh:nn"));
}

} // namespace

// ----------------------------------------------------------- overview

TDKOInstellingExamenlijstenForm::TDKOInstellingExamenlijstenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Overzicht examenlijsten"));
    SetGroup(S(cGroep));
    SetTabCaption(S("Examenlijsten"));
    SetDefaultBrowserForm(S("TDKOEvaluatieInstellingenForm"));

    FExamenlijsten = Basescreens::NewReadOnlyDataSet(*this, S(cOverzichtProvider), S("CDSExamenlijsten"));
    FExamenlijsten->SetIDField(S("DX_ID"));
    // The work year is read once, when the screen is built. The other key, IS_ID, comes from the
    // master record through SetMasterKey below.
    FExamenlijsten->ParamByName(S("SJ_ID"))->SetValue(Adminprefs::WerkJaarID());
    FExamenlijsten->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"DX_DATUM", "Datum"},
                                {"DX_BEGINUUR", "Beginuur"},
                                {"DX_EINDUUR", "Einduur"},
                                {"DX_CODE", "Code"},
                                {"DX_OMSCHRIJVING", "Omschrijving"},
                                {"DX_LOKAAL", "Lokaal"},
                                {"DX_STRAAT", "Straat"},
                                {"DX_STRAATNR", "Nummer"},
                                {"DX_STRAATBUS", "Bus"},
                                {"GM_POSTNUMMER", "Postnummer"},
                                {"GM_DEELGEMEENTE", "Gemeente"}});
        Tijdveld(dataSet, "DX_BEGINUUR");
        Tijdveld(dataSet, "DX_EINDUUR");
    };
    TDataSource* bron = CreateDataSource(FExamenlijsten);
    SetMainDataSource(bron);
    SetMasterKey(FExamenlijsten, S("IS_ID"));
    SetStatusFields({S("DX_CODE"), S("DX_OMSCHRIJVING")});
    SetFieldsToParams({S("DX_ID")});
    SetReadOnly(true);
    // The one form link of this screen, which the double click on the grid opens through
    // OpenDefaultFormLink.
    AddFormLink(S("Deelnemers examenlijst"), S("Deelnemers examenlijst"), S("TDKOExamenlijstLeerlingenForm"), true);

    auto* grid = Basescreens::NewReadOnlyGrid(this, "DBGExamenlijsten", bron);
    grid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
    resize(900, 480);
}

// ------------------------------------------------------- participants

TDKOExamenlijstLeerlingenForm::TDKOExamenlijstLeerlingenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Deelnemers examenlijst"));
    SetGroup(S(cGroep));
    SetTabCaption(S("Deelnemers"));
    SetDefaultBrowserForm(TDKOInstellingExamenlijstenForm::StaticClassName());

    FDeelnemers = CreateClientDataSet(S(cDeelnemersProvider), S("CDSDeelnemers"));
    FDeelnemers->SetIDField(S("DXL_ID"));
    // The ticks are the user's own: they never go to the server.
    FDeelnemers->SetAutoCommit(false);
    // Rows come in the order of their sequence number, which is also the order in which the print
    // run walks them.
    FDeelnemers->SetIndexFieldNames(S("DXL_VOLGNUMMER"));
    FDeelnemers->AddCalcField(S("LL_LEEFTIJD"), TFieldType::ftInteger);
    FDeelnemers->AddCalcField(S("DXL_DEELNEMER"), TFieldType::ftString, 80);
    // Both values are worked out on the client. The age is taken on the working date of the
    // preferences, not on the system date. DXL_DEELNEMER joins number, name, first name and
    // subject code with single spaces, so number 12 with code AB gives "12 Name Firstname AB"; an
    // empty part leaves two spaces in a row.
    FDeelnemers->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("LL_LEEFTIJD"))
            ->SetAsInteger(Dkoexamenlijst::Leeftijd(dataSet.FieldByName(S("LL_GEBOORTEDATUM"))->AsDate(),
                                                    Adminprefs::WerkDatum().date()));
        dataSet.FieldByName(S("DXL_DEELNEMER"))
            ->SetAsString(dataSet.FieldByName(S("DXL_VOLGNUMMER"))->AsString() + S(" ")
                          + dataSet.FieldByName(S("LL_NAAM"))->AsString() + S(" ")
                          + dataSet.FieldByName(S("LL_VOORNAAM"))->AsString() + S(" ")
                          + dataSet.FieldByName(S("IV_CODE"))->AsString());
    };
    // Runs at each opening, so the columns and the time format are set again after every Ophalen.
    FDeelnemers->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"DXL_VOLGNUMMER", "Volgnr"},
                                {"LL_NAAM", "Naam"},
                                {"LL_VOORNAAM", "Voornaam"},
                                {"LL_LEEFTIJD", "Leeftijd"},
                                {"GRAAD_EXTRA", "Graad"},
                                {"LEERJAAR_CODE", "Leerjaar"},
                                {"IV_CODE", "Vak"}});
        Tijdveld(dataSet, "DXL_TIJD");
    };
    FDSDeelnemers = CreateDataSource(FDeelnemers);
    // Attached before the actions exist, which is why UpdateActies first tests FFetch.
    FDSDeelnemers->OnDataChange = [this](TDataSource&, TField*) { UpdateActies(); };
    SetMainDataSource(FDSDeelnemers);
    SetStatusFields({S("DXL_VOLGNUMMER"), S("LL_NAAM"), S("LL_VOORNAAM")});
    // The file named here is the registered one; during a print run GetReportFileName replaces it
    // with the template of the row.
    AddReportDef(S(cStudiebewijzen), S("studiebewijs.arf"), true);
    AddReportDef(S(cPV), S("DKOPVExamenlijst.arf"));
    SetShippedReportFolder(S(":/artsassess/exams"));
    AddFormLink(S("Deliberatie"), S("Deliberatie"), S("TDKOExamenlijstDeliberatieForm"), true);

    FFetch = Basescreens::NewAction(this, S("&Ophalen"), S("AFetch"), [this] { Ophalen(); });
    FClear = Basescreens::NewAction(this, S("&Leegmaken"), S("AClear"), [this] { Leegmaken(); });
    FPrint = Basescreens::NewAction(this, S("Studiebewijzen &afdrukken"), S("APrint"), [this] { PrintStudiebewijzen(); });
    FSelectAll = Basescreens::NewAction(this, S("&Alles selecteren"), S("ASelectAll"), [this] { Selecteer(true); });
    FSelectNone = Basescreens::NewAction(this, S("&Niets selecteren"), S("ASelectNone"), [this] { Selecteer(false); });

    auto* boven = new QHBoxLayout();
    boven->addWidget(new QLabel(S("Examenlijst"), this));
    FExamenlijst = Named<TQumoCustomLookupEdit>(S("EExamenlijst"), this);
    FExamenlijst->OnChange = Guarded([this] {
        // The choice moves the list of exam lists along.
        const qint64 id = FExamenlijst->GetLookupID();
        if (FLijstBron && FLijstBron->DataSet() && id >= 0)
            FLijstBron->DataSet()->LocateID(id, S("DX_ID"));
        // Reads the description from the current row of the list, so the LocateID above has to
        // come first. A negative id means no choice and empties the label.
        FOmschrijving->setText(FLijstBron && FLijstBron->DataSet() && id >= 0
                                   ? FLijstBron->DataSet()->FieldByName(S("DX_OMSCHRIJVING"))->AsString()
                                   : QString());
        UpdateActies();
    });
    boven->addWidget(FExamenlijst);
    FOmschrijving = Named<QLabel>(S("LBOmschrijving"), this);
    boven->addWidget(FOmschrijving, 1);
    // This button is kept in a field because Ophalen and Leegmaken switch its action between
    // fetching and clearing. The buttons after it keep one action.
    FFetchButton = Basescreens::ActionButton(this, FFetch, S("BFetch"));
    boven->addWidget(FFetchButton);
    for (const auto& [actie, naam] : {std::pair{FPrint, "BPrint"}, std::pair{FSelectAll, "BSelectAll"},
                                      std::pair{FSelectNone, "BSelectNone"}})
        boven->addWidget(Basescreens::ActionButton(this, actie, S(naam)));

    FGrid = Schermdelen::Grid(this, "DBGDeelnemers", FDSDeelnemers);
    FGrid->SetCheckField(S("DXL_SELECTED"));
    // Sorting on either name column goes through its separate sort field; other columns sort on
    // their own field.
    FGrid->OnGetSortField = [](QString& veld) {
        if (veld.compare(S("LL_NAAM"), Qt::CaseInsensitive) == 0)
            veld = S("LL_NAAMSORT");
        else if (veld.compare(S("LL_VOORNAAM"), Qt::CaseInsensitive) == 0)
            veld = S("LL_VOORNAAMSORT");
    };
    FGrid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    layout->addWidget(FGrid, 1);
    resize(900, 560);
    UpdateActies();
}

// Finds the list source by its DX_ID field and offers its rows in the look-up, with the master's
// current row chosen in advance. The participants are not loaded yet: that waits for Ophalen.
// Without a usable source FLijstBron may be null, so the change handler tests it again.
void TDKOExamenlijstLeerlingenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FLijstBron = master ? FindDataSourceWithField(master, S("DX_ID")) : nullptr;
    if (!FLijstBron || !FLijstBron->DataSet())
        return;
    TDataSet* lijsten = FLijstBron->DataSet();
    FExamenlijst->SetLookupDataSet(lijsten, S("DX_ID"), S("DX_CODE"));
    if (lijsten->Active() && !lijsten->IsEmpty())
        FExamenlijst->SetLookupID(lijsten->FieldByName(S("DX_ID"))->AsLargeInt());
}

// Loads the participants of the chosen list and does nothing when none is chosen. The data set is
// closed first, so that Open runs with the new DX_ID.
void TDKOExamenlijstLeerlingenForm::Ophalen()
{
    const qint64 lijst = FExamenlijst->GetLookupID();
    if (lijst < 0)
        return;
    FDeelnemers->Close();
    FDeelnemers->ParamByName(S("DX_ID"))->SetValue(lijst);
    FDeelnemers->Open();
    Basescreens::SwitchAction(FFetchButton, FClear);
    // The choice is locked while rows are loaded, because DoOnGetPrintParams takes DX_ID from this
    // look-up and the other keys from the rows; the user can't make them differ. Leegmaken unlocks
    // it.
    FExamenlijst->setEnabled(false);
    UpdateActies();
}

// Undoes Ophalen: the button fetches again, the choice is free and empty, and the rows are closed,
// along with ticks that were never sent to the server. With the id at -1, UpdateActies leaves the
// fetch action disabled until a new list is chosen.
void TDKOExamenlijstLeerlingenForm::Leegmaken()
{
    Basescreens::SwitchAction(FFetchButton, FFetch);
    FExamenlijst->setEnabled(true);
    FExamenlijst->SetLookupID(-1);
    FDeelnemers->Close();
    UpdateActies();
}

// Ticks or unticks all loaded rows by editing and posting them one by one. A tick is stored as
// "+", the value the print run tests for, and no tick as "-".
void TDKOExamenlijstLeerlingenForm::Selecteer(bool aan)
{
    if (!FDeelnemers->Active() || FDeelnemers->IsEmpty())
        return;
    const qint64 huidig = FDeelnemers->FieldByName(S("DXL_ID"))->AsLargeInt();
    FDeelnemers->DisableControls();
    // Also runs when a post raises an error. The user's row is found again before the controls are
    // switched back on, so the grid doesn't show the walk.
    const auto terug = qScopeGuard([&] {
        FDeelnemers->LocateID(huidig);
        FDeelnemers->EnableControls();
    });
    for (FDeelnemers->First(); !FDeelnemers->Eof(); FDeelnemers->Next()) {
        FDeelnemers->Edit();
        FDeelnemers->FieldByName(S("DXL_SELECTED"))->SetAsString(aan ? S("+") : S("-"));
        FDeelnemers->Post();
    }
}

void TDKOExamenlijstLeerlingenForm::PrintStudiebewijzen()
{
    if (!FDeelnemers->Active() || FDeelnemers->IsEmpty())
        return;
    // Emptied per run and passed along with each row to Studiebewijs, so nothing from an earlier
    // run affects this one.
    FDKSID.clear();
    TCursorGuard cursor;
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    TPrintOptionsGuard opties(*manager, true);
    manager->Options().ShowPrinterSetup = true;
    FShowDialog = true;
    FInRun = true;
    const qint64 huidig = FDeelnemers->FieldByName(S("DXL_ID"))->AsLargeInt();
    // Also runs when a print fails. Clearing FSjabloon matters for later: a template left behind
    // would be used for the next print of this report outside a run.
    const auto terug = qScopeGuard([&] {
        FInRun = false;
        FSjabloon.clear();
        FDeelnemers->LocateID(huidig);
    });
    // One print per certificate, each with the template of its type; only
    // the first asks for the printer.
    for (FDeelnemers->First(); !FDeelnemers->Eof(); FDeelnemers->Next()) {
        // An empty result means that the row gets no certificate, and the loop moves on.
        FSjabloon = Dkoexamenlijst::Studiebewijs(FDeelnemers->FieldByName(S("DXL_SELECTED"))->AsString() == S("+"),
                                                 FDeelnemers->FieldByName(S("AT_FORMULIER"))->AsString(),
                                                 FDeelnemers->FieldByName(S("DKS_ID"))->AsLargeInt(), FDKSID);
        if (FSjabloon.isEmpty())
            continue;
        // The flag drops only once a row has a template, so skipped rows don't use up the printer
        // dialog. If rows 1 and 2 are skipped and 3 and 4 print, row 3 runs with the setup on and
        // row 4 with it off.
        manager->Options().ShowPrinterSetup = FShowDialog;
        FShowDialog = false;
        const qint64 rij = FDeelnemers->FieldByName(S("DXL_ID"))->AsLargeInt();
        Print(S(cStudiebewijzen));
        // Returns to the printed row, so that Next goes on from there even if printing moved the
        // cursor.
        FDeelnemers->LocateID(rij);
    }
}

// Called with the report name; the comparison ignores case. Outside a print run FSjabloon is empty
// and the base class decides, as it does for the other reports.
QString TDKOExamenlijstLeerlingenForm::GetReportFileName(const QString& reportName)
{
    if (reportName.compare(S(cStudiebewijzen), Qt::CaseInsensitive) == 0 && !FSjabloon.isEmpty())
        return WithShippedReport(FSjabloon);
    return TQumoDBForm::GetReportFileName(reportName);
}

// Builds the parameters from the current participant, so the print run must stand on the row it
// prints. Some names differ from their source field: a DKS_ID of 7 goes out as "GT_ID=7". Without
// rows only the base class adds its parameters.
void TDKOExamenlijstLeerlingenForm::DoOnGetPrintParams(QStringList& params)
{
    if (FDeelnemers->Active() && !FDeelnemers->IsEmpty()) {
        const auto tekst = [this](const char* veld) {
            return QString::number(FDeelnemers->FieldByName(S(veld))->AsLargeInt());
        };
        params << S("GT_ID=") + tekst("DKS_ID") << S("LL_ID=") + tekst("LL_ID") << S("IU_ID=") + tekst("IU_ID")
               << S("IS_ID=") + tekst("IV_INSTELLING_FK") << S("SC_ID=") + tekst("IU_SCHOOL_FK")
               << S("SJ_ID=") + QString::number(Adminprefs::WerkJaarID())
               << S("DX_ID=") + QString::number(FExamenlijst->GetLookupID());
    }
    TQumoDBForm::DoOnGetPrintParams(params);
}

// Fetching needs a chosen list; printing and selecting need at least one loaded row. FClear is not
// handled here, as its button only shows it after a fetch.
void TDKOExamenlijstLeerlingenForm::UpdateActies()
{
    if (!FFetch)
        return;
    const bool deelnemers = FDeelnemers->Active() && !FDeelnemers->IsEmpty();
    FFetch->setEnabled(FExamenlijst->GetLookupID() >= 0);
    for (QAction* actie : {FPrint, FSelectAll, FSelectNone})
        actie->setEnabled(deelnemers);
}

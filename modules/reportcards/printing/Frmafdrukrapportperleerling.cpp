/*
 * Prints report cards for hand-picked pupils of one class. The user picks a class, fetches its
 * pupils and print models, ticks pupils and chooses an action; Start then adds the jobs, fetches
 * their data and has the print data module run them. That module hands a job back to PrintHandler,
 * and the report engine asks the screen for the template, data file and parameters, which are
 * answered from FCurrentJob. The ticks are kept in FSelected, apart from the rows, so they survive
 * a new fetch but not a change of class.
 */
#include "printing/Frmafdrukrapportperleerling.h"

#include "Screenrights.h"
#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dmafdrukken.h"
#include "Optgenrpt.h"
#include "Pickerbasis.h"
#include "consult/Klasvolger.h"
#include "printing/Rapportafdrukhulp.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Rtlerrors.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace Rapportafdrukhulp;

namespace {

constexpr auto cLeerlingenProvider = "DSPKlasPuntenLeerlingen";
constexpr auto cAfdrukModelProvider = "DSPSelectAfdrukModelVanKlas";
// Tick column of the pupil rows: "+" is ticked, "-" is not.
constexpr auto cMarkering = "LB_SELECTED";
constexpr auto cRapport = "Afdrukken";
constexpr auto cSjabloon = "stdrap.arf";
// Name under which a template asks for the job's data; OnGetReportDataFile compares it without
// regard to case.
constexpr auto cDataNaam = "Punten";

} // namespace

// Linear search on LB_ID, giving the position or -1 when absent. With LB_IDs 40, 55 and 61 in the
// list, 55 gives 1 and 70 gives -1.
int TSelection::IndexOf(int lbID) const
{
    for (int i = 0; i < FItems.size(); ++i)
        if (FItems[i].FLBID == lbID)
            return i;
    return -1;
}

// Does not look for doubles, so the caller must test IsSelected first. A double would give the
// pupil two cabinet jobs, and Remove would take away just one of the two.
void TSelection::Add(int llID, int iuID, int lbID)
{
    FItems.append({llID, iuID, lbID});
}

void TSelection::Remove(int lbID)
{
    // An unknown LB_ID leaves the list as it is. SelecteerAlles(false) counts on that, because it
    // posts "-" on rows that were not ticked as well.
    const int i = IndexOf(lbID);
    if (i >= 0)
        FItems.removeAt(i);
}

TAfdrukRapportenPerLeerlingForm::TAfdrukRapportenPerLeerlingForm(QWidget* parent)
    : TQumoDBForm(parent), FKlassen(std::make_unique<TDataSourceWatch>()),
      FInstelling(std::make_unique<TDataSourceWatch>())
{
    SetCaption(S("Rapport Afdruk rapport per leerling"));
    SetTabCaption(S("Consultatie"));
    SetGroup(S("Rapporten"));
    SetDefaultBrowserForm(S("TConsultatieBrowseKlassenForm"));
    AddReportDef(S(cRapport), S(cSjabloon), true);

    CDSLeerlingen = CreateClientDataSet(S(cLeerlingenProvider), S("CDSLeerlingen"));
    CDSLeerlingen->SetIDField(S("LL_ID"));
    // The ticks are the screen's own.
    CDSLeerlingen->SetAutoCommit(false);
    CDSLeerlingen->SetLogChanges(false);
    CDSLeerlingen->SetCheckField(S(cMarkering));
    CDSLeerlingen->Sort(S("LB_KLASNUMMER"));
    CDSLeerlingen->AddCalcField(S("LL_OMSCHRIJVING"), TFieldType::ftString, 150);
    CDSLeerlingen->OnCalcFields = [this](TDataSet& dataSet) { CalcFields(dataSet); };
    // Runs at every fetch: labels and hides the columns, then writes the ticks kept in FSelected
    // back into the fresh rows.
    CDSLeerlingen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LB_KLASNUMMER", "Nr"},
                                  {"IU_STAMBOEKNUMMER", "Stamboek"},
                                  {"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"}});
        dataSet.HideFields({"LL_ID", "IU_ID", "LB_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT", "LL_OMSCHRIJVING", "LB_SELECTED"});
        dataSet.FieldByName(S("LB_SELECTED"))->SetDisplayLabel(S("?"));
        // The marks follow the selection.
        FCalcSelected = true;
        // While the flag is up, MarkeringGewijzigd ignores the posts of the loop below, which
        // merely copy FSelected. The guard lowers it even when a post throws; left up, later ticks
        // would no longer reach FSelected.
        const auto klaar = qScopeGuard([this] { FCalcSelected = false; });
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
            dataSet.Edit();
            dataSet.FieldByName(S(cMarkering))
                ->SetAsString(FSelected.IsSelected(dataSet.FieldByName(S("LB_ID"))->AsInteger()) ? S("+") : S("-"));
            dataSet.Post();
        }
        dataSet.First();
        UpdateActions();
    };
    // The route from a posted tick to FSelected; code that changes the tick column must post the
    // row, or the selection does not follow.
    CDSLeerlingen->AfterPost = [this](TDataSet& dataSet) { MarkeringGewijzigd(dataSet); };
    CDSLeerlingen->AfterClose = [this](TDataSet&) { UpdateActions(); };
    FDSLeerlingen = CreateDataSource(CDSLeerlingen);
    SetMainDataSource(FDSLeerlingen);
    Screenrights::NoInsertOrDelete(*this);

    CDSAfdrukModellen = CreateClientDataSet(S(cAfdrukModelProvider), S("CDSAfdrukModellen"));
    CDSAfdrukModellen->SetIDField(S("MR_ID"));
    CDSAfdrukModellen->SetReadOnly(true);

    using Basescreens::NewAction;
    FAFetch = NewAction(this, S("&Ophalen"), S("AFetch"), [this] { AFetchExecute(); });
    FAPrint = NewAction(this, S("Selecteer een actie"), S("APrint"), [this] { Start(FCBAction->currentIndex()); });
    FASelectAll = NewAction(this, S("&Alles selecteren"), S("ASelectAll"), [this] { SelecteerAlles(true); });
    FASelectNone = NewAction(this, S("&Niets selecteren"), S("ASelectNone"), [this] { SelecteerAlles(false); });
    FASelectAll->setIcon(Basescreens::AdminIcon(abmSelectAll));
    FASelectNone->setIcon(Basescreens::AdminIcon(abmSelectNone));

    FLEKlas = Named<TQumoCustomLookupEdit>(S("LEKlas"), this);
    FLEKlas->OnChange = [this] { RunUserAction([this] { KlasChanged(); }); };
    FLEAfdrukModel = Named<TQumoCustomLookupEdit>(S("LEAfdrukModel"), this);
    FLEAfdrukModel->SetLookupDataSet(CDSAfdrukModellen, S("MR_ID"), S("MR_CODE"));
    FLEAfdrukModel->OnChange = [this] { AfdrukModelChanged(); };
    // Stays off until AFetchExecute has opened the list of models for the class.
    FLEAfdrukModel->setEnabled(false);
    FCBAction = Named<QComboBox>(S("CBAction"), this);
    // The order is fixed: Start and ActieChanged cast the index to TJobMode, and DoPrint passes 0
    // for printing and 1 for the preview.
    FCBAction->addItems({S("Afdrukken"), S("Afdruk op scherm"), S("Export naar rapporten kast"),
                         S("Export naar PDF bestanden")});
    // Filling an empty combo box selects its first item, so the choice is undone here. The signal
    // is connected afterwards, which is why ActieChanged does not run yet; the button already has
    // its "no action" text.
    FCBAction->setCurrentIndex(-1);
    connect(FCBAction, &QComboBox::currentIndexChanged, this, [this] { ActieChanged(); });
    FCBSort = Named<QComboBox>(S("CBSort"), this);
    // Start hands this index to GetReportSortField, so the order of the items matters.
    FCBSort->addItems({S("Leerling naam"), S("Klasnummer")});
    FCBPrintAfwezigheden =
        Named<QCheckBox>(S("CBPrintAfwezigheden"), S("&Overzicht afwezigheden ook afdrukken"), this);
    FDEPrintAfwezigVan = Basescreens::DateBox(this, S("DEPrintAfwezigVan"));
    FDEPrintAfwezigTot = Basescreens::DateBox(this, S("DEPrintAfwezigTot"));
    FDEPrintAfwezigVan->setEnabled(false);
    FDEPrintAfwezigTot->setEnabled(false);
    // The period counts only with the absences overview, so both date boxes follow the check box.
    connect(FCBPrintAfwezigheden, &QCheckBox::toggled, this, [this](bool aan) {
        FDEPrintAfwezigVan->setEnabled(aan);
        FDEPrintAfwezigTot->setEnabled(aan);
    });
    FGleerlingen = Schermdelen::Grid(this, "Gleerlingen", FDSLeerlingen);
    FGleerlingen->SetCheckField(S(cMarkering));

    auto* keuze = new QFormLayout;
    // The buddy is passed separately because the shortcut must reach the inner edit control, while
    // the row holds the composite widget around it, such as klasBox with its fetch button.
    const auto rij = [this, keuze](const char* caption, QWidget* editor, QWidget* buddy) {
        auto* label = new QLabel(S(caption), this);
        label->setBuddy(buddy);
        keuze->addRow(label, editor);
    };
    auto* klas = new QHBoxLayout;
    klas->addWidget(FLEKlas, 1);
    klas->addWidget(Basescreens::ActionButton(this, FAFetch, S("BFetch")));
    auto* klasBox = new QWidget(this);
    klasBox->setLayout(klas);
    rij("&Klas", klasBox, FLEKlas->Editor());
    rij("&Afdrukmodel", FLEAfdrukModel, FLEAfdrukModel->Editor());
    rij("A&ctie", FCBAction, FCBAction);
    rij("&Leerlingen sorteren op", FCBSort, FCBSort);
    auto* afwezig = new QHBoxLayout;
    afwezig->addWidget(FCBPrintAfwezigheden);
    afwezig->addWidget(new QLabel(S("&Van"), this));
    afwezig->addWidget(FDEPrintAfwezigVan);
    afwezig->addWidget(new QLabel(S("&Tot"), this));
    afwezig->addWidget(FDEPrintAfwezigTot);
    afwezig->addStretch(1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(Basescreens::ActionButton(this, FASelectAll, S("BSelectAll")));
    knoppen->addWidget(Basescreens::ActionButton(this, FASelectNone, S("BSelectNone")));
    knoppen->addStretch(1);
    knoppen->addWidget(Basescreens::ActionButton(this, FAPrint, S("BAfdrukken")));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuze);
    layout->addLayout(afwezig);
    layout->addWidget(FGleerlingen, 1);
    layout->addLayout(knoppen);
    resize(760, 560);

    // Gives the report the narrowed file of the current job. Another data name, or a request
    // outside a job, gets an empty name.
    OnGetReportDataFile = [this](TQumoForm&, const QString& dataName, QString& fileName) {
        if (FCurrentJob && dataName.compare(S(cDataNaam), Qt::CaseInsensitive) == 0)
            fileName = FDataFile;
        else
            fileName.clear();
    };
    UpdateActions();
}

TAfdrukRapportenPerLeerlingForm::~TAfdrukRapportenPerLeerlingForm() = default;

void TAfdrukRapportenPerLeerlingForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Released first, so that neither a null master nor the error below leaves the watch on the
    // previous browser's data.
    FInstelling->SetSource(nullptr);
    Klasvolger::VolgKlassen(*FKlassen, master ? FindDataSourceWithField(master, S("KL_ID")) : nullptr, *FLEKlas);
    if (!master)
        return;
    // A master without IS_Code is refused, since Start puts the institution code in the job
    // description.
    TDataSource* instelling = FindDataSourceWithField(master, S("IS_Code"));
    if (!instelling)
        Qumoutils::RaiseClientError(S("Kon geen IS_Code veld vinden in de bovenliggende schermen"));
    FInstelling->SetSource(instelling);
    UpdateActions();
}

void TAfdrukRapportenPerLeerlingForm::UpdateActions()
{
    // FAFetch is the first action the constructor makes; until then there is nothing to enable.
    if (!FAFetch)
        return;
    const bool rijen = CDSLeerlingen->Active() && !CDSLeerlingen->IsEmpty();
    FAFetch->setEnabled(FKlasID > 0);
    FASelectAll->setEnabled(rijen);
    FASelectNone->setEnabled(rijen);
    // Start tests the same conditions again, because DoPrint reaches it without going through this
    // action.
    FAPrint->setEnabled(FMRID > 0 && FSelected.Count() > 0 && !FBusy);
}

void TAfdrukRapportenPerLeerlingForm::KlasChanged()
{
    const int klas = int(FLEKlas->GetLookupID());
    // Choosing the same class again keeps the ticks, the fetched rows and the print model.
    if (klas == FKlasID)
        return;
    FKlasID = klas;
    FMRID = -1;
    FMRCode.clear();
    // The ticks belong to the pupils of the class they were made in.
    FSelected.Clear();
    // Rows and models of the old class go too; the user has to fetch again before a model can be
    // chosen.
    CDSLeerlingen->Close();
    CDSAfdrukModellen->Close();
    FLEAfdrukModel->SetLookupID(-1);
    FLEAfdrukModel->setEnabled(false);
    UpdateActions();
}

void TAfdrukRapportenPerLeerlingForm::AFetchExecute()
{
    if (FKlasID <= 0)
        return;
    // Read once, so that pupils and print models are fetched for the same date.
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    // Closed before the parameters change, so that Open runs the query with the new values and
    // AfterOpen restores the ticks.
    CDSLeerlingen->Close();
    CDSLeerlingen->ParamByName(S("KL_ID"))->SetValue(FKlasID);
    CDSLeerlingen->ParamByName(S("WerkDatum"))->SetValue(werkdatum);
    CDSLeerlingen->Open();
    CDSAfdrukModellen->Close();
    CDSAfdrukModellen->ParamByName(S("KL_ID"))->SetValue(FKlasID);
    CDSAfdrukModellen->ParamByName(S("WerkDatum"))->SetValue(werkdatum);
    CDSAfdrukModellen->Open();
    FLEAfdrukModel->setEnabled(true);
    UpdateActions();
}

void TAfdrukRapportenPerLeerlingForm::AfdrukModelChanged()
{
    FMRID = int(FLEAfdrukModel->GetLookupID());
    // The code goes into the job description and the cabinet lookup, so it is emptied together
    // with the model.
    FMRCode = FMRID > 0 ? FLEAfdrukModel->Text() : QString();
    UpdateActions();
}

void TAfdrukRapportenPerLeerlingForm::ActieChanged()
{
    const int mode = FCBAction->currentIndex();
    const QString tekst = mode < 0 ? S("Selecteer een actie") : S("&Start ") + Dmafdrukken::JobModeNames(TJobMode(mode));
    // The button shows the action's icon text.
    FAPrint->setText(tekst);
    FAPrint->setIconText(tekst);
}

void TAfdrukRapportenPerLeerlingForm::SetActie(int mode)
{
    // Goes through the combo box so that its signal updates the button. Setting the index it
    // already has sends no signal and changes nothing.
    FCBAction->setCurrentIndex(mode);
}

// Builds the pupil's description from class number, first name, name and register number, for
// example "7 Voornaam Naam (1234)". A class number that is empty or "0" is left out with its
// space, and an empty register number with its brackets.
void TAfdrukRapportenPerLeerlingForm::CalcFields(TDataSet& dataSet)
{
    QString tekst;
    const QString nummer = dataSet.FieldByName(S("LB_KLASNUMMER"))->AsString();
    if (!nummer.isEmpty() && nummer != S("0"))
        tekst = nummer + S(" ");
    tekst += dataSet.FieldByName(S("LL_VOORNAAM"))->AsString() + S(" ") + dataSet.FieldByName(S("LL_NAAM"))->AsString();
    const QString stamboek = dataSet.FieldByName(S("IU_STAMBOEKNUMMER"))->AsString();
    if (!stamboek.isEmpty())
        tekst += S(" (") + stamboek + S(")");
    dataSet.FieldByName(S("LL_OMSCHRIJVING"))->SetValue(tekst);
}

void TAfdrukRapportenPerLeerlingForm::MarkeringGewijzigd(TDataSet& dataSet)
{
    if (FCalcSelected)
        return;
    const int lbID = dataSet.FieldByName(S("LB_ID"))->AsInteger();
    if (dataSet.FieldByName(S(cMarkering))->AsString() == S("+")) {
        // A row can be posted again while already ticked, for instance by "Alles selecteren" on a
        // partly ticked list; the test keeps the pupil in FSelected once.
        if (!FSelected.IsSelected(lbID))
            FSelected.Add(dataSet.FieldByName(S("LL_ID"))->AsInteger(), dataSet.FieldByName(S("IU_ID"))->AsInteger(),
                          lbID);
    } else {
        FSelected.Remove(lbID);
    }
    UpdateActions();
}

void TAfdrukRapportenPerLeerlingForm::Vink(int lbID, bool aan)
{
    if (!CDSLeerlingen->Locate(S("LB_ID"), QVariant(lbID)))
        return;
    // RecNo counts from 1 and the grid's rows from 0: record 3 is row 2. A pupil who is not in the
    // fetched list is passed over above.
    FGleerlingen->Model().SetRowChecked(CDSLeerlingen->RecNo() - 1, aan);
}

// Posts every row with FCalcSelected down, so that MarkeringGewijzigd adds or removes each pupil;
// FSelected is not touched directly here.
void TAfdrukRapportenPerLeerlingForm::SelecteerAlles(bool selected)
{
    if (!CDSLeerlingen->Active())
        return;
    const int positie = CDSLeerlingen->RecNo();
    for (CDSLeerlingen->First(); !CDSLeerlingen->Eof(); CDSLeerlingen->Next()) {
        CDSLeerlingen->Edit();
        CDSLeerlingen->FieldByName(S(cMarkering))->SetAsString(selected ? S("+") : S("-"));
        CDSLeerlingen->Post();
    }
    // The loop ends past the last row, so the user's row is put back; an empty list has no
    // position to return to.
    if (positie > 0)
        CDSLeerlingen->SetRecNo(positie);
    FGleerlingen->Model().Invalidate();
}

// Takes the code from the class browser when that is open, has KL_Code and contains the class;
// otherwise the text of the class box serves. Locate moves the browser's dataset to the class.
QString TAfdrukRapportenPerLeerlingForm::KlasCode() const
{
    TDataSet* klassen = FKlassen->DataSet();
    if (klassen && klassen->Active())
        if (TField* code = klassen->FindField(S("KL_Code")); code && klassen->Locate(S("KL_ID"), QVariant(FKlasID)))
            return code->AsString();
    return FLEKlas->Text();
}

// Runs one print order from start to end: checks, one or more jobs, a question about existing
// cabinet reports, fetching the data, printing. An error in a single job goes to VraagVerder;
// errors during the set-up leave this method.
void TAfdrukRapportenPerLeerlingForm::Start(int mode)
{
    if (mode < 0 || mode > 3 || FBusy || FMRID <= 0 || FSelected.Count() == 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const TJobMode jobMode = TJobMode(mode);
    if (jobMode == TJobMode::jmNaarKast) {
        // Made at the first cabinet run and kept for later ones. It is stored only after InitKast
        // succeeds, so a failed start is tried afresh the next time.
        if (!FMgrJobNaarKast) {
            auto kast = std::make_unique<TMgrJobNaarKast>();
            kast->InitKast(ClassName());
            FMgrJobNaarKast = std::move(kast);
        }
        // Only a report card per pupil can be filed in a pupil's cabinet.
        if (CDSAfdrukModellen->Locate(S("MR_ID"), QVariant(FMRID))) {
            const int soort = CDSAfdrukModellen->FieldByName(S("MR_TYPE"))->AsInteger();
            if (soort != 2 && soort != 3)
                Qumoutils::RaiseClientError(S("Afdrukmodel %s maakt geen rapport per leerling en kan niet in de "
                                              "rapporten kast geplaatst worden."),
                                            {FMRCode});
        }
    }
    // Clears the stop of a previous run; VraagVerder sets it when the user does not want to go on.
    FCanceled = false;
    auto drukker = std::make_unique<TAfdrukDataModule>();
    drukker->OnPrepareReport = [this](TAfdrukDataModule*, TReportPrintJob*, bool& cancel) { cancel = FCanceled; };
    drukker->OnPrintReport = [this](TAfdrukDataModule* dm, TReportPrintJob* job, bool& cancel) {
        PrintHandler(dm, job, cancel);
    };
    drukker->InitDatamodule(DMQumo());
    // When the screen has a connection of its own, the module's datasets are moved to it as well.
    if (const auto& eigen = FindOwnConnection())
        for (TQumoClientDataSet* cds : {drukker->CDSFormulier(), drukker->CDSKlasLeerlingen(),
                                        drukker->CDSKlasGroepLeerlingen(), drukker->CDSPuntenenModel(),
                                        drukker->CDSVakOnderdeelDMaps(), drukker->CDSTitularis(),
                                        drukker->CDSWebFormulier()})
            cds->SetConnection(eigen);
    drukker->SetWerkDatum(Adminprefs::WerkDatum().date());

    QString exportMap;
    if (jobMode == TJobMode::jmNaarKast || jobMode == TJobMode::jmExport) {
        Appqumoglue::MaybeInitAppPrint();
        exportMap = Adminprefs::WithTrailingSeparator(Printmanager::PrintManager()->ExportDir());
        // Also creates missing parent folders and does no harm when the folder exists.
        QDir().mkpath(exportMap);
    }
    const QString klasCode = KlasCode();
    // The institution code as the screens above show it now.
    TDataSet* instelling = FInstelling->DataSet();
    const QString isCode = instelling && instelling->Active() && !instelling->IsEmpty()
                               ? instelling->FieldByName(S("IS_Code"))->AsString()
                               : QString();
    const int jaar = Adminprefs::WerkJaar();
    // The cabinet needs a job per pupil: five ticks give five jobs. The other modes use one job
    // for the class, which PrintHandler narrows to the ticked pupils.
    const int banen = jobMode == TJobMode::jmNaarKast ? FSelected.Count() : 1;
    bool bestaat = false;
    for (int i = 0; i < banen; ++i) {
        TReportPrintJob* job = drukker->AddJob(FKlasID, -1, -1, FMRID);
        // With institution X1, class 3A, model R1 and work year 2024 this gives
        // "Rapport-X1-3A-R1-2024.pdf".
        job->SetDescription(S("Rapport-") + isCode + S("-") + klasCode + S("-") + FMRCode + S("-") +
                            QString::number(jaar) + S(".pdf"));
        job->SetSortField(Optgenrpt::GetReportSortField(FCBSort->currentIndex(), QLatin1Char(',')));
        job->SetMode(jobMode);
        if (jobMode == TJobMode::jmNaarKast || jobMode == TJobMode::jmExport)
            job->SetExportFile(exportMap + S("Rapport-") + FLEKlas->Text() + S("-") + FLEAfdrukModel->Text() + S(".pdf"));
        if (jobMode == TJobMode::jmNaarKast) {
            const TSelectedItem& item = FSelected.Items(i);
            // LLIDS later narrows the data file and the report filter to this pupil; the IU_ID is
            // also the key of the cabinet lookup below.
            job->SetLLIDS(QString::number(item.FLLID));
            job->SetIU_ID(item.FIUID);
            // One hit is enough, as the question is put once for the whole run; after it the
            // cabinet is not searched further.
            if (!bestaat)
                bestaat = FMgrJobNaarKast->BestaatInKast(item.FIUID, FMRCode, jaar, FMRID);
        }
    }
    // Asked before any data is fetched, so an answer other than OK ends the run with nothing
    // printed.
    if (bestaat && Qumodlg::MessageDlg(S(Dmafdrukken::_MsgBestaatreeds), mtWarning, {mbOK, mbCancel}) != mrOk)
        return;
    FDrukker = drukker.get();
    // Declared after drukker and therefore run before the module is destroyed, so neither FDrukker
    // nor the job pointers in FMislukt outlive it.
    const auto klaar = qScopeGuard([this] {
        FDrukker = nullptr;
        FMislukt.clear();
    });
    // Comes after the last AddJob and before the loop below, which reads each job's print model.
    drukker->PreparePrinting();
    // A job whose data cannot be made fails as its print would: the user
    // says whether the others go on.
    for (int i = 0; i < drukker->Jobs().Count() && !FCanceled; ++i) {
        TReportPrintJob* job = drukker->Jobs().Job(i);
        if (!job->AfdrukModel() || !job->AfdrukModel()->NewModel())
            continue;
        try {
            drukker->FetchJobData(job, nullptr);
        } catch (const Exception& e) {
            VraagVerder(e.Message());
            // The job stays in the module's list; PrintHandler recognises it here and skips it.
            FMislukt.insert(job);
            job->SetDataFile(S("-"));
        }
    }
    // A stop during fetching prints nothing at all, not even the jobs whose data was ready.
    if (!FCanceled)
        drukker->Printjobs(false);
    // Names the files of the export, leaving out jobs whose data could not be made, as these were
    // never printed.
    if (jobMode == TJobMode::jmExport && !FCanceled) {
        QStringList bestanden;
        for (int i = 0; i < drukker->Jobs().Count(); ++i)
            if (!FMislukt.contains(drukker->Jobs().Job(i)))
                bestanden << drukker->Jobs().Job(i)->ExportFile();
        Rapportafdrukhulp::MeldExportMap(exportMap, bestanden);
    }
}

// Shows the error and asks whether to continue. An answer other than Yes sets FCanceled, which the
// fetch loop and the print handlers test before going on; Yes leaves it unchanged.
void TAfdrukRapportenPerLeerlingForm::VraagVerder(const QString& fout)
{
    if (Qumodlg::MessageDlg(S("Er is een fout opgetreden bij het afdrukken:\r\n%1\r\nWenst u het afdrukken voort te "
                              "zetten ?")
                                .arg(fout),
                            mtWarning, {mbYes, mbNo}) != mrYes)
        FCanceled = true;
}

// Prints one job. It narrows the data, sets the state the engine's callbacks read, runs the job
// and clears that state again. An exception while running the job is caught here, so the user can
// let the remaining jobs continue.
void TAfdrukRapportenPerLeerlingForm::PrintHandler(TAfdrukDataModule*, TReportPrintJob* job, bool& cancel)
{
    cancel = FCanceled;
    if (FMislukt.contains(job) || FCanceled)
        return;
    // Both must be set before VoerJobUit: FBusy makes DoPrint pass the call to the base class
    // instead of starting a new run, and FCurrentJob supplies template, data and parameters.
    FBusy = true;
    FCurrentJob = job;
    const auto klaar = qScopeGuard([this] {
        FCurrentJob = nullptr;
        FBusy = false;
        UpdateActions();
    });
    // The cabinet prints one pupil per job; the other modes the ticked ones.
    QList<int> loopbanen;
    for (int i = 0; i < FSelected.Count(); ++i)
        loopbanen << FSelected.Items(i).FLBID;
    // If the class file holds LB_IDs 40, 55 and 61 and only 40 and 61 are ticked, the report gets
    // the rows of those two. A cabinet job is narrowed on LL_ID to its own pupil.
    FDataFile = job->Mode() == TJobMode::jmNaarKast ? BeperkDataFile(job->DataFile(), S("LL_ID"), Getallen(job->LLIDS()))
                                                     : BeperkDataFile(job->DataFile(), S("LB_ID"), loopbanen);
    try {
        Rapportafdrukhulp::VoerJobUit(*this, S(cRapport), *job, *FMgrJobNaarKast);
    } catch (const Exception& e) {
        VraagVerder(e.Message());
    }
    // FDataFile can be the job's own file instead of a narrowed copy; only a copy is removed here.
    if (FDataFile != job->DataFile() && !FDataFile.isEmpty())
        QFile::remove(FDataFile);
    FDataFile.clear();
    // Set again because VraagVerder may have stopped the run since the first assignment.
    cancel = FCanceled;
}

// The form of the job's print model decides the template. Without a job, or with a model that has
// no form, the base class chooses.
QString TAfdrukRapportenPerLeerlingForm::GetReportFileName(const QString& reportName)
{
    if (FCurrentJob && FCurrentJob->AfdrukModel() && FCurrentJob->AfdrukModel()->Formulier())
        return FCurrentJob->AfdrukModel()->Formulier()->FileName();
    return TQumoDBForm::GetReportFileName(reportName);
}

// Serves two callers: during a job it does the real printing through the base class, otherwise it
// turns the program's buttons into a run of Start. Other modes outside a job do nothing.
void TAfdrukRapportenPerLeerlingForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                                              const QString& fileName)
{
    if (FBusy) {
        TQumoDBForm::DoPrint(reportName, mode, format, fileName);
        return;
    }
    // The program's Print and Preview buttons print the ticked pupils.
    if (mode == TPrintMode::pmPrint || mode == TPrintMode::pmPreview)
        RunUserAction([this, mode] { Start(mode == TPrintMode::pmPrint ? 0 : 1); });
}

// Adds the job's parameters ahead of those of the base class; without a current job only the
// latter are given.
void TAfdrukRapportenPerLeerlingForm::DoOnGetPrintParams(QStringList& params)
{
    if (TReportPrintJob* job = FCurrentJob) {
        QList<int> loopbanen;
        for (int i = 0; i < FSelected.Count(); ++i)
            loopbanen << FSelected.Items(i).FLBID;
        TAfwezigheden afwezig;
        afwezig.Afdrukken = FCBPrintAfwezigheden->isChecked();
        afwezig.Van = FDEPrintAfwezigVan->Date();
        afwezig.Tot = FDEPrintAfwezigTot->Date();
        params << QStringLiteral("KL_ID=%1").arg(job->Klas());
        // Must select the same pupils as the narrowing in PrintHandler: the job's own pupil for
        // the cabinet, the ticked LB_IDs otherwise.
        params << S("RapportFilter=") +
                      (job->Mode() == TJobMode::jmNaarKast ? LeerlingFilter(*job) : LoopbaanFilter(loopbanen));
        params << S("RapportOrderBy=") + job->SortField();
        params << QStringLiteral("MR_ID=%1").arg(job->ModelID());
        params << OpmerkingParams(*job) << AfwezigheidParams(afwezig);
    }
    TQumoDBForm::DoOnGetPrintParams(params);
}

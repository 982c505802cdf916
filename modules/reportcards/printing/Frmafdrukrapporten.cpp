/*
 * Prints report cards for ticked classes or class groups. One button steps through the first page
 * by switching its action: APrepareExecute, AExecuteCollectExecute if collecting was asked, then
 * ACollectFormsExecute, which opens the second page. The rows belong to the job in FJobID, and
 * BewaarRijen writes ticks and choices back before a step uses them. Start turns the ticked rows
 * into jobs of a TAfdrukDataModule, which reports back through PrepareHandler and PrintHandler.
 * Results per row are gathered in FErrors and shown through the calculated J_RESULT.
 */
#include "printing/Frmafdrukrapporten.h"

#include "Screenrights.h"
#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dmafdrukken.h"
#include "Optgenrpt.h"
#include "Pickerbasis.h"
#include "printing/Rapportafdrukhulp.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Stringlist.h"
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
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <set>

using namespace Rapportafdrukhulp;

namespace {

constexpr auto cKlassenProvider = "DSPAfdrukKlassen";
constexpr auto cRapportenProvider = "DSPKlasAfdrukModellen";
constexpr auto cSchooljaarProvider = "DSPSelectSJ";
constexpr auto cInstellingProvider = "DSPSelectIS";
constexpr auto cKlasLeerlingenProvider = "DSPRapportKlasLeerlingen";
constexpr auto cKlasGroepLeerlingenProvider = "DSPRapportKlasGroepLeerlingen";
// The first job type is prepared when grades are to be collected and is also run once per class;
// the second only lists the classes. Both use the same FJobID, so a clean-up has to cover both.
constexpr int cJobPuntenVerzamelen = 89;
constexpr int cJobRapportKlassen = 91;
// Every reason of the collection.
constexpr int cAlleRedenen = 31;
constexpr auto cCheck = "J_BOOLEAN1";
constexpr auto cSucces = "Succes";
constexpr auto cRapport = "Afdrukken";
constexpr auto cSjabloon = "stdrap.arf";
constexpr auto cDataNaam = "Punten";
constexpr auto cSectie = "Print";

// A null field gives -1, so callers can treat every value of 0 or less as "nothing chosen".
int IntOf(TDataSet& dataSet, const char* field)
{
    TField* f = dataSet.FieldByName(S(field));
    return f->IsNull() ? -1 : f->AsInteger();
}

QString StrOf(TDataSet& dataSet, const char* field)
{
    return dataSet.FieldByName(S(field))->AsString();
}

} // namespace

// ------------------------------------------------------------------ chooser

TSelectAfdrukForm::TSelectAfdrukForm(QWidget* parent, TDataSet* d) : TQumoDlg(parent), FD(d)
{
    setWindowTitle(S("Selecteer een afdrukmodel"));
    setObjectName(S("SelectAfdrukForm"));
    FSource = new TDataSource(d);
    GModellen = new TQumoDBgrid(this);
    GModellen->setObjectName(S("GModellen"));
    GModellen->SetReadOnly(true);
    GModellen->setSelectionBehavior(QAbstractItemView::SelectRows);
    GModellen->SetDataSource(FSource);
    GModellen->OnDblClick = [this] { accept(); };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GModellen, 1);
    BOK = AddOkButton();
    BCancel = AddCancelButton();
    layout->addWidget(ButtonRow());
    resize(520, 360);
    SetPlacement(TDialogPlacement::Screen);
}

// Owns: the source it shows the caller's models through.
TSelectAfdrukForm::~TSelectAfdrukForm()
{
    delete FSource;
}

void TSelectAfdrukForm::showEvent(QShowEvent* event)
{
    // Code and name first; every other field of the list after them.
    if (FD && FD->Active()) {
        // Everything is made visible first, after which HideKeyColumns takes out the ids. The
        // order matters, as the other way round the ids would show again.
        for (int i = 0; i < FD->FieldCount(); ++i)
            FD->Fields(i)->SetVisible(true);
        if (TField* code = FD->FindField(S("MR_CODE")))
            code->SetDisplayLabel(S("Code"));
        if (TField* naam = FD->FindField(S("MR_OMSCHRIJVING")))
            naam->SetDisplayLabel(S("Afdrukmodel"));
        // The label is set only while it still equals the field name, so a label given elsewhere
        // is kept.
        if (TField* soort = FD->FindField(S("MR_TYPE")); soort && soort->DisplayLabel() == soort->FieldName())
            soort->SetDisplayLabel(S("Type"));
        GModellen->SetColumnOrder({S("MR_CODE"), S("MR_OMSCHRIJVING")});
        // Ids and links say nothing to the one who chooses.
        GModellen->HideKeyColumns();
    }
    GModellen->Model().Invalidate();
    TQumoDlg::showEvent(event);
}

// ------------------------------------------------------------------ the screen

TAfdrukRapportenForm::TAfdrukRapportenForm(QWidget* parent) : TAfdrukRapportenForm(parent, false)
{
}

// One class serves both screens. FPerKlasgroep decides the captions, the sort order, the visible
// columns, the provider of the pupils and the key under which results are kept. The datasets are
// created before BuildLayout because the controls are bound to them there.
TAfdrukRapportenForm::TAfdrukRapportenForm(QWidget* parent, bool perKlasgroep)
    : TQumoDBForm(parent), FPerKlasgroep(perKlasgroep)
{
    SetCaption(perKlasgroep ? S("Rapport Afdruk rapporten per klasgroep") : S("Rapport Afdruk rapporten per klas"));
    SetTabCaption(perKlasgroep ? S("Afdruk rapporten per klasgroep") : S("Afdruk rapporten per klas"));
    SetGroup(S("Rapporten"));
    SetDefaultBrowserForm(S("TRapBrowseInstellingForm"));
    AddReportDef(S(cRapport), S(cSjabloon), true);

    FSchooljaren = CreateClientDataSet(S(cSchooljaarProvider), S("CDSSelectSchoolJaar"));
    FSchooljaren->SetIDField(S("SJ_ID"));
    FSchooljaren->SetReadOnly(true);
    // The control used here is made later, in BuildLayout, so this dataset must not be opened
    // before the constructor is done; InitDataModule opens it.
    FSchooljaren->AfterOpen = [this](TDataSet&) { FLESchoolJaar->SetLookupID(Adminprefs::WerkJaarID()); };
    FInstellingen = CreateClientDataSet(S(cInstellingProvider), S("CDSSelectInstelling"));
    FInstellingen->SetIDField(S("IS_ID"));
    FInstellingen->SetReadOnly(true);

    CDSKLassen = CreateClientDataSet(S(cKlassenProvider), S("CDSKLassen"));
    CDSKLassen->SetIDField(S("J_ID"));
    // The ticks and chosen print models go back to the job's rows when a
    // step needs them there.
    CDSKLassen->SetAutoCommit(false);
    CDSKLassen->SetCheckField(S(cCheck));
    CDSKLassen->Sort(perKlasgroep ? S("J_SHORTTEXT1;J_SHORTTEXT4") : S("J_SHORTTEXT1"));
    // These two fields exist only on the client and are filled by CalcFields: the reason for
    // collecting and the result of the last run.
    CDSKLassen->AddCalcField(S("J_TEST"), TFieldType::ftString, 50);
    CDSKLassen->AddCalcField(S("J_RESULT"), TFieldType::ftString, 255);
    CDSKLassen->OnCalcFields = [this](TDataSet& dataSet) { CalcFields(dataSet); };
    // Runs at each open, so labels, hidden fields and formats are set again for every prepared
    // list. FCollected and FErrors must have their new values before the open, since ToonKolommen
    // reads them at the end.
    CDSKLassen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_ID", "ID"},
                                  {"J_BOOLEAN1", "?"},
                                  {"J_INTEGER1", "Klas ID"},
                                  {"J_SHORTTEXT1", "Klascode"},
                                  {"J_LONGTEXT1", "Klas"},
                                  {"J_INTEGER2", "Test ID"},
                                  {"J_INTEGER3", "Puntenmodel ID"},
                                  {"J_SHORTTEXT2", "Puntenmodel code"},
                                  {"J_LONGTEXT2", "Puntenmodel"},
                                  {"J_INTEGER4", "Puntenrecord ID"},
                                  {"J_INTEGER5", "Periodemodel ID"},
                                  {"J_INTEGER6", "Vakkenmodel ID"},
                                  {"J_DATE1", "Punten gewijzigd op"},
                                  {"J_DATE2", "Bron gewijzigd op"},
                                  {"J_INTEGER7", "Afdrukmodel ID"},
                                  {"J_SHORTTEXT3", "Afdrukmodel code"},
                                  {"J_LONGTEXT3", "Afdrukmodel"},
                                  {"J_INTEGER8", "Klasgroep ID"},
                                  {"J_SHORTTEXT4", "Klasgroep code"},
                                  {"J_LONGTEXT4", "Klasgroep"},
                                  {"PS_CODE", "Code titularis"},
                                  {"PS_NAAM", "Naam titularis"},
                                  {"PS_VOORNAAM", "Voornaam titularis"},
                                  {"J_TEST", "Reden"},
                                  {"J_RESULT", "Resultaat"}});
        // The tick shows in the grid's check column.
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_BOOLEAN1", "J_INTEGER1", "J_INTEGER2",
                            "J_INTEGER3", "J_INTEGER4", "J_INTEGER5", "J_INTEGER6", "J_INTEGER7", "J_INTEGER8", "PS_ID",
                            "PS_USER_FK"});
        // A class group row has no use for the class teacher's columns, and a class row none for
        // those of the group.
        if (FPerKlasgroep)
            dataSet.HideFields({"PS_CODE", "PS_NAAM", "PS_VOORNAAM"});
        else
            dataSet.HideFields({"J_SHORTTEXT4", "J_LONGTEXT4"});
        for (const char* datum : {"J_DATE1", "J_DATE2"})
            dataSet.FieldByName(S(datum))->SetDisplayFormat(S("dd/mm/yyyy hh:nn"));
        ToonKolommen();
        UpdateActions();
    };
    CDSKLassen->AfterClose = [this](TDataSet&) { UpdateActions(); };
    FDSKlassen = CreateDataSource(CDSKLassen);
    SetMainDataSource(FDSKlassen);
    Screenrights::NoInsertOrDelete(*this);

    CDSRapporten = CreateClientDataSet(S(cRapportenProvider), S("CDSRapporten"));
    CDSRapporten->SetReadOnly(true);
    // Both providers share one pointer but not their key parameter: BestaanRapporten sets KG_ID
    // for the first and KL_ID for the second. The period parameters come from SchooljaarChanged.
    FKlasLeerlingen = perKlasgroep
                          ? CreateClientDataSet(S(cKlasGroepLeerlingenProvider), S("CDSKlasGroepLeerlingen"))
                          : CreateClientDataSet(S(cKlasLeerlingenProvider), S("CDSKlasLeerlingen"));
    FKlasLeerlingen->SetReadOnly(true);

    BuildLayout();

    // The template and the data of the job being printed; the screen's
    // own list is never printed.
    OnGetReportDataFile = [this](TQumoForm&, const QString& dataName, QString& fileName) {
        if (FCurrentJob && dataName.compare(S(cDataNaam), Qt::CaseInsensitive) == 0)
            fileName = FDataFile;
        else
            fileName.clear();
    };
    UpdateActions();
}

TAfdrukRapportenForm::~TAfdrukRapportenForm() = default;

// Creates the actions first, because the buttons and the change handlers on both pages need them.
// The two pages share one data source, so a filter or a cursor move on the classes shows in both
// grids.
void TAfdrukRapportenForm::BuildLayout()
{
    using Basescreens::NewAction;
    FAPrepare = NewAction(this, S("Voo&rbereiden"), S("APrepare"), [this] { APrepareExecute(); });
    FAExecuteCollect = NewAction(this, S("Verzam&elen"), S("AExecuteCollect"), [this] { AExecuteCollectExecute(); });
    FACollectForms = NewAction(this, S("Afdrukmodel kiezen"), S("ACollectForms"), [this] { ACollectFormsExecute(); });
    // Each page has its own cancel action, but both lead to AResetExecute.
    FACancel = NewAction(this, S("&Annuleren"), S("ACancel"), [this] { AResetExecute(); });
    FAPrintCancel = NewAction(this, S("&Annuleren"), S("APrintCancel"), [this] { AResetExecute(); });
    FASelectAll = NewAction(this, S("A&lle klassen"), S("ASelectAll"), [this] { SelecteerAlles(true); });
    FASelectNone = NewAction(this, S("&Geen klassen"), S("ASelectNone"), [this] { SelecteerAlles(false); });
    // The text is only a start value; ActieChanged replaces it with the chosen action.
    FAPrint = NewAction(this, S("Selecteer een actie"), S("APrint"), [this] { APrintExecute(); });
    FASelectAll->setIcon(Basescreens::AdminIcon(abmSelectAll));
    FASelectNone->setIcon(Basescreens::AdminIcon(abmSelectNone));

    FPages = new QStackedWidget(this);
    FTSPrepare = Named<QWidget>(S("TSPrepare"), FPages);
    FTSAfdrukken = Named<QWidget>(S("TSAfdrukken"), FPages);
    FPages->addWidget(FTSPrepare);
    FPages->addWidget(FTSAfdrukken);

    // --- first page
    FLEInstelling = Schermdelen::Keuze(FTSPrepare, "LEInstelling", FInstellingen, "IS_ID", "IS_CODE");
    FLEInstelling->OnChange = [this] {
        FISID = int(FLEInstelling->GetLookupID());
        UpdateActions();
    };
    FLESchoolJaar = Named<TQumoCustomLookupEdit>(S("LESchoolJaar"), FTSPrepare);
    FLESchoolJaar->SetLookupDataSet(FSchooljaren, S("SJ_ID"), S("SJ_CODE"));
    FLESchoolJaar->OnChange = [this] { SchooljaarChanged(); };
    FDEKlasdatum = Basescreens::DateBox(FTSPrepare, S("DEKlasdatum"));
    FDEKlasdatum->SetDate(Adminprefs::WerkDatum().date());
    FCBCollect = Named<QCheckBox>(S("CBCollect"), S("&Eerst punten verzamelen"), FTSPrepare);
    FCBSort = Named<QComboBox>(S("CBSort"), FTSPrepare);
    {
        // The position of an item is later given to GetReportSortField, so the list must keep the
        // order in which the fields are delivered.
        TStringList sorteringen;
        Optgenrpt::GetReportSortFields(sorteringen, true);
        for (int i = 0; i < sorteringen.Count(); ++i)
            FCBSort->addItem(sorteringen.Strings(i));
    }
    FGKlassen = Schermdelen::Grid(FTSPrepare, "GKlassen", FDSKlassen);
    FGKlassen->SetCheckField(S(cCheck));
    // In the class group screen a print model can already be chosen on the first page, before the
    // list of print models has been opened; KiesAfdrukModel allows for that.
    if (FPerKlasgroep)
        FGKlassen->SetButtonColumn(S("J_SHORTTEXT2"), S("..."), [this] { KiesAfdrukModel(); });
    FPProgress = new QWidget(FTSPrepare);
    FLProgress = Named<QLabel>(S("lProgress"), FPProgress);
    FPBKlassen = Named<QProgressBar>(S("PBKlassen"), FPProgress);
    auto* voortgang = new QHBoxLayout(FPProgress);
    voortgang->setContentsMargins(0, 0, 0, 0);
    voortgang->addWidget(FLProgress);
    voortgang->addWidget(FPBKlassen, 1);
    FPProgress->setVisible(false);
    // This button starts with preparing and is given its next action by SwitchAction after each
    // step.
    FBExecute = Basescreens::ActionButton(FTSPrepare, FAPrepare, S("BExecute"));

    auto* keuze = new QFormLayout;
    // The buddy is passed separately because a lookup edit consists of several parts: the shortcut
    // key of the label has to reach its inner editor.
    const auto rij = [&keuze](QWidget* owner, const char* caption, QWidget* editor, QWidget* buddy) {
        auto* label = new QLabel(S(caption), owner);
        label->setBuddy(buddy);
        keuze->addRow(label, editor);
    };
    rij(FTSPrepare, "&Instelling", FLEInstelling, FLEInstelling->Editor());
    rij(FTSPrepare, "&Schooljaar", FLESchoolJaar, FLESchoolJaar->Editor());
    rij(FTSPrepare, "&Klassituatie op werkdatum", FDEKlasdatum, FDEKlasdatum);
    rij(FTSPrepare, "S&orteren op", FCBSort, FCBSort);
    keuze->addRow(QString(), FCBCollect);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(Basescreens::ActionButton(FTSPrepare, FASelectAll, S("BSelectAll")));
    knoppen->addWidget(Basescreens::ActionButton(FTSPrepare, FASelectNone, S("BSelectNone")));
    knoppen->addStretch(1);
    knoppen->addWidget(FBExecute);
    knoppen->addWidget(Basescreens::ActionButton(FTSPrepare, FACancel, S("BCancel")));
    auto* eerste = new QVBoxLayout(FTSPrepare);
    eerste->addLayout(keuze);
    eerste->addWidget(FGKlassen, 1);
    eerste->addWidget(FPProgress);
    eerste->addLayout(knoppen);

    // --- second page
    FCBAction = Named<QComboBox>(S("CBAction"), FTSAfdrukken);
    // The position in this list is cast to TJobMode in ActieChanged and Start, so the texts must
    // stay in the order of that enumeration.
    FCBAction->addItems({S("Afdrukken"), S("Afdruk op scherm"),
                         FPerKlasgroep ? S("Export naar kast") : S("Export naar rapporten kast"),
                         S("Export naar PDF bestanden")});
    // No action is chosen at the start, and Start refuses -1. This comes before the connect, so
    // ActieChanged is not called yet.
    FCBAction->setCurrentIndex(-1);
    connect(FCBAction, &QComboBox::currentIndexChanged, this, [this] { ActieChanged(); });
    FCBPrintAfwezigheden =
        Named<QCheckBox>(S("CBPrintAfwezigheden"), S("&Overzicht afwezigheden ook afdrukken"), FTSAfdrukken);
    FDEPrintAfwezigVan = Basescreens::DateBox(FTSAfdrukken, S("DEPrintAfwezigVan"));
    FDEPrintAfwezigTot = Basescreens::DateBox(FTSAfdrukken, S("DEPrintAfwezigTot"));
    // The dates count only with the tick. Their enabled state is also what DoSaveQumoFormSettings
    // looks at to decide whether to store them.
    connect(FCBPrintAfwezigheden, &QCheckBox::toggled, this, [this](bool aan) {
        FDEPrintAfwezigVan->setEnabled(aan);
        FDEPrintAfwezigTot->setEnabled(aan);
    });
    FDEPrintAfwezigVan->setEnabled(false);
    FDEPrintAfwezigTot->setEnabled(false);
    FGprint = Schermdelen::Grid(FTSAfdrukken, "Gprint", FDSKlassen);
    FGprint->SetButtonColumn(S("J_SHORTTEXT3"), S("..."), [this] { KiesAfdrukModel(); });
    if (FPerKlasgroep)
        FGprint->SetButtonColumn(S("J_LONGTEXT3"), S("..."), [this] { KiesAfdrukModel(); });
    FPPrintProgress = new QWidget(FTSAfdrukken);
    FLPrintProgress = Named<QLabel>(S("LPrintProgress"), FPPrintProgress);
    FPBPrint = Named<QProgressBar>(S("PBPrint"), FPPrintProgress);
    auto* printVoortgang = new QHBoxLayout(FPPrintProgress);
    printVoortgang->setContentsMargins(0, 0, 0, 0);
    printVoortgang->addWidget(FLPrintProgress);
    printVoortgang->addWidget(FPBPrint, 1);
    FPPrintProgress->setVisible(false);

    auto* actie = new QFormLayout;
    auto* actieLabel = new QLabel(S("A&ctie"), FTSAfdrukken);
    actieLabel->setBuddy(FCBAction);
    actie->addRow(actieLabel, FCBAction);
    auto* afwezig = new QHBoxLayout;
    afwezig->addWidget(FCBPrintAfwezigheden);
    auto* vanLabel = new QLabel(S("&Van"), FTSAfdrukken);
    vanLabel->setBuddy(FDEPrintAfwezigVan);
    afwezig->addWidget(vanLabel);
    afwezig->addWidget(FDEPrintAfwezigVan);
    auto* totLabel = new QLabel(S("&Tot"), FTSAfdrukken);
    totLabel->setBuddy(FDEPrintAfwezigTot);
    afwezig->addWidget(totLabel);
    afwezig->addWidget(FDEPrintAfwezigTot);
    afwezig->addStretch(1);
    auto* printKnoppen = new QHBoxLayout;
    printKnoppen->addStretch(1);
    printKnoppen->addWidget(Basescreens::ActionButton(FTSAfdrukken, FAPrint, S("BPrint")));
    printKnoppen->addWidget(Basescreens::ActionButton(FTSAfdrukken, FAPrintCancel, S("BPrintCancel")));
    auto* tweede = new QVBoxLayout(FTSAfdrukken);
    tweede->addLayout(actie);
    tweede->addLayout(afwezig);
    tweede->addWidget(FGprint, 1);
    tweede->addWidget(FPPrintProgress);
    tweede->addLayout(printKnoppen);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPages);
    resize(980, 600);
}

// Opening the school years also selects the work year, through the AfterOpen handler set in the
// constructor.
void TAfdrukRapportenForm::InitDataModule()
{
    FSchooljaren->Open();
    FInstellingen->Open();
}

// The lookup gets its institution from the master browser. FISID is then read from it directly
// instead of relying on the change handler.
void TAfdrukRapportenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    FISID = int(FLEInstelling->GetLookupID());
    UpdateActions();
}

// Besides keeping the id, this gives the pupil query the begin and end date of the year. If the
// year is not in the list, the query keeps the dates it had.
void TAfdrukRapportenForm::SchooljaarChanged()
{
    FSJID = int(FLESchoolJaar->GetLookupID());
    if (FSJID > 0 && FSchooljaren->Locate(S("SJ_ID"), QVariant(FSJID))) {
        FKlasLeerlingen->ParamByName(S("BeginDatum"))->SetValue(FSchooljaren->FieldByName(S("SJ_GELDIGVAN"))->AsDate());
        FKlasLeerlingen->ParamByName(S("EindDatum"))->SetValue(FSchooljaren->FieldByName(S("SJ_GELDIGEXT"))->AsDate());
    }
    UpdateActions();
}

// Returns as long as the actions do not exist. It is called after each open and close of the class
// list and after changes in the choices above it.
void TAfdrukRapportenForm::UpdateActions()
{
    if (!FAPrepare)
        return;
    const bool rijen = CDSKLassen->Active() && !CDSKLassen->IsEmpty();
    FASelectAll->setEnabled(rijen);
    FASelectNone->setEnabled(rijen);
    FAPrint->setEnabled(rijen && !FBusy);
    // An open list was built from this institution, year and collecting choice, so they are locked
    // until AResetExecute closes it. The date and the sort order stay free, because the later
    // steps read them anew.
    const bool open = CDSKLassen->Active();
    FLEInstelling->setEnabled(!open);
    FLESchoolJaar->setEnabled(!open);
    FCBCollect->setEnabled(!open);
}

// With no choice the neutral text returns. A valid index becomes "Start" and the name of the mode.
void TAfdrukRapportenForm::ActieChanged()
{
    const int mode = FCBAction->currentIndex();
    const QString tekst = mode < 0 ? S("Selecteer een actie") : S("&Start ") + Dmafdrukken::JobModeNames(TJobMode(mode));
    // The button shows the action's icon text.
    FAPrint->setText(tekst);
    FAPrint->setIconText(tekst);
}

void TAfdrukRapportenForm::SetActie(int mode)
{
    FCBAction->setCurrentIndex(mode);
}

// The key of a row in FErrors. A class can occur in several class group rows, so there the row's
// own id is used; otherwise the class id is enough. The code that stores errors per print job must
// choose in the same way, with JOBID or Klas.
int TAfdrukRapportenForm::ResultaatSleutel(TDataSet& dataSet) const
{
    return IntOf(dataSet, FPerKlasgroep ? "J_ID" : "J_INTEGER1");
}

// A row without an entry in FErrors gets an empty result, as value() returns an empty string for
// an unknown key.
void TAfdrukRapportenForm::CalcFields(TDataSet& dataSet)
{
    dataSet.FieldByName(S("J_TEST"))->SetValue(RedenTekst(IntOf(dataSet, "J_INTEGER2")));
    dataSet.FieldByName(S("J_RESULT"))->SetValue(FErrors.value(ResultaatSleutel(dataSet)));
}

// Results and reasons take turns: once FErrors holds anything, the result column shows and the
// reason and source date disappear. Those two appear only after preparing with collection. FErrors
// lies outside the dataset, so both grids are told to redraw.
void TAfdrukRapportenForm::ToonKolommen()
{
    if (!CDSKLassen->Active())
        return;
    const bool resultaat = !FErrors.isEmpty();
    CDSKLassen->FieldByName(S("J_RESULT"))->SetVisible(resultaat);
    CDSKLassen->FieldByName(S("J_TEST"))->SetVisible(FCollected && !resultaat);
    CDSKLassen->FieldByName(S("J_DATE2"))->SetVisible(FCollected && !resultaat);
    FGKlassen->Model().Invalidate();
    FGprint->Model().Invalidate();
}

// Writes the ticks and print models back to the job's rows. A pending edit is posted first,
// otherwise it would not be among the changes. No failed row is accepted: one error is enough to
// raise, which stops the step that called this.
void TAfdrukRapportenForm::BewaarRijen()
{
    if (!CDSKLassen->Active())
        return;
    if (CDSKLassen->State() != TDataSetState::dsBrowse)
        CDSKLassen->Post();
    if (CDSKLassen->ChangeCount() > 0 && CDSKLassen->ApplyUpdates(0) > 0)
        Qumoutils::RaiseClientError(S("De keuzes konden niet bewaard worden."));
}

// Builds the job's rows for the chosen institution and year and opens them as the class list.
// Whether collecting was asked is fixed here in FCollected; the later steps no longer look at the
// check box.
void TAfdrukRapportenForm::APrepareExecute()
{
    if (FISID <= 0)
        Qumoutils::RaiseClientError(S("Kies eerst een instelling."));
    if (FSJID <= 0)
        Qumoutils::RaiseClientError(S("Kies eerst een schooljaar."));
    FCollected = FCBCollect->isChecked();
    // The job number is fetched once and used again afterwards. On a later run the rows of both
    // job types are cleared first, so that old classes do not turn up in the new list.
    if (FJobID < 0) {
        FJobID = GetJobID();
    } else {
        CleanJob(cJobPuntenVerzamelen, FJobID);
        CleanJob(cJobRapportKlassen, FJobID);
    }
    // Both this and FCollected have to be set before the open below, because its handler uses them
    // to choose the visible columns.
    FErrors.clear();
    CDSKLassen->Close();
    // The two job types take their data in a different order: the first starts with the
    // institution, the second with a 0 before it.
    if (FCollected)
        PrepareJob(cJobPuntenVerzamelen, FJobID,
                   CreateJobData({FISID, FSJID, cAlleRedenen, FPerKlasgroep ? 1 : 0}));
    else
        PrepareJob(cJobRapportKlassen, FJobID, CreateJobData({0, FISID, FSJID, FPerKlasgroep ? 1 : 0}));
    CDSKLassen->ParamByName(S("JobID"))->SetValue(FJobID);
    CDSKLassen->Open();
    Basescreens::SwitchAction(FBExecute, FCollected ? FAExecuteCollect : FACollectForms);
    UpdateActions();
}

// Runs the collecting job once per ticked class and keeps "Succes" or the error text per row. One
// failing class does not stop the others.
void TAfdrukRapportenForm::AExecuteCollectExecute()
{
    if (!CDSKLassen->Active())
        return;
    BewaarRijen();
    FPProgress->setVisible(true);
    QApplication::processEvents();
    // Also runs when the check below raises, so the progress panel never stays behind.
    const auto opruimen = qScopeGuard([this] {
        FLProgress->clear();
        FPBKlassen->setValue(0);
        FPProgress->setVisible(false);
        FBusy = false;
        UpdateActions();
    });
    const int aantal = CDSKLassen->GetCheckedCount();
    if (aantal == 0)
        Qumoutils::RaiseClientError(S("Geen klassen geselecteerd."));
    FPBKlassen->setMaximum(aantal);
    FErrors.clear();
    FCanceled = false;
    // The loop moves the cursor of the list the user is looking at; the position is put back
    // afterwards.
    const int positie = CDSKLassen->RecNo();
    std::set<int> gedaan;
    int nummer = 0;
    CDSKLassen->DisableControls();
    {
        const auto ontdooi = qScopeGuard([this] { CDSKLassen->EnableControls(); });
        for (CDSKLassen->First(); !CDSKLassen->Eof() && !FCanceled; CDSKLassen->Next()) {
            if (StrOf(*CDSKLassen, cCheck) != S("+"))
                continue;
            // Counted before the check for double classes, so the bar still reaches its maximum.
            // Ticked rows of classes 7, 7 and 9 move it to 1, 2 and 3, while only two jobs are
            // run.
            ++nummer;
            const int klasID = IntOf(*CDSKLassen, "J_INTEGER1");
            FPBKlassen->setValue(nummer);
            // A class in several class-group rows is collected once.
            if (FPerKlasgroep && !gedaan.insert(klasID).second)
                continue;
            FLProgress->setText((FPerKlasgroep ? S("Klas %1 van %2: %3") : S("Verzamelen punten: Klas %1 van %2: %3"))
                                    .arg(nummer)
                                    .arg(aantal)
                                    .arg(StrOf(*CDSKLassen, "J_SHORTTEXT1")));
            // Lets the screen redraw between two classes. Events handled here can set FCanceled,
            // which the loop tests before the next row.
            QApplication::processEvents();
            const int sleutel = ResultaatSleutel(*CDSKLassen);
            try {
                // An empty QTime with a valid date gives midnight, so the job receives the start
                // of the chosen day.
                ExecuteJob(cJobPuntenVerzamelen, FJobID,
                           CreateJobData({FISID, klasID, QDateTime(FDEKlasdatum->Date(), QTime())}));
                FErrors.insert(sleutel, S(cSucces));
            } catch (const Exception& e) {
                FErrors.insert(sleutel, e.Message());
            }
        }
        // Record numbers start at 1, so 0 or less means there was no current row to go back to.
        if (positie > 0 && positie <= CDSKLassen->RecordCount())
            CDSKLassen->SetRecNo(positie);
    }
    ToonKolommen();
    // Reached only when at least one class was ticked; without ticks the button keeps offering the
    // collecting step.
    Basescreens::SwitchAction(FBExecute, FACollectForms);
}

// Saves the ticks first, because the print models are asked for by job number and the rows of the
// job must then be up to date. After that the second page opens.
void TAfdrukRapportenForm::ACollectFormsExecute()
{
    if (!CDSKLassen->Active())
        return;
    BewaarRijen();
    // From here on the list shows only ticked rows, on both pages and in the loops of the methods
    // that follow. AResetExecute takes the filter away.
    CDSKLassen->SetFilter(S("J_BOOLEAN1='+'"));
    CDSKLassen->SetFiltered(true);
    CDSRapporten->Close();
    CDSRapporten->ParamByName(S("JobID"))->SetValue(FJobID);
    CDSRapporten->ParamByName(S("WerkDatum"))->SetValue(FDEKlasdatum->Date());
    CDSRapporten->Open();
    FPages->setCurrentWidget(FTSAfdrukken);
    UpdateActions();
}

// Limits the print models to those that fit one class row. Points model 12 and class 7 give
// "MR_PUNTENMODEL_FK=12 and KLASID=7"; per class group only the first half is used. A row without
// points model filters on -1.
void TAfdrukRapportenForm::FilterRapporten(TDataSet& rij)
{
    const int puntenmodel = IntOf(rij, "J_INTEGER3");
    CDSRapporten->SetFilter(FPerKlasgroep ? S("MR_PUNTENMODEL_FK=%1").arg(puntenmodel)
                                          : S("MR_PUNTENMODEL_FK=%1 and KLASID=%2")
                                                .arg(puntenmodel)
                                                .arg(IntOf(rij, "J_INTEGER1")));
    CDSRapporten->SetFiltered(true);
}

// Copies the current print model into the current class row. The row is only posted locally;
// BewaarRijen sends it on.
void TAfdrukRapportenForm::VulModelIn(TDataSet& rapporten)
{
    if (CDSKLassen->State() == TDataSetState::dsBrowse)
        CDSKLassen->Edit();
    CDSKLassen->FieldByName(S("J_INTEGER7"))->SetValue(rapporten.FieldByName(S("MR_ID"))->AsInteger());
    CDSKLassen->FieldByName(S("J_SHORTTEXT3"))->SetValue(StrOf(rapporten, "MR_CODE"));
    CDSKLassen->FieldByName(S("J_LONGTEXT3"))->SetValue(StrOf(rapporten, "MR_OMSCHRIJVING"));
    CDSKLassen->Post();
}

// On success the cursor stays on the model found, and that is the record the caller then passes to
// VulModelIn. It searches within the current filter, so FilterRapporten has to come first.
bool TAfdrukRapportenForm::ZoekModel(const QString& code)
{
    for (CDSRapporten->First(); !CDSRapporten->Eof(); CDSRapporten->Next())
        if (StrOf(*CDSRapporten, "MR_CODE").compare(code, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Lets the user choose a print model for the current row and then offers the same code to rows
// that have none yet.
void TAfdrukRapportenForm::KiesAfdrukModel()
{
    if (!CDSKLassen->Active() || CDSKLassen->IsEmpty())
        return;
    // The first page's chooser (per class group) comes before the list of
    // print models was read for the second.
    if (!CDSRapporten->Active()) {
        CDSRapporten->ParamByName(S("JobID"))->SetValue(FJobID);
        CDSRapporten->ParamByName(S("WerkDatum"))->SetValue(FDEKlasdatum->Date());
        CDSRapporten->Open();
    }
    // Later searches by id need the whole list, so the row's filter is switched off on every way
    // out, also after a cancelled dialog.
    const auto ontfilter = qScopeGuard([this] { CDSRapporten->SetFiltered(false); });
    FilterRapporten(*CDSKLassen);
    // Puts the dialog on the model the row already has, or else on the first that fits.
    const int huidig = IntOf(*CDSKLassen, "J_INTEGER7");
    if (huidig > 0)
        CDSRapporten->Locate(S("MR_ID"), QVariant(huidig));
    else
        CDSRapporten->First();
    TSelectAfdrukForm kiezer(this, CDSRapporten);
    // An empty list can be accepted with OK too, but there is then no record to copy.
    if (kiezer.exec() != QDialog::Accepted || CDSRapporten->IsEmpty())
        return;
    VulModelIn(*CDSRapporten);
    const QString code = StrOf(*CDSRapporten, "MR_CODE");

    // Rows without a print model take the one of the same code that their
    // own points model (and class) has.
    const int positie = CDSKLassen->RecNo();
    // Position first, then the controls: the grid comes back on the row the user left. Both happen
    // in the guard, so also when a row raises.
    CDSKLassen->DisableControls();
    const auto ontdooi = qScopeGuard([this, positie] {
        if (positie > 0 && positie <= CDSKLassen->RecordCount())
            CDSKLassen->SetRecNo(positie);
        CDSKLassen->EnableControls();
    });
    for (CDSKLassen->First(); !CDSKLassen->Eof(); CDSKLassen->Next()) {
        // Earlier choices are never overwritten, and this also skips the row that was just filled.
        if (IntOf(*CDSKLassen, "J_INTEGER7") > 0)
            continue;
        // The same code can belong to another record for another points model. If code R1 was
        // chosen for points model 12, a row with points model 15 gets the R1 of model 15, or stays
        // empty if there is none.
        FilterRapporten(*CDSKLassen);
        if (ZoekModel(code))
            VulModelIn(*CDSRapporten);
    }
    // The choices are kept in the job's rows.
    BewaarRijen();
}

// With the filter of the second page on, this works on a list that holds ticked rows only. The
// ticks are changed locally until BewaarRijen runs.
void TAfdrukRapportenForm::SelecteerAlles(bool selected)
{
    if (CDSKLassen->Active())
        CDSKLassen->SetSelectedField(S(cCheck), selected);
    FGKlassen->Model().Invalidate();
    FGprint->Model().Invalidate();
}

// During a print job this only raises the flag, which PrintHandler passes on; the job in progress
// is not torn down. Otherwise it returns the screen to its state before preparing.
void TAfdrukRapportenForm::AResetExecute()
{
    if (FBusy) {
        FCanceled = true;
        return;
    }
    FPages->setCurrentWidget(FTSPrepare);
    // The rows are removed but the number is kept, so that APrepareExecute can use it again.
    if (FJobID >= 0) {
        CleanJob(cJobPuntenVerzamelen, FJobID);
        CleanJob(cJobRapportKlassen, FJobID);
    }
    FLESchoolJaar->SetLookupID(Adminprefs::WerkJaarID());
    FErrors.clear();
    FBusy = false;
    FCanceled = false;
    FCollected = false;
    Basescreens::SwitchAction(FBExecute, FAPrepare);
    if (CDSKLassen->Active()) {
        // The columns are hidden while the dataset is still open and its fields can be reached.
        CDSKLassen->FieldByName(S("J_RESULT"))->SetVisible(false);
        CDSKLassen->FieldByName(S("J_TEST"))->SetVisible(false);
        CDSKLassen->FieldByName(S("J_DATE2"))->SetVisible(false);
        // An edit in progress is dropped first, then the changes that were posted but not sent.
        // Nothing of the abandoned list is saved. The filter goes off last, on the closed dataset.
        if (CDSKLassen->State() != TDataSetState::dsBrowse)
            CDSKLassen->Cancel();
        CDSKLassen->CancelUpdates();
        CDSKLassen->Close();
        CDSKLassen->SetFiltered(false);
        CDSKLassen->SetFilter(QString());
    }
    CDSRapporten->Close();
    UpdateActions();
}

// Prefers the lookup's own dataset and falls back on the institution list if that one has no code
// field. An institution that is not found gives an empty text, which then just leaves a gap in the
// job description.
QString TAfdrukRapportenForm::InstellingCode() const
{
    TDataSet* lijst = FLEInstelling->LookupDataSet();
    if (!lijst || !lijst->FindField(S("IS_CODE")))
        lijst = FInstellingen;
    if (lijst->Active() && lijst->Locate(S("IS_ID"), QVariant(FISID)))
        return lijst->FieldByName(S("IS_CODE"))->AsString();
    return QString();
}

QString TAfdrukRapportenForm::SchooljaarCode() const
{
    if (FSchooljaren->Active() && FSchooljaren->Locate(S("SJ_ID"), QVariant(FSJID)))
        return FSchooljaren->FieldByName(S("SJ_CODE"))->AsString();
    return QString();
}

// Looks the model up without the filter, which may stand on another class, and puts the filter
// back as it was. Types 2 and 3 are accepted. A model that is not in the list is not refused here.
bool TAfdrukRapportenForm::NaarKastGeweigerd(int modelID) const
{
    // Only a report card per pupil can be filed in a pupil's cabinet.
    const QString filter = CDSRapporten->Filter();
    const bool gefilterd = CDSRapporten->Filtered();
    CDSRapporten->SetFiltered(false);
    bool geweigerd = false;
    if (CDSRapporten->Locate(S("MR_ID"), QVariant(modelID))) {
        const int soort = CDSRapporten->FieldByName(S("MR_TYPE"))->AsInteger();
        geweigerd = soort != 2 && soort != 3;
    }
    CDSRapporten->SetFilter(filter);
    CDSRapporten->SetFiltered(gefilterd);
    return geweigerd;
}

void TAfdrukRapportenForm::APrintExecute()
{
    Start(FCBAction->currentIndex());
}

// Goes through the pupils of each job and stops at the first report already filed. It uses
// FMgrJobNaarKast, so Start must have created it. The search by job id moves the cursor of the
// class list.
bool TAfdrukRapportenForm::BestaanRapporten(TAfdrukDataModule& dm)
{
    // The documents are filed under the work year: that is where an
    // earlier report would be.
    const int jaar = Adminprefs::WerkJaar();
    for (int i = 0; i < dm.Jobs().Count(); ++i) {
        TReportPrintJob* job = dm.Jobs().Job(i);
        FKlasLeerlingen->Close();
        if (FPerKlasgroep)
            FKlasLeerlingen->ParamByName(S("KG_ID"))->SetValue(job->KlasGroep());
        else
            FKlasLeerlingen->ParamByName(S("KL_ID"))->SetValue(job->Klas());
        FKlasLeerlingen->Open();
        // The job knows only the id of its print model, so the code is looked up in the class row
        // it was made from.
        const QString code = CDSKLassen->Locate(S("J_ID"), QVariant(job->JOBID())) ? StrOf(*CDSKLassen, "J_SHORTTEXT3")
                                                                                   : QString();
        for (FKlasLeerlingen->First(); !FKlasLeerlingen->Eof(); FKlasLeerlingen->Next())
            if (FMgrJobNaarKast->BestaatInKast(IntOf(*FKlasLeerlingen, "IU_ID"), code, jaar, job->ModelID())) {
                FKlasLeerlingen->Close();
                return true;
            }
        FKlasLeerlingen->Close();
    }
    return false;
}

// Runs the whole print: check the ticked rows, make a job for each, prepare, fetch the data and
// print. An invalid action, a closed list or a job in progress ends it without a message. All
// checks on the rows come before the first job is made, so a missing print model stops the run
// with nothing printed.
void TAfdrukRapportenForm::Start(int mode)
{
    if (mode < 0 || mode > 3 || !CDSKLassen->Active() || FBusy)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const TJobMode jobMode = TJobMode(mode);
    if (jobMode == TJobMode::jmNaarKast) {
        // Made at the first cabinet run and kept for later ones. The member is set only after
        // InitKast succeeded, so a failed start is tried again next time.
        if (!FMgrJobNaarKast) {
            auto kast = std::make_unique<TMgrJobNaarKast>();
            kast->InitKast(ClassName());
            FMgrJobNaarKast = std::move(kast);
        }
    }
    // The print model choices and ticks must be in the job's rows before the print module starts
    // its work.
    BewaarRijen();
    // Per class group the results of an earlier run or of the collecting are wiped first, so the
    // column shows only this run.
    if (FPerKlasgroep) {
        FErrors.clear();
        CDSKLassen->FieldByName(S("J_RESULT"))->SetVisible(true);
    }

    // Every selected class has its print model, and the cabinet takes only
    // report cards per pupil.
    const int positie = CDSKLassen->RecNo();
    // The values are copied out of the dataset, because the cursor of the class list moves again
    // before the jobs are done.
    struct TRij
    {
        int JID, Klas, KlasGroep, Model;
        QString KlasCode, GroepCode, ModelCode;
    };
    QList<TRij> rijen;
    for (CDSKLassen->First(); !CDSKLassen->Eof(); CDSKLassen->Next()) {
        if (StrOf(*CDSKLassen, cCheck) != S("+"))
            continue;
        const int model = IntOf(*CDSKLassen, "J_INTEGER7");
        // IntOf gives -1 for an empty field, so this catches rows for which no model was chosen.
        if (model <= 0)
            Qumoutils::RaiseClientError(S("Er werd geen afdrukmodel geselecteerd voor klas %s."),
                                        {StrOf(*CDSKLassen, "J_SHORTTEXT1")});
        if (jobMode == TJobMode::jmNaarKast && NaarKastGeweigerd(model))
            Qumoutils::RaiseClientError(S("Afdrukmodel %s maakt geen rapport per leerling en kan niet in de "
                                          "rapporten kast geplaatst worden."),
                                        {StrOf(*CDSKLassen, "J_SHORTTEXT3")});
        // A class row gets -1 as class group, for which the screen per class has no use.
        rijen.append({IntOf(*CDSKLassen, "J_ID"), IntOf(*CDSKLassen, "J_INTEGER1"),
                      FPerKlasgroep ? IntOf(*CDSKLassen, "J_INTEGER8") : -1, model, StrOf(*CDSKLassen, "J_SHORTTEXT1"),
                      StrOf(*CDSKLassen, "J_SHORTTEXT4"), StrOf(*CDSKLassen, "J_SHORTTEXT3")});
    }
    if (positie > 0 && positie <= CDSKLassen->RecordCount())
        CDSKLassen->SetRecNo(positie);

    // Owned by this call. The guard further down is declared later and therefore runs earlier, so
    // FDrukker is cleared before the module is destroyed.
    auto drukker = std::make_unique<TAfdrukDataModule>();
    drukker->OnPrepareReport = [this](TAfdrukDataModule* dm, TReportPrintJob* job, bool& cancel) {
        PrepareHandler(dm, job, cancel);
    };
    drukker->OnPrintReport = [this](TAfdrukDataModule* dm, TReportPrintJob* job, bool& cancel) {
        PrintHandler(dm, job, cancel);
    };
    drukker->InitDatamodule(DMQumo());
    // If the screen has a connection of its own, the datasets of the module have to use it too.
    // This follows InitDatamodule, so that the screen's connection is the one set last.
    if (const auto& eigen = FindOwnConnection())
        for (TQumoClientDataSet* cds : {drukker->CDSFormulier(), drukker->CDSKlasLeerlingen(),
                                        drukker->CDSKlasGroepLeerlingen(), drukker->CDSPuntenenModel(),
                                        drukker->CDSVakOnderdeelDMaps(), drukker->CDSTitularis(),
                                        drukker->CDSWebFormulier()})
            cds->SetConnection(eigen);
    drukker->SetWerkDatum(FDEKlasdatum->Date());

    QString exportMap;
    // Filing in the cabinet also goes through a file, so both modes need the export folder to
    // exist.
    if (jobMode == TJobMode::jmNaarKast || jobMode == TJobMode::jmExport) {
        Appqumoglue::MaybeInitAppPrint();
        exportMap = Adminprefs::WithTrailingSeparator(Printmanager::PrintManager()->ExportDir());
        QDir().mkpath(exportMap);
    }
    const QString isCode = InstellingCode();
    const QString sjCode = SchooljaarCode();
    const QString sortering = Optgenrpt::GetReportSortField(FCBSort->currentIndex(), QLatin1Char(','));
    for (const TRij& rij : rijen) {
        TReportPrintJob* job = drukker->AddJob(rij.Klas, rij.KlasGroep, rij.JID, rij.Model);
        job->SetDescription(S("Rapport-") + isCode + S("-") + rij.KlasCode + S("-") + rij.ModelCode + S("-") + sjCode +
                            S(".pdf"));
        job->SetSortField(sortering);
        job->SetMode(jobMode);
        // The group code is part of the file name, because two groups of one class would otherwise
        // share a file: class 1A with groups G1 and G2 and model R gives Rapport-1A-G1-R.pdf and
        // Rapport-1A-G2-R.pdf.
        if (jobMode == TJobMode::jmNaarKast || jobMode == TJobMode::jmExport)
            job->SetExportFile(exportMap + S("Rapport-") + rij.KlasCode + S("-") +
                               (FPerKlasgroep ? rij.GroepCode + S("-") : QString()) + rij.ModelCode + S(".pdf"));
    }

    // The question is asked before anything is prepared. Any answer but OK leaves the method, and
    // the cabinet keeps what it has.
    if (jobMode == TJobMode::jmNaarKast && BestaanRapporten(*drukker) &&
        Qumodlg::MessageDlg(S(Dmafdrukken::_MsgBestaatreeds), mtWarning, {mbOK, mbCancel}) != mrOk)
        return;

    FDrukker = drukker.get();
    FCanceled = false;
    // Runs after success, cancelling and errors alike, and shows the results that were gathered up
    // to then.
    const auto klaar = qScopeGuard([this] {
        FDrukker = nullptr;
        FLPrintProgress->clear();
        FPBPrint->setValue(0);
        FPPrintProgress->setVisible(false);
        ToonKolommen();
    });
    FPBPrint->setMaximum(drukker->Jobs().Count());
    FPBPrint->setValue(0);
    FPPrintProgress->setVisible(true);
    // The module calls PrepareHandler for its jobs, which moves the bar; label and bar are then
    // reset for the printing itself.
    drukker->PreparePrinting();
    FLPrintProgress->clear();
    FPBPrint->setValue(0);
    // The flag was cleared just before preparing, so it can only have been set during it.
    if (FCanceled)
        return;
    // A class whose data cannot be made (grades never collected) fails on
    // its own: its row says why and the others print.
    FMislukt.clear();
    for (int i = 0; i < drukker->Jobs().Count(); ++i) {
        TReportPrintJob* job = drukker->Jobs().Job(i);
        // Only jobs with a new-style model get their data fetched ahead here; the others are left
        // to the module.
        if (!job->AfdrukModel() || !job->AfdrukModel()->NewModel())
            continue;
        try {
            drukker->FetchJobData(job, nullptr);
        } catch (const Exception& e) {
            // The same key as ResultaatSleutel, since the job id is the J_ID of the row. With
            // another key the message would not show up in its row.
            FErrors.insert(FPerKlasgroep ? job->JOBID() : job->Klas(), e.Message());
            FMislukt.insert(job);
            // Fetched, as far as the module is concerned: it is skipped.
            job->SetDataFile(S("-"));
        }
    }
    // Calls PrintHandler for the jobs, which skips those in FMislukt.
    drukker->Printjobs(true);
    if (jobMode == TJobMode::jmExport && !FCanceled) {
        QStringList bestanden;
        // A job without data has made no file, so it is kept out of the list that is reported.
        for (int i = 0; i < drukker->Jobs().Count(); ++i)
            if (!FMislukt.contains(drukker->Jobs().Job(i)))
                bestanden << drukker->Jobs().Job(i)->ExportFile();
        Rapportafdrukhulp::MeldExportMap(exportMap, bestanden);
    }
}

// The number for the progress texts, counted from 1; a job that is not in the list gives 0.
int TAfdrukRapportenForm::JobNummer(TAfdrukDataModule* dm, TReportPrintJob* job) const
{
    for (int i = 0; i < dm->Jobs().Count(); ++i)
        if (dm->Jobs().Job(i) == job)
            return i + 1;
    return 0;
}

// Shows the progress and lets waiting events run. The flag is read after that, because those
// events can set it.
void TAfdrukRapportenForm::PrepareHandler(TAfdrukDataModule* dm, TReportPrintJob* job, bool& cancel)
{
    FLPrintProgress->setText((FPerKlasgroep ? S("Voorbereiden klas %1 van %2: %3") : S("Voorbereiden: Klas %1 van %2: %3"))
                                 .arg(JobNummer(dm, job))
                                 .arg(dm->Jobs().Count())
                                 .arg(job->Description()));
    FPBPrint->setValue(JobNummer(dm, job));
    QApplication::processEvents();
    cancel = FCanceled;
}

// Prints one job, or in a cabinet run one pupil of it. The early assignment makes sure that a
// skipped job also passes on a cancel.
void TAfdrukRapportenForm::PrintHandler(TAfdrukDataModule* dm, TReportPrintJob* job, bool& cancel)
{
    cancel = FCanceled;
    if (FMislukt.contains(job))
        return;
    // These two fields switch the form to printing: with FBusy set, DoPrint goes to the base
    // class, and FCurrentJob supplies the template, the data file and the parameters. The guard
    // resets both, whatever happens.
    FBusy = true;
    FCurrentJob = job;
    const auto klaar = qScopeGuard([this] {
        FLPrintProgress->clear();
        FCurrentJob = nullptr;
        FBusy = false;
    });
    FLPrintProgress->setText((FPerKlasgroep ? S("Afdrukken klas %1 van %2: %3") : S("Afdrukken: Klas %1 van %2: %3"))
                                 .arg(JobNummer(dm, job))
                                 .arg(dm->Jobs().Count())
                                 .arg(job->Description()));
    FPBPrint->setValue(JobNummer(dm, job));
    QApplication::processEvents();
    // The cabinet run prints one pupil per call: his rows only.
    FDataFile = BeperkDataFile(job->DataFile(), S("LL_ID"), Getallen(job->LLIDS()));
    try {
        Rapportafdrukhulp::VoerJobUit(*this, S(cRapport), *job, *FMgrJobNaarKast);
    } catch (const Exception& e) {
        // Shown in "Resultaat" of the job's row.
        FErrors.insert(FPerKlasgroep ? job->JOBID() : job->Klas(), e.Message());
    }
    // The limited copy is temporary and is deleted. If it is the job's own file, it has to stay,
    // because a next call for the same job needs it.
    if (FDataFile != job->DataFile() && !FDataFile.isEmpty())
        QFile::remove(FDataFile);
    FDataFile.clear();
    // Read again, as the user can have cancelled while the report was being made.
    cancel = FCanceled;
}

// A job brings its own template through its print model. Without a job, or for a model without a
// form, the registered report applies.
QString TAfdrukRapportenForm::GetReportFileName(const QString& reportName)
{
    if (FCurrentJob && FCurrentJob->AfdrukModel() && FCurrentJob->AfdrukModel()->Formulier())
        return FCurrentJob->AfdrukModel()->Formulier()->FileName();
    return TQumoDBForm::GetReportFileName(reportName);
}

// With FBusy set the call belongs to the job being printed and must reach the base class; starting
// a run from here would be refused by Start anyway.
void TAfdrukRapportenForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                                   const QString& fileName)
{
    if (FBusy) {
        TQumoDBForm::DoPrint(reportName, mode, format, fileName);
        return;
    }
    // The program's Print and Preview buttons print the report cards of the
    // second page; the screen itself is not printed.
    if (FPages->currentWidget() == FTSAfdrukken && (mode == TPrintMode::pmPrint || mode == TPrintMode::pmPreview))
        Start(mode == TPrintMode::pmPrint ? 0 : 1);
}

// Adds the job's values as name=value texts, followed by those of the base class. Outside a job
// only the base class contributes.
void TAfdrukRapportenForm::DoOnGetPrintParams(QStringList& params)
{
    if (TReportPrintJob* job = FCurrentJob) {
        TAfwezigheden afwezig;
        afwezig.Afdrukken = FCBPrintAfwezigheden->isChecked();
        afwezig.Van = FDEPrintAfwezigVan->Date();
        afwezig.Tot = FDEPrintAfwezigTot->Date();
        params << QStringLiteral("KL_ID=%1").arg(job->Klas());
        if (FPerKlasgroep) {
            params << QStringLiteral("KG_ID=%1").arg(job->KlasGroep());
            params << S("werkdatum=") + KorteDatum(FDEKlasdatum->Date());
            params << QStringLiteral("MR_ID=%1").arg(job->ModelID());
            // A cabinet run handles single pupils and so needs the pupil filter; in other modes
            // the whole group is printed, for group 5 with "AND (KG_ID=5)".
            params << S("RapportFilter=") + (job->Mode() == TJobMode::jmNaarKast
                                                 ? LeerlingFilter(*job)
                                                 : QStringLiteral("AND (KG_ID=%1)").arg(job->KlasGroep()));
            params << S("RapportOrderBy=") + job->SortField();
        } else {
            params << S("werkdatum=") + KorteDatum(FDEKlasdatum->Date());
            params << S("RapportFilter=") + LeerlingFilter(*job);
            params << S("RapportOrderBy=") + job->SortField();
            params << QStringLiteral("MR_ID=%1").arg(job->ModelID());
        }
        params << OpmerkingParams(*job) << AfwezigheidParams(afwezig);
    }
    TQumoDBForm::DoOnGetPrintParams(params);
}

// The print settings get their own section, named after the form's section with ".Print" behind
// it. The dates are written only when the absence overview is on, so switching it off does not
// overwrite the stored ones.
void TAfdrukRapportenForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    const QString print = section + S(".") + S(cSectie);
    ini.WriteInteger(print, S("Action"), FCBAction->currentIndex());
    ini.WriteBool(print, S("Afwezigheden"), FCBPrintAfwezigheden->isChecked());
    if (FDEPrintAfwezigVan->isEnabled()) {
        ini.WriteDate(print, S("AfwezigFrom"), Sysutils::QDateToDateTime(FDEPrintAfwezigVan->Date()));
        ini.WriteDate(print, S("AfwezigTill"), Sysutils::QDateToDateTime(FDEPrintAfwezigTot->Date()));
    }
}

// Missing entries fall back on what the controls show now. MoveOldSettings must come before the
// first read, since it brings the old entries to the new section.
void TAfdrukRapportenForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    const QString print = section + S(".") + S(cSectie);
    MoveOldSettings(ini, S(cSectie), print,
                    {S("Action"), S("Afwezigheden"), S("AfwezigFrom"), S("AfwezigTill")});
    int actie = ini.ReadInteger(print, S("Action"), FCBAction->currentIndex());
    // Filing in the cabinet is chosen anew each time.
    if (actie == int(TJobMode::jmNaarKast) || actie < -1 || actie > 3)
        actie = -1;
    FCBAction->setCurrentIndex(actie);
    // Setting the tick also enables or disables the two dates, through the handler connected in
    // BuildLayout.
    FCBPrintAfwezigheden->setChecked(ini.ReadBool(print, S("Afwezigheden"), FCBPrintAfwezigheden->isChecked()));
    FDEPrintAfwezigVan->SetDate(Sysutils::DateTimeToQDate(
        ini.ReadDate(print, S("AfwezigFrom"), Sysutils::QDateToDateTime(FDEPrintAfwezigVan->Date()))));
    FDEPrintAfwezigTot->SetDate(Sysutils::DateTimeToQDate(
        ini.ReadDate(print, S("AfwezigTill"), Sysutils::QDateToDateTime(FDEPrintAfwezigTot->Date()))));
    // Called explicitly, because the combo box sends no signal when the restored index equals the
    // current one.
    ActieChanged();
}

// Closing is always allowed. The flag makes a running loop stop at its next test, and the job's
// rows are removed so that they do not stay behind; collecting and printing clear the flag again
// when they start.
bool TAfdrukRapportenForm::CanClose()
{
    FCanceled = true;
    if (FJobID >= 0)
        RunUserAction([this] {
            CleanJob(cJobPuntenVerzamelen, FJobID);
            CleanJob(cJobRapportKlassen, FJobID);
        });
    return true;
}

// ------------------------------------------------------------------ per class group

TAfdrukRapportenPerKlasgroepForm::TAfdrukRapportenPerKlasgroepForm(QWidget* parent)
    : TAfdrukRapportenForm(parent, true)
{
}

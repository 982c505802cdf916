/*
 * Puts chosen pupils into a class group in two stages: the picks are first gathered as rows of a
 * temporary job table, then a server job carries them out in one go. The base form owns the lists,
 * the two tab pages and the life of the job; the placement form supplies the target, the row
 * contents and the test for errors through virtual methods. FJobID ties the stages together: -1
 * means that no job is held, and the number is drawn when the first pupil is collected. FExecuted
 * marks a job that has run, after which returning to "Details" discards it and starts afresh.
 */
#include "Frmleerlinginklas.h"

#include "Jobrijen.h"
#include "Gekozenrijen.h"
#include "Adminprefs.h"
#include "Fraselectklasgroep.h"
#include "Pickerbasis.h"
#include "db/Qumoclientdataset.h"
#include "types/Admtypes.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr auto cJobProvider = "DSPTempInKlas";

} // namespace

// --- the shared part -----------------------------------------------------------------------

TKlasplaatsingBasisForm::TKlasplaatsingBasisForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetSaveOnPrint(true);
    SetDefaultBrowserForm(S("TLLHulpBrowseISForm"));

    CDSSelectIS = CreateClientDataSet(S("DSPSelectIS"));
    CDSSelectIS->SetReadOnly(true);

    CDSSelectLeerlingInJaar = CreateClientDataSet(S("DSPSelectLeerlingInJaar"));
    CDSSelectLeerlingInJaar->SetReadOnly(true);
    CDSSelectLeerlingInJaar->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"KL_CODE", "Klas"},
                                  {"KG_CODE", "Groep"},
                                  {"LB_KLASNUMMER", "Nr."},
                                  {"LL_GESLACHT", "Geslacht"},
                                  {"VK_CODE", "Vakkenpakket"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknr."},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                  {"LB_LEVENSBESCHOUWING", "Levensbeschouwing"},
                                  {"VK_CODE1", "Laatste vakkenpakket"},
                                  {"AG_CODE", "Laatste adm. groep"}});
        // Hiding affects the display alone. IU_ID still identifies the selected rows in
        // Verzamelen, and VulRij and NieuwVakkenpakket read the other keys and KG_CODE by name.
        dataSet.HideFields({"LL_ID", "IS_ID", "LB_ID", "IU_ID", "KG_ID", "LB_VAKKENPAKKET_FK", "KG_CODE"});
    };
    FDSSelectLeerlingInJaar = CreateDataSource(CDSSelectLeerlingInJaar);
    FDSSelectLeerlingInJaar->OnStateChange = [this](TDataSource&) { UpdateActions(); };

    CDSTempInKlas = CreateClientDataSet(S(cJobProvider));
    CDSTempInKlas->SetIDField(S("J_ID"));
    CDSTempInKlas->AddCalcField(S("BehoudenVK"), TFieldType::ftString, 4);
    // J_BOOLEAN1 holds the opposite of what the column says: "+" means the old package is not
    // kept. A ticked box is stored by VulRij as "-" and shows "Ja"; an unticked one is stored as
    // "+" and shows "Neen". A value other than "+", including an empty one, also shows "Ja".
    CDSTempInKlas->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("BehoudenVK"))
            ->SetValue(dataSet.FieldByName(S("J_BOOLEAN1"))->AsString() == QLatin1String("+") ? S("Neen") : S("Ja"));
    };
    CDSTempInKlas->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_TEXT1", "Naam"},
                                  {"J_TEXT2", "Voornaam"},
                                  {"J_TEXT3", "Huidige Klas"},
                                  {"J_TEXT4", "Nieuwe Klas"},
                                  {"J_DATE1", "Vanaf"},
                                  {"J_DATE2", "Tot"},
                                  {"J_LONGTEXT4", "Opmerking"},
                                  {"BehoudenVK", "Behouden vakkenpakket"}});
        // The list names the columns to show, so a field that is added to the job table stays
        // hidden until its name is put here as well as in the labels.
        for (int i = 0; i < dataSet.FieldCount(); ++i) {
            TField* field = dataSet.Fields(i);
            const QString name = field->FieldName();
            field->SetVisible(QStringList{"J_TEXT1", "J_TEXT2", "J_TEXT3", "J_TEXT4", "J_DATE1", "J_DATE2", "J_LONGTEXT4",
                                          "BehoudenVK"}
                                  .contains(name));
        }
        for (const char* datum : {"J_DATE1", "J_DATE2"})
            dataSet.FieldByName(S(datum))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    // Deleting the last row goes back to "Details" (the package screen lets
    // the user delete rows; the placement screen offers no delete).
    CDSTempInKlas->AfterDelete = [this](TDataSet& dataSet) {
        // This handler is installed before the pages are created further down, hence the test on
        // FPages. FJobID is left alone, so pupils collected after the last row is deleted go into
        // the same job.
        if (dataSet.IsEmpty() && FPages) {
            FPages->setCurrentWidget(FTSDetails);
            FPages->setTabVisible(FPages->indexOf(FTSExtra), false);
        }
        UpdateActions();
    };
    FDSTempInKlas = CreateDataSource(CDSTempInKlas);
    FDSTempInKlas->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(FDSTempInKlas);

    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), this);
    FLEInstelling->SetLookupDataSet(CDSSelectIS, S("IS_ID"), S("IS_CODE"));
    FLEInstelling->SetSearchTitle(S("Selecteer een instelling"));
    // The ID is stored first because InstellingGekozen and VulParams read FInstellingID rather
    // than the lookup. UpdateActions comes last, since the buttons depend on which datasets could
    // be reopened.
    FLEInstelling->OnChange = [this] {
        RunUserAction([this] {
            FInstellingID = FLEInstelling->GetLookupID();
            TCursorGuard wacht;
            InstellingGekozen();
            UpdateActions();
        });
    };
    FDEDatum = Basescreens::DateBox(this, S("DEDATUM"));
    connect(FDEDatum, &QLineEdit::textChanged, this, [this] {
        RunUserAction([this] {
            TCursorGuard wacht;
            DatumGewijzigd();
            UpdateActions();
        });
    });
    FCBVerwijderen =
        Named<QCheckBox>(S("CBVerwijderen"), S("Bestaande l&oopbanen na deze datum  verwijderen."), this);

    FGRBeschikbaar = Named<TQumoDBgrid>(S("GRBeschikbaar"), this);
    FGRBeschikbaar->SetDataSource(FDSSelectLeerlingInJaar);
    FGRBeschikbaar->SetReadOnly(true);
    FGRBeschikbaar->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FGRBeschikbaar->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A Qt view gets a new selection model when its model is replaced, so this connection has to
    // be made after the grid is set up and would be lost if the model were swapped later.
    connect(FGRBeschikbaar->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { UpdateActions(); });

    FGRJob = Named<TQumoDBgrid>(S("GRJob"), this);
    FGRJob->SetDataSource(FDSTempInKlas);
    FGRJob->SetReadOnly(true);

    FAServerJob = Basescreens::NewAction(this, S("Ver&werken"), S("AServerJob"), [this] { Verwerken(); });
    FAServerJob->setIcon(Basescreens::AdminIcon(abmCheck));
    FAVerwijderUitKlas = Named<QAction>(S("AVerwijderUitKlas"), S("Verwijder Uit Klas"), this);

    FPages = Named<QTabWidget>(S("PCMain"), this);
    FTSDetails = Named<QWidget>(S("TSDetails"), FPages);
    FTSExtra = Named<QWidget>(S("TSExtra"), FPages);
    FPages->addTab(FTSDetails, S("Details"));
    FPages->addTab(FTSExtra, S("Extra"));
    // "Extra" is the second page, index 1. It stays hidden until Verzamelen has put at least one
    // row in the job table.
    FPages->setTabVisible(1, false);
    // Three cases are passed over: a switch made by the code itself (FWissel), a switch to another
    // page than "Details", and a job that has not run yet. The last one lets the user go back and
    // forth to add more pupils without losing the rows gathered so far.
    connect(FPages, &QTabWidget::currentChanged, this, [this](int index) {
        if (FWissel || FPages->widget(index) != FTSDetails || !FExecuted)
            return;
        // Back to "Details" after the job ran: start again.
        RunUserAction([this] {
            // The job is dropped before the lists are read again, so that the form is back in its
            // starting state when the reloaded pupils appear.
            CleanHeldJob(true);
            DetailsVernieuwen();
        });
    });
    auto* extra = new QVBoxLayout(FTSExtra);
    extra->addWidget(FGRJob, 1);
    auto* knoppen = new QHBoxLayout();
    knoppen->addStretch(1);
    knoppen->addWidget(Basescreens::ActionButton(this, FAServerJob, S("BServerJob")));
    extra->addLayout(knoppen);

    auto* keuze = new QFormLayout();
    auto* instellingLabel = new QLabel(S("&Instelling"), this);
    instellingLabel->setBuddy(FLEInstelling);
    keuze->addRow(instellingLabel, FLEInstelling);
    auto* datumLabel = new QLabel(S("Vanaf &datum"), this);
    datumLabel->setBuddy(FDEDatum);
    keuze->addRow(datumLabel, FDEDatum);
    FDetailsBoven = new QWidget(this);
    auto* boven = new QVBoxLayout(FDetailsBoven);
    boven->setContentsMargins(0, 0, 0, 0);
    boven->addLayout(keuze);
    boven->addWidget(FCBVerwijderen);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPages, 1);
    resize(980, 640);
}

TKlasplaatsingBasisForm::~TKlasplaatsingBasisForm() = default;

QDate TKlasplaatsingBasisForm::Datum() const
{
    return FDEDatum->Date();
}

// In Qt's date format "MM" is the month and "mm" the minutes, unlike the display format
// "dd/mm/yyyy" given to the job columns. An invalid date gives an empty text.
QString TKlasplaatsingBasisForm::DatumTekst() const
{
    return Datum().toString(S("dd/MM/yyyy"));
}

// A parameter that the dataset does not have is skipped without an error, so a misspelt name here
// goes unnoticed.
void TKlasplaatsingBasisForm::SetParam(TQumoClientDataSet* dataSet, const QString& name, const QVariant& value)
{
    if (TParam* p = dataSet->FindParam(name))
        p->SetValue(value);
}

// Closes the dataset, fills its parameters by name and reopens it if none of them is left null. A
// dataset that stays closed thus means that a choice is still lacking: with no valid date STARTDAT
// becomes null and the list stays empty. Callers therefore have to test Active() before they read
// from it.
void TKlasplaatsingBasisForm::VulParams(TQumoClientDataSet* dataSet)
{
    dataSet->Close();
    const QDate datum = Datum();
    TParams& params = dataSet->Params();
    for (int i = 0; i < params.Count(); ++i) {
        TParam* p = params.Items(i);
        const QString naam = p->Name().toUpper();
        if (naam == QLatin1String("IS_ID")) {
            // A negative ID stands for no institution. Clearing the parameter makes it null, which
            // keeps the dataset closed.
            if (FInstellingID >= 0)
                p->SetValue(FInstellingID);
            else
                p->Clear();
        } else if (naam == QLatin1String("STARTDAT") || naam == QLatin1String("WERKDATUM")
                   || naam == QLatin1String("STARTDAT2")) {
            p->SetValue(datum.isValid() ? QVariant(datum) : QVariant());
        } else {
            // Names unknown here are left to the derived form. A parameter that it does not set
            // either keeps its earlier value, and blocks the opening if that is null.
            VulEigenParam(p, naam);
        }
    }
    for (int i = 0; i < params.Count(); ++i)
        if (params.Items(i)->IsNull())
            return;
    dataSet->Open();
}

void TKlasplaatsingBasisForm::UpdateActions()
{
    // FAVerzamelen is created by the derived constructor, while signals connected in the base
    // constructor can lead here earlier.
    if (!FAServerJob || !FAVerzamelen)
        return;
    const bool details = FPages->currentWidget() == FTSDetails;
    const bool beschikbaar = CDSSelectLeerlingInJaar->Active() && !CDSSelectLeerlingInJaar->IsEmpty();
    // Collecting needs the "Details" page, a chosen target, an open list with pupils and at least
    // one selected row.
    FAVerzamelen->setEnabled(details && DoelGekozen() && beschikbaar && !Gekozenrijen::Rijen(FGRBeschikbaar).isEmpty());
    // FExecuted keeps the same job from being run twice. The action comes back once a new job has
    // been started and filled.
    FAServerJob->setEnabled(CDSTempInKlas->Active() && !CDSTempInKlas->IsEmpty() && !FExecuted);
}

void TKlasplaatsingBasisForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
    else
        FLEInstelling->SetLookupDataSet(nullptr, S("IS_ID"), S("IS_CODE"));
    UpdateActions();
}

// The parameter takes effect on opening, so the table is closed first. FJobID must already hold
// the number of the job.
void TKlasplaatsingBasisForm::OpenJobTable()
{
    CDSTempInKlas->Close();
    SetParam(CDSTempInKlas, S("J_JOBID"), FJobID);
    CDSTempInKlas->Open();
}

// Adds the selected pupils to the job, with one row per enrolment (IU_ID, kept in J_INTEGER6). A
// pupil who is already in the job is skipped when the target is the same; for another target the
// user is asked first. Example: a pupil queued for group 12 and collected again for group 12 is
// left as is; collected for group 15, the question appears, and "Yes" rewrites the same row to 15.
void TKlasplaatsingBasisForm::Verzamelen()
{
    TCursorGuard wacht;
    // The IDs are copied before the loop because Locate moves the cursor of the very dataset that
    // the grid shows.
    const QList<qint64> leerlingen = Gekozenrijen::IDs(FGRBeschikbaar, *CDSSelectLeerlingInJaar, S("IU_ID"));
    VoorVerzamelen();
    // NaVerzamelen has to follow VoorVerzamelen on failure too, so it is called here before the
    // exception is passed on. Rows posted before the failure stay in the job.
    try {
        for (qint64 inschrijving : leerlingen) {
            // Besides checking that the pupil is still in the list, this puts the cursor on that
            // pupil. VulRij and VervangVraag read their pupil data from the current row.
            if (!CDSSelectLeerlingInJaar->Locate(S("IU_ID"), inschrijving))
                continue;
            // The number is drawn inside the loop, so no job is started when nothing is selected
            // or none of the pupils is found. Later collecting finds FJobID set and adds to the
            // table that is already open.
            if (FJobID == -1) {
                FJobID = GetJobID();
                FExecuted = false;
                CleanJob(JobLeerlingInKlas, FJobID, QVariant());
                OpenJobTable();
            }
            // When the enrolment is found, the cursor of the job table rests on its row.
            // ZelfdeDoel, VervangVraag and Edit below rely on that position.
            if (!CDSTempInKlas->Locate(S("J_INTEGER6"), inschrijving)) {
                CDSTempInKlas->Append();
                VulRij();
                CDSTempInKlas->Post();
                continue;
            }
            if (ZelfdeDoel())
                continue;
            if (Qumodlg::MessageDlg(VervangVraag(), mtWarning, {mbYes, mbNo}, 0) == mrYes) {
                CDSTempInKlas->Edit();
                VulRij();
                CDSTempInKlas->Post();
            }
        }
    } catch (...) {
        NaVerzamelen();
        throw;
    }
    // The page becomes available but is not opened, so the user can go on collecting from
    // "Details".
    if (CDSTempInKlas->Active() && !CDSTempInKlas->IsEmpty())
        FPages->setTabVisible(FPages->indexOf(FTSExtra), true);
    NaVerzamelen();
    UpdateActions();
}

// Shows the job rows and hands the run to Jobrijen with four pieces: the call that executes the
// job, the step that marks it as executed, the heading for errors, and the test that tells an
// error from a harmless remark. Without a held job it does nothing.
void TKlasplaatsingBasisForm::Verwerken()
{
    if (FJobID == -1)
        return;
    TCursorGuard wacht;
    FWissel = true;
    FPages->setCurrentWidget(FTSExtra);
    FWissel = false;
    Jobrijen::VoerUitEnMeld(
        *FDSTempInKlas, *CDSTempInKlas, [this] { ExecuteJob(JobLeerlingInKlas, FJobID, JobGegevens()); },
        [this] {
            FExecuted = true;
            UpdateActions();
        },
        S("Er zijn fouten opgetreden bij het leerlingen in klas plaatsen"),
        [this](const QString& opmerking) { return IsFout(opmerking); });
}

// Discards the held job and returns to the state without one; a second call does nothing. With
// tabs true the form also goes back to "Details" and hides "Extra"; on closing the form that is
// not needed.
void TKlasplaatsingBasisForm::CleanHeldJob(bool tabs)
{
    if (FJobID == -1)
        return;
    // The number is kept aside and FJobID reset first, so the form no longer holds this job even
    // if CleanJob throws at the end.
    const int job = FJobID;
    FJobID = -1;
    CDSTempInKlas->Close();
    FExecuted = false;
    if (tabs) {
        // FWissel keeps the currentChanged handler from taking this switch for the user's own
        // return to "Details".
        FWissel = true;
        FPages->setCurrentWidget(FTSDetails);
        FPages->setTabVisible(FPages->indexOf(FTSExtra), false);
        FWissel = false;
    }
    CleanJob(JobLeerlingInKlas, job, QVariant());
    UpdateActions();
}

void TKlasplaatsingBasisForm::DetailsVernieuwen()
{
    VulParams(CDSSelectLeerlingInJaar);
}

// Hands the report the job whose rows it has to print, for instance "JobID=42". Without a held job
// the text is "JobID=-1".
void TKlasplaatsingBasisForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("JobID=%1").arg(FJobID);
    TQumoDBForm::DoOnGetPrintParams(params);
}

// The job is cleaned up after the base class has agreed to close. If it refuses, the form stays
// open with its collected rows intact.
bool TKlasplaatsingBasisForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    RunUserAction([this] { CleanHeldJob(false); });
    return true;
}

// --- placement in a class group ------------------------------------------------------------

TPlaatsLeerlingInKlasForm::TPlaatsLeerlingInKlasForm(QWidget* parent) : TKlasplaatsingBasisForm(parent)
{
    SetCaption(S("LL Hulpschermen Leerlingen in klas plaatsen"));
    SetTabCaption(S("Leerlingen in klas plaatsen"));
    SetHelpContext(600060);
    AddReportDef(S("Verslag leerlingen in klas plaatsen"), S("LLInklas.arf"), true);
    CDSSelectIS->SetIndexFieldNames(S("IS_CODE"));
    CDSSelectLeerlingInJaar->SetIndexFieldNames(S("LL_NAAM"));

    FSelectKlasGroep = new TSelectKLasGroepFrame(this);
    FSelectKlasGroep->setObjectName(S("FSelectKlasGroep"));
    FSelectKlasGroep->CDSSelectKlasGroep->SetIndexFieldNames(S("KL_CODE;KG_CODE"));
    FSelectKlasGroep->ApplySettings();
    // A set field means that a single value changed, which does not alter the target. With a null
    // field the current class group may be another one, so the pupils of that group are read
    // again.
    FSelectKlasGroep->DSSelectKlasGroep->OnDataChange = [this](TDataSource&, TField* field) {
        if (field != nullptr)
            return;
        RunUserAction([this] {
            VulParams(CDSLeerlingVanKlasgroepOpDatum);
            UpdateActions();
        });
    };

    CDSLeerlingVanKlasgroepOpDatum = CreateClientDataSet(S("DSPLeerlingVanKlasgroepOpDatum"));
    CDSLeerlingVanKlasgroepOpDatum->SetReadOnly(true);
    CDSLeerlingVanKlasgroepOpDatum->SetIndexFieldNames(S("LB_KLASNUMMER;LL_NAAM;LL_VOORNAAM"));
    CDSLeerlingVanKlasgroepOpDatum->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LB_KLASNUMMER", "Nr."}, {"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"}});
        dataSet.HideFields({"LL_ID", "LB_ID"});
    };
    FDSLeerlingVanKlasgroepOpDatum = CreateDataSource(CDSLeerlingVanKlasgroepOpDatum);
    CDSVakkenpakket = CreateClientDataSet(S("DSPNieuwVakkenpakket"));
    CDSVakkenpakket->SetReadOnly(true);

    FCBBehoudenVK = Named<QCheckBox>(S("CBBehoudenVK"), S("Behoude&n vorige vakkenpakket"), this);

    // The action has to be stored in the base class member: the shared UpdateActions does nothing
    // until it exists.
    FAVerzamelen = Basescreens::NewAction(this, S("&Plaats In Klas"), S("APlaatsInKlas"), [this] { Verzamelen(); });
    FAVerzamelen->setIcon(Basescreens::AdminIcon(ABMRIGHTARROW));

    auto* inKlas = new QGroupBox(S("Leerlingen in Klas"), this);
    auto* inKlasGrid = Named<TQumoDBgrid>(S("GRLeerlingenInKlas"), inKlas);
    inKlasGrid->SetDataSource(FDSLeerlingVanKlasgroepOpDatum);
    inKlasGrid->SetReadOnly(true);
    (new QVBoxLayout(inKlas))->addWidget(inKlasGrid);
    auto* beschikbaar = new QGroupBox(S("Beschikbare leerlingen"), this);
    (new QVBoxLayout(beschikbaar))->addWidget(FGRBeschikbaar);

    auto* rechts = new QWidget(this);
    auto* rechtsLayout = new QVBoxLayout(rechts);
    rechtsLayout->setContentsMargins(0, 0, 0, 0);
    rechtsLayout->addWidget(FSelectKlasGroep, 1);
    rechtsLayout->addWidget(inKlas, 1);
    auto* midden = new QVBoxLayout();
    midden->addStretch(1);
    midden->addWidget(Basescreens::ActionButton(this, FAVerzamelen, S("BPlaatsInKlas")));
    auto* verwijder = Basescreens::ActionButton(this, FAVerwijderUitKlas, S("BVerwijderUitKlas"));
    verwijder->setVisible(false);
    midden->addWidget(verwijder);
    midden->addStretch(1);

    // The base form lays out "Extra" but leaves "Details" empty. Its date and institution panel
    // and its pupil grid are created there and get their place here.
    auto* details = new QVBoxLayout(FTSDetails);
    details->addWidget(FDetailsBoven);
    details->addWidget(FCBBehoudenVK);
    auto* lijsten = new QHBoxLayout();
    lijsten->addWidget(beschikbaar, 1);
    lijsten->addLayout(midden);
    lijsten->addWidget(rechts, 1);
    details->addLayout(lijsten, 1);
    // From here on the shared enabling rules work, as both actions now exist.
    UpdateActions();
}

TPlaatsLeerlingInKlasForm::~TPlaatsLeerlingInKlasForm() = default;

// Supplies the parameters that VulParams does not know itself. KG_ID follows the current row of
// the class group list; when that list is closed or empty it is cleared, so a dataset that depends
// on it stays closed. Other names are left untouched.
void TPlaatsLeerlingInKlasForm::VulEigenParam(TParam* p, const QString& naam)
{
    const QDate datum = Datum();
    TQumoClientDataSet* klasgroepen = FSelectKlasGroep->CDSSelectKlasGroep;
    if (naam == QLatin1String("SJ_CODE")) {
        p->SetValue(datum.isValid() ? QVariant(QString::number(datum.year())) : QVariant());
    } else if (naam == QLatin1String("KG_ID")) {
        if (klasgroepen->Active() && !klasgroepen->IsEmpty())
            p->SetValue(klasgroepen->FieldByName(S("KG_ID"))->Value());
        else
            p->Clear();
    }
}

// Looks up the main structure of the chosen institution, which NieuwVakkenpakket needs later, and
// reloads the lists. The text is cleared first, so it is empty when there is no institution or its
// row is not found.
void TPlaatsLeerlingInKlasForm::InstellingGekozen()
{
    FHoofdstructuur.clear();
    if (FInstellingID >= 0) {
        if (!CDSSelectIS->Active())
            CDSSelectIS->Open();
        for (CDSSelectIS->First(); !CDSSelectIS->Eof(); CDSSelectIS->Next())
            if (CDSSelectIS->FieldByName(S("IS_ID"))->AsLargeInt() == FInstellingID) {
                FHoofdstructuur = CDSSelectIS->FieldByName(S("SC_HOOFDSTRUCTUUR"))->AsString();
                break;
            }
    }
    DatumGewijzigd();
}

void TPlaatsLeerlingInKlasForm::DatumGewijzigd()
{
    // This dataset belongs to the frame instead of being created by this form, so it is given the
    // form's connection before it is opened.
    TQumoClientDataSet* klasgroepen = FSelectKlasGroep->CDSSelectKlasGroep;
    klasgroepen->SetConnection(GetConnection());
    // The class groups must come first: the pupils of a class take their KG_ID from the current
    // row of this list. In another order they would be read for the group that was current before
    // the change.
    VulParams(klasgroepen);
    VulParams(CDSSelectLeerlingInJaar);
    VulParams(CDSLeerlingVanKlasgroepOpDatum);
    VulParams(CDSVakkenpakket);
}

// After a run the two pupil lists are read again. The class groups are not, so the chosen target
// stays selected.
void TPlaatsLeerlingInKlasForm::DetailsVernieuwen()
{
    VulParams(CDSSelectLeerlingInJaar);
    VulParams(CDSLeerlingVanKlasgroepOpDatum);
}

bool TPlaatsLeerlingInKlasForm::DoelGekozen() const
{
    TQumoClientDataSet* klasgroepen = FSelectKlasGroep->CDSSelectKlasGroep;
    return klasgroepen->Active() && !klasgroepen->IsEmpty();
}

// With the class groups preference on, class "3A" and group "1" give "3A 1"; with it off the
// result is "3A".
QString TPlaatsLeerlingInKlasForm::KlasTekst(const QString& klas, const QString& groep) const
{
    return Adminprefs::ToonKlasGroepen() ? klas + S(" ") + groep : klas;
}

// Compares the current job row with the current class group, so the job row must have been located
// first. The group alone counts: a different date or package choice does not make it another
// target.
bool TPlaatsLeerlingInKlasForm::ZelfdeDoel() const
{
    return CDSTempInKlas->FieldByName(S("J_INTEGER4"))->AsLargeInt()
           == FSelectKlasGroep->CDSSelectKlasGroep->FieldByName(S("KG_ID"))->AsLargeInt();
}

QString TPlaatsLeerlingInKlasForm::VervangVraag() const
{
    TQumoClientDataSet* kg = FSelectKlasGroep->CDSSelectKlasGroep;
    TQumoClientDataSet* ll = CDSSelectLeerlingInJaar;
    QString nieuw = kg->FieldByName(S("KL_OMSCHRIJVING"))->AsString();
    if (Adminprefs::ToonKlasGroepen())
        nieuw += S(" ") + kg->FieldByName(S("KG_OMSCHRIJVING"))->AsString();
    // Passing all texts in one call fills the markers in a single pass, so a name that happens to
    // contain "%1" is not replaced in turn.
    return S("Leerling %1 %2 wordt op %3 reeds in klas %4 geplaatst.\r\nWenst u dit te veranderen naar plaatsen in klas %5 ?")
        .arg(ll->FieldByName(S("LL_VOORNAAM"))->AsString(), ll->FieldByName(S("LL_NAAM"))->AsString(), DatumTekst(),
             CDSTempInKlas->FieldByName(S("J_TEXT4"))->AsString(), nieuw);
}

// Finds the package that carries on the pupil's last one: first by the same package code, then by
// the administrative group, and 0 when neither matches. Example: if the last code is missing from
// the list but the group "G2" occurs, the VK_ID of the row found for "G2" is returned. The second
// search also runs when the pupil has no last code at all.
int TPlaatsLeerlingInKlasForm::OverdrachtVakkenpakket()
{
    VulParams(CDSVakkenpakket);
    if (!CDSVakkenpakket->Active())
        return 0;
    const QString code = CDSSelectLeerlingInJaar->FieldByName(S("VK_CODE1"))->AsString();
    const QString groep = CDSSelectLeerlingInJaar->FieldByName(S("AG_CODE"))->AsString();
    int gevonden = 0;
    if (!code.isEmpty() && CDSVakkenpakket->Locate(S("VK_CODE"), code))
        gevonden = CDSVakkenpakket->FieldByName(S("VK_ID"))->AsInteger();
    else if (!groep.isEmpty() && CDSVakkenpakket->Locate(S("AG_CODE"), groep))
        gevonden = CDSVakkenpakket->FieldByName(S("VK_ID"))->AsInteger();
    CDSVakkenpakket->Close();
    return gevonden;
}

// Chooses the package for the new placement. Unticked, it is the package of the class group.
// Ticked, the pupil's current package wins, and if there is none (0) a transfer is tried under the
// condition below. Example: current 0, special primary education, 1 September and a transfer that
// finds 57 give 57; on 2 September the result is 0.
int TPlaatsLeerlingInKlasForm::NieuwVakkenpakket()
{
    TQumoClientDataSet* kg = FSelectKlasGroep->CDSSelectKlasGroep;
    if (!FCBBehoudenVK->isChecked())
        return kg->FieldByName(S("KG_VAKKENPAKKET_FK"))->AsInteger();
    const int huidig = CDSSelectLeerlingInJaar->FieldByName(S("LB_VAKKENPAKKET_FK"))->AsInteger();
    if (huidig != 0)
        return huidig;
    const QDate datum = Datum();
    if (datum.month() == 9 && datum.day() == 1 && Admtypes::HSIsBuitengewoonLager(FHoofdstructuur)) {
        const int overgedragen = OverdrachtVakkenpakket();
        if (overgedragen != 0)
            return overgedragen;
    }
    return huidig;
}

// Writes the current pupil, target and options into the current job row. The caller must have put
// the table in append or edit mode and posts afterwards. The same code fills a new row and
// overwrites a replaced one, so both cursors, on the pupil and on the class group, must be right
// before the call.
void TPlaatsLeerlingInKlasForm::VulRij()
{
    TQumoClientDataSet* kg = FSelectKlasGroep->CDSSelectKlasGroep;
    TQumoClientDataSet* ll = CDSSelectLeerlingInJaar;
    TQumoClientDataSet* rij = CDSTempInKlas;
    const auto zet = [rij](const char* veld, const QVariant& waarde) { rij->FieldByName(S(veld))->SetValue(waarde); };
    zet("J_JOBID", FJobID);
    zet("J_JOBTYPE", JobLeerlingInKlas);
    zet("J_TYPERECORD", 0);
    zet("J_INTEGER1", ll->FieldByName(S("LL_ID"))->Value());
    // A pupil without an LB_ID has nothing to refer to, so the field is not written.
    if (!ll->FieldByName(S("LB_ID"))->IsNull())
        zet("J_INTEGER2", ll->FieldByName(S("LB_ID"))->Value());
    zet("J_INTEGER3", FInstellingID);
    zet("J_INTEGER4", kg->FieldByName(S("KG_ID"))->Value());
    zet("J_INTEGER5", FCBVerwijderen->isChecked() ? 1 : 0);
    // This is the key by which Verzamelen recognises a pupil who is already in the job.
    zet("J_INTEGER6", ll->FieldByName(S("IU_ID"))->Value());
    zet("J_INTEGER7", NieuwVakkenpakket());
    zet("J_INTEGER10", kg->FieldByName(S("VK_ADMGROEP_FK"))->Value());
    // Stored inverted: "-" when the old package is kept. The BehoudenVK column turns it back into
    // "Ja" or "Neen".
    zet("J_BOOLEAN1", FCBBehoudenVK->isChecked() ? S("-") : S("+"));
    zet("J_TEXT1", ll->FieldByName(S("LL_NAAM"))->Value());
    zet("J_TEXT2", ll->FieldByName(S("LL_VOORNAAM"))->Value());
    zet("J_TEXT3", KlasTekst(ll->FieldByName(S("KL_CODE"))->AsString(), ll->FieldByName(S("KG_CODE"))->AsString()));
    // The text is fixed at the moment of collecting. VervangVraag shows it later as the earlier
    // target, when the class group list may already stand on another row.
    zet("J_TEXT4", KlasTekst(kg->FieldByName(S("KL_CODE"))->AsString(), kg->FieldByName(S("KG_CODE"))->AsString()));
    zet("J_DATE1", Datum());
}

QVariant TPlaatsLeerlingInKlasForm::JobGegevens() const
{
    return CreateJobData({2});
}

// A filled remark counts as an error, except for one notice that merely informs. Case is ignored
// but the whole text must match: "Was an/gan leerling" passes, while the same words with something
// added count as an error.
bool TPlaatsLeerlingInKlasForm::IsFout(const QString& opmerking) const
{
    return !opmerking.isEmpty() && opmerking.compare(S("was AN/GAN leerling"), Qt::CaseInsensitive) != 0;
}

/*
 * Drives a two-step selection, classes and then pupils, in which both lists hang on the one job id
 * in FJobID. A change of institution in the master list rebuilds the class list and drops the
 * pupil list, since the latter belongs to the old classes. Voorbereiden then fills the pupil list
 * from the posted ticks and the period, and printing narrows that list to the ticked rows for as
 * long as the report runs. A dataset is closed before its job rows are cleaned or prepared again,
 * and is opened only after the preparation.
 */
#include "Frmafwnotaouders.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Afwscherm.h"
#include "Klasselectie.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "rtl/Literal.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The old settings section, from which DoRestoreQumoFormSettings moves the values to the form's
// own section.
constexpr auto cPrefs = "Prefs";
// Goes into the data of job 14 and into the opening of the class rows, so both must use the same
// value.
constexpr int cRecordType = 1;
// The tab numbers follow the order of the addTab calls in the constructor; change them together.
constexpr int cTabKlassen = 0;
constexpr int cTabLeerlingen = 1;

// A null, closed or empty dataset all count as having no rows, so callers need no check of their
// own.
bool HeeftRijen(const TQumoClientDataSet* rows)
{
    return rows && rows->Active() && !rows->IsEmpty();
}

// Closing first makes the dataset read the rows again, even when the job id is the same as last
// time.
void OpenJobRijen(TQumoClientDataSet& rows, int jobID)
{
    rows.Close();
    rows.ParamByName(S("J_JOBID"))->SetValue(jobID);
    rows.Open();
}

} // namespace

// FMaster calls MasterChanged through the lambda, so the class list follows the master list after
// DoSetMasterBrowser has handed it over.
TAfwNotaOudersForm::TAfwNotaOudersForm(QWidget* parent) : TQumoDBForm(parent), FMaster([this] { MasterChanged(); })
{
    SetCaption(S("LL Afwezigheden ingave afw nota aan de ouders"));
    SetTabCaption(S("Nota ouders"));
    SetGroup(S("Afwezigheden"));
    SetDefaultBrowserForm(S("TAfwBrowseInstellingenForm"));

    CDSKlassen = Klasselectie::CreateRows(*this);
    CDSKlassen->AfterClose = [this](TDataSet&) { UpdateActions(); };
    auto* dsKlassen = CreateDataSource(CDSKlassen);
    dsKlassen->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };

    CDSLeerlingen = CreateClientDataSet(S("DSPSElectLLMetAfwInKlas"), S("CDSLeerlingen"));
    CDSLeerlingen->SetIDField(S("J_ID"));
    CDSLeerlingen->SetCheckField(S("J_BOOLEAN1"));
    // Runs at every opening, so the columns and their read-only state are set again each time the
    // pupil list is rebuilt.
    CDSLeerlingen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"J_BOOLEAN1", " "},
                                {"J_SHORTTEXT1", "Klas"},
                                {"J_SHORTTEXT2", "Groep"},
                                {"J_INTEGER2", "Nr"},
                                {"J_TEXT1", "Naam"},
                                {"J_TEXT2", "Voornaam"},
                                {"J_INTEGER3", "Aantal dagen"},
                                {"J_INTEGER4", "Aantal records"},
                                {"J_DATE1", "Van"},
                                {"J_DATE2", "Tot"}});
        // Leaves the tick as the one editable column; the other fields are results of the job.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetReadOnly(dataSet.Fields(i)->FieldName() != QLatin1String("J_BOOLEAN1"));
    };
    CDSLeerlingen->AfterClose = [this](TDataSet&) { UpdateActions(); };
    auto* dsLeerlingen = CreateDataSource(CDSLeerlingen);
    dsLeerlingen->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };
    SetMainDataSource(dsLeerlingen);
    // Only the ticks change.
    Screenrights::NoInsertOrDelete(*this);

    // The double click on the pupil grid opens this link by its name, so the two texts must stay
    // equal.
    AddFormLink(S("Afwezigheden leerling"), S("Afwezigheden leerling"), S("TLeerlingAfwezigForm"), true);
    AddFormLink(S("Loopbaan leerling"), S("Loopbaan leerling"), S("TLoopbaanForm"));
    AddFormLink(S("Fiche Leerling"), S("Fiche Leerling"), S("TLeerlingFicheForm"));
    AddFormLink(S("Contactgegevens"), S("Contactgegevens"), S("TLeerlingContactForm"));
    AddReportDef(S("Nota ouders"), S("afwnota.arf"), true);

    PCNota = new QTabWidget(this);
    PCNota->setObjectName(S("PCNota"));

    // --- "&Klassen"
    auto* klassen = new QWidget(PCNota);
    const auto voorKlassen = Klasselectie::CreateBox(klassen, dsKlassen, CDSKlassen, S("&Selectie alles"),
                                                     S("BKlassenAlles"), S("Selectie &niets"), S("BKlassenNiets"));
    GRKlassen = voorKlassen.Grid;
    BKlassenAlles = voorKlassen.Alles;
    BKlassenNiets = voorKlassen.Niets;

    auto* selectie = new QGroupBox(S(" &Selectie afwezigheden "), klassen);
    DEVan = Basescreens::DateBox(selectie, S("DEVan"));
    DETot = Basescreens::DateBox(selectie, S("DETot"));
    for (TQumoDBDateEdit* datum : {DEVan, DETot})
        connect(datum, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    // The dates are put in order when the user leaves a field, not at each keystroke, because a
    // half-typed date would otherwise move the other one.
    connect(DEVan, &QLineEdit::editingFinished, this, [this] { VanVerlaten(); });
    connect(DETot, &QLineEdit::editingFinished, this, [this] { TotVerlaten(); });
    CBTeLaat = new QCheckBox(S("A&fdruk van 'te laat'"), selectie);
    CBTeLaat->setObjectName(S("CBTeLaat"));
    CBTeLaat->setChecked(true);
    auto* selectieLayout = new QFormLayout(selectie);
    selectieLayout->addRow(S("&Van"), DEVan);
    selectieLayout->addRow(S("&Tot"), DETot);
    selectieLayout->addRow(QString(), CBTeLaat);

    BVoorbereiden = new QPushButton(S("Voor&bereiden"), klassen);
    BVoorbereiden->setObjectName(S("BVoorbereiden"));
    connect(BVoorbereiden, &QPushButton::clicked, this, Guarded([this] { Voorbereiden(); }));

    auto* klassenLayout = new QHBoxLayout(klassen);
    klassenLayout->addWidget(voorKlassen.Box, 1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(selectie);
    rechts->addStretch(1);
    rechts->addWidget(BVoorbereiden);
    klassenLayout->addLayout(rechts);
    PCNota->addTab(klassen, S("&Klassen"));

    // --- "&Leerlingen"
    auto* leerlingen = new QWidget(PCNota);
    GRLeerlingen = new TQumoDBgrid(leerlingen);
    GRLeerlingen->setObjectName(S("GRLeerlingen"));
    GRLeerlingen->SetDataSource(dsLeerlingen);
    GRLeerlingen->SetCheckField(S("J_BOOLEAN1"));
    connect(GRLeerlingen, &QAbstractItemView::doubleClicked, this,
            Guarded([this] { OpenFormLink(S("Afwezigheden leerling")); }));
    BLeerlingenAlles = new QPushButton(S("&Selectie alles"), leerlingen);
    BLeerlingenAlles->setObjectName(S("BLeerlingenAlles"));
    BLeerlingenNiets = new QPushButton(S("Selectie &niets"), leerlingen);
    BLeerlingenNiets->setObjectName(S("BLeerlingenNiets"));
    connect(BLeerlingenAlles, &QPushButton::clicked, this,
            Guarded([this] { CDSLeerlingen->SetSelectedField(S("J_BOOLEAN1"), true); }));
    connect(BLeerlingenNiets, &QPushButton::clicked, this,
            Guarded([this] { CDSLeerlingen->SetSelectedField(S("J_BOOLEAN1"), false); }));
    auto* leerlingenLayout = new QVBoxLayout(leerlingen);
    leerlingenLayout->addWidget(GRLeerlingen, 1);
    auto* llKnoppen = new QHBoxLayout;
    llKnoppen->addWidget(BLeerlingenAlles);
    llKnoppen->addWidget(BLeerlingenNiets);
    llKnoppen->addStretch(1);
    leerlingenLayout->addLayout(llKnoppen);
    PCNota->addTab(leerlingen, S("&Leerlingen"));

    // "&Klassen" is left only for a listed set of pupils.
    connect(PCNota, &QTabWidget::currentChanged, this, [this](int index) {
        // The test is whether the pupil list is open, not whether it has rows: a period without
        // absences still gives a list to show.
        Klasselectie::TabMagWisselen(*PCNota, index, FVorigeTab, FTabWissel, CDSLeerlingen->Active());
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PCNota, 1);
    resize(860, 560);
    UpdateActions();
}

TAfwNotaOudersForm::~TAfwNotaOudersForm() = default;

void TAfwNotaOudersForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The data source is looked up by its IS_ID field, and MasterChanged is called at once so that
    // the current institution is loaded without waiting for a move in the master list.
    FMaster.Keep(FindDataSourceWithField(master, S("IS_ID")));
    MasterChanged();
}

void TAfwNotaOudersForm::MasterChanged()
{
    const std::optional<int> instelling = FMaster.Instelling();
    // Without an institution the present lists stay. The same institution again is ignored too, so
    // that a refresh of the master list does not wipe the user's ticks.
    if (!instelling || *instelling == FInstelling)
        return;
    // Must be set before KlassenLijst, because Job14Data reads it.
    FInstelling = *instelling;
    KlassenLijst();
}

QVariant TAfwNotaOudersForm::Job14Data() const
{
    return CreateJobData({FInstelling, Adminprefs::WerkDatum().date(), cRecordType,
                          S("+"), S("-")});
}

// Without a job id nothing has been prepared and there is nothing to clean. The id itself is kept,
// so KlassenLijst can prepare the next list under it.
void TAfwNotaOudersForm::CleanJobs14En18()
{
    if (FJobID == -1)
        return;
    CDSLeerlingen->Close();
    CleanJob(cJobLeerlingen, FJobID, QVariant());
    CDSKlassen->Close();
    CleanJob(cJobKlassen, FJobID, Job14Data());
}

// Takes a job id the first time and reuses it afterwards, cleaning the earlier rows before job 14
// is prepared again. It ends on the class tab, since the pupil list is closed by then.
void TAfwNotaOudersForm::KlassenLijst()
{
    const QVariant data = Job14Data();
    if (FJobID == -1)
        FJobID = GetJobID();
    else
        CleanJobs14En18();
    CDSLeerlingen->Close();
    CDSKlassen->Close();
    PrepareJob(cJobKlassen, FJobID, data);
    Klasselectie::Open(*CDSKlassen, FJobID, cRecordType);
    PCNota->setCurrentIndex(cTabKlassen);
    UpdateActions();
}

// Needs class rows and two valid dates in order. Equal dates pass and give a period of one day;
// whether a class is ticked is not tested here.
bool TAfwNotaOudersForm::KanVoorbereiden() const
{
    const QDate van = DEVan->Date();
    const QDate tot = DETot->Date();
    return HeeftRijen(CDSKlassen) && van.isValid() && tot.isValid() && tot >= van;
}

void TAfwNotaOudersForm::Voorbereiden()
{
    if (!KanVoorbereiden())
        return;
    // A tick still being edited has to be posted before job 18 is prepared, or that class would be
    // judged by its old state.
    Klasselectie::PostPending(*CDSKlassen);
    // An earlier pupil list used the same job id, so its rows are cleaned before the new ones are
    // prepared.
    if (CDSLeerlingen->Active()) {
        CDSLeerlingen->Close();
        CleanJob(cJobLeerlingen, FJobID, QVariant());
    }
    PrepareJob(cJobLeerlingen, FJobID,
               CreateJobData({CBTeLaat->isChecked(), DEVan->Date(), DETot->Date()}));
    OpenJobRijen(*CDSLeerlingen, FJobID);
    // Comes after the opening, because the AfterOpen handler lays out the columns and would undo
    // an earlier choice.
    CDSLeerlingen->FieldByName(S("J_SHORTTEXT2"))->SetVisible(Adminprefs::ToonKlasGroepen());
    // The list must be open by now, since the tab change is allowed only then.
    PCNota->setCurrentIndex(cTabLeerlingen);
    UpdateActions();
}

// The field just left wins: with Van 12 May and Tot 10 May, Tot becomes 12 May. An invalid date on
// either side changes nothing.
void TAfwNotaOudersForm::VanVerlaten()
{
    const QDate van = DEVan->Date();
    if (van.isValid() && DETot->Date().isValid() && van > DETot->Date())
        DETot->SetDate(van);
}

// The mirror case: with Tot 8 May and Van 10 May, Van becomes 8 May.
void TAfwNotaOudersForm::TotVerlaten()
{
    const QDate tot = DETot->Date();
    if (tot.isValid() && DEVan->Date().isValid() && tot < DEVan->Date())
        DEVan->SetDate(tot);
}

void TAfwNotaOudersForm::UpdateActions()
{
    // The dataset and date handlers are connected before this button is made, so an early call has
    // to stop here.
    if (!BVoorbereiden)
        return;
    const bool klassen = HeeftRijen(CDSKlassen);
    BKlassenAlles->setEnabled(klassen);
    BKlassenNiets->setEnabled(klassen);
    BVoorbereiden->setEnabled(KanVoorbereiden());
    BLeerlingenAlles->setEnabled(CDSLeerlingen->Active());
    BLeerlingenNiets->setEnabled(HeeftRijen(CDSLeerlingen));
}

void TAfwNotaOudersForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Has to precede the reads below, which look only in the new section.
    MoveOldSettings(ini, S(cPrefs), section + S(".Prefs"), {S("ShowTeLaat"), S("VanAf")});
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    CBTeLaat->setChecked(ini.ReadBool(section + S(".Prefs"), S("ShowTeLaat"), true));
    // Without a stored date the period starts a week before the working date: 10 March gives 3
    // March.
    const QDate van = Sysutils::DateTimeToQDate(
        ini.ReadDate(section + S(".Prefs"), S("VanAf"), Sysutils::QDateToDateTime(werkdatum.addDays(-7))));
    DEVan->SetDate(van);
    // A stored start after the working date would turn the period round, so the end then equals
    // the start.
    DETot->SetDate(van > werkdatum ? van : werkdatum);
    UpdateActions();
}

void TAfwNotaOudersForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteBool(section + S(".Prefs"), S("ShowTeLaat"), CBTeLaat->isChecked());
    // The end date is stored as the next start, so periods join up: after 1 to 10 March, a restore
    // on working date 20 March gives 10 to 20 March. An invalid end leaves the stored date alone.
    if (DETot->Date().isValid())
        ini.WriteDate(section + S(".Prefs"), S("VanAf"), Sysutils::QDateToDateTime(DETot->Date()));
}

// Pending ticks are posted first so that the filter sees them. When the base class refuses the
// print, no filter is set.
bool TAfwNotaOudersForm::DoBeforePrint(const QString& reportName)
{
    Klasselectie::PostPending(*CDSKlassen);
    Klasselectie::PostPending(*CDSLeerlingen);
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    // One note per ticked pupil.
    if (CDSLeerlingen->Active())
        CDSLeerlingen->MaybeApplyFilter(S("J_BOOLEAN1='+'"));
    return true;
}

// Takes the filter off again, so that the unticked pupils return to the grid.
void TAfwNotaOudersForm::DoAfterPrint(const QString& reportName)
{
    if (CDSLeerlingen->Active())
        CDSLeerlingen->MaybeApplyFilter(QString());
    TQumoDBForm::DoAfterPrint(reportName);
}

// Each date goes out twice, as display text and as month/day/year for SQL: 5 March 2024 becomes
// 03/05/2024. An invalid date gives an empty text.
void TAfwNotaOudersForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    const auto zet = [&params](const QString& naam, const QString& waarde) {
        TDMQumo::SetParamLine(params, naam, waarde);
    };
    const auto kort = [](const QDate& datum) {
        return datum.isValid() ? Sysutils::DateToStr(Sysutils::QDateToDateTime(datum)) : QString();
    };
    const auto sql = [](const QDate& datum) { return datum.isValid() ? datum.toString(S("MM/dd/yyyy")) : QString(); };
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    zet(S("Werkdatum"), kort(werkdatum));
    zet(S("VanDatum"), kort(DEVan->Date()));
    zet(S("Totdatum"), kort(DETot->Date()));
    zet(S("SQLWerkdatum"), sql(werkdatum));
    zet(S("SQLVanDatum"), sql(DEVan->Date()));
    zet(S("SQLTotdatum"), sql(DETot->Date()));
    zet(S("TeLaat"), Qumoutils::Boolchars(CBTeLaat->isChecked()));
    // Read from the dataset's own parameter, so the report gets the job id with which the pupil
    // list was last opened.
    zet(S("JobID"), CDSLeerlingen->ParamByName(S("J_JOBID"))->Value().toString());
}

QString TAfwNotaOudersForm::GetReportFileName(const QString& reportName)
{
    return Afwscherm::RapportOfMeegeleverd(TQumoDBForm::GetReportFileName(reportName));
}

// Cleans up the rows of both jobs before the base class decides whether the form may close; the
// cleaning has no say in that answer.
bool TAfwNotaOudersForm::CanClose()
{
    RunUserAction([this] { CleanJobs14En18(); });
    return TQumoDBForm::CanClose();
}

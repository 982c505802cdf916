/*
 * Has the server number the pupils of ticked classes, in two steps behind one button. The first
 * press takes a job ID, builds the class list with job 14 and prepares job 3; later presses run
 * job 3 for the ticked classes. FJobID ties the class list, the results and the print together,
 * and -1 means that there is no job. Reset is the way back: it closes the lists, cleans the jobs
 * and returns the button to its first step. A changed institution, date or option goes through it,
 * because the prepared data would no longer fit the screen.
 */
#include "Frmklasnummerstoekennen.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Last part of the ini section name. DoRestoreQumoFormSettings also uses it alone, as the section
// that older settings are moved from.
constexpr auto cSection = "NumberMethod";

} // namespace

TKlasnummersToekennenForm::TKlasnummersToekennenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Hulpschermen Klasnummers toekennen"));
    SetTabCaption(S("Klasnummers toekennen"));
    SetHelpContext(600130);
    SetDefaultBrowserForm(S("TLLHulpBrowseISForm"));
    AddReportDef(S("Overzicht van de toegekende nummers"), S("otklasnr.arf"), true);

    CDSKeuzeInstelling = CreateClientDataSet(S("DSPSelectIS"), S("CDSKeuzeInstelling"));
    CDSKeuzeInstelling->SetReadOnly(true);
    CDSKlasSelector = CreateClientDataSet(S("DSPKlasSelector"), S("CDSKlasSelector"));
    CDSKlasSelector->SetIDField(S("J_ID"));
    CDSKlasSelector->SetCheckField(S("J_BOOLEAN1"));
    CDSKlasSelector->SetIndexFieldNames(S("J_SHORTTEXT1"));
    // Runs after each open. Of the fields in the job's rows only the tick and the two class names
    // are shown, and only the tick stays writable, so the user can choose classes but not alter
    // them.
    CDSKlasSelector->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "Selectie"}, {"J_SHORTTEXT1", "Klas"}, {"J_LONGTEXT1", "Klas omschrijving"}});
        for (int i = 0; i < dataSet.FieldCount(); ++i) {
            TField* field = dataSet.Fields(i);
            const QString name = field->FieldName();
            field->SetVisible(QStringList{"J_BOOLEAN1", "J_SHORTTEXT1", "J_LONGTEXT1"}.contains(name));
            field->SetReadOnly(name != QLatin1String("J_BOOLEAN1"));
        }
    };
    FDSKlasSelector = CreateDataSource(CDSKlasSelector);
    FDSKlasSelector->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(FDSKlasSelector);

    const auto resultaat = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_LONGTEXT1", "Naam"},
                                  {"J_LONGTEXT2", "Voornaam"},
                                  {"J_SHORTTEXT1", "klas"},
                                  {"J_SHORTTEXT2", "Klasgroep"},
                                  {"J_SHORTTEXT3", "Adm. Groep"},
                                  {"J_INTEGER1", "Nr."}});
        dataSet.HideFields({"J_ID", "LL_ID"});
    };
    CDSKlasNummerenResult = CreateClientDataSet(S("DSPKlasNummerResult"), S("CDSKlasNummerenResult"));
    CDSKlasNummerenResult->SetReadOnly(true);
    CDSKlasNummerenResult->SetIndexFieldNames(S("J_SHORTTEXT1"));
    CDSKlasNummerenResult->AfterOpen = resultaat;
    // A second dataset on the same provider: printing can open it for the whole job without
    // disturbing the result grid, which follows the current class.
    FCDSAfdruk = CreateClientDataSet(S("DSPKlasNummerResult"), S("CDSAfdruk"));
    FCDSAfdruk->SetReadOnly(true);
    FCDSAfdruk->AfterOpen = resultaat;
    auto* dsResultaat = CreateDataSource(CDSKlasNummerenResult);
    AddFormLink(S("Leerling Fiche"), S("Leerling Fiche"), S("TLeerlingFicheForm"), true);
    AddFormLink(S("Loopbaan"), S("Loopbaan"), S("TLoopbaanForm"));

    using Basescreens::NewAction;
    FAPrepareExecute = NewAction(this, S("Voorbereiden"), S("APrepareExecute"), [this] { PrepareExecute(); });
    FACancel = NewAction(this, S("Her&zetten"), S("ACancel"), [this] { Reset(); });
    FASelectAll = NewAction(this, S("Selecteer a&lles"), S("ASelectAll"), [this] { SelectAll(true); });
    FASelectNone = NewAction(this, S("Selecteer &niets"), S("ASelectNone"), [this] { SelectAll(false); });
    FAPrepareExecute->setIcon(Basescreens::AdminIcon(abmRefreshCaption));
    FACancel->setIcon(Basescreens::AdminIcon(abmStop));

    FLEInstelling = Named<TQumoLookupEdit>(S("LEinstelling"), this);
    FLEInstelling->SetLookupDataSet(CDSKeuzeInstelling, S("IS_ID"), S("IS_CODE"));
    FLEInstelling->SetSearchTitle(S("Selecteer een instelling"));
    FLEInstelling->OnChange = [this] { RunUserAction([this] { InstellingChange(); }); };
    FDEDatum = Basescreens::DateBox(this, S("DEDatum"));
    FDEDatum->SetDate(Adminprefs::WerkDatum().date());
    // Reset returns at once when there is no job, without refreshing the buttons. UpdateActions is
    // therefore called as well: typing a date must enable or disable the first step before
    // anything has been prepared.
    connect(FDEDatum, &QLineEdit::textChanged, this, [this] {
        RunUserAction([this] {
            Reset();
            UpdateActions();
        });
    });

    // A button's ID is its place in the list, so checkedId() gives the index that goes to the
    // server and into the ini file. The first button starts checked, so a group has a choice from
    // the start. The group pointer is passed by reference, which is how the member gets filled.
    const auto groep = [this](const char* caption, const char* name, const QStringList& items,
                              QButtonGroup*& buttons) {
        auto* box = Named<QGroupBox>(S(name), S(caption), this);
        buttons = new QButtonGroup(box);
        auto* layout = new QVBoxLayout(box);
        for (int i = 0; i < items.size(); ++i) {
            auto* button = Named<QRadioButton>(S(name) + QString::number(i), items.at(i), box);
            buttons->addButton(button, i);
            layout->addWidget(button);
        }
        buttons->button(0)->setChecked(true);
        return box;
    };
    auto* nummerenPer =
        groep("Nummers &groeperen per", "RGNummerenPer", {S("Klas"), S("Klasgroep"), S("Administratieve groep")},
              FRGNummerenPer);
    auto* herNummeren =
        groep("Nummers toekennen &door", "RGHerNummeren", {S("Nummeren/Hernummeren"), S("Achteraan toevoegen")},
              FRGHerNummeren);
    auto* loopbaanPer = groep("Loo&pbaan in klas:", "RGLoopbaanPer", {S("Gedurende huidig jaar"), S("Op werkdatum")},
                              FRGLoopbaanPer);
    // Choosing option 0 also switches the class period to its option 1, "Op werkdatum". idClicked
    // comes from a user's click only, so the setChecked does not fire the other group's handler
    // and Reset runs once.
    connect(FRGHerNummeren, &QButtonGroup::idClicked, this, [this](int id) {
        RunUserAction([this, id] {
            if (id == 0)
                FRGLoopbaanPer->button(1)->setChecked(true);
            Reset();
        });
    });
    connect(FRGLoopbaanPer, &QButtonGroup::idClicked, this, [this](int) { RunUserAction([this] { Reset(); }); });

    FCBToonLeerlingen = Named<QCheckBox>(S("CBToonLeerlingen"), S("Toon leerlingen"), this);
    connect(FCBToonLeerlingen, &QCheckBox::toggled, this, [this] { RunUserAction([this] { ShowResult(); }); });

    auto* klassen = Named<TQumoDBgrid>(S("GRKlassen"), this);
    klassen->SetDataSource(FDSKlasSelector);
    klassen->SetCheckField(S("J_BOOLEAN1"));
    auto* nummers = Named<TQumoDBgrid>(S("GRNummers"), this);
    nummers->SetDataSource(dsResultaat);
    nummers->SetReadOnly(true);

    auto* keuze = new QFormLayout();
    auto* instellingLabel = new QLabel(S("&Instelling"), this);
    instellingLabel->setBuddy(FLEInstelling);
    keuze->addRow(instellingLabel, FLEInstelling);
    auto* datumLabel = new QLabel(S("Toekennen &op"), this);
    datumLabel->setBuddy(FDEDatum);
    keuze->addRow(datumLabel, FDEDatum);
    auto* opties = new QHBoxLayout();
    opties->addLayout(keuze);
    opties->addWidget(nummerenPer);
    opties->addWidget(herNummeren);
    opties->addWidget(loopbaanPer);

    FBPrepare = Basescreens::ActionButton(this, FAPrepareExecute, S("BPrepareExecute"));
    auto* leegmaken = Basescreens::ActionButton(this, FACancel, S("BCancel"));
    leegmaken->setText(S("Leegmaken"));
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(Basescreens::ActionButton(this, FASelectAll, S("BSelectAll")));
    knoppen->addWidget(Basescreens::ActionButton(this, FASelectNone, S("BSelectNone")));
    knoppen->addWidget(FCBToonLeerlingen);
    knoppen->addStretch(1);
    knoppen->addWidget(FBPrepare);
    knoppen->addWidget(leegmaken);
    auto* klassenBox = new QGroupBox(S("&Beschikbare klassen"), this);
    (new QVBoxLayout(klassenBox))->addWidget(klassen);
    auto* lijsten = new QHBoxLayout();
    lijsten->addWidget(klassenBox, 1);
    lijsten->addWidget(nummers, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(opties);
    layout->addLayout(lijsten, 1);
    layout->addLayout(knoppen);
    resize(980, 600);
    UpdateActions();
}

TKlasnummersToekennenForm::~TKlasnummersToekennenForm() = default;

int TKlasnummersToekennenForm::NummerenPer() const
{
    return FRGNummerenPer->checkedId();
}

int TKlasnummersToekennenForm::HerNummeren() const
{
    return FRGHerNummeren->checkedId();
}

int TKlasnummersToekennenForm::LoopbaanPer() const
{
    return FRGLoopbaanPer->checkedId();
}

void TKlasnummersToekennenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
    UpdateActions();
}

void TKlasnummersToekennenForm::UpdateActions()
{
    // FBPrepare is made after the actions. While it is null the constructor is still at work and
    // the actions used below may not exist yet.
    if (!FBPrepare)
        return;
    const bool open = CDSKlasSelector->Active() && !CDSKlasSelector->IsEmpty();
    // The same action has two conditions. Once prepared it needs class rows to number; before that
    // it needs an institution, with an ID of 0 or higher, and a valid date.
    if (FPrepared)
        FAPrepareExecute->setEnabled(open);
    else
        FAPrepareExecute->setEnabled(FInstellingID >= 0 && FDEDatum->Date().isValid());
    FACancel->setEnabled(FJobID != -1);
    FASelectAll->setEnabled(open);
    FASelectNone->setEnabled(open);
}

QVariant TKlasnummersToekennenForm::JobData14() const
{
    return CreateJobData({FInstellingID, FDEDatum->Date(), 1, S("+"), S("-")});
}

QVariant TKlasnummersToekennenForm::JobData3() const
{
    return CreateJobData({FDEDatum->Date(), NummerenPer(), HerNummeren(), LoopbaanPer()});
}

void TKlasnummersToekennenForm::PrepareExecute()
{
    if (FPrepared)
        Assign();
    else
        Prepare();
}

void TKlasnummersToekennenForm::Prepare()
{
    TCursorGuard wacht;
    // Stored before the first server call, so that Reset still knows which list to clean if
    // building it fails.
    FJobID = GetJobID();
    FJob3Ran = false;
    CDSKlasNummerenResult->Close();
    ExecuteJob(JobKlasSelectielijst, FJobID, JobData14());
    PrepareJob(JobKlasnummer, FJobID, JobData3());
    // The selector reads the rows that job 14 made under this ID, so it can only be opened after
    // that job has run. It is closed first because the parameters count at opening.
    CDSKlasSelector->Close();
    CDSKlasSelector->ParamByName(S("J_JOBID"))->SetValue(FJobID);
    CDSKlasSelector->ParamByName(S("J_TYPERECORD"))->SetValue(1);
    CDSKlasSelector->Open();
    FPrepared = true;
    FAPrepareExecute->setText(S("Toe&kennen"));
    FAPrepareExecute->setIconText(FAPrepareExecute->text());
    ShowResult();
    UpdateActions();
}

void TKlasnummersToekennenForm::ShowResult()
{
    // Closed in any case, so with no job or with the box unticked the grid stays empty. Otherwise
    // the rows are limited to this job and linked on J_SHORTTEXT1 to the class list, and the grid
    // follows the current class.
    CDSKlasNummerenResult->Close();
    if (FJobID == -1 || !FCBToonLeerlingen->isChecked())
        return;
    CDSKlasNummerenResult->ParamByName(S("J_JOBID"))->SetValue(FJobID);
    CDSKlasNummerenResult->SetMasterdataSource(FDSKlasSelector, S("J_SHORTTEXT1"));
    CDSKlasNummerenResult->Open();
}

void TKlasnummersToekennenForm::Assign()
{
    TCursorGuard wacht;
    // A tick still being edited is not part of the stored row until it is posted; without this the
    // job could miss the class the user clicked last.
    if (CDSKlasSelector->State() == dsEdit || CDSKlasSelector->State() == dsInsert)
        CDSKlasSelector->Post();
    const QVariant data = JobData3();
    // Job 3 can run several times under one ID. From the second run on, the results are closed and
    // the former outcome is cleaned before the new numbering starts; on the first run there is
    // nothing to clean yet.
    if (FJob3Ran) {
        CDSKlasNummerenResult->Close();
        CleanJob(JobKlasnummer, FJobID, QVariant());
    }
    ExecuteJob(JobKlasnummer, FJobID, data);
    FJob3Ran = true;
    ShowResult();
    UpdateActions();
}

void TKlasnummersToekennenForm::Reset()
{
    // Without a job there is nothing to undo, and FReset turns away a call that arrives while
    // another Reset is still under way.
    if (FJobID == -1 || FReset)
        return;
    FReset = true;
    const int job = FJobID;
    try {
        CDSKlasSelector->Close();
        CDSKlasNummerenResult->Close();
        // Undone in the reverse order of Prepare: first job 3, if it was prepared, then the class
        // list of job 14.
        if (FPrepared) {
            CleanJob(JobKlasnummer, job, QVariant());
            FPrepared = false;
            FAPrepareExecute->setText(S("V&oorbereiden"));
            FAPrepareExecute->setIconText(FAPrepareExecute->text());
        }
        CleanJob(JobKlasSelectielijst, job, JobData14());
    } catch (...) {
        FJobID = -1;
        FReset = false;
        throw;
    }
    // If the box was ticked this runs ShowResult, which closes the results and stops there because
    // the box is already off.
    FCBToonLeerlingen->setChecked(false);
    FJobID = -1;
    FJob3Ran = false;
    FReset = false;
    UpdateActions();
}

void TKlasnummersToekennenForm::SelectAll(bool selected)
{
    TQumoClientDataSet* rijen = CDSKlasSelector;
    if (!rijen->Active() || rijen->IsEmpty())
        return;
    TCursorGuard wacht;
    if (rijen->State() == dsEdit || rijen->State() == dsInsert)
        rijen->Post();
    // With the grid detached and auto-commit off, the loop neither redraws nor sends row by row;
    // the changes go out together in ApplyUpdates. herstel puts the position, auto-commit and the
    // grid back, after success as well as before an exception is passed on.
    FDSKlasSelector->SetEnabled(false);
    const TBookmark positie = rijen->GetBookmark();
    rijen->SetAutoCommit(false);
    const auto herstel = [&] {
        if (rijen->BookmarkValid(positie))
            rijen->GotoBookmark(positie);
        rijen->SetAutoCommit(true);
        FDSKlasSelector->SetEnabled(true);
    };
    try {
        const QString waarde = selected ? S("+") : S("-");
        // Rows that already have the wanted mark are skipped: with "+" wanted and rows "+", "-",
        // "-" only two are edited.
        for (rijen->First(); !rijen->Eof(); rijen->Next())
            if (rijen->FieldByName(S("J_BOOLEAN1"))->AsString() != waarde) {
                rijen->Edit();
                rijen->FieldByName(S("J_BOOLEAN1"))->SetValue(waarde);
                rijen->Post();
            }
        rijen->ApplyUpdates(0);
    } catch (...) {
        herstel();
        throw;
    }
    herstel();
}

void TKlasnummersToekennenForm::InstellingChange()
{
    // Reset comes first because JobData14 reads FInstellingID: the clean call then still carries
    // the institution the list was made for, not the new one.
    Reset();
    FInstellingID = FLEInstelling->GetLookupID();
    UpdateActions();
}

bool TKlasnummersToekennenForm::DoBeforePrint(const QString& reportName)
{
    // Without a job there are no numbers to print. Refusing here also keeps -1 out of the JobID
    // print parameter.
    if (FJobID == -1)
        return false;
    return TQumoDBForm::DoBeforePrint(reportName);
}

void TKlasnummersToekennenForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("JobID=%1").arg(FJobID);
    TQumoDBForm::DoOnGetPrintParams(params);
}

TDataSet* TKlasnummersToekennenForm::ListReportDataSet(const QString& reportName)
{
    Q_UNUSED(reportName);
    // Every number given, not only those of the current class.
    FCDSAfdruk->Close();
    FCDSAfdruk->ParamByName(S("J_JOBID"))->SetValue(FJobID);
    FCDSAfdruk->ParamByName(S("J_SHORTTEXT1"))->Clear();
    FCDSAfdruk->Open();
    return FCDSAfdruk;
}

void TKlasnummersToekennenForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteInteger(section + S(".") + S(cSection), S("NummerenPer"), NummerenPer());
    ini.WriteInteger(section + S(".") + S(cSection), S("HerNummeren"), HerNummeren());
    ini.WriteInteger(section + S(".") + S(cSection), S("LoopbaanPer"), LoopbaanPer());
}

void TKlasnummersToekennenForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Has to come before the reads. For a form section "X" the values are read from
    // "X.NumberMethod", so settings from the old section must be there by then.
    MoveOldSettings(ini, S(cSection), section + S(".") + S(cSection),
                    {S("NummerenPer"), S("HerNummeren"), S("LoopbaanPer")});
    // button(index) is null for an index the group does not have, and the first option is taken
    // instead: a stored 2 selects the third choice of RGNummerenPer but falls back to 0 in
    // RGHerNummeren, which has two. setChecked does not fire idClicked, so restoring runs no
    // Reset.
    const auto zet = [](QButtonGroup* groep, int index) {
        if (QAbstractButton* button = groep->button(index))
            button->setChecked(true);
        else
            groep->button(0)->setChecked(true);
    };
    zet(FRGNummerenPer, ini.ReadInteger(section + S(".") + S(cSection), S("NummerenPer"), 0));
    zet(FRGHerNummeren, ini.ReadInteger(section + S(".") + S(cSection), S("HerNummeren"), 0));
    zet(FRGLoopbaanPer, ini.ReadInteger(section + S(".") + S(cSection), S("LoopbaanPer"), 0));
}

bool TKlasnummersToekennenForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    // Reached only when the base form agrees to close, so a refused close leaves the job and the
    // ticks as they are.
    RunUserAction([this] { Reset(); });
    return true;
}

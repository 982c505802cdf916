/*
 * Takes one kind of server job from fetching to sending again: OphalenClick obtains a job id,
 * prepares the job and opens its rows, the user ticks rows, and OpnieuwVersturenClick executes the
 * job and closes it. SluitJob is the shared way out, used by a new fetch, clearing, sending and
 * closing the screen. SetOpgehaald locks the selection after a fetch, and UpdateActions derives
 * the actions from that flag, the data set and CanOphalen.
 */
#include "Frmvwodavincisyncverwijderbase.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cDeletesProvider = "DSPVWODavinciSyncDeletes";

} // namespace

TVWODavinciSyncVerwijderBaseForm::TVWODavinciSyncVerwijderBaseForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO Davinci: Synchronisatie "));

    CDSDavinciSyncDeletes = CreateClientDataSet(S(cDeletesProvider));
    CDSDavinciSyncDeletes->SetIDField(S("J_ID"));
    CDSDavinciSyncDeletes->SetCheckField(S("J_BOOLEAN1"));
    // Runs at each open, when the fields exist. The loop at the end locks the fields except the
    // tick: J_TEXT1 becomes read-only, J_BOOLEAN1 stays editable.
    CDSDavinciSyncDeletes->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_ID", "Id"},
                                  {"J_BIGINT1", "DiscimusId ID"},
                                  {"J_TEXT1", "Davinci ID"},
                                  {"J_TEXT2", "Concurrency token"},
                                  {"J_SHORTTEXT1", "Status"},
                                  {"J_SHORTTEXT2", "Foutcode"},
                                  {"J_EXTRALONGTEXT3", "Fout"},
                                  {"J_MEMO", "Details foutmelding"},
                                  {"J_BOOLEAN1", "Geselecteerd"}});
        // The tick is the check column; the details show under the grid.
        dataSet.HideFields({"J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_MEMO", "J_BOOLEAN1"});
        for (int i = 0; i < dataSet.FieldCount(); ++i) {
            TField* field = dataSet.Fields(i);
            field->SetReadOnly(field->FieldName() != QLatin1String("J_BOOLEAN1"));
        }
    };
    FDSDeletes = CreateDataSource(CDSDavinciSyncDeletes);
    // Opening and closing change the state of the data set, so the actions follow without a
    // separate call.
    FDSDeletes->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(FDSDeletes);

    using Basescreens::NewAction;
    FAOphalen = NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { OphalenClick(); });
    FALeegmaken = NewAction(this, S("&Leegmaken"), S("ALeegmaken"), [this] { LeegmakenClick(); });
    FASelectieAlles = NewAction(this, S("Selectie &alles"), S("ASelectieAlles"), [this] { SelecteerAlles(true); });
    FASelectieNiets = NewAction(this, S("Selectie &niets"), S("ASelectieNiets"), [this] { SelecteerAlles(false); });
    FAOpnieuwVersturen =
        NewAction(this, S("Opnieuw ver&sturen"), S("AOpnieuwVersturen"), [this] { OpnieuwVersturenClick(); });
    FAOphalen->setIcon(Basescreens::AdminIcon(abmRefreshCaption));
    FALeegmaken->setIcon(Basescreens::AdminIcon(abmClear));
    FASelectieAlles->setIcon(Basescreens::AdminIcon(abmSelectAll));
    FASelectieNiets->setIcon(Basescreens::AdminIcon(abmSelectNone));
    FAOpnieuwVersturen->setIcon(Basescreens::AdminIcon(abmMail));

    FPSelectie = Named<QWidget>(S("PSelectie"), this);
    FLESelectIS = Named<TQumoLookupEdit>(S("LESelectIS"), FPSelectie);
    FLESelectIS->SetLookupDataSet(nullptr, S("IS_ID"), S("IS_CODE"));
    FLESelectIS->SetSearchTitle(S("Selecteer een instelling"));
    FLESelectIS->OnChange = [this] {
        QString naam;
        TDataSet* list = FLESelectIS->LookupDataSet();
        // Without a choice or an open list the name stays empty, which also wipes the name of an
        // earlier institution.
        if (FLESelectIS->GetLookupID() >= 0 && list && list->Active())
            naam = list->Lookup(S("IS_ID"), FLESelectIS->GetLookupID(), S("IS_NAAMGEBRUIKER")).toString();
        FLNaam->setText(naam);
        UpdateActions();
    };
    FLNaam = Named<QLabel>(S("LNaam"), FPSelectie);
    FRGKeuzeControle = Named<QGroupBox>(S("RGKeuzeControle"), S("Keuze controle"), FPSelectie);
    FKeuzeLayout = new QVBoxLayout(FRGKeuzeControle);
    FKeuzes = new QButtonGroup(this);
    connect(FKeuzes, &QButtonGroup::idToggled, this, [this] { UpdateActions(); });
    auto* instelling = new QHBoxLayout();
    instelling->addWidget(FLESelectIS);
    instelling->addWidget(FLNaam, 1);
    auto* instellingLabel = new QLabel(S("&Instelling"), FPSelectie);
    instellingLabel->setBuddy(FLESelectIS);
    auto* selectie = new QFormLayout();
    selectie->addRow(instellingLabel, instelling);
    auto* selectieLayout = new QHBoxLayout(FPSelectie);
    selectieLayout->addLayout(selectie, 1);
    selectieLayout->addWidget(FRGKeuzeControle);

    FDBGDeletes = Named<TQumoDBgrid>(S("DBGDeletes"), this);
    FDBGDeletes->SetDataSource(FDSDeletes);
    FDBGDeletes->SetCheckField(S("J_BOOLEAN1"));
    QPalette palette = FDBGDeletes->palette();
    palette.setColor(QPalette::Highlight, QColor(0xC0, 0xC0, 0xC0)); // silver
    palette.setColor(QPalette::HighlightedText, Qt::black);
    FDBGDeletes->setPalette(palette);
    FMDetails = Named<TQumoDBMemo>(S("MDetails"), this);
    FMDetails->Bind(FDSDeletes, S("J_MEMO"));
    FMDetails->setReadOnly(true);
    FMDetails->setMaximumHeight(110);

    // One button carries "&Ophalen" and "&Leegmaken" in turn.
    FBOphalen = Basescreens::ActionButton(this, FAOphalen, S("BOphalen"));
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(Basescreens::ActionButton(this, FASelectieAlles, S("BSelectieAlles")));
    knoppen->addWidget(Basescreens::ActionButton(this, FASelectieNiets, S("BSelectieNiets")));
    knoppen->addStretch(1);
    knoppen->addWidget(Basescreens::ActionButton(this, FAOpnieuwVersturen, S("BOpnieuwVersturen")));
    knoppen->addWidget(FBOphalen);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPSelectie);
    layout->addWidget(FDBGDeletes, 1);
    layout->addWidget(new QLabel(S("Details foutmelding"), this));
    layout->addWidget(FMDetails);
    layout->addLayout(knoppen);
    resize(860, 560);
    // Comes last because UpdateActions uses the actions, the look-up and the fetch button, which
    // must exist by then.
    SetOpgehaald(false);
}

TVWODavinciSyncVerwijderBaseForm::~TVWODavinciSyncVerwijderBaseForm() = default;

void TVWODavinciSyncVerwijderBaseForm::AddKeuzeControle(const QString& caption, int tag)
{
    auto* keuze =
        Named<QRadioButton>(S("RBKeuze%1").arg(FKeuzes->buttons().size()), caption, FRGKeuzeControle);
    FKeuzeLayout->addWidget(keuze);
    // The tag becomes the button's id and comes back from KeuzeControleTag. It should be 0 or
    // higher: -1 means no choice there, and QButtonGroup replaces an id of -1 by one of its own.
    FKeuzes->addButton(keuze, tag);
}

int TVWODavinciSyncVerwijderBaseForm::KeuzeControleTag() const
{
    QAbstractButton* gekozen = FKeuzes->checkedButton();
    return gekozen ? FKeuzes->id(gekozen) : -1;
}

void TVWODavinciSyncVerwijderBaseForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FLESelectIS, master);
    UpdateActions();
}

bool TVWODavinciSyncVerwijderBaseForm::CanOphalen()
{
    // GetSyncTYpe is asked last, once an institution is chosen and the list is closed; a negative
    // type blocks the fetch.
    return FLESelectIS->GetLookupID() >= 0 && !CDSDavinciSyncDeletes->Active() && GetSyncTYpe() >= 0;
}

void TVWODavinciSyncVerwijderBaseForm::UpdateActions()
{
    if (!FBOphalen)
        return;
    const bool open = CDSDavinciSyncDeletes->Active();
    // Starts as false, so the fetch stays disabled when CanOphalen raises.
    bool ophalen = false;
    RunUserAction([&] { ophalen = CanOphalen(); });
    FAOphalen->setEnabled(ophalen);
    // Follows the flag and not the open rows: after a failed fetch no rows may be open, yet the
    // job must still be cleared and the selection unlocked.
    FALeegmaken->setEnabled(FOpgehaald);
    FASelectieAlles->setEnabled(open);
    FASelectieNiets->setEnabled(open);
    FAOpnieuwVersturen->setEnabled(open);
    Basescreens::SwitchAction(FBOphalen, FOpgehaald ? FALeegmaken : FAOphalen);
}

void TVWODavinciSyncVerwijderBaseForm::SetOpgehaald(bool value)
{
    FOpgehaald = value;
    FPSelectie->setEnabled(!value);
    UpdateActions();
}

QVariant TVWODavinciSyncVerwijderBaseForm::JobData()
{
    // The school of the chosen institution, from the look-up's list.
    TDataSet* list = FLESelectIS->LookupDataSet();
    const qint64 id = FLESelectIS->GetLookupID();
    QVariant school;
    if (list && list->Active()) {
        // The list may stand on another row. With id 12 chosen and the cursor on 9, Locate moves
        // to 12 and SC_ID is read there. The second comparison catches a failed search: school
        // then stays an invalid QVariant instead of taking the school of a wrong row.
        if (list->FieldByName(S("IS_ID"))->AsLargeInt() != id)
            list->Locate(S("IS_ID"), id);
        if (list->FieldByName(S("IS_ID"))->AsLargeInt() == id)
            school = list->FieldByName(S("SC_ID"))->Value();
    }
    return CreateJobData({school, GetSyncTYpe()});
}

void TVWODavinciSyncVerwijderBaseForm::SluitJob(bool quiet)
{
    CDSDavinciSyncDeletes->Close();
    // -1 means that no job id was taken yet. After cleaning the id is kept, so a later fetch uses
    // it again.
    if (FJobID == -1)
        return;
    try {
        CleanJob(JobDavinciSyncDeletes, FJobID, CreateJobData({QString(), 0}));
    } catch (const std::exception&) {
        // Quiet is for callers that are already handling an error and must not have it replaced by
        // this one.
        if (!quiet)
            throw;
    }
}

void TVWODavinciSyncVerwijderBaseForm::OphalenClick()
{
    if (!CanOphalen())
        return;
    try {
        // The first fetch takes an id; a later one first cleans the rows left under the same id,
        // and an error in that stops the fetch.
        if (FJobID != -1)
            SluitJob(false);
        else
            FJobID = GetJobID();
        CDSDavinciSyncDeletes->ParamByName(S("JobID"))->SetValue(FJobID);
        // Preparing comes before opening, since the data set reads the rows of the job id set
        // above.
        PrepareJob(JobDavinciSyncDeletes, FJobID, JobData());
        CDSDavinciSyncDeletes->Open();
    } catch (...) {
        // A failed fetch counts as fetched too: the button turns into "&Leegmaken", which cleans
        // what the job may have left and unlocks the selection.
        SetOpgehaald(true);
        throw;
    }
    SetOpgehaald(true);
}

void TVWODavinciSyncVerwijderBaseForm::SelecteerAlles(bool selected)
{
    if (!CDSDavinciSyncDeletes->Active())
        return;
    // Stops the grid from repainting while the rows change; painting must be switched on again on
    // both paths, or the grid would stay frozen.
    FDBGDeletes->setUpdatesEnabled(false);
    try {
        CDSDavinciSyncDeletes->SetSelectedField(S("J_BOOLEAN1"), selected);
    } catch (...) {
        FDBGDeletes->setUpdatesEnabled(true);
        throw;
    }
    FDBGDeletes->setUpdatesEnabled(true);
}

void TVWODavinciSyncVerwijderBaseForm::OpnieuwVersturenClick()
{
    if (!CDSDavinciSyncDeletes->Active())
        return;
    try {
        // The last tick is stored before the job reads the rows.
        if (CDSDavinciSyncDeletes->State() == dsEdit || CDSDavinciSyncDeletes->State() == dsInsert)
            CDSDavinciSyncDeletes->Post();
        ExecuteJob(JobDavinciSyncDeletes, FJobID, JobData());
    } catch (...) {
        // Cleans quietly, so that the throw below passes on the error of the sending itself.
        SluitJob(true);
        SetOpgehaald(false);
        throw;
    }
    SluitJob(false);
    SetOpgehaald(false);
}

void TVWODavinciSyncVerwijderBaseForm::LeegmakenClick()
{
    if (!FOpgehaald)
        return;
    // The selection is unlocked whether or not cleaning succeeds, and the error is still passed
    // on.
    try {
        SluitJob(false);
    } catch (...) {
        SetOpgehaald(false);
        throw;
    }
    SetOpgehaald(false);
}

bool TVWODavinciSyncVerwijderBaseForm::CanClose()
{
    // The base class may refuse first; the rows and the job then stay as they are.
    if (!TQumoDBForm::CanClose())
        return false;
    RunUserAction([this] { SluitJob(false); });
    return true;
}

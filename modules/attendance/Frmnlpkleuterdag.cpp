/*
 * Turns a selection of institution, class, date and day part into a list of job values and passes
 * one server job through its stages. Ophalen prepares the job rows, shows them as pupils with a
 * check box and locks the selection; Uitvoeren runs the job and reads the error rows to tell
 * success from failure; Beginstand unlocks everything again. The day form keeps one job id for its
 * whole life, so that id is cleaned before reuse and on closing. The second form only gathers the
 * values for a scheduled run and reads them back.
 */
#include "Frmnlpkleuterdag.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Afwinstelling.h"
#include "Afwscherm.h"
#include "Instellingkeuze.h"
#include "Klasselectie.h"
#include "Nlpkleuters.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Klok.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace {

// These numbers are the index into FRBDeel as well as the day part sent in the job data, so the
// captions in the constructor must keep this order: the second button, Namiddag, is sent as 1.
constexpr int cVoormiddag = 0;
constexpr int cNamiddag = 1;
constexpr int cHeleDag = 2;
// The scheduler's options of the job.
constexpr int cOpties = 12;

} // namespace

TAfwIngaveAanwezighedenInstellingForm::TAfwIngaveAanwezighedenInstellingForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Niet leerplichtige kleuters melden"));
    SetGroup(S("Ingave Afwezigheden"));
    SetTabCaption(S("Niet leerplichtige kleuters melden"));
    SetDefaultBrowserForm(S("TAfwIngaveBrowseInstForm"));

    auto* instellingen = Afwinstelling::Instellingen(*this);
    CDSKlassen = Nlpkleuters::CreateKlassen(*this);
    CDSLeerlingen = CreateClientDataSet(S("DSPNietLPKleuters"), S("CDSLeerlingen"));
    CDSLeerlingen->SetIDField(S("J_ID"));
    CDSLeerlingen->SetCheckField(S("J_BOOLEAN1"));
    // Runs at each opening, for the pupils as well as for the error rows, so the columns, the
    // read-only flags and the hidden error column are set anew. Uitvoeren therefore has to show
    // the error column after opening, not before.
    CDSLeerlingen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"J_BOOLEAN1", "Als aanwezig melden"},
                                {"J_TEXT1", "Naam"},
                                {"J_TEXT2", "Voornaam"},
                                {"J_SHORTTEXT1", "Klascode"},
                                {"J_DATE1", "Geboortedatum"},
                                {"J_SHORTTEXT2", "Stamboeknummer"},
                                {"J_SHORTTEXT3", "Code VM"},
                                {"J_SHORTTEXT4", "Code NM"},
                                {"J_EXTRALONGTEXT1", "Fout"}});
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetReadOnly(dataSet.Fields(i)->FieldName() != QLatin1String("J_BOOLEAN1"));
        CodeKolommen();
        dataSet.FieldByName(S("J_EXTRALONGTEXT1"))->SetVisible(false);
    };
    auto* dsLeerlingen = CreateDataSource(CDSLeerlingen);
    dsLeerlingen->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(dsLeerlingen);
    Screenrights::NoInsertOrDelete(*this);

    using Basescreens::NewAction;
    FAOphalen = NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    FAClear = NewAction(this, S("&Leegmaken"), S("AClear"), [this] { Beginstand(); });
    FAExecute = NewAction(this, S("&Uitvoeren"), S("AExecute"), [this] { Uitvoeren(); });
    FASelectAll = NewAction(this, S("Selectie &alles"), S("ASelectAll"), [this] { Selecteer(true); });
    FASelectNone = NewAction(this, S("Selectie &niets"), S("ASelectNone"), [this] { Selecteer(false); });

    FLEInstelling = Instellingkeuze::Lookup(this, instellingen, S("LEInstelling"));
    FLEInstelling->OnChange = [this] { RunUserAction([this] { InstellingChange(); }); };
    FEDDatum = Named<TQumoDBDateEdit>(S("EDDatum"), this);
    connect(FEDDatum, &QLineEdit::textChanged, this, [this] { RunUserAction([this] { DatumChange(); }); });

    auto* dagdeel = Named<QGroupBox>(S("RGDagdeel"), S("Selectie dagdeel"), this);
    auto* dagdeelLayout = new QHBoxLayout(dagdeel);
    const char* delen[] = {"Voormiddag", "Namiddag", "Hele dag"};
    for (int i = 0; i < 3; ++i) {
        FRBDeel[i] = Named<QRadioButton>(S("RBDagdeel%1").arg(i), S(delen[i]), dagdeel);
        dagdeelLayout->addWidget(FRBDeel[i]);
        connect(FRBDeel[i], &QRadioButton::toggled, this, [this] { UpdateActions(); });
    }
    FRBDeel[cVoormiddag]->setChecked(true);

    auto* klassen = Named<QGroupBox>(S("RGKlassen"), S("Selectie klassen"), this);
    FRBAlleKlassen = Named<QRadioButton>(S("RBAlleKlassen"), S("Alle klassen"), klassen);
    FRBSelectieKlas = Named<QRadioButton>(S("RBSelectieKlas"), S("Selectie klas"), klassen);
    FLEKlas = Named<TQumoLookupEdit>(S("LEKlas"), klassen);
    FLEKlas->SetLookupDataSet(CDSKlassen, S("KL_ID"), S("KL_CODE"));
    FLEKlas->SetSearchTitle(S("Selecteer een klas"));
    FLEKlas->OnChange = [this] { UpdateActions(); };
    connect(FRBAlleKlassen, &QRadioButton::clicked, this, Guarded([this] {
        FLEKlas->SetLookupID(-1);
        FLEKlas->setEnabled(false);
        UpdateActions();
    }));
    connect(FRBSelectieKlas, &QRadioButton::clicked, this, Guarded([this] {
        FLEKlas->setEnabled(true);
        UpdateActions();
    }));
    // setChecked does not emit clicked, so the handler above does not run and the lookup must be
    // disabled by hand. Beginstand does the same for this reason.
    FRBAlleKlassen->setChecked(true);
    FLEKlas->setEnabled(false);
    auto* klassenLayout = new QHBoxLayout(klassen);
    klassenLayout->addWidget(FRBAlleKlassen);
    klassenLayout->addWidget(FRBSelectieKlas);
    klassenLayout->addWidget(FLEKlas, 1);

    // This one button alternates between Ophalen and Leegmaken through SwitchAction: fetch while
    // the selection is open, clear while a list is shown.
    FBActie = Basescreens::ActionButton(this, FAOphalen, S("BActie"));
    auto* uitvoeren = Basescreens::ActionButton(this, FAExecute, S("BUitvoeren"));
    FGRLeerlingen = Named<TQumoDBgrid>(S("GRLeerlingen"), this);
    FGRLeerlingen->SetDataSource(dsLeerlingen);
    FGRLeerlingen->SetCheckField(S("J_BOOLEAN1"));

    auto* form = new QFormLayout();
    auto* instellingLabel = new QLabel(S("&Instelling"), this);
    instellingLabel->setBuddy(FLEInstelling);
    form->addRow(instellingLabel, FLEInstelling);
    auto* datumLabel = new QLabel(S("&Datum"), this);
    datumLabel->setBuddy(FEDDatum);
    form->addRow(datumLabel, FEDDatum);
    auto* boven = new QHBoxLayout();
    boven->addLayout(form);
    boven->addWidget(dagdeel);
    boven->addWidget(klassen, 1);
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(FBActie);
    knoppen->addWidget(uitvoeren);
    knoppen->addStretch(1);
    QHBoxLayout* onder =
        Klasselectie::SelectieKnoppen(this, FASelectAll, S("BSelectAll"), FASelectNone, S("BSelectNone"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    layout->addLayout(knoppen);
    layout->addWidget(FGRLeerlingen, 1);
    layout->addLayout(onder);
    resize(860, 580);
    UpdateActions();
}

TAfwIngaveAanwezighedenInstellingForm::~TAfwIngaveAanwezighedenInstellingForm() = default;

void TAfwIngaveAanwezighedenInstellingForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
    UpdateActions();
}

void TAfwIngaveAanwezighedenInstellingForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // showEvent comes back when the form is shown again, for instance after being hidden; the flag
    // keeps the user's date and day part from being reset then.
    if (FGetoond)
        return;
    FGetoond = true;
    FSJID = -1;
    FjobID = -1;
    const QDateTime nu = Klok::Nu();
    FEDDatum->SetDate(nu.date());
    const QTime tijd = nu.time();
    // Up to 8:00 and from 13:00 on the whole day is proposed, in between only the morning: opening
    // at 10:30 selects Voormiddag, at 14:00 Hele dag.
    FRBDeel[tijd <= QTime(8, 0) || tijd >= QTime(13, 0) ? cHeleDag : cVoormiddag]->setChecked(true);
    RunUserAction([this] { DatumChange(); });
    FLEKlas->setEnabled(false);
    UpdateActions();
}

int TAfwIngaveAanwezighedenInstellingForm::Dagdeel() const
{
    for (int i = 0; i < 3; ++i)
        if (FRBDeel[i]->isChecked())
            return i;
    return cHeleDag;
}

// Builds the values from the controls as they stand, in the order institution, class, date, day
// part. Class -1 means all classes. Since Ophalen disables the controls, preparing and running the
// job see the same selection.
QVariant TAfwIngaveAanwezighedenInstellingForm::JobData() const
{
    return CreateJobData({int(FLEInstelling->GetLookupID()),
                          FRBSelectieKlas->isChecked() ? int(FLEKlas->GetLookupID()) : -1,
                          Sysutils::QDateToDateTime(FEDDatum->Date()), Dagdeel()});
}

void TAfwIngaveAanwezighedenInstellingForm::CodeKolommen()
{
    if (!CDSLeerlingen->Active())
        return;
    const bool heleDag = Dagdeel() == cHeleDag;
    CDSLeerlingen->FieldByName(S("J_SHORTTEXT3"))->SetVisible(heleDag);
    CDSLeerlingen->FieldByName(S("J_SHORTTEXT4"))->SetVisible(heleDag);
}

// Reloads the classes only when the date moves to another school year, so stepping from one day to
// the next keeps the class list and the chosen class. An invalid date counts as year -1, so
// passing through one while typing does reload them.
void TAfwIngaveAanwezighedenInstellingForm::DatumChange()
{
    const QDate datum = FEDDatum->Date();
    const int sjID = datum.isValid() ? Dbchecks::GetSchooljaarIDFrom(datum) : -1;
    if (sjID != FSJID) {
        FSJID = sjID;
        LaadKlassen();
    }
    UpdateActions();
}

void TAfwIngaveAanwezighedenInstellingForm::InstellingChange()
{
    LaadKlassen();
    UpdateActions();
}

// Closes the pupils first, because they belong to the old selection, then clears the chosen class
// before its lookup list goes. Without an institution the class list stays closed.
void TAfwIngaveAanwezighedenInstellingForm::LaadKlassen()
{
    CDSLeerlingen->Close();
    FLEKlas->SetLookupID(-1);
    CDSKlassen->Close();
    const qint64 isID = FLEInstelling->GetLookupID();
    if (isID <= 0)
        return;
    Nlpkleuters::OpenKlassen(*CDSKlassen, FSJID, isID);
}

void TAfwIngaveAanwezighedenInstellingForm::UpdateActions()
{
    // The constructor's own settings already fire change handlers, such as checking Voormiddag,
    // before this button and the widgets after it exist. A null FBActie marks that stage.
    if (!FBActie)
        return;
    const QDate datum = FEDDatum->Date();
    const bool lijst = CDSLeerlingen->Active() && !CDSLeerlingen->IsEmpty();
    // Ophalen needs an institution and a weekday no later than today: dayOfWeek runs from 1 for
    // Monday to 7 for Sunday, so 5 is Friday. Validity is tested first because an invalid date
    // gives day 0 and would pass the weekday test.
    FAOphalen->setEnabled(FLEInstelling->GetLookupID() > 0 && datum.isValid() && datum <= Klok::Vandaag()
                          && datum.dayOfWeek() <= 5);
    FAExecute->setEnabled(lijst);
    FASelectAll->setEnabled(lijst);
    FASelectNone->setEnabled(lijst);
}

// typeRecord 0 reads the pupils to be reported, 1 the error rows of the run. The dataset is reused
// for both, so opening one replaces the other in the grid.
void TAfwIngaveAanwezighedenInstellingForm::OpenLeerlingen(int typeRecord)
{
    CDSLeerlingen->Close();
    CDSLeerlingen->ParamByName(S("J_JOBID"))->SetValue(FjobID);
    CDSLeerlingen->ParamByName(S("TYPERECORD"))->SetValue(typeRecord);
    CDSLeerlingen->Open();
}

// Returns to an open selection after clearing, after an empty result and after a successful run.
// FjobID keeps its value, so the next Ophalen cleans and reuses the same id instead of asking for
// a new one.
void TAfwIngaveAanwezighedenInstellingForm::Beginstand()
{
    CDSLeerlingen->Close();
    FRBAlleKlassen->setChecked(true);
    FLEKlas->SetLookupID(-1);
    FLEKlas->setEnabled(false);
    if (FjobID > 0)
        CleanJob(JobAanwezigheden, FjobID, JobData());
    // FLEKlas is missing from this list because it stays disabled as long as Alle klassen is
    // checked.
    for (QWidget* w : {static_cast<QWidget*>(FLEInstelling), static_cast<QWidget*>(FEDDatum),
                       static_cast<QWidget*>(FRBAlleKlassen), static_cast<QWidget*>(FRBSelectieKlas),
                       static_cast<QWidget*>(FRBDeel[0]), static_cast<QWidget*>(FRBDeel[1]),
                       static_cast<QWidget*>(FRBDeel[2])})
        w->setEnabled(true);
    Basescreens::SwitchAction(FBActie, FAOphalen);
    UpdateActions();
}

void TAfwIngaveAanwezighedenInstellingForm::Ophalen()
{
    const QDate datum = FEDDatum->Date();
    if (Dbchecks::GetSchooljaarFrom(datum) > Nlpkleuters::LaatsteSchooljaar)
        Qumoutils::RaiseClientError(Nlpkleuters::TeLaatTekst());
    TCursorGuard wacht;
    // Frozen from here until Beginstand, so that the selection cannot drift away from the rows
    // prepared for it.
    for (QWidget* w : {static_cast<QWidget*>(FLEInstelling), static_cast<QWidget*>(FEDDatum),
                       static_cast<QWidget*>(FRBAlleKlassen), static_cast<QWidget*>(FRBSelectieKlas),
                       static_cast<QWidget*>(FLEKlas), static_cast<QWidget*>(FRBDeel[0]),
                       static_cast<QWidget*>(FRBDeel[1]), static_cast<QWidget*>(FRBDeel[2])})
        w->setEnabled(false);
    if (FjobID <= 0)
        FjobID = GetJobID();
    else
        CleanJob(JobAanwezigheden, FjobID, JobData());
    // Wednesday is day 3. Both Namiddag (1) and Hele dag (2) then become Voormiddag (0), and this
    // must happen before PrepareJob because JobData reads the buttons. A disabled button can still
    // be checked from code.
    if (datum.dayOfWeek() == 3 && Dagdeel() != cVoormiddag) {
        Qumodlg::MessageDlg(S("Selectie bevat een woensdag namiddag. Selectie wordt aangepast naar woensdag voormiddag."),
                            mtInformation, {mbOK});
        FRBDeel[cVoormiddag]->setChecked(true);
    }
    Nlpkleuters::ControleerKlaskalenders(*CDSKlassen, FRBAlleKlassen->isChecked(), FLEKlas->GetLookupID(),
                                         [this] { Beginstand(); });
    PrepareJob(JobAanwezigheden, FjobID, JobData());
    OpenLeerlingen(0);
    if (CDSLeerlingen->IsEmpty()) {
        Qumodlg::ShowMessage(S("Er zijn geen leerlingen die aan je selectie voldoen"));
        Beginstand();
        return;
    }
    Basescreens::SwitchAction(FBActie, FAClear);
    CodeKolommen();
    UpdateActions();
}

void TAfwIngaveAanwezighedenInstellingForm::Uitvoeren()
{
    // A check box still being edited is not in the dataset's data until Post, so the run would
    // miss the last change.
    if (CDSLeerlingen->State() == dsEdit || CDSLeerlingen->State() == dsInsert)
        CDSLeerlingen->Post();
    // The exception is held back instead of thrown at once, because the error rows have to be read
    // first and decide what the user sees. Three outcomes follow: error rows with or without an
    // exception, an exception alone, or neither, which is the success.
    std::exception_ptr mislukt;
    {
        TCursorGuard wacht;
        try {
            ExecuteJob(JobAanwezigheden, FjobID, JobData());
        } catch (...) {
            mislukt = std::current_exception();
        }
    }
    // The error rows are read also after a failure.
    OpenLeerlingen(1);
    // Error rows take precedence. They stay in the grid in place of the pupils, with the error
    // column made visible, and the selection remains locked until Leegmaken.
    if (!CDSLeerlingen->IsEmpty()) {
        CDSLeerlingen->FieldByName(S("J_EXTRALONGTEXT1"))->SetVisible(true);
        if (mislukt)
            std::rethrow_exception(mislukt);
        Qumodlg::ShowMessage(S("Er zijn fouten opgetreden bij de verwerking."));
        UpdateActions();
        return;
    }
    if (mislukt) {
        // A failure without error rows is no success: the pupils stay, so
        // the user can try again or clear.
        OpenLeerlingen(0);
        UpdateActions();
        std::rethrow_exception(mislukt);
    }
    Qumodlg::ShowMessage(S("Aanwezigheden zijn correct verwerkt"));
    Beginstand();
}

void TAfwIngaveAanwezighedenInstellingForm::Selecteer(bool selected)
{
    Klasselectie::Selecteer(*CDSLeerlingen, selected);
}

bool TAfwIngaveAanwezighedenInstellingForm::CanClose()
{
    // The base form may refuse first; the job is cleaned only once closing goes ahead. The test on
    // FjobID covers a form in which Ophalen never took an id.
    if (!TQumoDBForm::CanClose())
        return false;
    Afwscherm::RuimEenmaalOp(FGesloten, FjobID > 0,
                             [this] { CleanJob(JobAanwezigheden, FjobID, JobData()); });
    return true;
}

// --- the scheduled run

TNLPaanwezigScheduleConfigDialog::TNLPaanwezigScheduleConfigDialog(QWidget* parent)
    : TQumoScheduledJobForm(parent)
{
    FCDSInstellingen = CreateClientDataSet(S("DSPSelectInstellingSchool"));
    SetCaption(S("Melden aanwezigheid NLP kleuters"));
    SetTabCaption(S("Melden aanwezigheden"));
    SetJobNumber(TAfwIngaveAanwezighedenInstellingForm::JobAanwezigheden);
    SetOptions(cOpties);
    FCDSInstellingen->SetReadOnly(true);
    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), this);
    FLEInstelling->SetLookupDataSet(FCDSInstellingen, S("IS_ID"), S("IS_CODE"));
    FLEInstelling->OnChange = [this] { UpdateOK(); };
    FSEDagen = Named<QSpinBox>(S("SEDagen"), this);
    // Zero fits in the box but keeps OK disabled through UpdateOK, so a configuration confirmed
    // with OK has 1 to 365 days.
    FSEDagen->setRange(0, 365);
    connect(FSEDagen, &QSpinBox::valueChanged, this, [this] { UpdateOK(); });
    auto* form = new QFormLayout();
    form->addRow(S("Instelling"), FLEInstelling);
    auto* dagen = new QHBoxLayout();
    dagen->addWidget(FSEDagen);
    dagen->addWidget(new QLabel(S("dagen"), this));
    dagen->addStretch(1);
    form->addRow(S("Op datum vandaag -"), dagen);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    QPushButton* annuleren = nullptr;
    Basescreens::AddOkAnnuleren(this, layout, FBOK, annuleren);
    OnGetPrepareConfig = [this](TQumoScheduledJobForm&) { return ConfigData(); };
    OnGetExecuteConfig = [this](TQumoScheduledJobForm&) { return ConfigData(); };
    OnGetCleanConfig = [this](TQumoScheduledJobForm&) { return ConfigData(); };
    // Fills the dialog from stored values. Positions 0 and 4 must stay in step with ConfigData; a
    // null value leaves the controls as they are.
    OnSetExecuteConfig = [this](TQumoScheduledJobForm&, const QVariant& data) {
        if (data.isNull())
            return;
        const QVariantList values = data.toList();
        FLEInstelling->SetLookupID(values.value(0).toLongLong());
        FSEDagen->setValue(values.value(4).toInt());
        UpdateOK();
    };
    RunUserAction([this] { FCDSInstellingen->Open(); });
    UpdateOK();
}

TNLPaanwezigScheduleConfigDialog::~TNLPaanwezigScheduleConfigDialog() = default;

// Uses the order of JobData in the day form and adds the number of days as a fifth value. Class is
// fixed at -1 and the day part at the whole day: institution 12 with 3 days gives 12, -1, now, 2,
// 3.
QVariant TNLPaanwezigScheduleConfigDialog::ConfigData() const
{
    return CreateJobData({int(FLEInstelling->GetLookupID()), -1, Sysutils::QDateTimeToDateTime(Klok::Nu()), cHeleDag,
                          FSEDagen->value()});
}

void TNLPaanwezigScheduleConfigDialog::UpdateOK()
{
    if (FBOK)
        FBOK->setEnabled(FLEInstelling->GetLookupID() > 0 && FSEDagen->value() > 0);
}

/*
 * Prepares a job for one institution, date, half day and lesson hour, shows its class rows in a
 * grid to tick, and then runs or cleans that job. Ophalen, Uitvoeren and Leegmaken are the steps;
 * they share FJobID and the values JobData reads from the controls, while UpdateActions decides
 * which step is available. The settings page edits the defaults held by the screen and borrows its
 * CDSCodes. The configuration dialog builds the same list of job values for a scheduled run, from
 * datasets of its own.
 */
#include "Frmaanwezig2afwezig.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Afwinstelling.h"
#include "Afwscherm.h"
#include "Instellingkeuze.h"
#include "Klasselectie.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "rtl/Klok.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cCodesProvider = "DSPSelectAfwezigheidsCode";
constexpr auto cKlassenProvider = "DSPAan2AfwezigKlassen";
constexpr auto cInstellingenProvider = "DSPSelectInstellingSchool";
// The scheduler's options of the job.
constexpr int cOpties = 12;

// The hours go in as 1 to 8 in order, so an hour is its index plus one; Lesuur and SetLesuur rely
// on that. The box starts without a choice, which Lesuur reports as 0.
QComboBox* LesuurBox(QWidget* owner, const QString& objectName)
{
    auto* box = Named<QComboBox>(objectName, owner);
    for (int uur = 1; uur <= 8; ++uur)
        box->addItem(QString::number(uur));
    box->setCurrentIndex(-1);
    return box;
}

// The lesson hour of a box; 0 when none is chosen.
int Lesuur(const QComboBox* box)
{
    return box->currentIndex() + 1;
}

void SetLesuur(QComboBox* box, int uur)
{
    // An hour outside 1 to 8, such as a 0 or 9 from the settings, clears the box instead of moving
    // to the nearest hour.
    box->setCurrentIndex(uur >= 1 && uur <= 8 ? uur - 1 : -1);
}

// Both look-ups of a screen are given the same codes dataset, so closing or reopening it affects
// the two together.
TQumoLookupEdit* CodeLookup(QWidget* owner, const QString& objectName, TDataSet* codes)
{
    auto* lookup = Named<TQumoLookupEdit>(objectName, owner);
    lookup->SetLookupDataSet(codes, S("AC_ID"), S("AC_CODE"));
    lookup->SetSearchTitle(S("Selecteer een afwezigheidscode"));
    return lookup;
}

// The id of the code with this text; -1 when none (or the codes are closed).
qint64 ZoekCode(TDataSet* codes, const QString& text, Qt::CaseSensitivity cs)
{
    if (!codes || !codes->Active() || text.trimmed().isEmpty())
        return -1;
    // The search walks the dataset's own cursor, which the look-ups share, so the position is
    // remembered here and put back after the loop.
    const TBookmark positie = codes->GetBookmark();
    qint64 id = -1;
    for (codes->First(); !codes->Eof(); codes->Next())
        if (codes->FieldByName(S("AC_CODE"))->AsString().trimmed().compare(text.trimmed(), cs) == 0) {
            id = codes->FieldByName(S("AC_ID"))->AsInteger();
            break;
        }
    if (codes->BookmarkValid(positie))
        codes->GotoBookmark(positie);
    return id;
}

// Sets the first of the texts found among the codes, ignoring case; empties
// the look-up when none is.
void KiesCode(TQumoLookupEdit* lookup, const QStringList& texts)
{
    // The order of the texts is their priority. With {"Z", "L", "-"} and no code Z in the list, L
    // is chosen if it exists, and "-" is tried after that. An empty text matches nothing and is
    // passed over.
    for (const QString& text : texts) {
        const qint64 id = ZoekCode(lookup->LookupDataSet(), text, Qt::CaseInsensitive);
        if (id != -1) {
            lookup->SetLookupID(id);
            return;
        }
    }
    lookup->SetLookupID(-1);
}

} // namespace

// --- the screen

TAanwezig2AfwezigForm::TAanwezig2AfwezigForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Afwezigheden Opvullen uit ingave per lesuur"));
    SetGroup(S("Afwezig"));
    SetTabCaption(S("Afwezigheden uit ingave lesuur"));
    SetDefaultBrowserForm(S("TAfwBrowseInstellingenForm"));

    auto* instellingen = Afwinstelling::Instellingen(*this);
    // Stays closed until InstellingChange has an institution to fill in as its parameter.
    CDSCodes = CreateClientDataSet(S(cCodesProvider), S("CDSCodes"));
    CDSCodes->SetReadOnly(true);
    CDSKlassen = CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    CDSKlassen->SetIDField(S("J_ID"));
    CDSKlassen->SetCheckField(S("J_BOOLEAN1"));
    // Runs after each opening, so the column choice and the read-only flags are applied again
    // whenever Ophalen reopens the dataset.
    CDSKlassen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"J_BOOLEAN1", "?"},
                                {"J_TEXT1", "Klas code"},
                                {"J_TEXT2", "Vestigingsplaats"},
                                {"J_EXTRALONGTEXT1", "Leerkracht(en)"},
                                {"J_LONGTEXT2", "Leerlingen ingevuld"}});
        // The tick is the one field the user may change; the other columns describe the prepared
        // class.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetReadOnly(dataSet.Fields(i)->FieldName() != QLatin1String("J_BOOLEAN1"));
    };
    auto* dsKlassen = CreateDataSource(CDSKlassen);
    // Opening and closing the rows changes which actions make sense, so the actions follow the
    // dataset's state.
    dsKlassen->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(dsKlassen);
    Screenrights::NoInsertOrDelete(*this);
    AddReportDef(S("Overzicht"), S("AanwezighedenVerwerking.arf"), true);

    using Basescreens::NewAction;
    FAPrepare = NewAction(this, S("Op&halen"), S("APrepare"), [this] { Ophalen(); });
    FAExecute = NewAction(this, S("Ui&tvoeren"), S("AExecute"), [this] { Uitvoeren(); });
    FAClear = NewAction(this, S("&Leegmaken"), S("AClear"), [this] { Leegmaken(); });
    FASelectAll = NewAction(this, S("Selecteer alles"), S("ASelectAll"), [this] { Selecteer(true); });
    FADeselectAll = NewAction(this, S("Selecteer niets"), S("ADeselectAll"), [this] { Selecteer(false); });

    FLEInstelling = Instellingkeuze::Lookup(this, instellingen, S("LEInstelling"));
    FLInstellingNaam = Instellingkeuze::NaamLabel(this);
    FLEInstelling->OnChange = [this] { RunUserAction([this] { InstellingChange(); }); };

    FEDDatum = Named<TQumoDBDateEdit>(S("EDDatum"), this);
    // Listens to the text rather than to a finished date, so Ophalen is switched on or off while
    // the user is still typing.
    connect(FEDDatum, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    FBDatumLeeg = Named<QToolButton>(S("BDatumLeeg"), this);
    FBDatumLeeg->setText(S("X"));
    FBDatumLeeg->setToolTip(S("Datum leegmaken"));
    connect(FBDatumLeeg, &QToolButton::clicked, this, Guarded([this] { FEDDatum->SetDate(QDate()); }));
    FBDatumVandaag = Named<QToolButton>(S("BDatumVandaag"), this);
    FBDatumVandaag->setText(S("Vandaag"));
    FBDatumVandaag->setToolTip(S("Datum van vandaag"));
    connect(FBDatumVandaag, &QToolButton::clicked, this, Guarded([this] { FEDDatum->SetDate(Klok::Vandaag()); }));

    FRBVoormiddag = Named<QRadioButton>(S("RBVoormiddag"), S("&Voormiddag"), this);
    FRBNamiddag = Named<QRadioButton>(S("RBNamiddag"), S("&Namiddag"), this);
    // The clicked signal comes from the user and not from setChecked, so code that sets a button
    // itself has to call KiesDagdeel as well, as DoSetMasterBrowser does.
    connect(FRBVoormiddag, &QRadioButton::clicked, this, Guarded([this] { KiesDagdeel(false); }));
    connect(FRBNamiddag, &QRadioButton::clicked, this, Guarded([this] { KiesDagdeel(true); }));

    FCBLesuur = LesuurBox(this, S("CBLesuur"));
    connect(FCBLesuur, &QComboBox::currentIndexChanged, this, [this] { UpdateActions(); });
    FLETeLaat = CodeLookup(this, S("LETeLaat"), CDSCodes);
    FLETeLaat->OnChange = [this] { UpdateActions(); };
    FLEAfwezig = CodeLookup(this, S("LEAfwezig"), CDSCodes);
    FLEAfwezig->OnChange = [this] { UpdateActions(); };

    // One button serves two steps: it starts as Ophalen, becomes Uitvoeren once rows are fetched,
    // and is switched back by Leegmaken. It is created after the inputs, and UpdateActions uses it
    // as the sign that they exist.
    FBActie = Basescreens::ActionButton(this, FAPrepare, S("BActie"));
    auto* bLeeg = Basescreens::ActionButton(this, FAClear, S("BLeegmaken"));
    FGRKlassen = Named<TQumoDBgrid>(S("GRKlassen"), this);
    FGRKlassen->SetDataSource(dsKlassen);
    FGRKlassen->SetCheckField(S("J_BOOLEAN1"));

    auto* form = new QFormLayout();
    const auto label = [this](const char* text, QWidget* buddy) {
        auto* l = new QLabel(S(text), this);
        l->setBuddy(buddy);
        return l;
    };
    auto* instellingRegel = new QHBoxLayout();
    instellingRegel->addWidget(FLEInstelling);
    instellingRegel->addWidget(FLInstellingNaam, 1);
    form->addRow(label("&Instelling", FLEInstelling), instellingRegel);
    auto* datumRegel = new QHBoxLayout();
    datumRegel->addWidget(FEDDatum);
    datumRegel->addWidget(FBDatumLeeg);
    datumRegel->addWidget(FBDatumVandaag);
    datumRegel->addWidget(FRBVoormiddag);
    datumRegel->addWidget(FRBNamiddag);
    datumRegel->addStretch(1);
    form->addRow(label("&Datum", FEDDatum), datumRegel);
    form->addRow(label("Les&uur", FCBLesuur), FCBLesuur);
    form->addRow(label("Code voor te laat", FLETeLaat), FLETeLaat);
    form->addRow(label("Code voor afwezig", FLEAfwezig), FLEAfwezig);
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(FBActie);
    knoppen->addWidget(bLeeg);
    knoppen->addStretch(1);
    QHBoxLayout* onder =
        Klasselectie::SelectieKnoppen(this, FASelectAll, S("BSelectAll"), FADeselectAll, S("BDeselectAll"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(knoppen);
    layout->addWidget(FGRKlassen, 1);
    layout->addLayout(onder);
    resize(760, 560);
    UpdateActions();
}

TAanwezig2AfwezigForm::~TAanwezig2AfwezigForm() = default;

TSettingsFrameClass TAanwezig2AfwezigForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TAanwezig2AfwezigSettings>(S("TAanwezig2AfwezigSettings"));
}

void TAanwezig2AfwezigForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Forgets the previous job number, so the next Ophalen asks for a new one.
    FJobID = -1;
    FEDDatum->SetDate(Adminprefs::WerkDatum().date());
    // From 12:00 on the afternoon.
    const bool namiddag = Klok::Nu().time().hour() > 11;
    (namiddag ? FRBNamiddag : FRBVoormiddag)->setChecked(true);
    // setChecked does not fire clicked, so the lesson hour that belongs to this half day is filled
    // in here.
    KiesDagdeel(namiddag);
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
    UpdateActions();
}

void TAanwezig2AfwezigForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // The fallbacks equal the initial values of the fields in the class, so a missing key gives
    // the same result as a screen without stored settings.
    FDefaultTelaat = ini.ReadString(section, S("TeLaat"), S("L"));
    FDefaultAfwezig = ini.ReadString(section, S("Afwezig"), S("-"));
    FLesuurVM = ini.ReadInteger(section, S("LesuurVM"), 1);
    FLesUurNM = ini.ReadInteger(section, S("LesuurNM"), 5);
}

void TAanwezig2AfwezigForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteString(section, S("TeLaat"), FDefaultTelaat);
    ini.WriteString(section, S("Afwezig"), FDefaultAfwezig);
    ini.WriteInteger(section, S("LesuurVM"), FLesuurVM);
    ini.WriteInteger(section, S("LesuurNM"), FLesUurNM);
}

// Replaces whatever lesson hour was chosen with the default of the half day. With the standard
// settings, a user who picked hour 3 and then clicks the afternoon gets hour 5.
void TAanwezig2AfwezigForm::KiesDagdeel(bool namiddag)
{
    SetLesuur(FCBLesuur, namiddag ? FLesUurNM : FLesuurVM);
    UpdateActions();
}

void TAanwezig2AfwezigForm::InstellingChange()
{
    FLInstellingNaam->setText(Instellingkeuze::Naam(*FLEInstelling));
    FISID = int(FLEInstelling->GetLookupID());
    // The texts are taken before the codes of the new institution replace
    // the old ones.
    const QString afwezig = FLEAfwezig->Text();
    const QString teLaat = FLETeLaat->Text();
    CDSCodes->Close();
    // Without an institution the codes stay closed. ZoekCode then returns -1 for every text, both
    // look-ups end up empty and Ophalen is disabled.
    if (FISID > 0) {
        CDSCodes->ParamByName(S("IS_ID"))->SetValue(FISID);
        CDSCodes->ParamByName(S("KALENDER"))->SetValue(S("-"));
        CDSCodes->ParamByName(S("LEERLING"))->SetValue(S("+"));
        CDSCodes->Open();
    }
    // Code ids may differ between institutions, so the choice is carried over by text: first the
    // code shown until now, then the default from the settings, then the fixed text.
    KiesCode(FLEAfwezig, {afwezig, FDefaultAfwezig, S("-")});
    KiesCode(FLETeLaat, {teLaat, FDefaultTelaat, S("L")});
    UpdateActions();
}

QVariant TAanwezig2AfwezigForm::JobData() const
{
    // The order is fixed: institution, date, half day (1 morning, 2 afternoon), lesson hour, id of
    // the late code, id of the absent code. ConfigData builds the same order and SetConfigData
    // reads it back by position, so the three must change together.
    return CreateJobData({FISID, Sysutils::QDateToDateTime(FEDDatum->Date()), FRBNamiddag->isChecked() ? 2 : 1,
                          Lesuur(FCBLesuur), int(FLETeLaat->GetLookupID()), int(FLEAfwezig->GetLookupID())});
}

void TAanwezig2AfwezigForm::UpdateActions()
{
    // The signals are connected while the constructor is still building the screen; until the
    // button exists there is nothing to update.
    if (!FBActie)
        return;
    const QDate datum = FEDDatum->Date();
    const bool open = CDSKlassen->Active();
    // Every value that goes into JobData has to be chosen first. An hour of 0 and a look-up id of
    // -1 both mean that nothing was picked. The date limit is exclusive: 2 January 2000 is the
    // first day accepted.
    FAPrepare->setEnabled(FISID > 0 && datum.isValid() && datum > QDate(2000, 1, 1)
                          && (FRBVoormiddag->isChecked() || FRBNamiddag->isChecked()) && Lesuur(FCBLesuur) > 0
                          && FLETeLaat->GetLookupID() != -1 && FLEAfwezig->GetLookupID() != -1);
    FAExecute->setEnabled(open && bRecordsSelected);
    FAClear->setEnabled(open);
    FASelectAll->setEnabled(open);
    FADeselectAll->setEnabled(open);
}

void TAanwezig2AfwezigForm::Ophalen()
{
    TCursorGuard wacht;
    const QVariant data = JobData();
    // The number is requested once and then kept, also after Leegmaken, so a second Ophalen
    // prepares the same job number again.
    if (FJobID <= 0)
        FJobID = GetJobID();
    // The job has to be prepared before the dataset opens, because CDSKlassen selects its rows by
    // this job number. It is closed first so that the reopening fetches the new rows.
    PrepareJob(JobOmzetting, FJobID, data);
    CDSKlassen->Close();
    CDSKlassen->ParamByName(S("JobID"))->SetValue(FJobID);
    CDSKlassen->Open();
    // JobData is read again from the controls when the job is run or cleaned, so the inputs the
    // rows were prepared for are locked. The two code look-ups stay open, and Uitvoeren sends the
    // codes that are chosen at that moment.
    for (QWidget* w : {static_cast<QWidget*>(FLEInstelling), static_cast<QWidget*>(FEDDatum),
                       static_cast<QWidget*>(FBDatumLeeg), static_cast<QWidget*>(FBDatumVandaag),
                       static_cast<QWidget*>(FRBVoormiddag), static_cast<QWidget*>(FRBNamiddag),
                       static_cast<QWidget*>(FCBLesuur)})
        w->setEnabled(false);
    // Once, from the rows as prepared.
    bRecordsSelected = false;
    // One row with "+" is enough to allow Uitvoeren, so the walk stops there. An empty result
    // leaves the flag false.
    for (CDSKlassen->First(); !CDSKlassen->Eof(); CDSKlassen->Next())
        if (CDSKlassen->FieldByName(S("J_BOOLEAN1"))->AsString() == QLatin1String("+")) {
            bRecordsSelected = true;
            break;
        }
    // The search may have stopped halfway or run past the end; the grid should start at the top
    // row.
    CDSKlassen->First();
    Basescreens::SwitchAction(FBActie, FAExecute);
    UpdateActions();
}

void TAanwezig2AfwezigForm::Uitvoeren()
{
    {
        // The inner block ends the guard before the message is shown, so it is no longer in force
        // while the user reads it.
        TCursorGuard wacht;
        // A tick just changed may still be in the row being edited. It has to be posted first, or
        // it would not count as a change below.
        if (CDSKlassen->State() == dsEdit || CDSKlassen->State() == dsInsert)
            CDSKlassen->Post();
        // The job itself receives just its number and JobData, not the ticks, so changed ticks
        // must be sent off before it runs.
        if (CDSKlassen->ChangeCount() > 0)
            CDSKlassen->ApplyUpdates(0);
        ExecuteJob(JobOmzetting, FJobID, JobData());
    }
    Qumodlg::ShowMessage(S("Alle aangeduide klassen zijn verwerkt"));
}

void TAanwezig2AfwezigForm::Leegmaken()
{
    CDSKlassen->Close();
    // Without a number no job was ever prepared, so there is nothing to clean. The inputs are
    // still locked here, which means JobData returns the institution, date, half day and hour used
    // by Ophalen.
    if (FJobID > 0)
        CleanJob(JobOmzetting, FJobID, JobData());
    bRecordsSelected = false;
    for (QWidget* w : {static_cast<QWidget*>(FLEInstelling), static_cast<QWidget*>(FEDDatum),
                       static_cast<QWidget*>(FBDatumLeeg), static_cast<QWidget*>(FBDatumVandaag),
                       static_cast<QWidget*>(FRBVoormiddag), static_cast<QWidget*>(FRBNamiddag),
                       static_cast<QWidget*>(FCBLesuur)})
        w->setEnabled(true);
    // Undoes the switch made by Ophalen, so the button fetches again instead of running a job
    // whose rows are gone.
    Basescreens::SwitchAction(FBActie, FAPrepare);
    UpdateActions();
}

void TAanwezig2AfwezigForm::Selecteer(bool selected)
{
    Klasselectie::Selecteer(*CDSKlassen, selected);
}

bool TAanwezig2AfwezigForm::CanClose()
{
    // The base class decides first: if it refuses, the screen stays open and its prepared job must
    // remain.
    if (!TQumoDBForm::CanClose())
        return false;
    // The clean-up depends on a job number having been given out; a screen that was opened but
    // never fetched has no job to remove.
    Afwscherm::RuimEenmaalOp(FGesloten, FJobID > 0, [this] { CleanJob(JobOmzetting, FJobID, JobData()); });
    return true;
}

void TAanwezig2AfwezigForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    // The report gets the job number together with the values on screen. DagDeel uses the coding
    // of JobData: 2 for the afternoon, otherwise 1.
    params << S("jobid=%1").arg(FJobID) << S("IS_ID=%1").arg(FISID)
           << S("Datum=") + Sysutils::DateToStr(Sysutils::QDateToDateTime(FEDDatum->Date()))
           << S("LesUur=%1").arg(Lesuur(FCBLesuur)) << S("DagDeel=%1").arg(FRBNamiddag->isChecked() ? 2 : 1);
}

QString TAanwezig2AfwezigForm::GetReportFileName(const QString& reportName)
{
    return Afwscherm::RapportOfMeegeleverd(TQumoDBForm::GetReportFileName(reportName));
}

// --- the settings page

TAanwezig2AfwezigSettings::TAanwezig2AfwezigSettings(QWidget* parent) : TFormSettingsFrame(parent)
{
    setObjectName(S("TAanwezig2AfwezigSettings"));
    // Created without a dataset, because the screen that owns the codes is first consulted in
    // Init.
    FLETeLaat = Named<TQumoLookupEdit>(S("LEDefaultTeLaat"), this);
    FLEAfwezig = Named<TQumoLookupEdit>(S("LEDefaultAfwezig"), this);
    FCBLesuurVM = LesuurBox(this, S("CBLesuurVM"));
    FCBLesuurNM = LesuurBox(this, S("CBLesuurNM"));
    auto* layout = new QFormLayout(this);
    layout->addRow(S("Code voor te laat"), FLETeLaat);
    layout->addRow(S("Code voor afwezig"), FLEAfwezig);
    layout->addRow(S("Lesuur voor voormiddag"), FCBLesuurVM);
    layout->addRow(S("Lesuur voor namiddag"), FCBLesuurNM);
}

TAanwezig2AfwezigSettings::~TAanwezig2AfwezigSettings() = default;

QString TAanwezig2AfwezigSettings::GetTabCaption()
{
    return S("Aanwezigheden naar afwezigregister");
}

// Load, Modified and Save all ask this before touching the codes. With the codes closed the
// look-ups cannot show the defaults, and storing their text would overwrite them.
bool TAanwezig2AfwezigSettings::CodesOpen() const
{
    return Screen() && Screen()->CDSCodes->Active();
}

void TAanwezig2AfwezigSettings::Init()
{
    if (!Screen())
        return;
    // Borrows the screen's open dataset, so the codes offered are those of the institution chosen
    // on the screen at that moment.
    FLETeLaat->SetLookupDataSet(Screen()->CDSCodes, S("AC_ID"), S("AC_CODE"));
    FLEAfwezig->SetLookupDataSet(Screen()->CDSCodes, S("AC_ID"), S("AC_CODE"));
    // The lesson hours do not depend on an institution, so they remain editable when the codes are
    // switched off.
    if (!CodesOpen()) {
        Qumodlg::ShowMessage(
            S("Standaard afwezigheidscodes kunnen alleen gekozen worden als er een instelling is gekozen"));
        FLETeLaat->setEnabled(false);
        FLEAfwezig->setEnabled(false);
    }
}

void TAanwezig2AfwezigSettings::Load()
{
    TAanwezig2AfwezigForm* screen = Screen();
    if (!screen)
        return;
    // An hour that the box does not offer is shown as no choice.
    SetLesuur(FCBLesuurVM, screen->FLesuurVM);
    SetLesuur(FCBLesuurNM, screen->FLesUurNM);
    if (CodesOpen()) {
        // A default is stored as text, not as id, so it is looked up among the codes of the
        // current institution. If it is not there, the standard code is proposed.
        KiesCode(FLETeLaat, {screen->FDefaultTelaat, S("L")});
        KiesCode(FLEAfwezig, {screen->FDefaultAfwezig, S("-")});
    }
}

bool TAanwezig2AfwezigSettings::Modified()
{
    TAanwezig2AfwezigForm* screen = Screen();
    if (!screen)
        return false;
    // A box without a choice counts as 0, so clearing an hour that was 5 is also a change.
    if (Lesuur(FCBLesuurVM) != screen->FLesuurVM || Lesuur(FCBLesuurNM) != screen->FLesUurNM)
        return true;
    // Compares the texts, since the defaults are kept as text; with closed codes the hours alone
    // decide.
    return CodesOpen()
        && (FLETeLaat->Text() != screen->FDefaultTelaat || FLEAfwezig->Text() != screen->FDefaultAfwezig);
}

void TAanwezig2AfwezigSettings::Save()
{
    TAanwezig2AfwezigForm* screen = Screen();
    if (!screen)
        return;
    // Changes the fields of the screen; DoSaveQumoFormSettings is what writes them to the ini
    // file. KiesDagdeel uses the new hours from the next time a half day is chosen.
    screen->FLesuurVM = Lesuur(FCBLesuurVM);
    screen->FLesUurNM = Lesuur(FCBLesuurNM);
    if (CodesOpen()) {
        screen->FDefaultTelaat = FLETeLaat->Text();
        screen->FDefaultAfwezig = FLEAfwezig->Text();
    }
}

// --- the configuration of the scheduled run

TAfwezigUitIngavePerLesuurConfigDialog::TAfwezigUitIngavePerLesuurConfigDialog(QWidget* parent)
    : TQumoScheduledJobForm(parent)
{
    FCDSInstellingen = CreateClientDataSet(S(cInstellingenProvider));
    FCDSCodes = CreateClientDataSet(S(cCodesProvider));
    SetCaption(S("Opvullen afwezigheden uit ingave per lesuur configuratie"));
    // Shares the constant with the screen, so a scheduled run and a run by hand are the same job.
    SetJobNumber(TAanwezig2AfwezigForm::JobOmzetting);
    SetOptions(cOpties);
    FCDSInstellingen->SetReadOnly(true);
    FCDSCodes->SetReadOnly(true);
    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), this);
    FLEInstelling->SetLookupDataSet(FCDSInstellingen, S("IS_ID"), S("IS_CODE"));
    FLEInstelling->OnChange = [this] { RunUserAction([this] { InstellingChange(); }); };
    FCBLesuur = LesuurBox(this, S("CBLesuur"));
    connect(FCBLesuur, &QComboBox::currentIndexChanged, this, [this] { UpdateOK(); });
    FLETeLaat = CodeLookup(this, S("LETeLaat"), FCDSCodes);
    FLETeLaat->OnChange = [this] { UpdateOK(); };
    FLEAfwezig = CodeLookup(this, S("LEAfwezig"), FCDSCodes);
    FLEAfwezig->OnChange = [this] { UpdateOK(); };
    auto* dagdeel = Named<QGroupBox>(S("RGDagdeel"), this);
    FRBVoormiddag = Named<QRadioButton>(S("RBVoormiddag"), S("Voormiddag"), dagdeel);
    FRBNamiddag = Named<QRadioButton>(S("RBNamiddag"), S("Namiddag"), dagdeel);
    auto* dagdeelLayout = new QHBoxLayout(dagdeel);
    dagdeelLayout->addWidget(FRBVoormiddag);
    dagdeelLayout->addWidget(FRBNamiddag);
    // Unlike clicked, toggled also fires when SetConfigData checks a button, so the OK button
    // follows loaded values too.
    connect(FRBVoormiddag, &QRadioButton::toggled, this, [this] { UpdateOK(); });
    connect(FRBNamiddag, &QRadioButton::toggled, this, [this] { UpdateOK(); });

    auto* form = new QFormLayout();
    form->addRow(S("Instelling"), FLEInstelling);
    form->addRow(S("Les&uur"), FCBLesuur);
    form->addRow(S("Code voor te laat"), FLETeLaat);
    form->addRow(S("Code voor afwezig"), FLEAfwezig);
    form->addRow(dagdeel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    QPushButton* annuleren = nullptr;
    Basescreens::AddOkAnnuleren(this, layout, FBOK, annuleren);

    // Preparing and executing get identical values, both read from the controls at the time of the
    // call.
    OnGetPrepareConfig = [this](TQumoScheduledJobForm&) { return ConfigData(); };
    OnGetExecuteConfig = [this](TQumoScheduledJobForm&) { return ConfigData(); };
    OnSetExecuteConfig = [this](TQumoScheduledJobForm&, const QVariant& data) { SetConfigData(data); };
    RunUserAction([this] { FCDSInstellingen->Open(); });
    UpdateOK();
}

TAfwezigUitIngavePerLesuurConfigDialog::~TAfwezigUitIngavePerLesuurConfigDialog() = default;

// The job data with 0 for the date: the server takes the day of the run.
QVariant TAfwezigUitIngavePerLesuurConfigDialog::ConfigData() const
{
    // Same positions as in the screen's JobData. For institution 12, the afternoon, hour 5 and
    // codes 3 and 4 the values are 12, 0, 2, 5, 3, 4.
    return CreateJobData({int(FLEInstelling->GetLookupID()), 0, FRBNamiddag->isChecked() ? 2 : 1,
                          Lesuur(FCBLesuur), int(FLETeLaat->GetLookupID()), int(FLEAfwezig->GetLookupID())});
}

void TAfwezigUitIngavePerLesuurConfigDialog::SetConfigData(const QVariant& data)
{
    // Without a stored configuration the controls keep their initial state.
    if (data.isNull())
        return;
    const QVariantList values = data.toList();
    FLEInstelling->SetLookupID(values.value(0).toLongLong());
    // The codes of the stored institution must be open before the stored code ids are set below.
    // This call also sets both code look-ups itself, so it cannot come after them.
    InstellingChange();
    // Position 1, the date, is skipped because it is not a setting here. A half day other than 1
    // or 2 leaves the radio buttons as they are.
    const int dagdeel = values.value(2).toInt();
    if (dagdeel == 1)
        FRBVoormiddag->setChecked(true);
    else if (dagdeel == 2)
        FRBNamiddag->setChecked(true);
    // Turns the hour into an index and keeps it within the list: 5 gives index 4, 0 gives no
    // choice, and 12 is cut to index 7, which is hour 8. A list that is too short yields a null
    // value and so no choice; the codes below are treated alike.
    FCBLesuur->setCurrentIndex(values.value(3).isNull() ? -1 : qBound(-1, values.value(3).toInt() - 1, 7));
    FLETeLaat->SetLookupID(values.value(4).isNull() ? -1 : values.value(4).toLongLong());
    FLEAfwezig->SetLookupID(values.value(5).isNull() ? -1 : values.value(5).toLongLong());
    UpdateOK();
}

void TAfwezigUitIngavePerLesuurConfigDialog::InstellingChange()
{
    // The texts are read before the codes close, as they are the only link between the old choice
    // and the list of the new institution.
    const QString teLaat = FLETeLaat->Text();
    const QString afwezig = FLEAfwezig->Text();
    FCDSCodes->Close();
    const qint64 id = FLEInstelling->GetLookupID();
    if (id > 0) {
        FCDSCodes->ParamByName(S("IS_ID"))->SetValue(id);
        FCDSCodes->ParamByName(S("KALENDER"))->SetValue(S("-"));
        FCDSCodes->ParamByName(S("LEERLING"))->SetValue(S("+"));
        FCDSCodes->Open();
    }
    // Kept only on a code with exactly the same text.
    FLETeLaat->SetLookupID(ZoekCode(FCDSCodes, teLaat, Qt::CaseSensitive));
    // Unlike on the screen there is no fallback to a default: a code that the new institution
    // lacks becomes -1, and OK stays disabled until the user picks another.
    FLEAfwezig->SetLookupID(ZoekCode(FCDSCodes, afwezig, Qt::CaseSensitive));
    UpdateOK();
}

void TAfwezigUitIngavePerLesuurConfigDialog::UpdateOK()
{
    // The inputs are connected before AddOkAnnuleren creates the button, so an early signal can
    // arrive without one.
    if (!FBOK)
        return;
    // The same conditions as for Ophalen on the screen, apart from the date.
    FBOK->setEnabled(FLEInstelling->GetLookupID() > 0 && Lesuur(FCBLesuur) > 0 && FLETeLaat->GetLookupID() != -1
                     && FLEAfwezig->GetLookupID() != -1
                     && (FRBVoormiddag->isChecked() || FRBNamiddag->isChecked()));
}

/*
 * Carries classes or subject packages of an institution over from one school year to another, as a
 * job on the server. TOverdrachtSchooljaarForm holds the shared flow: as soon as institution,
 * source year and target year are all chosen, Controle prepares a job and shows its rows, the user
 * ticks rows, and Verwerken executes the job. FJobID (-1 when there is none) and FExecuted decide
 * which actions are possible. The two derived forms supply job type, provider and columns, and a
 * list of what exists in the target year through OpenDoel and SluitDoel. Their constructors must
 * end with Bouw.
 */
#include "Frmoverdrachtschooljaar.h"

#include "Screenrights.h"
#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Fraselectklasgroep.h"
#include "Pickerbasis.h"
#include "Schoolorgutils.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Named.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>


namespace {

// Each job type belongs with the provider passed in the same derived constructor: 6 with
// DSPOverdrachtKlas, 281 with DSPOverdrachtVakkenPakket. Changing one without the other would show
// rows of a different job than the one prepared.
constexpr int cJobKlasOverdracht = 6;
constexpr int cJobVakkenPakketOverdracht = 281;
constexpr auto cSchooljaarProvider = "DSPSelectSJ";

TQumoLookupEdit* Keuze(QWidget* owner, const char* naam, TDataSet* lijst, const char* sleutel, const char* tekst)
{
    auto* edit = Named<TQumoLookupEdit>(S(naam), owner);
    edit->SetLookupDataSet(lijst, S(sleutel), S(tekst));
    return edit;
}

} // namespace

TOverdrachtSchooljaarForm::TOverdrachtSchooljaarForm(QWidget* parent, int jobType, const char* provider,
                                                     const char* sortFields)
    : TQumoDBForm(parent), FJobType(jobType)
{
    SetGroup(S("Periodieke werken"));
    SetDefaultBrowserForm(S("TISHulpschermenForm"));

    // Both years come from the same provider but need their own dataset, because ZetStandaardJaar
    // moves the cursor of the list to find a default, and the two defaults differ.
    CDSVanJaar = CreateClientDataSet(S(cSchooljaarProvider), S("CDSVanJaar"));
    CDSVanJaar->SetReadOnly(true);
    // The order matters for the default year: ZetStandaardJaar takes the first code that matches.
    CDSVanJaar->SetIndexFieldNames(S("SJ_CODE"));
    CDSNaarJaar = CreateClientDataSet(S(cSchooljaarProvider), S("CDSNaarJaar"));
    CDSNaarJaar->SetReadOnly(true);
    CDSNaarJaar->SetIndexFieldNames(S("SJ_CODE"));

    CDSOverdracht = CreateClientDataSet(S(provider), S("CDSOverdracht"));
    CDSOverdracht->SetIDField(S("J_ID"));
    CDSOverdracht->SetIndexFieldNames(S(sortFields));
    // Only the rows the server allows may be ticked.
    CDSOverdracht->BeforeEdit = [](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("J_BOOLEAN2"))->AsString() != S("+"))
            throw EAbort();
    };
    // Rows come from the prepared job, so the user can neither add nor remove them. EAbort stops
    // the operation.
    CDSOverdracht->BeforeInsert = [](TDataSet&) { throw EAbort(); };
    CDSOverdracht->BeforeDelete = [](TDataSet&) { throw EAbort(); };
    DSOverdracht = CreateDataSource(CDSOverdracht);
    DSOverdracht->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(DSOverdracht);
    Screenrights::NoInsertOrDelete(*this);

    // The list of institutions stays empty here, since it depends on the master browser;
    // DoSetMasterBrowser fills it in.
    LEInstelling = Keuze(this, "LEInstelling", nullptr, "IS_ID", "IS_CODE");
    LEInstelling->OnChange = [this] {
        RunUserAction([this] {
            // Choosing the same institution again must not reach Controle, which would throw away
            // the current job and its ticks.
            if (FInstellingID == LEInstelling->GetLookupID())
                return;
            FInstellingID = LEInstelling->GetLookupID();
            Controle();
        });
    };
    LEVanJaar = Keuze(this, "LEVanJaar", CDSVanJaar, "SJ_ID", "SJ_CODE");
    LEVanJaar->OnChange = [this] { RunUserAction([this] { JaarGekozen(true); }); };
    LENaarJaar = Keuze(this, "LENaarJaar", CDSNaarJaar, "SJ_ID", "SJ_CODE");
    LENaarJaar->OnChange = [this] { RunUserAction([this] { JaarGekozen(false); }); };
    // Opening the year lists proposes the work year as source and the next one as target, for
    // example 2024 and 2025.
    CDSVanJaar->AfterOpen = [this](TDataSet&) { ZetStandaardJaar(CDSVanJaar, LEVanJaar, Adminprefs::WerkJaar()); };
    CDSNaarJaar->AfterOpen = [this](TDataSet&) {
        ZetStandaardJaar(CDSNaarJaar, LENaarJaar, Adminprefs::WerkJaar() + 1);
    };

    GROverdracht = Schermdelen::Grid(this, "GROverdracht", DSOverdracht);
    GROverdracht->SetCheckField(S("J_BOOLEAN1"));
    // Looks only at the state of the whole job and ignores the row. A row that may not be carried
    // over is refused later, by BeforeEdit.
    GROverdracht->Model().OnCanCheckRow = [this](int) {
        return CDSOverdracht->Active() && !FExecuted;
    };
    GROverdracht->SetOnGetRowColor([this](const TGridRow& row) {
        const QPalette palette = GROverdracht->palette();
        // The current row is tested first, so it keeps its highlight even when it may not be
        // carried over. Other blocked rows get a darker background.
        if (CDSOverdracht->Active() && row.Value(S("J_ID")) == CDSOverdracht->FieldByName(S("J_ID"))->Value())
            return palette.color(QPalette::Highlight).lighter(170);
        if (row.AsString(S("J_BOOLEAN2")) != S("+"))
            return palette.color(QPalette::Inactive, QPalette::Window).darker(115);
        return palette.color(QPalette::Base);
    });

    AVerwerken = Basescreens::NewAction(this, S("Ver&werken"), S("AVerwerken"), [this] { Verwerken(); });
    AAnnuleren = Basescreens::NewAction(this, S("&Annuleren"), S("AAnnuleren"), [this] { Annuleren(); });
    ASelecteerAlles = Basescreens::NewAction(this, S("Selecteer &alles"), S("ASelecteerAlles"), [this] { SelecteerAlles(); });
    ASelecteerNiets = Basescreens::NewAction(this, S("Selecteer &niets"), S("ASelecteerNiets"), [this] { SelecteerNiets(); });
    UpdateActions();
}

TOverdrachtSchooljaarForm::~TOverdrachtSchooljaarForm() = default;

// Puts the choices, the grid and the buttons on the left and doel on the right, in a 3 to 2 ratio.
// The derived constructor calls it, because doel only exists there.
void TOverdrachtSchooljaarForm::Bouw(QWidget* doel)
{
    auto* keuzes = new QFormLayout();
    auto* instelling = new QLabel(S("&Instelling"), this);
    instelling->setBuddy(LEInstelling);
    keuzes->addRow(instelling, LEInstelling);
    auto* van = new QLabel(S("Van &jaar"), this);
    van->setBuddy(LEVanJaar);
    keuzes->addRow(van, LEVanJaar);
    auto* naar = new QLabel(S("&Naar jaar"), this);
    naar->setBuddy(LENaarJaar);
    keuzes->addRow(naar, LENaarJaar);

    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(Basescreens::ActionButton(this, ASelecteerAlles, S("BSelecteerAlles")));
    auto* niets = Basescreens::ActionButton(this, ASelecteerNiets, S("BSelecteerNiets"));
    niets->setText(S("Selecteer n&iets"));
    knoppen->addWidget(niets);
    knoppen->addStretch(1);
    auto* leeg = Basescreens::ActionButton(this, AAnnuleren, S("BAnnuleren"));
    // The button reads differently from its action because it empties the screen and does not
    // close it.
    leeg->setText(S("&Leegmaken"));
    knoppen->addWidget(leeg);
    knoppen->addWidget(Basescreens::ActionButton(this, AVerwerken, S("BVerwerken")));

    auto* links = new QWidget(this);
    auto* linksLayout = new QVBoxLayout(links);
    linksLayout->setContentsMargins(0, 0, 0, 0);
    linksLayout->addLayout(keuzes);
    linksLayout->addWidget(GROverdracht, 1);
    linksLayout->addLayout(knoppen);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(links);
    splitter->addWidget(doel);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    resize(980, 600);
}

void TOverdrachtSchooljaarForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master) {
        Adminprefs::InitInstellingLookup(LEInstelling, master);
    } else {
        LEInstelling->SetLookupDataSet(nullptr, S("IS_ID"), S("IS_CODE"));
        FInstellingID = -1;
    }
    // Opening fires AfterOpen, which sets the default years. A list that is already open is left
    // alone, so a later change of master keeps the chosen years.
    if (!CDSVanJaar->Active())
        CDSVanJaar->Open();
    if (!CDSNaarJaar->Active())
        CDSNaarJaar->Open();
}

void TOverdrachtSchooljaarForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
}

// Leaves the choice as it was when no code matches.
void TOverdrachtSchooljaarForm::ZetStandaardJaar(TQumoClientDataSet* jaren, TQumoLookupEdit* edit, int jaar)
{
    // The year whose code begins with the work year (or the one after).
    const QString code = jaar == Adminprefs::WerkJaar() ? Adminprefs::WerkJaarAsString() : QString::number(jaar);
    // The work year is tried first in the form WerkJaarAsString gives and then as a plain number.
    // For another year both prefixes are equal: with work year 2024 the target year looks for
    // "2025" twice, and the second pass finds nothing new.
    for (const QString& prefix : {code, QString::number(jaar)}) {
        for (jaren->First(); !jaren->Eof(); jaren->Next()) {
            if (jaren->FieldByName(S("SJ_CODE"))->AsString().startsWith(prefix)) {
                edit->SetLookupID(jaren->FieldByName(S("SJ_ID"))->AsLargeInt());
                return;
            }
        }
    }
}

// Stores the chosen source or target year and starts a new check, but only when the id really
// changed.
void TOverdrachtSchooljaarForm::JaarGekozen(bool van)
{
    TQumoLookupEdit* edit = van ? LEVanJaar : LENaarJaar;
    const qint64 id = edit->GetLookupID();
    qint64& bewaard = van ? FVanJaarID : FNaarJaarID;
    if (bewaard == id)
        return;
    bewaard = id;
    if (!van) {
        // The start date must be known before Controle runs, because OpenDoel passes it on as the
        // work date. Without a valid choice it becomes an empty date.
        FNaarStart = id >= 0 && CDSNaarJaar->Active()
            ? CDSNaarJaar->Lookup(S("SJ_ID"), QVariant(id), S("SJ_GELDIGVAN")).toDate()
            : QDate();
    }
    Controle();
}

void TOverdrachtSchooljaarForm::ForgetJob()
{
    if (FJobID < 0)
        return;
    const int job = FJobID;
    // The fields are reset before the calls that can throw. When CleanJob fails, the form has
    // already let go of the job and will not try to clean it a second time.
    FJobID = -1;
    FExecuted = false;
    CDSOverdracht->Close();
    CleanJob(FJobType, job, QVariant());
}

// Runs after each changed choice. The old job goes first, since its rows belong to the previous
// institution and years.
void TOverdrachtSchooljaarForm::Controle()
{
    ForgetJob();
    // The target list needs only the institution and the target year, so it can already be shown
    // while the source year is still missing.
    if (FInstellingID >= 0 && FNaarJaarID >= 0)
        OpenDoel();
    else
        SluitDoel();
    if (FInstellingID >= 0 && FNaarJaarID >= 0 && FVanJaarID >= 0) {
        FJobID = GetJobID();
        // PrepareJob must come before the dataset opens, because the grid reads the rows stored
        // under this JOBID.
        PrepareJob(FJobType, FJobID, JobData());
        CDSOverdracht->Close();
        CDSOverdracht->ParamByName(S("JOBID"))->SetValue(FJobID);
        CDSOverdracht->Open();
    }
    UpdateActions();
}

// PrepareJob and ExecuteJob both get their data from here, so they see the same order:
// institution, source year, target year.
QVariant TOverdrachtSchooljaarForm::JobData() const
{
    return CreateJobData({FInstellingID, FVanJaarID, FNaarJaarID, 1});
}

void TOverdrachtSchooljaarForm::UpdateActions()
{
    // The state handler of DSOverdracht is attached before the constructor makes the actions, so a
    // call can come while they do not exist yet.
    if (!AVerwerken)
        return;
    const bool job = FJobID >= 0;
    AVerwerken->setEnabled(job && !FExecuted);
    ASelecteerAlles->setEnabled(job && !FExecuted);
    ASelecteerNiets->setEnabled(job && !FExecuted);
    // Stays available after execution: emptying the screen is then one way to start again, next to
    // choosing another institution or year.
    AAnnuleren->setEnabled(job);
}

// Sets the tick of all rows in one pass; with naarMag true only the rows that may be carried over
// get one. Does nothing without an open job or after execution.
void TOverdrachtSchooljaarForm::ZetBoolean1(bool naarMag)
{
    if (FJobID < 0 || FExecuted || !CDSOverdracht->Active())
        return;
    CDSOverdracht->DisableControls();
    try {
        // A pending edit is dropped before the loop moves the cursor; the loop decides the tick of
        // that row itself.
        if (CDSOverdracht->State() == dsEdit || CDSOverdracht->State() == dsInsert)
            CDSOverdracht->Cancel();
        // The loop can post while it walks, because J_BOOLEAN1 is not among the sort fields and a
        // changed tick does not move the row.
        for (CDSOverdracht->First(); !CDSOverdracht->Eof(); CDSOverdracht->Next()) {
            const QString mag = CDSOverdracht->FieldByName(S("J_BOOLEAN2"))->AsString();
            // With naarMag true, J_BOOLEAN2 "+" gives "+" and anything else gives "-". With
            // naarMag false the result is "-" for every row.
            const QString nieuw = naarMag ? (mag == S("+") ? S("+") : S("-")) : S("-");
            // Skipping rows that already have the right value avoids needless posts, and also
            // avoids an edit that BeforeEdit would refuse on a blocked row holding "-".
            if (CDSOverdracht->FieldByName(S("J_BOOLEAN1"))->AsString() == nieuw)
                continue;
            try {
                CDSOverdracht->Edit();
                CDSOverdracht->FieldByName(S("J_BOOLEAN1"))->SetAsString(nieuw);
                CDSOverdracht->Post();
            } catch (const EAbort&) {
                // A refusal by BeforeEdit passes silently. Other errors are shown below, and in
                // both cases the loop goes on with the next row.
                if (CDSOverdracht->State() == dsEdit)
                    CDSOverdracht->Cancel();
            } catch (const Exception& e) {
                if (CDSOverdracht->State() == dsEdit)
                    CDSOverdracht->Cancel();
                Qumodlg::ShowMessage(e.Message());
            }
        }
        CDSOverdracht->First();
    } catch (...) {
        // DisableControls needs its EnableControls on this path too, otherwise the grid would stay
        // frozen.
        CDSOverdracht->EnableControls();
        throw;
    }
    CDSOverdracht->EnableControls();
}

void TOverdrachtSchooljaarForm::SelecteerAlles()
{
    ZetBoolean1(true);
}

void TOverdrachtSchooljaarForm::SelecteerNiets()
{
    ZetBoolean1(false);
}

void TOverdrachtSchooljaarForm::Verwerken()
{
    if (FJobID < 0 || FExecuted)
        return;
    // A tick that is still being edited must be posted before the job runs, or it would not count.
    if (CDSOverdracht->State() == dsEdit)
        CDSOverdracht->Post();
    Qumostatus::TCursorGuard cursor;
    // Another choice during the run would make Controle clean up the very job that is being
    // executed.
    for (auto* edit : {LEInstelling, LEVanJaar, LENaarJaar})
        edit->setEnabled(false);
    try {
        ExecuteJob(FJobType, FJobID, JobData());
        FExecuted = true;
    } catch (...) {
        // After a failure FExecuted is still false, so the user can adjust the ticks and run the
        // same job again.
        for (auto* edit : {LEInstelling, LEVanJaar, LENaarJaar})
            edit->setEnabled(true);
        UpdateActions();
        throw;
    }
    for (auto* edit : {LEInstelling, LEVanJaar, LENaarJaar})
        edit->setEnabled(true);
    UpdateActions();
    // Reads the target list again, so that it shows what the job has just added.
    OpenDoel();
    NaUitvoeren();
}

// Empties the screen but keeps both years. Choosing an institution again is then enough to prepare
// a new job.
void TOverdrachtSchooljaarForm::Annuleren()
{
    if (FJobID < 0)
        return;
    CDSOverdracht->Close();
    // ForgetJob closes only the rows of the job, so the target list is closed separately.
    SluitDoel();
    ForgetJob();
    FBezig = true;
    LEInstelling->SetLookupID(-1);
    FBezig = false;
    FInstellingID = -1;
    for (auto* edit : {LEInstelling, LEVanJaar, LENaarJaar})
        edit->setEnabled(true);
    UpdateActions();
}

// Cleans up the job before the form closes. An error is shown, but does not keep the form open
// once ForgetJob has reset FJobID.
bool TOverdrachtSchooljaarForm::CanClose()
{
    try {
        ForgetJob();
    } catch (const Exception& e) {
        Qumodlg::ShowMessage(e.Message());
    }
    return FJobID < 0;
}

// --- classes

TKlasOverdrachtForm::TKlasOverdrachtForm(QWidget* parent)
    : TOverdrachtSchooljaarForm(parent, cJobKlasOverdracht, "DSPOverdrachtKlas", "J_TEXT1;J_TEXT2")
{
    SetCaption(S("Struc Hulpschermen Overdracht klassen"));
    SetTabCaption(S("Overdracht klassen"));
    AddReportDef(S("Lijst klassen in nieuw jaar"), S("OISKlas.arf"), true);
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        params << S("SJ_ID=%1").arg(NaarJaarID()) << S("IS_ID=%1").arg(InstellingID());
        // The job number is passed to the report only when there is a row to read it from.
        if (CDSOverdracht->Active() && !CDSOverdracht->IsEmpty())
            params << S("JOBID=%1").arg(CDSOverdracht->FieldByName(S("J_JOBID"))->AsInteger());
    };
    // Runs for each new job, because Controle reopens the dataset, so the group columns follow the
    // current setting each time.
    CDSOverdracht->AfterOpen = [](TDataSet& dataSet) {
        const bool groepen = Adminprefs::ToonKlasGroepen();
        dataSet.ShowOnlyFields({{"J_BOOLEAN1", "Overzetten"},
                                {"J_TEXT1", "Klas"},
                                {"J_TEXT2", "Groep"},
                                {"J_LONGTEXT3", "Opmerkingen"},
                                {"J_LONGTEXT1", "Omschrijving klas"},
                                {"J_LONGTEXT2", "Omschrijving groep"}});
        dataSet.FieldByName(S("J_BOOLEAN2"))->SetDisplayLabel(S("Mag overzetten"));
        dataSet.FieldByName(S("J_TEXT2"))->SetVisible(groepen);
        dataSet.FieldByName(S("J_LONGTEXT2"))->SetVisible(groepen);
    };
    SetRecordDescriptionEvent(CDSOverdracht, [](TDataSet& dataSet) {
        QString text = dataSet.FieldByName(S("J_TEXT1"))->AsString() + S(" ")
            + dataSet.FieldByName(S("J_LONGTEXT1"))->AsString();
        if (Adminprefs::ToonKlasGroepen())
            text += dataSet.FieldByName(S("J_TEXT2"))->AsString() + S(" ")
                + dataSet.FieldByName(S("J_LONGTEXT2"))->AsString();
        return text;
    });
    // The frame can be made this late because the base constructor opens no dataset, so OpenDoel
    // is not reached before FRADoel exists.
    FRADoel = new TSelectKLasGroepFrame(this);
    FRADoel->setObjectName(S("FRADoel"));
    FRADoel->CDSSelectKlasGroep->SetIndexFieldNames(S("KL_CODE;KG_CODE"));
    Bouw(FRADoel);
}

void TKlasOverdrachtForm::showEvent(QShowEvent* event)
{
    TOverdrachtSchooljaarForm::showEvent(event);
    FRADoel->SetCaptionSelect(S("Over&zicht bestaande %s%s"));
    FRADoel->ApplySettings();
}

void TKlasOverdrachtForm::OpenDoel()
{
    TQumoClientDataSet* doel = FRADoel->CDSSelectKlasGroep;
    doel->Close();
    // This dataset belongs to the frame and not to the form, so it is given the form's connection
    // before it opens.
    doel->SetConnection(GetConnection());
    doel->ParamByName(S("IS_ID"))->SetValue(InstellingID());
    // The work date is the first day of the target year, so the list shows the situation in that
    // year and not today's.
    doel->ParamByName(S("WerkDatum"))->SetValue(NaarStart());
    doel->Open();
}

void TKlasOverdrachtForm::SluitDoel()
{
    FRADoel->CDSSelectKlasGroep->Close();
}

// --- subject packages

TVakkenPakketOverdrachtForm::TVakkenPakketOverdrachtForm(QWidget* parent)
    : TOverdrachtSchooljaarForm(parent, cJobVakkenPakketOverdracht, "DSPOverdrachtVakkenPakket", "VK_CODE")
{
    SetCaption(S("Struc Hulpschermen Overdracht vakkenpakketten"));
    SetTabCaption(S("Overdracht vakkenpakketten"));
    AddReportDef(S("Lijst vakkenpakketten in nieuw jaar"), S("OISVakkenpakket.arf"), true);
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        params << S("SJ_ID=%1").arg(NaarJaarID()) << S("IS_ID=%1").arg(InstellingID());
        if (CDSOverdracht->Active() && !CDSOverdracht->IsEmpty())
            params << S("JOBID=%1").arg(CDSOverdracht->FieldByName(S("J_JOBID"))->AsInteger());
    };
    CDSOverdracht->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"J_BOOLEAN1", "Overzetten"},
                                {"VK_CODE", "Code"},
                                {"VK_OMSCHRIJVING", "Omschrijving"},
                                {"VK_NAAMOFFICIEEL", "Officiele naam"},
                                {"J_LONGTEXT3", "Opmerkingen"}});
        dataSet.FieldByName(S("J_BOOLEAN2"))->SetDisplayLabel(S("Mag overzetten"));
    };
    CDSDestVP = CreateClientDataSet(S("DSPBrowseVakkenPakketten"), S("CDSDestVP"));
    CDSDestVP->SetReadOnly(true);
    CDSDestVP->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VK_CODE", "Code"},
                                {"LEERJAAR", "Leerjaar"},
                                {"GRAAD", "Graad"},
                                {"VK_OMSCHRIJVING", "Omschrijving"},
                                {"AG_CODE", "Adm. groep"}});
    };
    auto* box = Named<QGroupBox>(S("GBDoel"), S("Beschikbare vakkenpakketten"), this);
    auto* grid = Schermdelen::Grid(box, "GRDestVP", CreateDataSource(CDSDestVP));
    grid->SetReadOnly(true);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(grid);
    Bouw(box);
}

// Closing first makes the list load again with the new parameters, and also after Verwerken, when
// the parameters are the same but the data is not.
void TVakkenPakketOverdrachtForm::OpenDoel()
{
    CDSDestVP->Close();
    CDSDestVP->ParamByName(S("IS_ID"))->SetValue(InstellingID());
    CDSDestVP->ParamByName(S("werkdatum"))->SetValue(NaarStart());
    CDSDestVP->Open();
}

void TVakkenPakketOverdrachtForm::SluitDoel()
{
    CDSDestVP->Close();
}

void TVakkenPakketOverdrachtForm::NaUitvoeren()
{
    // Verwerken leaves the dataset open on the same JOBID, so a refresh is enough to show the rows
    // as they are after the run.
    CDSOverdracht->Refresh();
}

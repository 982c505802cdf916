/*
 * Moves ticked pupils from a class group in one institution to a class group in another by
 * building one job row per pupil and letting a chain of server jobs work on those rows. Choices of
 * date, institution and class group cascade: each change reloads the lists below it and drops the
 * job rows that were held for the earlier choice. Verwerken builds the rows, asks for
 * confirmation, runs four steps in a fixed order and then clears the form. FJobID ties the rows,
 * the jobs and the clean-up together, and -1 means that no job is held. The steps report per pupil
 * into FLog, which outlives the reset so that it can still be exported.
 */
#include "Frmleerlingoverdrachtbinnenschooljaar.h"

#include "Adminprefs.h"
#include "Dlginuitverwijderen.h"
#include "Frmdiscimusverwijderwizard.h"
#include "Frmleerlingjaaroverdracht.h"
#include "Leerlingutils.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Rtlerrors.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSplitter>
#include <QTabWidget>
#include <QTextStream>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Jaaroverdracht;

namespace {

// Logged in step 4 when the count query returns two or more for the enrolment; that enrolment is
// then left alone.
constexpr auto cMeerdereSchooljaren =
    "Aan de betrokken inschrijving zijn loopbanen \r\nvan meer dan één schooljaar gekoppeld. \r\n"
    "Deze leerling moet waarschijnlijk uitgeschreven worden. \r\n"
    "Gelieve de helpdesk te contacteren, indien u deze inschrijving toch wilt verwijderen.";

// Makes a lookup box whose stored value is the key column and whose shown text is another column
// of the same list. The rest of the form reads the key back with GetLookupID, where a negative
// value means that nothing is chosen.
TQumoLookupEdit* Keuze(QWidget* owner, const char* naam, TDataSet* lijst, const char* sleutel, const char* tekst)
{
    auto* edit = Named<TQumoLookupEdit>(S(naam), owner);
    edit->SetLookupDataSet(lijst, S(sleutel), S(tekst));
    return edit;
}

// Looks up one column of the row with the given key. Without a choice (id -1) or with a closed
// list it gives an empty string, so callers can build texts without checking first.
QString Veld(TDataSet* lijst, const char* sleutel, qint64 id, const char* veld)
{
    if (id < 0 || !lijst->Active())
        return QString();
    return lijst->Lookup(S(sleutel), QVariant(id), S(veld)).toString();
}

} // namespace

// Builds everything in code, in order of dependence: datasets first, then the lookups, actions and
// grids that point at them, then the layout. The closing UpdateActions sets the first enabled
// state, when no pupil list is open yet and the transfer action is therefore off.
TLeerlingOverdrachtBinnenSchooljaarForm::TLeerlingOverdrachtBinnenSchooljaarForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Hulpschermen leerlingoverdracht tussen instellingen binnen één schooljaar"));
    SetTabCaption(S("Leerlingoverdracht binnen schooljaar"));
    SetGroup(S("Hulpschermen"));
    ShowDialog = [](TQumoForm& dialog) { return dialog.ShowModal(); };

    CDSSelectIS_van = CreateClientDataSet(S("DSPSelectIS"), S("CDSSelectIS_van"));
    CDSSelectIS_naar = CreateClientDataSet(S("DSPSelectIS"), S("CDSSelectIS_naar"));
    for (TQumoClientDataSet* ds : {CDSSelectIS_van, CDSSelectIS_naar}) {
        ds->SetReadOnly(true);
        ds->SetIndexFieldNames(S("IS_CODE"));
        // Keeps the row with code '?' out of both lists. InstellingGekozen replaces this filter
        // and has to repeat the condition; Reset puts this plain form back.
        ds->SetFilter(S("IS_CODE <> '?'"));
        ds->SetFiltered(true);
    }
    CDSSelectKlasgroep_van = CreateClientDataSet(S("DSPSelectKlasGroep"), S("CDSSelectKlasgroep_van"));
    CDSSelectKlasgroep_naar = CreateClientDataSet(S("DSPSelectKlasGroep"), S("CDSSelectKlasgroep_naar"));
    for (TQumoClientDataSet* ds : {CDSSelectKlasgroep_van, CDSSelectKlasgroep_naar}) {
        ds->SetReadOnly(true);
        ds->SetIndexFieldNames(S("KL_CODE"));
        KlasgroepVelden(ds);
    }
    const auto labels = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"LL_SELECTED", " "}, {"LB_KLASNUMMER", "Nr."}, {"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"}});
    };
    CDSSelectLeerlingen_van = CreateClientDataSet(S("DSPSelectLeerlingInKlasGroep"), S("CDSSelectLeerlingen_van"));
    // Unlike the target list this one is not read-only, because ticking a pupil writes LL_SELECTED
    // in the row. BouwRijen later picks out the rows where that field holds "+".
    CDSSelectLeerlingen_van->SetAutoCommit(false);
    CDSSelectLeerlingen_van->SetCheckField(S("LL_SELECTED"));
    CDSSelectLeerlingen_van->SetIndexFieldNames(S("LB_KLASNUMMER;LL_NAAM;LL_VOORNAAM"));
    CDSSelectLeerlingen_van->AfterOpen = labels;
    CDSSelectLeerlingen_naar = CreateClientDataSet(S("DSPSelectLeerlingInKlasGroep"), S("CDSSelectLeerlingen_naar"));
    CDSSelectLeerlingen_naar->SetReadOnly(true);
    CDSSelectLeerlingen_naar->SetIndexFieldNames(S("LB_KLASNUMMER;LL_NAAM;LL_VOORNAAM"));
    CDSSelectLeerlingen_naar->AfterOpen = labels;
    CDSUitTeSchrijvenLeerlingen = CreateClientDataSet(S("DSPTempInKlas"), S("CDSUitTeSchrijvenLeerlingen"));
    CDSUitTeSchrijvenLeerlingen->SetIDField(S("J_ID"));
    CDSUitTeSchrijvenLeerlingen->SetIndexFieldNames(S("J_ID"));
    // The job rows are the form's main data, but they are written by BouwRijen and the server
    // jobs, so the two handlers below refuse inserting and editing by the user.
    SetMainDataSource(CreateDataSource(CDSUitTeSchrijvenLeerlingen));
    OnCanInsert = [](TQumoDBForm&) { return false; };
    OnCanEdit = [](TQumoDBForm&) { return false; };
    CDSLoopbaanCount = CreateClientDataSet(S("DSPLoobaanCountNaDatum"), S("CDSLoopbaanCount"));
    CDSLoopbaanCount->SetReadOnly(true);
    CDSInschrijving = CreateClientDataSet(S("DSPOverdrachtInschrijving"), S("CDSInschrijving"));
    CDSInschrijving->SetReadOnly(true);

    FDEDatumOverdracht = Basescreens::DateBox(this, S("DEDatumOverdracht"));
    FDatum = Adminprefs::WerkDatum().date();
    FDEDatumOverdracht->SetDate(FDatum);
    // Connected after FDatum and the box have received the same starting date, so filling the box
    // here does not count as a change by the user.
    connect(FDEDatumOverdracht, &QLineEdit::textChanged, this, [this] { RunUserAction([this] { DatumGewijzigd(); }); });
    FLEInstellingVan = Keuze(this, "LEInstelling_van", CDSSelectIS_van, "IS_ID", "IS_CODE");
    FLEInstellingVan->OnChange = [this] { RunUserAction([this] { InstellingGekozen(true); }); };
    FLEInstellingNaar = Keuze(this, "LEInstelling_naar", CDSSelectIS_naar, "IS_ID", "IS_CODE");
    FLEInstellingNaar->OnChange = [this] { RunUserAction([this] { InstellingGekozen(false); }); };
    FLEKlasgroepVan = Keuze(this, "LEKlasgroep_van", CDSSelectKlasgroep_van, "KG_ID", "KG_KGKLCODE");
    FLEKlasgroepVan->OnChange = [this] { RunUserAction([this] { KlasgroepGekozen(true); }); };
    FLEKlasgroepNaar = Keuze(this, "LEKlasgroep_naar", CDSSelectKlasgroep_naar, "KG_ID", "KG_KGKLCODE");
    FLEKlasgroepNaar->OnChange = [this] { RunUserAction([this] { KlasgroepGekozen(false); }); };

    FASelecteerAlle = Named<QAction>(S("ASelecteerAlleLeerlingen"), S("Selecteer alle leerlingen"), this);
    FCBSelecteerAlle = Named<QCheckBox>(S("cbSelecteerAlleLeerlingen"), S("Selecteer alle leerlingen"), this);
    // The signal clicked comes from the user and not from setChecked, so SluitLeerlingen can clear
    // the box without running the action. The action reads the box for its direction: ticked
    // selects all pupils, unticked deselects them.
    connect(FCBSelecteerAlle, &QCheckBox::clicked, FASelecteerAlle, &QAction::trigger);
    connect(FASelecteerAlle, &QAction::triggered, this, Guarded([this] {
        if (CDSSelectLeerlingen_van->Active())
            CDSSelectLeerlingen_van->SetSelectedField(S("LL_SELECTED"), FCBSelecteerAlle->isChecked());
        UpdateActions();
    }));
    FCBANGAN = Named<QCheckBox>(S("cbANGAN"), S("AN/GAN overnemen"), this);
    FCBLevensbeschouwing = Named<QCheckBox>(S("cbLevensbeschouwing"), S("Levensbeschouwing overnemen"), this);
    FCBLoopbaaninfo = Named<QCheckBox>(S("cbLoopbaaninfo"), S("Loopbaaninfo overnemen"), this);
    FAVerwerken = Basescreens::NewAction(this, S("&Overdracht uitvoeren"), S("AVerwerken"), [this] { Verwerken(); });
    FAExportLogs = Basescreens::NewAction(this, S("Export logs"), S("AExportLogs"), [this] { ExportLogs(); });

    auto* dsVan = CreateDataSource(CDSSelectLeerlingen_van);
    dsVan->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    // Ticking a pupil changes data and not the dataset's state, and the transfer action depends on
    // the number of ticks, so the source side listens to both events.
    dsVan->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };
    auto* grVan = Named<TQumoDBgrid>(S("GRVan"), this);
    grVan->SetDataSource(dsVan);
    grVan->SetCheckField(S("LL_SELECTED"));
    grVan->SetColumnOrder({S("LL_SELECTED"), S("LB_KLASNUMMER"), S("LL_NAAM"), S("LL_VOORNAAM")});
    auto* dsNaar = CreateDataSource(CDSSelectLeerlingen_naar);
    dsNaar->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    auto* grNaar = Named<TQumoDBgrid>(S("GRNaar"), this);
    grNaar->SetDataSource(dsNaar);
    grNaar->SetReadOnly(true);
    FMLogs = Named<QPlainTextEdit>(S("MLogs"), this);
    FMLogs->setReadOnly(true);

    FPages = Named<QTabWidget>(S("PCMain"), this);
    auto* overdracht = Named<QWidget>(S("TSOverdracht"), FPages);
    auto* logs = Named<QWidget>(S("TSLogs"), FPages);
    FPages->addTab(overdracht, S("Overdracht"));
    FPages->addTab(logs, S("Logs"));

    auto* boven = new QHBoxLayout();
    auto* datumLabel = new QLabel(S("Datum van de overdracht"), this);
    datumLabel->setBuddy(FDEDatumOverdracht);
    boven->addWidget(datumLabel);
    boven->addWidget(FDEDatumOverdracht);
    boven->addWidget(new QLabel(S("(inschrijfdatum in nieuwe instelling)"), this));
    boven->addStretch(1);
    const auto kant = [&](const char* titel, const char* isLabel, TQumoLookupEdit* is, const char* kgLabel,
                          TQumoLookupEdit* kg, QWidget* grid) {
        auto* box = new QGroupBox(S(titel), overdracht);
        auto* vorm = new QFormLayout();
        auto* l1 = new QLabel(S(isLabel), this);
        l1->setBuddy(is);
        vorm->addRow(l1, is);
        auto* l2 = new QLabel(S(kgLabel), this);
        l2->setBuddy(kg);
        vorm->addRow(l2, kg);
        auto* layout = new QVBoxLayout(box);
        layout->addLayout(vorm);
        layout->addWidget(grid, 1);
        return box;
    };
    auto* splitter = new QSplitter(overdracht);
    splitter->addWidget(kant("Welke leerlingen wil je verplaatsen?", "&Instelling", FLEInstellingVan, "&Klasgroep",
                             FLEKlasgroepVan, grVan));
    splitter->addWidget(kant("Waarheen wil je de leerlingen verplaatsen?", "I&nstelling", FLEInstellingNaar, "K&lasgroep",
                             FLEKlasgroepNaar, grNaar));
    auto* onder = new QHBoxLayout();
    for (QWidget* w : std::initializer_list<QWidget*>{FCBSelecteerAlle, FCBANGAN, FCBLevensbeschouwing, FCBLoopbaaninfo})
        onder->addWidget(w);
    onder->addStretch(1);
    onder->addWidget(Basescreens::ActionButton(this, FAVerwerken, S("BVerwerken")));
    auto* layoutOverdracht = new QVBoxLayout(overdracht);
    layoutOverdracht->addLayout(boven);
    layoutOverdracht->addWidget(splitter, 1);
    layoutOverdracht->addLayout(onder);
    auto* layoutLogs = new QVBoxLayout(logs);
    layoutLogs->addWidget(FMLogs, 1);
    auto* logKnoppen = new QHBoxLayout();
    logKnoppen->addStretch(1);
    logKnoppen->addWidget(Basescreens::ActionButton(this, FAExportLogs, S("BExportLogs")));
    layoutLogs->addLayout(logKnoppen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPages, 1);
    resize(980, 640);
    UpdateActions();
}

TLeerlingOverdrachtBinnenSchooljaarForm::~TLeerlingOverdrachtBinnenSchooljaarForm() = default;

// The July and August test looks at the day before the transfer, not at the transfer date itself.
// A transfer on 15 January gives 14 January; one on 1 September gives 31 August and so becomes 30
// June; one on 1 July gives 30 June without needing the rule.
QDate TLeerlingOverdrachtBinnenSchooljaarForm::Werkdatum(const QDate& overdracht)
{
    const QDate dag = overdracht.addDays(-1);
    if (dag.month() == 7 || dag.month() == 8)
        return QDate(dag.year(), 6, 30);
    return dag;
}

void TLeerlingOverdrachtBinnenSchooljaarForm::UpdateActions()
{
    // Events can reach this method while the constructor is still building. FAVerwerken is created
    // after the datasets and the select-all box, so once it exists those can be used.
    if (!FAVerwerken)
        return;
    const bool van = CDSSelectLeerlingen_van->Active();
    FCBSelecteerAlle->setEnabled(van && !CDSSelectLeerlingen_van->IsEmpty());
    // Needs both pupil lists open, at least one tick and no held job. The FJobID test keeps a
    // second run from starting while rows of an earlier one are still held, also after a run that
    // ended in an exception.
    FAVerwerken->setEnabled(van && CDSSelectLeerlingen_naar->Active() && FJobID == -1
                            && CDSSelectLeerlingen_van->GetCheckedCount() > 0);
    FAExportLogs->setEnabled(!FLog.isEmpty());
}

// The institution lists are opened both here and in DoAfterCreateFormEvent, so they are available
// with or without a master. The Active test makes the order of the two calls irrelevant.
void TLeerlingOverdrachtBinnenSchooljaarForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    for (TQumoClientDataSet* ds : {CDSSelectIS_van, CDSSelectIS_naar})
        if (!ds->Active())
            ds->Open();
}

void TLeerlingOverdrachtBinnenSchooljaarForm::DoAfterCreateFormEvent()
{
    TQumoDBForm::DoAfterCreateFormEvent();
    // No master: the screen chooses its institutions itself.
    for (TQumoClientDataSet* ds : {CDSSelectIS_van, CDSSelectIS_naar})
        if (!ds->Active())
            ds->Open();
}

// Reloads a class group or pupil list for one side from the current choices. Parameters are found
// by name and skipped when the dataset lacks them, so one method serves both kinds of list. The
// class group comes from the lookup itself, so callers must reset that lookup before calling when
// the old choice no longer holds.
void TLeerlingOverdrachtBinnenSchooljaarForm::VulParams(TQumoClientDataSet* dataSet, bool van)
{
    dataSet->Close();
    const qint64 instelling = van ? FVanIS : FNaarIS;
    const qint64 klasgroep = (van ? FLEKlasgroepVan : FLEKlasgroepNaar)->GetLookupID();
    if (TParam* p = dataSet->FindParam(S("IS_ID"))) {
        if (instelling >= 0)
            p->SetValue(instelling);
        else
            p->Clear();
    }
    if (TParam* p = dataSet->FindParam(S("KG_ID"))) {
        // The from side passes "none" (-1), which lists nobody.
        if (van || klasgroep >= 0)
            p->SetValue(klasgroep);
        else
            p->Clear();
    }
    if (TParam* p = dataSet->FindParam(S("WerkDatum"))) {
        if (FDatum.isValid())
            p->SetValue(FDatum);
        else
            p->Clear();
    }
    TParams& params = dataSet->Params();
    // One parameter without a value is enough to leave the dataset closed. With institution 12
    // chosen but an invalid date, WerkDatum is null and the list stays closed, which in turn keeps
    // the transfer action off.
    for (int i = 0; i < params.Count(); ++i)
        if (params.Items(i)->IsNull())
            return;
    dataSet->Open();
}

// Closes the pupil list of one side. On the source side the select-all box is cleared too, as it
// would otherwise claim a selection that went away with the list.
void TLeerlingOverdrachtBinnenSchooljaarForm::SluitLeerlingen(bool van)
{
    (van ? CDSSelectLeerlingen_van : CDSSelectLeerlingen_naar)->Close();
    if (van)
        FCBSelecteerAlle->setChecked(false);
}

void TLeerlingOverdrachtBinnenSchooljaarForm::DatumGewijzigd()
{
    const QDate datum = FDEDatumOverdracht->Date();
    // The text changes with every keystroke, so only a date that differs from the last one handled
    // leads to a reload.
    if (FBezig || datum == FDatum)
        return;
    FDatum = datum;
    // FBezig makes the change handlers return at once while the lookups are emptied from code.
    // Both class groups go first because the lists reloaded below depend on the date, and
    // VulParams would still read the old choice.
    FBezig = true;
    FLEKlasgroepVan->SetLookupID(-1);
    FLEKlasgroepNaar->SetLookupID(-1);
    FBezig = false;
    VulParams(CDSSelectKlasgroep_van, true);
    VulParams(CDSSelectKlasgroep_naar, false);
    SluitLeerlingen(true);
    SluitLeerlingen(false);
    CleanHeldJob();
    UpdateActions();
}

void TLeerlingOverdrachtBinnenSchooljaarForm::InstellingGekozen(bool van)
{
    if (FBezig)
        return;
    const qint64 id = (van ? FLEInstellingVan : FLEInstellingNaar)->GetLookupID();
    qint64& huidig = van ? FVanIS : FNaarIS;
    // Choosing the same institution again changes nothing, so the class group and the ticks
    // survive.
    if (id == huidig)
        return;
    huidig = id;
    // The other side no longer offers this institution.
    TQumoClientDataSet* ander = van ? CDSSelectIS_naar : CDSSelectIS_van;
    TQumoLookupEdit* anderEdit = van ? FLEInstellingNaar : FLEInstellingVan;
    // With institution 12 chosen on one side, the other side gets IS_CODE <> '?' AND IS_ID <> 12.
    // Without a choice the id is -1, and the second condition then excludes no institution with a
    // non-negative id.
    ander->SetFilter(S("IS_CODE <> '%1' AND IS_ID <> %2").arg(S("?")).arg(id));
    ander->SetFiltered(true);
    // The search runs on the list as just filtered, so it fails when the other side holds the very
    // institution chosen here. That choice is then cleared outside FBezig, so a change event it
    // raises is handled as an ordinary choice and also clears what hangs below it.
    if (anderEdit->GetLookupID() >= 0 && !ander->Locate(S("IS_ID"), anderEdit->GetLookupID()))
        anderEdit->SetLookupID(-1);
    // The class group belongs to the previous institution. It is emptied under FBezig so that
    // KlasgroepGekozen does not run before the list is reloaded.
    FBezig = true;
    (van ? FLEKlasgroepVan : FLEKlasgroepNaar)->SetLookupID(-1);
    FBezig = false;
    VulParams(van ? CDSSelectKlasgroep_van : CDSSelectKlasgroep_naar, van);
    SluitLeerlingen(van);
    CleanHeldJob();
    UpdateActions();
}

void TLeerlingOverdrachtBinnenSchooljaarForm::KlasgroepGekozen(bool van)
{
    if (FBezig)
        return;
    SluitLeerlingen(van);
    VulParams(van ? CDSSelectLeerlingen_van : CDSSelectLeerlingen_naar, van);
    // Held rows name the old class group, so they are dropped. After an interrupted run this is
    // also what makes the transfer action available again.
    CleanHeldJob();
    UpdateActions();
}

// Fills the job table with one row per ticked pupil, first removing rows already stored under the
// same job id. A new id is requested only when none is held. If it throws halfway, the id stays
// held and the next CleanHeldJob removes the rows.
void TLeerlingOverdrachtBinnenSchooljaarForm::BouwRijen()
{
    if (FJobID == -1) {
        FJobID = GetJobID();
        FExecuted = false;
        CleanJob(JobLeerlingInKlas, FJobID, QVariant());
        CDSUitTeSchrijvenLeerlingen->Close();
        ZetParam(CDSUitTeSchrijvenLeerlingen, S("J_JOBID"), FJobID);
        CDSUitTeSchrijvenLeerlingen->Open();
    } else {
        CleanJob(JobLeerlingInKlas, FJobID, QVariant());
        CDSUitTeSchrijvenLeerlingen->Close();
        CDSUitTeSchrijvenLeerlingen->Open();
    }
    TQumoClientDataSet* van = CDSSelectLeerlingen_van;
    const QString vanKlas = Veld(CDSSelectKlasgroep_van, "KG_ID", FLEKlasgroepVan->GetLookupID(), "KG_KGKLOmschrijving");
    const QString naarKlas = Veld(CDSSelectKlasgroep_naar, "KG_ID", FLEKlasgroepNaar->GetLookupID(), "KG_KGKLOmschrijving");
    const bool angan = FCBANGAN->isChecked();
    const bool levensbeschouwing = FCBLevensbeschouwing->isChecked();
    const bool info = FCBLoopbaaninfo->isChecked();
    const int positie = van->RecNo();
    van->DisableControls();
    // Puts the cursor back on the pupil where the user was and switches the controls on again. It
    // has to run on success as well as on failure, since DisableControls must be matched by
    // EnableControls.
    const auto herstel = [&] {
        if (positie > 0 && van->Active())
            van->SetRecNo(positie);
        van->EnableControls();
    };
    try {
        for (van->First(); !van->Eof(); van->Next()) {
            if (van->FieldByName(S("LL_SELECTED"))->AsString() != QLatin1String("+"))
                continue;
            TQumoClientDataSet* rij = CDSUitTeSchrijvenLeerlingen;
            const auto zet = [rij](const char* veld, const QVariant& waarde) { rij->FieldByName(S(veld))->SetValue(waarde); };
            const auto waarde = [van](const char* veld) { return van->FieldByName(S(veld))->Value(); };
            // Splits the pupils by the start of their enrolment. For a transfer on 1 February, an
            // enrolment from 1 September gives 1 and is reported in the withdrawal step; one from
            // 1 February or later gives 0 and is offered for removal in step 4.
            const int voor = van->FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate() < FDatum ? 1 : 0;
            rij->Append();
            zet("J_JOBID", FJobID);
            zet("J_JOBTYPE", JobLeerlingInKlas);
            zet("J_TYPERECORD", voor);
            // The same value as J_TYPERECORD, in a column of its own: steps 1 and 4 select on this
            // one, while step 2 looks for another value in J_TYPERECORD.
            zet("J_INTEGER12", voor);
            zet("J_INTEGER1", waarde("LL_ID"));
            zet("J_INTEGER2", waarde("LB_ID"));
            zet("J_INTEGER3", FNaarIS);
            zet("J_INTEGER4", FLEKlasgroepNaar->GetLookupID());
            zet("J_INTEGER5", 0);
            zet("J_INTEGER6", waarde("IU_ID"));
            // Step 4 takes the enrolment to remove from this column.
            zet("J_INTEGER13", waarde("IU_ID"));
            // An option that is not ticked leaves its columns null instead of copying the old
            // value. The two AN/GAN columns further down get "-" in that case.
            zet("J_INTEGER8", levensbeschouwing ? waarde("LB_LEVENSBESCHOUWING_FKP") : QVariant());
            zet("J_INTEGER14", info ? waarde("LB_INTERNAAT_FK") : QVariant());
            zet("J_SHORTTEXT1", info ? waarde("REGIME") : QVariant());
            zet("J_SHORTTEXT2", info ? waarde("MIDDAGMAAL") : QVariant());
            zet("J_TEXT1", waarde("LL_NAAM"));
            zet("J_TEXT2", waarde("LL_VOORNAAM"));
            zet("J_TEXT3", vanKlas);
            zet("J_TEXT4", naarKlas);
            zet("J_DATE1", FDatum);
            zet("J_DATE4", FDatum);
            // For a transfer on 1 February this is 31 January, by the rule in Werkdatum.
            zet("J_DATE3", Werkdatum(FDatum));
            zet("J_BOOLEAN1", S("+"));
            zet("J_BOOLEAN2", angan ? waarde("LB_ANDERSTALIGENIEUWKOMER") : QVariant(S("-")));
            zet("J_BOOLEAN3", angan ? waarde("LB_GEWEZENANDERSTALIG") : QVariant(S("-")));
            rij->Post();
        }
    } catch (...) {
        herstel();
        throw;
    }
    herstel();
}

// Runs the whole transfer. The rows are built before the question, so cancelling has to remove
// them again. Errors per pupil do not stop the run: they are logged, and the form is still reset
// at the end.
void TLeerlingOverdrachtBinnenSchooljaarForm::Verwerken()
{
    TCursorGuard wacht;
    FLog.clear();
    FMLogs->clear();
    BouwRijen();
    if (OnRijenGebouwd)
        OnRijenGebouwd(*CDSUitTeSchrijvenLeerlingen);
    // The four names go into one call of arg, which replaces all places in a single pass, so a
    // name that itself contains a percent sign and a digit is not filled in again.
    const QString vraag =
        S("Kies 'Verwerken' om de geselecteerde leerlingen uit instelling\n\r%1, klas/groep %2\n\rte verplaatsen naar "
          "instelling\n\r%3; klas/groep %4.")
            .arg(Veld(CDSSelectIS_van, "IS_ID", FVanIS, "IS_NAAMGEBRUIKER"),
                 Veld(CDSSelectKlasgroep_van, "KG_ID", FLEKlasgroepVan->GetLookupID(), "KG_KGKLOmschrijving"),
                 Veld(CDSSelectIS_naar, "IS_ID", FNaarIS, "IS_NAAMGEBRUIKER"),
                 Veld(CDSSelectKlasgroep_naar, "KG_ID", FLEKlasgroepNaar->GetLookupID(), "KG_KGKLOmschrijving"));
    if (Qumodlg::QuestionDlg(S("Bevestiging"), vraag, mtConfirmation, {{TModalResult(6), S("Verwerken")},
                                                                         {TModalResult(7), S("Annuleren")}})
        != 6) {
        CleanHeldJob();
        UpdateActions();
        return;
    }
    try {
        // An exception here skips Reset, so the choices stay on the screen and the job id stays
        // held. The transfer action is then off until a change of date, institution or class group
        // calls CleanHeldJob.
        Stappen();
    } catch (...) {
        FExecuted = true;
        UpdateActions();
        throw;
    }
    FExecuted = true;
    Reset();
}

// Starts a log section. A blank line separates it from the section before, except for the first
// one, which follows directly on the heading.
void TLeerlingOverdrachtBinnenSchooljaarForm::Titel(const QString& titel)
{
    if (!FEersteStap)
        FLog << QString();
    FEersteStap = false;
    FLog << titel << QString();
    FMLogs->setPlainText(FLog.join(QLatin1Char('\n')));
}

// Adds one result to the log; the remark gets a line of its own unless the outcome is "OK". The
// whole text is set again each time, so FMLogs shows the same lines that ExportLogs writes.
void TLeerlingOverdrachtBinnenSchooljaarForm::Regel(const QString& naam, const QString& uitkomst, const QString& opmerking)
{
    FLog << S("  %1: %2").arg(naam, uitkomst);
    if (uitkomst != QLatin1String("OK"))
        FLog << S("     ") + opmerking;
    FMLogs->setPlainText(FLog.join(QLatin1Char('\n')));
    UpdateActions();
}

// Logs the rows that the given test accepts and returns the number of errors. An empty J_LONGTEXT4
// means success. Warnings are counted apart and not in the result, and the counter may be null
// only when waarschuwing is false.
int TLeerlingOverdrachtBinnenSchooljaarForm::LogRijen(const std::function<bool(TDataSet&)>& welke, bool waarschuwing,
                                                       int* waarschuwingen)
{
    int fouten = 0;
    TQumoClientDataSet* rijen = CDSUitTeSchrijvenLeerlingen;
    for (rijen->First(); !rijen->Eof(); rijen->Next()) {
        if (!welke(*rijen))
            continue;
        const QString naam = rijen->FieldByName(S("J_TEXT1"))->AsString() + S(" ") + rijen->FieldByName(S("J_TEXT2"))->AsString();
        const QString opmerking = rijen->FieldByName(S("J_LONGTEXT4"))->AsString();
        if (opmerking.isEmpty()) {
            // With warnings enabled, remarks "", "was AN/GAN leerling" and some other text give
            // OK, WARNING and ERROR: one warning counted and 1 returned.
            Regel(naam, S("OK"));
        } else if (waarschuwing && opmerking == QLatin1String("was AN/GAN leerling")) {
            Regel(naam, S("WARNING"), opmerking);
            ++*waarschuwingen;
        } else {
            Regel(naam, S("ERROR"), opmerking);
            ++fouten;
        }
    }
    return fouten;
}

// Runs the four steps in order, all on the rows of one job id. Each of the first three closes the
// rows, lets job 23 prepare them, runs the actual job and opens them again to read what the server
// wrote. Rows with errors lead to a message and the next step still runs; only an exception ends
// the sequence.
void TLeerlingOverdrachtBinnenSchooljaarForm::Stappen()
{
    FEersteStap = true;
    FLog << S("LEERLINGOVERDRACHT") << S("-----------------------------");
    TQumoClientDataSet* rijen = CDSUitTeSchrijvenLeerlingen;
    const auto fout = [](const char* wat) {
        Qumodlg::MessageDlg(S("Er zijn fouten opgetreden bij het %1 van leerlingen. Zie de tab \"Logs\" voor meer informatie.")
                                .arg(S(wat)),
                            mtError, {mbOK}, 0);
    };
    const auto typeRecord = [](const char* veld, int waarde) {
        return [veld, waarde](TDataSet& ds) { return ds.FieldByName(S(veld))->AsInteger() == waarde; };
    };

    Titel(S("1. Uitschrijven leerlingen"));
    rijen->Close();
    // The withdrawal rows of job 1 come from the transfer rows.
    PrepareJob(JobOverdracht, FJobID, CreateJobData({0}));
    ExecuteJob(JobUitschrijven, FJobID, QVariant());
    rijen->Open();
    if (LogRijen(typeRecord("J_INTEGER12", 1), false, nullptr) > 0)
        fout("uitschrijven");

    Titel(S("2. Inschrijven leerlingen"));
    rijen->Close();
    PrepareJob(JobOverdracht, FJobID, CreateJobData({1}));
    ExecuteJob(JobInschrijven, FJobID, QVariant());
    rijen->Open();
    // BouwRijen writes only 0 or 1 in J_TYPERECORD, so rows with 2 come from the server jobs and
    // become visible through the reopening above.
    if (LogRijen(typeRecord("J_TYPERECORD", 2), false, nullptr) > 0)
        fout("inschrijven");

    Titel(S("3. Leerlingen in klas plaatsen"));
    rijen->Close();
    PrepareJob(JobOverdracht, FJobID, CreateJobData({2}));
    ExecuteJob(JobLeerlingInKlas, FJobID, FCBANGAN->isChecked() ? CreateJobData({2}) : QVariant());
    rijen->Open();
    int waarschuwingen = 0;
    // Every row is reported here, whichever way its enrolment was split. The rows stay open
    // afterwards, because step 4 walks through them.
    const int fouten = LogRijen([](TDataSet&) { return true; }, true, &waarschuwingen);
    if (waarschuwingen > 0)
        Qumodlg::MessageDlg(S("Er zijn waarschuwingen opgetreden bij het in de klas plaatsen van leerlingen. Zie de tab "
                              "\"Logs\" voor meer informatie."),
                            mtWarning, {mbOK}, 0);
    if (fouten > 0)
        fout("in de klas plaatsen");

    Titel(S("4. Inschrijvingen verwijderen"));
    Stap4();
}

// Offers removal of the old enrolment for each pupil with J_INTEGER12 equal to 0. Per pupil it
// asks for confirmation, checks the count, runs the removal wizard and, if the enrolment still
// exists, cancels it with job 365. A failure of type Exception is logged for that pupil, after
// which the next one follows.
void TLeerlingOverdrachtBinnenSchooljaarForm::Stap4()
{
    TQumoClientDataSet* rijen = CDSUitTeSchrijvenLeerlingen;
    // The ids are collected first because the loop below edits rows and moves the cursor, which
    // would disturb a walk through the same dataset.
    QList<qint64> ids;
    for (rijen->First(); !rijen->Eof(); rijen->Next())
        if (rijen->FieldByName(S("J_INTEGER12"))->AsInteger() == 0)
            ids << rijen->FieldByName(S("J_ID"))->AsLargeInt();
    int fouten = 0;
    for (qint64 id : std::as_const(ids)) {
        if (!rijen->Locate(S("J_ID"), id))
            continue;
        const int iu = rijen->FieldByName(S("J_INTEGER13"))->AsInteger();
        const QString naam = rijen->FieldByName(S("J_TEXT1"))->AsString() + S(" ") + rijen->FieldByName(S("J_TEXT2"))->AsString();
        {
            // The QPointer becomes null if the dialog is destroyed while it is shown, and deleting
            // null does nothing, so it is not deleted twice.
            QPointer<TInuitVerwijderenDialog> dialog = new TInuitVerwijderenDialog(this);
            int result = mrCancel;
            try {
                dialog->initDialog(DMQumo(), iu, false);
                result = ShowDialog(*dialog);
            } catch (...) {
                delete dialog.data();
                throw;
            }
            delete dialog.data();
            // A pupil for whom the user does not confirm is passed over without a log line and
            // without counting as an error.
            if (result != mrOk)
                continue;
        }
        CDSLoopbaanCount->Close();
        ZetParam(CDSLoopbaanCount, S("IU_ID"), iu);
        ZetParam(CDSLoopbaanCount, S("DATUM"), QDate(1899, 12, 30));
        CDSLoopbaanCount->Open();
        // No row counts as zero. A count of 0 or 1 lets the removal go on; 2 or more is logged as
        // an error and the wizard is not opened.
        const qint64 aantal = CDSLoopbaanCount->IsEmpty() ? 0 : CDSLoopbaanCount->FieldByName(S("THECOUNT"))->AsLargeInt();
        CDSLoopbaanCount->Close();
        if (aantal >= 2) {
            Regel(naam, S("ERROR"), S(cMeerdereSchooljaren));
            ++fouten;
            continue;
        }
        QPointer<TQumoForm> form =
            FormManager().CreateForm(this, TInuitUitDiscimusWizardForm::StaticClassName(), nullptr, GetConnection());
        auto* wizard = dynamic_cast<TInuitUitDiscimusWizardForm*>(form.data());
        try {
            if (wizard == nullptr)
                Qumoutils::RaiseClientError(S("De wizard om inschrijvingen te verwijderen is niet beschikbaar"));
            Leerling::Utils::CentreOn(wizard, this);
            wizard->Init(DMQumo(), iu);
            // The wizard runs here with a fixed type of removal: its buttons are hidden and the
            // type choice is disabled, so the user cannot change it.
            if (QWidget* knoppen = wizard->findChild<QWidget*>(S("pButtons")))
                knoppen->hide();
            wizard->SetTypeVerwijdering(1);
            if (QWidget* type = wizard->findChild<QWidget*>(S("GRTypeVerwijdering")))
                type->setEnabled(false);
            // A register that knows nothing of the enrolment has nothing to
            // remove, as when the wizard runs unseen.
            bool nietsTeVerwijderen = false;
            // The keys are fetched before the wizard is shown, to learn whether there is anything
            // to remove. An empty list and the specific "nothing to remove" exception count the
            // same; any other exception goes on to the outer handler.
            try {
                wizard->getDiscimusKeys();
                nietsTeVerwijderen = wizard->CDSJobData->Active() && wizard->CDSJobData->IsEmpty();
            } catch (const std::exception& e) {
                if (!TDiscimusVerwijderWizardBase::IsNietsTeVerwijderen(e))
                    throw;
                nietsTeVerwijderen = true;
            }
            // Must be set before the wizard is shown, as it is the showing that starts the
            // removal.
            wizard->FAutoStartDeleteOnShow = true;
            ShowDialog(*wizard);
            if (!wizard->VerwijderingGeslaagd() && !nietsTeVerwijderen) {
                // An interrupted or failed removal is no success.
                Regel(naam, S("ERROR"), S("De inschrijving werd niet verwijderd"));
                ++fouten;
            } else {
                // The wizard may have removed the enrolment here already.
                CDSInschrijving->Close();
                ZetParam(CDSInschrijving, S("IU_ID"), iu);
                CDSInschrijving->Open();
                // Asked again from the server after the wizard, so that job 365 runs only for an
                // enrolment that still exists. It gets -1 instead of the held job id, and the
                // pupil is logged as OK in both cases.
                const bool bestaat = !CDSInschrijving->IsEmpty();
                CDSInschrijving->Close();
                if (bestaat)
                    ExecuteJob(JobAnnuleren, -1, CreateJobData({iu, 1}));
                Regel(naam, S("OK"));
            }
        } catch (const Exception& e) {
            Regel(naam, S("ERROR"), e.Message());
            // The cursor may have moved since the start of this turn, so the row is looked up
            // again before the message is added to it.
            if (rijen->Locate(S("J_ID"), id)) {
                rijen->Edit();
                TField* opmerking = rijen->FieldByName(S("J_LONGTEXT4"));
                // The remark is cut to 80 characters in total. The added text before the message
                // takes 17, so an empty remark leaves room for 63 characters of the message and a
                // longer remark for fewer.
                opmerking->SetAsString((opmerking->AsString() + S(" Inschr. wissen: %1").arg(e.Message())).left(80));
                rijen->Post();
            }
            ++fouten;
        }
        if (form)
            delete form.data();
    }
    if (fouten > 0)
        Qumodlg::MessageDlg(S("Er zijn fouten opgetreden bij het verwijderen van inschrijvingen. Zie de tab \"Logs\" voor "
                              "meer informatie."),
                            mtError, {mbOK}, 0);
}

// Returns the form to its empty state after a run, while the log stays. The lookups are emptied
// under FBezig, so their handlers do not run; FVanIS, FNaarIS, the filters and the lists must
// therefore be reset by hand here.
void TLeerlingOverdrachtBinnenSchooljaarForm::Reset()
{
    CleanHeldJob();
    FBezig = true;
    for (TQumoLookupEdit* edit : {FLEKlasgroepVan, FLEKlasgroepNaar, FLEInstellingVan, FLEInstellingNaar})
        edit->SetLookupID(-1);
    FBezig = false;
    FVanIS = -1;
    FNaarIS = -1;
    for (TQumoClientDataSet* ds : {CDSSelectIS_van, CDSSelectIS_naar})
        ds->SetFilter(S("IS_CODE <> '?'"));
    CDSSelectKlasgroep_van->Close();
    CDSSelectKlasgroep_naar->Close();
    SluitLeerlingen(true);
    SluitLeerlingen(false);
    UpdateActions();
}

// Removes the stored rows of the held job, for all three job types that use the same id. It does
// nothing when no job is held, so it can be called after any change.
void TLeerlingOverdrachtBinnenSchooljaarForm::CleanHeldJob()
{
    if (FJobID == -1)
        return;
    const int job = FJobID;
    // Cleared before the server calls, so that the form no longer counts as holding the job even
    // when cleaning up fails, and a nested call returns at once.
    FJobID = -1;
    CDSUitTeSchrijvenLeerlingen->Close();
    try {
        for (int type : {JobLeerlingInKlas, JobUitschrijven, JobInschrijven})
            CleanJob(type, job, QVariant());
    } catch (...) {
        UpdateActions();
        throw;
    }
    UpdateActions();
}

void TLeerlingOverdrachtBinnenSchooljaarForm::ExportLogs()
{
    QString bestand = Qumodlg::SaveFileName(S("Logs bewaren"), QString(), S("Text file (*.txt)"));
    if (bestand.isEmpty())
        return;
    // A name without an extension gets one: "logs" becomes "logs.txt", while "logs.csv" stays as
    // it is. An existing file is overwritten.
    if (QFileInfo(bestand).suffix().isEmpty())
        bestand += S(".txt");
    QFile file(bestand);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        Qumoutils::RaiseClientError(S("Kan het bestand %1 niet schrijven").arg(bestand));
    QTextStream out(&file);
    for (const QString& regel : std::as_const(FLog))
        out << regel << '\n';
}

bool TLeerlingOverdrachtBinnenSchooljaarForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    // The base form decides first, so a refused close leaves the held job untouched. Once closing
    // is allowed, the rows are removed because no other screen holds this job id.
    RunUserAction([this] { CleanHeldJob(); });
    return true;
}

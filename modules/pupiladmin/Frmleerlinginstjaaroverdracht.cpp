/*
 * Moves pupils from one institution to another for a different school year, through a form with a
 * source side and a target side. Each side keeps its institution, year and class group in its own
 * fields, and the bool van picks the side in the shared handlers. Choosing an institution or a
 * year checks it against the other side before the class groups are refreshed. VulRij adds the
 * career values and the two transfer dates to a pupil's job row. VoerUit then runs its prepare and
 * execute steps under the one FJobID, and CleanHeldJob drops that job and frees the form again.
 */
#include "Frmleerlinginstjaaroverdracht.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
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
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Jaaroverdracht;

// The last value given to the base, 0, is also what this form stores in FVanKlasgroepID and
// FNaarKlasgroepID when no class group is chosen.
TLeerlingInstJaarOverdrachtForm::TLeerlingInstJaarOverdrachtForm(QWidget* parent)
    : TJaarOverdrachtBasisForm(parent, {"Plaatsen", "Huidige Klas", "Nieuwe Klas", 0})
{
    SetCaption(S("LL Hulpschermen Leerling jaaroverdracht tussen instellingen"));

    CDSSelectVanIS = CreateClientDataSet(S("DSPSelectIS"), S("CDSSelectVanIS"));
    CDSSelectNaarIS = CreateClientDataSet(S("DSPSelectIS"), S("CDSSelectNaarIS"));
    for (TQumoClientDataSet* ds : {CDSSelectVanIS, CDSSelectNaarIS}) {
        ds->SetReadOnly(true);
        ds->SetIndexFieldNames(S("IS_CODE"));
    }
    MaakLijsten();

    FLEInstellingVan = Keuze(this, "LEinstellingVan", CDSSelectVanIS, "IS_ID", "IS_CODE");
    // The handler runs inside RunUserAction because InstellingGekozen can end in a client error
    // when both sides name the same institution.
    FLEInstellingVan->OnChange = [this] { RunUserAction([this] { InstellingGekozen(true); }); };
    FLEInstellingNaar = Keuze(this, "LEInstellingNaar", CDSSelectNaarIS, "IS_ID", "IS_CODE");
    FLEInstellingNaar->OnChange = [this] { RunUserAction([this] { InstellingGekozen(false); }); };
    CDSSelectVanIS->AfterOpen = [this](TDataSet&) { Levensbeschouwing(); };
    MaakKeuzes();
    FLLevensbeschouwing = new QLabel(S("Levensbeschouwing"), this);
    FLLevensbeschouwing->setBuddy(FELevensbeschouwing);
    FCBUitschrijven = Named<QCheckBox>(S("CBUitschrijven"), S("&Uitschrijven"), this);
    FCBCopyParams = Named<QCheckBox>(S("cbCopyParams"),
                                     S("Bij verwerken waardes op tabblad telling loopbaan overnemen"), this);
    FCBLoopbaaninfo = Named<QCheckBox>(S("cbLoopbaaninfo"), S("Loopbaaninfo overnemen"), this);
    for (QCheckBox* box : {FCBUitschrijven, FCBCopyParams, FCBLoopbaaninfo})
        box->setChecked(true);

    // The layout further down uses the grids, actions and pages, so these calls have to come
    // before it.
    MaakGrids();
    MaakActies(false);
    MaakPaginas();
    // Page 1 starts hidden. NaRij shows the FTSExtra page once there is a row, and CleanHeldJob
    // hides it again.
    FPages->setTabVisible(1, false);

    const bool groepen = Adminprefs::ToonKlasGroepen();
    // Builds one side: a form with institution, year and class group above a grid that takes the
    // remaining height. The year and class labels come in as parameters because both sides share
    // one page and need different shortcut letters, such as Alt+J on the left and Alt+A on the
    // right for the year. The labels start as children of the form and move to the box when vorm
    // joins its layout.
    const auto kant = [&](const char* titel, TQumoLookupEdit* instelling, const char* jaarLabel, TQumoLookupEdit* jaar,
                          const char* kgLabel, const char* klasLabel, TQumoLookupEdit* klasgroep, QWidget* grid) {
        auto* box = new QGroupBox(S(titel), FTSDetails);
        auto* vorm = new QFormLayout();
        auto* isLabel = new QLabel(S("&Instelling"), this);
        isLabel->setBuddy(instelling);
        vorm->addRow(isLabel, instelling);
        auto* jLabel = new QLabel(S(jaarLabel), this);
        jLabel->setBuddy(jaar);
        vorm->addRow(jLabel, jaar);
        auto* kLabel = new QLabel(groepen ? S(kgLabel) : S(klasLabel), this);
        kLabel->setBuddy(klasgroep);
        vorm->addRow(kLabel, klasgroep);
        auto* layout = new QVBoxLayout(box);
        layout->addLayout(vorm);
        layout->addWidget(grid, 1);
        return box;
    };
    auto* van = kant("Leerlingen van", FLEInstellingVan, "&Jaar", FLEVanJaar, "&Klasgroep", "&Klas", FLEVanKlasgroep, FGRVan);
    auto* vanKnoppen = new QHBoxLayout();
    vanKnoppen->addWidget(Basescreens::ActionButton(this, FAAlleKlassen, S("BAlleKlassen")));
    vanKnoppen->addWidget(Basescreens::ActionButton(this, FAGeenKlassen, S("BGeenKlassen")));
    vanKnoppen->addStretch(1);
    // The cast holds because kant gives each box a QVBoxLayout as its own layout. Another layout
    // type there would make this cast invalid, here and for the right side.
    static_cast<QVBoxLayout*>(van->layout())->addLayout(vanKnoppen);
    auto* naar = kant("Plaatsen in", FLEInstellingNaar, "J&aar", FLENaarJaar, "K&lasgroep", "K&las", FLENaarKlasGroep, FGRNaar);
    auto* naarKnoppen = new QHBoxLayout();
    naarKnoppen->addStretch(1);
    naarKnoppen->addWidget(Basescreens::ActionButton(this, FAPlaatsInKlas, S("BPlaatsInKlas")));
    static_cast<QVBoxLayout*>(naar->layout())->addLayout(naarKnoppen);
    auto* splitter = new QSplitter(FTSDetails);
    splitter->addWidget(van);
    splitter->addWidget(naar);
    auto* opties = new QFormLayout();
    opties->addRow(FLLevensbeschouwing, FELevensbeschouwing);
    opties->addRow(FCBUitschrijven);
    opties->addRow(FCBCopyParams);
    opties->addRow(FCBLoopbaaninfo);
    auto* details = new QVBoxLayout(FTSDetails);
    details->addWidget(splitter, 1);
    details->addLayout(opties);
    MaakExtra();
}

TLeerlingInstJaarOverdrachtForm::~TLeerlingInstJaarOverdrachtForm() = default;

// FVanJaar is the calendar year in which the school year starts, so the last day falls a year
// later: 2024 gives 30 June 2025. Without a year (0) the date is null.
QDate TLeerlingInstJaarOverdrachtForm::VanDatum() const
{
    return FVanJaar > 0 ? QDate(FVanJaar + 1, 6, 30) : QDate();
}

// The target year begins in its own calendar year, so 2025 gives 1 September 2025. Without a year
// the date is null here too.
QDate TLeerlingInstJaarOverdrachtForm::NaarDatum() const
{
    return FNaarJaar > 0 ? QDate(FNaarJaar, 9, 1) : QDate();
}

void TLeerlingInstJaarOverdrachtForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master) {
        Adminprefs::InitInstellingLookup(FLEInstellingNaar, master);
        // Both sides choose from the master's institutions.
        FLEInstellingVan->SetLookupDataSet(FLEInstellingNaar->LookupDataSet(), S("IS_ID"), S("IS_CODE"));
    }
    // Only closed datasets are opened, so a second call with another master leaves the open ones
    // as they are. Opening CDSSelectVanIS also runs Levensbeschouwing through its AfterOpen.
    for (TQumoClientDataSet* ds : {CDSSelectVanIS, CDSSelectNaarIS, CDSLevensBeschouwing})
        if (!ds->Active())
            ds->Open();
    ZetBeginjaren();
    UpdateActions();
}

// Sets both years to their defaults from the work year and work date, and does so on every call,
// also over years the user had picked.
void TLeerlingInstJaarOverdrachtForm::ZetBeginjaren()
{
    const int jaar = Adminprefs::WerkJaar();
    const QDate werk = Adminprefs::WerkDatum().date();
    // With work year 2024, a work date of 15 September 2024 gives 2023 to 2024, while 30 September
    // 2024 or 1 March 2025 gives 2024 to 2025. An invalid work date counts as the later case.
    const bool voor = werk.isValid() && werk < QDate(jaar, 9, 30);
    if (!CDSSelectVanJaar->Active())
        CDSSelectVanJaar->Open();
    const auto id = [](TQumoClientDataSet* lijst, int code) -> qint64 {
        const QVariant v = lijst->Lookup(S("SJ_CODE"), QString::number(code), S("SJ_ID"));
        return v.isNull() ? -1 : v.toLongLong();
    };
    FVanJaar = voor ? jaar - 1 : jaar;
    FNaarJaar = voor ? jaar : jaar + 1;
    // FBezig makes JaarGewijzigd return at once while the edits are set. The year fields are
    // already filled, and both sides are refreshed below instead.
    FBezig = true;
    FLEVanJaar->SetLookupID(id(CDSSelectVanJaar, FVanJaar));
    FLENaarJaar->SetLookupID(id(CDSSelectNaarJaar, FNaarJaar));
    FBezig = false;
    for (bool van : {true, false}) {
        VernieuwKlasgroepen(van);
        VernieuwLeerlingen(van);
    }
}

void TLeerlingInstJaarOverdrachtForm::JaarGewijzigd(bool van)
{
    if (FBezig)
        return;
    TQumoLookupEdit* edit = van ? FLEVanJaar : FLENaarJaar;
    TQumoClientDataSet* lijst = van ? CDSSelectVanJaar : CDSSelectNaarJaar;
    bool ok = false;
    // A missing or non-numeric code gives 0, which stands for no year chosen.
    int nieuw = Veld(lijst, "SJ_ID", edit->GetLookupID(), "SJ_CODE").toString().toInt(&ok);
    if (!ok)
        nieuw = 0;
    int& jaar = van ? FVanJaar : FNaarJaar;
    if (nieuw == jaar)
        return;
    const int ander = van ? FNaarJaar : FVanJaar;
    // Two sides without a year are both 0 and do not count as equal. Only a real year that matches
    // the other side is refused.
    if (nieuw != 0 && nieuw == ander) {
        // The previous year stays.
        const QVariant vorig = lijst->Lookup(S("SJ_CODE"), QString::number(jaar), S("SJ_ID"));
        // The field still holds the old year, so only the edit has to go back. FBezig keeps that
        // from entering this method again, and the error comes last so that the lists already fit
        // the restored year.
        FBezig = true;
        edit->SetLookupID(vorig.isNull() ? -1 : vorig.toLongLong());
        FBezig = false;
        VernieuwKlasgroepen(van);
        VernieuwLeerlingen(van);
        Qumoutils::RaiseClientError(S("De van en naar schooljaren moeten verschillend zijn."));
    }
    TQumoClientDataSet* andereLijst = van ? CDSSelectNaarJaar : CDSSelectVanJaar;
    // Takes the chosen year out of the other side's list. With 2025 chosen as target, the filter
    // on the source list reads SJ_CODE<>'2025'.
    andereLijst->SetFilter(S("SJ_CODE<>'%1'").arg(nieuw));
    andereLijst->SetFiltered(true);
    jaar = nieuw;
    VernieuwKlasgroepen(van);
    VernieuwLeerlingen(van);
    UpdateActions();
}

void TLeerlingInstJaarOverdrachtForm::InstellingGekozen(bool van)
{
    const qint64 id = (van ? FLEInstellingVan : FLEInstellingNaar)->GetLookupID();
    qint64& huidig = van ? FVanIS : FNaarIS;
    // Another institution makes the class group and its pupils meaningless, so their datasets
    // close and the group returns to 0. FBezig keeps KlasgroepGekozen from reacting while the edit
    // is emptied.
    if (id != huidig) {
        (van ? CDSSelectLeerlingVanKlasGroep : CDSSelectLeerlingNaarKlasGroep)->Close();
        (van ? CDSSelectVanKlasGroep : CDSSelectNaarKlasgroep)->Close();
        FBezig = true;
        (van ? FLEVanKlasgroep : FLENaarKlasGroep)->SetLookupID(-1);
        FBezig = false;
        (van ? FVanKlasgroepID : FNaarKlasgroepID) = 0;
        huidig = id;
    }
    Levensbeschouwing();
    // Two empty sides are both -1 and are no conflict. The new id is already stored at this point,
    // so the clash stays until one side changes, and the class group of the side just chosen is
    // disabled meanwhile.
    if (FVanIS == FNaarIS && FVanIS != -1) {
        (van ? FLEVanKlasgroep : FLENaarKlasGroep)->setEnabled(false);
        UpdateActions();
        Qumoutils::RaiseClientError(S("De van en naar instellingen moeten verschillend zijn"));
    }
    if (id >= 0) {
        TQumoClientDataSet* ander = van ? CDSSelectNaarIS : CDSSelectVanIS;
        ander->SetFilter(S("IS_ID<>%1").arg(id));
        ander->SetFiltered(true);
    }
    // Both sides are enabled and refreshed, not just the changed one, because an earlier clash may
    // have disabled either.
    FLEVanKlasgroep->setEnabled(true);
    FLENaarKlasGroep->setEnabled(true);
    VernieuwKlasgroepen(true);
    VernieuwKlasgroepen(false);
    UpdateActions();
}

void TLeerlingInstJaarOverdrachtForm::KlasgroepGekozen(bool van)
{
    if (FBezig)
        return;
    const qint64 id = (van ? FLEVanKlasgroep : FLENaarKlasGroep)->GetLookupID();
    qint64& huidig = van ? FVanKlasgroepID : FNaarKlasgroepID;
    // An id of 0 is ignored and a negative one is stored as 0. Emptying the edit after group 12
    // thus gives -1, stores 0 and reloads the pupils.
    if (id != 0 && id != huidig) {
        huidig = id < 0 ? 0 : id;
        VernieuwLeerlingen(van);
    }
    Levensbeschouwing();
    UpdateActions();
}

void TLeerlingInstJaarOverdrachtForm::VulRij(TQumoClientDataSet& van, const TZet& zet)
{
    // The boarding school, regime and lunch of the career only when asked.
    const bool info = FCBLoopbaaninfo->isChecked();
    // With the box unticked the three fields are still passed to zet, but with an empty value.
    const auto waarde = [&van, info](const char* veld) {
        return info ? van.FieldByName(S(veld))->Value() : QVariant();
    };
    zet("J_INTEGER14", waarde("LB_INTERNAAT_FK"));
    zet("J_SHORTTEXT1", waarde("REGIME"));
    zet("J_SHORTTEXT2", waarde("MIDDAGMAAL"));
    zet("J_BOOLEAN1", S("+"));
    zet("J_DATE3", VanDatum());
    zet("J_DATE4", NaarDatum());
}

// VoerUit reads the withdrawal box only when it runs, so locking it here keeps the choice
// unchanged while rows are held.
void TLeerlingInstJaarOverdrachtForm::NaRij()
{
    FCBUitschrijven->setEnabled(false);
    FPages->setTabVisible(FPages->indexOf(FTSExtra), true);
}

// Each step first has JobOverdracht prepare its rows, with 0, 1 or 2 naming the step, and then
// executes its own job on the same FJobID. Withdrawal comes first and is skipped as a whole,
// preparation included, when the box is unticked. Placement comes last, after the enrolment.
void TLeerlingInstJaarOverdrachtForm::VoerUit()
{
    if (FCBUitschrijven->isChecked()) {
        PrepareJob(JobOverdracht, FJobID, CreateJobData({0}));
        ExecuteJob(JobUitschrijven, FJobID, QVariant());
    }
    PrepareJob(JobOverdracht, FJobID, CreateJobData({1}));
    ExecuteJob(JobInschrijven, FJobID, QVariant());
    PrepareJob(JobOverdracht, FJobID, CreateJobData({2}));
    ExecuteJob(JobLeerlingInKlas, FJobID, CreateJobData({FCBCopyParams->isChecked() ? 1 : 0}));
}

void TLeerlingInstJaarOverdrachtForm::CleanHeldJob()
{
    if (FJobID != -1) {
        // The id is copied and reset before anything is cleaned, so the form no longer holds the
        // job if a cleanup call fails.
        const int job = FJobID;
        FJobID = -1;
        CDSTempInKlas->Close();
        // The rows the steps prepared go with the job's own.
        for (int type : {JobLeerlingInKlas, JobUitschrijven, JobInschrijven})
            CleanJob(type, job, QVariant());
    }
    // This part runs even when no job is held, so the form returns to its first page with the
    // withdrawal box enabled in either case.
    FCBUitschrijven->setEnabled(true);
    FWissel = true;
    FPages->setCurrentWidget(FTSDetails);
    FPages->setTabVisible(FPages->indexOf(FTSExtra), false);
    FWissel = false;
    FExecuted = false;
    UpdateActions();
}

void TLeerlingInstJaarOverdrachtForm::DoOnGetPrintParams(QStringList& params)
{
    // The id comes from the parameter of the row dataset, not from FJobID. If the dataset has no
    // such parameter, no JobID is added.
    if (TParam* p = CDSTempInKlas->FindParam(S("J_JOBID")))
        params << S("JobID=%1").arg(p->AsString());
    TQumoDBForm::DoOnGetPrintParams(params);
}

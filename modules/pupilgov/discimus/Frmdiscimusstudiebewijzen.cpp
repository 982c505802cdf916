/*
 * Gathers study certificates per pupil in tabs and queues the ticked ones for sending. Ophalen has
 * job 413 prepare rows under FJobID and opens five datasets on them; Versturen saves the ticks,
 * executes the same job and opens the sixth dataset, with the errors, whose tab is added when
 * there are some. LeegMaken cleans up the rows and returns to the choice of institution, school
 * year and campus. Those controls are disabled while results are shown, so JobWaarden gives the
 * same choices when sending as when fetching.
 */
#include "discimus/Frmdiscimusstudiebewijzen.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "discimus/Discimusinstelling.h"
#include "discimus/Discimusschooljaren.h"
#include "Dmqumoadmin.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Preparing, executing and cleaning up all use this number, and the datasets get it as J_JOBTYPE.
constexpr int cJobStudiebewijzen = 413;

// Describes one tab. A negative TypeRecord means that the provider gets no J_TYPERECORD parameter.
struct TTabDef
{
    const char* Caption;
    const char* Provider;
    int TypeRecord;
};

// The order must follow the TTab values, which also index FSets, FGrids and FPaginas. Three tabs
// share one provider and differ only in the record type: 2, 3 or 4.
const TTabDef cTabs[] = {
    {"Nu registreren", "DSPDiscGetStudiebewijzenNuRegistreerbaar", -1},
    {"(Later registreren)", "DSPDiscGetStudiebewijzenOverig", 2},
    {"[Niet registreren]", "DSPDiscGetStudiebewijzenOverig", 3},
    {"Leerlingen zonder studiebewijs", "DSPDiscGetStudiebewijzenOverig", 4},
    {"Reeds gekende communicatie", "DSPSelectDiscSBVerzonden", -1},
    {"Fouten", "DSPDiscSBzendingFouten", -1},
};

// Called after each opening, because the columns to label, hide or lock are those of the opened
// set.
void Velden(TDataSet& ds, int tab)
{
    // Each tab's set has its own columns: only those it holds get a title.
    const QList<std::pair<const char*, const char*>> titels = {
        {"J_BOOLEAN1", "?"},
        {"LL_NAAM", "Naam"},
        {"LL_VOORNAAM", "Voornaam"},
        {"LL_GEBOORTEDATUM", "Geboortedatum"},
        {"KL_CODE", tab == TDiscimusStudiebewijzenForm::tZonder ? "Laatste klas" : "Klas"},
        {"STUDIEBEWIJZEN", "Studiebewijzen"},
        {"CALLSTATUS", "Call status"},
        {"CALLFOUTCODE", "Call foutcode"},
        {"LAATSTECALL", "Laatste call"},
        {"FOUTBOODSCHAP", "Foutboodschap"},
        {"STATUS", "Status"},
        {"STATUSOBJECT", "Status object"},
        {"J_MEMO", "Memo"},
        {"J_TEXT1", "Reden"},
        {"J_TEXT2", "Uitleg"},
        {"J_SHORTTEXT1", "Code"}};
    for (const auto& [veld, titel] : titels)
        if (TField* f = ds.FindField(S(veld)))
            f->SetDisplayLabel(S(titel));
    // The tick shows in the check column of the first tab.
    QStringList verborgen{S("J_ID"), S("J_JOBID"), S("J_JOBTYPE"), S("J_TYPERECORD"), S("LL_ID"), S("LL_NAAMSORT"),
                          S("LL_VOORNAAMSORT"), S("IS_ID"), S("SC_ID"), S("J_BOOLEAN1")};
    if (tab == TDiscimusStudiebewijzenForm::tZonder)
        verborgen << S("STUDIEBEWIJZEN");
    // These two tabs don't show the reason and explanation columns, which stay visible on the
    // others where the set has them.
    if (tab == TDiscimusStudiebewijzenForm::tLater || tab == TDiscimusStudiebewijzenForm::tZonder)
        verborgen << S("J_TEXT1") << S("J_TEXT2") << S("J_SHORTTEXT1") << S("J_LONGTEXT1");
    for (int i = 0; i < ds.FieldCount(); ++i) {
        TField* f = ds.Fields(i);
        if (verborgen.contains(f->FieldName()))
            f->SetVisible(false);
        // Everything is read-only except the tick on the first tab. That field is hidden as an
        // ordinary column, but must stay editable for the check column.
        f->SetReadOnly(!(tab == TDiscimusStudiebewijzenForm::tNu && f->FieldName() == S("J_BOOLEAN1")));
    }
}

} // namespace

TDiscimusStudiebewijzenForm::TDiscimusStudiebewijzenForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("LL Discimus Studiebewijzen versturen"));
    SetDefaultBrowserForm(S("TInstellingenDepartementForm"));
    FCDSInstellingen = CreateClientDataSet(S("DSPSelectInstellingSchool"), S("CDSInstellingen"));
    FCDSSchooljaren = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSchooljaren"));
    FCDSVestigingen = CreateClientDataSet(S("DSPSelectVPPerIS"), S("CDSVestigingen"));

    auto* layout = new QVBoxLayout(this);
    auto* top = new QFormLayout();
    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), this);
    FLEInstelling->SetLookupDataSet(FCDSInstellingen, S("IS_ID"), S("IS_CODE"));
    FLEInstelling->OnChange = [this] { UpdateKnoppen(); };
    top->addRow(S("Instelling:"), FLEInstelling);
    FCBSchooljaar = Named<QComboBox>(S("CBSchooljaar"), this);
    top->addRow(S("Schooljaar:"), FCBSchooljaar);
    FLEVestiging = Named<TQumoLookupEdit>(S("LEVestigingsplaats"), this);
    FLEVestiging->SetLookupDataSet(FCDSVestigingen, S("VP_ID"), S("VP_CODE"));
    top->addRow(S("Vestigingsplaats:"), FLEVestiging);
    layout->addLayout(top);
    auto* versturen = Named<QGroupBox>(S("RGVersturen"), S("Versturen van ..."), this);
    auto* vl = new QVBoxLayout(versturen);
    FRBNieuw =
        Named<QRadioButton>(S("RBNieuw"), S("Nieuwe, gewijzigde of verwijderde studiebewijzen"), versturen);
    FRBNieuw->setChecked(true);
    FRBAlle = Named<QRadioButton>(S("RBAlle"), S("Alle studiebewijzen"), versturen);
    vl->addWidget(FRBNieuw);
    vl->addWidget(FRBAlle);
    layout->addWidget(versturen);

    auto* knoppen = new QHBoxLayout();
    FBOphalen = Basescreens::AddButton(this, knoppen, S("&Ophalen"), S("BOphalen"));
    FBAlles = Basescreens::AddButton(this, knoppen, S("Selectie &alles"), S("BSelectieAlles"));
    FBNiets = Basescreens::AddButton(this, knoppen, S("Selectie &niets"), S("BSelectieNiets"));
    FBVersturen = Basescreens::AddButton(this, knoppen, S("&Versturen"), S("BVersturen"));
    knoppen->addStretch(1);
    layout->addLayout(knoppen);

    FTabs = Named<QTabWidget>(S("PCStudiebewijzen"), this);
    // Follows the visible tab, so that the form's main data source is the set the user is looking
    // at. Each grid has a data source of its own besides.
    FDSActief = CreateDataSource(nullptr);
    // Sets, grids and pages are appended in step, so one tab number fits all three lists.
    for (int t = 0; t < 6; ++t) {
        auto* ds = CreateClientDataSet(S(cTabs[t].Provider), S("CDSTab%1").arg(t));
        // The tab number is captured by value, because the handler runs long after the loop has
        // ended.
        ds->AfterOpen = [t](TDataSet& d) { Velden(d, t); };
        if (t == tNu)
            ds->SetCheckField(S("J_BOOLEAN1"));
        FSets << ds;
        auto* page = new QWidget(FTabs);
        auto* pl = new QVBoxLayout(page);
        if (t == tCommunicatie) {
            FCBEnkelFouten = Named<QCheckBox>(S("CBEnkelFouten"), S("Toon enkel fouten"), page);
            pl->addWidget(FCBEnkelFouten);
        }
        auto* grid = Named<TQumoDBgrid>(S("GRTab%1").arg(t), page);
        grid->SetDataSource(CreateDataSource(ds));
        // Sorting on the names sorts on their sort keys.
        grid->OnGetSortField = [](QString& veld) {
            // A click on "Naam" thus sorts on LL_NAAMSORT, a column that Velden hides. Other
            // columns sort on themselves.
            if (veld == S("LL_NAAM"))
                veld = S("LL_NAAMSORT");
            else if (veld == S("LL_VOORNAAM"))
                veld = S("LL_VOORNAAMSORT");
        };
        if (t == tNu)
            grid->SetCheckField(S("J_BOOLEAN1"));
        pl->addWidget(grid, 1);
        FGrids << grid;
        FPaginas << page;
        FTabs->addTab(page, S(cTabs[t].Caption));
    }
    layout->addWidget(FTabs, 1);
    // The loop added all six pages; the error page is taken out until there are errors. Removing a
    // tab doesn't delete its page, so the pointer in FPaginas stays valid.
    ToonFouten(false);
    FDSActief->SetDataSet(FSets.at(tNu));
    SetMainDataSource(FDSActief);

    connect(FTabs, &QTabWidget::currentChanged, this, [this](int index) {
        // The page is looked up by its widget, since positions in the tab widget can change as the
        // error page comes and goes. With no current page the result is -1 and the source stays as
        // it was.
        const int tab = FPaginas.indexOf(FTabs->widget(index));
        if (tab >= 0)
            FDSActief->SetDataSet(FSets.at(tab));
    });
    // One button does both jobs: FGetoond decides between fetching and emptying, and its caption
    // changes along with that flag.
    connect(FBOphalen, &QPushButton::clicked, this, Guarded([this] {
                if (FGetoond)
                    LeegMaken();
                else
                    Ophalen();
            }));
    connect(FBAlles, &QPushButton::clicked, this, Guarded([this] {
                FSets.at(tNu)->SetSelectedField(S("J_BOOLEAN1"), true);
            }));
    connect(FBNiets, &QPushButton::clicked, this, Guarded([this] {
                FSets.at(tNu)->SetSelectedField(S("J_BOOLEAN1"), false);
            }));
    connect(FBVersturen, &QPushButton::clicked, this, Guarded([this] { Versturen(); }));
    connect(FCBEnkelFouten, &QCheckBox::toggled, this, Guarded([this] {
                TQumoClientDataSet* ds = FSets.at(tCommunicatie);
                // Ticking the box leaves out rows whose STATUSOBJECT is 3. This is a filter on the
                // loaded rows; nothing is fetched again.
                ds->SetFilter(FCBEnkelFouten->isChecked() ? S("STATUSOBJECT <> 3") : QString());
                ds->SetFiltered(FCBEnkelFouten->isChecked());
            }));
    // The two radio buttons exclude each other within their group box, so watching one of them
    // catches every change.
    connect(FRBNieuw, &QRadioButton::toggled, this, [this] { UpdateKnoppen(); });
    connect(FCBSchooljaar, &QComboBox::currentIndexChanged, this, [this] { UpdateKnoppen(); });
    UpdateKnoppen();
}

void TDiscimusStudiebewijzenForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    Discimusinstelling::OpenInstellingen(*FCDSInstellingen);
    FCDSSchooljaren->Open();
    // The value returned is a position in the box, not a year id. The items carry the id as data,
    // which JobWaarden and DoSetMasterBrowser rely on.
    const int werkjaar =
        Discimusschooljaren::Vul(*FCDSSchooljaren, *FCBSchooljaar, Discimusschooljaren::TJaarWaarde::ID);
    FCBSchooljaar->setCurrentIndex(werkjaar);
}

void TDiscimusStudiebewijzenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!master)
        return;
    TDataSource* instelling = Discimusinstelling::VanBrowser(*this, master);
    Adminprefs::InitInstellingLookup(FLEInstelling, instelling);
    // The campuses of the browser's institution; none chosen when they open.
    if (FCDSVestigingen->Active())
        FCDSVestigingen->Close();
    // The campus list depends on the institution, so it is closed first and opened again with the
    // new id.
    FCDSVestigingen->ParamByName(S("IS_ID"))->SetValue(instelling->DataSet()->FieldByName(S("IS_ID"))->Value());
    FCDSVestigingen->Open();
    FLEVestiging->SetLookupID(-1);
    FCDSVestigingen->SetDisplayLabels({{"VP_CODE", "Code"}, {"VP_NAAM", "Naam"}});
    // Selects the working year if the box has it; otherwise the current choice stays.
    const int index = FCBSchooljaar->findData(Adminprefs::WerkJaarID());
    if (index >= 0)
        FCBSchooljaar->setCurrentIndex(index);
}

// The job reads these values by position, so the order must not change. Institution 12, school
// year 34, only new ones, no test and no campus give {12, 34, true, false, -1}.
QVariantList TDiscimusStudiebewijzenForm::JobWaarden() const
{
    bool test = false;
    // With any other kind of session the test flag stays false.
    if (auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo()))
        test = session->GetDBParams().TestStudiebewijzen();
    const qint64 vp = FLEVestiging->GetLookupID();
    return {int(FLEInstelling->GetLookupID()),
            FCBSchooljaar->currentIndex() >= 0 ? FCBSchooljaar->currentData().toInt() : -1, FRBNieuw->isChecked(),
            test, vp > 0 ? int(vp) : -1};
}

void TDiscimusStudiebewijzenForm::OpenSet(TTab tab)
{
    TQumoClientDataSet* ds = FSets.at(tab);
    // An open set would keep its old rows, so it is closed before the parameters change.
    if (ds->Active())
        ds->Close();
    ds->ParamByName(S("J_JOBID"))->SetValue(FJobID);
    ds->ParamByName(S("J_JOBTYPE"))->SetValue(cJobStudiebewijzen);
    if (cTabs[tab].TypeRecord >= 0)
        ds->ParamByName(S("J_TYPERECORD"))->SetValue(cTabs[tab].TypeRecord);
    // Not every provider knows the campus, so this parameter is optional, whereas the job
    // parameters above are expected in each set. No campus is passed as -1.
    if (TParam* vp = ds->Params().FindParam(S("VP_ID")))
        vp->SetValue(FLEVestiging->GetLookupID() > 0 ? QVariant(int(FLEVestiging->GetLookupID())) : QVariant(-1));
    ds->Open();
}

void TDiscimusStudiebewijzenForm::Ophalen()
{
    // The id is requested once and then kept, also after LeegMaken, so later fetches use the same
    // one.
    if (FJobID <= 0)
        FJobID = GetJobID();
    // Locked before the job is prepared, so that the choices can't drift away from the rows they
    // produced.
    ZetKeuzeAan(false);
    try {
        PrepareJob(cJobStudiebewijzen, FJobID, CreateJobData(JobWaarden()));
        for (TTab tab : {tNu, tLater, tNiet, tZonder})
            OpenSet(tab);
        TQumoClientDataSet* communicatie = FSets.at(tCommunicatie);
        // The communication tab starts unfiltered after each fetch. Signals are blocked while the
        // box is cleared, because its handler would otherwise set the filter as well.
        communicatie->SetFilter(QString());
        communicatie->SetFiltered(false);
        FCBEnkelFouten->blockSignals(true);
        FCBEnkelFouten->setChecked(false);
        FCBEnkelFouten->blockSignals(false);
        OpenSet(tCommunicatie);
    } catch (...) {
        // After a failure part of the rows may exist and the choices are locked. Going to the
        // shown state anyway gives the user "Leeg maken", which cleans up and unlocks; the
        // exception then goes on to the caller.
        FBOphalen->setText(S("&Leeg maken"));
        FGetoond = true;
        UpdateKnoppen();
        throw;
    }
    FBOphalen->setText(S("&Leeg maken"));
    FGetoond = true;
    UpdateKnoppen();
}

void TDiscimusStudiebewijzenForm::Versturen()
{
    TQumoClientDataSet* nu = FSets.at(tNu);
    if (!nu->Active())
        return;
    // A tick still being edited is posted first and then all changes go to the server, because the
    // job runs there and can see only what has been stored.
    if (nu->State() == dsEdit || nu->State() == dsInsert)
        nu->Post();
    if (nu->ChangeCount() > 0)
        nu->ApplyUpdates(0);
    // Filters for a moment on ticked rows to learn whether there are any. The filter is removed
    // before the error is raised, so the user keeps the full list.
    nu->SetFilter(S("J_BOOLEAN1 = '+'"));
    nu->SetFiltered(true);
    const bool geen = nu->IsEmpty();
    nu->SetFiltered(false);
    nu->SetFilter(QString());
    if (geen)
        Qumoutils::RaiseClientError(S("Er zijn geen leerlingen geselecteerd"));
    ExecuteJob(cJobStudiebewijzen, FJobID, CreateJobData(JobWaarden()));
    OpenSet(tFouten);
    // Closing the first tab's set empties its grid and disables Versturen, so the same list can't
    // be sent twice. A new fetch goes through "Leeg maken".
    nu->Close();
    const int fouten = FSets.at(tFouten)->RecordCount();
    if (fouten > 0) {
        ToonFouten(true);
        FTabs->setCurrentWidget(FPaginas.at(tFouten));
        Qumodlg::MessageDlg(
            S("De studiebewijzen van de geselecteerde leerlingen werden in de wachtrij gezet om te versturen.\r\n"
              "Opgelet: van de geselecteerde leerlingen zijn zijn er %1 fouten.\r\nJe kan deze bekijken op het tabblad "
              "fouten")
                .arg(fouten),
            mtWarning, TMsgDlgButtons{mbOK});
    } else {
        // Moves to the first tab before the error page is taken out, so the user doesn't end up on
        // whichever tab Qt would select.
        FTabs->setCurrentWidget(FPaginas.at(tNu));
        ToonFouten(false);
        Qumodlg::ShowMessage(
            S("De studiebewijzen van de geselecteerde leerlingen werden in de wachtrij gezet om te versturen.\r\n"));
    }
    UpdateKnoppen();
}

void TDiscimusStudiebewijzenForm::LeegMaken()
{
    ToonFouten(false);
    FTabs->setCurrentWidget(FPaginas.at(tNu));
    // The rows on the server are cleaned up under the job id, after which the local sets are
    // closed, the error set included.
    if (FJobID > 0)
        CleanJob(cJobStudiebewijzen, FJobID, QVariant());
    for (TQumoClientDataSet* ds : std::as_const(FSets))
        if (ds->Active())
            ds->Close();
    FBOphalen->setText(S("&Ophalen"));
    FGetoond = false;
    // Unlocks the choices that Ophalen locked; this is the only place that does so.
    ZetKeuzeAan(true);
    UpdateKnoppen();
}

void TDiscimusStudiebewijzenForm::ZetKeuzeAan(bool aan)
{
    FLEInstelling->setEnabled(aan);
    FCBSchooljaar->setEnabled(aan);
    FRBNieuw->setEnabled(aan);
    FRBAlle->setEnabled(aan);
    FLEVestiging->setEnabled(aan);
}

bool TDiscimusStudiebewijzenForm::FoutenZichtbaar() const
{
    return FTabs->indexOf(FPaginas.at(tFouten)) >= 0;
}

void TDiscimusStudiebewijzenForm::ToonFouten(bool zichtbaar)
{
    // The position tells whether the page is in the tab widget now, so asking twice for the same
    // state changes nothing.
    const int index = FTabs->indexOf(FPaginas.at(tFouten));
    if (zichtbaar && index < 0)
        FTabs->addTab(FPaginas.at(tFouten), S(cTabs[tFouten].Caption));
    else if (!zichtbaar && index >= 0)
        FTabs->removeTab(index);
}

void TDiscimusStudiebewijzenForm::UpdateKnoppen()
{
    TQumoClientDataSet* nu = FSets.at(tNu);
    const bool keuze = FLEInstelling->GetLookupID() > 0 && FCBSchooljaar->currentIndex() >= 0 &&
                       (FRBNieuw->isChecked() || FRBAlle->isChecked());
    // While results are shown the button must stay usable as "Leeg maken", whatever the choices
    // say. Otherwise it needs an institution, a school year and a first tab that isn't open.
    FBOphalen->setEnabled(FGetoond || (keuze && !nu->Active()));
    FBAlles->setEnabled(nu->Active());
    FBNiets->setEnabled(nu->Active());
    // Counts rows, not ticks; whether something is ticked is tested in Versturen.
    FBVersturen->setEnabled(nu->Active() && !nu->IsEmpty());
}

bool TDiscimusStudiebewijzenForm::CanClose()
{
    // The base class decides first. If it refuses, the form stays open and still needs its rows,
    // so they are cleaned up only after it agrees.
    if (!TQumoDBForm::CanClose())
        return false;
    if (FJobID > 0)
        CleanJob(cJobStudiebewijzen, FJobID, QVariant());
    return true;
}

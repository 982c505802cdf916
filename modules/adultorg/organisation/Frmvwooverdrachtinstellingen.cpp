/*
 * Lets the user tick modules or attests of one institution and hands the ticked ids, with a source
 * and a target institution, to a job. Choosing the source reloads the lists, and the module the
 * cursor stands on decides which prerequisites are shown. Two radio buttons pick the page, and
 * with it the dataset, id field, tick list and grid that the shared methods work on. FBezig is the
 * common guard: while it is set, scroll events and institution choices are ignored. The
 * prerequisite texts come from copies in memory, so groups and modules must be loaded before the
 * prerequisites are opened.
 */
#include "Frmvwooverdrachtinstellingen.h"

#include "Schermdelen.h"
#include "Vwoinstellingkeuze.h"
#include "Vwoklasoverdracht.h"
#include "comn/Idlist.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cModulesProvider = "DSPVWOIngerichteModules";
constexpr auto cVoorvereistenProvider = "DSPVWOVoorvereistenModule";
constexpr auto cGroepenProvider = "DSPSelectVWOModuleGroep";
constexpr auto cAttestenProvider = "DSPVWOSelectAttest";
constexpr auto cInstellingenProvider = "DSPBrowseVWOInstellingen";

// A null id becomes -1, so it can't be mistaken for an id of 0.
int ID(const QVariant& v)
{
    return v.isNull() ? -1 : v.toInt();
}

// Goes over every row with the controls detached, back to the row it was on.
template <class F>
void OverAlle(TQumoClientDataSet* ds, bool& bezig, F&& actie)
{
    // The rollback puts back the earlier value instead of false, so a pass started while the form
    // was already busy leaves it busy.
    const QScopedValueRollback<bool> pas(bezig, true);
    const int rij = ds->RecNo();
    ds->DisableControls();
    try {
        for (ds->First(); !ds->Eof(); ds->Next())
            actie(*ds);
    } catch (...) {
        // The row is restored on failure too, and before the controls are attached again, so they
        // don't see the row where the pass stopped. With 0 or less there was no row to go back to.
        if (rij > 0)
            ds->SetRecNo(rij);
        ds->EnableControls();
        throw;
    }
    if (rij > 0)
        ds->SetRecNo(rij);
    ds->EnableControls();
}

} // namespace

TVWOOverdrachtInstellingenForm::TVWOOverdrachtInstellingenForm(QWidget* parent) : TQumoDBForm(parent)
{
    using Buddylabel::Label;
    SetCaption(S("Struc VWO: Hulpschermen - overdracht instellingen"));
    SetTabCaption(S("VWO Overdracht instellingen"));
    SetGroup(S("VWO Structuur"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingStructHulpschermenForm"));

    CDSModules = CreateClientDataSet(S(cModulesProvider), S("CDSModules"));
    CDSModules->SetReadOnly(true);
    CDSModules->AfterOpen = [this](TDataSet& ds) {
        ds.ShowOnlyFields({{"VOM_CODE", "Code"}, {"VOM_OMSCHRIJVING", "Omschrijving"}});
        // The copy of the modules the prerequisites take their texts from.
        FModuleTeksten.clear();
        OverAlle(CDSModules, FBezig, [this](TDataSet& d) {
            FModuleTeksten.insert(ID(d.FieldByName(S("VIM_VWOMODULE_FK"))->Value()),
                                  {d.FieldByName(S("VOM_CODE"))->AsString(), d.FieldByName(S("VOM_OMSCHRIJVING"))->AsString()});
        });
        UpdateKnoppen();
    };
    // Without the test on FBezig, a pass of OverAlle over 200 modules would reopen the
    // prerequisites at each step.
    CDSModules->AfterScroll = [this](TDataSet&) {
        if (!FBezig)
            OpenVoorvereisten();
    };
    CDSVoorvereisten = CreateClientDataSet(S(cVoorvereistenProvider), S("CDSVoorvereisten"));
    CDSVoorvereisten->SetReadOnly(true);
    // These three columns are calculated on the client: VoorvereisteTeksten looks them up in the
    // copies, without a query per row.
    CDSVoorvereisten->AddCalcField(S("VWV_CODE"), TFieldType::ftString, 20);
    CDSVoorvereisten->AddCalcField(S("VWV_OMSCHRIJVING"), TFieldType::ftString, 150);
    CDSVoorvereisten->AddCalcField(S("VWV_TYPE"), TFieldType::ftString, 20);
    CDSVoorvereisten->OnCalcFields = [this](TDataSet& ds) { VoorvereisteTeksten(ds); };
    CDSVoorvereisten->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"VWV_RECORDTYPE", "Type record"},
                           {"VWV_CODE", "Code"},
                           {"VWV_OMSCHRIJVING", "Omschrijving"},
                           {"VWV_TYPE", "Type"}});
    };
    CDSGroepen = CreateClientDataSet(S(cGroepenProvider), S("CDSGroepen"));
    CDSGroepen->AfterOpen = [this](TDataSet&) {
        FGroepTeksten.clear();
        OverAlle(CDSGroepen, FBezig, [this](TDataSet& d) {
            // The order type code, group code, description is fixed: VoorvereisteTeksten takes the
            // first as type and the other two as code and description.
            FGroepTeksten.insert(ID(d.FieldByName(S("VMG_ID"))->Value()),
                                 {d.FieldByName(S("P_CODE"))->AsString(), d.FieldByName(S("VMG_CODE"))->AsString(),
                                  d.FieldByName(S("VMG_OMSCHRIJVING"))->AsString()});
        });
    };
    CDSAttesten = CreateClientDataSet(S(cAttestenProvider), S("CDSAttesten"));
    CDSAttesten->SetReadOnly(true);
    CDSAttesten->AfterOpen = [this](TDataSet& ds) {
        ds.ShowOnlyFields({{"VAT_CODE", "Code"}, {"VAT_NAAMOFFICIEEL", "Officiele naam"}});
        UpdateKnoppen();
    };
    // The target selector has a dataset of its own, while the source selector is bound to the
    // master browser in DoSetMasterBrowser.
    CDSNaar = CreateClientDataSet(S(cInstellingenProvider), S("CDSNaar"));
    CDSNaar->SetReadOnly(true);
    TDataSource* dsModules = CreateDataSource(CDSModules);
    TDataSource* dsVoorvereisten = CreateDataSource(CDSVoorvereisten);
    TDataSource* dsAttesten = CreateDataSource(CDSAttesten);
    SetMainDataSource(dsModules);

    auto* layout = new QVBoxLayout(this);
    auto* selectie = new QGridLayout();
    FLEVan = Vwoinstellingkeuze::Maak(this, "LEVanInstelling", [this] { KiesVan(); });
    selectie->addWidget(Label(S("&Van instelling"), FLEVan), 0, 0);
    selectie->addWidget(FLEVan, 0, 1);
    FLENaar = Vwoinstellingkeuze::Maak(this, "LENaarInstelling", [this] { KiesNaar(); });
    FLENaar->SetLookupDataSet(CDSNaar, S("IS_ID"), S("IS_CODE"));
    selectie->addWidget(Label(S("&Naar instelling"), FLENaar), 1, 0);
    selectie->addWidget(FLENaar, 1, 1);
    FRBVoorvereisten = Named<QRadioButton>(S("RBVoorvereisten"), S("V&oorvereisten modules"), this);
    FRBVoorvereisten->setChecked(true);
    FRBStudiebewijzen = Named<QRadioButton>(S("RBStudiebewijzen"), S("&Studiebewijzen"), this);
    selectie->addWidget(FRBVoorvereisten, 0, 2);
    selectie->addWidget(FRBStudiebewijzen, 1, 2);
    FCBLeegmaken = Named<QCheckBox>(S("CBLeegmaken"), S("&Bestaande voorvereisten leegmaken"), this);
    selectie->addWidget(FCBLeegmaken, 2, 1);
    layout->addLayout(selectie);

    auto* knoppen = new QHBoxLayout();
    const auto knop = [&](const char* tekst, const char* naam, std::function<void()> actie) {
        return Vwoinstellingkeuze::Knop(this, knoppen, tekst, naam, std::move(actie));
    };
    FBUitvoeren = knop("&Uitvoeren", "BUitvoeren", [this] { Uitvoeren(); });
    FBAlles = knop("&Alles selecteren", "BAllesSelecteren", [this] { Selecteer(true); });
    FBNiets = knop("&Niets selecteren", "BNietsSelecteren", [this] { Selecteer(false); });
    knoppen->addStretch(1);
    layout->addLayout(knoppen);

    FPaginas = Named<QStackedWidget>(S("PCOverdracht"), this);
    auto* voorvereisten = Named<QWidget>(S("TSVoorvereisten"), FPaginas);
    auto* vv = new QHBoxLayout(voorvereisten);
    auto* grModules = Schermdelen::Grid(voorvereisten, "GRModules", dsModules);
    // The ticks are the screen's own: nothing of the lists goes to the server.
    grModules->SetCheckList(&FGekozenModules, S("VIM_VWOMODULE_FK"));
    FGRModules = grModules;
    auto* grVoorvereisten = Schermdelen::Grid(voorvereisten, "GRVoorvereisten", dsVoorvereisten);
    vv->addWidget(grModules);
    vv->addWidget(grVoorvereisten);
    auto* attesten = Named<QWidget>(S("TSStudiebewijzen"), FPaginas);
    auto* at = new QVBoxLayout(attesten);
    auto* grAttesten = Schermdelen::Grid(attesten, "GRStudiebewijzen", dsAttesten);
    grAttesten->SetCheckList(&FGekozenAttesten, S("VAT_ID"));
    FGRAttesten = grAttesten;
    // Ticking a row in either grid reaches the buttons through this signal, since "&Uitvoeren"
    // depends on the number of ticks.
    for (TQumoDBgrid* grid : {grModules, grAttesten})
        connect(&grid->Model(), &QAbstractItemModel::dataChanged, this, [this] { UpdateKnoppen(); });
    at->addWidget(grAttesten);
    // The order of adding sets the page numbers that KiesPagina uses: 0 for prerequisites, 1 for
    // attests.
    FPaginas->addWidget(voorvereisten);
    FPaginas->addWidget(attesten);
    layout->addWidget(FPaginas, 1);
    // One connection is enough: the two buttons exclude each other, so this one toggles on a
    // change in either direction.
    connect(FRBVoorvereisten, &QRadioButton::toggled, this, [this](bool) { RunUserAction([this] { KiesPagina(); }); });
    UpdateKnoppen();
}

// The target is reset under FBezig so its change handler does nothing halfway. KiesVan then runs
// once, outside the guard, and reads both selectors and loads the lists.
void TVWOOverdrachtInstellingenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Vwoinstellingkeuze::Bind(FLEVan, master, FBezig);
    {
        const QScopedValueRollback<bool> bezig(FBezig, true);
        CDSNaar->Close();
        CDSNaar->Open();
        FLENaar->SetLookupID(-1);
    }
    KiesVan();
}

void TVWOOverdrachtInstellingenForm::KiesVan()
{
    if (FBezig)
        return;
    FVanIS = Vwoinstellingkeuze::GekozenIS(FLEVan);
    FVanSC = Vwoinstellingkeuze::SchoolVan(FLEVan, FVanIS);
    // The target is read again here too, so both institutions are current before the buttons are
    // judged.
    KiesNaar();
    // The ticks are ids from the lists of the previous source, so they go before the new lists are
    // opened.
    FGekozenModules.Clear();
    FGekozenAttesten.Clear();
    // Groups come first and prerequisites last, because the calculated texts of a prerequisite are
    // read from the copies that the AfterOpen handlers of groups and modules fill.
    CDSGroepen->Close();
    CDSGroepen->ParamByName(S("SC_ID"))->SetValue(FVanSC);
    CDSGroepen->Open();
    CDSModules->Close();
    CDSModules->ParamByName(S("IS_ID"))->SetValue(FVanIS);
    CDSModules->Open();
    CDSAttesten->Close();
    CDSAttesten->ParamByName(S("IS_ID"))->SetValue(FVanIS);
    CDSAttesten->Open();
    // Called explicitly because this also closes the old prerequisites when the new source has no
    // modules and there is no row to scroll to.
    OpenVoorvereisten();
    UpdateKnoppen();
}

void TVWOOverdrachtInstellingenForm::KiesNaar()
{
    if (FBezig)
        return;
    FNaarIS = Vwoinstellingkeuze::GekozenIS(FLENaar);
    FNaarSC = Vwoinstellingkeuze::SchoolVan(FLENaar, FNaarIS);
    UpdateKnoppen();
}

void TVWOOverdrachtInstellingenForm::KiesPagina()
{
    FPaginas->setCurrentIndex(FRBVoorvereisten->isChecked() ? 0 : 1);
    UpdateKnoppen();
}

// Closing comes before the test, so an empty or closed module list leaves no prerequisites of an
// earlier module on screen.
void TVWOOverdrachtInstellingenForm::OpenVoorvereisten()
{
    CDSVoorvereisten->Close();
    if (!CDSModules->Active() || CDSModules->IsEmpty())
        return;
    CDSVoorvereisten->ParamByName(S("VOM_ID"))->SetValue(CDSModules->FieldByName(S("VIM_VWOMODULE_FK"))->Value());
    CDSVoorvereisten->ParamByName(S("SC_ID"))->SetValue(FVanSC);
    CDSVoorvereisten->Open();
}

void TVWOOverdrachtInstellingenForm::VoorvereisteTeksten(TDataSet& ds)
{
    const int vereist = ID(ds.FieldByName(S("VWV_VEREIST_FK"))->Value());
    const QString soort = ds.FieldByName(S("VWV_RECORDTYPE"))->AsString();
    QString type;
    QStringList teksten;
    // For record types 5 and 7 the required id is that of a module group, otherwise that of a
    // module. The same number can occur in both, so the type decides which copy is searched.
    if (soort == QLatin1String("5") || soort == QLatin1String("7")) {
        const QStringList groep = FGroepTeksten.value(vereist);
        // An unknown id yields an empty list, which fails this test. For a group stored as A, G1,
        // Basis the type becomes A and the texts G1 and Basis.
        if (groep.size() == 3) {
            type = groep.at(0);
            teksten = groep.mid(1);
        }
    } else {
        teksten = FModuleTeksten.value(vereist);
    }
    // Asking for a position that isn't there gives an empty string, so a module missing from the
    // source's list shows blank texts instead of failing.
    ds.FieldByName(S("VWV_CODE"))->SetValue(teksten.value(0));
    ds.FieldByName(S("VWV_OMSCHRIJVING"))->SetValue(teksten.value(1));
    ds.FieldByName(S("VWV_TYPE"))->SetValue(type);
}

// Lijst, IDVeld, Gekozen and Grid must all follow the same radio button; otherwise ids of one list
// would be looked up in the other.
TQumoClientDataSet* TVWOOverdrachtInstellingenForm::Lijst() const
{
    return FRBVoorvereisten->isChecked() ? CDSModules : CDSAttesten;
}

const char* TVWOOverdrachtInstellingenForm::IDVeld() const
{
    return FRBVoorvereisten->isChecked() ? "VIM_VWOMODULE_FK" : "VAT_ID";
}

// Returns a reference to the list the grid itself uses, so a change made through it changes the
// ticks on screen.
TIDList& TVWOOverdrachtInstellingenForm::Gekozen()
{
    return FRBVoorvereisten->isChecked() ? FGekozenModules : FGekozenAttesten;
}

TQumoDBgrid* TVWOOverdrachtInstellingenForm::Grid() const
{
    return FRBVoorvereisten->isChecked() ? FGRModules : FGRAttesten;
}

void TVWOOverdrachtInstellingenForm::Selecteer(bool aan)
{
    TQumoClientDataSet* lijst = Lijst();
    if (!lijst->Active() || lijst->IsEmpty())
        return;
    TIDList& gekozen = Gekozen();
    // Clearing first serves both cases: "none" is then done, and "all" starts without old ticks.
    // The other page keeps its ticks.
    gekozen.Clear();
    if (aan)
        OverAlle(lijst, FBezig, [&](TDataSet& d) { gekozen.Add(ID(d.FieldByName(S(IDVeld()))->Value())); });
    // The tick list was changed behind the grid's back, so the grid is told to show it anew.
    Grid()->Model().Invalidate();
    UpdateKnoppen();
}

void TVWOOverdrachtInstellingenForm::Uitvoeren()
{
    // The button's state holds the conditions worked out in UpdateKnoppen, so they aren't tested
    // again here.
    if (!FBUitvoeren->isEnabled())
        return;
    TQumoClientDataSet* lijst = Lijst();
    const bool modules = FRBVoorvereisten->isChecked();
    const TIDList& gekozen = Gekozen();
    TIDList ids;
    // The form takes no input while the rows are walked, and is enabled again on both the normal
    // and the failing path.
    setEnabled(false);
    try {
        OverAlle(lijst, FBezig, [&](TDataSet& d) {
            const int id = ID(d.FieldByName(S(IDVeld()))->Value());
            // Only ticked ids that are still in the list are sent, in list order: with 5 and 9
            // ticked and rows 9, 7, 5, it adds 9 and then 5.
            if (gekozen.Contains(id))
                ids.Add(id);
        });
    } catch (...) {
        setEnabled(true);
        throw;
    }
    setEnabled(true);
    TCursorGuard wacht;
    // The 0 or 1 tells which list the ids come from, since the ids alone don't show whether they
    // are modules or attests.
    ExecuteJob(Vwoklasoverdracht::JobOverdrachtInstellingen, -1,
               CreateJobData(Vwoklasoverdracht::OverdrachtInstellingenData(FVanSC, FVanIS, FNaarSC, FNaarIS, modules ? 0 : 1,
                                                                           ids.GetAsString(), FCBLeegmaken->isChecked())));
}

void TVWOOverdrachtInstellingenForm::UpdateKnoppen()
{
    // Dataset and selector events can call this while the constructor is still building the
    // screen; the attest grid is the last of these three to be set.
    if (!FBUitvoeren || !FRBVoorvereisten || !FGRAttesten)
        return;
    TQumoClientDataSet* lijst = Lijst();
    const bool gevuld = lijst->Active() && !lijst->IsEmpty();
    const bool aangevinkt = gevuld && Gekozen().Count() > 0;
    // Needs a tick and two different, valid institutions: from 12 to 15 with one tick is allowed,
    // from 12 to 12 or without a target is not.
    FBUitvoeren->setEnabled(aangevinkt && FVanIS > 0 && FNaarIS > 0 && FVanIS != FNaarIS);
    FBAlles->setEnabled(gevuld);
    FBNiets->setEnabled(gevuld);
}

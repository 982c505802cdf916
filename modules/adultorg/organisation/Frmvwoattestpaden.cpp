/*
 * Builds two detail forms of a certificate: one edits its alternative paths, the other links
 * modules to a chosen path. Both take VAT_ID from their master and copy a path through the same
 * job. In the second form the work turns on FGekozenPad: opening FPaden leads through PadenGeopend
 * and VulPadKeuze to KiesPad, which filters FVereist to that path. Adding, removing and copying
 * then start from the chosen path. FVullen keeps the combo box from calling KiesPad while code is
 * changing it.
 */
#include "Frmvwoattestpaden.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cPadenProvider = "DSPVWOAttestPaden";
constexpr auto cPadenRights = "TVWOAttestPadForm";
constexpr auto cVereistProvider = "DSPVWOAttestPadDetails";
constexpr auto cModulesRights = "TVWOAttestModulesForm";
constexpr auto cSelectPadenProvider = "DSPSelectVWOPaden";
constexpr auto cModulesProvider = "DSPSelectVWOModule";
constexpr auto cGroepenProvider = "DSPSelectVWOModuleGroep";
constexpr auto cInGroepProvider = "DSPSelectVWOModulesInGroep";
constexpr int cJobKopieerAttestPad = 326;

// The highest VAP_ID of the rows of `paden`; -1 when none.
int HoogstePad(TDataSet& paden)
{
    int hoogste = -1;
    // The walk leaves the dataset at its end, so a caller has to make a row current again. With
    // ids 12, 40 and 31 the maximum goes 12, 40, 40.
    for (paden.First(); !paden.Eof(); paden.Next())
        hoogste = std::max(hoogste, paden.FieldByName(S("VAP_ID"))->AsInteger());
    return hoogste;
}

bool GeenModifiers(const QKeyEvent* key)
{
    // Qt reports Enter on the numeric keypad with KeypadModifier, so a test for no modifiers at
    // all would refuse that key. Only Shift, Ctrl and Alt are looked at.
    return (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
}

} // namespace

// --- the paths

TVWOAttestPadForm::TVWOAttestPadForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc VWO: Studiebewijzen Alternatieve paden"));
    SetTabCaption(S("Mogelijke paden"));
    SetGroup(S("VWO Structuur"));
    SetRightsKey(S(cPadenRights));
    SetDefaultBrowserForm(S("TVWOAttestenForm"));

    FPaden = CreateClientDataSet(S(cPadenProvider), S("CDSPaden"));
    FPaden->SetIDField(S("VAP_ID"));
    FPaden->SetChangedByField(S("VAP_VERANDERDDOOR"));
    FPaden->SetChangedOnField(S("VAP_VERANDERDOP"));
    FPaden->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"VAP_PAD", "Nummer"}, {"VAP_VAN", "Van"}, {"VAP_TOT", "Tot"}});
        dataSet.ShowOnlyFields({{"VAP_PAD", "Nummer"}, {"VAP_VAN", "Van"}, {"VAP_TOT", "Tot"}});
        for (const char* veld : {"VAP_VAN", "VAP_TOT"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
        BijwerkenKopieren();
    };
    // The count is taken before the new record exists, so the record cannot count itself. With two
    // paths it is 2, and OnNewRecord numbers the new path 3.
    FPaden->BeforeInsert = [this](TDataSet& dataSet) { FAantalVoorNieuw = dataSet.RecordCount(); };
    FPaden->OnNewRecord = [this](TDataSet& dataSet) {
        // The certificate comes from the query parameter and not from a neighbouring row, so the
        // first path of a certificate gets its key as well.
        dataSet.FieldByName(S("VAP_VWOATTEST_FK"))->SetValue(FPaden->ParamByName(S("VAT_ID"))->Value());
        dataSet.FieldByName(S("VAP_PAD"))->SetAsInteger(FAantalVoorNieuw + 1);
    };
    FDSPaden = CreateDataSource(FPaden);
    FDSPaden->OnStateChange = [this](TDataSource&) { BijwerkenKopieren(); };
    FPaden->AfterScroll = [this](TDataSet&) { BijwerkenKopieren(); };
    SetMainDataSource(FDSPaden);
    SetMasterKey(FPaden, S("VAT_ID"));

    auto* bar = CreateRecordToolBar(QString());
    bar->addSeparator();
    FKopieren = Schermdelen::Actie(this, S("Kopiëren"), "ActKopieren", [this] { Kopieren(); });
    bar->addAction(FKopieren);

    auto* grid = Schermdelen::Grid(this, "GRPaden", FDSPaden);
    grid->SetReadOnly(true);
    auto* panel = new QWidget(this);
    auto* form = new QFormLayout(panel);
    // Captures locals by reference, so it must not be kept or connected to a signal that outlives
    // the constructor.
    const auto rij = [&](const char* veld, QWidget* editor) {
        auto* label = new TQumoFieldLabel(panel);
        label->Bind(FDSPaden, S(veld));
        label->setBuddy(editor);
        form->addRow(label, editor);
    };
    auto* nummer = Schermdelen::Veld<TQumoDBEdit>(panel, "EDNummer", FDSPaden, "VAP_PAD");
    rij("VAP_PAD", nummer);
    for (const auto& [veld, naam] : {std::pair{"VAP_VAN", "DEVan"}, std::pair{"VAP_TOT", "DETot"}}) {
        auto* datum = Named<TQumoDBDateEdit>(S(naam), panel);
        datum->Bind(FDSPaden, S(veld));
        rij(veld, datum);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(grid, 1);
    layout->addWidget(panel);
}

void TVWOAttestPadForm::BijwerkenKopieren()
{
    // The dataset handlers that call this are set before the action is made, so it can still be
    // null here.
    if (FKopieren)
        FKopieren->setEnabled(FPaden->Active() && FPaden->State() == dsBrowse && !FPaden->IsEmpty());
}

void TVWOAttestPadForm::Kopieren()
{
    // The same conditions as for the action, tested again because the method is public and can be
    // called without it. The job is given only an id, so values still being edited would not be
    // passed to it.
    if (!FPaden->Active() || FPaden->State() != dsBrowse || FPaden->IsEmpty())
        return;
    ExecuteJob(cJobKopieerAttestPad, -1, CreateJobData({FPaden->FieldByName(S("VAP_ID"))->AsInteger()}));
    // Without this the grid and the fields would follow the reopen and the walk in HoogstePad.
    // Both ways out must enable them again, hence the catch that rethrows.
    FPaden->DisableControls();
    try {
        FPaden->Reopen();
        // The copy is taken to be the row with the highest id, which holds as long as new rows get
        // rising ids.
        const int kopie = HoogstePad(*FPaden);
        if (kopie > 0)
            FPaden->Locate(S("VAP_ID"), kopie);
    } catch (...) {
        FPaden->EnableControls();
        throw;
    }
    FPaden->EnableControls();
}

// --- the required modules

TVWOAttestModulesForm::TVWOAttestModulesForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc VWO: Studiebewijs vereiste modules"));
    SetTabCaption(S("Vereist behaalde modules"));
    SetGroup(S("VWO Structuur"));
    SetRightsKey(S(cModulesRights));
    SetDefaultBrowserForm(S("TVWOAttestenForm"));

    FVereist = CreateClientDataSet(S(cVereistProvider), S("CDSVereist"));
    FVereist->SetIDField(S("VPD_ID"));
    FVereist->SetChangedByField(S("VPD_VERANDERDDOOR"));
    FVereist->SetChangedOnField(S("VPD_VERANDERDOP"));
    FVereist->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VOM_CODE", "Code"}, {"VOM_OMSCHRIJVING", "Omschrijving"}});
        // The filter is set on every open because a path may have been chosen while this dataset
        // was closed, and FilterVereist does nothing then.
        FilterVereist();
        BijwerkenKnoppen();
        // The certificate's official name above the list.
        TDataSet* attest = FMaster ? FMaster->DataSet() : nullptr;
        TField* naam = attest && attest->Active() ? attest->FindField(S("VAT_NAAMOFFICIEEL")) : nullptr;
        FTitel->setText(naam ? naam->AsString() : QString());
    };
    FVereist->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("VPD_VWOATTESTPAD_FK"))->SetAsInteger(FGekozenPad);
    };
    FDSVereist = CreateDataSource(FVereist);
    FDSVereist->OnStateChange = [this](TDataSource&) { BijwerkenKnoppen(); };
    SetMainDataSource(FDSVereist);
    SetMasterKey(FVereist, S("VAT_ID"));

    FModules = CreateClientDataSet(S(cModulesProvider), S("CDSModules"));
    FModules->SetReadOnly(true);
    FModules->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VOM_CODE", "Code"}, {"VOM_OMSCHRIJVING", "Omschrijving"}});
    };
    FGroepen = CreateClientDataSet(S(cGroepenProvider), S("CDSGroepen"));
    FGroepen->SetReadOnly(true);
    FGroepen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"P_CODE", "Type"}, {"VMG_CODE", "Code"}, {"VMG_OMSCHRIJVING", "Omschrijving"}});
    };
    FInGroep = CreateClientDataSet(S(cInGroepProvider), S("CDSInGroep"));
    FInGroep->SetReadOnly(true);
    FPaden = CreateClientDataSet(S(cSelectPadenProvider), S("CDSSelectPaden"));
    FPaden->SetReadOnly(true);
    // Opening the paths is what picks the path to show. PadKopieren takes this handler away for
    // one reopen and puts it back, so a change here must be made there too.
    FPaden->AfterOpen = [this](TDataSet&) { PadenGeopend(); };

    AddReportDef(S("Overzicht vereiste modules"), S("VWOAttestModules.arf"), true);

    // --- controls: the lists to choose from on the left
    FPagina = Named<QTabWidget>(S("PCBeschikbaar"), this);
    // Makes one page with a filter row and a grid. The text field and the button come back through
    // the reference parameters, the grid as the result. The suffix in naam keeps the object names
    // of the pages apart, as in GRModules and GRGroepen.
    const auto pagina = [&](const QString& titel, TQumoClientDataSet* lijst, const QString& filterTitel,
                            const char* naam, QLineEdit*& tekst, QToolButton*& knop) {
        auto* page = new QWidget(FPagina);
        auto* v = new QVBoxLayout(page);
        auto* filter = new QHBoxLayout;
        knop = Named<QToolButton>(S("BFilter") + S(naam), page);
        knop->setText(S("Filter"));
        knop->setCheckable(true);
        auto* label = new QLabel(filterTitel, page);
        tekst = Named<QLineEdit>(S("ED") + S(naam), page);
        label->setBuddy(tekst);
        filter->addWidget(knop);
        filter->addWidget(label);
        filter->addWidget(tekst, 1);
        v->addLayout(filter);
        auto* grid = Named<TQumoDBgrid>(S("GR") + S(naam), page);
        grid->SetDataSource(CreateDataSource(lijst));
        grid->SetReadOnly(true);
        grid->OnDblClick = Guarded([this] { Toevoegen(); });
        // Lets eventFilter see the keys of this grid, so that Enter does the same as a double
        // click.
        grid->installEventFilter(this);
        v->addWidget(grid, 1);
        FPagina->addTab(page, titel);
        return grid;
    };
    // The modules page must be added first: Toevoegen takes index 0 for modules and treats any
    // other page as groups.
    FModuleGrid = pagina(S("Beschikbare &modules"), FModules, S("O&mschrijving"), "Modules", FModuleTekst, FModuleFilter);
    FGroepGrid = pagina(S("Beschikbare &groepen"), FGroepen, S("&Type"), "Groepen", FGroepTekst, FGroepFilter);
    connect(FModuleFilter, &QToolButton::clicked, this, Guarded([this] { PasModuleFilterToe(); }));
    connect(FGroepFilter, &QToolButton::clicked, this, Guarded([this] { PasGroepFilterToe(); }));
    FPagina->setCurrentIndex(0);

    // --- between: add and remove
    auto* knoppen = new QVBoxLayout;
    auto* toevoegen = Named<QPushButton>(S("BToevoegen"), S(">"), this);
    toevoegen->setToolTip(S("Toevoegen"));
    connect(toevoegen, &QPushButton::clicked, this, Guarded([this] { Toevoegen(); }));
    auto* verwijderen = Named<QPushButton>(S("BVerwijderen"), S("<"), this);
    verwijderen->setToolTip(S("Verwijderen"));
    connect(verwijderen, &QPushButton::clicked, this, Guarded([this] { Verwijderen(); }));
    knoppen->addStretch();
    knoppen->addWidget(toevoegen);
    knoppen->addWidget(verwijderen);
    knoppen->addStretch();

    // --- right: the path and its modules
    auto* rechts = new QVBoxLayout;
    auto* titelRij = new QHBoxLayout;
    titelRij->addWidget(new QLabel(S("Vereiste modules voor"), this));
    FTitel = Named<QLabel>(S("LTitel"), this);
    titelRij->addWidget(FTitel, 1);
    rechts->addLayout(titelRij);
    auto* padRij = new QHBoxLayout;
    auto* padLabel = new QLabel(S("Pad"), this);
    FPad = Named<QComboBox>(S("CBPad"), this);
    padLabel->setBuddy(FPad);
    // FVullen is true while code fills or sets the box, and then KiesPad must not run. Index -1
    // means no choice and has no id to pass on.
    connect(FPad, &QComboBox::currentIndexChanged, this, Guarded([this] {
        if (!FVullen && FPad->currentIndex() >= 0)
            KiesPad(FPad->currentData().toInt());
    }));
    FKopieerKnop = Named<QPushButton>(S("BKopieren"), S("Kopiëren"), this);
    FKopieerKnop->setToolTip(S("Pad copieren naar nieuw pad"));
    connect(FKopieerKnop, &QPushButton::clicked, this, Guarded([this] { PadKopieren(); }));
    padRij->addWidget(padLabel);
    padRij->addWidget(FPad, 1);
    padRij->addWidget(FKopieerKnop);
    rechts->addLayout(padRij);
    FVereistGrid = Schermdelen::Grid(this, "GRVereist", FDSVereist);
    FVereistGrid->SetReadOnly(true);
    FVereistGrid->OnDblClick = Guarded([this] { Verwijderen(); });
    FVereistGrid->installEventFilter(this);
    rechts->addWidget(FVereistGrid, 1);

    auto* midden = new QHBoxLayout;
    midden->addWidget(FPagina, 1);
    midden->addLayout(knoppen);
    midden->addLayout(rechts, 1);
    auto* bar = CreateRecordToolBar(QString());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addLayout(midden, 1);
}

void TVWOAttestModulesForm::DoSetMasterBrowser(TDataSource* master)
{
    if (master) {
        FSchool = FindDataSourceWithField(master, S("SC_ID"));
        if (!FSchool)
            Qumoutils::RaiseClientError(S("Kon de huidige school niet bepalen !"));
        // Set before the base call and the opens below, since the AfterOpen of FVereist reads the
        // title from it.
        FMaster = master;
        FGroepen->SetMasterdataSource(FSchool, S("SC_ID"));
        FPaden->SetMasterdataSource(master, S("VAT_ID"));
        // Must be known before FPaden opens: that open runs PadenGeopend and KiesPad, and KiesPad
        // reads this flag.
        FHeeftOpleiding = master->DataSet() && master->DataSet()->FindField(S("VAT_VWOOpleiding_FK")) != nullptr;
        if (FSchool->DataSet()->Active() && !FGroepen->Active())
            FGroepen->Open();
        if (master->DataSet() && master->DataSet()->Active() && !FPaden->Active())
            FPaden->Open();
    }
    TQumoDBForm::DoSetMasterBrowser(master);
}

void TVWOAttestModulesForm::InitDataModule()
{
    FPaden->ParamByName(S("werkdatum"))->SetAsDate(Adminprefs::WerkDatum().date());
    FModules->Open();
}

void TVWOAttestModulesForm::PadenGeopend()
{
    // Path 1 when there is one, else the first.
    int kies = -1;
    // The first row is taken as a fallback and replaced when a row numbered 1 turns up. With
    // numbers 2, 1, 3 and ids 7, 9, 11, kies goes from 7 to 9 and the loop stops. With only 2 and
    // 3 it stays 7, and an empty list leaves -1.
    for (FPaden->First(); !FPaden->Eof(); FPaden->Next()) {
        if (kies < 0 || FPaden->FieldByName(S("VAP_PAD"))->AsInteger() == 1) {
            kies = FPaden->FieldByName(S("VAP_ID"))->AsInteger();
            if (FPaden->FieldByName(S("VAP_PAD"))->AsInteger() == 1)
                break;
        }
    }
    // KiesPad looks the path up in the combo box, so the box must be filled first.
    VulPadKeuze();
    KiesPad(kies);
}

void TVWOAttestModulesForm::VulPadKeuze()
{
    // Both clear and the first addItem can change the current index and so emit
    // currentIndexChanged. Without the flag that signal would choose a path halfway through the
    // filling. The rollback restores the earlier value, on the early return too.
    const QScopedValueRollback<bool> bezig(FVullen, true);
    FPad->clear();
    if (!FPaden->Active())
        return;
    for (FPaden->First(); !FPaden->Eof(); FPaden->Next())
        FPad->addItem(FPaden->FieldByName(S("VAP_PAD"))->AsString(), FPaden->FieldByName(S("VAP_ID"))->AsInteger());
}

// The combo box, an open of the paths and a copy all choose their path through here. The id is
// stored first, because the filter and the buttons read it. A vapID of -1 means no path.
void TVWOAttestModulesForm::KiesPad(int vapID)
{
    FGekozenPad = vapID;
    {
        const QScopedValueRollback<bool> bezig(FVullen, true);
        // findData gives -1 for an id that is not in the box, which then shows no selection.
        FPad->setCurrentIndex(FPad->findData(vapID));
    }
    FilterVereist();
    if (FHeeftOpleiding)
        PasModuleFilterToe();
    BijwerkenKnoppen();
}

void TVWOAttestModulesForm::FilterVereist()
{
    if (!FVereist->Active())
        return;
    // The filter is off while its text changes. For path 12 the text becomes VPD_VWOATTESTPAD_FK =
    // 12; with no path chosen it compares with -1.
    FVereist->SetFiltered(false);
    FVereist->SetFilter(S("VPD_VWOATTESTPAD_FK = ") + QString::number(FGekozenPad));
    FVereist->SetFiltered(true);
}

// Searches the rows left by the path filter, so a module required by another path does not count.
// Locate also moves the current row: on a hit the module found becomes the current one.
bool TVWOAttestModulesForm::ModuleVereist(int vomID)
{
    return FVereist->Active() && FVereist->Locate(S("VPD_VWOMODULE_FK"), vomID);
}

void TVWOAttestModulesForm::VoegModuleToe(int vomID, const QString& code, const QString& omschrijving)
{
    FVereist->Append();
    try {
        FVereist->FieldByName(S("VPD_VWOATTESTPAD_FK"))->SetAsInteger(FGekozenPad);
        FVereist->FieldByName(S("VPD_VWOMODULE_FK"))->SetAsInteger(vomID);
        // Shown at once; the server keeps only the module.
        for (const auto& [veld, waarde] : {std::pair{"VOM_CODE", code}, std::pair{"VOM_OMSCHRIJVING", omschrijving}}) {
            // These texts only describe the module and their fields can be read-only, so each is
            // opened for this one assignment and then gets its old setting back.
            TField* f = FVereist->FieldByName(S(veld));
            const bool alleenLezen = f->ReadOnly();
            f->SetReadOnly(false);
            f->SetAsString(waarde);
            f->SetReadOnly(alleenLezen);
        }
        FVereist->Post();
    } catch (...) {
        // A failed Post can leave the new record open. It is dropped, and the exception goes on,
        // which also ends the group loop in Toevoegen.
        if (FVereist->State() == dsInsert)
            FVereist->Cancel();
        throw;
    }
}

void TVWOAttestModulesForm::Toevoegen()
{
    if (!FVereist->Active() || FGekozenPad <= 0 || !CanInsert())
        return;
    if (FPagina->currentIndex() == 0) {
        if (!FModules->Active() || FModules->IsEmpty())
            return;
        const int vom = FModules->FieldByName(S("VOM_ID"))->AsInteger();
        // A module is required once per path; adding it again only makes its existing row current.
        if (ModuleVereist(vom))
            return;
        VoegModuleToe(vom, FModules->FieldByName(S("VOM_CODE"))->AsString(),
                      FModules->FieldByName(S("VOM_OMSCHRIJVING"))->AsString());
        return;
    }
    if (!FGroepen->Active() || FGroepen->IsEmpty())
        return;
    FInGroep->Close();
    FInGroep->ParamByName(S("VMG_ID"))->SetValue(FGroepen->FieldByName(S("VMG_ID"))->Value());
    FInGroep->Open();
    for (FInGroep->First(); !FInGroep->Eof(); FInGroep->Next()) {
        const int vom = FInGroep->FieldByName(S("VOM_ID"))->AsInteger();
        // Asked again for each module, so rows added earlier in this loop count too. If a group
        // holds modules 5, 8 and 9 and the path requires 8, then 5 and 9 are added.
        if (!ModuleVereist(vom))
            VoegModuleToe(vom, FInGroep->FieldByName(S("VOM_CODE"))->AsString(),
                          FInGroep->FieldByName(S("VOM_OMSCHRIJVING"))->AsString());
    }
    FInGroep->Close();
    // The reopen runs AfterOpen, which sets the path filter again and updates the buttons.
    FVereist->Reopen();
}

void TVWOAttestModulesForm::Verwijderen()
{
    if (!FVereist->Active() || FVereist->IsEmpty() || FVereist->State() != dsBrowse || !CanDelete())
        return;
    FVereist->Delete();
}

void TVWOAttestModulesForm::PasModuleFilterToe()
{
    if (!FModules->Active())
        return;
    const QString tekst = FModuleTekst->text();
    if (!FModuleFilter->isChecked() || tekst.isEmpty()) {
        FModules->OnFilterRecord = nullptr;
        FModules->SetFiltered(false);
        return;
    }
    FModules->SetFiltered(false);
    // The text is captured by value, so typing on in the field does not change a filter that is
    // already active.
    FModules->OnFilterRecord = [tekst](TDataSet& ds, bool& accept) {
        // The code is compared with its case, the description without. The text wis finds Wiskunde
        // by its description but does not match the code WIS1.
        accept = ds.FieldByName(S("VOM_CODE"))->AsString().contains(tekst) ||
                 ds.FieldByName(S("VOM_OMSCHRIJVING"))->AsString().contains(tekst, Qt::CaseInsensitive);
    };
    FModules->SetFiltered(true);
}

void TVWOAttestModulesForm::PasGroepFilterToe()
{
    if (!FGroepen->Active())
        return;
    const QString tekst = FGroepTekst->text();
    FGroepen->SetFiltered(false);
    if (!FGroepFilter->isChecked() || tekst.isEmpty())
        return;
    FGroepen->OnFilterRecord = [tekst](TDataSet& ds, bool& accept) {
        // The type must match in full and in case, unlike the module filter, which accepts a part
        // of the text.
        accept = ds.FieldByName(S("P_CODE"))->AsString() == tekst;
    };
    FGroepen->SetFiltered(true);
}

void TVWOAttestModulesForm::PadKopieren()
{
    if (!FPaden->Active() || FPaden->IsEmpty() || !FVereist->Active() || FVereist->State() != dsBrowse ||
        FGekozenPad <= 0)
        return;
    ExecuteJob(cJobKopieerAttestPad, -1, CreateJobData({FGekozenPad}));
    // With the handler in place the reopen would run PadenGeopend and jump to path 1 instead of to
    // the copy. The filling and choosing are therefore done by hand below, and the handler is set
    // again on success and on failure.
    FPaden->AfterOpen = nullptr;
    try {
        FPaden->Reopen();
    } catch (...) {
        FPaden->AfterOpen = [this](TDataSet&) { PadenGeopend(); };
        throw;
    }
    FPaden->AfterOpen = [this](TDataSet&) { PadenGeopend(); };
    const int kopie = HoogstePad(*FPaden);
    VulPadKeuze();
    if (kopie > 0) {
        // The rows of the copy were made by the job, so they have to be fetched before KiesPad can
        // filter on them.
        FVereist->Reopen();
        KiesPad(kopie);
    }
}

void TVWOAttestModulesForm::BijwerkenKnoppen()
{
    if (FKopieerKnop)
        FKopieerKnop->setEnabled(FPaden->Active() && !FPaden->IsEmpty() && FVereist->Active() &&
                                 FVereist->State() == dsBrowse && FGekozenPad > 0);
}

bool TVWOAttestModulesForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && GeenModifiers(key)) {
            // Returning true stops the key here, so the grid does not handle Enter as well. Enter
            // adds from either left grid and removes from the right one.
            if (watched == FModuleGrid || watched == FGroepGrid) {
                RunUserAction([this] { Toevoegen(); });
                return true;
            }
            if (watched == FVereistGrid) {
                RunUserAction([this] { Verwijderen(); });
                return true;
            }
        }
    }
    return TQumoDBForm::eventFilter(watched, event);
}

void TVWOAttestModulesForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("VAT_ID=%1").arg(FVereist->ParamByName(S("VAT_ID"))->Value().toString());
    if (FSchool && FSchool->DataSet())
        params << S("SC_ID=%1").arg(FSchool->DataSet()->FieldByName(S("SC_ID"))->AsString());
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TVWOAttestModulesForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    // Without a print manager the name from the base class is used as it is.
    return manager ? manager->ReportFileOrShipped(fileName, S(":/adultorg/organisation/reports")) : fileName;
}

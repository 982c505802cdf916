/*
 * Shows the HBO5 enrolments of one enrolment in an institution, with the exemptions and
 * course-unit lines that go with them. The constructor creates the datasets first and the controls
 * after them, because the controls bind to the data sources. Opening FInschrijvingen or moving to
 * another row runs VernieuwLoopbanen, which reloads the lines of the current enrolment, while the
 * exemptions wait until their tab is shown. DoSetMasterBrowser finds the pupil and institution
 * sources that MasterWaarde reads from. The flags are the one thing edited here, and
 * FlagsGewijzigd compares each change with the value kept in FVorigeFlags.
 */
#include "Frmhboinschrijving.h"

#include "Screenrights.h"
#include "Veldrijen.h"
#include "Frahbovrijstellingen.h"
#include "Hbotraject.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QFormLayout>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr auto cInschrijvingenProvider = "DSPHBOINSCHRIJVING";
constexpr auto cVrijstellingenProvider = "DSPHBOVRIJSTELLING";
constexpr auto cLoopbanenProvider = "DSPHBOLOOPBAAN";
constexpr auto cAlleIngerichtProvider = "DSPSelectHBOAllIngOpleidingsOnderdeel";
constexpr auto cDatumFormaat = "dd/mm/yyyy";
// Bit numbers within HBI_FLAGS for the check boxes, not masks. FlagsGewijzigd tests the same field
// with the masks of Hbotraject, so the two must keep meaning the same bits.
constexpr int cBitStandaard = 0;
constexpr int cBitDiploma = 1;
constexpr int cBitIsp = 2;

} // namespace

THBOInschrijvingForm::THBOInschrijvingForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("BVPK Inschrijvingen"));
    SetTabCaption(S("BVPK Inschrijvingen"));
    Screenrights::NoInsertOrDelete(*this);

    FInschrijvingen = CreateClientDataSet(S(cInschrijvingenProvider), S("CDSInschrijvingen"));
    FInschrijvingen->SetIDField(S("HBI_ID"));
    FInschrijvingen->SetChangedByField(S("HBI_VERANDERDDOOR"));
    FInschrijvingen->SetChangedOnField(S("HBI_VERANDERDOP"));
    // Runs after each open, so labels, formats and the change handler are put on the fields again
    // whenever the dataset is reopened.
    FInschrijvingen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"HBI_DATUMINSCHRIJVING", "Datum inschrijving"},
                                {"HBI_DATUMUITSCHRIJVING", "Datum uitschrijving"},
                                {"HBI_KLASCOHESIECODE", "Klas Cohesiecode"}});
        dataSet.SetDisplayLabels({{"HBI_OPGENOMENSTUDIEPUNTEN", "Opgenomen studiepunten"},
                                  {"HBI_REEDSVERWORVENSTUDIEPUNTEN", "Reeds verworven studiepunten"},
                                  {"HBI_BEHAALDESTUDIEPUNTEN", "Behaalde studiepunten"}});
        for (const char* veld : {"HBI_DATUMINSCHRIJVING", "HBI_DATUMUITSCHRIJVING"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S(cDatumFormaat));
        // With these six read only, HBI_FLAGS is the one field on the fiche that can still be
        // changed.
        for (const char* veld : {"HBI_DATUMINSCHRIJVING", "HBI_DATUMUITSCHRIJVING", "HBI_KLASCOHESIECODE",
                                 "HBI_OPGENOMENSTUDIEPUNTEN", "HBI_REEDSVERWORVENSTUDIEPUNTEN",
                                 "HBI_BEHAALDESTUDIEPUNTEN"})
            dataSet.FieldByName(S(veld))->SetReadOnly(true);
        dataSet.FieldByName(S("HBI_FLAGS"))->OnChange = [this](TField& field) { FlagsGewijzigd(field); };
        // The flags as they stand before any edit. An empty list counts as 0, so no bit can later
        // seem to have been cleared.
        FVorigeFlags = dataSet.IsEmpty() ? 0 : dataSet.FieldByName(S("HBI_FLAGS"))->AsInteger();
        VernieuwLoopbanen();
    };
    // The remembered flags must belong to the row just reached. If the previous row had the
    // standard trajectory and this one does not, a stale value would make ticking the ISP here
    // look like clearing the trajectory, and the tick would be lost.
    FInschrijvingen->AfterScroll = [this](TDataSet& dataSet) {
        FVorigeFlags = dataSet.IsEmpty() ? 0 : dataSet.FieldByName(S("HBI_FLAGS"))->AsInteger();
        VernieuwLoopbanen();
    };
    // Cancelling gives the row its old flags back, so the remembered value has to go back with it.
    FInschrijvingen->AfterCancel = [this](TDataSet& dataSet) {
        FVorigeFlags = dataSet.IsEmpty() ? 0 : dataSet.FieldByName(S("HBI_FLAGS"))->AsInteger();
    };
    FDSInschrijvingen = CreateDataSource(FInschrijvingen);
    SetMainDataSource(FDSInschrijvingen);
    // The usual link to the master is its IU_ID; DoSetMasterBrowser replaces it with LL_ID when
    // the master has no enrolment.
    SetMasterKey(FInschrijvingen, S("IU_ID"));

    FVrijstellingen = CreateClientDataSet(S(cVrijstellingenProvider), S("CDSVrijstellingen"));
    FVrijstellingen->SetIDField(S("HV_ID"));
    FVrijstellingen->SetReadOnly(true);
    const auto lijsten = THBOVrijstellingenFrame::MaakLijsten(*this, *FVrijstellingen);
    FOnderdelen = lijsten.Onderdelen;
    FTypes = lijsten.Types;
    // The frame is created further down, with the controls. The handler reads the member when it
    // runs, so the exemptions must not be opened before the frame exists.
    FVrijstellingen->AfterOpen = [this](TDataSet& dataSet) { FVrijstellingenFrame->ToonVelden(dataSet); };
    FDSVrijstellingen = CreateDataSource(FVrijstellingen);

    FAlleIngericht = CreateClientDataSet(S(cAlleIngerichtProvider), S("CDSAlleIngericht"));
    FAlleIngericht->SetReadOnly(true);
    FLoopbanen = CreateClientDataSet(S(cLoopbanenProvider), S("CDSLoopbanen"));
    FLoopbanen->SetIDField(S("HLB_ID"));
    FLoopbanen->SetReadOnly(true);
    FLoopbanen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"HIO_CODE", "Code Ingericht Opleidingsonderdeel"},
                                {"HIO_OMSCHRIJVING", "Omschrijving Ingericht Opleidingsonderdeel"},
                                {"EINDRESULTAAT", "Eind resultaat"},
                                {"HLB_PUNTEN", "Punten"},
                                {"HLB_STAGEPUNTEN", "Stagepunten"},
                                {"HLB_TOLERANTIEPUNTEN", "Tolerantiepunten"},
                                {"HLB_VAN", "Van"},
                                {"HLB_TOT", "Tot"}});
        dataSet.SetGridCaptions({{"HIO_CODE", "Code Ingericht OLOD"},
                                 {"HIO_OMSCHRIJVING", "Omschrijving Ingericht OLOD"},
                                 {"EINDRESULTAAT", "EINDRESULTAAT"}});
        for (const char* veld : {"HLB_VAN", "HLB_TOT"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S(cDatumFormaat));
    };
    FDSLoopbanen = CreateDataSource(FLoopbanen);
    SetFieldsToParams({S("HBI_ID"), S("IU_ID")});

    // --- controls
    auto* tools = CreateRecordToolBar(S("TBInschrijvingen"));
    auto* grid = Named<TQumoDBgrid>(S("DBGInschrijvingen"), this);
    grid->SetDataSource(FDSInschrijvingen);
    FPages = Named<QTabWidget>(S("PCInschrijving"), this);
    // The tabs are added in the order of TabFiche, TabVrijstellingen and TabLoopbanen (0, 1, 2),
    // since PaginaGewijzigd compares the page index with those constants.
    FPages->addTab(BuildFiche(), S("Fiche"));
    FVrijstellingenFrame = new THBOVrijstellingenFrame(this, FDSVrijstellingen, FOnderdelen, FTypes, true);
    FPages->addTab(FVrijstellingenFrame, S("Vrijstellingen"));
    FPages->addTab(BuildLoopbanen(), S("Loopbanen"));
    // Connected after the tabs are added, because a tab widget already reports a change of page
    // when it gets its first tab.
    connect(FPages, &QTabWidget::currentChanged, this,
            [this](int index) { RunUserAction([this, index] { PaginaGewijzigd(index); }); });

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(grid);
    splitter->addWidget(FPages);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addWidget(splitter, 1);
    resize(900, 620);
}

THBOInschrijvingForm::~THBOInschrijvingForm() = default;

QWidget* THBOInschrijvingForm::BuildFiche()
{
    auto* fiche = Named<QWidget>(S("TSFiche"), this);
    auto* form = new QFormLayout(fiche);
    // Makes a check box on one bit of HBI_FLAGS. With leesbaar false the box still shows its bit
    // but cannot be ticked, as for CBDiplomaHaalbaar.
    const auto vlag = [this, fiche](const char* name, const char* text, int bit, bool leesbaar) {
        auto* box = Named<TQumoDBCheckFlags>(S(name), fiche);
        box->setText(S(text));
        box->Bind(FDSInschrijvingen, S("HBI_FLAGS"), bit);
        if (!leesbaar)
            box->setEnabled(false);
        return box;
    };
    const auto edit = [this, fiche](const char* name, const char* field) {
        auto* editor = Named<TQumoDBEdit>(S(name), fiche);
        editor->Bind(FDSInschrijvingen, S(field));
        editor->setReadOnly(true);
        return editor;
    };
    form->addRow(QString(), vlag("CBStandaardtraject", "Standaardtraject", cBitStandaard, true));
    form->addRow(S("Datum inschrijving"), edit("EDDatumInschrijving", "HBI_DATUMINSCHRIJVING"));
    form->addRow(S("Datum uitschrijving"), edit("EDDatumUitschrijving", "HBI_DATUMUITSCHRIJVING"));
    form->addRow(S("Opgenomen studiepunten"), edit("EDOpgenomen", "HBI_OPGENOMENSTUDIEPUNTEN"));
    form->addRow(S("Reeds verworven studiepunten"), edit("EDReedsVerworven", "HBI_REEDSVERWORVENSTUDIEPUNTEN"));
    form->addRow(S("Behaalde studiepunten"), edit("EDBehaald", "HBI_BEHAALDESTUDIEPUNTEN"));
    form->addRow(QString(), vlag("CBDiplomaHaalbaar", "Diploma haalbaar in schooljaar", cBitDiploma, false));
    form->addRow(S("Klas Cohesiecode"), edit("EDKlasCohesiecode", "HBI_KLASCOHESIECODE"));
    form->addRow(QString(), vlag("CBISPVerwerkt", "ISP verwerkt", cBitIsp, true));
    return fiche;
}

QWidget* THBOInschrijvingForm::BuildLoopbanen()
{
    auto* tab = Named<QWidget>(S("TSLoopbanen"), this);
    auto* grid = Named<TQumoDBgrid>(S("DBGLoopbanen"), tab);
    // Grid and editors share one data source, so the fields below follow the row chosen in the
    // grid.
    grid->SetDataSource(FDSLoopbanen);
    auto* details = new QWidget(tab);
    auto* form = new QFormLayout(details);
    const struct
    {
        const char* Name;
        const char* Field;
    } velden[] = {{"EDCodeIngericht", "HIO_CODE"},   {"EDOmschrijvingIngericht", "HIO_OMSCHRIJVING"},
                  {"EDPunten", "HLB_PUNTEN"},        {"EDStagepunten", "HLB_STAGEPUNTEN"},
                  {"EDTolerantiepunten", "HLB_TOLERANTIEPUNTEN"}, {"EDVan", "HLB_VAN"},
                  {"EDTot", "HLB_TOT"},              {"EDEindresultaat", "EINDRESULTAAT"}};
    for (const auto& veld : velden) {
        auto* editor = Named<TQumoDBEdit>(S(veld.Name), details);
        editor->Bind(FDSLoopbanen, S(veld.Field));
        editor->setReadOnly(true);
        Veldrijen::Rij(*form, details, FDSLoopbanen, veld.Field, editor);
    }
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(grid, 1);
    layout->addWidget(details);
    return tab;
}

// Opening the enrolments is enough: their AfterOpen loads the course-unit lines as soon as the
// institution's source is known.
void THBOInschrijvingForm::InitDataModule()
{
    FInschrijvingen->Open();
}

// LL_ID is read from the pupil's source, any other field, such as IS_ID or IU_ID, from the
// institution's. The result is a null QVariant when the source is absent, closed or empty or lacks
// the field, so callers need no checks of their own.
QVariant THBOInschrijvingForm::MasterWaarde(const char* field) const
{
    TDataSource* bron = S(field) == S("LL_ID") ? FLeerlingBron : FInstellingBron;
    if (bron == nullptr || bron->DataSet() == nullptr || !bron->DataSet()->Active() || bron->DataSet()->IsEmpty())
        return QVariant();
    TField* veld = bron->DataSet()->FindField(S(field));
    return veld != nullptr ? veld->Value() : QVariant();
}

void THBOInschrijvingForm::DoSetMasterBrowser(TDataSource* master)
{
    // Both sources are looked up before the base class links the master, so a refresh set off by
    // that link already finds them. A null master leaves both null and ends in the error below.
    FLeerlingBron = master != nullptr ? FindDataSourceWithField(master, S("LL_ID")) : nullptr;
    FInstellingBron = master != nullptr ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
    if (FLeerlingBron == nullptr || FInstellingBron == nullptr)
        Qumoutils::RaiseClientError(S("Leerling of instelling niet gevonden"));
    TQumoDBForm::DoSetMasterBrowser(master);
    // Opened on a pupil alone (the enrolment wizard's new pupil, whose row
    // names no enrolment): the HBO5 enrolments of each of the pupil's
    // enrolments.
    TDataSource* inUit = FindDataSourceWithField(master, S("IU_ID"), false);
    const TDataSet* rij = inUit != nullptr ? inUit->DataSet() : nullptr;
    // Taken when the master has no IU_ID field, its dataset is closed or empty, or the row's IU_ID
    // is null.
    if (rij == nullptr || !rij->Active() || rij->IsEmpty() || rij->FieldByName(S("IU_ID"))->IsNull()) {
        // The order counts: close, put -1 in IU_ID so no earlier enrolment lingers in the
        // parameters, then follow the pupil's LL_ID. The Active test avoids a second open if
        // setting the master source already opened the dataset.
        FInschrijvingen->Close();
        FInschrijvingen->ParamByName(S("IU_ID"))->SetValue(-1);
        FInschrijvingen->SetMasterdataSource(FLeerlingBron, S("LL_ID"));
        if (!FInschrijvingen->Active())
            FInschrijvingen->Open();
    }
    // The enrolments may have been opened before the institution's source was known, when
    // VernieuwLoopbanen returned at once; this call makes up for that.
    VernieuwLoopbanen();
}

// The exemptions are read from here alone, so they cost nothing until their tab is shown. The
// fiche needs no refresh, as its editors are bound to the current enrolment.
void THBOInschrijvingForm::PaginaGewijzigd(int index)
{
    if (index == TabLoopbanen)
        VernieuwLoopbanen();
    else if (index == TabVrijstellingen)
        VernieuwVrijstellingen();
}

void THBOInschrijvingForm::VernieuwLoopbanen()
{
    if (FInstellingBron == nullptr)
        return;
    FAlleIngericht->RefreshParam(S("IS_ID"), MasterWaarde("IS_ID"));
    const bool rij = FInschrijvingen->Active() && !FInschrijvingen->IsEmpty();
    // Without a current enrolment the parameter becomes -1, so the lines of the previous one do
    // not stay on screen.
    FLoopbanen->RefreshParam(S("INSCHRIJVING"), rij ? FInschrijvingen->FieldByName(S("HBI_ID"))->Value()
                                                    : QVariant(-1));
}

void THBOInschrijvingForm::VernieuwVrijstellingen()
{
    FVrijstellingen->RefreshParam(S("IU_ID"), InUitID());
}

// The master's IU_ID wins. When it is null, as for a pupil opened alone, HBI_INUIT_FK of the
// current row gives it; without such a row the result stays null.
QVariant THBOInschrijvingForm::InUitID() const
{
    const QVariant master = MasterWaarde("IU_ID");
    if (!master.isNull() || !FInschrijvingen->Active() || FInschrijvingen->IsEmpty())
        return master;
    return FInschrijvingen->FieldByName(S("HBI_INUIT_FK"))->Value();
}

// Clears the processed ISP along with the standard trajectory. With both boxes ticked, bits 0 and
// 2 make 5; unticking the trajectory leaves 4, the bit was set in FVorigeFlags and is now gone,
// and StandaardtrajectGezet turns 4 into 0. Ticking the trajectory, or changing another bit,
// leaves the flags as the user set them.
void THBOInschrijvingForm::FlagsGewijzigd(TField& field)
{
    // Writing the corrected value below fires this same handler again; that nested call must do
    // nothing.
    if (FFlagsZetten)
        return;
    const int flags = field.AsInteger();
    const bool standaardWeg = (FVorigeFlags & Hbotraject::FlagStandaardtraject) != 0
                              && (flags & Hbotraject::FlagStandaardtraject) == 0;
    int nieuw = flags;
    if (standaardWeg)
        nieuw = Hbotraject::StandaardtrajectGezet(flags, false);
    // Remembers the corrected value, not the one that came in, because the nested change event
    // returns before it gets here.
    FVorigeFlags = nieuw;
    if (nieuw != flags) {
        FFlagsZetten = true;
        field.SetAsInteger(nieuw);
        FFlagsZetten = false;
    }
}

// Gives callers outside the class the list that the protected DoOnGetPrintParams fills.
QStringList THBOInschrijvingForm::PrintParams()
{
    QStringList params;
    DoOnGetPrintParams(params);
    return params;
}

void THBOInschrijvingForm::DoOnGetPrintParams(QStringList& params)
{
    // A value the master cannot give is still listed, with nothing after the sign: "LL_ID=".
    for (const char* field : {"LL_ID", "IS_ID"})
        params << S(field) + u'=' + MasterWaarde(field).toString();
    params << S("IU_ID=") + InUitID().toString();
    // HV_ID is left out while the exemptions are closed, and is -1 when they are open but empty.
    if (FVrijstellingen->Active())
        params << S("HV_ID=") + (FVrijstellingen->IsEmpty() ? S("-1") : FVrijstellingen->FieldByName(S("HV_ID"))->AsString());
    TQumoDBForm::DoOnGetPrintParams(params);
}

/*
 * Maintains trajectory parts and the course units chosen for each. Three datasets drive the
 * screen: the parts, the units on offer and the units chosen for one part, the last tied to the
 * first by its HTDID parameter. Scrolling through the parts reopens the chosen list for the new
 * row, and the selection manager copies rows from the offer into it. Changes in either unit list
 * end in UpdateKnoppen, which decides whether adding and removing are possible.
 */
#include "Frmhbostructrajecten.h"

#include "Hbokeuzepaneel.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QFormLayout>
#include <QPushButton>
#include <QTabWidget>

namespace {

constexpr auto cDelenProvider = "DSPHBOTrajectDeel";
constexpr auto cSelectProvider = "DSPSelectHBOOpleidingsOnderdeel";
constexpr auto cGekozenProvider = "DSPHBOOLODTRAJECTDEEL";
constexpr int cBitActief = 0;
// The middle column of "Opleidingsonderdelen"; both lists get half the rest.
constexpr int cMidden = 87;

void ToonCodeEnOmschrijving(TDataSet& dataSet)
{
    dataSet.ShowOnlyFields({{"HO_CODE", "Code"}, {"HO_BESCHRIJVING", "Omschrijving"}});
}

} // namespace

THBOStrucTrajectenForm::THBOStrucTrajectenForm(QWidget* parent)
    : THBOLijstFicheForm(parent), FManager(std::make_unique<TRecSelectionManager>())
{
    SetCaption(S("Struc BVPK Trajectdelen"));
    SetTabCaption(S("Trajectdelen"));

    FDelen = CreateClientDataSet(S(cDelenProvider), S("CDSTrajectDelen"));
    FDelen->SetIDField(S("HTD_ID"));
    FDelen->SetChangedByField(S("HTD_VERANDERDDOOR"));
    FDelen->SetChangedOnField(S("HTD_VERANDERDOP"));
    FDelen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"HTD_CODE", "Code"}, {"HTD_OMSCHRIJVING", "Omschrijving"}});
    };
    // The value 1 has just bit 0 set, which is cBitActief, the bit the "Actief" box is bound to; a
    // new part therefore starts ticked.
    FDelen->OnNewRecord = [](TDataSet& dataSet) { dataSet.FieldByName(S("HTD_FLAGS"))->SetAsInteger(1); };
    FDelen->AfterInsert = [this](TDataSet&) {
        // The fiche page comes forward before the focus is set, because FCode sits on that page.
        ToonFiche();
        FCode->setFocus();
    };
    FDelen->AfterScroll = [this](TDataSet&) { OpenGekozen(); };
    FDSDelen = CreateDataSource(FDelen);
    SetMainDataSource(FDSDelen);

    FBeschikbaar = CreateClientDataSet(S(cSelectProvider), S("CDSBeschikbaar"));
    FBeschikbaar->SetReadOnly(true);
    // Both parameters get their value here and the form does not change them afterwards, so the
    // offer does not depend on the current part and InitDataModule needs to open it just once.
    FBeschikbaar->ParamByName(S("HOID"))->SetValue(-1);
    FBeschikbaar->ParamByName(S("HOPARENT"))->SetValue(-1);
    FBeschikbaar->AfterOpen = [](TDataSet& dataSet) { ToonCodeEnOmschrijving(dataSet); };
    FDSBeschikbaar = CreateDataSource(FBeschikbaar);

    FGekozen = CreateClientDataSet(S(cGekozenProvider), S("CDSGekozen"));
    FGekozen->SetIDField(S("HIT_ID"));
    FGekozen->SetChangedByField(S("HIT_VERANDERDDOOR"));
    FGekozen->SetChangedOnField(S("HIT_VERANDERDOP"));
    FGekozen->AfterOpen = [](TDataSet& dataSet) { ToonCodeEnOmschrijving(dataSet); };
    FGekozen->OnNewRecord = [this](TDataSet& dataSet) {
        // The foreign key comes from the parameter the list was opened with, so a new row belongs
        // to the part whose units are on screen.
        dataSet.FieldByName(S("HIT_HBOTRAJECTDEEL_FK"))->SetValue(FGekozen->ParamByName(S("HTDID"))->Value());
    };
    FDSGekozen = CreateDataSource(FGekozen);

    FManager->SetListDatasource(FDSBeschikbaar);
    FManager->SetSelectionDatasource(FDSGekozen);
    FManager->SetUniqueListKey(S("HO_ID"));
    // HO_ID becomes the foreign key of the chosen row. Code and description are copied too,
    // because they are the two columns the chosen list shows.
    FManager->AddCopyField(S("HO_ID"), S("HIT_HBOOPLONDERDEEL_FK"));
    FManager->AddCopyField(S("HO_CODE"), S("HO_CODE"));
    FManager->AddCopyField(S("HO_BESCHRIJVING"), S("HO_BESCHRIJVING"));

    auto* tools = CreateRecordToolBar(S("TBTrajectDelen"));
    auto* grid = Named<TQumoDBgrid>(S("DBGTrajectDelen"), this);
    grid->SetDataSource(FDSDelen);
    // The two Build calls are arguments, so C++ leaves their order open: neither may rely on the
    // other, and the data sources they bind must exist by now.
    BouwScherm(nullptr, tools, grid, BuildFiche(), BuildOpleidingsonderdelen(), S("Opleidingsonderdelen"),
               S("PCTrajectDelen"));
}

// Defined here because the header only forward-declares TRecSelectionManager, and the unique_ptr
// needs the full type to delete it.
THBOStrucTrajectenForm::~THBOStrucTrajectenForm() = default;

QWidget* THBOStrucTrajectenForm::BuildFiche()
{
    auto* fiche = Named<QWidget>(S("TSFiche"), this);
    auto* form = new QFormLayout(fiche);
    FCode = FicheEdit(fiche, "EDCode", "HTD_CODE");
    form->addRow(S("Code"), FCode);
    form->addRow(S("Omschrijving"), FicheEdit(fiche, "EDOmschrijving", "HTD_OMSCHRIJVING"));
    auto* actief = Named<TQumoDBCheckFlags>(S("CBActief"), fiche);
    actief->setText(S("Actief"));
    actief->Bind(FDSDelen, S("HTD_FLAGS"), cBitActief);
    form->addRow(QString(), actief);
    return fiche;
}

QWidget* THBOStrucTrajectenForm::BuildOpleidingsonderdelen()
{
    FKeuze = Named<THBOKeuzePaneel>(S("TSOpleidingsonderdelen"), this, cMidden, 1, 2);
    FKeuze->SetLijsten(S("Beschikbare opleidingsonderdelen"), FDSBeschikbaar, S("Gekozen opleidingsonderdelen"),
                       FDSGekozen);
    FKeuze->Links()->OnDblClick = Guarded([this] { Toevoegen(); });
    FKeuze->Rechts()->OnDblClick = Guarded([this] { Verwijderen(); });
    FToevoegen = FKeuze->AddKnop("BToevoegen", "Toevoegen", ABMRIGHTARROW);
    connect(FToevoegen, &QPushButton::clicked, this, Guarded([this] { Toevoegen(); }));
    FVerwijderen = FKeuze->AddKnop("BVerwijderen", "Verwijderen", ABMLEFTARROW);
    connect(FVerwijderen, &QPushButton::clicked, this, Guarded([this] { Verwijderen(); }));
    FDSBeschikbaar->OnDataChange = [this](TDataSource&, TField*) { UpdateKnoppen(); };
    FDSGekozen->OnDataChange = [this](TDataSource&, TField*) { UpdateKnoppen(); };
    FDSGekozen->OnStateChange = [this](TDataSource&) { UpdateKnoppen(); };
    return FKeuze;
}

void THBOStrucTrajectenForm::InitDataModule()
{
    // The parts open first, as OpenGekozen reads their current row. The explicit call also opens
    // the chosen list, with -1, when there are no parts.
    FDelen->Open();
    FBeschikbaar->Open();
    OpenGekozen();
}

void THBOStrucTrajectenForm::OpenGekozen()
{
    // A part counts once it has an HTD_ID and is not being inserted. Otherwise HTDID becomes -1,
    // which UpdateKnoppen takes as "no part": with HTD_ID 12 the list opens for 12, during an
    // insert for -1.
    const bool rij = FDelen->Active() && !FDelen->IsEmpty() && !FDelen->FieldByName(S("HTD_ID"))->IsNull()
                     && FDelen->State() != dsInsert;
    FGekozen->Close();
    FGekozen->ParamByName(S("HTDID"))->SetValue(rij ? FDelen->FieldByName(S("HTD_ID"))->Value() : QVariant(-1));
    FGekozen->Open();
    UpdateKnoppen();
}

void THBOStrucTrajectenForm::TweedeTabGetoond()
{
    // HTDID is still -1 if the part had no key at the last OpenGekozen; trying again here picks up
    // a part that has since been saved.
    if (FGekozen->ParamByName(S("HTDID"))->AsInteger() < 1)
        OpenGekozen();
    UpdateKnoppen();
}

void THBOStrucTrajectenForm::Toevoegen()
{
    Hbokeuzepaneel::VoegGeselecteerdeToe(*FKeuze->Links(), *FManager);
    UpdateKnoppen();
}

void THBOStrucTrajectenForm::Verwijderen()
{
    FManager->UnSelectCurrent();
    UpdateKnoppen();
}

void THBOStrucTrajectenForm::UpdateKnoppen()
{
    // Datasets can report changes before the buttons are built. Both buttons exist before the
    // handlers of the unit lists are attached, so testing one is enough.
    if (FToevoegen == nullptr)
        return;
    const bool deel = FGekozen->Active() && FGekozen->ParamByName(S("HTDID"))->AsInteger() > 0;
    FToevoegen->setEnabled(deel && FManager->GetAllowSelectCurrent());
    FVerwijderen->setEnabled(deel && FManager->GetAllowUnSelectCurrent());
}
